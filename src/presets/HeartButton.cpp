/*
 * Draws the preset bar's heart: heartPath builds a closed outline from four cubic curves inside a
 * 2-pixel inset, and paint fills it red when favoriteShown is set or strokes it in translucent
 * white otherwise, in both cases brighter while hovered.
 */
#include "presets/HeartButton.h"

juce::Path HeartButton::heartPath (float width, float height)
{
    // For buttons under 4 px jmax keeps the size at zero, collapsing the heart to a point instead
    // of inverting it.
    const auto dw = juce::jmax (width - 4.0f, 0.0f);
    const auto dh = juce::jmax (height - 4.0f, 0.0f);
    const auto cx = 2.0f + dw / 2.0f;
    const auto cy = 2.0f + dh / 2.0f;
    const auto a = 0.35f * dw;
    const auto s = 0.4f * dh;

    juce::Path heart;
    heart.startNewSubPath (cx, cy + 0.3f * s);
    heart.cubicTo (cx, cy - 0.2f * s, cx - a, cy - 0.5f * s, cx - a, cy + 0.1f * s);
    heart.cubicTo (cx - a, cy + 0.5f * s, cx, cy + 0.7f * s, cx, cy + 0.9f * s);
    heart.cubicTo (cx, cy + 0.7f * s, cx + a, cy + 0.5f * s, cx + a, cy + 0.1f * s);
    heart.cubicTo (cx + a, cy - 0.5f * s, cx, cy - 0.2f * s, cx, cy + 0.3f * s);
    heart.closeSubPath();
    return heart;
}

void HeartButton::paint (juce::Graphics& g)
{
    const auto heart = heartPath ((float) getWidth(), (float) getHeight());
    if (favoriteShown)
    {
        g.setColour (juce::Colour (0xffff6b6b).withAlpha (hovered ? 1.0f : 0.85f));
        g.fillPath (heart);
    }
    else
    {
        g.setColour (juce::Colours::white.withAlpha ((juce::uint8) (hovered ? 0xcc : 0x80)));
        g.strokePath (heart, juce::PathStrokeType (1.5f));
    }
}
