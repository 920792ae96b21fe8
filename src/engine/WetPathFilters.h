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

    /** Both channels' filters in lanes 0 and 1, stepped one sample at a time inside another
        per-sample loop so that their recursions overlap with its own; the same arithmetic as
        process. storeInto hands the running states back. */
    class StereoLanes
    {
    public:
        explicit StereoLanes (const WetPathFilters& filters) noexcept;

        FloatLanes process (FloatLanes x) noexcept
        {
            // Which filters are in use does not change within a block: these branches are predicted.
            if (useHighPass)
                x = runBiquad (highPass.data(), hp1, hp2, x);
            if (useLowPass)
                x = runBiquad (lowPass.data(), lp1, lp2, x);
            return x;
        }

        void storeInto (WetPathFilters& filters) const noexcept
        {
            filters.states = { BiquadState { hp1[0], hp2[0] }, BiquadState { hp1[1], hp2[1] }, BiquadState { lp1[0], lp2[0] },
                               BiquadState { lp1[1], lp2[1] } };
        }

    private:
        // Coefficients copied into this object, which the surrounding loop's stores cannot alias, so
        // they stay in registers.
        std::array<float, 5> highPass, lowPass;
        bool useHighPass, useLowPass;
        FloatLanes hp1, hp2, lp1, lp2;
    };

    static constexpr float highPassInUseAboveHz = 21.0f;
    static constexpr float lowPassInUseBelowHz = 19900.0f;

    // Smaller moves keep the current coefficients: the parameters step by 1 Hz and 10 Hz.
    static constexpr float highPassRetuneHz = 0.5f;
    static constexpr float lowPassRetuneHz = 5.0f;

private:
    // One step of a second-order section, with the arithmetic of juce::dsp::IIR::Filter::processSample,
    // on one channel (float) or on both in lanes 0 and 1 (FloatLanes).
    template <typename Value>
    static Value runBiquad (const float* c, Value& s1, Value& s2, Value x) noexcept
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
