/*
 * Checks EnvelopePhaserDsp, a four-stage all-pass phaser with a high-passed feedback loop, a DIRT
 * path, a dry/wet mixer and several sweep sources. The sweep sources are a free or tempo-synced
 * oscillator, an envelope follower, and vowel positions set by hand or stepped on the host's grid.
 * Results are compared with closed-form numbers and with JUCE dsp filters and compressors rebuilt
 * sample by sample. A flat Settings struct is copied into the engine's settings, and run feeds a
 * signal through in blocks, re-applying the settings before each block. amplitudeAt measures a
 * single frequency with one DFT bin. Later tests compare the stereo entry point with mono
 * instances and check the processor's transport handling. Many tests read the engine's fields
 * directly, such as sweepPosition, lfoPhase and the vowel indices.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "engine/EnvelopePhaserDsp.h"
#include "engine/OutputCompressor.h"
#include "engine/PluginProcessor.h"

#include "ProcessorTestSupport.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <set>
#include <vector>

using namespace ovalmist::test;

namespace
{
// Every sample count below assumes 48 kHz; for example, 0.05 * rate is 2400 samples and one second
// is 48000.
constexpr double rate = 48000.0;
constexpr int blockSize = 512;
const double pi = juce::MathConstants<double>::pi;

// The defaults are fully wet, no feedback, no drift, no DIRT, vintage range, mode 0, manual 0.5,
// sync index 2, 120 bpm and transport stopped. dirt is on a 0 to 100 scale, matching the
// compressor amounts used in the tests.
struct Settings
{
    bool bypassed = false;
    int mode = 0;
    bool vintage = true;
    float feedback = 0.0f;
    float drift = 0.0f;
    float dirt = 0.0f;
    float wet = 1.0f;
    float oscillatorRate = 0.0f;
    float manual = 0.5f;
    bool sync = false;
    int index = 2;
    double bpm = 120.0;
    double position = 0.0;
    bool playing = false;
    float feedbackCutoff = 10.0f;
    float attackMs = 2.0f, releaseMs = 20.0f;
};

// Builds a fresh engine Settings from the test's values on every call, so fields not set here keep
// the engine struct's defaults. The mode number goes through sweepSourceForMode, and dirt becomes
// compressorAmount.
void apply (EnvelopePhaserDsp& phaser, const Settings& s)
{
    EnvelopePhaserDsp::Settings settings;
    settings.bypassed = s.bypassed;
    settings.vintageRange = s.vintage;
    settings.mode = ovalmist::sweepSourceForMode (s.mode);
    settings.oscillatorRate = s.oscillatorRate;
    settings.attackMs = s.attackMs;
    settings.releaseMs = s.releaseMs;
    settings.manualPositionTarget = s.manual;
    settings.feedbackTarget = s.feedback;
    settings.feedbackHighPassCutoff = s.feedbackCutoff;
    settings.wetProportion = s.wet;
    settings.tempoSync = s.sync;
    settings.syncRateIndex = s.index;
    settings.tempoBpm = s.bpm;
    settings.hostPosition = s.position;
    settings.isPlaying = s.playing;
    settings.driftTarget = s.drift;
    settings.compressorAmount = s.dirt;
    phaser.setSettings (settings);
}

// Starts at phase 0, with sample i equal to amplitude * sin(2 pi f i / rate). A 6000 Hz sine
// therefore repeats exactly every 8 samples.
std::vector<float> sine (double frequency, int numSamples, float amplitude = 0.5f)
{
    std::vector<float> out ((size_t) numSamples);
    for (int i = 0; i < numSamples; ++i)
        out[(size_t) i] = amplitude * (float) std::sin (2.0 * pi * frequency * i / rate);
    return out;
}

// Runs a whole signal through in blocks, re-applying the settings before each block as the processor does.
std::vector<float> run (EnvelopePhaserDsp& phaser, const Settings& s, const std::vector<float>& in, float channel = 0.0f,
                        int block = blockSize)
{
    // Works on a copy, in place, in chunks of the given size, and the last chunk may be short. For
    // example, 20000 samples with 8192-sample blocks run as 8192, 8192 and 3616.
    std::vector<float> out (in);
    for (size_t start = 0; start < out.size(); start += (size_t) block)
    {
        apply (phaser, s);
        const int n = (int) std::min ((size_t) block, out.size() - start);
        phaser.processBlock (out.data() + start, out.data() + start, n, channel);
    }
    return out;
}

// Amplitude of the component at the given frequency over samples [from, end).
double amplitudeAt (const std::vector<float>& signal, double frequency, size_t from)
{
    // Correlates the tail of the signal with a complex exponential at the frequency. Twice the
    // magnitude over the sample count gives the sine's peak amplitude, so a 0.5-amplitude tone
    // reads about 0.5. Starting at `from` skips the start-up transient.
    std::complex<double> sum;
    for (size_t i = from; i < signal.size(); ++i)
        sum += (double) signal[i] * std::polar (1.0, -2.0 * pi * frequency * (double) i / rate);
    return 2.0 * std::abs (sum) / (double) (signal.size() - from);
}

std::unique_ptr<EnvelopePhaserDsp> makePhaser()
{
    // Every phaser here is prepared at the same rate and block size, so outputs from separate
    // instances can be compared sample for sample.
    auto phaser = std::make_unique<EnvelopePhaserDsp>();
    phaser->prepare (rate, blockSize);
    return phaser;
}

float triangle (double phase) { return (float) (1.0 - std::abs (2.0 * phase - 1.0)); }
} // namespace

//==============================================================================
TEST (EnvelopePhaserDsp, AllPassChainHasFlatMagnitude)
{
    // Fully wet with no feedback and a fixed manual vowel target, the sweep comes to rest, and an
    // all-pass chain must then pass every frequency at unit gain, to within 0.1%. Measuring over
    // the second half lets the glide and the filter states settle first.
    Settings s;
    s.mode = 2;
    s.manual = 0.37f;
    for (const double frequency : { 60.0, 250.0, 700.0, 1500.0, 4000.0, 11000.0 })
    {
        auto phaser = makePhaser();
        const auto in = sine (frequency, (int) rate);
        const auto out = run (*phaser, s, in);
        const double gain = amplitudeAt (out, frequency, in.size() / 2) / amplitudeAt (in, frequency, in.size() / 2);
        EXPECT_NEAR (gain, 1.0, 1.0e-3) << frequency << " Hz";
    }
}

// Half wet, no feedback, vintage range at position 0: all four stages at 80 Hz. One TPT stage shifts
// the phase by 2 atan (tan (pi f / fs) / tan (pi fc / fs)); four of them reach 180 and 540 degrees,
// where dry and wet cancel, at fc tan 22.5 and fc tan 67.5 degrees (prewarped).
TEST (EnvelopePhaserDsp, NotchesSitWhereFourStagesReach180And540Degrees)
{
    Settings s;
    s.wet = 0.5f;
    // The prewarped tangent of the 80 Hz stage cut-off, at which every stage sits at position 0 in
    // the vintage range.
    const double stageTan = std::tan (pi * 80.0 / rate);

    for (const double degrees : { 22.5, 67.5 })
    {
        // The input frequency whose tangent ratio to the stage reaches tan 22.5 or tan 67.5
        // degrees. The next line checks that it lies within 0.01 Hz of the unwarped 80 tan(deg),
        // about 33.1 Hz and 193.1 Hz.
        const double expected = rate / pi * std::atan (stageTan * std::tan (degrees * pi / 180.0));
        EXPECT_NEAR (expected, 80.0 * std::tan (degrees * pi / 180.0), 0.01);

        double bestFrequency = 0.0, bestAmplitude = 1.0e9;
        // Scans ±10% around the expected notch in steps of 0.25%, using a fresh phaser for every
        // frequency, and keeps the frequency whose output is quietest after 0.3 s of settling.
        for (double f = expected * 0.9; f <= expected * 1.1; f += expected * 0.0025)
        {
            auto phaser = makePhaser();
            const auto out = run (*phaser, s, sine (f, (int) (0.8 * rate)));
            const double amplitude = amplitudeAt (out, f, (size_t) (0.3 * rate));
            if (amplitude < bestAmplitude)
            {
                bestAmplitude = amplitude;
                bestFrequency = f;
            }
        }
        // The minimum must fall within 0.4% of the prediction, which is a little more than one
        // scan step, and must be deep: below 0.005 from a 0.5 input.
        EXPECT_NEAR (bestFrequency, expected, expected * 0.004) << degrees;
        EXPECT_LT (bestAmplitude, 0.005) << degrees;

        auto phaser = makePhaser();
        const auto away = run (*phaser, s, sine (expected * 1.5, (int) (0.8 * rate)));
        // Half an octave away the tone still comes through, so the dip is a notch and not a
        // general loss of level.
        EXPECT_GT (amplitudeAt (away, expected * 1.5, (size_t) (0.3 * rate)), 0.05);
    }
}

// The same chain built from the framework's first-order TPT filters, retuned every sample with the
// exact exp, sin and tan: the core must follow it within float rounding.
TEST (EnvelopePhaserDsp, CoreMatchesFrameworkStagesRetunedEverySample)
{
    // Runs both ranges, using channel 0 for vintage and channel 1 for modern, so the right
    // channel's half-cycle drift offset is checked as well.
    for (const bool vintage : { true, false })
    {
        Settings s;
        s.vintage = vintage;
        s.oscillatorRate = 3.0f;
        s.feedback = 0.9f;
        s.drift = 0.8f;
        s.feedbackCutoff = 300.0f;
        const float channel = vintage ? 0.0f : 1.0f;

        auto phaser = makePhaser();
        const auto in = noiseSamples ((int) rate, 0.5f, 1);
        const auto out = run (*phaser, s, in, channel);

        std::array<juce::dsp::FirstOrderTPTFilter<float>, 4> stages;
        juce::dsp::FirstOrderTPTFilter<float> highPass;
        const juce::dsp::ProcessSpec spec { rate, 512, 1 };
        for (auto& stage : stages)
        {
            stage.prepare (spec);
            stage.setType (juce::dsp::FirstOrderTPTFilterType::allpass);
        }
        highPass.prepare (spec);
        highPass.setType (juce::dsp::FirstOrderTPTFilterType::highpass);
        juce::SmoothedValue<float> feedback, drift;
        // The reference smoothers have to start where the engine's do for the outputs to match:
        // feedback at 0.75 and drift at 0, both ramping to their targets over 20 ms.
        feedback.reset (rate, 0.02);
        feedback.setCurrentAndTargetValue (0.75f);
        feedback.setTargetValue (s.feedback);
        drift.reset (rate, 0.02);
        drift.setCurrentAndTargetValue (0.0f);
        drift.setTargetValue (s.drift);

        // The vintage range runs from 80 to 2200 Hz and the modern range from 300 to 6000 Hz.
        const double low = vintage ? 80.0 : 300.0, high = vintage ? 2200.0 : 6000.0;
        // The phases accumulate in float, as the core keeps them.
        float lfo = 0.0f, driftPhase = 0.0f;
        // The LFO advances by rate / fs per sample. Drift has its own fixed 0.35 Hz phase,
        // independent of the oscillator rate.
        const auto lfoIncrement = (float) (s.oscillatorRate / rate), driftIncrement = (float) (0.35 / rate);
        double state = 0.0;
        double worst = 0.0;
        for (size_t i = 0; i < in.size(); ++i)
        {
            const float fb = feedback.getNextValue(), dr = drift.getNextValue();
            // The position is read before the phase advances, so the first sample uses phase 0 and
            // position 0.
            const double p = triangle (lfo);
            lfo += lfoIncrement;
            lfo = lfo >= 1.0f ? lfo - 1.0f : lfo;
            driftPhase += driftIncrement;
            driftPhase = driftPhase >= 1.0f ? driftPhase - 1.0f : driftPhase;
            // The right channel (channel 1) reads the drift phase half a cycle on from the left,
            // wrapped back into [0, 1).
            float q = driftPhase + 0.5f * channel;
            q = q >= 1.0f ? q - 1.0f : q;
            // Exponential map between the range ends, f = low * (high / low)^p. For example,
            // vintage at p = 0.5 gives sqrt(80 * 2200), about 419.5 Hz.
            const double f = std::exp (std::log (low) + (std::log (high) - std::log (low)) * p);
            // Drift scales the cut-off by up to ±25% times the current drift amount.
            const double cutoff = f * (1.0 + dr * 0.25 * std::sin (2.0 * pi * q));
            for (auto& stage : stages)
                stage.setCutoffFrequency ((float) cutoff);
            highPass.setCutoffFrequency (s.feedbackCutoff);

            // The loop subtracts the high-passed and scaled output of the previous sample, a
            // one-sample delay. With the mix fully wet, the chain's output is compared directly
            // with the engine's output.
            float a = in[i] - (float) state;
            for (auto& stage : stages)
                a = stage.processSample (0, a);
            state = fb * highPass.processSample (0, a);
            worst = std::max (worst, (double) std::abs (a - out[i]));
        }
        EXPECT_LT (worst, 2.0e-4) << (vintage ? "vintage" : "modern");
    }
}

TEST (EnvelopePhaserDsp, InlineCompressorAndFiltersMatchFrameworkComponents)
{
    const auto in = noiseSamples ((int) rate, 0.9f, 7);
    const juce::dsp::ProcessSpec spec { rate, 512, 1 };

    struct CompressorCase
    {
        float threshold, ratio, attack, release;
    };
    // Includes a 0 dB threshold and ratios other than 4. PeakCompressor must match
    // juce::dsp::Compressor exactly, sample for sample.
    for (const auto c : { CompressorCase { -30.0f, 4.0f, 10.0f, 100.0f }, CompressorCase { 0.0f, 4.0f, 10.0f, 100.0f },
                          CompressorCase { -16.8f, 5.2f, 11.0f, 90.0f }, CompressorCase { -24.0f, 8.0f, 5.0f, 50.0f } })
    {
        juce::dsp::Compressor<float> reference;
        reference.prepare (spec);
        reference.setThreshold (c.threshold);
        reference.setRatio (c.ratio);
        reference.setAttack (c.attack);
        reference.setRelease (c.release);
        PeakCompressor own;
        own.prepare (rate);
        own.set (c.threshold, c.ratio, c.attack, c.release);

        // A separate instance with its own state, fed the same samples, checks the ratio-4
        // shortcut against the framework to within 4 float epsilons of relative error.
        PeakCompressor quarterLaw;
        quarterLaw.prepare (rate);
        quarterLaw.set (c.threshold, c.ratio, c.attack, c.release);

        int differing = 0;
        double worst = 0.0;
        for (const float x : in)
        {
            const float expected = reference.processSample (0, x);
            differing += expected != own.process (x) ? 1 : 0;
            if (c.ratio == 4.0f)
                worst = std::max (worst,
                                  std::abs ((double) quarterLaw.processAtRatioFour (x) - expected)
                                      / std::max (1.0e-30, std::abs ((double) expected)));
        }
        EXPECT_EQ (differing, 0) << c.threshold;
        // For the cases whose ratio is not 4, worst stays at 0, so this check applies only to the
        // two ratio-4 cases.
        EXPECT_LT (worst, 4.0 * std::numeric_limits<float>::epsilon()) << c.threshold;
    }

    struct FilterCase
    {
        bool highPass;
        float cutoff, resonance;
    };
    // Covers the 80 Hz high-pass and low-passes from 80 Hz up to 20000 Hz, which lies close to the
    // 24 kHz Nyquist limit.
    for (const auto c : { FilterCase { true, 80.0f, 0.7071f }, FilterCase { false, 500.0f, 0.5f }, FilterCase { false, 20000.0f, 0.5f },
                          FilterCase { false, 9750.0f, 0.5f }, FilterCase { false, 80.0f, 0.7071f } })
    {
        juce::dsp::StateVariableTPTFilter<float> reference;
        reference.prepare (spec);
        reference.setType (c.highPass ? juce::dsp::StateVariableTPTFilterType::highpass : juce::dsp::StateVariableTPTFilterType::lowpass);
        reference.setCutoffFrequency (c.cutoff);
        reference.setResonance (c.resonance);
        // A single object is tuned once per case and asked for only one kind of output, so its
        // state follows a single filter type, as the reference's does.
        EnvelopePhaserDsp::StateVariable own;
        own.setup (rate, c.cutoff, c.resonance);

        // The high-pass keeps the framework's arithmetic; the low-pass is rearranged, so it may
        // differ by float rounding only.
        int differing = 0;
        double worst = 0.0;
        for (const float x : in)
        {
            const float expected = reference.processSample (0, x);
            const float actual = c.highPass ? own.highPass (x) : own.lowPass (x);
            differing += expected != actual ? 1 : 0;
            worst = std::max (worst, (double) std::abs (expected - actual));
        }
        if (c.highPass)
            EXPECT_EQ (differing, 0) << c.cutoff;
        else
            EXPECT_LT (worst, 4.0e-6) << c.cutoff;
    }
}

TEST (EnvelopePhaserDsp, SaturationTanhMatchesTheLibraryWithinFloatRounding)
{
    double worst = 0.0;
    // About 2.6 million points over ±40, compared by relative error, with the error floor guarding
    // the comparison near zero.
    for (float z = -40.0f; z < 40.0f; z += 3.1e-5f)
    {
        const double expected = std::tanh ((double) z);
        const double error = std::abs ((double) EnvelopePhaserDsp::hyperbolicTangent (z) - expected);
        worst = std::max (worst, error / std::max (std::abs (expected), 1.0e-30));
    }
    EXPECT_LT (worst, 4.0 * std::numeric_limits<float>::epsilon());
    // Exact at 0, saturating exactly to ±1 for huge inputs, and returning tiny inputs unchanged,
    // as tanh(x) is x to float precision there.
    EXPECT_EQ (EnvelopePhaserDsp::hyperbolicTangent (0.0f), 0.0f);
    EXPECT_EQ (EnvelopePhaserDsp::hyperbolicTangent (1.0e6f), 1.0f);
    EXPECT_EQ (EnvelopePhaserDsp::hyperbolicTangent (-1.0e6f), -1.0f);
    EXPECT_FLOAT_EQ (EnvelopePhaserDsp::hyperbolicTangent (1.0e-20f), 1.0e-20f);
}

//==============================================================================
// A constant input passes the all-pass chain unchanged and leaves the 80 Hz level meters silent, so
// the make-up gain returns to 1 and the output is the static DIRT curve: compressor at -30 dB, 4:1,
// then tanh (3 y) / tanh 3 on a 12-bit grid; the 500 Hz low-pass passes DC.
TEST (EnvelopePhaserDsp, DirtAtFullOnConstantInputFollowsStaticCurve)
{
    // Covers a negative level and 0.01, which lies below the threshold of about 0.0316 and so
    // passes the compressor unchanged.
    for (const float level : { 0.5f, -0.25f, 0.9f, 0.01f })
    {
        Settings s;
        s.dirt = 100.0f;
        auto phaser = makePhaser();
        const auto out = run (*phaser, s, std::vector<float> ((size_t) (4 * rate), level));

        const double threshold = std::pow (10.0, -30.0 / 20.0);
        const double magnitude = std::abs (level);
        // Above the threshold, 4:1 gives a gain of (m / t)^-0.75. For example, 0.5 becomes about
        // 0.063, which saturates to about 0.188 and lands on 385/2048.
        const double compressed = magnitude < threshold ? level : level * std::pow (magnitude / threshold, 0.25 - 1.0);
        const double saturated = std::tanh (3.0 * compressed) / std::tanh (3.0);
        const double expected = std::round (saturated * 2048.0) / 2048.0;

        EXPECT_NEAR (out.back(), expected, 1.0e-5) << level;
        // Checks that the output itself sits on the 1/2048 grid, to within 1% of a step.
        EXPECT_NEAR (out.back() * 2048.0f, std::round (out.back() * 2048.0f), 1.0e-2) << level;
    }
}

// With eight-sample holds at 48 kHz, a 6 kHz sine is caught at the same phase every period, so after
// the low-pass nothing but a constant is left; any other hold length would leave an alias tone.
TEST (EnvelopePhaserDsp, DirtAtFullHoldsEachValueForEightSamples)
{
    Settings s;
    s.dirt = 100.0f;
    s.feedback = 0.0f;
    auto phaser = makePhaser();
    // A 2 s run lets the hold, the low-pass and the make-up gain settle before the last 100 ms
    // (4800 samples) are examined.
    const auto out = run (*phaser, s, sine (6000.0, (int) (2 * rate)));

    float lowest = 1.0f, highest = -1.0f;
    for (size_t i = out.size() - 4800; i < out.size(); ++i)
    {
        lowest = std::min (lowest, out[i]);
        highest = std::max (highest, out[i]);
    }
    EXPECT_LT (highest - lowest, 2.0e-3f);

    // Control: a 5 kHz sine leaves a 1 kHz alias through the same chain.
    auto other = makePhaser();
    // Holding every 8 samples samples the signal at 6 kHz, so 5 kHz folds down to 6 - 5 = 1 kHz.
    const auto aliased = run (*other, s, sine (5000.0, (int) (2 * rate)));
    EXPECT_GT (amplitudeAt (aliased, 1000.0, aliased.size() / 2), 0.01);
}

// The DIRT low-pass (500 Hz, resonance 0.5, i.e. two real poles at the cut-off) gives 1 / |1 - r^2 + 2jr|
// at r = f / 500: 0.8 at 250 Hz and 0.2 at 1 kHz; the eight-sample hold adds its sinc droop.
TEST (EnvelopePhaserDsp, DirtAtFullLowPassesAt500Hz)
{
    Settings s;
    s.dirt = 100.0f;
    // Each frequency gets a fresh phaser and three seconds of a 0.1-amplitude sine, and is
    // measured over the second half.
    auto fundamental = [&s] (double frequency)
    {
        auto phaser = makePhaser();
        const auto out = run (*phaser, s, sine (frequency, (int) (3 * rate), 0.1f));
        return amplitudeAt (out, frequency, out.size() / 2);
    };
    auto lowPass = [] (double f)
    {
        const double r = f / 500.0;
        return 1.0 / std::abs (std::complex<double> (1.0 - r * r, 2.0 * r));
    };
    auto holdDroop = [] (double f)
    {
        // The droop of an 8-sample hold, with 6 kHz as the hold rate. At 1 kHz it is sin(pi/6) /
        // (pi/6), about 0.955, and at 250 Hz about 0.997, giving an expected ratio near 0.24.
        const double x = pi * f / 6000.0;
        return std::sin (x) / x;
    };

    const double measured = fundamental (1000.0) / fundamental (250.0);
    const double expected = (lowPass (1000.0) * holdDroop (1000.0)) / (lowPass (250.0) * holdDroop (250.0));
    EXPECT_NEAR (measured, expected, expected * 0.1);
}

TEST (EnvelopePhaserDsp, DirtBackAtZeroReturnsTheCleanSignalExactly)
{
    // One phaser stays clean throughout, while the other runs with DIRT for the first half and
    // clean for the second. After 50 ms (2400 samples) of the second half the outputs must be
    // identical bit for bit.
    Settings clean;
    clean.oscillatorRate = 0.7f;
    clean.feedback = 0.6f;
    clean.drift = 0.4f;
    Settings dirty = clean;
    dirty.dirt = 100.0f;

    auto reference = makePhaser();
    auto phaser = makePhaser();
    const auto in = noiseSamples ((int) rate, 0.5f, 3);
    const int half = (int) in.size() / 2;

    std::vector<float> first (in.begin(), in.begin() + half), second (in.begin() + half, in.end());
    const auto referenceFirst = run (*reference, clean, first);
    const auto dirtyFirst = run (*phaser, dirty, first);
    // Confirms that DIRT changed the first half, so the later equality is not trivial.
    EXPECT_GT (std::abs (referenceFirst.back() - dirtyFirst.back()) + std::abs (referenceFirst[1000] - dirtyFirst[1000]), 0.0f);

    const auto referenceSecond = run (*reference, clean, second);
    const auto cleanedSecond = run (*phaser, clean, second);
    const size_t settled = (size_t) (0.05 * rate);
    for (size_t i = settled; i < second.size(); ++i)
        ASSERT_EQ (referenceSecond[i], cleanedSecond[i]) << i;
}

// DIRT does not feed the phaser core, so two phasers on the same input differ only in their DIRT
// paths. One has DIRT off until the middle, the other on, then off long enough for the blend to
// settle at 0: when both turn it on at the same block, the paths start from the same rest state.
TEST (EnvelopePhaserDsp, DirtTurnedOnAgainStartsFromRest)
{
    Settings clean;
    clean.oscillatorRate = 0.9f;
    clean.feedback = 0.7f;
    clean.drift = 0.5f;
    Settings dirty = clean;
    dirty.dirt = 100.0f;

    const auto in = noiseSamples ((int) (3 * rate), 0.5f, 11);
    const int third = (int) rate;
    auto segment = [&in] (int from, int to) { return std::vector<float> (in.begin() + from, in.begin() + to); };

    // Takes two seconds clean, then DIRT switches on.
    auto fresh = makePhaser();
    run (*fresh, clean, segment (0, 2 * third));
    const auto freshStart = run (*fresh, dirty, segment (2 * third, 3 * third));

    // Takes one second with DIRT, one clean, then DIRT again. The last second must match the fresh
    // phaser exactly.
    auto resumed = makePhaser();
    const auto firstDirt = run (*resumed, dirty, segment (0, third));
    run (*resumed, clean, segment (third, 2 * third));
    const auto resumedStart = run (*resumed, dirty, segment (2 * third, 3 * third));

    EXPECT_EQ (freshStart, resumedStart);
    // The DIRT path was heard before it stood still.
    auto cleanReference = makePhaser();
    const auto cleanFirst = run (*cleanReference, clean, segment (0, third));
    EXPECT_NE (firstDirt, cleanFirst);
}

// The mixer ramps its gains over 50 ms (2400 samples at 48 kHz) after each change of the wet proportion.
TEST (EnvelopePhaserDsp, WetProportionRampsAndSettles)
{
    Settings wet;
    wet.oscillatorRate = 0.5f;
    wet.feedback = 0.7f;
    wet.drift = 0.3f;
    Settings dry = wet;
    dry.wet = 0.0f;

    auto reference = makePhaser();
    auto phaser = makePhaser();
    // Three 100 ms segments of 4800 samples each; every switch of the wet proportion comes at a
    // segment start.
    const auto in = noiseSamples (3 * 4800, 0.5f, 23);
    std::vector<float> first (in.begin(), in.begin() + 4800), second (in.begin() + 4800, in.begin() + 9600),
        third (in.begin() + 9600, in.end());

    // Two phasers with identical histories give identical output.
    EXPECT_EQ (run (*phaser, wet, first), run (*reference, wet, first));

    // Switched fully dry, the output still differs from the input mid-ramp (sample 100) and equals
    // it exactly from sample 2400 on.
    const auto dryOut = run (*phaser, dry, second);
    run (*reference, wet, second);
    EXPECT_NE (dryOut[100], second[100]);
    for (size_t i = 2400; i < dryOut.size(); ++i)
        ASSERT_EQ (dryOut[i], second[i]) << i;

    const auto back = run (*phaser, wet, third);
    const auto stayed = run (*reference, wet, third);
    EXPECT_NE (back[100], stayed[100]);
    for (size_t i = 2400; i < back.size(); ++i)
        ASSERT_EQ (back[i], stayed[i]) << i;

    // On the way back to fully wet the wet gain climbs in equal steps, (i + 1) / 2400 at sample i
    // (the mixer sums the steps in float).
    for (size_t i = 0; i < 2400; i += 50)
    {
        // For example, sample 0 has wet gain 1/2400 and sample 1199 has gain 1/2.
        const float w = (float) (i + 1) / 2400.0f;
        ASSERT_NEAR (back[i], w * stayed[i] + (1.0f - w) * third[i], 1.0e-4f) << i;
    }
}

//==============================================================================
TEST (EnvelopePhaserDsp, BypassCopiesAndFreezesEverything)
{
    Settings s;
    s.oscillatorRate = 2.0f;
    s.feedback = 0.5f;
    s.drift = 0.5f;
    s.dirt = 40.0f;
    auto bypassedPhaser = makePhaser();
    auto reference = makePhaser();
    const auto in = noiseSamples (4096, 0.5f, 5);

    // Two phasers get the same history, so one of them can later serve as an unbypassed reference.
    run (*bypassedPhaser, s, in);
    run (*reference, s, in);
    const float phaseBefore = bypassedPhaser->lfoPhase;
    const float sweepBefore = bypassedPhaser->sweepPosition;

    std::vector<float> out (in.size(), 0.0f);
    auto bypassed = s;
    bypassed.bypassed = true;
    // Twenty bypassed blocks must copy the input exactly into a separate output buffer, while the
    // LFO phase and the sweep stay where they were.
    for (int block = 0; block < 20; ++block)
    {
        apply (*bypassedPhaser, bypassed);
        bypassedPhaser->processBlock (in.data(), out.data(), (int) in.size(), 0.0f);
        ASSERT_EQ (out, in);
    }
    EXPECT_EQ (bypassedPhaser->lfoPhase, phaseBefore);
    EXPECT_EQ (bypassedPhaser->sweepPosition, sweepBefore);

    // After bypass the phaser continues exactly like the reference that never saw it, so no state
    // moved while bypassed.
    const auto resumed = run (*bypassedPhaser, s, in);
    const auto continued = run (*reference, s, in);
    EXPECT_EQ (resumed, continued);
}

TEST (EnvelopePhaserDsp, ZeroLengthBlockChangesNothing)
{
    Settings s;
    s.oscillatorRate = 1.0f;
    s.feedback = 0.7f;
    s.dirt = 60.0f;
    auto phaser = makePhaser();
    auto reference = makePhaser();
    const auto in = noiseSamples (8192, 0.5f, 9);
    run (*phaser, s, in);
    run (*reference, s, in);

    // Five empty blocks, with a null output pointer, between identical histories. The next run
    // must match the phaser that never received them.
    for (int i = 0; i < 5; ++i)
    {
        apply (*phaser, s);
        phaser->processBlock (in.data(), nullptr, 0, 0.0f);
    }
    EXPECT_EQ (run (*phaser, s, in), run (*reference, s, in));
}

TEST (EnvelopePhaserDsp, BlocksLargerThanPreparedAreProcessedLikeSmallOnes)
{
    Settings s;
    s.oscillatorRate = 1.5f;
    s.feedback = 0.8f;
    s.drift = 0.3f;
    s.dirt = 30.0f;
    auto large = makePhaser();
    auto small = makePhaser();
    const auto in = noiseSamples (20000, 0.5f, 11);
    // Prepared for 512 but given all 20000 samples in one call, and compared with 8192-sample
    // chunks. Identical outputs show that the internal splitting of large blocks cannot be heard.
    const auto outLarge = run (*large, s, in, 0.0f, 20000);
    const auto outSmall = run (*small, s, in, 0.0f, 8192);
    EXPECT_EQ (outLarge, outSmall);
    for (const float x : outLarge)
        ASSERT_TRUE (std::isfinite (x));
}

//==============================================================================
TEST (EnvelopePhaserDsp, FreeOscillatorRisesInTwoAndAHalfSecondsAt02Hz)
{
    // At 0.2 Hz a cycle lasts 5 s, so each 1.25 s (60000 samples) is a quarter cycle, and the
    // position goes 0.5, 1, 0.5, 0.
    Settings s;
    s.oscillatorRate = 0.2f;
    auto phaser = makePhaser();

    std::vector<float> one (1, 0.0f);
    run (*phaser, s, one);
    EXPECT_EQ (phaser->sweepPosition, 0.0f);

    // After the first sample, n more samples end on the position of sample n. The phase is a float
    // summed once per sample, so each addition may round by half an ulp of a value below 1 (2^-25).
    int elapsed = 0;
    auto positionAfter = [&] (double seconds)
    {
        const auto n = (int) std::llround (seconds * rate);
        elapsed += n;
        run (*phaser, s, std::vector<float> ((size_t) n, 0.0f), 0.0f, 480);
        return phaser->sweepPosition;
    };
    for (const float expected : { 0.5f, 1.0f, 0.5f, 0.0f })
    {
        const float p = positionAfter (1.25);
        // The triangle doubles any phase error, hence the tolerance of 2 * elapsed * 2^-25. For
        // example, after 60000 samples it is about 0.0036.
        EXPECT_NEAR (p, expected, 2.0f * (float) elapsed * 0x1.0p-25f) << elapsed;
    }
}

TEST (EnvelopePhaserDsp, SyncedOscillatorFollowsHostPositionWhilePlaying)
{
    // Index 3 is eight beats per cycle, as the phase increment checked below shows. Host position
    // 2 is phase 0.25, which is position 0.5. The oscillator rate of 4 Hz plays no part while
    // synced.
    Settings s;
    s.sync = true;
    s.index = 3;
    s.position = 2.0;
    s.playing = true;
    s.oscillatorRate = 4.0f;
    auto phaser = makePhaser();

    for (int block = 0; block < 3; ++block)
    {
        run (*phaser, s, std::vector<float> (1, 0.0f));
        EXPECT_EQ (phaser->sweepPosition, 0.5f);
    }
    run (*phaser, s, std::vector<float> (blockSize, 0.0f));
    EXPECT_EQ (phaser->sweepPosition, 0.5f);
    // Every sample of the block restarted from 0.25; only the last increment remains.
    EXPECT_NEAR (phaser->lfoPhase, 0.25f + (float) (120.0 / 60.0 / 8.0 / rate), 1.0e-7f);
}

// An index outside the tables counts one bar per oscillator cycle and half a beat per vowel step:
// at beat 1 the oscillator is a quarter of a cycle in (position 0.5) and the grid is on step 2.
TEST (EnvelopePhaserDsp, SyncRateIndexOutsideTheTablesFallsBackToOneBarAndHalfABeat)
{
    // Covers a negative index, one just past the tables and one far past them.
    for (const int index : { -1, 7, 1000 })
    {
        Settings s;
        s.sync = true;
        s.index = index;
        s.position = 1.0;
        s.playing = true;
        auto oscillator = makePhaser();
        run (*oscillator, s, std::vector<float> (1, 0.0f));
        EXPECT_EQ (oscillator->sweepPosition, 0.5f) << index;

        // Vowel mode on a fresh phaser, at beat 1 with half a beat per step, must be on grid step
        // 2.
        s.mode = 2;
        auto vowels = makePhaser();
        run (*vowels, s, std::vector<float> (1, 0.0f));
        EXPECT_EQ (vowels->getLastVowelStep(), 2) << index;
    }
}

TEST (EnvelopePhaserDsp, SyncedOscillatorRunsAtTempoWhileHostIsStopped)
{
    // Index 0 with a stopped transport. The positions checked below show a half-second cycle, one
    // beat at 120 bpm, and the oscillator rate of 0.01 Hz plays no part.
    Settings s;
    s.sync = true;
    s.index = 0;
    s.bpm = 120.0;
    s.oscillatorRate = 0.01f;
    auto phaser = makePhaser();
    run (*phaser, s, std::vector<float> (1, 0.0f));
    EXPECT_EQ (phaser->sweepPosition, 0.0f);

    // 6000 samples, a quarter of the half-second cycle, so the position alternates between 0.5 and
    // the ends 1 and 0.
    const std::vector<float> quarterCycle ((size_t) (0.125 * rate), 0.0f);
    const float expected[] = { 0.5f, 1.0f, 0.5f, 0.0f, 0.5f };
    for (const float p : expected)
    {
        run (*phaser, s, quarterCycle);
        EXPECT_NEAR (phaser->sweepPosition, p, 1.0e-3f);
    }
}

TEST (EnvelopePhaserDsp, NegativeHostPositionGivesPositionAtOrBelowZero)
{
    for (const double position : { -0.5, -1.0, -3.7, -1000.25 })
    {
        Settings s;
        s.sync = true;
        s.index = 3;
        s.position = position;
        s.playing = true;
        auto phaser = makePhaser();
        const auto out = run (*phaser, s, noiseSamples (blockSize, 0.5f, 1));
        // fmod keeps the sign of its argument, so the phase is negative. For example, -0.5 beats
        // is phase -0.0625, and the triangle of that is 1 - |-0.125 - 1| = -0.125.
        const double phase = std::fmod (position / 8.0, 1.0);
        EXPECT_LE (phaser->sweepPosition, 0.0f) << position;
        EXPECT_FLOAT_EQ (phaser->sweepPosition, triangle (phase)) << position;
        // Positions below zero must still leave every output sample finite.
        for (const float x : out)
            ASSERT_TRUE (std::isfinite (x));
    }
}

TEST (EnvelopePhaserDsp, EnvelopePositionIsFifteenTimesTheFollower)
{
    Settings s;
    s.mode = 1;
    s.attackMs = 1.0f;
    s.releaseMs = 50.0f;
    // The release coefficient for 50 ms at 48 kHz, exp(-1/2400).
    const auto release = (float) std::exp (-1.0 / (50.0 * 0.001 * rate));

    auto phaser = makePhaser();
    // A constant -0.02 drives the follower to 0.02, since the follower tracks magnitude, and 15
    // times that gives position 0.3.
    run (*phaser, s, std::vector<float> ((size_t) rate, -0.02f));
    EXPECT_NEAR (phaser->envelopeLevel, 0.02f, 1.0e-5f);
    EXPECT_NEAR (phaser->sweepPosition, 0.3f, 1.0e-4f);

    // One release step from a known level.
    const float level = phaser->envelopeLevel;
    run (*phaser, s, std::vector<float> (1, 0.0f));
    // One silent sample decays the level by exactly one release step.
    EXPECT_FLOAT_EQ (phaser->envelopeLevel, release * level);
    EXPECT_FLOAT_EQ (phaser->sweepPosition, std::min (1.0f, 15.0f * phaser->envelopeLevel));

    auto loud = makePhaser();
    run (*loud, s, sine (440.0, (int) (0.2 * rate), 0.5f));
    // A 0.5-amplitude sine drives 15 times the level far past 1, so the position is held at 1.
    EXPECT_EQ (loud->sweepPosition, 1.0f);
}

TEST (EnvelopePhaserDsp, ManualPositionWalksBetweenVowels)
{
    struct Case
    {
        float manual, position;
        int current, next;
        float weight;
    };
    // The manual target spans five vowel steps of 0.2. A whole step sits on one vowel with weight
    // 1, and a half step lies halfway between two vowels' positions with weight 0.5. For example,
    // 0.5 lies halfway from vowel 2 to vowel 3, and 1.0 wraps round to vowel 0.
    const Case cases[] = { { 0.5f, 0.35f, 2, 3, 0.5f }, { 0.0f, 0.85f, 0, 1, 1.0f }, { 0.2f, 0.45f, 1, 2, 1.0f },
                           { 0.9f, 0.55f, 4, 0, 0.5f }, { 1.0f, 0.85f, 0, 1, 1.0f }, { 0.7f, 0.4f, 3, 4, 0.5f } };
    for (const auto& c : cases)
    {
        Settings s;
        s.mode = 2;
        s.manual = c.manual;
        auto phaser = makePhaser();
        // 50 ms runs past the 30 ms glide, so the position has reached the target.
        run (*phaser, s, std::vector<float> ((size_t) (0.05 * rate), 0.0f));
        EXPECT_NEAR (phaser->sweepPosition, c.position, 1.0e-5f) << c.manual;
        EXPECT_EQ (phaser->currentVowelIndex, c.current) << c.manual;
        EXPECT_EQ (phaser->nextVowelIndex, c.next) << c.manual;
        EXPECT_NEAR (phaser->vowelWeight, c.weight, 1.0e-5f) << c.manual;
    }
}

// The manual position ramps over 30 ms, 1440 samples at 48 kHz: from A (0) towards E (0.2) it passes
// 0.05 after 360 samples and 0.1 after 720, a quarter and half of the way from A's 0.85 to E's 0.45.
TEST (EnvelopePhaserDsp, ManualPositionGlidesToANewTargetOver30Ms)
{
    Settings s;
    s.mode = 2;
    s.manual = 0.0f;
    auto phaser = makePhaser();
    run (*phaser, s, std::vector<float> ((size_t) (0.05 * rate), 0.0f));
    ASSERT_NEAR (phaser->sweepPosition, 0.85f, 1.0e-6f);

    s.manual = 0.2f;
    struct Step
    {
        int samples;
        float position;
    };
    // Cumulative sample counts of 360, 720, 1440 and 1940 show a straight-line glide that arrives
    // at 1440 and then holds. Each step is run as a single block.
    for (const auto step : { Step { 360, 0.75f }, Step { 360, 0.65f }, Step { 720, 0.45f }, Step { 500, 0.45f } })
    {
        run (*phaser, s, std::vector<float> ((size_t) step.samples, 0.0f), 0.0f, step.samples);
        EXPECT_NEAR (phaser->sweepPosition, step.position, 1.0e-5f) << step.samples;
    }
}

// Five vowels have 120 orders; a shuffle that can only build cycles would reach 24 of them. A bag
// that follows a vowel never starts with it, but may start with any of the other four.
TEST (EnvelopePhaserDsp, ReshuffledBagsTakeEveryOrderAndNeverRepeatTheAvoidedVowel)
{
    EnvelopePhaserDsp phaser;
    // A fixed seed makes the shuffles repeatable from run to run.
    phaser.seedVowelOrder (2024);
    auto isPermutation = [] (std::array<int, 5> bag)
    {
        std::sort (bag.begin(), bag.end());
        return bag == std::array<int, 5> { 0, 1, 2, 3, 4 };
    };

    std::set<std::array<int, 5>> orders;
    // 3000 draws with no vowel to avoid must all be permutations and, together, must cover all 120
    // orders.
    for (int k = 0; k < 3000; ++k)
    {
        phaser.reshuffleVowelBag (-1);
        ASSERT_TRUE (isPermutation (phaser.getVowelBag())) << k;
        orders.insert (phaser.getVowelBag());
    }
    EXPECT_EQ (orders.size(), 120u);

    for (int avoid = 0; avoid < 5; ++avoid)
    {
        std::set<int> firsts;
        for (int k = 0; k < 400; ++k)
        {
            // Each bag that avoids a vowel must never start with it, and over 400 draws each of
            // the other four must appear first.
            phaser.reshuffleVowelBag (avoid);
            ASSERT_TRUE (isPermutation (phaser.getVowelBag())) << avoid;
            ASSERT_NE (phaser.getVowelBag()[0], avoid) << k;
            firsts.insert (phaser.getVowelBag()[0]);
        }
        EXPECT_EQ (firsts.size(), 4u) << avoid;
    }
}

// Index 2 is half a beat: 12000 samples at 120 bpm and 48 kHz.
TEST (EnvelopePhaserDsp, TempoLockedVowelsStepOnTheGridInShuffledBags)
{
    for (const std::uint32_t seed : { 1u, 7u, 42u, 1234u, 99991u })
    {
        SCOPED_TRACE (seed);
        Settings s;
        s.mode = 2;
        s.sync = true;
        s.index = 2;
        s.playing = true;
        auto phaser = makePhaser();
        phaser->seedVowelOrder (seed);

        const int block = 100;
        const double beatsPerSample = 120.0 / 60.0 / rate;
        std::vector<int> vowels;
        std::vector<float> silence (block, 0.0f);
        // 7200 blocks of 100 samples make 720000 samples, 15 s at 120 bpm, which is 60 half-beat
        // steps.
        for (int k = 0; k < 60 * 120; ++k)
        {
            // Host position, in beats, at the start of the block, as a playing transport would
            // report it.
            s.position = k * block * beatsPerSample;
            const int stepBefore = phaser->getLastVowelStep();
            run (*phaser, s, silence);
            const int lastSample = k * block + block - 1;
            // The step of the block's last sample, counted in 12000-sample steps from 0.
            ASSERT_EQ (phaser->getLastVowelStep(), lastSample / 12000) << k;
            if (phaser->getLastVowelStep() != stepBefore)
                vowels.push_back (phaser->currentVowelIndex);
            // On the grid the sweep sits exactly on the drawn vowel's position, with no blending
            // toward the next vowel.
            ASSERT_FLOAT_EQ (phaser->sweepPosition, EnvelopePhaserDsp::vowelPositions[(size_t) phaser->currentVowelIndex]);
            ASSERT_FLOAT_EQ (phaser->vowelWeight, 1.0f);
        }

        ASSERT_EQ (vowels.size(), 60u);
        // Each run of five steps is one bag and covers all five vowels.
        for (size_t bag = 0; bag + 5 <= vowels.size(); bag += 5)
        {
            const std::set<int> distinct (vowels.begin() + (long) bag, vowels.begin() + (long) bag + 5);
            EXPECT_EQ (distinct, (std::set<int> { 0, 1, 2, 3, 4 })) << bag;
        }
        // No vowel is drawn twice in a row, not even across the boundary between bags.
        for (size_t i = 1; i < vowels.size(); ++i)
            EXPECT_NE (vowels[i], vowels[i - 1]) << i;

        // Stopped, no step is taken; stopping resets the grid step, so a restart at the same place draws a new vowel.
        const int resting = phaser->currentVowelIndex;
        s.playing = false;
        run (*phaser, s, std::vector<float> (30000, 0.0f));
        EXPECT_EQ (phaser->currentVowelIndex, resting);
        EXPECT_EQ (phaser->getLastVowelStep(), -1);
        s.playing = true;
        run (*phaser, s, silence);
        EXPECT_NE (phaser->currentVowelIndex, resting);
    }
}

TEST (EnvelopePhaserDsp, InstancesDrawTheirOwnVowelSequences)
{
    Settings s;
    s.mode = 2;
    s.sync = true;
    s.index = 0;
    s.playing = true;
    // Two instances with no seeding, the same settings and the same input must still step through
    // different vowel orders.
    EnvelopePhaserDsp left, right;
    left.prepare (rate, blockSize);
    right.prepare (rate, blockSize);

    std::vector<int> leftVowels, rightVowels;
    const double beatsPerSample = 120.0 / 60.0 / rate;
    for (int k = 0; k < 200; ++k)
    {
        // One beat is 24000 samples, so 200 blocks of 3000 samples cover 25 grid steps.
        s.position = k * 3000 * beatsPerSample;
        run (left, s, std::vector<float> (3000, 0.0f));
        run (right, s, std::vector<float> (3000, 0.0f));
        leftVowels.push_back (left.currentVowelIndex);
        rightVowels.push_back (right.currentVowelIndex);
    }
    EXPECT_NE (leftVowels, rightVowels);
}

TEST (EnvelopePhaserDsp, DriftSeparatesLeftAndRightOnlyWhenSet)
{
    for (const float drift : { 0.0f, 0.5f })
    {
        Settings s;
        s.oscillatorRate = 0.3f;
        s.feedback = 0.7f;
        s.drift = drift;
        s.dirt = 20.0f;
        auto left = makePhaser();
        auto right = makePhaser();
        const auto in = noiseSamples ((int) rate, 0.5f, 13);
        // The same input and settings on channel 0 and channel 1.
        const auto outLeft = run (*left, s, in, 0.0f);
        const auto outRight = run (*right, s, in, 1.0f);

        double difference = 0.0;
        for (size_t i = 0; i < in.size(); ++i)
            difference = std::max (difference, (double) std::abs (outLeft[i] - outRight[i]));
        // Without drift the channel number changes nothing, even with DIRT on; with drift the
        // outputs part by more than 0.01.
        if (drift == 0.0f)
            EXPECT_EQ (difference, 0.0);
        else
            EXPECT_GT (difference, 0.01);
    }
}

TEST (EnvelopePhaserDsp, StereoPathMatchesTwoSeparateChannels)
{
    Settings free;
    free.oscillatorRate = 0.7f;
    free.feedback = 0.8f;
    free.feedbackCutoff = 300.0f;
    free.drift = 0.6f;
    free.dirt = 35.0f;
    free.wet = 0.7f;
    Settings envelope = free;
    envelope.mode = 1;
    envelope.vintage = false;
    envelope.dirt = 100.0f;
    envelope.attackMs = 0.2f;
    Settings steps;
    steps.mode = 2;
    steps.sync = true;
    steps.index = 0;
    steps.playing = true;
    steps.feedback = 0.95f;
    steps.drift = 1.0f;
    Settings manual;
    manual.mode = 2;
    manual.manual = 0.37f;
    manual.dirt = 60.0f;
    Settings locked;
    locked.sync = true;
    locked.playing = true;
    locked.index = 3;
    locked.dirt = 100.0f;
    locked.wet = 0.0f;
    // Free oscillators whose phases part, and ranges that differ: the channels sweep differently.
    Settings faster = free;
    faster.oscillatorRate = 3.1f;
    Settings modern = free;
    modern.vintage = false;

    struct Case
    {
        const char* name;
        Settings left, right;
        bool bypassRightSometimes;
    };
    // The last case bypasses the right phaser on every third block while the left one runs on.
    const Case cases[] { { "free", free, free, false },
                         { "free at different rates", free, faster, false },
                         { "free in different ranges", free, modern, false },
                         { "envelope", envelope, envelope, false },
                         { "vowel steps", steps, steps, false },
                         { "manual vowels", manual, manual, false },
                         { "host locked", locked, locked, false },
                         { "different settings", free, envelope, false },
                         { "right bypassed at times", steps, free, true } };

    // Capacity is 8192 samples, so 9000 and 20000 are processed in pieces.
    const std::vector<int> blocks { 512, 1, 7, 333, 20000, 0, 512, 4096, 9000, 64, 128 };
    int total = 0;
    for (const int n : blocks)
        total += n;

    const double beatsPerSample = 120.0 / 60.0 / rate;
    for (const auto& c : cases)
    {
        EnvelopePhaserDsp left, right;
        left.prepare (rate, blockSize);
        right.prepare (rate, blockSize);
        // Copies start with the same random engines, so the vowel bags match too.
        EnvelopePhaserDsp leftAlone (left), rightAlone (right);

        std::vector<float> stereoLeft = noiseSamples (total, 0.6f, 21), stereoRight = noiseSamples (total, 0.6f, 22);
        std::vector<float> aloneLeft (stereoLeft), aloneRight (stereoRight);

        int start = 0, k = 0;
        for (const int n : blocks)
        {
            // Every other block jumps the ramped settings, so the smoothers move as well.
            auto settingsFor = [&] (Settings s)
            {
                // Host position follows the running sample count, so the synced cases see a moving
                // transport.
                s.position = start * beatsPerSample;
                if (k % 2 == 1)
                {
                    s.dirt = 100.0f - s.dirt;
                    s.feedback *= 0.5f;
                    s.manual = 1.0f - s.manual;
                    s.wet = 1.0f - s.wet;
                }
                return s;
            };
            auto rightSettings = settingsFor (c.right);
            rightSettings.bypassed = c.bypassRightSometimes && k % 3 == 1;
            apply (left, settingsFor (c.left));
            apply (leftAlone, settingsFor (c.left));
            apply (right, rightSettings);
            apply (rightAlone, rightSettings);

            // processStereo on the pair, each alone through processBlock on channel 0 or 1. The
            // outputs and the sweep and vowel states must match bit for bit.
            EnvelopePhaserDsp::processStereo (left, right, stereoLeft.data() + start, stereoRight.data() + start, n);
            leftAlone.processBlock (aloneLeft.data() + start, aloneLeft.data() + start, n, 0.0f);
            rightAlone.processBlock (aloneRight.data() + start, aloneRight.data() + start, n, 1.0f);
            start += n;
            ++k;
        }

        EXPECT_EQ (stereoLeft, aloneLeft) << c.name;
        EXPECT_EQ (stereoRight, aloneRight) << c.name;
        for (const auto& [together, alone] : { std::pair<EnvelopePhaserDsp*, EnvelopePhaserDsp*> { &left, &leftAlone },
                                               std::pair<EnvelopePhaserDsp*, EnvelopePhaserDsp*> { &right, &rightAlone } })
        {
            EXPECT_EQ (together->sweepPosition, alone->sweepPosition) << c.name;
            EXPECT_EQ (together->currentVowelIndex, alone->currentVowelIndex) << c.name;
            EXPECT_EQ (together->vowelWeight, alone->vowelWeight) << c.name;
        }
    }
}

TEST (EnvelopePhaserDsp, StereoInputFiltersGiveWhatFilteringFirstGives)
{
    // The filters run inside the phaser's loop, or first where the phaser reads its input early
    // (envelope follower, dry/wet mixer); either way the result and the states match filtering first.
    Settings free;
    free.oscillatorRate = 0.7f;
    free.feedback = 0.9f;
    free.drift = 1.0f;
    Settings dirty = free;
    dirty.dirt = 100.0f;
    Settings envelope;
    envelope.mode = 1;
    envelope.dirt = 40.0f;
    Settings mixed = free;
    mixed.wet = 0.6f;

    struct Case
    {
        const char* name;
        Settings settings;
        float highPass, lowPass;
    };
    const Case cases[] { { "both filters", free, 200.0f, 8000.0f }, { "high-pass only", dirty, 120.0f, 20000.0f },
                         { "low-pass only", free, 20.0f, 3000.0f }, { "envelope", envelope, 200.0f, 8000.0f },
                         { "mixed", mixed, 300.0f, 5000.0f },       { "DIRT", dirty, 200.0f, 8000.0f } };
    const std::vector<int> blocks { 512, 1, 7, 333, 9000, 0, 64, 256 };
    int total = 0;
    for (const int n : blocks)
        total += n;

    for (const auto& c : cases)
    {
        EnvelopePhaserDsp left, right;
        left.prepare (rate, blockSize);
        right.prepare (rate, blockSize);
        EnvelopePhaserDsp leftFirst (left), rightFirst (right);
        WetPathFilters inside, first;
        for (auto* filters : { &inside, &first })
        {
            filters->prepare (rate);
            filters->setCutoffs (c.highPass, c.lowPass);
        }

        std::vector<float> insideLeft = noiseSamples (total, 0.6f, 31), insideRight = noiseSamples (total, 0.6f, 32);
        std::vector<float> firstLeft (insideLeft), firstRight (insideRight);
        int start = 0;
        for (const int n : blocks)
        {
            for (auto* phaser : { &left, &right, &leftFirst, &rightFirst })
                apply (*phaser, c.settings);
            // One path passes the filters into processStereo. The other runs the same filters over
            // the buffers first and then calls processStereo without them.
            EnvelopePhaserDsp::processStereo (left, right, insideLeft.data() + start, insideRight.data() + start, n, &inside);
            first.process (firstLeft.data() + start, firstRight.data() + start, n);
            EnvelopePhaserDsp::processStereo (leftFirst, rightFirst, firstLeft.data() + start, firstRight.data() + start, n);
            start += n;
        }

        EXPECT_EQ (insideLeft, firstLeft) << c.name;
        EXPECT_EQ (insideRight, firstRight) << c.name;
    }
}

TEST (EnvelopePhaserDsp, FollowingStagesInsideTheDirtLoopGiveWhatRunningThemAfterwardsGives)
{
    // The filtered path's mix and the output compressor run inside the DIRT blend's loop where the
    // phasers allow (DIRT running, their own mixers not); there the result must be that of running
    // them afterwards, block after block, so the running states are handed back too. Elsewhere the
    // stages are left to the caller.
    Settings dirty;
    dirty.oscillatorRate = 0.7f;
    dirty.feedback = 0.8f;
    dirty.drift = 1.0f;
    dirty.dirt = 100.0f;
    Settings lightDirt = dirty;
    lightDirt.dirt = 37.0f;
    Settings clean = dirty;
    clean.dirt = 0.0f;
    Settings mixing = dirty;
    mixing.wet = 0.6f;

    struct Case
    {
        const char* name;
        Settings first, later; // later from the middle block on
        bool mixesDry;
        std::array<float, 3> outputAmounts; // block k takes entry k % 3; 0 leaves the compressor out
        bool runsInside;
    };
    const Case cases[] { { "mix and compressor", dirty, lightDirt, true, { 60.0f, 100.0f, 25.0f }, true },
                         { "compressor alone", lightDirt, dirty, false, { 100.0f, 60.0f, 100.0f }, true },
                         { "mix alone", dirty, dirty, true, { 0.0f, 0.0f, 0.0f }, true },
                         { "compressor now and then", dirty, dirty, true, { 60.0f, 0.0f, 60.0f }, true },
                         { "DIRT fading out", dirty, clean, true, { 60.0f, 60.0f, 60.0f }, true },
                         { "DIRT off", clean, clean, true, { 60.0f, 100.0f, 60.0f }, false },
                         { "phasers' own mixers", mixing, mixing, true, { 60.0f, 100.0f, 60.0f }, false } };
    // Odd sizes, an empty block and one beyond the chunk capacity.
    const std::vector<int> blocks { 512, 1, 7, 333, 64, 9000, 0, 256, 511, 3, 160, 480, 96 };
    int total = 0;
    for (const int n : blocks)
        total += n;

    for (const auto& c : cases)
    {
        EnvelopePhaserDsp left, right;
        left.prepare (rate, blockSize);
        right.prepare (rate, blockSize);
        EnvelopePhaserDsp leftAfter (left), rightAfter (right);
        WetPathFilters filters, filtersAfter;
        OutputCompressor compressor, compressorAfter;
        for (auto* f : { &filters, &filtersAfter })
        {
            f->prepare (rate);
            f->setCutoffs (200.0f, 8000.0f);
        }
        for (auto* o : { &compressor, &compressorAfter })
            o->prepare (rate);

        // Loud noise with a quiet stretch, so the compressors both work and rest.
        std::vector<float> insideLeft = noiseSamples (total, 0.8f, 41), insideRight = noiseSamples (total, 0.8f, 42);
        // A stretch from one third to one half of the way through is cut to 1% of its level.
        for (int i = total / 3; i < total / 2; ++i)
            for (auto* samples : { &insideLeft, &insideRight })
                (*samples)[(size_t) i] *= 0.01f;
        std::vector<float> afterLeft (insideLeft), afterRight (insideRight);

        int start = 0, insideBlocks = 0;
        for (size_t k = 0; k < blocks.size(); ++k)
        {
            const int n = blocks[k];
            for (auto* phaser : { &left, &right, &leftAfter, &rightAfter })
                apply (*phaser, k < blocks.size() / 2 ? c.first : c.later);
            const float amount = c.outputAmounts[k % 3];
            // Whether the compressor takes part at all depends on isActive for the block's amount;
            // an amount of 0 leaves it out.
            const bool compressing = OutputCompressor::isActive (amount);
            const float wet = k % 2 == 0 ? 0.7f : 0.35f;
            // The dry input is copied before processing, because processStereo works in place and
            // overwrites the buffers.
            const std::array<std::vector<float>, 2> dry { std::vector<float> (insideLeft.begin() + start, insideLeft.begin() + start + n),
                                                          std::vector<float> (insideRight.begin() + start,
                                                                              insideRight.begin() + start + n) };
            // Dry mix first and then the compressor, the order that the folded path must
            // reproduce.
            auto finish = [&] (float* l, float* r, OutputCompressor& o)
            {
                if (c.mixesDry)
                    for (int i = 0; i < n; ++i)
                    {
                        l[i] = WetPathFilters::mixWithDry (l[i], dry[0][(size_t) i], wet);
                        r[i] = WetPathFilters::mixWithDry (r[i], dry[1][(size_t) i], wet);
                    }
                if (compressing)
                    o.process (amount, l, r, n);
            };

            EnvelopePhaserDsp::FollowingStages following;
            if (c.mixesDry)
            {
                following.dry = { dry[0].data(), dry[1].data() };
                following.wetProportion = wet;
            }
            if (compressing)
            {
                following.outputCompressor = &compressor;
                following.outputCompressorAmount = amount;
            }
            float* l = insideLeft.data() + start;
            float* r = insideRight.data() + start;
            // processStereo returns true when it ran the following stages itself; otherwise the
            // caller finishes the block as the reference does.
            if (EnvelopePhaserDsp::processStereo (left, right, l, r, n, &filters, &following))
                ++insideBlocks;
            else
                finish (l, r, compressor);

            l = afterLeft.data() + start;
            r = afterRight.data() + start;
            // The reference always runs the mix and the compressor after processStereo.
            EnvelopePhaserDsp::processStereo (leftAfter, rightAfter, l, r, n, &filtersAfter);
            finish (l, r, compressorAfter);
            start += n;
        }

        auto firstDifference = [] (const std::vector<float>& a, const std::vector<float>& b)
        { return std::mismatch (a.begin(), a.end(), b.begin()).first - a.begin(); };
        // A first mismatch at the total length means the whole signal matched.
        EXPECT_EQ (firstDifference (insideLeft, afterLeft), total) << c.name << ", left";
        EXPECT_EQ (firstDifference (insideRight, afterRight), total) << c.name << ", right";
        // The folding is expected only while DIRT is running and the phasers' own mixers are fully
        // wet.
        EXPECT_EQ (insideBlocks > 0, c.runsInside) << c.name << ": " << insideBlocks << " blocks inside";
    }
}

TEST (EnvelopePhaserDsp, OutputStaysFiniteWhenEverySettingJumpsBetweenExtremes)
{
    for (const double sampleRate : { 22050.0, 48000.0, 192000.0 })
    {
        EnvelopePhaserDsp phaser;
        phaser.prepare (sampleRate, 256);
        // A fixed seed, so any failure can be reproduced.
        juce::Random random (42);
        std::vector<float> block (256);

        for (int k = 0; k < 1500; ++k)
        {
            auto pick = [&random] (auto a, auto b) { return random.nextBool() ? a : b; };
            EnvelopePhaserDsp::Settings settings;
            // The modes drawn run from -1 to 3, the sync indices from -1 to 7, and the block sizes
            // from 0 to 256.
            settings.mode = ovalmist::sweepSourceForMode (random.nextInt ({ -1, 4 }));
            settings.vintageRange = random.nextBool();
            settings.oscillatorRate = pick (0.01f, 5.0f);
            settings.attackMs = pick (0.1f, 500.0f);
            settings.releaseMs = pick (10.0f, 2000.0f);
            settings.manualPositionTarget = pick (0.0f, 1.0f);
            settings.feedbackTarget = pick (0.0f, 0.99f);
            settings.feedbackHighPassCutoff = pick (10.0f, 5000.0f);
            settings.wetProportion = pick (0.0f, 1.0f);
            settings.tempoSync = random.nextBool();
            settings.syncRateIndex = random.nextInt ({ -1, 8 });
            settings.tempoBpm = pick (0.0, 999.0);
            // The host position is either negative, down to -1e4, or positive, up to 1e6.
            settings.hostPosition = pick (-1.0e4, 1.0e6) * random.nextDouble();
            settings.isPlaying = random.nextBool();
            settings.driftTarget = pick (0.0f, 1.0f);
            settings.compressorAmount = pick (0.0f, 100.0f);
            phaser.setSettings (settings);

            // Amplitudes of 1e-6, 1 or 8.
            const float amplitude = pick (1.0e-6f, pick (1.0f, 8.0f));
            for (auto& x : block)
                x = amplitude * (2.0f * random.nextFloat() - 1.0f);
            const int n = random.nextInt ({ 0, 257 });
            phaser.processBlock (block.data(), block.data(), n, (float) (k % 2));
            for (int i = 0; i < n; ++i)
                ASSERT_TRUE (std::isfinite (block[(size_t) i])) << sampleRate << " block " << k;
            ASSERT_TRUE (std::isfinite (phaser.sweepPosition));
        }
    }
}

//==============================================================================
TEST (EnvelopePhaserDsp, ProcessorResetsTheVowelGridWhenTransportStops)
{
    MiregliderAudioProcessor processor;
    // The seeds fix each channel's vowel order.
    processor.phaserLeft.seedVowelOrder (5);
    processor.phaserRight.seedVowelOrder (6);
    processor.setPlayConfigDetails (2, 2, rate, blockSize);
    setParameter (processor, "mode", 2.0f);
    setParameter (processor, "tempo_sync", 1.0f);
    processor.prepareToPlay (rate, blockSize);

    // Supplies bpm, the play state and a position in quarter notes to processBlock.
    FakePlayHead head;
    head.position.emplace();
    head.position->setBpm (120.0);
    head.position->setIsPlaying (true);
    processor.setPlayHead (&head);
    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;

    for (int block = 0; block < 200; ++block)
    {
        buffer.clear();
        // Quarter-note position at the start of each block, at 120 bpm.
        head.position->setPpqPosition (block * blockSize * 120.0 / 60.0 / rate);
        processor.processBlock (buffer, midi);
    }
    EXPECT_GE (processor.phaserLeft.getLastVowelStep(), 0);
    EXPECT_GE (processor.phaserRight.getLastVowelStep(), 0);

    // A single stopped block must put both channels' grid step back to -1.
    head.position->setIsPlaying (false);
    buffer.clear();
    processor.processBlock (buffer, midi);
    EXPECT_EQ (processor.phaserLeft.getLastVowelStep(), -1);
    EXPECT_EQ (processor.phaserRight.getLastVowelStep(), -1);

    // The next grid step after the restart draws a new vowel.
    const int resting = processor.phaserLeft.currentVowelIndex;
    head.position->setIsPlaying (true);
    buffer.clear();
    // The position has not moved since the stop, yet the restart draws a vowel different from the
    // one resting.
    processor.processBlock (buffer, midi);
    EXPECT_GE (processor.phaserLeft.getLastVowelStep(), 0);
    EXPECT_NE (processor.phaserLeft.currentVowelIndex, resting);
    // head is declared after processor and so is destroyed first; clearing the pointer keeps the
    // processor from keeping a pointer to it.
    processor.setPlayHead (nullptr);
}
