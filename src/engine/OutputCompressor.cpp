#include "OutputCompressor.h"

#include "engine/InstructionSetBuilds.h"
#include "engine/PolynomialMath.h"

#include <algorithm>

namespace
{
// The envelopes' recursion runs sample by sample; the gains then run as a vectorised pass over a
// piece of this many samples, kept on the stack.
constexpr int pieceSize = 256;

// PeakCompressor::process's gain law with pow as 2^(exponent log2 v), v = envelope / threshold.
OVALMIST_WIDE_VECTOR_PASS void applyGains (const PeakCompressor& compressor, const float* envelope, float* samples, int numSamples) noexcept
{
    const float threshold = compressor.getThreshold(), thresholdInverse = compressor.getThresholdInverse();
    const float exponent = compressor.getGainExponent();
    for (int i = 0; i < numSamples; ++i)
    {
        const float gain = ovalmist::polynomial::exp2 (exponent * ovalmist::polynomial::log2 (envelope[i] * thresholdInverse));
        samples[i] = envelope[i] < threshold ? samples[i] : samples[i] * gain;
    }
}
} // namespace

void OutputCompressor::prepare (double sampleRate)
{
    for (auto* compressor : { &outputCompressorLeft, &outputCompressorRight })
        compressor->prepare (sampleRate);
    amountInUse = -1.0f;
}

void OutputCompressor::process (float amountPercent, float* left, float* right, int numSamples) noexcept
{
    if (amountPercent != amountInUse)
    {
        amountInUse = amountPercent;
        const float a = amountPercent / 100.0f;
        for (auto* compressor : { &outputCompressorLeft, &outputCompressorRight })
            compressor->set (thresholdDb + thresholdDbPerAmount * a, ratio + ratioPerAmount * a, attackMs + attackMsPerAmount * a,
                             releaseMs + releaseMsPerAmount * a);
    }

    float envelopeLeft[pieceSize], envelopeRight[pieceSize];
    for (int start = 0; start < numSamples; start += pieceSize)
    {
        const int n = std::min (pieceSize, numSamples - start);
        float* l = left + start;
        if (right != nullptr)
        {
            // Both recursions in one loop, so they overlap.
            float* r = right + start;
            for (int i = 0; i < n; ++i)
            {
                envelopeLeft[i] = outputCompressorLeft.followEnvelope (l[i]);
                envelopeRight[i] = outputCompressorRight.followEnvelope (r[i]);
            }
            applyGains (outputCompressorLeft, envelopeLeft, l, n);
            applyGains (outputCompressorRight, envelopeRight, r, n);
        }
        else
        {
            for (int i = 0; i < n; ++i)
                envelopeLeft[i] = outputCompressorLeft.followEnvelope (l[i]);
            applyGains (outputCompressorLeft, envelopeLeft, l, n);
        }
    }
}
