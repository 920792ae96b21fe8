/*
 * Drives MiregliderAudioProcessor, prepared at 48 kHz with 512-sample blocks, through processBlock
 * with synthetic signals (noise, sines, constants). It checks the output, the four published meter
 * levels and the published tempo and position against values the tests compute themselves: decibel
 * gains, Butterworth magnitudes, a static compressor curve and a one-pole envelope. Many tests run
 * two processors fed the same input that differ in one respect, such as history, block slicing,
 * channel count or where the chain finishes, and require equal or bit-identical output. Parameters
 * are set by id through helpers from ProcessorTestSupport. SetUp and TearDown clear the presets
 * folder around each test, and one test counts heap allocations and the calling thread's read and
 * write system calls around a warmed-up run.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstring>

#include "AllocationCounter.h"
#include "ProcessorTestSupport.h"
#include "TestUserFolder.h"

using namespace ovalmist::test;

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;

// Every channel gets the same sine starting at phase zero. The sampleRate constant turns frequency
// into cycles per sample, so the buffer matches a processor prepared at that rate.
juce::AudioBuffer<float> makeSine (int channels, int samples, double frequency, float amplitude)
{
    juce::AudioBuffer<float> buffer (channels, samples);
    for (int c = 0; c < channels; ++c)
        for (int i = 0; i < samples; ++i)
            buffer.setSample (c, i, amplitude * (float) std::sin (juce::MathConstants<double>::twoPi * frequency * i / sampleRate));
    return buffer;
}

juce::AudioBuffer<float> makeConstant (int channels, int samples, float value)
{
    juce::AudioBuffer<float> buffer (channels, samples);
    for (int c = 0; c < channels; ++c)
        juce::FloatVectorOperations::fill (buffer.getWritePointer (c), value, samples);
    return buffer;
}

/** Runs a long signal through the processor in host-sized blocks and returns the output. */
juce::AudioBuffer<float> runThrough (MiregliderAudioProcessor& processor, const juce::AudioBuffer<float>& input)
{
    // The output starts as a copy of the input and is processed in place. Each block is a
    // non-owning view of output's channels at offset start, so processBlock writes straight into
    // output. The final block may be shorter: 5 × 512 + 123 samples ends with a 123-sample block.
    juce::AudioBuffer<float> output (input);
    juce::MidiBuffer midi;
    for (int start = 0; start < input.getNumSamples(); start += blockSize)
    {
        const int length = juce::jmin (blockSize, input.getNumSamples() - start);
        juce::AudioBuffer<float> block (output.getArrayOfWritePointers(), output.getNumChannels(), start, length);
        processor.processBlock (block, midi);
    }
    return output;
}

float peakOf (const juce::AudioBuffer<float>& buffer, int channel, int start = 0)
{
    // Peak absolute value from start to the end of the buffer. With start at the last block this
    // matches meters that reflect only the most recent processBlock call.
    return buffer.getMagnitude (channel, start, buffer.getNumSamples() - start);
}

float maxDifference (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b, int start = 0)
{
    // Largest absolute difference over all channels and samples of a from start. b must be at
    // least as large as a.
    float difference = 0.0f;
    for (int c = 0; c < a.getNumChannels(); ++c)
        for (int i = start; i < a.getNumSamples(); ++i)
            difference = juce::jmax (difference, std::abs (a.getSample (c, i) - b.getSample (c, i)));
    return difference;
}

/** One input and one output channel, prepared again; false when the processor refuses the layout. */
bool switchToMono (MiregliderAudioProcessor& processor)
{
    juce::AudioProcessor::BusesLayout mono;
    mono.inputBuses.add (juce::AudioChannelSet::mono());
    mono.outputBuses.add (juce::AudioChannelSet::mono());
    // Resources are released before the layout changes and the processor is prepared again
    // afterwards, so its buffers match one channel. On refusal it stays released.
    processor.releaseResources();
    if (! processor.setBusesLayout (mono))
        return false;
    processor.prepareToPlay (sampleRate, blockSize);
    return true;
}

/** Amplitude of a steady sine over the second half of a buffer (RMS times root two). */
double sineAmplitude (const juce::AudioBuffer<float>& buffer, int channel)
{
    // Only the second half is measured, so filter start-up transients are skipped. A sine of
    // amplitude A has mean square A²/2, hence the factor of two under the root.
    const int start = buffer.getNumSamples() / 2;
    double sum = 0.0;
    for (int i = start; i < buffer.getNumSamples(); ++i)
        sum += (double) buffer.getSample (channel, i) * buffer.getSample (channel, i);
    return std::sqrt (2.0 * sum / (buffer.getNumSamples() - start));
}

// For example, −6 dB gives about 0.501 and 24 dB about 15.85.
double decibelsToGain (double dB) { return std::pow (10.0, dB / 20.0); }

struct ThreadIoCounts
{
    long reads = 0, writes = 0;
};

/** Read and write system calls made so far by the calling thread. */
ThreadIoCounts currentThreadIo()
{
    ThreadIoCounts counts;
    char text[512] = {};
    // Linux keeps per-thread I/O statistics in this file. Its syscr and syscw lines count read and
    // write system calls. −1 is returned when the file cannot be read, so the caller can tell
    // "unavailable" from "zero".
    const int fd = ::open ("/proc/thread-self/io", O_RDONLY);
    if (fd < 0)
        return { -1, -1 };
    // One byte is held back so the zero-initialised buffer stays null-terminated for strstr.
    const auto length = ::read (fd, text, sizeof (text) - 1);
    ::close (fd);
    if (length <= 0)
        return { -1, -1 };

    if (const char* r = std::strstr (text, "syscr:"))
        counts.reads = std::atol (r + 6);
    if (const char* w = std::strstr (text, "syscw:"))
        counts.writes = std::atol (w + 6);
    return counts;
}

class ProcessorChainTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The folder is cleared before the processor is built, so no preset stored by an earlier
        // test is present when it starts.
        clearPresetsFolder();
        processor = makeProcessor();
    }

    void TearDown() override
    {
        // The processor is destroyed before the folder is cleared again.
        processor.reset();
        clearPresetsFolder();
    }

    static std::unique_ptr<MiregliderAudioProcessor> makeProcessor()
    {
        auto p = std::make_unique<MiregliderAudioProcessor>();
        p->prepareToPlay (sampleRate, blockSize);
        return p;
    }

    // The wet path as a static all-pass chain: fixed manual position, no feedback, drift or DIRT, so
    // level checks on the wet path measure the processor's filters rather than the phaser's colour.
    static void useNeutralPhaser (MiregliderAudioProcessor& p)
    {
        setParameter (p, "mode", 2.0f);
        setParameter (p, "tempo_sync", 0.0f);
        setParameter (p, "feedback_depth", 0.0f);
        setParameter (p, "stereo_drift", 0.0f);
        setParameter (p, "compressor_amount", 0.0f);
    }

    // Lets any smoothing inside the phaser (its dry/wet mixer) reach the current settings before a
    // measurement; silence leaves the output compressors' state untouched.
    static void settle (MiregliderAudioProcessor& p)
    {
        // A quarter second is 12000 samples, run in 512-sample blocks. The channel count follows
        // the processor's input, so this also works after switchToMono.
        juce::AudioBuffer<float> silence (p.getTotalNumInputChannels(), (int) sampleRate / 4);
        silence.clear();
        runThrough (p, silence);
    }

    std::unique_ptr<MiregliderAudioProcessor> processor;
};
} // namespace

TEST_F (ProcessorChainTest, ReportsItsFixedCharacteristics)
{
    EXPECT_EQ (processor->getName(), juce::String ("Ovalmist"));
    EXPECT_TRUE (processor->acceptsMidi());
    EXPECT_FALSE (processor->producesMidi());
    EXPECT_FALSE (processor->isMidiEffect());
    EXPECT_EQ (processor->getTailLengthSeconds(), 0.0);
    EXPECT_EQ (processor->getLatencySamples(), 0);
    EXPECT_TRUE (processor->hasEditor());
    // The "bypass" parameter used below is not reported to the host as its bypass parameter.
    EXPECT_EQ (processor->getBypassParameter(), nullptr);

    EXPECT_EQ (processor->getNumPrograms(), 1);
    EXPECT_EQ (processor->getCurrentProgram(), 0);
    EXPECT_EQ (processor->getProgramName (0), juce::String ("Default"));
    // Renaming has no effect: the single program keeps the name "Default".
    processor->changeProgramName (0, "Renamed");
    processor->setCurrentProgram (0);
    EXPECT_EQ (processor->getProgramName (0), juce::String ("Default"));

    ASSERT_EQ (processor->getBusCount (true), 1);
    ASSERT_EQ (processor->getBusCount (false), 1);
    EXPECT_EQ (processor->getBus (true, 0)->getName(), juce::String ("Input"));
    EXPECT_EQ (processor->getBus (false, 0)->getName(), juce::String ("Output"));
    EXPECT_EQ (processor->getBus (true, 0)->getCurrentLayout(), juce::AudioChannelSet::stereo());
    EXPECT_EQ (processor->getBus (false, 0)->getCurrentLayout(), juce::AudioChannelSet::stereo());
    EXPECT_TRUE (processor->getBus (true, 0)->isEnabled());
}

TEST_F (ProcessorChainTest, AcceptsOnlyEqualMonoOrStereoLayouts)
{
    using Set = juce::AudioChannelSet;
    struct Case
    {
        Set input, output;
        bool accepted;
    };
    // Only matching mono/mono and stereo/stereo pairs are accepted. Mismatched, disabled and
    // surround layouts are refused.
    const Case cases[] {
        { Set::mono(), Set::mono(), true },
        { Set::stereo(), Set::stereo(), true },
        { Set::mono(), Set::stereo(), false },
        { Set::stereo(), Set::mono(), false },
        { Set::disabled(), Set::stereo(), false },
        { Set::createLCR(), Set::createLCR(), false },
        { Set::create5point1(), Set::create5point1(), false },
        { Set::quadraphonic(), Set::stereo(), false },
    };

    for (const auto& c : cases)
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (c.input);
        layout.outputBuses.add (c.output);
        EXPECT_EQ (processor->checkBusesLayoutSupported (layout), c.accepted)
            << c.input.getDescription() << " -> " << c.output.getDescription();
    }
}

TEST_F (ProcessorChainTest, BypassLeavesAStereoBlockBitIdenticalAndStillMetersAndPublishesTempo)
{
    // Everything that could colour the sound is turned on; bypass must skip all of it.
    setParameter (*processor, "inputGain", 12.0f);
    setParameter (*processor, "outputGain", -6.0f);
    setParameter (*processor, "hpFilter", 200.0f);
    setParameter (*processor, "lpFilter", 6000.0f);
    setParameter (*processor, "outputComp", 100.0f);
    setParameter (*processor, "mix", 40.0f);
    setParameter (*processor, "compressor_amount", 80.0f);
    setParameter (*processor, "bypass", 1.0f);

    FakePlayHead playHead;
    playHead.position.emplace();
    playHead.position->setBpm (93.0);
    playHead.position->setPpqPosition (7.25);
    processor->setPlayHead (&playHead);

    const auto input = noise (2, blockSize * 8, 0.9f, 11);
    const auto output = runThrough (*processor, input);
    // Bit-identical means no gain, filter, mix or compressor touched any sample despite the
    // settings above.
    EXPECT_TRUE (bitIdentical (input, output));

    // The meters hold the peaks of the last 512-sample block only. In bypass the output meters
    // equal the input's peaks.
    const int lastBlock = input.getNumSamples() - blockSize;
    EXPECT_FLOAT_EQ (processor->inputLevelLeft.load(), peakOf (input, 0, lastBlock));
    EXPECT_FLOAT_EQ (processor->inputLevelRight.load(), peakOf (input, 1, lastBlock));
    EXPECT_FLOAT_EQ (processor->outputLevelLeft.load(), peakOf (input, 0, lastBlock));
    EXPECT_FLOAT_EQ (processor->outputLevelRight.load(), peakOf (input, 1, lastBlock));
    EXPECT_EQ (processor->currentBpm, 93.0);
    EXPECT_EQ (processor->currentPpqPosition.load(), 7.25);
    processor->setPlayHead (nullptr);
}

