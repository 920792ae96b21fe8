// NaN, infinity, overflowing and denormal input through the whole processor, the way a host sends it.

#include <JuceHeader.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "ProcessorTestSupport.h"
#include "controls/VUMeter.h"

using namespace ovalmist::test;

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;
constexpr int hundredMilliseconds = (int) (sampleRate / 10);

struct Setting
{
    const char* id;
    float value;
};

// Each row puts a different stateful stage in the signal path.
const struct
{
    const char* name;
    std::vector<Setting> settings;
} chainSettings[] {
    { "defaults: stages and feedback", {} },
    { "envelope follower", { { "mode", 1.0f } } },
    { "manual vowel walk", { { "mode", 2.0f } } },
    { "full feedback, both wet filters",
      { { "feedback_depth", 99.0f }, { "hpFilter", 200.0f }, { "lpFilter", 8000.0f }, { "mix", 70.0f } } },
    { "DIRT", { { "compressor_amount", 100.0f } } },
    { "dry/wet mixer", { { "mix", 50.0f } } },
    { "output compressor and trims", { { "outputComp", 100.0f }, { "inputGain", 24.0f }, { "outputGain", 24.0f } } },
    { "bypass", { { "bypass", 1.0f } } },
};

std::unique_ptr<MiregliderAudioProcessor> makeProcessor (const std::vector<Setting>& settings)
{
    auto processor = std::make_unique<MiregliderAudioProcessor>();
    for (const auto& setting : settings)
        setParameter (*processor, setting.id, setting.value);
    processor->setPlayConfigDetails (2, 2, sampleRate, blockSize);
    processor->prepareToPlay (sampleRate, blockSize);
    return processor;
}

juce::AudioBuffer<float> makeSine (int numSamples)
{
    juce::AudioBuffer<float> buffer (2, numSamples);
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < numSamples; ++i)
            buffer.setSample (channel, i,
                              0.5f * (float) std::sin (juce::MathConstants<double>::twoPi * (440.0 + 110.0 * channel) * i / sampleRate));
    return buffer;
}

/** Runs the signal through in host blocks; every block's output and meter levels must be finite. */
juce::AudioBuffer<float> runThrough (MiregliderAudioProcessor& processor, const juce::AudioBuffer<float>& input)
{
    juce::AudioBuffer<float> output (input);
    juce::MidiBuffer midi;
    for (int start = 0; start < input.getNumSamples(); start += blockSize)
    {
        const int length = juce::jmin (blockSize, input.getNumSamples() - start);
        juce::AudioBuffer<float> block (output.getArrayOfWritePointers(), 2, start, length);
        processor.processBlock (block, midi);

        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < length; ++i)
                if (! std::isfinite (block.getSample (channel, i)))
                {
                    ADD_FAILURE() << "non-finite output at sample " << start + i << " of channel " << channel;
                    return output;
                }
        for (const auto* level :
             { &processor.inputLevelLeft, &processor.inputLevelRight, &processor.outputLevelLeft, &processor.outputLevelRight })
            EXPECT_TRUE (std::isfinite (level->load())) << "a meter level went non-finite in the block at " << start;
    }
    return output;
}

float maxDifference (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b, int start)
{
    float difference = 0.0f;
    for (int channel = 0; channel < 2; ++channel)
        for (int i = start; i < a.getNumSamples(); ++i)
            difference = juce::jmax (difference, std::abs (a.getSample (channel, i) - b.getSample (channel, i)));
    return difference;
}

bool isSubnormal (float x) { return x != 0.0f && std::abs (x) < FLT_MIN; }
} // namespace

// Ten bad samples at 1 s in 3 s of sine: the processor must treat them as silence, so the whole
// output equals that of the same sine with ten zeros there, and nothing non-finite ever leaves.
TEST (BadAudioInput, NanAndInfinityAreSilenceToEveryStage)
{
    const float badValues[] { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                              -std::numeric_limits<float>::infinity() };
    const int burstStart = (int) sampleRate;

    for (const auto& row : chainSettings)
    {
        for (const float bad : badValues)
        {
            SCOPED_TRACE (juce::String (row.name) + ", input " + juce::String (bad));
            auto reference = makeSine (3 * (int) sampleRate);
            auto damaged = reference;
            for (int i = burstStart; i < burstStart + 10; ++i)
            {
                reference.setSample (0, i, 0.0f);
                reference.setSample (1, i, 0.0f);
                damaged.setSample (0, i, bad);
                damaged.setSample (1, i, bad);
            }

            auto withBadInput = makeProcessor (row.settings);
            auto withSilence = makeProcessor (row.settings);
            const auto output = runThrough (*withBadInput, damaged);
            const auto expected = runThrough (*withSilence, reference);
            EXPECT_EQ (maxDifference (output, expected, 0), 0.0f);
        }
    }
}

