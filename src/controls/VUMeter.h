#pragma once

#include <JuceHeader.h>

namespace saltmeadow
{
/** A vertical 20-segment level bar (linear amplitude, full scale 1.0) with a falling peak marker.
    The owner feeds it through `setLevel` on every tick of its own timer; the meter smooths the bar at 60 Hz. */
class VUMeter : public juce::Component, private juce::Timer
{
public:
    static constexpr int numSegments = 20;
    static constexpr int peakHoldTicksOnNewPeak = 30;

    VUMeter();
    ~VUMeter() override;

    /** One feed step: sets the target level and holds a new peak for 30 calls before it decays by 5 % a call. */
    void setLevel (float newLevel);

    /** One smoothing step of the displayed bar; the meter's own 60 Hz timer calls this. */
    void advanceBallistics();

    /** Number of lit segments for the current display level. */
    int getLitSegments() const noexcept;
    /** Segment (1 … 20) that carries the peak marker, or 0 when no marker is drawn. */
    int getPeakSegment() const noexcept;

    void paint (juce::Graphics& g) override;

    float level = 0.0f;
    float displayLevel = 0.0f;
    float peakLevel = 0.0f;
    int peakHoldTicks = 0;

private:
    void timerCallback() override;

    int shownLitSegments = -1, shownPeakSegment = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VUMeter)
};
} // namespace saltmeadow
