#pragma once

#include <JuceHeader.h>

/** One channel of the phaser: four swept all-pass stages with feedback, the DIRT stage
    and the dry/wet mixer. The processor writes the public settings before every block. */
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

private:
    double sampleRate = 44100.0;
};
