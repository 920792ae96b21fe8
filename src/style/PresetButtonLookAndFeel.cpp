/*
 * Draws the flat faces of the preset and A/B text buttons. The background ignores the colour
 * passed in and the highlight flag: a pressed face is drawn flat, and otherwise the shade depends
 * on whether the pointer is over the button, with a soft shadow beneath it. The text size follows
 * the button height.
 */
#include "PresetButtonLookAndFeel.h"

namespace saltmeadow
{
void PresetButtonLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&, bool,
                                                    bool shouldDrawButtonAsDown)
{
    constexpr float cornerSize = 3.0f;
    const auto bounds = juce::Rectangle<float> ((float) button.getWidth(), (float) button.getHeight());

    // A pressed face has no shadow and returns early, so it looks pushed into the panel.
    if (shouldDrawButtonAsDown)
    {
        g.setColour (juce::Colour (0xff232323));
        g.fillRoundedRectangle (bounds, cornerSize);
        return;
    }

    // The hover shade follows the pointer over the button itself, not the framework's highlight flag.
    const auto face = button.isMouseOver (false) ? juce::Colour (0xff454545) : juce::Colour (0xff2a2a2a);

    // The shadow is the same rounded shape moved 2 px down, painted first so the face covers all
    // of it except the lower edge.
    g.setColour (juce::Colour (0x33000000));
    g.fillRoundedRectangle (bounds.translated (0.0f, 2.0f), cornerSize);
    g.setColour (face);
    g.fillRoundedRectangle (bounds, cornerSize);
}

juce::Font PresetButtonLookAndFeel::getTextButtonFont (juce::TextButton&, int buttonHeight)
{
    // Half the button height: a 24 px button gets a 12-point font.
    return juce::Font ((float) buttonHeight * 0.5f);
}
} // namespace saltmeadow
