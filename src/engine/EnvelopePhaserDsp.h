#pragma once

#include <JuceHeader.h>

#include "engine/FloatLanes.h"
#include "engine/OutputCompressor.h"
#include "engine/ParameterSet.h"
#include "engine/PeakCompressor.h"
#include "engine/RelaxedAtomic.h"
#include "engine/WetPathFilters.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

/** One channel of the phaser: four swept all-pass stages with feedback, the DIRT stage
    and the dry/wet mixer, driven by an oscillator, an envelope follower or the vowel walk.
    The processor hands it the block's settings before every block. */
class EnvelopePhaserDsp
{
public:
    /** What the processor decides once per block. The defaults are a fresh plug-in's parameter
        values with the host stopped. */
    struct Settings
    {
        bool bypassed = false;    // copy input to output; nothing runs, nothing advances
        bool vintageRange = true; // colour flag: sweep 80-2200 Hz when set, 300-6000 Hz when not
        ovalmist::SweepSource mode = ovalmist::SweepSource::oscillator;
        bool tempoSync = true;       // the oscillator and the vowel steps follow the host
        int syncRateIndex = 3;       // into the sync-rate tables; other values fall back
        double tempoBpm = 120.0;     // host tempo in beats per minute; 0 or less disables syncing
        double hostPosition = 0.0;   // host position in beats at the block's first sample
        bool isPlaying = false;      // host transport running
        float oscillatorRate = 0.2f; // free-running oscillator, Hz
        float attackMs = 98.5f;      // envelope follower time constants, ms
        float releaseMs = 14.4f;
        float manualPositionTarget = 0.68f;   // manual position, 0..1 of one walk through the five vowels
        float feedbackTarget = 0.81f;         // fraction of the filtered output fed back, 0..0.99
        float feedbackHighPassCutoff = 10.0f; // Hz
        float driftTarget = 0.5f;             // GLAZE depth as a fraction: 1 moves the cut-off by +/-25 %
        float wetProportion = 1.0f;           // fraction of wet signal in the output, 0..1
        float compressorAmount = 0.0f;        // DIRT amount in percent, 0..100, as for setCompressorAmount
    };

    EnvelopePhaserDsp();

    void prepare (double sampleRate, int blockSize);

    /** Takes the settings for the blocks that follow. Smoothed values ramp from where they are; a
        transport that stops here lets the first grid step after the restart draw a new vowel. */
    void setSettings (const Settings& settings);

    /** Brings every running state to rest, as after a long silence, keeping the settings and the
        oscillator phases. Safe on the audio thread (no allocation) once prepared. */
    void reset();
    void setCompressorAmount (float amount);
    void processBlock (const float* input, float* output, int numSamples, float channel);

    /** The stages that follow the phasers in the processor's chain, on both channels: the filtered
        path's mix with its dry signal (when dry is set) and the output compressor (when set). */
    struct FollowingStages
    {
        // Each channel's dry signal, numSamples long: a copy, or the samples themselves where
        // keepsInputForFollowingStages allows.
        std::array<const float*, 2> dry {};
        float wetProportion = 1.0f; // as for WetPathFilters::mixWithDry
        OutputCompressor* outputCompressor = nullptr;
        float outputCompressorAmount = 0.0f; // percent, as for OutputCompressor::process
    };

    /** The same as left.processBlock (leftSamples, leftSamples, numSamples, 0.0f) followed by
        right.processBlock (rightSamples, rightSamples, numSamples, 1.0f), with the per-sample
        recursions of both channels computed together. inputFilters, when given, filter the samples
        first, as inputFilters->process (leftSamples, rightSamples, numSamples) would; where the
        phaser allows, they run inside its per-sample loop so the two recursions overlap.
        following, when given, may run after the phasers the same way: where the DIRT path runs,
        neither phaser's own mixer does and the block fits one chunk, its last per-sample loop mixes
        each sample with the dry signal (WetPathFilters::mixWithDry) and follows the output
        compressor's envelopes, whose gains then apply as outputCompressor->process would. Returns
        true when the following stages ran (on every sample), false when they did not run at all
        and remain for the caller. */
    static bool processStereo (EnvelopePhaserDsp& left, EnvelopePhaserDsp& right, float* leftSamples, float* rightSamples, int numSamples,
                               WetPathFilters* inputFilters = nullptr, const FollowingStages* following = nullptr);

    /** True when processStereo, called next with these settings on numSamples samples and with
        following, runs the following stages and reads the samples unchanged up to its last loop
        (input filters, if any, run inside its serial loop). following.dry may then point at the
        samples themselves: each is read there before it is written. */
    static bool keepsInputForFollowingStages (const EnvelopePhaserDsp& left, const EnvelopePhaserDsp& right, int numSamples) noexcept;

