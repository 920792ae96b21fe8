#pragma once

#include <JuceHeader.h>

namespace saltmeadow
{
/** The about button: the maker's emblem, dimmed when idle and pressed, and no text. */
class WebsiteButtonLookAndFeel : public juce::LookAndFeel_V4
{
public:
    /** Uses the embedded emblem. */
    WebsiteButtonLookAndFeel();
    /** Uses the given SVG document instead; an empty or unparsable one leaves the button blank. */
    explicit WebsiteButtonLookAndFeel (const juce::String& emblemSvgText);

    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    void drawButtonText (juce::Graphics& g, juce::TextButton& button, bool shouldDrawButtonAsHighlighted,
                         bool shouldDrawButtonAsDown) override;

    static float opacityFor (bool highlighted, bool down) noexcept;

private:
    // Parsed once: building a drawable from SVG costs far more than drawing it.
    std::unique_ptr<juce::Drawable> emblem;
};
} // namespace saltmeadow
