/*
 * Loads an embedded SVG once and paints a recoloured copy inside an 8-pixel inset, black turned
 * white when enabled, grey when not.
 */
#include "presets/IconBarButton.h"

#include "OvalmistAssets.h"

IconBarButton::IconBarButton (const char* svgResourceName)
{
    int size = 0;
    if (const auto* data = OvalmistAssets::getNamedResource (svgResourceName, size))
        icon = juce::Drawable::createFromImageData (data, (size_t) size);
}

void IconBarButton::paint (juce::Graphics& g)
{
    if (icon == nullptr)
        return;

    const bool enabled = isEnabled();
    // A copy is recoloured so the stored icon keeps its black for the next paint.
    auto copy = icon->createCopy();
    copy->replaceColour (juce::Colours::black, enabled ? juce::Colours::white : juce::Colour (0xff666666));

    const juce::Rectangle<float> area (8.0f, 8.0f, (float) juce::jmax (getWidth() - 16, 0), (float) juce::jmax (getHeight() - 16, 0));
    copy->drawWithin (g, area, juce::RectanglePlacement::centred, hovered && enabled ? 1.0f : 0.9f);
}
