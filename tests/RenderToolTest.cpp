/*
 * Tests for an offline rendering tool built around the plug-in processor. The in-process tests
 * cover its option parser, the parameter catalogue that turns ID=VALUE text into raw parameter
 * values, the offline play head, the MIDI controller track, the state-block file helpers and the
 * renderer that drives a processor as a host would. The RenderToolBinary fixture runs the built
 * executable as a child process with HOME inside a scratch folder, then checks its exit status,
 * stdout, stderr and the files it leaves behind. The helpers in the anonymous namespace write and
 * read WAV and MIDI files and pull PARAM values out of saved state blocks, so each test can build
 * its inputs and inspect its outputs directly.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cmath>
#include <limits>

#include "engine/PluginProcessor.h"
#include "presets/StateBlockFile.h"

#include "ConsoleProgressBar.h"
#include "MidiControllerTrack.h"
#include "OfflinePlayHead.h"
#include "OfflineRenderer.h"
#include "ParameterCatalogue.h"
#include "PresetListing.h"
#include "RenderCommand.h"
#include "RenderOptionParser.h"
#include "ProcessorTestSupport.h"
#include "StubProcessor.h"
#include "TestSupport.h"

using namespace ovalmist::test;

namespace
{
// Writes the buffer as a WAV file. The default of 32 bits gives float samples, which lets the
// bypass tests compare input and output bit for bit. The ASSERT macros here return only from this
// helper, so after a failure the calling test carries on and fails later on a missing or short
// file.
void writeWav (const juce::File& file, const juce::AudioBuffer<float>& buffer, double sampleRate, int bits = 32)
{
    // The file is deleted first because a FileOutputStream opened on an existing file starts
    // writing at its end, which would leave old bytes in front of the new WAV.
    file.deleteFile();
    auto stream = std::make_unique<juce::FileOutputStream> (file);
    ASSERT_TRUE (stream->openedOk());
    std::unique_ptr<juce::AudioFormatWriter> writer (
        juce::WavAudioFormat().createWriterFor (stream.get(), sampleRate, (unsigned int) buffer.getNumChannels(), bits, {}, 0));
    ASSERT_NE (writer, nullptr);
    // Once createWriterFor has succeeded, the writer owns the stream, so the unique_ptr must give
    // it up to avoid a double delete. Releasing only after the null check means a failed writer
    // still leaves the stream to be deleted by the unique_ptr.
    stream.release();
    // The writer is destroyed when the function returns, and only then is the WAV header finished
    // with the final length.
    ASSERT_TRUE (writer->writeFromAudioSampleBuffer (buffer, 0, buffer.getNumSamples()));
}

// What readWav returns. A zero sample rate and an empty buffer mark a file that could not be
// opened as WAV.
struct WavContent
{
    juce::AudioBuffer<float> buffer;
    double sampleRate = 0.0;
    int bitsPerSample = 0;
    bool isFloat = false;
};

// Returns a default WavContent instead of failing, so a test can compare against it and report a
// readable mismatch. Passing true makes the format delete the new FileInputStream itself when it
// cannot read the file.
WavContent readWav (const juce::File& file)
{
    WavContent content;
    juce::WavAudioFormat wav;
    std::unique_ptr<juce::AudioFormatReader> reader (wav.createReaderFor (new juce::FileInputStream (file), true));
    if (reader == nullptr)
        return content;
    content.sampleRate = reader->sampleRate;
    content.bitsPerSample = (int) reader->bitsPerSample;
    content.isFloat = reader->usesFloatingPointData;
    // The 64-bit sample count is cast to int, which bounds this helper to files shorter than about
    // two billion samples; the tests use far less.
    content.buffer.setSize ((int) reader->numChannels, (int) reader->lengthInSamples);
    // Reads every sample from the start of the file into the buffer, one channel per buffer
    // channel.
    reader->read (&content.buffer, 0, (int) reader->lengthInSamples, 0, true, true);
    return content;
}

/** A MIDI file with one track; events are (seconds, message) at 120 BPM, 960 ticks per quarter note. */
void writeMidiFile (const juce::File& file, const std::vector<std::pair<double, juce::MidiMessage>>& events)
{
    // Builds a single track whose timestamps are in ticks. No tempo event is written, so the
    // standard MIDI default of 120 BPM applies when the file is read back.
    juce::MidiMessageSequence track;
    for (const auto& [seconds, message] : events)
    {
        auto timed = message;
        // Converts seconds to ticks: 120 BPM is two quarter notes per second at 960 ticks each.
        // For example, 0.5 s becomes 960 ticks and 0.015625 s becomes 30 ticks.
        timed.setTimeStamp (seconds * 2.0 * 960.0);
        track.addEvent (timed);
    }
    // Links each note-on with its note-off, so the written track keeps them as pairs.
    track.updateMatchedPairs();

    juce::MidiFile midiFile;
    midiFile.setTicksPerQuarterNote (960);
    midiFile.addTrack (track);
    // Deleted first for the same reason as in writeWav: the output stream would otherwise append.
    file.deleteFile();
    juce::FileOutputStream stream (file);
    ASSERT_TRUE (stream.openedOk());
    ASSERT_TRUE (midiFile.writeTo (stream));
}

// Decodes a block saved by getStateInformation with getXmlFromBinary and maps each PARAM id to its
// numeric value. It returns an empty map when the file cannot be read or is not such a block, so
// two saved states can be compared without building a processor.
std::map<juce::String, double> valuesInStateFile (const juce::File& file)
{
    std::map<juce::String, double> values;
    juce::MemoryBlock block;
    if (! file.loadFileAsData (block))
        return values;
    if (auto xml = juce::AudioProcessor::getXmlFromBinary (block.getData(), (int) block.getSize()))
        for (auto* param : xml->getChildWithTagNameIterator ("PARAM"))
            values[param->getStringAttribute ("id")] = param->getDoubleAttribute ("value");
    return values;
}

//==============================================================================
TEST (RenderOptionParser, AcceptsGoodCommandLines)
{
    // Relative file names are resolved against this folder and absolute ones are kept as they are,
    // which is what the expectations below check.
    const juce::File cwd ("/work/here");

    // Reports a parse failure together with the whole argument line and still returns the options,
    // so one bad case does not stop the cases after it.
    auto parse = [&cwd] (const juce::StringArray& arguments)
    {
        const auto result = RenderOptionParser::parse (arguments, cwd);
        EXPECT_FALSE (result.failed()) << arguments.joinIntoString (" ") << ": " << result.error;
        return result.options;
    };

    {
        // With only INPUT and OUTPUT given, the defaults are: render action, block size 512,
        // 32-bit output, no tempo, stopped, no preset, no MIDI, no saved state and no settings.
        const auto options = parse ({ "in.wav", "/abs/out.wav" });
        EXPECT_EQ (options.action, RenderOptions::Action::render);
        EXPECT_EQ (options.input, juce::File ("/work/here/in.wav"));
        EXPECT_EQ (options.output, juce::File ("/abs/out.wav"));
        EXPECT_EQ (options.blockSize, 512);
        EXPECT_EQ (options.bitsPerSample, 32);
        EXPECT_FALSE (options.tempo.has_value());
        EXPECT_FALSE (options.playing);
        EXPECT_FALSE (options.preset || options.midiFile || options.saveState);
        EXPECT_TRUE (options.settings.empty());
    }

    // Both spellings are accepted, "--opt value" and "--opt=value", and both ends of the block
    // range (1 and 8192) pass.
    EXPECT_EQ (parse ({ "--block", "1", "a", "b" }).blockSize, 1);
    EXPECT_EQ (parse ({ "a", "--block=8192", "b" }).blockSize, 8192);
    EXPECT_EQ (parse ({ "--bits", "16", "a", "b" }).bitsPerSample, 16);
    EXPECT_EQ (parse ({ "--bits=24", "a", "b" }).bitsPerSample, 24);
    EXPECT_EQ (parse ({ "--bits", "32", "a", "b" }).bitsPerSample, 32);

    {
        const auto options = parse ({ "--tempo", "128.5", "--playing", "a", "b" });
        ASSERT_TRUE (options.tempo.has_value());
        EXPECT_DOUBLE_EQ (*options.tempo, 128.5);
        EXPECT_TRUE (options.playing);
    }
    {
        const auto options = parse ({ "--tempo=90", "a", "b" });
        EXPECT_DOUBLE_EQ (options.tempo.value_or (0.0), 90.0);
        EXPECT_FALSE (options.playing);
    }
    {
        // Settings keep their order and their duplicates, so mix=50 and a later mix=20 are both
        // stored and applying them in order lets the last one win. Only the first '=' splits ID
        // from value, which is why "--set=mode=Envelope" yields mode and Envelope, and spaces
        // inside a value ("2 Bars") survive.
        const auto options = parse ({ "--set", "mix=50", "--set=mode=Envelope", "--set", "sync_rate=2 Bars", "--set", "mix=20", "a", "b" });
        const std::vector<std::pair<juce::String, juce::String>> expected {
            { "mix", "50" }, { "mode", "Envelope" }, { "sync_rate", "2 Bars" }, { "mix", "20" }
        };
        EXPECT_EQ (options.settings, expected);
    }
    {
        // The relative preset and save-state names resolve against cwd; the absolute MIDI path
        // stays as given.
        const auto options = parse ({ "--preset", "p.ovp", "--midi", "/m/cc.mid", "--save-state=out/s.ovp", "a", "b" });
        EXPECT_EQ (options.preset.value_or (juce::File()), juce::File ("/work/here/p.ovp"));
        EXPECT_EQ (options.midiFile.value_or (juce::File()), juce::File ("/m/cc.mid"));
        EXPECT_EQ (options.saveState.value_or (juce::File()), juce::File ("/work/here/out/s.ovp"));
    }
    {
        // Arguments after "--" are taken as INPUT and OUTPUT even when they begin with dashes.
        const auto options = parse ({ "--block", "64", "--", "-in.wav", "--out.wav" });
        EXPECT_EQ (options.input, juce::File ("/work/here/-in.wav"));
        EXPECT_EQ (options.output, juce::File ("/work/here/--out.wav"));
        EXPECT_EQ (options.blockSize, 64);
    }

    EXPECT_EQ (parse ({ "--list-parameters" }).action, RenderOptions::Action::listParameters);
    EXPECT_EQ (parse ({ "--help" }).action, RenderOptions::Action::showHelp);
    EXPECT_EQ (parse ({ "-h" }).action, RenderOptions::Action::showHelp);
    // Help wins even after an invalid block size, so asking for help never fails on the other
    // options.
    EXPECT_EQ (parse ({ "--block", "0", "--help" }).action, RenderOptions::Action::showHelp);
}

