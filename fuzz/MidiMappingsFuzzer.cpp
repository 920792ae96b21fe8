// Arbitrary bytes as MidiMappings.xml; the mappings it yields then meet a block of control changes.

#include "FuzzSupport.h"

#include "engine/PluginProcessor.h"

#include <cmath>

// Loads fuzzed bytes as the processor's MIDI mappings file, then checks that every
// parameter-to-controller entry has a controller in 0..127 and is listed back under that
// controller in the reverse table. It then sends all 128 controllers through one 64-sample block
// and requires finite output. The one shared processor keeps each input's mappings for the next.
extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    ovalmist::fuzz::initialiseHost();
    ovalmist::fuzz::processor().prepareToPlay (44100.0, 64);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    auto& plugin = ovalmist::fuzz::processor();
    ovalmist::fuzz::writeBytes (MiregliderAudioProcessor::getMidiMappingsFile(), data, size);
    plugin.loadMidiMappingsFromFile();

    {
        const juce::ScopedLock lock (plugin.midiMappingLock);
        for (const auto& [id, cc] : plugin.paramToCc)
        {
            // Only this direction is checked; extra entries in ccToParams pass.
            const auto list = plugin.ccToParams.find (cc);
            if (cc < 0 || cc > 127 || list == plugin.ccToParams.end() || ! list->second.contains (id))
                ovalmist::fuzz::fail ("the two mapping tables disagree or hold a controller outside 0..127");
        }
    }

    // Every controller once, through the audio path a host drives.
    juce::MidiBuffer midi;
    for (int controller = 0; controller < 128; ++controller)
        midi.addEvent (juce::MidiMessage::controllerEvent (1, controller, (controller * 37) % 128), controller % 64);
    juce::AudioBuffer<float> buffer (2, 64);
    buffer.clear();
    plugin.processBlock (buffer, midi);

    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            if (! std::isfinite (buffer.getSample (channel, i)))
                ovalmist::fuzz::fail ("mapped control changes made the output non-finite");
    return 0;
}
