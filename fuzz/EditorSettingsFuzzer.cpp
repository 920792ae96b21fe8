// Arbitrary bytes as the editor's settings file, read as the editor reads it when the window opens:
// a framework properties file stored as XML, keys "sizeRatio" and "tooltipsEnabled".
// The editor's own reader belongs here once it exists, so that its clamping of the stored scale is
// fuzzed too; until then this covers the file format with the editor's storage options.

#include "FuzzSupport.h"

#include <cmath>

namespace
{
juce::PropertiesFile::Options editorStorageOptions()
{
    juce::PropertiesFile::Options options;
    options.applicationName = "OvalMist";
    options.filenameSuffix = "settings";
    options.osxLibrarySubFolder = "Application Support";
    options.commonToAllUsers = true;
    options.ignoreCaseOfKeyNames = false;
    options.millisecondsBeforeSaving = 3000;
    options.storageFormat = juce::PropertiesFile::storeAsXML;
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
    const auto file = ovalmist::fuzz::scratchHome().getChildFile ("OvalMist.settings");
    ovalmist::fuzz::writeBytes (file, data, size);

    juce::PropertiesFile settings (file, editorStorageOptions());
    const double ratio = settings.getDoubleValue ("sizeRatio", 0.5);
    const bool tooltips = settings.getBoolValue ("tooltipsEnabled", true);

    // Writing back what was read must give a file that reads the same.
    settings.setValue ("sizeRatio", ratio);
    settings.setValue ("tooltipsEnabled", tooltips);
    if (! settings.saveIfNeeded())
        ovalmist::fuzz::fail ("the settings file could not be written back");

    juce::PropertiesFile reread (file, editorStorageOptions());
    const double ratioAgain = reread.getDoubleValue ("sizeRatio", 0.5);
    if (reread.getBoolValue ("tooltipsEnabled", ! tooltips) != tooltips
        || (std::isfinite (ratio) && ratioAgain != ratio))
        ovalmist::fuzz::fail ("the settings did not survive a write and a read");
    return 0;
}
