#pragma once

#include <JuceHeader.h>

namespace saltmeadow
{
/** The flat grey faces of the preset and A/B text buttons; the button's own colour is not used. */
class PresetButtonLookAndFeel : public juce::LookAndFeel_V4
{
public:
    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    juce::Font getTextButtonFont (juce::TextButton& button, int buttonHeight) override;
};
} // namespace saltmeadow
