#pragma once

#include <JuceHeader.h>

#include "engine/FloatLanes.h"

#include <array>

/** The wet path's second-order Butterworth high-pass and low-pass on both channels. Each filter is
    in use only inside its range (high-pass above 21 Hz, low-pass below 19900 Hz); coefficients are
    rebuilt only when a cut-off has moved far enough to be heard. */
class WetPathFilters
{
public:
    /** Allocates the coefficient storage (20 Hz and 20 kHz) and clears the running states. */
    void prepare (double sampleRate);

    /** Brings the running states to rest, keeping the coefficients. Never allocates. */
    void reset() noexcept { states = {}; }

    /** Takes the block's cut-offs in Hz. Never allocates. */
    void setCutoffs (float highPassHz, float lowPassHz);

    /** True when either filter is in use, i.e. the wet path differs from the phaser's input. */
    bool isActive() const noexcept { return highPassActive || lowPassActive; }

    /** Filters the samples in place; right may be null for a single channel. */
    void process (float* left, float* right, int numSamples) noexcept;

    /** The filtered path's output: its wet signal (the filtered and phased one) mixed linearly with
        the dry copy, on one channel (float) or on both in lanes (FloatLanes). */
    template <typename Value>
    static Value mixWithDry (Value wet, Value dry, float wetProportion) noexcept
    {
        return wet * wetProportion + dry * (1.0f - wetProportion);
    }

    bool isHighPassActive() const noexcept { return highPassActive; }
    bool isLowPassActive() const noexcept { return lowPassActive; }

    /** The filters in use (which the template arguments name) on both channels of a block, stepped
        one sample at a time inside another per-sample loop so that their recursions overlap with its
        own; the same arithmetic as process. next (i) returns sample i filtered, in lanes 0 and 1 (lanes
        2 and 3 zero), for i = 0, 1, ... in order; storeInto hands the running states back. */
    template <bool useHighPass, bool useLowPass>
    class StereoLanes
    {
    public:
        StereoLanes (const WetPathFilters& filters, const float* left, const float* right, int numSamples) noexcept;

        FloatLanes next (int i) noexcept
        {
            if constexpr (useHighPass && useLowPass)
            {
                // The high-pass (lanes 0 and 1) runs one sample ahead of the low-pass (lanes 2 and 3), so
                // one four-lane step serves both: the high-pass of sample i + 1 and the low-pass of sample
                // i, which takes the high-pass's output of the step before.
                const bool last = i + 1 == numSamples;
                const FloatLanes ahead = last ? FloatLanes {} : lanePair (left[i + 1], right[i + 1]);
                const FloatLanes held1 = s1, held2 = s2;
                highPassed = runBiquad (coefficients.data(), s1, s2, __builtin_shufflevector (ahead, highPassed, 0, 1, 4, 5));
                if (last)
                {
                    // No sample follows: the high-pass keeps its state for the next block.
                    s1 = __builtin_shufflevector (held1, s1, 0, 1, 6, 7);
                    s2 = __builtin_shufflevector (held2, s2, 0, 1, 6, 7);
                }
                return __builtin_shufflevector (highPassed, FloatLanes {}, 2, 3, 4, 5);
            }
            else
            {
                return runBiquad (coefficients.data(), s1, s2, lanePair (left[i], right[i]));
            }
        }

        void storeInto (WetPathFilters& filters) const noexcept;

    private:
        // Per lane, copied into this object, which the surrounding loop's stores cannot alias, so
        // they stay in registers.
        std::array<FloatLanes, 5> coefficients;
        FloatLanes s1, s2;
        FloatLanes highPassed {}; // the high-pass's last output, in lanes 0 and 1, when both filters run
        const float* left;
        const float* right;
        int numSamples;
    };

    static constexpr float highPassInUseAboveHz = 21.0f;
    static constexpr float lowPassInUseBelowHz = 19900.0f;

    // Smaller moves keep the current coefficients: the parameters step by 1 Hz and 10 Hz.
    static constexpr float highPassRetuneHz = 0.5f;
    static constexpr float lowPassRetuneHz = 5.0f;

private:
    // One step of a second-order section, with the arithmetic of juce::dsp::IIR::Filter::processSample,
    // on one channel (float) or on several in lanes (FloatLanes), with coefficients for all lanes
    // (float) or per lane (FloatLanes).
    template <typename Value, typename Coefficient>
    static Value runBiquad (const Coefficient* c, Value& s1, Value& s2, Value x) noexcept
    {
        const Value out = (c[0] * x) + s1;
        s1 = (c[1] * x) - (c[3] * out) + s2;
        s2 = (c[2] * x) - (c[4] * out);
        return out;
    }

    template <bool useHighPass, bool useLowPass>
    void run (float* left, float* right, int numSamples) noexcept;

    struct BiquadState
    {
        float s1 = 0.0f, s2 = 0.0f;
    };

    double sampleRate = 44100.0;
    float lastHighPassFrequency = 20.0f, lastLowPassFrequency = 20000.0f;
    bool highPassActive = false, lowPassActive = false;

    // The framework's coefficients (shared by both channels) and its per-sample arithmetic, with the
    // four running states kept together so one loop runs high-pass and low-pass of both channels
    // and their recursions overlap.
    juce::dsp::IIR::Coefficients<float>::Ptr highPassCoefficients, lowPassCoefficients;
    std::array<BiquadState, 4> states {}; // high-pass left, right, low-pass left, right
};
