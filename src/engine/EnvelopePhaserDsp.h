#pragma once

#include <JuceHeader.h>

#include "engine/FloatLanes.h"
#include "engine/PeakCompressor.h"

#include <array>
#include <cmath>
#include <random>
#include <vector>

/** One channel of the phaser: four swept all-pass stages with feedback, the DIRT stage
    and the dry/wet mixer, driven by an oscillator, an envelope follower or the vowel walk.
    The processor writes the public settings before every block. */
class EnvelopePhaserDsp
{
public:
    EnvelopePhaserDsp();

    void prepare (double sampleRate, int blockSize);
    /** Brings every running state to rest, as after a long silence, keeping the settings and the
        oscillator phases. Safe on the audio thread (no allocation) once prepared. */
    void reset();
    void setCompressorAmount (float amount);
    void processBlock (const float* input, float* output, int numSamples, float channel);

    /** The same as left.processBlock (leftSamples, leftSamples, numSamples, 0.0f) followed by
        right.processBlock (rightSamples, rightSamples, numSamples, 1.0f), with the per-sample
        recursions of both channels computed together. */
    static void processStereo (EnvelopePhaserDsp& left, EnvelopePhaserDsp& right,
                               float* leftSamples, float* rightSamples, int numSamples);

    void setManualPositionTarget (float target);
    void setFeedbackTarget (float target);
    void setDriftTarget (float target);
    void setWetProportion (float proportion);

    void reshuffleVowelBag (int avoid);

    static constexpr std::array<double, 7> oscillatorBeatsTable { 1.0, 2.0, 4.0, 8.0, 16.0, 32.0, 64.0 };
    static constexpr std::array<double, 7> vowelStepBeatsTable { 0.25, 0.3333, 0.5, 0.6667, 1.0, 2.0, 4.0 };
    static constexpr std::array<float, 5> vowelPositions { 0.85f, 0.45f, 0.15f, 0.55f, 0.25f };

    /** tanh within a few float ulps, without branches or calls, so block loops vectorise. */
    static float hyperbolicTangent (float z) noexcept;

    static double oscillatorBeats (int index);
    static double vowelStepBeats (int index);

    // Per-block settings, written by the processor before processBlock.
    bool bypassed = false;
    bool vintageRange = true;
    int mode = 0;
    bool tempoSync = false;
    int syncRateIndex = 2;
    double tempoBpm = 120.0;
    double hostPosition = 0.0;
    double beatsPerSample = 0.0;
    bool isPlaying = false;
    bool wasPlaying = false;
    float oscillatorRate = 0.2f;
    float attackCoefficient = 0.99f;
    float releaseCoefficient = 0.999f;
    float feedbackHighPassCutoff = 500.0f;
    int lastVowelStep = -1;

    // Published for the editor's visualiser.
    float sweepPosition = 0.5f;
    int currentVowelIndex = 0;
    int nextVowelIndex = 1;
    float vowelWeight = 1.0f;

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
    // A chunk of at most capacity samples. The per-sample recursions run with the left and right
    // instances in SIMD lanes; a single channel passes the same instance and buffers as both.
    static void processChunk (EnvelopePhaserDsp& left, EnvelopePhaserDsp& right,
                              const float* inputLeft, const float* inputRight,
                              float* outputLeft, float* outputRight, int numSamples, int sampleOffset);
    static void runPhaserAndCompressor (EnvelopePhaserDsp& left, EnvelopePhaserDsp& right,
                                        const float* inputLeft, const float* inputRight, int numSamples);
    static void runDirtLowPassAndBlend (EnvelopePhaserDsp& left, EnvelopePhaserDsp& right,
                                        float* outputLeft, float* outputRight, int numSamples);

    // The block passes of one instance around those recursions.
    void prepareChunk (const float* input, int numSamples, int sampleOffset);
    void computePositions (const float* input, int numSamples, int sampleOffset);
    void computeCoefficients (int numSamples);
    void prepareDirt (int numSamples);
    void finishChunk (float* output, int numSamples);
    float nextRandom();

    using Smoother = juce::SmoothedValue<float, juce::ValueSmoothingTypes::Linear>;
    static void fillFromSmoother (Smoother& smoother, float* destination, int numSamples);

    double sampleRate = 44100.0;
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
    float vowelTarget = 0.5f;

    // Per-sample work buffers, sized in prepare.
    std::vector<float> positionBuffer, driftPhaseBuffer, feedbackBuffer, manualBuffer, driftBuffer,
                       coefficientA, coefficientB, coefficientC, feedbackGainBuffer, cleanBuffer, dirtyBuffer, gainBuffer, mixBuffer,
                       lowPassInputBuffer;

    JUCE_LEAK_DETECTOR (EnvelopePhaserDsp)
};