    void reshuffleVowelBag (int avoid);

    /** Replaces the random device's seed of the vowel order, for reproducible sequences. */
    void seedVowelOrder (std::uint32_t seed);

    const std::array<int, 5>& getVowelBag() const noexcept { return vowelBag; }

    /** The tempo grid step of the last vowel change, -1 when none since the transport last stopped. */
    int getLastVowelStep() const noexcept { return lastVowelStep; }

    static constexpr std::array<float, 5> vowelPositions { 0.85f, 0.45f, 0.15f, 0.55f, 0.25f };

    /** Which instruction-set build of the dispatched loops runs on this processor, for benchmarks. */
    static const char* instructionSetBuilds();

    /** tanh within a few float ulps, without branches or calls, so block loops vectorise. */
    static float hyperbolicTangent (float z) noexcept;

    // Published for the editor's visualiser once per block (the vowel index when it changes).
    RelaxedAtomic<float> sweepPosition { 0.5f };
    RelaxedAtomic<int> currentVowelIndex { 0 };
    RelaxedAtomic<int> nextVowelIndex { 1 };
    RelaxedAtomic<float> vowelWeight { 1.0f };

    // Running state, readable for inspection.
    float lfoPhase = 0.0f;
    float envelopeLevel = 0.0f;
    float driftPhase = 0.0f;
    float feedbackState = 0.0f;

    /** TPT state-variable filter with constant coefficients, evaluated inline in the sample loops,
        on one filter (float) or on several in SIMD lanes (FloatLanes).
        highPass uses the arithmetic of juce::dsp::StateVariableTPTFilter; lowPass updates both
        integrator states by increments that depend only on the previous states and the input,
        which shortens the per-sample dependency chain (the same filter, up to float rounding). */
    template <typename Value>
    struct StateVariableFilter
    {
        Value highPass (Value x) noexcept
        {
            const Value yHP = h * (x - s1 * gR2 - s2);
            const Value yBP = yHP * g + s1;
            s1 = yHP * g + yBP;
            const Value yLP = yBP * g + s2;
            s2 = yBP * g + yLP;
            return yHP;
        }

        // s1' = s1 + 2g yHP, s2' = s2 + 2g yBP and yLP = (s2 + s2') / 2, with yHP and yBP expanded.
        Value lowPass (Value x) noexcept
        {
            const Value step1 = (e1 * x - d11 * s1) - e1 * s2;
            const Value step2 = (e2 * x + d21 * s1) - e2 * s2;
            const Value y = s2 + 0.5f * step2;
            s1 += step1;
            s2 += step2;
            return y;
        }

        Value g {}, h {}, gR2 {}, s1 {}, s2 {};
        Value e1 {}, d11 {}, e2 {}, d21 {};
    };

    struct StateVariable : StateVariableFilter<float>
    {
        void setup (double sampleRate, float cutoff, float resonance);
        void reset() { s1 = s2 = 0.0f; }
    };

private:
    template <size_t numChannels>
    using Instances = std::array<EnvelopePhaserDsp*, numChannels>;
    template <size_t numChannels>
    using Inputs = std::array<const float*, numChannels>;
    template <size_t numChannels>
    using Outputs = std::array<float*, numChannels>;

    // A chunk of at most capacity samples of one channel, or of two whose per-sample recursions
    // run together in SIMD lanes; true when following ran too (see processStereo).
    template <size_t numChannels>
    static bool processChunk (const Instances<numChannels>& dsps, const Inputs<numChannels>& inputs, const Outputs<numChannels>& outputs,
                              int numSamples, int sampleOffset, WetPathFilters* inputFilters = nullptr,
                              const FollowingStages* following = nullptr);
    // Which wet-path filters the serial loop runs on its input.
    enum class InputFilters
    {
        none,
        highPass,
        lowPass,
        both
    };
    // The serial loop writes the clean signal to the outputs when the DIRT path does not run, and
    // to the clean buffers, beside the compressed signal, when it does.
    template <size_t numChannels, bool withDirt, InputFilters inputFilterSet>
    static void runSerialLoop (const Instances<numChannels>& dsps, const Inputs<numChannels>& inputs, const Outputs<numChannels>& outputs,
                               int numSamples, WetPathFilters* inputFilters);
    static void runPhaserAndCompressor (const Instances<1>& dsps, const Inputs<1>& inputs, const Outputs<1>& outputs, bool withDirt,
                                        int numSamples);
    static void runPhaserAndCompressor (const Instances<2>& dsps, const Inputs<2>& inputs, const Outputs<2>& outputs, bool withDirt,
                                        int numSamples, WetPathFilters* inputFilters);
    template <size_t numChannels, bool mixesDry = false, bool followsOutput = false>
    static void runDirtLowPassAndBlend (const Instances<numChannels>& dsps, const Outputs<numChannels>& outputs, int numSamples,
                                        const FollowingStages* following = nullptr);
    static void runDirtAndFollowingStages (const Instances<2>& dsps, const Outputs<2>& outputs, int numSamples,
                                           const FollowingStages& following);