TEST (RenderOptionParser, RefusesBadCommandLinesWithAClearMessage)
{
    // Each entry pairs a bad command line with a fragment that its error message must contain.
    const struct
    {
        juce::StringArray arguments;
        const char* expectedInMessage;
    } cases[] = {
        { {}, "missing INPUT and OUTPUT" },
        { { "a" }, "missing OUTPUT" },
        { { "a", "b", "c" }, "too many arguments" },
        { { "--block", "0", "a", "b" }, "block size must be a whole number from 1 to 8192" },
        { { "--block", "8193", "a", "b" }, "block size" },
        { { "--block", "-1", "a", "b" }, "block size" },
        { { "--block", "12.5", "a", "b" }, "block size" },
        { { "--block", "abc", "a", "b" }, "block size" },
        { { "--block=", "a", "b" }, "block size" },
        { { "a", "b", "--block" }, "--block needs a value" },
        { { "--bits", "8", "a", "b" }, "--bits must be 16, 24 or 32" },
        { { "--bits", "32f", "a", "b" }, "--bits" },
        { { "--tempo", "0", "a", "b" }, "--tempo must be" },
        { { "--tempo", "-120", "a", "b" }, "--tempo" },
        { { "--tempo", "fast", "a", "b" }, "--tempo" },
        { { "--tempo", "120bpm", "a", "b" }, "--tempo" },
        { { "--tempo", "inf", "a", "b" }, "--tempo" },
        { { "--playing", "a", "b" }, "--playing needs --tempo" },
        { { "--set", "mix", "a", "b" }, "--set needs ID=VALUE" },
        { { "--set", "=5", "a", "b" }, "--set needs ID=VALUE" },
        { { "--set", "mix=", "a", "b" }, "--set needs ID=VALUE" },
        { { "--preset=", "a", "b" }, "--preset needs a file name" },
        { { "--frobnicate", "a", "b" }, "unknown option '--frobnicate'" },
        { { "-x", "a", "b" }, "unknown option '-x'" },
        { { "--list-parameters", "a" }, "--list-parameters takes no INPUT or OUTPUT" },
    };

    for (const auto& c : cases)
    {
        const auto result = RenderOptionParser::parse (c.arguments, juce::File ("/tmp"));
        EXPECT_TRUE (result.failed()) << c.arguments.joinIntoString (" ");
        EXPECT_TRUE (result.error.contains (c.expectedInMessage)) << c.arguments.joinIntoString (" ") << " gave: " << result.error;
        // Every refusal must be a single line of text, which the binary tests rely on when they
        // count stderr lines.
        EXPECT_FALSE (result.error.containsChar ('\n'));
    }
}

// parseNumber accepts surrounding spaces and exponents. It rejects trailing units, hex, repeated
// signs, non-finite values and values like 1e999 that overflow to infinity. parseWholeNumber
// accepts a sign but rejects decimals, trailing letters, a lone minus and the ten-digit value
// below.
TEST (RenderOptionParser, NumbersMustBeWholeTexts)
{
    EXPECT_EQ (RenderOptionParser::parseNumber ("-2.5"), std::optional<double> (-2.5));
    EXPECT_EQ (RenderOptionParser::parseNumber (" 1e3 "), std::optional<double> (1000.0));
    for (const auto* bad : { "", " ", "1.2.3", "5 Hz", "0x10", "nan", "inf", "1e999", "--5" })
        EXPECT_FALSE (RenderOptionParser::parseNumber (bad).has_value()) << bad;

    EXPECT_EQ (RenderOptionParser::parseWholeNumber ("42"), std::optional<int> (42));
    EXPECT_EQ (RenderOptionParser::parseWholeNumber ("-3"), std::optional<int> (-3));
    for (const auto* bad : { "", "-", "4.0", "4a", "1234567890" })
        EXPECT_FALSE (RenderOptionParser::parseWholeNumber (bad).has_value()) << bad;
}

//==============================================================================
TEST (RenderParameterCatalogue, SetsValuesInEachParametersOwnUnits)
{
    // Each text must resolve to the raw value in the parameter's own units. Choices accept a name
    // in any letter case or an index, so "mAnUaL" gives 2 and "16 bars" gives 6. Switches accept
    // on/off, true/false and 1/0.
    const struct
    {
        const char* id;
        const char* text;
        float expectedRaw;
    } cases[] = {
        { "mix", "50", 50.0f },
        { "mix", "0", 0.0f },
        { "feedback_depth", "99", 99.0f },
        { "mode", "Envelope", 1.0f },
        { "mode", "mAnUaL", 2.0f },
        { "mode", "1", 1.0f },
        { "mode", "0", 0.0f },
        { "sync_rate", "16 bars", 6.0f },
        { "sync_rate", "1/4", 0.0f },
        { "sync_rate", "3", 3.0f },
        { "bypass", "on", 1.0f },
        { "bypass", "TRUE", 1.0f },
        { "color", "off", 0.0f },
        { "color", "0", 0.0f },
        { "tempo_sync", "false", 0.0f },
        { "lfo_frequency", "5", 5.0f },
        { "lfo_frequency", "0.01", 0.01f },
        { "lfo_frequency", "1.25", 1.25f },
        { "inputGain", "-24", -24.0f },
        { "outputGain", "6.5", 6.5f },
        { "lpFilter", "8000", 8000.0f },
        { "hpFilter", "500", 500.0f },
        { "attack", "0.1", 0.1f },
        { "outputComp", "100", 100.0f },
    };

    // All cases run on one processor. Each value is read back right after its own apply, so an
    // earlier case for the same ID cannot hide a failure.
    MiregliderAudioProcessor processor;
    ParameterCatalogue catalogue (processor);
    for (const auto& c : cases)
    {
        ParameterCatalogue::Assignment assignment;
        juce::String error;
        ASSERT_TRUE (catalogue.resolve (c.id, c.text, assignment, error)) << c.id << "=" << c.text << ": " << error;
        // apply is static and takes a list of resolved assignments; here each list holds a single
        // one.
        ParameterCatalogue::apply ({ assignment });
        EXPECT_NEAR (rawValue (processor, c.id), c.expectedRaw, 1.0e-4f) << c.id << "=" << c.text;
    }
}

