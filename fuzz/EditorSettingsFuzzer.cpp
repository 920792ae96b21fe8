// Arbitrary bytes as the window's settings file (a framework properties file stored as XML, keys
// "sizeRatio" and "tooltipsEnabled"), read by the window's own reader with the window's storage
// options, pointed at the scratch folder. Whatever the file holds, the stored width is one the
// window's limits allow; a file that is not clean UTF-8, or holds a processing instruction inside
// the document, is never handed to the framework's parser (it runs past the end of such text or
// loops) and counts as no settings.

#include "FuzzSupport.h"

#include "editor/PluginEditor.h"
#include "engine/Utf8Text.h"

#include <cstring>

namespace
{
constexpr int defaultWidth = 944;
constexpr int minimumWidth = 472;
constexpr int maximumWidth = 1888;

juce::PropertiesFile::Options scratchSettingsOptions()
{
    auto options = MiregliderAudioProcessorEditor::defaultSettingsOptions();
    // An absolute folder name stands for both the shared and the user's folder.
    options.folderName = ovalmist::fuzz::scratchHome().getFullPathName();
    return options;
}
} // namespace

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    ovalmist::fuzz::initialiseHost();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    const auto options = scratchSettingsOptions();
    ovalmist::fuzz::writeBytes (options.getDefaultFile(), data, size);

    const int width = MiregliderAudioProcessorEditor::storedWindowWidth (options);
    if (width < minimumWidth || width > maximumWidth)
        ovalmist::fuzz::fail ("the stored window width left the window's limits");
    if (! isSafeXmlText (data, size) && width != defaultWidth)
        ovalmist::fuzz::fail ("a file the reader must refuse gave a window width");

    // The reader only reads. (Compared by hand: the framework's comparison of two empty blocks
    // passes null to memcmp.)
    juce::MemoryBlock after;
    if (! options.getDefaultFile().loadFileAsData (after) || after.getSize() != size
        || (size > 0 && std::memcmp (after.getData(), data, size) != 0))
        ovalmist::fuzz::fail ("reading the settings changed the file");
    return 0;
}
