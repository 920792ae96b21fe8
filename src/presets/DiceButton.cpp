/*
 * Draws a rounded outline inset 4 px and five pips scaled from the inner width.
 */
#include "presets/DiceButton.h"

void DiceButton::paint (juce::Graphics& g)
{
    // jmax keeps the sizes at zero for a button under 8 px. Example, 32 px wide: sw = 24, so the
    // pip radius is 1.92 and the corner pips sit 6 px inside the outline, at 10 and 22.
    const auto sw = (float) juce::jmax (getWidth() - 8, 0);
    const auto sh = (float) juce::jmax (getHeight() - 8, 0);
    g.setColour (juce::Colours::white.withAlpha ((juce::uint8) (hovered ? 0xe6 : 0x99)));
    g.drawRoundedRectangle (4.0f, 4.0f, sw, sh, 3.0f, 1.5f);

    const auto r = 0.08f * sw;
    const auto q = 0.25f * sw;
    const juce::Point<float> pips[] = { { 4.0f + sw / 2.0f, 4.0f + sh / 2.0f },
                                        { 4.0f + q, 4.0f + q },
                                        { 4.0f + sw - q, 4.0f + q },
                                        { 4.0f + q, 4.0f + sh - q },
                                        { 4.0f + sw - q, 4.0f + sh - q } };
    for (const auto& centre : pips)
        g.fillEllipse (centre.x - r, centre.y - r, 2.0f * r, 2.0f * r);
}
