#include "FilmStripKnobWithPopup.h"
#include "ValuePopupStyle.h"

namespace saltmeadow
{
FilmStripKnobWithPopup::NumberPopup::NumberPopup (FilmStripKnobWithPopup& ownerToShow)
    : owner (ownerToShow)
{
    setAlpha (0.0f);
}

void FilmStripKnobWithPopup::NumberPopup::paint (juce::Graphics& g)
{
    ValuePopupStyle::paint (g, getLocalBounds(), owner.getTextFromValue (owner.getValue()));
}

FilmStripKnobWithPopup::~FilmStripKnobWithPopup()
{
    popupAnimator.cancelAllAnimations (false);
    popup.reset();
}

void FilmStripKnobWithPopup::mouseDown (const juce::MouseEvent& e)
{
    if (e.mods.isPopupMenu() || e.mods.isCtrlDown())
    {
        if (onMidiLearnRequest != nullptr && parameterID.isNotEmpty())
            onMidiLearnRequest (this, parameterID);

        return;
    }

    FilmStripKnob::mouseDown (e);
    showPopup();
}

void FilmStripKnobWithPopup::mouseDrag (const juce::MouseEvent& e)
{
    FilmStripKnob::mouseDrag (e);

    if (popup != nullptr)
        popup->repaint();
}

void FilmStripKnobWithPopup::mouseUp (const juce::MouseEvent& e)
{
    FilmStripKnob::mouseUp (e);
    hidePopup();
}

void FilmStripKnobWithPopup::showPopup()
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

void FilmStripKnobWithPopup::hidePopup()
{
    if (popup == nullptr)
        return;

    ValuePopupStyle::fadeOutAndHide (popupAnimator, *popup);

    // Only the pop-up hidden here goes: a press within the delay has made a new one that must stay.
    juce::Component::SafePointer<FilmStripKnobWithPopup> self (this);
    juce::Component::SafePointer<juce::Component> hidden (popup.get());

    juce::Timer::callAfterDelay (ValuePopupStyle::removalDelayMs, [self, hidden]
    {
        if (self != nullptr && self->popup != nullptr && self->popup.get() == hidden.getComponent())
            self->popup.reset();
    });
}
} // namespace saltmeadow