// Refusals name the allowed range, demand whole numbers for integer parameters, list the choice
// names with their index range and spell out the switch words. IDs are case-sensitive, so "Mix" is
// unknown.
TEST (RenderParameterCatalogue, RefusesUnknownIdsAndBadValues)
{
    MiregliderAudioProcessor processor;
    ParameterCatalogue catalogue (processor);

    const struct
    {
        const char* id;
        const char* text;
        const char* expectedInMessage;
    } cases[] = {
        { "mix", "101", "out of range 0 to 100" },
        { "mix", "-1", "out of range" },
        { "mix", "50.5", "whole number" },
        { "feedback_depth", "100", "out of range 0 to 99" },
        { "lfo_frequency", "5.01", "out of range 0.01 to 5 Hz" },
        { "lfo_frequency", "0", "out of range" },
        { "hpFilter", "19", "out of range 20 to 500" },
        { "lpFilter", "20010", "out of range" },
        { "inputGain", "loud", "needs a number from -24 to 24" },
        { "inputGain", "3dB", "needs a number" },
        { "mode", "Chorus", "must be one of Oscillator, Envelope, Manual" },
        { "mode", "3", "index from 0 to 2" },
        { "mode", "-1", "must be one of" },
        { "sync_rate", "7", "index from 0 to 6" },
        { "bypass", "maybe", "use on/off, true/false or 1/0" },
        { "bypass", "2", "switch" },
        { "frequency", "1", "unknown parameter ID 'frequency'" },
        { "Mix", "50", "unknown parameter ID 'Mix'" },
    };

    for (const auto& c : cases)
    {
        ParameterCatalogue::Assignment assignment;
        juce::String error;
        EXPECT_FALSE (catalogue.resolve (c.id, c.text, assignment, error)) << c.id << "=" << c.text;
        EXPECT_TRUE (error.contains (c.expectedInMessage)) << c.id << "=" << c.text << " gave: " << error;
    }

    // The error for an unknown ID must list every valid ID, so someone who mistypes an ID can see
    // the right spelling.
    ParameterCatalogue::Assignment assignment;
    juce::String error;
    catalogue.resolve ("nope", "1", assignment, error);
    for (const auto& id : allParameterIds())
        EXPECT_TRUE (error.contains (id)) << "valid ID " << id << " missing from: " << error;
}

// describe gives one line per parameter, in the order of parameterIds. Each line starts with the
// ID and a space, then shows name, type, range, step, skew, default and unit where they apply.
TEST (RenderParameterCatalogue, DescribesTheNineteenParametersInOrder)
{
    MiregliderAudioProcessor processor;
    const auto lines = ParameterCatalogue (processor).describe();
    ASSERT_EQ (lines.size(), allParameterIds().size());

    for (int i = 0; i < lines.size(); ++i)
        EXPECT_EQ (lines[i].upToFirstOccurrenceOf (" ", false, false), allParameterIds()[i]) << lines[i];

    auto lineFor = [&lines] (const juce::String& id) { return lines[allParameterIds().indexOf (id)]; };
    for (const auto* part : { "LFO Frequency", "float", "0.01 to 5", "step 0.01", "skew 0.3", "default 0.2", "Hz" })
        EXPECT_TRUE (lineFor ("lfo_frequency").contains (part)) << part << " missing from " << lineFor ("lfo_frequency");
    for (const auto* part : { "Sync Rate", "1/4 | 1/2 | 1 Bar | 2 Bars | 4 Bars | 8 Bars | 16 Bars", "default 2 Bars" })
        EXPECT_TRUE (lineFor ("sync_rate").contains (part)) << part;
    for (const auto* part : { "Feedback Depth", "int", "0 to 99", "default 81", "%" })
        EXPECT_TRUE (lineFor ("feedback_depth").contains (part)) << part;
    for (const auto* part : { "Dirt", "default 0" })
        EXPECT_TRUE (lineFor ("compressor_amount").contains (part)) << part;
    for (const auto* part : { "Color", "off | on", "default on" })
        EXPECT_TRUE (lineFor ("color").contains (part)) << part;
    for (const auto* part : { "Release", "10 to 2000", "default 14.4", "ms" })
        EXPECT_TRUE (lineFor ("release").contains (part)) << part;
    for (const auto* part : { "5000 to 20000", "step 10", "default 20000" })
        EXPECT_TRUE (lineFor ("lpFilter").contains (part)) << part;
}

//==============================================================================
TEST (RenderPlayHead, StoppedStaysAtZeroAndPlayingFollowsTheSamples)
{
    // A stopped play head still reports its tempo, but its position stays at 0 quarter notes
    // whatever sample position it is given.
    OfflinePlayHead stopped (140.0, false, 44100.0);
    stopped.setSamplePosition (88200);
    const auto stoppedInfo = stopped.getPosition();
    ASSERT_TRUE (stoppedInfo.hasValue());
    EXPECT_EQ (stoppedInfo->getBpm().orFallback (0.0), 140.0);
    EXPECT_FALSE (stoppedInfo->getIsPlaying());
    EXPECT_EQ (stoppedInfo->getPpqPosition().orFallback (-1.0), 0.0);

    // The expected position is sample / rate * bpm / 60. For example, 24000 / 48000 = 0.5 s, and
    // at 90 BPM (1.5 beats per second) that is 0.75.
    const struct
    {
        double bpm, rate;
        juce::int64 sample;
        double expectedPpq;
    } cases[] = {
        { 120.0, 44100.0, 0, 0.0 },
        { 120.0, 44100.0, 44100, 2.0 }, // one second at two beats per second
        { 90.0, 48000.0, 24000, 0.75 }, // half a second at 1.5 beats per second
        { 60.0, 96000.0, 96000 * 10, 10.0 },
    };
    for (const auto& c : cases)
    {
        OfflinePlayHead playing (c.bpm, true, c.rate);
        playing.setSamplePosition (c.sample);
        const auto info = playing.getPosition();
        ASSERT_TRUE (info.hasValue());
        EXPECT_TRUE (info->getIsPlaying());
        EXPECT_EQ (info->getBpm().orFallback (0.0), c.bpm);
        EXPECT_NEAR (info->getPpqPosition().orFallback (-1.0), c.expectedPpq, 1.0e-12);
        EXPECT_EQ (info->getTimeInSamples().orFallback (-1), c.sample);
    }
}

//==============================================================================
TEST (RenderMidiTrack, HandsOutControlChangesAtTheirSampleOffsets)
{
    ScratchFolder scratch;
    const auto file = scratch.file ("cc.mid");
    writeMidiFile (file,
                   { { 0.0, juce::MidiMessage::controllerEvent (1, 1, 10) },
                     { 0.25, juce::MidiMessage::noteOn (1, 60, 0.5f) },
                     { 0.5, juce::MidiMessage::controllerEvent (2, 7, 20) },
                     { 0.5, juce::MidiMessage::noteOff (1, 60) },
                     { 1.0, juce::MidiMessage::controllerEvent (1, 1, 30) } });

    // load keeps only control changes, so the note-on and note-off are dropped and three events
    // remain.
    MidiControllerTrack track;
    juce::String error;
    ASSERT_TRUE (track.load (file, error)) << error;
    EXPECT_EQ (track.getNumEvents(), 3);

    // 0.5 s at 44100 Hz is sample 22050, in the block starting at 22016 (43 blocks of 512), offset 34.
    std::vector<std::tuple<juce::int64, int, int, int>> seen;
    // The blocks run past sample 44100, so the 1.0 s event lands in the block starting at 44032
    // (86 blocks of 512), at offset 68.
    for (juce::int64 start = 0; start < 44100 + 512; start += 512)
    {
        juce::MidiBuffer buffer;
        // fillBlock puts the events whose sample falls inside [start, start + length) into the
        // buffer, at offsets relative to start.
        track.fillBlock (start, 512, 44100.0, buffer);
        for (const auto metadata : buffer)
            seen.emplace_back (start, metadata.samplePosition, metadata.getMessage().getControllerNumber(),
                               metadata.getMessage().getControllerValue());
    }

    const std::vector<std::tuple<juce::int64, int, int, int>> expected { { 0, 0, 1, 10 }, { 22016, 34, 7, 20 }, { 44032, 68, 1, 30 } };
    EXPECT_EQ (seen, expected);
}

// 0.5 s at 48 kHz is sample 24000, exactly where the 51st block of 480 starts: the change belongs to
// that block, at offset 0, and not to the end of the block before it.
TEST (RenderMidiTrack, AControlChangeOnABlockBoundaryStartsTheNextBlock)
{
    ScratchFolder scratch;
    const auto file = scratch.file ("boundary.mid");
    writeMidiFile (file, { { 0.5, juce::MidiMessage::controllerEvent (1, 7, 99) } });

    MidiControllerTrack track;
    juce::String error;
    ASSERT_TRUE (track.load (file, error)) << error;

    std::vector<std::pair<juce::int64, int>> seen;
    // One hundred blocks of 480 cover exactly one second at 48 kHz.
    for (juce::int64 start = 0; start < 48000; start += 480)
    {
        juce::MidiBuffer buffer;
        track.fillBlock (start, 480, 48000.0, buffer);
        for (const auto metadata : buffer)
            seen.emplace_back (start, metadata.samplePosition);
    }
    EXPECT_EQ (seen, (std::vector<std::pair<juce::int64, int>> { { 24000, 0 } }));
}

