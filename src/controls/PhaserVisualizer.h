#pragma once

#include <JuceHeader.h>
#include <array>

namespace saltmeadow
{
/** The animated sweep display: a glowing sine wave, drifting particles, a scan-line grid, the mode's
    label, tempo and beat indicator, an attack/release icon and the vowel letters. It does not analyse
    audio; its owner copies the current settings into the public fields (or through `setControlValues`)
    and the display animates itself at 60 Hz. */
class PhaserVisualizer : public juce::Component, private juce::Timer
{
public:
    struct Particle
    {
        float x, y, velocityX, velocityY, size, brightness, twinklePhase, twinkleSpeed;
    };

    /** Plain control values from which the display fields are derived (raw values as the user sets them). */
    /** Raw control values from which the display fields are derived; defaults are the sound's defaults. */
    struct ControlValues
    {
        int modeIndex = 0;      // position of the MODE switch
        float tempoSync = 1.0f; // synced above 0.5
        float lfoFrequencyHz = 0.2f;
        float syncRate = 3.0f; // index 0 … 6
        float feedbackHpfCutoffHz = 10.0f;
        float attackMs = 98.5f;
        float releaseMs = 14.4f;
        float phasePositionPercent = 68.0f;
        float feedbackDepthPercent = 81.0f;
        float stereoDriftPercent = 50.0f;
        float compressorAmountPercent = 0.0f;
        int currentVowel = 0; // published by the sweep engine
        int nextVowel = 1;
        float vowelWeight = 1.0f;
        float sweepPosition = 0.5f;
        double bpm = 120.0; // host tempo and position
        double ppqPosition = 0.0;
    };

    static constexpr int numParticles = 60;

    PhaserVisualizer();
    ~PhaserVisualizer() override;

    /** Derives every display field from the control values and repaints. */
    void setControlValues (const ControlValues& values);

    /** One 1/60 s animation step of the particles and the sweep, without repainting. */
    void advanceAnimation();

    juce::Colour getModeColour() const noexcept;
    juce::String getModeLabelText() const;
    juce::String getSyncLabelText() const;
    juce::String getTempoLabelText() const;

    void paint (juce::Graphics& g) override;
    void resized() override;

    /** The picture under the display, of the display's size (an invalid image for none); call it
        after setting the size. With one, the display paints opaque, so its owner need not paint
        that part of itself 60 times a second. */
    void setPictureBehind (const juce::Image& picture);

    std::array<Particle, numParticles> particles;

    int mode = 0;
    float sweepPhase = 0.0f;
    float manualPhase = 0.0f;
    float lfoRateHz = 0.5f;
    float waveCycles = 3.0f;
    float attackMs = 100.0f;
    float releaseMs = 500.0f;
    float envelopeRateHz = 1.0f;
    float feedbackAmount = 0.5f;
    float driftAmount = 0.5f;
    float dirtAmount = 0.0f;
    int currentVowel = 0;
    int nextVowel = 1;
    float vowelWeight = 1.0f;
    bool vowelDisplay = false;
    float sweepPosition = 0.5f;
    bool vowelSync = false;
    double bpm = 120.0;
    bool showTempo = false;
    double ppqPosition = 0.0;
    int syncRateIndex = 3;
    bool useManualSyncLabels = false;
    float lfoFrequencyHz = 0.5f;
    float phasePositionPercent = 50.0f;

private:
    void timerCallback() override;

    void drawBackdrop (juce::Graphics& g, float width, float height, juce::Colour colour) const;
    static juce::Colour colourOfMode (int modeIndex) noexcept;
    void drawParticles (juce::Graphics& g, float width, float height, juce::Colour colour) const;
    void drawWaves (juce::Graphics& g, float width, float height, juce::Colour colour) const;
    void drawVowelDisplay (juce::Graphics& g, float width, float height, juce::Colour colour) const;
    void drawModeAndBPMDisplay (juce::Graphics& g, float width, juce::Colour colour) const;
    void drawEnvelopeIcon (juce::Graphics& g, float width, juce::Colour colour) const;

    std::array<juce::Image, 3> composedBackdrops; // one per mode colour, when there is a picture behind

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PhaserVisualizer)
};
} // namespace saltmeadow
