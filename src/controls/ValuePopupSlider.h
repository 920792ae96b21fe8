#pragma once

#include "ValuePopupStyle.h"

namespace saltmeadow
{
/** Adds to a slider class a value pop-up that shows while the control is pressed and dragged, and hands
    pop-up-menu clicks (right button, or Ctrl with the left button) to `onMidiLearnRequest` instead of
    moving the control. Only the pop-up's size and left threshold differ between the controls using it. */
template <typename SliderBase>
class ValuePopupSlider : public SliderBase
{
public:
    /** The value box; it lives on the control's topmost ancestor so that it can overlap neighbours. */
    class NumberPopup : public juce::Component
    {
    public:
        explicit NumberPopup (ValuePopupSlider& ownerToShow)
            : owner (ownerToShow)
        {
            setAlpha (0.0f);
        }

        void paint (juce::Graphics& g) override { ValuePopupStyle::paint (g, getLocalBounds(), owner.getTextFromValue (owner.getValue())); }

    private:
        ValuePopupSlider& owner;
        JUCE_DECLARE_NON_COPYABLE (NumberPopup)
    };

    ValuePopupSlider (int popupWidthToUse, int popupHeightToUse, int popupLeftThresholdToUse)
        : placement { popupWidthToUse, popupHeightToUse, popupLeftThresholdToUse }
    {
    }

    ~ValuePopupSlider() override
    {
        popupAnimator.cancelAllAnimations (false);
        popup.reset();
    }

    void mouseDown (const juce::MouseEvent& e) override
    {
        if (e.mods.isPopupMenu() || e.mods.isCtrlDown())
        {
            if (onMidiLearnRequest != nullptr && parameterID.isNotEmpty())
                onMidiLearnRequest (this, parameterID);

            return;
        }

        SliderBase::mouseDown (e);
        showPopup();
    }

    void mouseDrag (const juce::MouseEvent& e) override
    {
        SliderBase::mouseDrag (e);

        if (popup != nullptr)
            popup->repaint();
    }

    void mouseUp (const juce::MouseEvent& e) override
    {
        SliderBase::mouseUp (e);
        hidePopup();
    }

    void showPopup()
    {
        auto& host = ValuePopupStyle::topLevelOf (*this);

        popup = std::make_unique<NumberPopup> (*this);
        popup->setVisible (true);
        host.addAndMakeVisible (*popup);

        const auto controlBounds = host.getLocalArea (this, this->getLocalBounds());
        popup->setBounds (
            ValuePopupStyle::placeAbove (controlBounds, host.getWidth(), placement.width, placement.height, placement.leftThreshold));
        ValuePopupStyle::fadeIn (popupAnimator, *popup);
    }

    void hidePopup()
    {
        if (popup == nullptr)
            return;

        ValuePopupStyle::fadeOutAndHide (popupAnimator, *popup);

        // Only the pop-up hidden here goes: a press within the delay has made a new one that must stay.
        juce::Component::SafePointer<ValuePopupSlider> self (this);
        juce::Component::SafePointer<juce::Component> hidden (popup.get());

        juce::Timer::callAfterDelay (ValuePopupStyle::removalDelayMs,
                                     [self, hidden]
                                     {
                                         if (self != nullptr && self->popup != nullptr && self->popup.get() == hidden.getComponent())
                                             self->popup.reset();
                                     });
    }

    /** The pop-up while one exists (visible while pressed, hidden for a moment after the release). */
    NumberPopup* getPopup() const noexcept { return popup.get(); }

    std::function<void (juce::Component*, const juce::String&)> onMidiLearnRequest;
    juce::String parameterID;

private:
    struct Placement
    {
        int width, height, leftThreshold;
    };

    const Placement placement;
    std::unique_ptr<NumberPopup> popup;
    juce::ComponentAnimator popupAnimator;

    JUCE_DECLARE_NON_COPYABLE (ValuePopupSlider)
};
} // namespace saltmeadow