TEST_F (ProcessorChainTest, TrimsAreInDecibelsAndMeteringSeesTheTrimmedInput)
{
    // At mix 0 the chain reduces to the input trim followed by the output trim, so the output is
    // the input times their combined gain.
    setParameter (*processor, "mix", 0.0f);
    const auto input = noise (2, blockSize, 0.25f, 5);

    const std::pair<float, float> trims[] { { 0.0f, 0.0f },    { 6.0f, 0.0f },    { 0.0f, -12.0f },
                                            { -24.0f, 24.0f }, { 24.0f, -24.0f }, { 3.5f, -7.3f } };
    for (const auto& [inDb, outDb] : trims)
    {
        SCOPED_TRACE (juce::String (inDb) + " dB in, " + juce::String (outDb) + " dB out");
        setParameter (*processor, "inputGain", inDb);
        setParameter (*processor, "outputGain", outDb);

        // Settling first lets any smoothing reach the new trims, so the measured block has
        // constant gain.
        settle (*processor);
        const auto output = runThrough (*processor, input);

        // For 24 dB in and −24 dB out, totalGain is 1 while the input meter still sees a gain of
        // about 15.85.
        const double inGain = decibelsToGain (inDb), totalGain = decibelsToGain (inDb + outDb);
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < blockSize; i += 37)
                ASSERT_NEAR (output.getSample (c, i), input.getSample (c, i) * totalGain, 1.0e-5 * (1.0 + totalGain));

        EXPECT_NEAR (processor->inputLevelLeft.load(), peakOf (input, 0) * inGain, 1.0e-5 * inGain);
        EXPECT_NEAR (processor->inputLevelRight.load(), peakOf (input, 1) * inGain, 1.0e-5 * inGain);
        EXPECT_NEAR (processor->outputLevelLeft.load(), peakOf (output, 0), 1.0e-6);
        EXPECT_NEAR (processor->outputLevelRight.load(), peakOf (output, 1), 1.0e-6);
    }
}

TEST_F (ProcessorChainTest, FilteredPathSwitchesOnOnlyAbove21HzOrBelow19900Hz)
{
    struct Case
    {
        float highPass, lowPass;
    };
    // The cases straddle both switch points: a high-pass at 21 Hz is still off and one at 22 Hz is
    // on, while a low-pass at 19900 Hz is still off and one at 19890 Hz is on.
    const Case cases[] {
        { 20.0f, 20000.0f }, { 21.0f, 19900.0f }, { 21.0f, 20000.0f }, { 22.0f, 20000.0f }, { 20.0f, 19890.0f }, { 300.0f, 8000.0f },
    };

    // A DC offset (only a working high-pass removes it) plus a 23 kHz tone (only a working low-pass
    // attenuates it); the neutral phaser at mix 100 keeps both levels unchanged.
    constexpr double toneFrequency = 23000.0;
    constexpr float offset = 0.5f, toneAmplitude = 0.3f;
    // 23 kHz is just below the 24 kHz Nyquist limit at 48 kHz, where any real low-pass cuts it
    // strongly.
    auto input = makeSine (2, (int) sampleRate, toneFrequency, toneAmplitude);
    for (int ch = 0; ch < 2; ++ch)
        juce::FloatVectorOperations::add (input.getWritePointer (ch), offset, input.getNumSamples());

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.highPass) + " Hz / " + juce::String (c.lowPass) + " Hz");
        auto p = makeProcessor();
        useNeutralPhaser (*p);
        setParameter (*p, "hpFilter", c.highPass);
        setParameter (*p, "lpFilter", c.lowPass);
        const auto output = runThrough (*p, input);

        for (int channel = 0; channel < 2; ++channel)
        {
            // The mean over the second half gives the DC left, and the spread around that mean
            // gives the tone's amplitude relative to its input.
            const int start = output.getNumSamples() / 2;
            double mean = 0.0;
            for (int i = start; i < output.getNumSamples(); ++i)
                mean += output.getSample (channel, i);
            mean /= output.getNumSamples() - start;

            double power = 0.0;
            for (int i = start; i < output.getNumSamples(); ++i)
                power += juce::square (output.getSample (channel, i) - mean);
            const double toneGain = std::sqrt (2.0 * power / (output.getNumSamples() - start)) / toneAmplitude;

            // Only a high-pass above 21 Hz removes the 0.5 offset. Otherwise it passes unchanged.
            EXPECT_NEAR (mean, c.highPass > 21.0f ? 0.0 : offset, 0.01);

            // The expected low-pass magnitude uses the pre-warped ratio. For an 8000 Hz cut-off, w
            // ≈ 15.26 / 0.577 ≈ 26.4, so the tone drops to about 1 / w² ≈ 0.0014. With the
            // low-pass off the tone passes at gain 1.
            const double w = std::tan (juce::MathConstants<double>::pi * toneFrequency / sampleRate)
                / std::tan (juce::MathConstants<double>::pi * c.lowPass / sampleRate);
            EXPECT_NEAR (toneGain, c.lowPass < 19900.0f ? 1.0 / std::sqrt (1.0 + std::pow (w, 4.0)) : 1.0, 0.02);
        }
    }
}

TEST_F (ProcessorChainTest, FilteredPathMixesTheTrimmedDrySignalWithTheWetSignalItself)
{
    const auto input = noise (2, blockSize * 16, 0.5f, 21);
    constexpr float inputGainDb = 4.0f;

    // Each mix setting gets a fresh processor, so every render starts from the same state and only
    // the mix differs.
    auto render = [&] (float mix)
    {
        auto p = makeProcessor();
        setParameter (*p, "mode", 1.0f); // the envelope follower: deterministic from the input alone
        setParameter (*p, "inputGain", inputGainDb);
        setParameter (*p, "hpFilter", 200.0f);
        setParameter (*p, "lpFilter", 7000.0f);
        setParameter (*p, "mix", mix);
        return runThrough (*p, input);
    };

    const auto dryOnly = render (0.0f);
    const auto wetOnly = render (100.0f);
    const auto half = render (50.0f);
    const auto quarter = render (25.0f);

    // Mix 0: exactly the dry signal, taken after the input trim and before the filters.
    const auto trimmed = static_cast<float> (decibelsToGain (inputGainDb));
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < input.getNumSamples(); ++i)
            ASSERT_FLOAT_EQ (dryOnly.getSample (c, i), input.getSample (c, i) * trimmed) << c << ":" << i;

    // The filters changed the wet signal, and the processor blends the two linearly, sample by sample.
    EXPECT_GT (maxDifference (dryOnly, wetOnly), 0.05f);
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < input.getNumSamples(); ++i)
        {
            const float dry = dryOnly.getSample (c, i), wet = wetOnly.getSample (c, i);
            // The mix percentage becomes a linear weight: 50 gives equal parts, and 25 gives a
            // quarter wet and three quarters dry.
            ASSERT_NEAR (half.getSample (c, i), 0.5f * wet + 0.5f * dry, 1.0e-5f) << c << ":" << i;
            ASSERT_NEAR (quarter.getSample (c, i), 0.25f * wet + 0.75f * dry, 1.0e-5f) << c << ":" << i;
        }
}

