#pragma once

#include <JuceHeader.h>

namespace saltmeadow
{
/** A rotary slider drawn from a vertical film strip whose frame 0 shows the maximum. */
class FilmStripKnob : public juce::Slider
{
public:
    FilmStripKnob();

    /** Frames are stacked vertically; the frame height is the image height divided by the count. */
    void setFilmStrip (const juce::Image& strip, int frameCount);

    /** The frame that the current value selects, or -1 when there is no usable strip. */
    int getFrameIndex();

    void paint (juce::Graphics& g) override;

    /** Called with the frame index before a frame is drawn, for strips whose frames are decoded on
        first use. */
    std::function<void (int frameIndex)> beforeDrawingFrame;

protected:
    juce::Image filmStrip;
    int numFrames = 0;
    int frameWidth = 0;
    int frameHeight = 0;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FilmStripKnob)
};
} // namespace saltmeadow
