/*
 * Draws the about button as an SVG emblem and no text. The emblem is parsed once, in the
 * constructor, either from the embedded asset or from a given SVG string. drawButtonBackground
 * then draws it centred at an opacity chosen by opacityFor.
 */
#include "WebsiteButtonLookAndFeel.h"
#include "OvalmistAssets.h"

namespace saltmeadow
{
namespace
{
// Returns null when the text is not valid XML; createFromSVG can also return null for XML it
// cannot use.
std::unique_ptr<juce::Drawable> parseEmblem (const juce::String& svgText)
{
    const auto svg = juce::parseXML (svgText);
    return svg != nullptr ? juce::Drawable::createFromSVG (*svg) : nullptr;
}
} // namespace

// Turns the embedded bytes into a string and passes them on to the string constructor, so both
// constructors parse the same way.
WebsiteButtonLookAndFeel::WebsiteButtonLookAndFeel()
    : WebsiteButtonLookAndFeel (juce::String::createStringFromData (OvalmistAssets::emblem_svg, OvalmistAssets::emblem_svgSize))
{
}

WebsiteButtonLookAndFeel::WebsiteButtonLookAndFeel (const juce::String& emblemSvgText)
    : emblem (parseEmblem (emblemSvgText))
{
}

// The pressed state comes first, so a button that is both pressed and highlighted draws at 0.6.
float WebsiteButtonLookAndFeel::opacityFor (bool highlighted, bool down) noexcept
{
    if (down)
        return 0.6f;

    return highlighted ? 1.0f : 0.7f;
}

void WebsiteButtonLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                     bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    // If parsing failed, nothing is drawn and the button stays blank.
    if (emblem == nullptr)
        return;

    emblem->drawWithin (g, juce::Rectangle<float> ((float) button.getWidth(), (float) button.getHeight()),
                        juce::RectanglePlacement::centred, opacityFor (shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown));
}

// Empty so that the button's text never shows over the emblem.
void WebsiteButtonLookAndFeel::drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) {}
} // namespace saltmeadow