TEST_F (ProcessorChainTest, WetPathFiltersAreSecondOrderButterworth)
{
    // Magnitude of a bilinear-transformed Butterworth filter at f, cut-off fc: the analogue response
    // at the pre-warped frequency ratio w = tan(pi f / fs) / tan(pi fc / fs).
    auto butterworth = [] (bool highPass, double f, double fc)
    {
        const double w = std::tan (juce::MathConstants<double>::pi * f / sampleRate)
            / std::tan (juce::MathConstants<double>::pi * fc / sampleRate);
        const double w4 = std::pow (w, 4.0);
        // At the cut-off w is 1, so either response is 1/√2 ≈ 0.707 (−3 dB).
        return highPass ? w * w / std::sqrt (1.0 + w4) : 1.0 / std::sqrt (1.0 + w4);
    };

    struct Case
    {
        float highPass, lowPass;
        double frequency;
        bool highPassMeasured;
    };
    // Each filter is probed below, at and above its cut-off. The high-pass at 200 Hz is probed at
    // 50, 200 and 2000 Hz, with the low-pass held at 20000. The low-pass at 5000 Hz is probed at
    // 10000, 5000 and 500 Hz, with the high-pass held at 20.
    const Case cases[] {
        { 200.0f, 20000.0f, 50.0, true },   { 200.0f, 20000.0f, 200.0, true }, { 200.0f, 20000.0f, 2000.0, true },
        { 20.0f, 5000.0f, 10000.0, false }, { 20.0f, 5000.0f, 5000.0, false }, { 20.0f, 5000.0f, 500.0, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.frequency) + " Hz through " + juce::String (c.highPass) + "/" + juce::String (c.lowPass));
        auto p = makeProcessor();
        useNeutralPhaser (*p);
        setParameter (*p, "hpFilter", c.highPass);
        setParameter (*p, "lpFilter", c.lowPass);

        const auto input = makeSine (2, (int) sampleRate * 2, c.frequency, 0.5f);
        const auto output = runThrough (*p, input);

        const double expected = c.highPassMeasured ? butterworth (true, c.frequency, c.highPass)
                                                   : butterworth (false, c.frequency, c.lowPass);
        for (int channel = 0; channel < 2; ++channel)
            EXPECT_NEAR (sineAmplitude (output, channel) / sineAmplitude (input, channel), expected, 0.02 * expected + 1.0e-3);
    }
}

TEST_F (ProcessorChainTest, OutputCompressorGainFollowsItsSettingsThenTheOutputTrim)
{
    // A constant level lets the peak detector settle exactly on it, so the gain is the static curve:
    // threshold -6 - 18a dB, ratio 1 + 7a, and the output trim applied after the compressor.
    struct Case
    {
        float amount, inputDb, outputDb;
    };
    const Case cases[] { { 100.0f, 0.0f, 0.0f }, { 50.0f, 0.0f, 0.0f },   { 25.0f, 0.0f, 0.0f },
                         { 1.0f, 0.0f, 0.0f },   { 100.0f, 6.0f, -6.0f }, { 60.0f, -3.0f, 10.0f } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.amount) + " %, " + juce::String (c.inputDb) + " dB in, " + juce::String (c.outputDb) + " dB out");
        auto p = makeProcessor();
        setParameter (*p, "mix", 0.0f);
        setParameter (*p, "outputComp", c.amount);
        setParameter (*p, "inputGain", c.inputDb);
        setParameter (*p, "outputGain", c.outputDb);
        settle (*p);

        // Half a second of a constant 0.5 gives the peak detector time to settle exactly on the
        // level.
        const auto output = runThrough (*p, makeConstant (2, (int) sampleRate / 2, 0.5f));

        const double a = c.amount / 100.0;
        const double threshold = decibelsToGain (-6.0 - 18.0 * a);
        const double ratio = 1.0 + 7.0 * a;
        const double level = 0.5 * decibelsToGain (c.inputDb);
        // For amount 100 the threshold is −24 dB (≈ 0.063) and the ratio is 8. A level of 0.5 is
        // about 7.9 times the threshold, so the gain is 7.9^(−0.875) ≈ 0.163 and the output ≈
        // 0.082. Below the threshold the gain stays 1.
        const double gain = level < threshold ? 1.0 : std::pow (level / threshold, 1.0 / ratio - 1.0);
        const double expected = level * gain * decibelsToGain (c.outputDb);

        for (int channel = 0; channel < 2; ++channel)
            EXPECT_NEAR (output.getSample (channel, output.getNumSamples() - 1), expected, 1.0e-4 * expected);
    }
}

TEST_F (ProcessorChainTest, OutputCompressorAtZeroNeverRuns)
{
    const auto loud = noise (2, blockSize * 20, 1.0f, 8);
    const auto probe = noise (2, blockSize * 2, 0.9f, 9);

    // Loud material at outputComp 0 passes untouched...
    setParameter (*processor, "mix", 0.0f);
    settle (*processor);
    const auto loudOut = runThrough (*processor, loud);
    // At outputComp 0 even full-scale noise must come through unchanged.
    EXPECT_LT (maxDifference (loud, loudOut), 1.0e-6f);

    // ...and leaves no trace in the compressors: switched on afterwards they behave exactly like
    // compressors that never heard anything.
    setParameter (*processor, "outputComp", 50.0f);
    const auto afterLoud = runThrough (*processor, probe);

    auto fresh = makeProcessor();
    setParameter (*fresh, "mix", 0.0f);
    settle (*fresh);
    setParameter (*fresh, "outputComp", 50.0f);
    const auto reference = runThrough (*fresh, probe);

    // The probe is clearly compressed at 50 %, so the equality below is a real test of state and
    // not a pass-through.
    EXPECT_GT (maxDifference (reference, probe), 1.0e-2f);
    EXPECT_LT (maxDifference (afterLoud, reference), 1.0e-6f);
}

