/*
 * Builds a two-frame film-strip toggle. After setImageInsets, paint draws the frame inside an
 * inset area; without insets, or without a drawable strip, the base class paints.
 */
#include "TwoWayToggle.h"

namespace saltmeadow
{
TwoWayToggle::TwoWayToggle()
    : FilmStripButton (2)
{
}

void TwoWayToggle::setImageInsets (int left, int right, int top, int bottom)
{
    insetLeft = left;
    insetRight = right;
    insetTop = top;
    insetBottom = bottom;
    useInsets = true;
}

void TwoWayToggle::paint (juce::Graphics& g)
{
    if (! useInsets || ! hasDrawableStrip())
    {
        FilmStripButton::paint (g);
        return;
    }

    const auto areaWidth = getWidth() - (insetLeft + insetRight);
    const auto areaHeight = getHeight() - (insetTop + insetBottom);

    // If the insets meet or cross, no area is left and nothing is drawn.
    if (areaWidth < 1 || areaHeight < 1)
        return;

    drawFrameInto (g, { insetLeft, insetTop, areaWidth, areaHeight });
}
} // namespace saltmeadow
