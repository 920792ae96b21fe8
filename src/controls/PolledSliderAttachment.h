#pragma once

#include <JuceHeader.h>

#include <atomic>

namespace saltmeadow
{
/** Ties a slider to a parameter as the framework's slider attachment does (range with skew and
    snapping, text conversions, the default on double-click, a change gesture and a new undo
    transaction per drag, no feedback between the two), except that a parameter change on another
    thread posts no message: posting can allocate, and the audio thread changes parameters when a
    mapped MIDI controller moves. Such a change only stores the value and raises a flag, and the
    owner's timer shows it through applyPendingChange(). Changes on the message thread show at once. */
class PolledSliderAttachment : private juce::AudioProcessorParameter::Listener, private juce::Slider::Listener
{
public:
    PolledSliderAttachment (juce::RangedAudioParameter& parameter, juce::Slider& slider, juce::UndoManager* undoManager = nullptr);
    PolledSliderAttachment (juce::AudioProcessorValueTreeState& state, const juce::String& parameterID, juce::Slider& slider);
    ~PolledSliderAttachment() override;

    /** Shows the parameter's latest value if it changed on another thread since the last call. */
    void applyPendingChange();

private:
    void parameterValueChanged (int parameterIndex, float newValue) override;
    void parameterGestureChanged (int, bool) override {}

    void sliderValueChanged (juce::Slider*) override;
    void sliderDragStarted (juce::Slider*) override;
    void sliderDragEnded (juce::Slider*) override;

    void showValue (float normalisedValue);

    juce::RangedAudioParameter& parameter;
    juce::Slider& slider;
    juce::UndoManager* const undoManager;
    std::atomic<float> latestValue { 0.0f };
    std::atomic<bool> changePending { false };
    bool showingParameterValue = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PolledSliderAttachment)
};
} // namespace saltmeadow
