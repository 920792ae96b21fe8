/*
 * Places one frame of a vertical strip in an area, scaled by the smaller of the two size ratios
 * and centred. For example, a 40×80 frame in a 100×100 area at (10, 20) scales by min(2.5, 1.25) =
 * 1.25 to 50×100 at (35, 20). draw then copies the source rows starting at index × frameHeight.
 */
#include "FilmStripFrame.h"

namespace saltmeadow::FilmStripFrame
{
juce::Rectangle<int> fitCentred (int frameWidth, int frameHeight, juce::Rectangle<int> area)
{
    const auto width = (float) area.getWidth();
    const auto height = (float) area.getHeight();
    const auto scale = juce::jmin (width / (float) frameWidth, height / (float) frameHeight);
    const auto drawnWidth = (float) frameWidth * scale;
    const auto drawnHeight = (float) frameHeight * scale;

    return { area.getX() + (int) ((width - drawnWidth) * 0.5f), area.getY() + (int) ((height - drawnHeight) * 0.5f), (int) drawnWidth,
             (int) drawnHeight };
}

void draw (juce::Graphics& g, const juce::Image& strip, int frameWidth, int frameHeight, int index, juce::Rectangle<int> area)
{
    const auto destination = fitCentred (frameWidth, frameHeight, area);
    // Frame 2 of 80-pixel frames is read from rows 160..239 of the strip.
    g.drawImage (strip, destination.getX(), destination.getY(), destination.getWidth(), destination.getHeight(), 0, index * frameHeight,
                 frameWidth, frameHeight);
}
} // namespace saltmeadow::FilmStripFrame