TEST_F (ProcessorChainTest, MonoInMonoOutLeavesTheRightLevelsAtZero)
{
    // Running stereo first makes the right meters non-zero, so the zero checks after the switch
    // show the mono path resets them.
    const auto stereo = noise (2, blockSize, 0.7f, 4);
    runThrough (*processor, stereo);
    ASSERT_GT (processor->inputLevelRight.load(), 0.0f);
    ASSERT_GT (processor->outputLevelRight.load(), 0.0f);

    ASSERT_TRUE (switchToMono (*processor));
    ASSERT_EQ (processor->getTotalNumInputChannels(), 1);
    ASSERT_EQ (processor->getTotalNumOutputChannels(), 1);

    setParameter (*processor, "mix", 0.0f);
    setParameter (*processor, "outputGain", -6.0f);
    settle (*processor);
    const auto input = noise (1, blockSize * 4, 0.6f, 12);
    const auto output = runThrough (*processor, input);

    const int lastBlock = input.getNumSamples() - blockSize;
    EXPECT_FLOAT_EQ (processor->inputLevelLeft.load(), peakOf (input, 0, lastBlock));
    EXPECT_NEAR (processor->outputLevelLeft.load(), peakOf (input, 0, lastBlock) * decibelsToGain (-6.0), 1.0e-5);
    EXPECT_EQ (processor->inputLevelRight.load(), 0.0f);
    EXPECT_EQ (processor->outputLevelRight.load(), 0.0f);
    // The expected output is built inline as the input scaled by −6 dB, since mix 0 leaves only
    // the trims.
    EXPECT_LT (maxDifference (output,
                              [&]
                              {
                                  auto expected (input);
                                  expected.applyGain ((float) decibelsToGain (-6.0));
                                  return expected;
                              }()),
               1.0e-5f);
}

TEST_F (ProcessorChainTest, AnEmptyBlockZeroesAllFourLevels)
{
    runThrough (*processor, noise (2, blockSize, 0.8f, 2));
    ASSERT_GT (processor->inputLevelLeft.load(), 0.0f);
    ASSERT_GT (processor->outputLevelRight.load(), 0.0f);

    // A block of zero samples still replaces all four levels, which were non-zero from the
    // previous block.
    juce::AudioBuffer<float> empty (2, 0);
    juce::MidiBuffer midi;
    processor->processBlock (empty, midi);

    EXPECT_EQ (processor->inputLevelLeft.load(), 0.0f);
    EXPECT_EQ (processor->inputLevelRight.load(), 0.0f);
    EXPECT_EQ (processor->outputLevelLeft.load(), 0.0f);
    EXPECT_EQ (processor->outputLevelRight.load(), 0.0f);
}

TEST_F (ProcessorChainTest, PublishesTheHostTempoAndPositionWithFallbacks)
{
    struct Case
    {
        const char* name;
        bool hasPlayHead, hasPosition;
        std::optional<double> bpm, ppq;
        double expectedBpm, expectedPpq;
    };
    // The expected values show the fallbacks: a missing tempo gives 120 and a missing position
    // gives 0. A tempo of zero is published as given, and no play head at all gives 120 and 0.
    const Case cases[] {
        { "tempo and position", true, true, 90.0, 12.5, 90.0, 12.5 },
        { "position without tempo", true, true, std::nullopt, 3.0, 120.0, 3.0 },
        { "tempo without position", true, true, 140.0, std::nullopt, 140.0, 0.0 },
        { "tempo zero", true, true, 0.0, 1.0, 0.0, 1.0 },
        { "play head without position", true, false, std::nullopt, std::nullopt, 120.0, 0.0 },
        { "no play head", false, false, std::nullopt, std::nullopt, 120.0, 0.0 },
    };

    const auto block = noise (2, blockSize, 0.1f, 1);
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);

        // Start from a different published state, so every value must really be written.
        FakePlayHead previous;
        previous.position.emplace();
        previous.position->setBpm (77.0);
        previous.position->setPpqPosition (55.0);
        processor->setPlayHead (&previous);
        runThrough (*processor, block);

        FakePlayHead playHead;
        if (c.hasPosition)
        {
            playHead.position.emplace();
            // Only the values a case supplies are set, so a missing one reaches the processor as
            // absent.
            if (c.bpm)
                playHead.position->setBpm (*c.bpm);
            if (c.ppq)
                playHead.position->setPpqPosition (*c.ppq);
            playHead.position->setIsPlaying (true);
        }
        processor->setPlayHead (c.hasPlayHead ? &playHead : nullptr);
        runThrough (*processor, block);

        EXPECT_EQ (processor->currentBpm, c.expectedBpm);
        EXPECT_EQ (processor->currentPpqPosition.load(), c.expectedPpq);
    }
    processor->setPlayHead (nullptr);
}

TEST_F (ProcessorChainTest, AllocationCounterSeesHeapAllocations)
{
    ScopedAllocationCounter counter;
    auto vector = std::make_unique<std::vector<int>> (100);
    juce::HeapBlock<float> heapBlock (100);
    juce::String text ("allocated text");
    // The vector, the heap block and the string each allocate while the counter is in scope, so at
    // least three allocations must be seen.
    EXPECT_GE (counter.getCount(), 3u);
}

