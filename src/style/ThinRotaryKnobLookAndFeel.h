#pragma once

#include <JuceHeader.h>

namespace saltmeadow
{
/** The small trim knobs: a dark disc with a thin grey track and a white value arc. */
class ThinRotaryKnobLookAndFeel : public juce::LookAndFeel_V4
{
public:
    void drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos, float rotaryStartAngle,
                           float rotaryEndAngle, juce::Slider& slider) override;

    /** Start and end angle of the value arc for a value proportion; equal angles mean no arc. */
    juce::Range<float> getValueArc (float sliderPos, float rotaryStartAngle, float rotaryEndAngle) const;

    /** The arc grows from the middle of the travel and a centre tick is drawn; wins over `reversedArc`. */
    bool centredArc = false;
    /** The arc runs from the value to the end of the travel. */
    bool reversedArc = false;
};
} // namespace saltmeadow
