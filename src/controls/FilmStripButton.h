#pragma once

#include <JuceHeader.h>

namespace saltmeadow
{
/** A switch drawn from a vertical film strip in which frame i shows state i. A click steps to the next
    state; user changes are reported through `onStateChange`, `setCurrentIndex` changes are not. */
class FilmStripButton : public juce::Component
{
public:
    explicit FilmStripButton (int frameCount);

    void setStripImage (const juce::Image& strip, int frameHeightInPixels);

    /** Clamps to the frame range; never calls `onStateChange`. */
    void setCurrentIndex (int newIndex);
    int getCurrentIndex() const noexcept { return currentIndex; }
    int getNumFrames() const noexcept { return numFrames; }

    void mouseDown (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;

    std::function<void (int)> onStateChange;

protected:
    /** Draws the current frame fitted and centred into `area`; false when there is nothing to draw from. */
    bool drawFrameInto (juce::Graphics& g, juce::Rectangle<int> area) const;
    bool hasDrawableStrip() const noexcept;

    juce::Image filmStrip;
    int numFrames;
    int currentIndex = 0;
    int frameWidth = 0;
    int frameHeight = 0;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FilmStripButton)
};
} // namespace saltmeadow
