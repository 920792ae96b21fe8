#include "WebsiteButtonLookAndFeel.h"
#include "OvalmistAssets.h"

namespace saltmeadow
{
WebsiteButtonLookAndFeel::WebsiteButtonLookAndFeel()
    : emblemSvg (juce::String::createStringFromData (OvalmistAssets::emblem_svg, OvalmistAssets::emblem_svgSize))
{
}

WebsiteButtonLookAndFeel::WebsiteButtonLookAndFeel (juce::String emblemSvgText)
    : emblemSvg (std::move (emblemSvgText))
{
}

float WebsiteButtonLookAndFeel::opacityFor (bool highlighted, bool down) noexcept
{
    if (down)
        return 0.6f;

    return highlighted ? 1.0f : 0.7f;
}

void WebsiteButtonLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                     bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    const auto svg = juce::parseXML (emblemSvg);

    if (svg == nullptr)
        return;

    const auto emblem = juce::Drawable::createFromSVG (*svg);

    if (emblem == nullptr)
        return;

    emblem->drawWithin (g, juce::Rectangle<float> ((float) button.getWidth(), (float) button.getHeight()),
                        juce::RectanglePlacement::centred,
                        opacityFor (shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown));
}

void WebsiteButtonLookAndFeel::drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool)
{
}
} // namespace saltmeadow
