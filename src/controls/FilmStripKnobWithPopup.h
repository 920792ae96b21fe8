#pragma once

#include "FilmStripKnob.h"
#include "ValuePopupSlider.h"

namespace saltmeadow
{
/** A film-strip knob that shows its value in a pop-up while dragged and hands pop-up-menu clicks
    (right button, or Ctrl with the left button) to `onMidiLearnRequest`. */
class FilmStripKnobWithPopup : public ValuePopupSlider<FilmStripKnob>
{
public:
    static constexpr int popupWidth = 70;
    static constexpr int popupHeight = 28;
    static constexpr int popupLeftThreshold = 40;

    FilmStripKnobWithPopup();

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FilmStripKnobWithPopup)
};
} // namespace saltmeadow
