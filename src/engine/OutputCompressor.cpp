#include "OutputCompressor.h"

void OutputCompressor::prepare (double sampleRate)
{
    for (auto* compressor : { &outputCompressorLeft, &outputCompressorRight })
        compressor->prepare (sampleRate);
}

void OutputCompressor::process (float amountPercent, float* left, float* right, int numSamples) noexcept
{
    const float a = amountPercent / 100.0f;
    for (auto* compressor : { &outputCompressorLeft, &outputCompressorRight })
        compressor->set (thresholdDb + thresholdDbPerAmount * a, ratio + ratioPerAmount * a,
                         attackMs + attackMsPerAmount * a, releaseMs + releaseMsPerAmount * a);

    if (right != nullptr)
    {
        for (int i = 0; i < numSamples; ++i)
        {
            left[i] = outputCompressorLeft.process (left[i]);
            right[i] = outputCompressorRight.process (right[i]);
        }
    }
    else
    {
        for (int i = 0; i < numSamples; ++i)
            left[i] = outputCompressorLeft.process (left[i]);
    }
}
