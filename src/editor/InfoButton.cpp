/*
 * Draws the tooltip toggle as a centred circle with an "i" in it: filled and bright while on, an
 * outline dimmed to 60% while off.
 */
#include "InfoButton.h"

InfoButton::InfoButton()
{
    setTitle ("Tooltips");
    setDescription ("Shows a line of help for the control under the mouse");
}

void InfoButton::paintButton (juce::Graphics& g, bool, bool)
{
    // The circle is 90% of the shorter side, so a 40 x 30 button gets d = 27 and a square at (6.5,
    // 1.5).
    const auto d = 0.9f * (float) juce::jmin (getWidth(), getHeight());
    const juce::Rectangle<float> square (((float) getWidth() - d) / 2.0f, ((float) getHeight() - d) / 2.0f, d, d);
    const auto on = getToggleState();

    if (on)
    {
        g.setColour (juce::Colour (0xff3a3a3a));
        g.fillEllipse (square);
    }

    g.setColour (juce::Colours::white.withAlpha (on ? 1.0f : 0.6f));
    const auto ringSide = juce::jmax (0.0f, d - 4.0f);
    g.drawEllipse (square.withSizeKeepingCentre (ringSide, ringSide), 2.0f);

    g.setFont (juce::Font (0.6f * d, juce::Font::bold));
    g.drawText ("i", square, juce::Justification::centred, false);
}