// One tick per quarter note at the slowest tempo (16.8 s per quarter) and 11000 of the longest
// deltas (on note-offs, which the track skips) put the second control change some 10^19 samples
// away at 192 kHz, past any 64-bit count.
TEST (RenderMidiTrack, EventsBeyondAnySampleCountStayInTheFuture)
{
    // Raw track bytes are written by hand so the file can have a tick division and tempo that
    // writeMidiFile, with its fixed 960 ticks, does not produce. The byte values are used exactly
    // as written.
    juce::MemoryOutputStream track;
    track.write ("\x00\xff\x51\x03\xff\xff\xff", 7);
    track.write ("\x00\xb0\x07\x10", 4);
    for (int i = 0; i < 11000; ++i)
        track.write ("\xff\xff\xff\x7f\x80\x3c\x00", 7);
    track.write ("\x00\xb0\x07\x7f", 4);
    track.write ("\x00\xff\x2f\x00", 4);

    juce::MemoryOutputStream file;
    file.write ("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x00\x01", 14);
    file.write ("MTrk", 4);
    // The chunk length is written big-endian from the bytes actually gathered, so the loop count
    // can change without editing a constant.
    file.writeIntBigEndian ((int) track.getDataSize());
    file.write (track.getData(), track.getDataSize());

    ScratchFolder scratch;
    ASSERT_TRUE (scratch.file ("far.mid").replaceWithData (file.getData(), file.getDataSize()));
    MidiControllerTrack midi;
    juce::String error;
    ASSERT_TRUE (midi.load (scratch.file ("far.mid"), error)) << error;
    // Of the events in the file only the two control changes are kept; the note events between
    // them are skipped.
    ASSERT_EQ (midi.getNumEvents(), 2);

    // Only the first one, at time 0, belongs to the first second.
    int seen = 0;
    // One second at 192 kHz in blocks of 4096. A far event whose sample index wrapped around on
    // overflow could land in one of these blocks; the test requires that it never does.
    for (juce::int64 start = 0; start < 192000; start += 4096)
    {
        juce::MidiBuffer buffer;
        midi.fillBlock (start, 4096, 192000.0, buffer);
        for (const auto metadata : buffer)
        {
            EXPECT_EQ (start, 0);
            EXPECT_EQ (metadata.getMessage().getControllerValue(), 0x10);
            ++seen;
        }
    }
    EXPECT_EQ (seen, 1);
}

TEST (RenderMidiTrack, RefusesMissingAndBrokenFiles)
{
    ScratchFolder scratch;
    MidiControllerTrack track;
    juce::String error;
    // A file that does not exist and a file whose content is not a MIDI file each give their own
    // message.
    EXPECT_FALSE (track.load (scratch.file ("absent.mid"), error));
    EXPECT_TRUE (error.contains ("no such file"));

    scratch.file ("broken.mid").replaceWithText ("MThd but not really");
    EXPECT_FALSE (track.load (scratch.file ("broken.mid"), error));
    EXPECT_TRUE (error.contains ("not a standard MIDI file"));
}

//==============================================================================
TEST (RenderStateBlockFile, TellsValidBlocksFromInvalidOnes)
{
    // A block from getStateInformation is the reference for a valid state.
    MiregliderAudioProcessor processor;
    juce::MemoryBlock valid;
    processor.getStateInformation (valid);
    EXPECT_TRUE (StateBlockFile::isValidBlock (valid));

    // Wraps XML text in the same binary form that copyXmlToBinary gives, so the root tag can be
    // varied.
    auto blockFor = [] (const juce::String& xmlText)
    {
        juce::MemoryBlock block;
        juce::AudioProcessor::copyXmlToBinary (*juce::XmlDocument::parse (xmlText), block);
        return block;
    };
    EXPECT_TRUE (StateBlockFile::isValidBlock (blockFor ("<parameters><PARAM id=\"mix\" value=\"10\"/></parameters>")));
    // A root tag other than parameters is refused even though the PARAM children are the same.
    EXPECT_FALSE (StateBlockFile::isValidBlock (blockFor ("<Settings><PARAM id=\"mix\" value=\"10\"/></Settings>")));

    // Flipping the lowest bit of the first byte changes the magic number, and that alone must make
    // the block invalid.
    auto wrongMagic = valid;
    static_cast<char*> (wrongMagic.getData())[0] ^= 1;
    EXPECT_FALSE (StateBlockFile::isValidBlock (wrongMagic));

    // Eight bytes hold no more than the magic and the length, with no XML after them.
    juce::MemoryBlock shortBlock (valid.getData(), 8);
    EXPECT_FALSE (StateBlockFile::isValidBlock (shortBlock));

    // Hand-builds a block with the right magic and a matching length field but XML cut off
    // mid-tag. This checks that the content is parsed, not just the header. The layout is a
    // four-byte magic, a four-byte length, the text and a zero byte.
    const juce::String brokenXml ("<?xml version=\"1.0\" encoding=\"UTF-8\"?> <Parameters><PARAM id=");
    juce::MemoryOutputStream broken;
    broken.writeInt ((int) StateBlockFile::magic);
    broken.writeInt (brokenXml.getNumBytesAsUTF8());
    broken << brokenXml;
    broken.writeByte (0);
    EXPECT_FALSE (StateBlockFile::isValidBlock (broken.getMemoryBlock()));

    // The start of a WAV header must not pass as a state block.
    EXPECT_FALSE (StateBlockFile::isValidBlock (juce::MemoryBlock ("RIFF....WAVEfmt ", 16)));
}

TEST (RenderStateBlockFile, WritesByReplacingAndNeverLeavesTemporaryFiles)
{
    ScratchFolder scratch;
    MiregliderAudioProcessor processor;
    juce::MemoryBlock block;
    processor.getStateInformation (block);
    juce::String error;

    const auto target = scratch.file ("state.ovp");
    // The old file is much longer than the new block. A write that only overwrote from the start
    // would leave the old tail behind, and the read-back below would differ.
    target.replaceWithText ("an older and much longer file that must be replaced, not appended to ......................"
                            "................................................................................"
                            "................................................................................"
                            "................................................................................"
                            "................................................................................"
                            "................................................................................"
                            "................................................................................"
                            "................................................................................"
                            "................................................................................"
                            "................................................................................"
                            "................................................................................");
    ASSERT_TRUE (StateBlockFile::write (target, block, error)) << error;

    juce::MemoryBlock readBack;
    ASSERT_TRUE (StateBlockFile::read (target, readBack, error)) << error;
    EXPECT_EQ (readBack, block);
    // The scratch folder must hold only the target afterwards, so no temporary file from the write
    // is left behind.
    EXPECT_EQ (scratch.files().size(), 1);

    // Writing into a folder that does not exist fails with its own message and does not create the
    // folder.
    EXPECT_FALSE (StateBlockFile::write (scratch.file ("missing/state.ovp"), block, error));
    EXPECT_TRUE (error.contains ("folder does not exist"));
    EXPECT_FALSE (StateBlockFile::read (scratch.file ("absent.ovp"), readBack, error));
    EXPECT_TRUE (error.contains ("no such file"));
}

//==============================================================================
/** Records what a host-like caller does to it, so the renderer's calling sequence can be checked. */
class ProbeProcessor : public StubProcessor
{
public:
    // Defaults to stereo in and out. The renderer can still switch it to mono, because the layout
    // check below allows any matching mono or stereo pair.
    ProbeProcessor()
        : StubProcessor (BusesProperties()
                             .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                             .withOutput ("Output", juce::AudioChannelSet::stereo(), true))
    {
    }

    bool isBusesLayoutSupported (const BusesLayout& layouts) const override
    {
        const auto& output = layouts.getMainOutputChannelSet();
        // Accepts mono or stereo output only when the main input has the same layout.
        return (output == juce::AudioChannelSet::mono() || output == juce::AudioChannelSet::stereo())
            && layouts.getMainInputChannelSet() == output;
    }

    // Records what the renderer hands over. The channel count shows whether the bus layout was set
    // to match the file before prepareToPlay was called.
    void prepareToPlay (double sampleRate, int samplesPerBlock) override
    {
        preparedRate = sampleRate;
        preparedBlockSize = samplesPerBlock;
        channelsWhenPrepared = getTotalNumInputChannels();
        nonRealtimeWhenPrepared = isNonRealtime();
    }

    // Counted so the test can require exactly one release after rendering.
    void releaseResources() override { ++releaseCount; }

