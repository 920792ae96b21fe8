/*
 * A click-to-cycle switch whose frame count is at least 1. Its strip image takes its frame width
 * from the whole image and its frame height from the caller. A click steps the index with
 * wraparound and reports it; setCurrentIndex clamps silently. Painting draws the frame through
 * FilmStripFrame, or a grey rounded box with the index as text when the strip is unusable.
 */
#include "FilmStripButton.h"

#include "FilmStripFrame.h"

namespace saltmeadow
{
FilmStripButton::FilmStripButton (int frameCount)
    : numFrames (juce::jmax (1, frameCount))
{
}

void FilmStripButton::setStripImage (const juce::Image& strip, int frameHeightInPixels)
{
    filmStrip = strip;
    // Frames are stacked vertically, so one frame is as wide as the strip; an invalid image gives
    // 0, which makes hasDrawableStrip false.
    frameWidth = filmStrip.isValid() ? filmStrip.getWidth() : 0;
    frameHeight = frameHeightInPixels;

    repaint();
}

void FilmStripButton::setCurrentIndex (int newIndex)
{
    // With 3 frames, 5 becomes 2 and -1 becomes 0; repaint only happens when the index really
    // changes.
    newIndex = juce::jlimit (0, numFrames - 1, newIndex);

    if (newIndex != currentIndex)
    {
        currentIndex = newIndex;
        repaint();
    }
}

void FilmStripButton::mouseDown (const juce::MouseEvent&)
{
    // The framework delivers clicks to disabled components too; a disabled switch must not move.
    if (! isEnabled())
        return;

    // With 3 frames the index goes 0, 1, 2, then back to 0.
    currentIndex = (currentIndex + 1) % numFrames;

    repaint();

    if (onStateChange != nullptr)
        onStateChange (currentIndex);
}

bool FilmStripButton::hasDrawableStrip() const noexcept { return filmStrip.isValid() && frameWidth > 0 && frameHeight > 0; }

bool FilmStripButton::drawFrameInto (juce::Graphics& g, juce::Rectangle<int> area) const
{
    if (! hasDrawableStrip())
        return false;

    FilmStripFrame::draw (g, filmStrip, frameWidth, frameHeight, currentIndex, area);
    return true;
}

void FilmStripButton::paint (juce::Graphics& g)
{
    if (drawFrameInto (g, getLocalBounds()))
        return;

    g.setColour (juce::Colours::darkgrey);
    g.fillRoundedRectangle (getLocalBounds().toFloat(), 4.0f);
    g.setColour (juce::Colours::white);
    // Fallback look when no strip is drawable: the index shown as text.
    g.drawText (juce::String (currentIndex), getLocalBounds(), juce::Justification::centred, true);
}
} // namespace saltmeadow