TEST_F (ProcessorChainTest, NormalProcessingNeitherAllocatesNorTouchesFiles)
{
    // Two learned controllers, set up before the measured window.
    juce::MidiBuffer learnBlock;
    // Each id is armed with startMidiLearn and then gets one controller message. Messages are
    // pumped afterwards before the mappings are checked.
    for (const auto& [id, controller] : { std::pair<const char*, int> { "mix", 7 }, { "hpFilter", 74 } })
    {
        processor->startMidiLearn (id, nullptr);
        juce::MidiBuffer midi;
        midi.addEvent (juce::MidiMessage::controllerEvent (1, controller, 0), 0);
        juce::AudioBuffer<float> buffer (2, blockSize);
        buffer.clear();
        processor->processBlock (buffer, midi);
    }
    pumpMessages();
    ASSERT_EQ (processor->getMappedController ("mix"), std::optional<int> (7));
    ASSERT_EQ (processor->getMappedController ("hpFilter"), std::optional<int> (74));

    constexpr int numBlocks = 64;
    std::vector<juce::MidiBuffer> midi (numBlocks);
    for (int b = 0; b < numBlocks; ++b)
    {
        // Every block carries mapped controller 7 on a changing channel, mapped controller 74, and
        // an unmapped controller, a note and a pitch bend. Each message kind is parsed inside the
        // measured window.
        midi[(size_t) b].addEvent (juce::MidiMessage::controllerEvent (1 + b % 16, 7, (b * 13) % 128), 0);
        midi[(size_t) b].addEvent (juce::MidiMessage::controllerEvent (3, 74, (b * 29) % 128), 17);
        midi[(size_t) b].addEvent (juce::MidiMessage::controllerEvent (1, 1, (b * 7) % 128), 100);
        midi[(size_t) b].addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 200);
        midi[(size_t) b].addEvent (juce::MidiMessage::pitchWheel (1, 9000), 300);
    }

    struct Change
    {
        const char* id;
        float value;
    };
    const Change changes[] { { "lpFilter", 6000.0f },   { "outputComp", 70.0f },
                             { "inputGain", 5.0f },     { "outputGain", -4.0f },
                             { "mode", 1.0f },          { "mode", 2.0f },
                             { "tempo_sync", 0.0f },    { "hpFilter", 120.0f },
                             { "lpFilter", 19000.0f },  { "bypass", 1.0f },
                             { "bypass", 0.0f },        { "attack", 3.0f },
                             { "release", 900.0f },     { "feedback_depth", 20.0f },
                             { "stereo_drift", 90.0f }, { "compressor_amount", 60.0f },
                             { "color", 0.0f },         { "outputComp", 0.0f },
                             { "lpFilter", 20000.0f },  { "hpFilter", 20.0f } };
    // Parameter pointers are looked up before measuring, so the loop does no lookups by id.
    std::vector<juce::RangedAudioParameter*> changedParameters;
    for (const auto& change : changes)
        changedParameters.push_back (&parameter (*processor, change.id));

    FakePlayHead playHead;
    playHead.position.emplace();
    playHead.position->setBpm (128.0);
    playHead.position->setIsPlaying (true);
    processor->setPlayHead (&playHead);

    auto audio = noise (2, blockSize, 0.5f, 77);
    auto runBlocks = [&]
    {
        for (int b = 0; b < numBlocks; ++b)
        {
            // Each block applies the next of the 20 changes in turn, so 64 blocks go through the
            // list a little more than three times.
            const auto& change = changes[(size_t) b % std::size (changes)];
            auto* p = changedParameters[(size_t) b % std::size (changes)];
            setParameter (*p, change.value);
            playHead.position->setPpqPosition (b * 0.5);
            processor->processBlock (audio, midi[(size_t) b]);
        }
    };

    // The warm-up runs the same blocks once, so any first-use allocation happens before the
    // counter starts.
    runBlocks(); // warm-up: every code path once

    // Two back-to-back reads measure the system calls currentThreadIo itself makes. The measured
    // window contains the same pattern of calls, so its counts must equal this baseline when
    // processing reads and writes nothing.
    const auto ioBaselineStart = currentThreadIo();
    const auto ioBaselineEnd = currentThreadIo();
    const auto ioStart = currentThreadIo();
    std::size_t allocations = 0;
    {
        ScopedAllocationCounter counter;
        runBlocks();
        allocations = counter.getCount();
    }
    const auto ioEnd = currentThreadIo();
    processor->setPlayHead (nullptr);

    EXPECT_EQ (allocations, 0u);
    // A non-negative count shows the file was readable. Otherwise every value is −1 and the
    // comparisons below would pass without meaning.
    ASSERT_GE (ioStart.reads, 0);
    EXPECT_EQ (ioEnd.reads - ioStart.reads, ioBaselineEnd.reads - ioBaselineStart.reads);
    EXPECT_EQ (ioEnd.writes - ioStart.writes, ioBaselineEnd.writes - ioBaselineStart.writes);

    // The controllers really drove their parameters inside the window.
    EXPECT_FLOAT_EQ (rawValue (*processor, "mix"), std::round (((numBlocks - 1) * 13 % 128) / 127.0f * 100.0f));
}

TEST_F (ProcessorChainTest, PreparingAgainClearsAllStateAndTakesTheNewSampleRate)
{
    auto configure = [] (MiregliderAudioProcessor& p)
    {
        setParameter (p, "mode", 1.0f); // the envelope follower: deterministic from the input alone
        // The drift oscillator and the feedback sample deliberately run on across a prepare.
        setParameter (p, "stereo_drift", 0.0f);
        setParameter (p, "feedback_depth", 0.0f);
        setParameter (p, "hpFilter", 180.0f);
        setParameter (p, "lpFilter", 9000.0f);
        setParameter (p, "outputComp", 100.0f);
        setParameter (p, "mix", 70.0f);
    };
    const auto probe = noise (2, blockSize * 6, 0.8f, 31);

    configure (*processor);
    // Loud noise first fills every stateful stage. Re-preparing at 96 kHz must then erase all of
    // it.
    runThrough (*processor, noise (2, blockSize * 20, 1.0f, 30));
    processor->prepareToPlay (2.0 * sampleRate, blockSize);
    EXPECT_EQ (processor->currentSampleRate, 2.0 * sampleRate);
    const auto reprepared = runThrough (*processor, probe);

    MiregliderAudioProcessor fresh;
    fresh.prepareToPlay (2.0 * sampleRate, blockSize);
    configure (fresh);
    const auto reference = runThrough (fresh, probe);

    // After the new prepare the processor must match a fresh one prepared at 96 kHz with the same
    // settings.
    EXPECT_LT (maxDifference (reprepared, reference), 1.0e-6f);
}

TEST_F (ProcessorChainTest, ControlChangesTakeEffectBeforeTheBlocksAudio)
{
    processor->startMidiLearn ("mix", nullptr);
    {
        juce::AudioBuffer<float> silence (2, blockSize);
        silence.clear();
        juce::MidiBuffer learn;
        // Value 127 both completes the learn for controller 7 and moves mix to its top.
        learn.addEvent (juce::MidiMessage::controllerEvent (1, 7, 127), 0);
        processor->processBlock (silence, learn);
    }
    pumpMessages();

    // On the filtered path the processor mixes itself, so mix 0 gives exactly the dry signal.
    setParameter (*processor, "hpFilter", 200.0f);
    auto audio = noise (2, blockSize, 0.5f, 41);
    const auto input = audio;
    juce::MidiBuffer midi;
    // Controller 7 at 0 arrives 10 samples before the end, yet mix 0 must already apply from
    // sample 0. That gives dry output, and with the default trims the output equals the input bit
    // for bit.
    midi.addEvent (juce::MidiMessage::controllerEvent (1, 7, 0), blockSize - 10); // late in the block
    processor->processBlock (audio, midi);

    EXPECT_FLOAT_EQ (rawValue (*processor, "mix"), 0.0f);
    EXPECT_TRUE (bitIdentical (audio, input));
}

