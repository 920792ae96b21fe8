#include "WetPathFilters.h"

namespace
{
// One step of a second-order section, with the arithmetic of juce::dsp::IIR::Filter::processSample.
inline float runBiquad (const float* c, float& s1, float& s2, float x) noexcept
{
    const float out = (c[0] * x) + s1;
    s1 = (c[1] * x) - (c[3] * out) + s2;
    s2 = (c[2] * x) - (c[4] * out);
    return out;
}
} // namespace

void WetPathFilters::prepare (double newSampleRate)
{
    sampleRate = newSampleRate;
    lastHighPassFrequency = 20.0f;
    lastLowPassFrequency = 20000.0f;
    // Allocated here once; the audio thread later overwrites them in place.
    highPassCoefficients = juce::dsp::IIR::Coefficients<float>::makeHighPass (sampleRate, lastHighPassFrequency);
    lowPassCoefficients = juce::dsp::IIR::Coefficients<float>::makeLowPass (sampleRate, lastLowPassFrequency);
    states = {};
}

void WetPathFilters::setCutoffs (float highPassHz, float lowPassHz)
{
    highPassActive = highPassHz > highPassInUseAboveHz;
    lowPassActive = lowPassHz < lowPassInUseBelowHz;

    // Computed into plain arrays and copied into the existing coefficient storage: nothing allocates here.
    using ArrayCoefficients = juce::dsp::IIR::ArrayCoefficients<float>;

    if (std::abs (highPassHz - lastHighPassFrequency) > highPassRetuneHz)
    {
        lastHighPassFrequency = highPassHz;
        const auto coefficients = ArrayCoefficients::makeHighPass (sampleRate, highPassHz);
        *highPassCoefficients = coefficients;
    }

    if (std::abs (lowPassHz - lastLowPassFrequency) > lowPassRetuneHz)
    {
        lastLowPassFrequency = lowPassHz;
        const auto coefficients = ArrayCoefficients::makeLowPass (sampleRate, lowPassHz);
        *lowPassCoefficients = coefficients;
    }
}

void WetPathFilters::process (float* left, float* right, int numSamples) noexcept
{
    // Both channels and both filters in one loop, so the four recursions overlap.
    const float* highPass = highPassCoefficients->getRawCoefficients();
    const float* lowPass = lowPassCoefficients->getRawCoefficients();
    auto& [hpLeft, hpRight, lpLeft, lpRight] = states;
    const bool useHighPass = highPassActive, useLowPass = lowPassActive;

    auto filterSample = [&] (float x, BiquadState& highPassState, BiquadState& lowPassState)
    {
        if (useHighPass)
            x = runBiquad (highPass, highPassState.s1, highPassState.s2, x);
        if (useLowPass)
            x = runBiquad (lowPass, lowPassState.s1, lowPassState.s2, x);
        return x;
    };

    for (int i = 0; i < numSamples; ++i)
    {
        left[i] = filterSample (left[i], hpLeft, lpLeft);
        if (right != nullptr)
            right[i] = filterSample (right[i], hpRight, lpRight);
    }
}