    using StubProcessor::processBlock;
    // Records each block's size, channel count and play-head state, and turns MIDI offsets into
    // absolute sample numbers using samplesSeen. Halving the gain makes the output show that every
    // sample passed through here.
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override
    {
        blockSizes.push_back (buffer.getNumSamples());
        bufferChannels.push_back (buffer.getNumChannels());
        if (auto* head = getPlayHead())
        {
            const auto info = head->getPosition();
            // The offline play head returns a position in every case these tests use, so the
            // optional is read directly.
            ppqAtBlockStart.push_back (info->getPpqPosition().orFallback (-1.0));
            playingFlags.push_back (info->getIsPlaying());
        }
        for (const auto metadata : midi)
            midiEvents.emplace_back (samplesSeen + metadata.samplePosition, metadata.getMessage().getControllerValue());
        samplesSeen += buffer.getNumSamples();
        buffer.applyGain (0.5f);
    }

    // Reports that the probe takes MIDI.
    bool acceptsMidi() const override { return true; }

    double preparedRate = 0.0;
    // Everything from here on is filled in by the calls above and read by the renderer tests.
    int preparedBlockSize = 0, channelsWhenPrepared = 0, releaseCount = 0;
    bool nonRealtimeWhenPrepared = false;
    juce::int64 samplesSeen = 0;
    std::vector<int> blockSizes, bufferChannels;
    std::vector<double> ppqAtBlockStart;
    std::vector<bool> playingFlags;
    // Pairs of absolute sample number and controller value, in arrival order.
    std::vector<std::pair<juce::int64, int>> midiEvents;
};

