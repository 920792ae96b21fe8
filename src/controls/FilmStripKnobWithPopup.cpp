/*
 * Builds the large knob, handing its pop-up width, height and left threshold to ValuePopupSlider.
 */
#include "FilmStripKnobWithPopup.h"

namespace saltmeadow
{
FilmStripKnobWithPopup::FilmStripKnobWithPopup()
    : ValuePopupSlider (popupWidth, popupHeight, popupLeftThreshold)
{
}
} // namespace saltmeadow
