#include "WetPathFilters.h"

#include <algorithm>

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
    if (highPassActive && lowPassActive)
        run<true, true> (left, right, numSamples);
    else if (highPassActive)
        run<true, false> (left, right, numSamples);
    else if (lowPassActive)
        run<false, true> (left, right, numSamples);
}

// Both filters of a channel in one loop, and two channels in SIMD lanes, so the recursions overlap.
template <bool useHighPass, bool useLowPass>
void WetPathFilters::run (float* left, float* right, int numSamples) noexcept
{
    const float* highPass = highPassCoefficients->getRawCoefficients();
    const float* lowPass = lowPassCoefficients->getRawCoefficients();
    auto& [hpLeft, hpRight, lpLeft, lpRight] = states;

    auto filter = [&] (auto x, auto& hp1, auto& hp2, auto& lp1, auto& lp2)
    {
        if constexpr (useHighPass)
            x = runBiquad (highPass, hp1, hp2, x);
        if constexpr (useLowPass)
            x = runBiquad (lowPass, lp1, lp2, x);
        return x;
    };

    if (right == nullptr)
    {
        for (int i = 0; i < numSamples; ++i)
            left[i] = filter (left[i], hpLeft.s1, hpLeft.s2, lpLeft.s1, lpLeft.s2);
        return;
    }

    FloatLanes hp1 = lanePair (hpLeft.s1, hpRight.s1), hp2 = lanePair (hpLeft.s2, hpRight.s2);
    FloatLanes lp1 = lanePair (lpLeft.s1, lpRight.s1), lp2 = lanePair (lpLeft.s2, lpRight.s2);
    for (int i = 0; i < numSamples; ++i)
    {
        const FloatLanes y = filter (lanePair (left[i], right[i]), hp1, hp2, lp1, lp2);
        left[i] = y[0];
        right[i] = y[1];
    }
    hpLeft = { hp1[0], hp2[0] };
    hpRight = { hp1[1], hp2[1] };
    lpLeft = { lp1[0], lp2[0] };
    lpRight = { lp1[1], lp2[1] };
}

WetPathFilters::StereoLanes::StereoLanes (const WetPathFilters& filters) noexcept
    : useHighPass (filters.highPassActive),
      useLowPass (filters.lowPassActive),
      hp1 (lanePair (filters.states[0].s1, filters.states[1].s1)),
      hp2 (lanePair (filters.states[0].s2, filters.states[1].s2)),
      lp1 (lanePair (filters.states[2].s1, filters.states[3].s1)),
      lp2 (lanePair (filters.states[2].s2, filters.states[3].s2))
{
    std::copy_n (filters.highPassCoefficients->getRawCoefficients(), highPass.size(), highPass.begin());
    std::copy_n (filters.lowPassCoefficients->getRawCoefficients(), lowPass.size(), lowPass.begin());
}