TEST (RenderOfflineRenderer, DrivesTheProcessorLikeAHost)
{
    ScratchFolder scratch;
    // One second's worth would be 48000 samples; 1000 samples at 48 kHz keeps the render to four
    // short blocks.
    const auto input = noise (1, 1000, 0.5f, 7);
    writeWav (scratch.file ("in.wav"), input, 48000.0);
    writeMidiFile (scratch.file ("cc.mid"),
                   { { 0.015625, juce::MidiMessage::controllerEvent (1, 1, 64) }, { 0.5, juce::MidiMessage::controllerEvent (1, 1, 99) } });

    ProbeProcessor probe;
    // Renderer options in order: block size 300, 32-bit output, tempo 120 BPM, playing. The second
    // renderer test puts std::nullopt in the tempo slot.
    OfflineRenderer renderer (probe, { 300, 32, 120.0, true });
    juce::String error;
    ASSERT_TRUE (renderer.openInput (scratch.file ("in.wav"), error)) << error;

    MidiControllerTrack midi;
    ASSERT_TRUE (midi.load (scratch.file ("cc.mid"), error));

    std::vector<double> progress;
    OfflineRenderer::Summary summary;
    ASSERT_TRUE (renderer.render (
        scratch.file ("out.wav"), &midi, [&progress] (double f) { progress.push_back (f); }, summary, error))
        << error;

    // The renderer prepares at the file's rate with the requested block size, sets a mono layout
    // for a mono file and marks non-realtime before prepareToPlay. It releases once and detaches
    // its play head when done.
    EXPECT_EQ (probe.preparedRate, 48000.0);
    EXPECT_EQ (probe.preparedBlockSize, 300);
    EXPECT_EQ (probe.channelsWhenPrepared, 1);
    EXPECT_TRUE (probe.nonRealtimeWhenPrepared);
    EXPECT_EQ (probe.releaseCount, 1);
    EXPECT_EQ (probe.getPlayHead(), nullptr);
    // 1000 samples in blocks of 300 give three full blocks and a last block of 100.
    EXPECT_EQ (probe.blockSizes, (std::vector<int> { 300, 300, 300, 100 }));
    EXPECT_EQ (probe.bufferChannels, (std::vector<int> { 1, 1, 1, 1 }));

    // 300 samples at 48 kHz and 120 BPM advance 300 / 48000 * 2 = 0.0125 quarter notes.
    ASSERT_EQ (probe.ppqAtBlockStart.size(), 4u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR (probe.ppqAtBlockStart[i], 0.0125 * (double) i, 1.0e-12);
    EXPECT_EQ (probe.playingFlags, (std::vector<bool> { true, true, true, true }));

    // 0.015625 s is sample 750 (offset 150 in the third block); the event at 0.5 s lies beyond
    // the 1000 samples and never arrives.
    EXPECT_EQ (probe.midiEvents, (std::vector<std::pair<juce::int64, int>> { { 750, 64 } }));

    // The last progress report is exactly 1.0.
    EXPECT_EQ (progress.back(), 1.0);
    EXPECT_EQ (summary.numSamples, 1000);
    // The input peak is measured on the file's samples. The output peak is half of it, because the
    // probe halves every sample.
    EXPECT_FLOAT_EQ (summary.peakIn, input.getMagnitude (0, 0, 1000));
    EXPECT_FLOAT_EQ (summary.peakOut, 0.5f * summary.peakIn);

    const auto output = readWav (scratch.file ("out.wav"));
    ASSERT_EQ (output.buffer.getNumChannels(), 1);
    ASSERT_EQ (output.buffer.getNumSamples(), 1000);
    // Every 97th sample must be exactly half the input; 32-bit float output keeps the product
    // exact.
    for (int i = 0; i < 1000; i += 97)
        EXPECT_EQ (output.buffer.getSample (0, i), 0.5f * input.getSample (0, i));
}

TEST (RenderOfflineRenderer, WithoutTempoThereIsNoPlayHeadAndAStoppedOneStaysAtZero)
{
    ScratchFolder scratch;
    writeWav (scratch.file ("in.wav"), noise (2, 700, 0.5f, 3), 44100.0);
    juce::String error;
    OfflineRenderer::Summary summary;

    ProbeProcessor withoutTempo;
    // Without a tempo no play head is set, so the probe records no positions. A stereo file keeps
    // two channels, and 700 samples in blocks of 256 make three blocks (256, 256, 188).
    OfflineRenderer plain (withoutTempo, { 256, 32, std::nullopt, false });
    ASSERT_TRUE (plain.openInput (scratch.file ("in.wav"), error));
    ASSERT_TRUE (plain.render (scratch.file ("a.wav"), nullptr, {}, summary, error)) << error;
    EXPECT_TRUE (withoutTempo.ppqAtBlockStart.empty());
    EXPECT_EQ (withoutTempo.bufferChannels, (std::vector<int> { 2, 2, 2 }));

    ProbeProcessor stopped;
    // With a tempo but not playing, the play head is present and reports 0 quarter notes and
    // stopped in every block.
    OfflineRenderer stoppedRenderer (stopped, { 256, 32, 100.0, false });
    ASSERT_TRUE (stoppedRenderer.openInput (scratch.file ("in.wav"), error));
    ASSERT_TRUE (stoppedRenderer.render (scratch.file ("b.wav"), nullptr, {}, summary, error)) << error;
    EXPECT_EQ (stopped.ppqAtBlockStart, (std::vector<double> { 0.0, 0.0, 0.0 }));
    EXPECT_EQ (stopped.playingFlags, (std::vector<bool> { false, false, false }));
}

//==============================================================================
/** Runs the built ovalmist-render with HOME pointing into the scratch folder, so the user's own
    MIDI mappings and presets folder are neither read nor touched. */
class RenderToolBinary : public ::testing::Test
{
protected:
    // Starts the binary whose path comes from the OVALMIST_RENDER_PATH build definition, with
    // "home" in the scratch folder as its home.
    ProgramRun run (const juce::StringArray& arguments) { return runProgram (OVALMIST_RENDER_PATH, arguments, scratch.file ("home")); }

    // Tests pass absolute paths, so results do not depend on the child's working directory.
    juce::String path (const juce::String& name) const { return scratch.file (name).getFullPathName(); }

    /** Audio files in the scratch folder (not the child's home); used to spot leftovers. */
    juce::StringArray filesInScratch() const
    {
        // The names are sorted so that the before and after lists compare equal whatever order the
        // folder listing returns.
        juce::StringArray names;
        for (const auto& file : scratch.files())
            names.add (file.getFileName());
        names.sort (false);
        return names;
    }

    ScratchFolder scratch;
};

TEST_F (RenderToolBinary, BypassLeavesFloatAudioBitIdenticalInMonoAndStereo)
{
    for (const int channels : { 1, 2 })
    {
        // Mono runs at 44.1 kHz and stereo at 48 kHz, so the same loop also checks that the rate
        // is kept.
        const double rate = channels == 1 ? 44100.0 : 48000.0;
        auto input = noise (channels, 12345, 0.5f, channels);
        // One sample at -0.5 fixes the peak at 20 * log10(0.5), about -6.02 dBFS, which the
        // summary line must show for both input and output.
        input.setSample (channels - 1, 777, -0.5f);
        writeWav (scratch.file ("in.wav"), input, rate);

        // 12345 samples in blocks of 333 leave a short last block of 24, so a partial block must
        // also pass through untouched.
        const auto result = run ({ "--set", "bypass=on", "--block", "333", path ("in.wav"), path ("out.wav") });
        ASSERT_EQ (result.exitCode, 0) << result.err;
        EXPECT_TRUE (result.err.isEmpty()) << result.err;
        EXPECT_TRUE (result.out.startsWith ("rendered 'out.wav'")) << result.out;
        // Success prints exactly one line on stdout.
        EXPECT_EQ (juce::StringArray::fromLines (result.out.trimEnd()).size(), 1);
        EXPECT_TRUE (result.out.contains ("peak in -6.02 dBFS, peak out -6.02 dBFS")) << result.out;

        const auto output = readWav (scratch.file ("out.wav"));
        EXPECT_EQ (output.sampleRate, rate);
        EXPECT_EQ (output.bitsPerSample, 32);
        EXPECT_TRUE (output.isFloat);
        EXPECT_TRUE (bitIdentical (output.buffer, input)) << channels << " channel(s)";
    }
}

TEST_F (RenderToolBinary, KeepsChannelCountAndRateAndWritesTheRequestedBitDepth)
{
    const struct
    {
        int channels;
        double rate;
        const char* bits;
        int expectedBits;
    } cases[] = { { 1, 22050.0, "16", 16 }, { 2, 44100.0, "24", 24 }, { 1, 96000.0, "32", 32 }, { 2, 48000.0, nullptr, 32 } };

    for (const auto& c : cases)
    {
        // The input is always 16-bit. The output depth therefore comes from --bits, or is 32 when
        // the option is absent, and not from the input file.
        writeWav (scratch.file ("in.wav"), noise (c.channels, 5000, 0.5f, 11), c.rate, 16);
        juce::StringArray arguments { path ("in.wav"), path ("out.wav") };
        if (c.bits != nullptr)
            arguments.addArray (juce::StringArray { "--bits", c.bits });

        const auto result = run (arguments);
        ASSERT_EQ (result.exitCode, 0) << result.err;
        const auto output = readWav (scratch.file ("out.wav"));
        EXPECT_EQ (output.buffer.getNumChannels(), c.channels);
        EXPECT_EQ (output.buffer.getNumSamples(), 5000);
        EXPECT_EQ (output.sampleRate, c.rate);
        EXPECT_EQ (output.bitsPerSample, c.expectedBits);
    }
}

// Every bad run must exit with 2, print one line on stderr and nothing on stdout, and leave the
// output exactly as it was (absent, or still "precious"). No new file may appear in the scratch
// folder.
TEST_F (RenderToolBinary, BadInputExitsWithTwoAndLeavesOutputAlone)
{
    writeWav (scratch.file ("stereo.wav"), noise (2, 2000, 0.5f, 5), 44100.0);
    writeWav (scratch.file ("three.wav"), noise (3, 2000, 0.5f, 5), 44100.0);
    scratch.file ("text.wav").replaceWithText ("this is not audio");
    scratch.file ("garbage.ovp").replaceWithText ("not a state block");
    scratch.file ("garbage.mid").replaceWithText ("not a MIDI file");

    const struct
    {
        juce::StringArray arguments;
        const char* expectedInMessage;
    } cases[] = {
        { { "three.wav" }, "has 3 channels; only mono and stereo" },
        { { "missing.wav" }, "no such file" },
        { { "text.wav" }, "not a supported audio file" },
        { { "stereo.wav", "--set", "frequency=3" }, "unknown parameter ID 'frequency'; valid IDs: bypass, color, mode" },
        { { "stereo.wav", "--set", "mix=150" }, "out of range 0 to 100" },
        { { "stereo.wav", "--set", "lfo_frequency=fast" }, "needs a number" },
        { { "stereo.wav", "--block", "0" }, "block size must be a whole number from 1 to 8192" },
        { { "stereo.wav", "--block", "8193" }, "block size" },
        { { "stereo.wav", "--preset", "missing.ovp" }, "cannot read preset" },
        { { "stereo.wav", "--preset", "garbage.ovp" }, "not an Ovalmist preset" },
        { { "stereo.wav", "--midi", "missing.mid" }, "cannot read MIDI file" },
        { { "stereo.wav", "--midi", "garbage.mid" }, "not a standard MIDI file" },
        { { "stereo.wav", "--bits", "12" }, "--bits must be 16, 24 or 32" },
        { { "stereo.wav", "--save-state", "no/such/folder/s.ovp" }, "folder does not exist" },
    };

    for (const bool outputExists : { false, true })
    {
        for (const auto& c : cases)
        {
            const auto output = scratch.file ("out.wav");
            output.deleteFile();
            if (outputExists)
                output.replaceWithText ("precious");
            const auto before = filesInScratch();

            // Only the first argument and the values after file options are turned into scratch
            // paths; everything else is passed as written.
            const juce::StringArray fileOptions { "--preset", "--midi", "--save-state" };
            juce::StringArray arguments;
            for (int i = 0; i < c.arguments.size(); ++i)
                arguments.add (i == 0 || fileOptions.contains (c.arguments[i - 1]) ? path (c.arguments[i]) : c.arguments[i]);
            // The output path goes last, as OUTPUT.
            arguments.add (output.getFullPathName());

            const auto result = run (arguments);
            const auto label = c.arguments.joinIntoString (" ");
            EXPECT_EQ (result.exitCode, 2) << label;
            EXPECT_TRUE (result.err.contains (c.expectedInMessage)) << label << " gave: " << result.err;
            EXPECT_EQ (juce::StringArray::fromLines (result.err.trimEnd()).size(), 1) << label << " gave: " << result.err;
            EXPECT_TRUE (result.out.isEmpty()) << label;
            if (outputExists)
                EXPECT_EQ (output.loadFileAsString(), "precious") << label;
            else
                EXPECT_FALSE (output.exists()) << label;
            EXPECT_EQ (filesInScratch(), before) << label;
        }
    }
}

TEST_F (RenderToolBinary, UsageErrorsAndHelp)
{
    // Running with no arguments is a usage error, with status 2.
    const auto none = run ({});
    EXPECT_EQ (none.exitCode, 2);
    EXPECT_TRUE (none.err.contains ("missing INPUT and OUTPUT"));

    const auto unknown = run ({ "--loud", "a.wav", "b.wav" });
    EXPECT_EQ (unknown.exitCode, 2);
    EXPECT_TRUE (unknown.err.contains ("unknown option '--loud'"));

    // Help exits with 0 and must mention every option and the exit statuses.
    const auto help = run ({ "--help" });
    EXPECT_EQ (help.exitCode, 0);
    for (const auto* option : { "--set ID=VALUE", "--preset FILE", "--tempo BPM", "--playing", "--block N", "--midi FILE.mid",
                                "--save-state FILE", "--bits 16|24|32", "--list-parameters", "--list-presets", "Exit status" })
        EXPECT_TRUE (help.out.contains (option)) << option;
}

TEST_F (RenderToolBinary, ListsTheNineteenParametersInOrder)
{
    // One line per parameter, each starting with its ID and a space, in parameterIds order.
    const auto result = run ({ "--list-parameters" });
    ASSERT_EQ (result.exitCode, 0) << result.err;
    const auto lines = juce::StringArray::fromLines (result.out.trimEnd());
    ASSERT_EQ (lines.size(), 19);
    for (int i = 0; i < lines.size(); ++i)
        EXPECT_TRUE (lines[i].startsWith (allParameterIds()[i] + " ")) << lines[i];
}

TEST_F (RenderToolBinary, SavedStateRestoresTheSameValues)
{
    writeWav (scratch.file ("in.wav"), noise (2, 3000, 0.5f, 9), 44100.0);
    // Sets an integer, a choice by name, a float, a switch, a sync rate and a negative gain, then
    // saves the state.
    const auto first = run ({ "--set", "mix=37", "--set", "mode=Manual", "--set", "lpFilter=8000", "--set", "color=off", "--set",
                              "sync_rate=1/2", "--set", "inputGain=-3.5", "--save-state", path ("first.ovp"), path ("in.wav"),
                              path ("out.wav") });
    ASSERT_EQ (first.exitCode, 0) << first.err;

    juce::MemoryBlock block;
    ASSERT_TRUE (scratch.file ("first.ovp").loadFileAsData (block));
    // The saved file must be a raw state block starting with the magic number, read little-endian.
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (block.getData()), 0x21324356u);
    // The second field is the text length. The file is that length plus 9 bytes: four of magic,
    // four of length and the closing zero byte.
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (static_cast<const char*> (block.getData()) + 4), (juce::uint32) block.getSize() - 9);

    MiregliderAudioProcessor restored;
    restored.setStateInformation (block.getData(), (int) block.getSize());
    // Manual is choice index 2 and 1/2 is sync rate index 1. feedback_depth was never set, so it
    // keeps its default of 81.
    const std::map<juce::String, float> expected { { "mix", 37.0f },           { "mode", 2.0f },      { "lpFilter", 8000.0f },
                                                   { "color", 0.0f },          { "sync_rate", 1.0f }, { "inputGain", -3.5f },
                                                   { "feedback_depth", 81.0f } };
    for (const auto& [id, value] : expected)
        EXPECT_NEAR (rawValue (restored, id), value, 1.0e-4f) << id;

    // Loading it as a preset and saving again gives the same values; a later --set overrides the preset.
    const auto second = run (
        { "--preset", path ("first.ovp"), "--set", "mix=90", "--save-state", path ("second.ovp"), path ("in.wav"), path ("out.wav") });
    ASSERT_EQ (second.exitCode, 0) << second.err;
    auto firstValues = valuesInStateFile (scratch.file ("first.ovp"));
    const auto secondValues = valuesInStateFile (scratch.file ("second.ovp"));
    // Nineteen PARAM entries, one per parameter.
    ASSERT_EQ (firstValues.size(), 19u);
    firstValues["mix"] = 90.0;
    EXPECT_EQ (secondValues, firstValues);
}

