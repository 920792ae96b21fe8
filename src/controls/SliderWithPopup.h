#pragma once

#include "ValuePopupSlider.h"

namespace saltmeadow
{
/** A small rotary knob drawn by its look-and-feel, with the value pop-up and MIDI-learn click of
    ValuePopupSlider. */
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
