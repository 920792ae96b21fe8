/*
 * A rotary slider with no text box that paints from a film strip. Frame height is the image height
 * divided by the count, so a 100-pixel strip of 3 frames has 33-pixel frames and ignores the last
 * row. The value picks the frame in reverse, and paint falls back to the normal slider look when
 * there is no usable frame.
 */
#include "FilmStripKnob.h"

#include "FilmStripFrame.h"

namespace saltmeadow
{
FilmStripKnob::FilmStripKnob()
{
    setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
}

void FilmStripKnob::setFilmStrip (const juce::Image& strip, int frameCount)
{
    filmStrip = strip;
    numFrames = frameCount;

    if (filmStrip.isValid() && numFrames > 0)
    {
        frameWidth = filmStrip.getWidth();
        frameHeight = filmStrip.getHeight() / numFrames;
    }
}

int FilmStripKnob::getFrameIndex()
{
    if (! filmStrip.isValid() || numFrames <= 0 || frameWidth <= 0 || frameHeight <= 0)
        return -1;

    const auto proportion = valueToProportionOfLength (getValue());
    const auto last = numFrames - 1;
    // Reversed and truncated: with 5 frames, proportion 0.6 gives 4 - 2 = 2, the maximum gives 0
    // and the minimum gives 4.
    return juce::jlimit (0, last, last - (int) ((double) last * proportion));
}

void FilmStripKnob::paint (juce::Graphics& g)
{
    const auto index = getFrameIndex();

    // A strip whose frames are less than a pixel high cannot be drawn either.
    if (index < 0)
    {
        juce::Slider::paint (g);
        return;
    }

    // Runs before drawing so the callback can prepare that frame of the strip first.
    if (beforeDrawingFrame != nullptr)
        beforeDrawingFrame (index);

    FilmStripFrame::draw (g, filmStrip, frameWidth, frameHeight, index, getLocalBounds());
}
} // namespace saltmeadow
