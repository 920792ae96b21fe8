/*
 * Tracks hover for repainting and turns a mouse release into onClick, depending on where the
 * release happens and on acceptsClicks.
 */
#include "presets/PresetBarButton.h"

PresetBarButton::PresetBarButton() { setMouseCursor (juce::MouseCursor::PointingHandCursor); }

void PresetBarButton::mouseEnter (const juce::MouseEvent&)
{
    hovered = true;
    repaint();
}

void PresetBarButton::mouseExit (const juce::MouseEvent&)
{
    hovered = false;
    repaint();
}

void PresetBarButton::mouseUp (const juce::MouseEvent& event)
{
    const auto position = event.getPosition();
    // A press that is dragged off the button and released outside it counts as no click.
    if (position.x < 0 || position.y < 0 || position.x >= getWidth() || position.y >= getHeight())
        return;
    if (acceptsClicks() && onClick)
        onClick();
}
