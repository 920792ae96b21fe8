#include "engine/NonFiniteGuard.h"

#include <bit>
#include <cstdint>

bool NonFiniteGuard::allFinite (const float* samples, int numSamples) noexcept
{
    // An exponent of all ones (NaN or infinity) carries into the sign bit when one more exponent
    // step is added; integer arithmetic only, so the scan vectorises.
    std::uint32_t carried = 0;
    for (int i = 0; i < numSamples; ++i)
        carried |= ((std::bit_cast<std::uint32_t> (samples[i]) & 0x7f800000u) + 0x00800000u) & 0x80000000u;
    return carried == 0;
}

bool NonFiniteGuard::silenceNonFinite (juce::AudioBuffer<float>& buffer, int numSamples) noexcept
{
    bool found = false;
    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
    {
        if (allFinite (buffer.getReadPointer (channel), numSamples))
            continue;

        found = true;
        float* samples = buffer.getWritePointer (channel);
        for (int i = 0; i < numSamples; ++i)
            samples[i] = std::isfinite (samples[i]) ? samples[i] : 0.0f;
    }
    return found;
}