TEST_F (RenderToolBinary, MidiControlChangesMoveParametersAtTheirTimes)
{
    writeWav (scratch.file ("in.wav"), noise (1, 44100, 0.5f, 4), 44100.0);

    // Oscillator mode with tempo sync off: the modulation wheel drives lfo_frequency. The event at
    // 3 s lies after the end of the one-second input and must not be applied.
    writeMidiFile (scratch.file ("wheel.mid"),
                   { { 0.1, juce::MidiMessage::controllerEvent (1, 1, 0) },
                     { 0.6, juce::MidiMessage::controllerEvent (1, 1, 127) },
                     { 3.0, juce::MidiMessage::controllerEvent (1, 1, 0) } });

    const auto withMidi = run (
        { "--set", "tempo_sync=off", "--midi", path ("wheel.mid"), "--save-state", path ("midi.ovp"), path ("in.wav"), path ("out.wav") });
    ASSERT_EQ (withMidi.exitCode, 0) << withMidi.err;
    // After the 127 at 0.6 s the saved value is 5 Hz, the top of the range. The 0 at 3 s, past the
    // end of the input, would have changed it had it been applied.
    EXPECT_NEAR (valuesInStateFile (scratch.file ("midi.ovp"))["lfo_frequency"], 5.0, 1.0e-6);

    const auto withoutMidi = run ({ "--set", "tempo_sync=off", "--save-state", path ("plain.ovp"), path ("in.wav"), path ("out.wav") });
    ASSERT_EQ (withoutMidi.exitCode, 0) << withoutMidi.err;
    // Without MIDI the value stays at its default of 0.2 Hz.
    EXPECT_NEAR (valuesInStateFile (scratch.file ("plain.ovp"))["lfo_frequency"], 0.2, 1.0e-6);
}

TEST_F (RenderToolBinary, TempoAndPlayingAreAcceptedAndAProgressBarNeedsATerminal)
{
    // Eight seconds is past the progress threshold, but stderr here is a file: it must stay empty.
    writeWav (scratch.file ("long.wav"), noise (2, 8 * 44100, 0.5f, 2), 44100.0);
    const auto result = run ({ "--tempo", "97", "--playing", "--set", "bypass=on", path ("long.wav"), path ("out.wav") });
    ASSERT_EQ (result.exitCode, 0) << result.err;
    EXPECT_TRUE (result.err.isEmpty()) << result.err;
    // The summary gives the duration to the millisecond, the channel layout, the rate and the
    // speed relative to real time.
    EXPECT_TRUE (result.out.contains ("8.000 s stereo at 44100 Hz")) << result.out;
    EXPECT_TRUE (result.out.contains ("x real time")) << result.out;
    // With bypass on, setting a tempo and playing state still leaves the audio bit-identical.
    EXPECT_TRUE (bitIdentical (readWav (scratch.file ("out.wav")).buffer, readWav (scratch.file ("long.wav")).buffer));
}

// Ten NaN or infinite samples at 1 s in 3 s of sine, at default settings: they are silence to the
// plug-in, so the output is exactly that of the same file with ten zeros there.
TEST_F (RenderToolBinary, NanOrInfiniteInputSamplesComeOutAsAfterSilence)
{
    const double rate = 44100.0;
    juce::AudioBuffer<float> clean (1, 3 * (int) rate);
    for (int i = 0; i < clean.getNumSamples(); ++i)
        clean.setSample (0, i, 0.5f * (float) std::sin (juce::MathConstants<double>::twoPi * 440.0 * i / rate));
    // Ten zeros at sample 44100, one second in, make the reference for the damaged files.
    for (int i = (int) rate; i < (int) rate + 10; ++i)
        clean.setSample (0, i, 0.0f);
    writeWav (scratch.file ("zeros.wav"), clean, rate);
    ASSERT_EQ (run ({ path ("zeros.wav"), path ("zeros-out.wav") }).exitCode, 0);
    const auto expected = readWav (scratch.file ("zeros-out.wav")).buffer;

    for (const float bad : { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity() })
    {
        auto damaged = clean;
        for (int i = (int) rate; i < (int) rate + 10; ++i)
            damaged.setSample (0, i, bad);
        writeWav (scratch.file ("bad.wav"), damaged, rate);
        // Makes sure the written file really holds non-finite values, so the comparison below
        // cannot pass without them.
        ASSERT_FALSE (std::isfinite (readWav (scratch.file ("bad.wav")).buffer.getSample (0, (int) rate + 5)));

        const auto result = run ({ path ("bad.wav"), path ("bad-out.wav") });
        ASSERT_EQ (result.exitCode, 0) << result.err;
        const auto output = readWav (scratch.file ("bad-out.wav")).buffer;
        EXPECT_TRUE (bitIdentical (output, expected)) << "input " << bad;
    }
}

// Messages stay one line whatever the arguments hold.
TEST_F (RenderToolBinary, HostileArgumentsGiveOneLineErrors)
{
    // A newline inside the ID, with OUTPUT also missing; the error must still be one line.
    const auto withNewline = run ({ "--set", "mix\n=\n50", "in.wav" });
    EXPECT_EQ (withNewline.exitCode, 2);
    EXPECT_EQ (juce::StringArray::fromLines (withNewline.err.trimEnd()).size(), 1) << withNewline.err;

    // A CR LF inside a choice value must not split the message.
    const auto badValue = run ({ "--set", "mode=Envelope\r\nnext", "in.wav", "out.wav" });
    EXPECT_EQ (badValue.exitCode, 2);
    EXPECT_EQ (juce::StringArray::fromLines (badValue.err.trimEnd()).size(), 1) << badValue.err;

    // A newline inside an unknown option name is printed without breaking the line.
    const auto unknownOption = run ({ "--bogus\noption", "in.wav", "out.wav" });
    EXPECT_EQ (unknownOption.exitCode, 2);
    EXPECT_EQ (juce::StringArray::fromLines (unknownOption.err.trimEnd()).size(), 1) << unknownOption.err;
}

TEST_F (RenderToolBinary, ReadsAiffAndFlacInput)
{
    const auto source = noise (2, 4000, 0.5f, 8);
    const struct
    {
        const char* name;
        std::function<juce::AudioFormat*()> makeFormat;
        // AIFF at 16 bits and FLAC at 24 bits are both lossy against the float source, so the
        // expected output is the file as decoded, not the source buffer.
        int bits;
    } cases[] = { { "in.aiff", [] { return new juce::AiffAudioFormat(); }, 16 },
                  { "in.flac", [] { return new juce::FlacAudioFormat(); }, 24 } };

    for (const auto& c : cases)
    {
        std::unique_ptr<juce::AudioFormat> format (c.makeFormat());
        {
            auto stream = std::make_unique<juce::FileOutputStream> (scratch.file (c.name));
            std::unique_ptr<juce::AudioFormatWriter> writer (format->createWriterFor (stream.get(), 44100.0, 2, c.bits, {}, 0));
            ASSERT_NE (writer, nullptr) << c.name;
            stream.release();
            ASSERT_TRUE (writer->writeFromAudioSampleBuffer (source, 0, source.getNumSamples()));
        }

        std::unique_ptr<juce::AudioFormatReader> reader (format->createReaderFor (new juce::FileInputStream (scratch.file (c.name)), true));
        ASSERT_NE (reader, nullptr) << c.name;
        juce::AudioBuffer<float> decoded (2, (int) reader->lengthInSamples);
        reader->read (&decoded, 0, decoded.getNumSamples(), 0, true, true);

        // bypass=1 uses the numeric spelling of the switch; with bypass the output must equal the
        // decoded input exactly.
        const auto result = run ({ "--set", "bypass=1", path (c.name), path ("out.wav") });
        ASSERT_EQ (result.exitCode, 0) << c.name << ": " << result.err;
        EXPECT_TRUE (bitIdentical (readWav (scratch.file ("out.wav")).buffer, decoded)) << c.name;
    }
}

