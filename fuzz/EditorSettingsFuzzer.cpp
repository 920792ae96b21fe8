// Arbitrary bytes as the editor's settings file, read as the editor reads it when the window opens:
// a framework properties file stored as XML, keys "sizeRatio" and "tooltipsEnabled".
// The editor's own reader belongs here once it exists. Until then this target reads the file with
// the editor's storage options and applies what any reader must: a stored scale that is not a
// finite number inside the window's limits falls back to the default before any integer
// conversion, and only the scale of a real window size is written back (the framework's
// conversion of a NaN or huge double to text is undefined behaviour). A file that is not clean
// UTF-8, or holds a processing instruction after the declaration, is not handed to the framework
// at all (its XML parser runs past the end of such text or loops): it counts as no settings and
// is replaced on the next save.

#include "FuzzSupport.h"

#include "engine/Utf8Text.h"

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
    if (! isSafeXmlText (data, size))
        file.deleteFile();

    double writtenRatio = 0.5;
    bool tooltips = true;
    {
        juce::PropertiesFile settings (file, editorStorageOptions());
        const double stored = settings.getDoubleValue ("sizeRatio", 0.5);
        tooltips = settings.getBoolValue ("tooltipsEnabled", true);

        // Window widths 472 .. 1888 on the 1888-wide canvas.
        const double ratio = std::isfinite (stored) && stored >= 0.25 && stored <= 1.0 ? stored : 0.5;
        const int width = (int) (1888.0 * ratio);
        if (width < 472 || width > 1888)
            ovalmist::fuzz::fail ("the window width left its limits");

        writtenRatio = width / 1888.0;
        settings.setValue ("sizeRatio", writtenRatio);
        settings.setValue ("tooltipsEnabled", tooltips);
        if (! settings.saveIfNeeded())
            ovalmist::fuzz::fail ("the settings file could not be written back");
    }

    // What was written reads back the same.
    juce::PropertiesFile reread (file, editorStorageOptions());
    if (reread.getDoubleValue ("sizeRatio", 0.0) != writtenRatio || reread.getBoolValue ("tooltipsEnabled", ! tooltips) != tooltips)
        ovalmist::fuzz::fail ("the settings did not survive a write and a read");
    return 0;
}
