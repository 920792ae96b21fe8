#pragma once

#include "FilmStripKnob.h"
#include "ValuePopupSlider.h"

namespace saltmeadow
{
/** A large knob: a film-strip knob with the value pop-up and MIDI-learn click of ValuePopupSlider. */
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
