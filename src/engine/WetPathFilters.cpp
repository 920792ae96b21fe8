/*
 * Filters the wet path in place, either per block through process or per sample inside another
 * loop through StereoLanes; both read the same coefficient objects and the four running states.
 * prepare must run first, since it allocates the coefficients that setCutoffs overwrites.
 * StereoLanes works on copies of the states, so storeInto must follow its loop or the next block
 * starts from the old states.
 */
#include "WetPathFilters.h"

#include <algorithm>
#include <tuple>
#include <utility>

void WetPathFilters::prepare (double newSampleRate)
{
    sampleRate = newSampleRate;
    // The start values lie just outside the in-use ranges, so a first cut-off of 21.4 Hz (1.4 Hz
    // from 20) retunes and turns the high-pass on, while 20.3 Hz does neither.
    lastHighPassFrequency = 20.0f;
    lastLowPassFrequency = 20000.0f;
    // Allocated here once; the audio thread later overwrites them in place.
    highPassCoefficients = juce::dsp::IIR::Coefficients<float>::makeHighPass (sampleRate, lastHighPassFrequency);
    lowPassCoefficients = juce::dsp::IIR::Coefficients<float>::makeLowPass (sampleRate, lastLowPassFrequency);
    states = {};
}

void WetPathFilters::setCutoffs (float highPassHz, float lowPassHz)
{
    // Activity follows every call, but a filter in use may keep coefficients up to the retune step
    // away from the requested cut-off.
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
    // With neither filter in use the samples are left as they are.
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

    // One channel: the left states are updated by reference and the right states stay untouched.
    if (right == nullptr)
    {
        for (int i = 0; i < numSamples; ++i)
            left[i] = filter (left[i], hpLeft.s1, hpLeft.s2, lpLeft.s1, lpLeft.s2);
        return;
    }

    // Both lanes share the coefficients; their states are loaded into lanes and written back to
    // states only after the loop.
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

template <bool useHighPass, bool useLowPass>
WetPathFilters::StereoLanes<useHighPass, useLowPass>::StereoLanes (const WetPathFilters& filters, const float* leftSamples,
                                                                   const float* rightSamples, int numSamplesInBlock) noexcept
    : left (leftSamples),
      right (rightSamples),
      numSamples (numSamplesInBlock)
{
    static_assert (useHighPass || useLowPass);
    const auto& [hpLeft, hpRight, lpLeft, lpRight] = filters.states;
    const float* highPass = filters.highPassCoefficients->getRawCoefficients();
    const float* lowPass = filters.lowPassCoefficients->getRawCoefficients();
    // Five coefficients per lane, in the order runBiquad reads them. With both filters, lanes 0
    // and 1 hold the high-pass ones and lanes 2 and 3 the low-pass ones; otherwise adding to a
    // zero vector puts the one filter's value in every lane.
    for (size_t k = 0; k < coefficients.size(); ++k)
    {
        if constexpr (useHighPass && useLowPass)
            coefficients[k] = FloatLanes { highPass[k], highPass[k], lowPass[k], lowPass[k] };
        else
            coefficients[k] = FloatLanes {} + (useHighPass ? highPass[k] : lowPass[k]);
    }

    if constexpr (useHighPass && useLowPass)
    {
        s1 = FloatLanes { hpLeft.s1, hpRight.s1, lpLeft.s1, lpRight.s1 };
        s2 = FloatLanes { hpLeft.s2, hpRight.s2, lpLeft.s2, lpRight.s2 };
        // An empty block skips this step, so storeInto hands the states back unchanged.
        if (numSamples > 0)
        {
            // The high-pass takes the block's first sample ahead; the low-pass waits for its output.
            const FloatLanes held1 = s1, held2 = s2;
            highPassed = runBiquad (coefficients.data(), s1, s2, lanePair (left[0], right[0]));
            // Indices 6 and 7 take lanes 2 and 3 of the held copy. The low-pass state goes back to
            // its value before the step, and what those lanes computed is discarded.
            s1 = __builtin_shufflevector (s1, held1, 0, 1, 6, 7);
            s2 = __builtin_shufflevector (s2, held2, 0, 1, 6, 7);
        }
    }
    else
    {
        // Copies suffice because the states are only read here; storeInto needs references.
        const auto& [left1, right1] = useHighPass ? std::pair (hpLeft, hpRight) : std::pair (lpLeft, lpRight);
        s1 = lanePair (left1.s1, right1.s1);
        s2 = lanePair (left1.s2, right1.s2);
    }
}

template <bool useHighPass, bool useLowPass>
void WetPathFilters::StereoLanes<useHighPass, useLowPass>::storeInto (WetPathFilters& filters) const noexcept
{
    auto& [hpLeft, hpRight, lpLeft, lpRight] = filters.states;
    if constexpr (useHighPass && useLowPass)
    {
        hpLeft = { s1[0], s2[0] };
        hpRight = { s1[1], s2[1] };
        lpLeft = { s1[2], s2[2] };
        lpRight = { s1[3], s2[3] };
    }
    else
    {
        // std::tie yields references, so these assignments write into filters.states.
        auto [left1, right1] = useHighPass ? std::tie (hpLeft, hpRight) : std::tie (lpLeft, lpRight);
        left1 = { s1[0], s2[0] };
        right1 = { s1[1], s2[1] };
    }
}

// The template is defined only in this file, so each allowed combination is instantiated here for
// callers elsewhere; the static_assert rules out the one with neither filter.
template class WetPathFilters::StereoLanes<true, true>;
template class WetPathFilters::StereoLanes<true, false>;
template class WetPathFilters::StereoLanes<false, true>;
