/*
 * Connects a slider and a parameter in both directions. The constructor gives the slider the
 * parameter's text conversions, default and mapping, then listens to both sides. A parameter
 * change on another thread only fills two atomics; applyPendingChange, called by the owner, later
 * shows it. showValue raises a flag while it sets the slider, and sliderValueChanged checks that
 * flag so a shown value is not written back to the parameter.
 */
#include "PolledSliderAttachment.h"

namespace saltmeadow
{
PolledSliderAttachment::PolledSliderAttachment (juce::RangedAudioParameter& parameterToUse, juce::Slider& sliderToUse,
                                                juce::UndoManager* undoManagerToUse)
    : parameter (parameterToUse),
      slider (sliderToUse),
      undoManager (undoManagerToUse)
{
    auto& p = parameter;
    slider.valueFromTextFunction = [&p] (const juce::String& text) { return (double) p.convertFrom0to1 (p.getValueForText (text)); };
    slider.textFromValueFunction = [&p] (double value) { return p.getText (p.convertTo0to1 ((float) value), 0); };
    // A double-click restores the parameter's default, converted from normalised units into slider
    // units.
    slider.setDoubleClickReturnValue (true, p.convertFrom0to1 (p.getDefaultValue()));

    // The slider maps through the parameter itself, so custom mappings and snapping come along.
    const auto& range = p.getNormalisableRange();
    juce::NormalisableRange<double> sliderRange (
        range.start, range.end, [&p] (double, double, double proportion) { return (double) p.convertFrom0to1 ((float) proportion); },
        [&p] (double, double, double value) { return (double) p.convertTo0to1 ((float) value); },
        [&p] (double, double, double value) { return (double) p.getNormalisableRange().snapToLegalValue ((float) value); });
    sliderRange.interval = range.interval;
    sliderRange.skew = range.skew;
    sliderRange.symmetricSkew = range.symmetricSkew;
    slider.setNormalisableRange (sliderRange);

    // Listening first, so that a change on another thread during the set-up is not lost.
    parameter.addListener (this);
    showValue (parameter.getValue());
    // Runs the slider's own change hook even when setValue found the value unchanged and sent no
    // notification.
    slider.valueChanged();
    slider.addListener (this);
}

PolledSliderAttachment::PolledSliderAttachment (juce::AudioProcessorValueTreeState& state, const juce::String& parameterID,
                                                juce::Slider& sliderToUse)
    : PolledSliderAttachment (*state.getParameter (parameterID), sliderToUse, state.undoManager)
{
}

PolledSliderAttachment::~PolledSliderAttachment()
{
    // Once removed, no callback of another thread is still running (the parameter's listener lock).
    parameter.removeListener (this);
    slider.removeListener (this);
}

void PolledSliderAttachment::applyPendingChange()
{
    // The exchange reads and clears the flag in one step, so a change stored after it raises the
    // flag again for the next poll. The acquire pairs with the release store below.
    if (changePending.exchange (false, std::memory_order_acquire))
        showValue (latestValue.load (std::memory_order_relaxed));
}

void PolledSliderAttachment::parameterValueChanged (int, float newValue)
{
    latestValue.store (newValue, std::memory_order_relaxed);

    // On the message thread the slider is set directly, and clearing the flag stops the next poll
    // from showing the same value again.
    if (juce::MessageManager::existsAndIsCurrentThread())
    {
        changePending.store (false, std::memory_order_relaxed);
        showValue (newValue);
        return;
    }

    // Release ordering makes the stored value visible before the flag.
    changePending.store (true, std::memory_order_release);
}

void PolledSliderAttachment::showValue (float normalisedValue)
{
    const juce::ScopedValueSetter<bool> showing (showingParameterValue, true);
    slider.setValue (parameter.convertFrom0to1 (normalisedValue), juce::sendNotificationSync);
}

void PolledSliderAttachment::sliderValueChanged (juce::Slider*)
{
    // These changes come from the parameter itself and must not be sent back.
    if (showingParameterValue)
        return;

    const auto newValue = parameter.convertTo0to1 ((float) slider.getValue());

    // Only a real difference reaches the host, so snapping to the same value notifies nothing.
    if (parameter.getValue() != newValue)
        parameter.setValueNotifyingHost (newValue);
}

void PolledSliderAttachment::sliderDragStarted (juce::Slider*)
{
    if (undoManager != nullptr)
        undoManager->beginNewTransaction();

    parameter.beginChangeGesture();
}

void PolledSliderAttachment::sliderDragEnded (juce::Slider*) { parameter.endChangeGesture(); }
} // namespace saltmeadow
