#pragma once

#include "FilmStripButton.h"

namespace saltmeadow
{
/** A two-position film-strip toggle: the base class's click flips it. With insets it draws its frame in a smaller area of a larger
    clickable component. */
class TwoWayToggle : public FilmStripButton
{
public:
    TwoWayToggle();

    /** Stores the insets in pixels and switches the inset drawing on. */
    void setImageInsets (int left, int right, int top, int bottom);

    void paint (juce::Graphics& g) override;

    int insetLeft = 0;
    int insetRight = 0;
    int insetTop = 0;
    int insetBottom = 0;
    bool useInsets = false;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TwoWayToggle)
};
} // namespace saltmeadow
