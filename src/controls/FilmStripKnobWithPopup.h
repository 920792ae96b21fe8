#pragma once

#include "FilmStripKnob.h"

namespace saltmeadow
{
/** A film-strip knob that shows its value in a pop-up while dragged and hands pop-up-menu clicks
    (right button, or Ctrl with the left button) to `onMidiLearnRequest`. */
class FilmStripKnobWithPopup : public FilmStripKnob
{
public:
    /** The value box; it lives on the control's topmost ancestor so that it can overlap neighbours. */
    class NumberPopup : public juce::Component
    {
    public:
        explicit NumberPopup (FilmStripKnobWithPopup& ownerToShow);
        void paint (juce::Graphics& g) override;

    private:
        FilmStripKnobWithPopup& owner;
        JUCE_DECLARE_NON_COPYABLE (NumberPopup)
    };

    static constexpr int popupWidth = 70;
    static constexpr int popupHeight = 28;
    static constexpr int popupLeftThreshold = 40;

    FilmStripKnobWithPopup() = default;
    ~FilmStripKnobWithPopup() override;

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

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FilmStripKnobWithPopup)
};
} // namespace saltmeadow