//==============================================================================
TEST (RenderProgress, DrawsABarOnlyWhenEnabled)
{
    for (const bool enabled : { false, true })
    {
        // A temporary file stands in for stderr, so the text the bar writes can be read back.
        std::FILE* stream = std::tmpfile();
        ASSERT_NE (stream, nullptr);
        {
            // The bar goes out of scope before the file is rewound, so all its output, including
            // the final line end, is in the file.
            ConsoleProgressBar bar (stream, enabled);
            // 201 updates in half-percent steps must still give only 101 redraws, one each time
            // the whole percent changes.
            for (int i = 0; i <= 200; ++i)
                bar.update (i / 200.0);
        }
        std::rewind (stream);
        std::string text;
        for (int c; (c = std::fgetc (stream)) != EOF;)
            text += (char) c;
        std::fclose (stream);

        if (! enabled)
        {
            EXPECT_TRUE (text.empty()) << text;
            continue;
        }
        // One redraw per percent from 0 to 100, then a line end.
        EXPECT_EQ (std::count (text.begin(), text.end(), '\r'), 101);
        // The bar is 40 characters wide. At 50% it is half filled, and the percentage is padded to
        // three places.
        EXPECT_NE (text.find ("[########################################] 100%\n"), std::string::npos) << text;
        EXPECT_NE (text.find ("[####################--------------------]  50%"), std::string::npos) << text;
    }
}

TEST (RenderCommandInProcess, ShowsProgressOnATerminalForLongInputsOnly)
{
    ScratchFolder scratch;
    // A low 8 kHz rate keeps the files small; four seconds and six seconds fall on either side of
    // the length at which progress starts.
    writeWav (scratch.file ("short.wav"), noise (1, 4 * 8000, 0.5f, 1), 8000.0);
    writeWav (scratch.file ("long.wav"), noise (1, 6 * 8000, 0.5f, 1), 8000.0);

    auto errorTextFor = [&scratch] (const char* input, bool terminal)
    {
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        // Runs the command in process with its own stdout and stderr streams and a flag saying
        // whether stderr is a terminal.
        const int code = RenderCommand::run ({ scratch.file (input).getFullPathName(), scratch.file ("out.wav").getFullPathName() }, out,
                                             err, terminal);
        EXPECT_EQ (code, 0);
        std::rewind (err);
        std::string text;
        for (int c; (c = std::fgetc (err)) != EOF;)
            text += (char) c;
        std::fclose (out);
        std::fclose (err);
        return text;
    };

    // Progress appears only for the long file on a terminal. Without a terminal, or with the short
    // file, stderr stays empty.
    EXPECT_NE (errorTextFor ("long.wav", true).find ("100%"), std::string::npos);
    EXPECT_EQ (errorTextFor ("long.wav", false), "");
    EXPECT_EQ (errorTextFor ("short.wav", true), "");
}
} // namespace

TEST (RenderPresetListing, NumbersRowsAsThePresetMenuDoesWithCategoryAndPath)
{
    ovalmist::test::clearPresetsFolder();
    MiregliderAudioProcessor processor;
    auto& presets = processor.presetManager;
    const auto folder = presets.presetsFolder;
    // Every file and folder under the presets folder is removed and the favourites are cleared, so
    // an empty listing can be checked first.
    for (const auto& child : folder.findChildFiles (juce::File::findFilesAndDirectories, false, "*", juce::File::FollowSymlinks::no))
        child.isDirectory() ? child.deleteRecursively() : child.deleteFile();
    presets.favorites->entries.clear();
    EXPECT_TRUE (PresetListing::describe (presets).isEmpty());

    // Presets in the top folder, in two category folders and two levels deep. The deep one is
    // absent from the expected rows, so only one level of folders is listed.
    for (const auto* path : { "Mine.ovp", "Sweeps/Slow.ovp", "Sweeps/Fast.ovp", "Lo-Fi/Crushed.ovp", "Sweeps/deeper/Hidden.ovp" })
    {
        folder.getChildFile (path).getParentDirectory().createDirectory();
        presets.savePresetToFile (folder.getChildFile (path));
    }
    presets.favorites->toggleFavorite (folder.getChildFile ("Sweeps/Slow.ovp"));

    juce::StringArray expected;
    // Rows are number, category, name and full path, separated by tabs. Favourites come first,
    // then categories in order with names sorted within each, and top-level files under User. A
    // favourite appears again in its own category.
    for (const auto& [number, category, name, path] :
         { std::tuple { 0, "Favorites", "Slow", "Sweeps/Slow.ovp" }, std::tuple { 1, "Lo-Fi", "Crushed", "Lo-Fi/Crushed.ovp" },
           std::tuple { 2, "Sweeps", "Fast", "Sweeps/Fast.ovp" }, std::tuple { 3, "Sweeps", "Slow", "Sweeps/Slow.ovp" },
           std::tuple { 4, "User", "Mine", "Mine.ovp" } })
        expected.add (juce::String (number) + "\t" + category + "\t" + name + "\t" + folder.getChildFile (path).getFullPathName());
    EXPECT_EQ (PresetListing::describe (presets), expected);
    // The presets folder is cleared again so later tests start empty.
    ovalmist::test::clearPresetsFolder();
}

TEST_F (RenderToolBinary, ListsThePresetsFolderAndTakesAListedPathAsPreset)
{
    // The preset folder the binary uses lies under its home, which this fixture points into the
    // scratch folder.
    const auto presetsFolder = scratch.file ("home").getChildFile (".config/Application Support/Saltmeadow/Presets/Ovalmist");
    const auto mine = presetsFolder.getChildFile ("Zz Listing Check/Tagged.ovp");
    ASSERT_TRUE (mine.getParentDirectory().createDirectory().wasOk());
    {
        MiregliderAudioProcessor processor;
        // mix is set to 37 so the render below can show that this preset was loaded.
        processor.apvts.getParameter ("mix")->setValueNotifyingHost (processor.apvts.getParameter ("mix")->convertTo0to1 (37.0f));
        juce::MemoryBlock state;
        processor.getStateInformation (state);
        ASSERT_TRUE (mine.replaceWithData (state.getData(), state.getSize()));
    }
    // The favourites file lists the preset by its relative path, and a CR LF line ending must
    // still match it.
    presetsFolder.getChildFile ("Favorites.txt").replaceWithText ("Zz Listing Check/Tagged.ovp\r\n");

    const auto result = run ({ "--list-presets" });
    ASSERT_EQ (result.exitCode, 0) << result.err;
    const auto lines = juce::StringArray::fromLines (result.out.trimEnd());
    // Other presets may also be listed, so only the favourite row, the numbering and this preset's
    // own row are checked.
    ASSERT_GE (lines.size(), 2);

    // Favourites are numbered first; every line is number, category, name, path; numbers count up.
    EXPECT_EQ (lines[0], "0\tFavorites\tTagged\t" + mine.getFullPathName());
    int own = -1;
    for (int i = 0; i < lines.size(); ++i)
    {
        const auto fields = juce::StringArray::fromTokens (lines[i], "\t", "");
        ASSERT_EQ (fields.size(), 4) << lines[i];
        EXPECT_EQ (fields[0], juce::String (i)) << lines[i];
        EXPECT_TRUE (juce::File (fields[3]).existsAsFile()) << lines[i];
        if (fields[1] == "Zz Listing Check")
            own = i;
    }
    // The preset's category row must come after the favourite row at 0.
    ASSERT_GT (own, 0);
    EXPECT_EQ (lines[own], juce::String (own) + "\tZz Listing Check\tTagged\t" + mine.getFullPathName());

    writeWav (scratch.file ("in.wav"), noise (1, 4410, 0.5f, 5), 44100.0);
    // A path copied from the listing is accepted as --preset.
    const auto rendered = run (
        { "--preset", mine.getFullPathName(), "--save-state", path ("state.ovp"), path ("in.wav"), path ("out.wav") });
    ASSERT_EQ (rendered.exitCode, 0) << rendered.err;
    MiregliderAudioProcessor check;
    juce::MemoryBlock saved;
    ASSERT_TRUE (scratch.file ("state.ovp").loadFileAsData (saved));
    check.setStateInformation (saved.getData(), (int) saved.getSize());
    EXPECT_FLOAT_EQ (check.apvts.getRawParameterValue ("mix")->load(), 37.0f);

    // --list-presets refuses an extra argument and refuses to be combined with another listing.
    EXPECT_NE (run ({ "--list-presets", "in.wav" }).exitCode, 0);
    EXPECT_NE (run ({ "--list-presets", "--list-parameters" }).exitCode, 0);
}
