#include "SliderWithPopup.h"
#include "ValuePopupStyle.h"

namespace saltmeadow
{
SliderWithPopup::NumberPopup::NumberPopup (SliderWithPopup& ownerToShow)
    : owner (ownerToShow)
{
    setAlpha (0.0f);
}

void SliderWithPopup::NumberPopup::paint (juce::Graphics& g)
{
    ValuePopupStyle::paint (g, getLocalBounds(), owner.getTextFromValue (owner.getValue()));
}

SliderWithPopup::SliderWithPopup()
{
    setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
}

SliderWithPopup::~SliderWithPopup()
{
    popupAnimator.cancelAllAnimations (false);
    popup.reset();
}

void SliderWithPopup::mouseDown (const juce::MouseEvent& e)
{
    if (e.mods.isPopupMenu() || e.mods.isCtrlDown())
    {
        if (onMidiLearnRequest != nullptr && parameterID.isNotEmpty())
            onMidiLearnRequest (this, parameterID);

        return;
    }

    juce::Slider::mouseDown (e);
    showPopup();
}

void SliderWithPopup::mouseDrag (const juce::MouseEvent& e)
{
    juce::Slider::mouseDrag (e);

    if (popup != nullptr)
        popup->repaint();
}

void SliderWithPopup::mouseUp (const juce::MouseEvent& e)
{
    juce::Slider::mouseUp (e);
    hidePopup();
}

void SliderWithPopup::showPopup()
{
    auto& host = ValuePopupStyle::topLevelOf (*this);

    popup = std::make_unique<NumberPopup> (*this);
    popup->setVisible (true);
    host.addAndMakeVisible (*popup);

    const auto controlBounds = host.getLocalArea (this, getLocalBounds());
    popup->setBounds (ValuePopupStyle::placeAbove (controlBounds, host.getWidth(),
                                                   popupWidth, popupHeight, popupLeftThreshold));
    ValuePopupStyle::fadeIn (popupAnimator, *popup);
}

void SliderWithPopup::hidePopup()
{
    if (popup == nullptr)
        return;

    ValuePopupStyle::fadeOutAndHide (popupAnimator, *popup);

    // Only the pop-up hidden here goes: a press within the delay has made a new one that must stay.
    juce::Component::SafePointer<SliderWithPopup> self (this);
    juce::Component::SafePointer<juce::Component> hidden (popup.get());

    juce::Timer::callAfterDelay (ValuePopupStyle::removalDelayMs, [self, hidden]
    {
        if (self != nullptr && self->popup != nullptr && self->popup.get() == hidden.getComponent())
            self->popup.reset();
    });
}
} // namespace saltmeadow
