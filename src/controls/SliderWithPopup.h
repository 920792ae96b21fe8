#pragma once

#include <JuceHeader.h>

namespace saltmeadow
{
/** A small rotary slider drawn by its look-and-feel that shows its value in a pop-up while dragged and
    hands pop-up-menu clicks (right button, or Ctrl with the left button) to `onMidiLearnRequest`. */
class SliderWithPopup : public juce::Slider
{
public:
    /** The value box; it lives on the control's topmost ancestor so that it can overlap neighbours. */
    class NumberPopup : public juce::Component
    {
    public:
        explicit NumberPopup (SliderWithPopup& ownerToShow);
        void paint (juce::Graphics& g) override;

    private:
        SliderWithPopup& owner;
        JUCE_DECLARE_NON_COPYABLE (NumberPopup)
    };

    static constexpr int popupWidth = 80;
    static constexpr int popupHeight = 28;
    static constexpr int popupLeftThreshold = 45;

    SliderWithPopup();
    ~SliderWithPopup() override;

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;

    void showPopup();
    void hidePopup();

    /** The pop-up while one exists (visible while pressed, hidden for a moment after the release). */
    NumberPopup* getPopup() const noexcept { return popup.get(); }

    std::function<void (juce::Component*, const juce::String&)> onMidiLearnRequest;
    juce::String parameterID;

private:
    std::unique_ptr<NumberPopup> popup;
    juce::ComponentAnimator popupAnimator;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SliderWithPopup)
};
} // namespace saltmeadow