    static bool sharesChunks (const EnvelopePhaserDsp& left, const EnvelopePhaserDsp& right) noexcept;
    // Whether processStereo's following stages run in the last loop: processChunk then runs them.
    static bool runsFollowingStages (const EnvelopePhaserDsp& left, const EnvelopePhaserDsp& right, int numSamples) noexcept;

    // The block passes of one instance around those recursions.
    void prepareChunk (const float* input, int numSamples, int sampleOffset, bool keepSweep = false, const float* sweep = nullptr);
    bool mixesNextChunk() const noexcept;
    bool readsInputBeforeSerialLoop() const noexcept;
    bool followsTempo() const noexcept;
    float oscillatorIncrement() const noexcept;
    float driftIncrement() const noexcept;
    void advancePhases (int numSamples);
    // True when both oscillators took the same phases.
    static bool advancePhases (EnvelopePhaserDsp& left, EnvelopePhaserDsp& right, int numSamples);
    bool sweepsFreely() const noexcept;
    static bool sweepAlike (const EnvelopePhaserDsp& left, const EnvelopePhaserDsp& right) noexcept;
    bool computePositions (const float* input, int numSamples, int sampleOffset);
    void computeCoefficients (int numSamples, bool positionsArePhases, bool driftRamps, bool keepSweep, const float* sweep);
    void prepareDirt (int numSamples);
    bool isDirtIdle() const noexcept;
    void resetDirt();
    void finishChunk (float* output, int numSamples);
    void setWetProportion (float proportion);
    float nextRandom();

    using Smoother = juce::SmoothedValue<float, juce::ValueSmoothingTypes::Linear>;
    static void fillFromSmoother (Smoother& smoother, float* destination, int numSamples);

    // Until the first setSettings: tempo sync off at index 2, the feedback high-pass at 500 Hz.
    Settings settings { .tempoSync = false, .syncRateIndex = 2, .feedbackHighPassCutoff = 500.0f };
    double sampleRate = 44100.0;
    double beatsPerSample = 0.0;
    float attackCoefficient = 0.99f;
    float releaseCoefficient = 0.999f;
    // The settings the cached coefficients were worked out for; -1 when none yet.
    float attackMsInUse = -1.0f, releaseMsInUse = -1.0f, feedbackCutoffInUse = -1.0f;
    float feedbackHighPassG = 0.0f;
    bool wasPlaying = false;
    int capacity = 0;
    float channelOffset = 0.0f;
    bool mixingChunk = false;

    // All-pass stage states; the four stages share one cut-off, so one set of coefficients.
    std::array<float, 4> allpassStages {};
    float feedbackHighPassState = 0.0f;
    float feedbackHighPassTwoG = 0.0f;
    juce::dsp::DryWetMixer<float> dryWetMixer;
    float wetProportion = 1.0f;
    int wetRampRemaining = 0;
    PeakCompressor dirtCompressor;
    StateVariable levelMeterFilterIn, levelMeterFilterOut, dirtLowPass;

    Smoother feedbackSmoother, manualSmoother, driftSmoother, dirtMixSmoother, makeupSmoother, vowelSmoother;

    static constexpr float driftRate = 0.35f;
    float dirtAmount = -1.0f;
    bool dirtRestartPending = false; // the DIRT path sat idle and starts afresh when it runs again
    float levelSumIn = 0.0f, levelSumOut = 0.0f;
    float smoothedInputLevel = 0.0f, smoothedOutputLevel = 0.0f;
    float bitDepth = 16.0f;
    int holdLength = 1, holdCounter = 0;
    float heldSample = 0.0f;
    float drive = 1.0f;

    std::mt19937 randomEngine;
    std::array<int, 5> vowelBag {};
    bool vowelBagFilled = false;
    int vowelBagIndex = 0;
    int lastVowelStep = -1;
    float vowelTarget = 0.5f;

    // Per-sample work buffers, sized in prepare.
    std::vector<float> positionBuffer, driftPhaseBuffer, feedbackBuffer, manualBuffer, driftBuffer, coefficientA, coefficientB,
        coefficientC, feedbackGainBuffer, cleanBuffer, dirtyBuffer, gainBuffer, mixBuffer, lowPassInputBuffer, outputEnvelopeBuffer;

    JUCE_LEAK_DETECTOR (EnvelopePhaserDsp)
};
