#pragma once

#include <JuceHeader.h>

#include <array>

/** The wet path's second-order Butterworth high-pass and low-pass on both channels. Each filter is
    in use only inside its range (high-pass above 21 Hz, low-pass below 19900 Hz); coefficients are
    rebuilt only when a cut-off has moved far enough to be heard. */
class WetPathFilters
{
public:
    /** Allocates the coefficient storage (20 Hz and 20 kHz) and clears the running states. */
    void prepare (double sampleRate);

    /** Takes the block's cut-offs in Hz. Never allocates. */
    void setCutoffs (float highPassHz, float lowPassHz);

    /** True when either filter is in use, i.e. the wet path differs from the phaser's input. */
    bool isActive() const noexcept { return highPassActive || lowPassActive; }

    /** Filters the samples in place; right may be null for a single channel. */
    void process (float* left, float* right, int numSamples) noexcept;

    static constexpr float highPassInUseAboveHz = 21.0f;
    static constexpr float lowPassInUseBelowHz = 19900.0f;

    // Smaller moves keep the current coefficients: the parameters step by 1 Hz and 10 Hz.
    static constexpr float highPassRetuneHz = 0.5f;
    static constexpr float lowPassRetuneHz = 5.0f;

private:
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
