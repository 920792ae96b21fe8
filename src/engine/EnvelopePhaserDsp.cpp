#include "EnvelopePhaserDsp.h"

EnvelopePhaserDsp::EnvelopePhaserDsp() = default;

void EnvelopePhaserDsp::prepare (double newSampleRate, int)
{
    sampleRate = newSampleRate;
}

void EnvelopePhaserDsp::setCompressorAmount (float) {}
void EnvelopePhaserDsp::setManualPositionTarget (float) {}
void EnvelopePhaserDsp::setFeedbackTarget (float) {}
void EnvelopePhaserDsp::setDriftTarget (float) {}
void EnvelopePhaserDsp::setWetProportion (float) {}

void EnvelopePhaserDsp::processBlock (const float* input, float* output, int numSamples, float)
{
    if (input != output && numSamples > 0)
        std::copy (input, input + numSamples, output);
}
