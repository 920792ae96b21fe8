#pragma once

#include <JuceHeader.h>

/** Scrolling arithmetic shared by the preset menu's two columns, which scroll the same way but
    measure their visible area differently. */
namespace MenuScrolling
{
/** The offset after a mouse-wheel move: 50 pixels per wheel unit, kept within the content. */
inline int afterWheel (int offset, int contentHeight, int visibleHeight, float wheelDeltaY)
{
    return juce::roundToInt (juce::jlimit (0.0f, (float) (contentHeight - visibleHeight), (float) offset - 50.0f * wheelDeltaY));
}

/** The smallest change of the offset that shows the whole row from `top` to `top + rowHeight`. */
inline int showingRow (int offset, int top, int rowHeight, int visibleHeight)
{
    if (top < offset)
        offset = top;
    if (top + rowHeight > offset + visibleHeight)
        offset = top + rowHeight - visibleHeight;
    return offset;
}
} // namespace MenuScrolling