namespace
{
TEST_F (ProcessorChainTest, BlocksLongerThanPreparedRunAsSlicesOfThePreparedSize)
{
    // Every stage that keeps state between blocks is on: the filtered path, DIRT and the compressor.
    auto configure = [] (MiregliderAudioProcessor& p)
    {
        setParameter (p, "hpFilter", 150.0f);
        setParameter (p, "lpFilter", 9000.0f);
        setParameter (p, "mix", 60.0f);
        setParameter (p, "compressor_amount", 40.0f);
        setParameter (p, "outputComp", 50.0f);
    };
    // 5 × 512 + 123 = 2683 samples: runThrough ends on a partial block, while the oversized
    // processor gets all of them in one call.
    const auto input = noise (2, blockSize * 5 + 123, 0.7f, 77);

    configure (*processor);
    const auto sliced = runThrough (*processor, input);

    auto oversized = std::make_unique<MiregliderAudioProcessor>();
    oversized->prepareToPlay (sampleRate, blockSize);
    configure (*oversized);
    auto whole = input;
    juce::MidiBuffer midi;
    oversized->processBlock (whole, midi);

    // The single 2683-sample call must equal the processor fed 512-sample blocks exactly.
    EXPECT_EQ (maxDifference (whole, sliced), 0.0f);
    // After one long call the meters cover the whole call, not just its last slice.
    EXPECT_FLOAT_EQ (oversized->inputLevelLeft.load(), peakOf (input, 0));
    EXPECT_FLOAT_EQ (oversized->outputLevelRight.load(), peakOf (whole, 1));
}
} // namespace

namespace
{
TEST_F (ProcessorChainTest, FinishingTheChainInsideThePhasersChangesNoSample)
{
    // The stereo phasers may run the filtered path's mix and the output compressor in their last
    // loop, reading the dry signal from the samples themselves or, in envelope mode (where the
    // filters run first), from the copy. Whether they run them or not (phasers' own mixer ramping,
    // DIRT off, mono), through odd and oversized blocks and settings that move, the output must be
    // that of the stages run after them.
    struct Change
    {
        size_t block;
        const char* id;
        float value;
    };
    struct Case
    {
        const char* name;
        bool mono;
        std::vector<Change> changes; // block 0 sets the start
    };
    // Block 0 sets the start, and the later entries move settings mid-run, including turning
    // outputComp off and back on and a mode switch at block 24.
    const std::vector<Change> heavy { { 0, "compressor_amount", 100.0f },
                                      { 0, "hpFilter", 200.0f },
                                      { 0, "lpFilter", 8000.0f },
                                      { 0, "outputComp", 60.0f },
                                      { 5, "outputComp", 100.0f },
                                      { 9, "compressor_amount", 37.0f },
                                      { 13, "mix", 70.0f },
                                      { 17, "outputComp", 0.0f },
                                      { 21, "outputComp", 45.0f },
                                      { 24, "mode", 1.0f } };
    const Case cases[] {
        { "heavy, moving", false, heavy },
        { "heavy, mono", true, heavy },
        { "compressor alone",
          false,
          { { 0, "mode", 2.0f }, { 0, "compressor_amount", 12.0f }, { 0, "outputComp", 100.0f }, { 11, "outputComp", 30.0f } } },
        { "phasers' mixer ramping",
          false,
          { { 0, "compressor_amount", 100.0f }, { 0, "outputComp", 60.0f }, { 4, "mix", 40.0f }, { 16, "mix", 100.0f } } },
        { "DIRT off",
          false,
          { { 0, "hpFilter", 200.0f }, { 0, "mix", 70.0f }, { 0, "outputComp", 60.0f }, { 8, "compressor_amount", 50.0f } } }
    };
    // Odd sizes, an empty block and one beyond the prepared size (which runs in slices).
    constexpr std::array blocks { 1, 7, 333, 512, 64, 700, 0, 511, 3, 256 };
    constexpr size_t numBlocks = 30;
    int total = 0;
    for (size_t k = 0; k < numBlocks; ++k)
        total += blocks[k % blocks.size()];

    for (const auto& c : cases)
    {
        auto inside = makeProcessor(), after = makeProcessor();
        // Both processors run the same chain. Only the reference (after) runs the final stages
        // after its phasers.
        after->finishChainInPhasers = false;
        for (auto* p : { inside.get(), after.get() })
        {
            // Both processors get the same seeds on each side, so their phasers agree and any
            // difference comes from where the chain finishes.
            p->phaserLeft.seedVowelOrder (5);
            p->phaserRight.seedVowelOrder (6);
        }
        if (c.mono)
        {
            for (auto* p : { inside.get(), after.get() })
                ASSERT_TRUE (switchToMono (*p));
        }

        // Loud noise with a quiet stretch, so the compressors both work and rest.
        auto input = noise (c.mono ? 1 : 2, total, 0.9f, 61);
        // Samples 2387 to 3579 (a third in, a sixth long) are scaled to 2 % of their level.
        input.applyGain (total / 3, total / 6, 0.02f);
        auto insideOutput = input, afterOutput = input;
        juce::MidiBuffer midi;
        int start = 0;
        for (size_t k = 0; k < numBlocks; ++k)
        {
            const int n = blocks[k % blocks.size()];
            for (const auto& change : c.changes)
                if (change.block == k)
                    for (auto* p : { inside.get(), after.get() })
                        setParameter (*p, change.id, change.value);
            for (const auto& [p, output] : { std::pair { inside.get(), &insideOutput }, std::pair { after.get(), &afterOutput } })
            {
                // Each processor writes into its own output through a view at the same offset and
                // length. A zero-length view is passed through as it is.
                juce::AudioBuffer<float> block (output->getArrayOfWritePointers(), output->getNumChannels(), start, n);
                p->processBlock (block, midi);
            }
            start += n;
        }

        for (int channel = 0; channel < input.getNumChannels(); ++channel)
            for (int i = 0; i < total; ++i)
                ASSERT_EQ (insideOutput.getSample (channel, i), afterOutput.getSample (channel, i))
                    << c.name << ", channel " << channel << ", sample " << i;
        // The output must differ clearly from the input, so the equality above is not two
        // untouched copies.
        EXPECT_GT (maxDifference (insideOutput, input), 0.1f) << c.name;
    }
}
} // namespace

namespace
{
TEST_F (ProcessorChainTest, AProcessorNeverPreparedPassesAudioUntouched)
{
    // The high-pass is set on a processor that was never prepared, yet its output must equal its
    // input exactly.
    MiregliderAudioProcessor unprepared;
    setParameter (unprepared, "hpFilter", 300.0f);
    auto audio = noise (2, 64, 0.5f, 3);
    const auto input = audio;
    juce::MidiBuffer midi;
    unprepared.processBlock (audio, midi);
    EXPECT_EQ (maxDifference (audio, input), 0.0f);
}
} // namespace

