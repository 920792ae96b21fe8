#pragma once

#include "ValuePopupSlider.h"

namespace saltmeadow
{
/** A small rotary slider drawn by its look-and-feel that shows its value in a pop-up while dragged and
    hands pop-up-menu clicks (right button, or Ctrl with the left button) to `onMidiLearnRequest`. */
class SliderWithPopup : public ValuePopupSlider<juce::Slider>
{
public:
    static constexpr int popupWidth = 80;
    static constexpr int popupHeight = 28;
    static constexpr int popupLeftThreshold = 45;

    SliderWithPopup();

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SliderWithPopup)
};
} // namespace saltmeadow