// Finite samples at the float limit overflow inside the chain; that block leaves as silence and
// 100 ms after the input is normal again the output is that of a chain that had been at rest.
// (Smaller huge samples pass through the chain as the linear arithmetic makes them.)
TEST (BadAudioInput, OverflowingInputRestartsTheChainFromRest)
{
    const int burstStart = (int) sampleRate + 100; // inside a block, not at its start
    const int burstBlockEnd = (burstStart / blockSize + 1) * blockSize;

    for (const auto& row : chainSettings)
    {
        for (const float huge : { FLT_MAX, -FLT_MAX })
        {
            SCOPED_TRACE (juce::String (row.name) + ", input " + juce::String (huge));
            auto damaged = makeSine (3 * (int) sampleRate);
            for (int i = burstStart; i < burstStart + 10; ++i)
            {
                damaged.setSample (0, i, huge);
                damaged.setSample (1, i, huge);
            }
            // At rest when the damaged block ends: silence up to there, then the same sine.
            auto fromRest = makeSine (3 * (int) sampleRate);
            fromRest.clear (0, burstBlockEnd);

            auto withBadInput = makeProcessor (row.settings);
            auto restarted = makeProcessor (row.settings);
            const auto output = runThrough (*withBadInput, damaged);
            const auto expected = runThrough (*restarted, fromRest);

            const int settled = burstBlockEnd + hundredMilliseconds;
            const float peak = expected.getMagnitude (settled, expected.getNumSamples() - settled);
            ASSERT_GT (peak, 0.1f);
            EXPECT_LE (maxDifference (output, expected, settled), 1.0e-3f * peak);
        }
    }
}

// With denormals flushed, denormal input is silence to every recursion: nothing subnormal is left
// in the states or comes out (outside bypass, which hands the input back untouched).
TEST (BadAudioInput, DenormalInputLeavesNoDenormalsBehind)
{
    for (const auto& row : chainSettings)
    {
        SCOPED_TRACE (row.name);
        auto processor = makeProcessor (row.settings);
        juce::AudioBuffer<float> input (2, (int) sampleRate);
        juce::Random random (7);
        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < input.getNumSamples(); ++i)
                input.setSample (channel, i, (random.nextBool() ? 1.0f : -1.0f) * FLT_MIN * random.nextFloat() * 0.5f);

        const auto output = runThrough (*processor, input);
        if (rawValue (*processor, "bypass") < 0.5f)
        {
            int subnormals = 0;
            for (int channel = 0; channel < 2; ++channel)
                for (int i = 0; i < output.getNumSamples(); ++i)
                    subnormals += isSubnormal (output.getSample (channel, i)) ? 1 : 0;
            EXPECT_EQ (subnormals, 0);
        }
        for (const auto* phaser : { &processor->phaserLeft, &processor->phaserRight })
            for (const float state : { phaser->envelopeLevel, phaser->feedbackState, phaser->sweepPosition.load() })
                EXPECT_FALSE (isSubnormal (state)) << state;
    }
}

// A host that sends NaN while the block is larger than announced: every slice is guarded.
TEST (BadAudioInput, OversizedBlocksAreGuardedInEverySlice)
{
    auto processor = makeProcessor ({ { "feedback_depth", 99.0f } });
    juce::AudioBuffer<float> buffer (2, 3 * blockSize + 17);
    for (const float bad : { std::numeric_limits<float>::quiet_NaN(), FLT_MAX })
    {
        buffer.clear();
        buffer.setSample (0, 2 * blockSize + 3, bad);
        buffer.setSample (1, blockSize + 1, bad);
        juce::MidiBuffer midi;
        processor->processBlock (buffer, midi);
        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < buffer.getNumSamples(); ++i)
                ASSERT_TRUE (std::isfinite (buffer.getSample (channel, i))) << "input " << bad << ", sample " << i;
    }
}

TEST (BadAudioInput, ANanLevelDoesNotFreezeAMeter)
{
    saltmeadow::VUMeter meter;
    meter.setLevel (0.8f);
    meter.advanceBallistics();
    meter.setLevel (std::numeric_limits<float>::quiet_NaN());
    meter.advanceBallistics();
    EXPECT_TRUE (std::isfinite (meter.displayLevel));
    EXPECT_TRUE (std::isfinite (meter.peakLevel));

    for (int tick = 0; tick < 20; ++tick)
    {
        meter.setLevel (0.5f);
        meter.advanceBallistics();
    }
    EXPECT_EQ (meter.getLitSegments(), 10);
}
