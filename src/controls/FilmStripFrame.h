#pragma once

#include <JuceHeader.h>

namespace saltmeadow::FilmStripFrame
{
/** Where a frameWidth × frameHeight frame goes in `area`: scaled to the largest size that keeps its
    aspect ratio, centred, and truncated to whole pixels. */
juce::Rectangle<int> fitCentred (int frameWidth, int frameHeight, juce::Rectangle<int> area);

/** Draws frame `index` of a strip whose frames are stacked vertically (frame 0 on top), fitted into
    `area` as fitCentred places it. */
void draw (juce::Graphics& g, const juce::Image& strip, int frameWidth, int frameHeight, int index, juce::Rectangle<int> area);
} // namespace saltmeadow::FilmStripFrame
