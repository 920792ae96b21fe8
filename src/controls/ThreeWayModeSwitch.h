#pragma once

#include "FilmStripButton.h"

namespace saltmeadow
{
/** The three-position MODE switch: pressing or dragging selects the third of the width under the mouse. */
class ThreeWayModeSwitch : public FilmStripButton
{
public:
    ThreeWayModeSwitch();

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;

    /** The position that a mouse at this x (component coordinates) selects: 0, 1 or 2. */
    int positionForX (int x) const noexcept;

private:
    void selectPositionUnder (const juce::MouseEvent& e);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ThreeWayModeSwitch)
};
} // namespace saltmeadow
