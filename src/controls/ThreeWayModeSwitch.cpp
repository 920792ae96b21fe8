#include "ThreeWayModeSwitch.h"

namespace saltmeadow
{
ThreeWayModeSwitch::ThreeWayModeSwitch()
    : FilmStripButton (3)
{
}

int ThreeWayModeSwitch::positionForX (int x) const noexcept
{
    // A zero-width switch has no thirds; treat every press as being on its left edge.
    const auto fraction = getWidth() > 0 ? juce::jlimit (0.0f, 1.0f, (float) x / (float) getWidth()) : 0.0f;
    return juce::jlimit (0, 2, (int) (fraction * 3.0f));
}

void ThreeWayModeSwitch::selectPositionUnder (const juce::MouseEvent& e)
{
    const auto position = positionForX (e.getPosition().x);

    if (position == currentIndex)
        return;

    setCurrentIndex (position);

    if (onStateChange != nullptr)
        onStateChange (position);
}

void ThreeWayModeSwitch::mouseDown (const juce::MouseEvent& e) { selectPositionUnder (e); }

void ThreeWayModeSwitch::mouseDrag (const juce::MouseEvent& e) { selectPositionUnder (e); }
} // namespace saltmeadow
