#pragma once

#include <JuceHeader.h>

#include <array>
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
    void setCompressorAmount (float amount);
    void processBlock (const float* input, float* output, int numSamples, float channel);

    void setManualPositionTarget (float target);
    void setFeedbackTarget (float target);
    void setDriftTarget (float target);
    void setWetProportion (float proportion);

    void reshuffleVowelBag (int avoid);

    static constexpr std::array<double, 7> oscillatorBeatsTable { 1.0, 2.0, 4.0, 8.0, 16.0, 32.0, 64.0 };
    static constexpr std::array<double, 7> vowelStepBeatsTable { 0.25, 0.3333, 0.5, 0.6667, 1.0, 2.0, 4.0 };
    static constexpr std::array<float, 5> vowelPositions { 0.85f, 0.45f, 0.15f, 0.55f, 0.25f };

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

private:
    void processChunk (const float* input, float* output, int numSamples, float channelOffset, int sampleOffset);
    void processDirt (float* block, int numSamples);
    float nextRandom();

    using Smoother = juce::SmoothedValue<float, juce::ValueSmoothingTypes::Linear>;

    double sampleRate = 44100.0;
    int capacity = 0;

    juce::OwnedArray<juce::dsp::FirstOrderTPTFilter<float>> allpassStages;
    juce::dsp::FirstOrderTPTFilter<float> feedbackHighPass;
    juce::dsp::DryWetMixer<float> dryWetMixer;
    juce::dsp::Compressor<float> dirtCompressor;
    juce::dsp::StateVariableTPTFilter<float> levelMeterFilterIn, levelMeterFilterOut, dirtLowPass;

    Smoother feedbackSmoother, manualSmoother, driftSmoother, dirtMixSmoother, makeupSmoother, vowelSmoother;

    static constexpr float driftRate = 0.35f;
    float dirtAmount = -1.0f;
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

    std::vector<float> cleanBuffer;
};
