/*
 * Builds the small knob: it passes its pop-up sizes to ValuePopupSlider, then sets a rotary drag
 * with no text box.
 */
#include "SliderWithPopup.h"

namespace saltmeadow
{
SliderWithPopup::SliderWithPopup()
    : ValuePopupSlider (popupWidth, popupHeight, popupLeftThreshold)
{
    setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
}
} // namespace saltmeadow
