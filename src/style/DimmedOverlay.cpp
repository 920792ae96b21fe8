/*
 * Fills its bounds with black at the opacity set in alpha and reports each press through onClick
 * when one is set.
 */
#include "DimmedOverlay.h"

namespace saltmeadow
{
DimmedOverlay::DimmedOverlay() { setOpaque (false); }

void DimmedOverlay::paint (juce::Graphics& g) { g.fillAll (juce::Colours::black.withAlpha (alpha)); }

void DimmedOverlay::mouseDown (const juce::MouseEvent&)
{
    if (onClick)
        onClick();
}
} // namespace saltmeadow
