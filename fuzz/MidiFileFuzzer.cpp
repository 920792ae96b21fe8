// Arbitrary bytes as the renderer's --midi file: read, then handed out block by block into the
// processor, as a render does.

#include "FuzzSupport.h"

#include "MidiControllerTrack.h"
#include "engine/PluginProcessor.h"

#include <cmath>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 256;
} // namespace

using ovalmist::fuzz::processor;

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    ovalmist::fuzz::initialiseHost();
    processor().prepareToPlay (sampleRate, blockSize);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    const auto file = ovalmist::fuzz::scratchHome().getChildFile ("fuzzed.mid");
    ovalmist::fuzz::writeBytes (file, data, size);

    MidiControllerTrack track;
    juce::String error;
    if (! track.load (file, error))
    {
        if (error.isEmpty() || error.containsAnyOf ("\r\n"))
            ovalmist::fuzz::fail ("a refused MIDI file gave no one-line reason");
        return 0;
    }

    // Half a second of blocks; every event must land inside the block it is given to.
    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    for (juce::int64 position = 0; position < (juce::int64) (sampleRate / 2); position += blockSize)
    {
        midi.clear();
        track.fillBlock (position, blockSize, sampleRate, midi);
        for (const auto metadata : midi)
            if (metadata.samplePosition < 0 || metadata.samplePosition >= blockSize)
                ovalmist::fuzz::fail ("a control change was placed outside its block");

        buffer.clear();
        processor().processBlock (buffer, midi);
        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < blockSize; ++i)
                if (! std::isfinite (buffer.getSample (channel, i)))
                    ovalmist::fuzz::fail ("control changes made the output non-finite");
    }
    return 0;
}
