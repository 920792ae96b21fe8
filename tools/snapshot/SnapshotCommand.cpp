/*
 * Runs the snapshot tool from parsed arguments to a written PNG. It resolves every `--set` pair
 * and the tooltip ID against a fresh processor, reads the preset and checks the output location
 * before changing any state. Only then does it apply the preset, the assignments and the bypass,
 * in that order, and build the editor at the requested size with scratch settings. It paints the
 * editor into an image and writes that through `AtomicFileWriter`. Every failure goes through
 * `userError`, which prints one line and gives exit status 2.
 */
#include "SnapshotCommand.h"

#include "OutputLocation.h"
#include "ParameterCatalogue.h"
#include "SnapshotOptionParser.h"
#include "editor/PluginEditor.h"
#include "presets/AtomicFileWriter.h"
#include "presets/StateBlockFile.h"

namespace
{
// Flushes so the line appears before the process exits, and returns `exitUserError` so callers can
// write `return userError (...)`.
int userError (std::FILE* err, const juce::String& message)
{
    std::fputs (("ovalmist-snapshot: error: " + message + "\n").toRawUTF8(), err);
    std::fflush (err);
    return SnapshotCommand::exitUserError;
}

/** A settings folder of the run's own, so the user's stored window size and tooltip switch stay as they are. */
class ScratchSettings
{
public:
    // `getNonexistentChildFile` picks a name not yet taken in the temp folder, so two runs at once
    // do not share settings.
    ScratchSettings()
        : folder (juce::File::getSpecialLocation (juce::File::tempDirectory).getNonexistentChildFile ("ovalmist-snapshot-settings", {}))
    {
        folder.createDirectory();
    }

    ~ScratchSettings() { folder.deleteRecursively(); }

    // Keeps every default option except the folder, so whatever the editor stores lands in the
    // scratch folder.
    juce::PropertiesFile::Options options() const
    {
        auto o = MiregliderAudioProcessorEditor::defaultSettingsOptions();
        o.folderName = folder.getFullPathName();
        return o;
    }

private:
    juce::File folder;
};
} // namespace

int SnapshotCommand::run (const juce::StringArray& arguments, std::FILE* out, std::FILE* err)
{
    const auto parsed = SnapshotOptionParser::parse (arguments, juce::File::getCurrentWorkingDirectory());
    if (parsed.failed())
        return userError (err, parsed.error);

    const auto& options = parsed.options;
    if (options.showHelp)
    {
        std::fputs (SnapshotOptionParser::helpText().toRawUTF8(), out);
        return exitSuccess;
    }

    MiregliderAudioProcessor processor;
    ParameterCatalogue catalogue (processor);

    juce::String error;
    std::vector<ParameterCatalogue::Assignment> assignments;
    // All IDs and values are resolved before anything is changed, so a bad `--set` stops the run
    // with the processor untouched.
    if (! catalogue.resolveAll (options.settings, assignments, error))
        return userError (err, error);

    if (options.tooltipId.isNotEmpty() && ! catalogue.getIds().contains (options.tooltipId))
        return userError (err, "unknown parameter '" + options.tooltipId + "' for --tooltip (see ovalmist-render --list-parameters)");

    juce::MemoryBlock presetBlock;
    if (options.preset && ! StateBlockFile::read (*options.preset, presetBlock, error))
        return userError (err, error);

    if (! checkOutputLocation (options.output, error))
        return userError (err, error);

    // The preset goes first and the assignments after it, so a `--set` overrides the preset's
    // value for the same parameter.
    if (options.preset)
        processor.setStateInformation (presetBlock.getData(), (int) presetBlock.getSize());
    ParameterCatalogue::apply (assignments);

    // If the processor has no `bypass` parameter, `--bypassed` silently does nothing.
    if (options.bypassed)
        if (auto* bypass = processor.apvts.getParameter ("bypass"))
            bypass->setValueNotifyingHost (1.0f);

    // Declared before the editor, so on every path out of the inner block the editor is destroyed
    // first and the folder is deleted only after that.
    ScratchSettings settings;
    juce::Image picture;
    {
        MiregliderAudioProcessorEditor editor (processor, settings.options());
        // The editor may adjust the bounds to keep its aspect ratio, so the size actually taken is
        // checked next.
        editor.setBoundsConstrained ({ 0, 0, options.width, options.height });

        // For example, if 1000x400 is asked and the editor settles on another size, the message
        // suggests that size as the `--size` to use.
        if (editor.getWidth() != options.width || editor.getHeight() != options.height)
            return userError (err,
                              "the window cannot be " + juce::String (options.width) + "x" + juce::String (options.height)
                                  + " (it keeps its aspect ratio); try --size " + juce::String (editor.getWidth()) + "x"
                                  + juce::String (editor.getHeight()));

        // Posted switch updates and a few display ticks, as the open window would have had.
        juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
        editor.timerTick();

        if (options.tooltipId.isNotEmpty())
            editor.showTooltipFor (options.tooltipId);

        if (options.about && editor.getAboutButton().onClick != nullptr)
            editor.getAboutButton().onClick();

        // Paints the editor and its children at scale 1.0, so the image is exactly width by height
        // pixels.
        picture = editor.createComponentSnapshot (editor.getLocalBounds(), true, 1.0f);
    }

    const auto written = AtomicFileWriter::replace (
        options.output, [&picture] (juce::OutputStream& stream) { return juce::PNGImageFormat().writeImageToStream (picture, stream); });

    if (! written)
        return userError (err, "cannot write output '" + options.output.getFullPathName() + "'");

    // On success, prints the output path and the picture size, for example "/tmp/a.png: 944x516".
    std::fputs (
        (options.output.getFullPathName() + ": " + juce::String (picture.getWidth()) + "x" + juce::String (picture.getHeight()) + "\n")
            .toRawUTF8(),
        out);
    return exitSuccess;
}
