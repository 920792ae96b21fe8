#include "OutputCompressor.h"

#include "engine/InstructionSetBuilds.h"
#include "engine/PolynomialMath.h"

#include <algorithm>
#include <array>

namespace
{
// The envelopes' recursion runs sample by sample. The gains of each group of this many samples run
// as one vector step while the envelopes of the next group are followed, so the two overlap.
constexpr int groupSize = 8;

// PeakCompressor::process's gain law with pow as 2^(exponent log2 v), v = envelope / threshold.
struct GainLaw
{
    static GainLaw of (const PeakCompressor& compressor) noexcept
    {
        return { compressor.getThreshold(), compressor.getThresholdInverse(), compressor.getGainExponent() };
    }

    float apply (float sample, float envelope) const noexcept
    {
        const float gain = ovalmist::polynomial::exp2 (exponent * ovalmist::polynomial::log2 (envelope * thresholdInverse));
        return envelope < threshold ? sample : sample * gain;
    }

    float threshold, thresholdInverse, exponent;
};

// The gains of count samples (at most a group) whose envelopes are known, in place.
__attribute__ ((always_inline)) inline void applyGroupGains (const GainLaw& law, const float* envelopes, float* samples, int count) noexcept
{
    // Below the threshold a sample passes unchanged: a quiet group needs no gain law. A count
    // (rather than a flag) vectorises.
    int numAbove = 0;
    for (int i = 0; i < count; ++i)
        numAbove += envelopes[i] >= law.threshold ? 1 : 0;
    if (numAbove > 0)
        for (int i = 0; i < count; ++i)
            samples[i] = law.apply (samples[i], envelopes[i]);
}

template <size_t numChannels>
__attribute__ ((always_inline)) inline void compressInGroups (const std::array<PeakCompressor*, numChannels>& compressors,
                                                              std::array<float*, numChannels> samples, int numSamples) noexcept
{
    // Local followers: the samples written below cannot alias their envelopes. Two channels follow
    // in the lanes of one register, half the instructions of two scalar recursions, so more of the
    // next group fits in the processor's window beside the gains still running.
    auto followers = [&compressors]
    {
        if constexpr (numChannels == 2)
            return PeakCompressor::LanePair (*compressors[0], *compressors[1]);
        else
            return *compressors[0];
    }();
    std::array<GainLaw, numChannels> laws;
    for (size_t c = 0; c < numChannels; ++c)
        laws[c] = GainLaw::of (*compressors[c]);

    // The group being followed and the one before it.
    alignas (32) float envelopes[2][numChannels][groupSize];
    auto applyGains = [&](int start, int count) __attribute__ ((always_inline))
    {
        const int slot = (start / groupSize) & 1;
        for (size_t c = 0; c < numChannels; ++c)
            applyGroupGains (laws[c], envelopes[slot][c], samples[c] + start, count);
    };

    int start = 0;
    for (;; start += groupSize)
    {
        const int count = std::min (groupSize, numSamples - start);
        const int slot = (start / groupSize) & 1;
        for (int i = 0; i < count; ++i)
        {
            if constexpr (numChannels == 2)
            {
                const FloatLanes envelope = followers.followEnvelope (lanePair (samples[0][start + i], samples[1][start + i]));
                envelopes[slot][0][i] = envelope[0];
                envelopes[slot][1][i] = envelope[1];
            }
            else
            {
                envelopes[slot][0][i] = followers.followEnvelope (samples[0][start + i]);
            }
        }

        if (start + count >= numSamples)
            break;
        if (start > 0)
            applyGains (start - groupSize, groupSize);
    }
    if (start > 0)
        applyGains (start - groupSize, groupSize);
    applyGains (start, numSamples - start);

    if constexpr (numChannels == 2)
        followers.storeInto (*compressors[0], *compressors[1]);
    else
        *compressors[0] = followers;
}

OVALMIST_WIDE_VECTOR_PASS void compressStereo (PeakCompressor& left, PeakCompressor& right, float* leftSamples, float* rightSamples,
                                               int numSamples) noexcept
{
    compressInGroups<2> ({ &left, &right }, { leftSamples, rightSamples }, numSamples);
}

// The gains for envelopes followed elsewhere. Each gain law is a long chain of dependent steps: groups
// of several vectors per channel keep enough of them in flight. Grouped otherwise than in
// compressInGroups, the samples come out the same: a group is skipped only where the law would pass
// every sample unchanged (for finite envelopes; a NaN one comes from a non-finite sample in the
// same block, which the slice guard silences either way).
OVALMIST_WIDE_VECTOR_PASS void applyStereoGains (const PeakCompressor& left, const PeakCompressor& right, const float* leftEnvelopes,
                                                 const float* rightEnvelopes, float* leftSamples, float* rightSamples,
                                                 int numSamples) noexcept
{
    constexpr int passGroupSize = 32;
    const GainLaw leftLaw = GainLaw::of (left), rightLaw = GainLaw::of (right);
    auto applyBoth = [&](int start, int count) __attribute__ ((always_inline))
    {
        applyGroupGains (leftLaw, leftEnvelopes + start, leftSamples + start, count);
        applyGroupGains (rightLaw, rightEnvelopes + start, rightSamples + start, count);
    };
    int start = 0;
    for (; start + passGroupSize <= numSamples; start += passGroupSize)
        applyBoth (start, passGroupSize);
    applyBoth (start, numSamples - start);
}

OVALMIST_WIDE_VECTOR_PASS void compressMono (PeakCompressor& compressor, float* samples, int numSamples) noexcept
{
    compressInGroups<1> ({ &compressor }, { samples }, numSamples);
}
} // namespace

void OutputCompressor::prepare (double sampleRate)
{
    for (auto* compressor : { &outputCompressorLeft, &outputCompressorRight })
        compressor->prepare (sampleRate);
    amountInUse = -1.0f;
}

void OutputCompressor::setAmount (float amountPercent) noexcept
{
    if (amountPercent == amountInUse)
        return;

    amountInUse = amountPercent;
    const float a = amountPercent / 100.0f;
    for (auto* compressor : { &outputCompressorLeft, &outputCompressorRight })
        compressor->set (thresholdDb + thresholdDbPerAmount * a, ratio + ratioPerAmount * a, attackMs + attackMsPerAmount * a,
                         releaseMs + releaseMsPerAmount * a);
}

void OutputCompressor::process (float amountPercent, float* left, float* right, int numSamples) noexcept
{
    setAmount (amountPercent);
    if (numSamples <= 0)
        return;
    if (right != nullptr)
        compressStereo (outputCompressorLeft, outputCompressorRight, left, right, numSamples);
    else
        compressMono (outputCompressorLeft, left, numSamples);
}

void OutputCompressor::applyGains (const float* leftEnvelopes, const float* rightEnvelopes, float* left, float* right,
                                   int numSamples) const noexcept
{
    applyStereoGains (outputCompressorLeft, outputCompressorRight, leftEnvelopes, rightEnvelopes, left, right, numSamples);
}
