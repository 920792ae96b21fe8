#pragma once

#include <JuceHeader.h>

/** Keeps NaN and infinity out of the signal chain and away from the host. A non-finite sample
    anywhere in a recursive filter would otherwise stay in its state for good. */
class NonFiniteGuard
{
public:
    /** True when no sample is NaN or infinite. */
    static bool allFinite (const float* samples, int numSamples) noexcept;

    /** Replaces every NaN or infinite sample of the first numSamples of each channel by silence;
        true when there was one. */
    static bool silenceNonFinite (juce::AudioBuffer<float>& buffer, int numSamples) noexcept;
};