namespace
{
// A mono instance runs its one channel through the same phaser as the left channel of a stereo one.
TEST_F (ProcessorChainTest, MonoInMonoOutRunsThePhaserLikeTheLeftChannel)
{
    auto mono = makeProcessor();
    ASSERT_TRUE (switchToMono (*mono));

    for (auto* p : { mono.get(), processor.get() })
    {
        setParameter (*p, "tempo_sync", 0.0f);
        setParameter (*p, "lfo_frequency", 2.0f);
        setParameter (*p, "compressor_amount", 30.0f);
    }

    const auto stereoInput = noise (2, blockSize * 12, 0.5f, 51);
    // The mono input is exactly the stereo input's left channel.
    juce::AudioBuffer<float> monoInput (1, stereoInput.getNumSamples());
    monoInput.copyFrom (0, 0, stereoInput, 0, 0, stereoInput.getNumSamples());

    const auto monoOutput = runThrough (*mono, monoInput);
    const auto stereoOutput = runThrough (*processor, stereoInput);

    // The mono output must show real processing, so the exact match with the left channel below is
    // not a pass-through.
    EXPECT_GT (maxDifference (monoOutput, monoInput), 0.1f);
    for (int i = 0; i < monoOutput.getNumSamples(); ++i)
        ASSERT_EQ (monoOutput.getSample (0, i), stereoOutput.getSample (0, i)) << i;
}

// The envelope follower's coefficients come from the attack and release parameters: exp (-1 / (time x rate)).
TEST_F (ProcessorChainTest, EnvelopeFollowerRisesWithAttackAndFallsWithRelease)
{
    struct Case
    {
        float attackMs, releaseMs;
    };
    for (const auto c : { Case { 1.0f, 500.0f }, Case { 300.0f, 10.0f } })
    {
        SCOPED_TRACE (juce::String (c.attackMs) + " ms / " + juce::String (c.releaseMs) + " ms");
        auto p = makeProcessor();
        setParameter (*p, "mode", 1.0f);
        setParameter (*p, "attack", c.attackMs);
        setParameter (*p, "release", c.releaseMs);

        // For 1 ms at 48 kHz the coefficient is exp(−1/48) ≈ 0.979, so the level moves about 2 %
        // of the gap per sample.
        auto coefficient = [] (float ms) { return (float) std::exp (-1.0 / ((double) ms * 0.001 * sampleRate)); };
        // The times are read back from the parameters, so the model uses the stored values and not
        // the requested ones.
        const float attack = coefficient (rawValue (*p, "attack"));
        const float release = coefficient (rawValue (*p, "release"));

        // A steady level of 0.02 (sweep position 0.3) for a quarter of a second, then silence.
        float level = 0.0f;
        juce::MidiBuffer midi;
        for (int block = 0; block < 48; ++block)
        {
            // 24 blocks of 512 samples is 12288 samples, about a quarter second, followed by 24
            // blocks of silence.
            const float input = block < 24 ? 0.02f : 0.0f;
            auto audio = makeConstant (2, blockSize, input);
            p->processBlock (audio, midi);

            for (int i = 0; i < blockSize; ++i)
            {
                // The model uses the attack coefficient while the level rises towards the input
                // and the release coefficient while it falls. It runs sample by sample like the
                // block just processed.
                const float k = input > level ? attack : release;
                level = k * level + (1.0f - k) * input;
            }
            // A level of 0.02 gives a sweep of 15 × 0.02 = 0.3. Levels of 1/15 and above are
            // clamped to 1.
            ASSERT_NEAR (p->phaserLeft.sweepPosition, juce::jmin (1.0f, 15.0f * level), 1.0e-4f) << block;
        }
    }
}

// A move of one step re-tunes a wet-path filter: the result equals a filter built for the new cut-off.
TEST_F (ProcessorChainTest, WetPathFiltersRetuneOnTheirSmallestStep)
{
    struct Case
    {
        const char* id;
        float from, to;
    };
    for (const auto c : { Case { "hpFilter", 100.0f, 101.0f }, Case { "lpFilter", 8000.0f, 8010.0f } })
    {
        SCOPED_TRACE (c.id);
        const auto silence = makeConstant (2, blockSize * 2, 0.0f);
        const auto input = noise (2, blockSize * 8, 0.5f, 61);

        auto moved = makeProcessor();
        // The silent run lets the filter settle at the old cut-off before it is moved.
        setParameter (*moved, c.id, c.from);
        runThrough (*moved, silence);
        setParameter (*moved, c.id, c.to);
        const auto movedOutput = runThrough (*moved, input);

        auto direct = makeProcessor();
        setParameter (*direct, c.id, c.to);
        runThrough (*direct, silence);
        const auto directOutput = runThrough (*direct, input);

        auto stayed = makeProcessor();
        setParameter (*stayed, c.id, c.from);
        runThrough (*stayed, silence);
        const auto stayedOutput = runThrough (*stayed, input);

        // The two cut-offs must give clearly different output, so the bit-identical match below
        // shows a real retune and not an ignored step.
        EXPECT_GT (maxDifference (stayedOutput, directOutput), 1.0e-4f);
        EXPECT_TRUE (bitIdentical (movedOutput, directOutput));
    }
}

// A long block runs in slices; each slice publishes where it starts, which moves on only while playing.
TEST_F (ProcessorChainTest, SlicesOfALongBlockPublishTheirPositionOnlyWhilePlaying)
{
    constexpr double start = 10.0, bpm = 120.0;
    // A block of 3 × 512 + 100 = 1636 samples runs as four slices, the last starting at 1536.
    constexpr int lastSliceOffset = blockSize * 3;
    for (const bool playing : { true, false })
    {
        SCOPED_TRACE (playing ? "playing" : "stopped");
        FakePlayHead playHead;
        playHead.position.emplace();
        playHead.position->setBpm (bpm);
        playHead.position->setPpqPosition (start);
        playHead.position->setIsPlaying (playing);
        processor->setPlayHead (&playHead);

        auto audio = noise (2, lastSliceOffset + 100, 0.3f, 71);
        juce::MidiBuffer midi;
        processor->processBlock (audio, midi);

        // While playing, the last slice starts 1536 / 48000 × 120 / 60 = 0.064 beats later, at
        // 10.064. When stopped it stays at 10.
        const double expected = playing ? start + lastSliceOffset / sampleRate * bpm / 60.0 : start;
        EXPECT_EQ (processor->currentPpqPosition.load(), expected);
    }
    processor->setPlayHead (nullptr);
}
} // namespace
