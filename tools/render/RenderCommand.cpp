/*
 * Runs the command from parsed options to a committed output file. Help and the two listing
 * actions print and return at once. Otherwise every check that can fail (parameter values, preset,
 * MIDI, the output and save-state locations, and the input) runs before the processor is changed.
 * The render goes into AtomicFileWriter's file and the state is saved; only after both does commit
 * replace OUTPUT. Each failure returns exitUserError after one message line on err.
 */
#include "RenderCommand.h"

#include "engine/PluginProcessor.h"
#include "presets/AtomicFileWriter.h"
#include "presets/StateBlockFile.h"

#include "ConsoleProgressBar.h"
#include "MidiControllerTrack.h"
#include "OutputLocation.h"
#include "OfflineRenderer.h"
#include "ParameterCatalogue.h"
#include "PresetListing.h"
#include "RenderOptionParser.h"

namespace
{
void printLine (std::FILE* stream, const juce::String& text)
{
    // The stream is flushed each time, so each line appears at once even when stdout is
    // redirected, keeping its order with messages on the other stream.
    std::fputs ((text + "\n").toRawUTF8(), stream);
    std::fflush (stream);
}

int userError (std::FILE* err, const juce::String& message)
{
    printLine (err, "ovalmist-render: error: " + message);
    return RenderCommand::exitUserError;
}

} // namespace

int RenderCommand::run (const juce::StringArray& arguments, std::FILE* out, std::FILE* err, bool errIsTerminal)
{
    const auto parsed = RenderOptionParser::parse (arguments, juce::File::getCurrentWorkingDirectory());
    if (parsed.failed())
        return userError (err, parsed.error);

    const auto& options = parsed.options;
    if (options.action == RenderOptions::Action::showHelp)
    {
        std::fputs (RenderOptionParser::helpText().toRawUTF8(), out);
        return exitSuccess;
    }

    // The catalogue keeps pointers into this processor's parameters, so the processor must outlive
    // it; both live until run returns.
    MiregliderAudioProcessor processor;
    ParameterCatalogue catalogue (processor);

    if (options.action == RenderOptions::Action::listParameters)
    {
        for (const auto& line : catalogue.describe())
            printLine (out, line);
        return exitSuccess;
    }

    if (options.action == RenderOptions::Action::listPresets)
    {
        const auto lines = PresetListing::describe (processor.presetManager);
        if (lines.isEmpty())
            printLine (err, "ovalmist-render: no presets in '" + processor.presetManager.presetsFolder.getFullPathName() + "'");
        for (const auto& line : lines)
            printLine (out, line);
        return exitSuccess;
    }

    juce::String error;
    std::vector<ParameterCatalogue::Assignment> assignments;
    if (! catalogue.resolveAll (options.settings, assignments, error))
        return userError (err, error);

    // The preset is only read here; its state reaches the processor after every other check has
    // passed.
    juce::MemoryBlock presetBlock;
    if (options.preset && ! StateBlockFile::read (*options.preset, presetBlock, error))
        return userError (err, error);

    MidiControllerTrack midi;
    if (options.midiFile && ! midi.load (*options.midiFile, error))
        return userError (err, error);

    if (! checkOutputLocation (options.output, error))
        return userError (err, error);
    if (options.saveState && ! StateBlockFile::canWrite (*options.saveState, error))
        return userError (err, error);

    OfflineRenderer renderer (processor, { options.blockSize, options.bitsPerSample, options.tempo, options.playing });
    if (! renderer.openInput (options.input, error))
        return userError (err, error);

    // The preset state goes in first and the --set assignments after it, so explicit values
    // override the preset.
    if (options.preset)
        processor.setStateInformation (presetBlock.getData(), (int) presetBlock.getSize());
    ParameterCatalogue::apply (assignments);

    AtomicFileWriter output (options.output);
    OfflineRenderer::Summary summary;
    {
        // The bar's scope ends before any later message, so finish has cleared or completed the
        // bar line before an error is printed.
        ConsoleProgressBar progressBar (err, errIsTerminal && renderer.getInputDurationSeconds() > progressThresholdSeconds);
        const bool rendered = renderer.render (
            output.getFile(), options.midiFile ? &midi : nullptr, [&progressBar] (double fraction) { progressBar.update (fraction); },
            summary, error);
        progressBar.finish();
        if (! rendered)
            return userError (err, error);
    }

    // The state is saved after the render, so it reflects any parameter changes made during the
    // render. A save failure returns before commit, so OUTPUT stays untouched.
    if (options.saveState)
    {
        juce::MemoryBlock state;
        processor.getStateInformation (state);
        if (! StateBlockFile::write (*options.saveState, state, error))
            return userError (err, error);
    }

    if (! output.commit())
        return userError (err, "cannot replace output '" + options.output.getFullPathName() + "'");

    printLine (out, summary.describe (options.output));
    return exitSuccess;
}
