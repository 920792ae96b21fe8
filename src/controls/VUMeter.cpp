/*
 * Turns a fed level into a 20-segment bar with a peak marker that is held and then decays.
 * setLevel clamps the target and runs the peak countdown once per call. A 16 ms timer moves
 * displayLevel toward level and repaints only when the rounded lit count or the peak segment
 * changes. paint reads the same two getters, so what it draws matches the counts the timer
 * compared.
 */
#include "VUMeter.h"

namespace saltmeadow
{
// 16 ms gives roughly 60 ticks a second, and the timer starts at construction, so smoothing runs
// even before the first feed.
VUMeter::VUMeter() { startTimer (16); }

VUMeter::~VUMeter() { stopTimer(); }

void VUMeter::setLevel (float newLevel)
{
    // Out-of-range input is clamped, so 1.3 shows as full scale, a negative level shows as empty,
    // and peakLevel can never exceed 1.
    level = juce::jlimit (0.0f, 1.0f, newLevel);

    // A level equal to the peak does not restart the hold, it counts down. Example: peak 0.8 with
    // 30 ticks held; after 30 calls that do not rise above it, each further call gives 0.76, then
    // 0.722 and so on.
    if (level > peakLevel)
    {
        peakLevel = level;
        peakHoldTicks = peakHoldTicksOnNewPeak;
    }
    else if (peakHoldTicks > 0)
    {
        --peakHoldTicks;
    }
    else
    {
        peakLevel *= 0.95f;
    }
}

void VUMeter::advanceBallistics()
{
    // Rising covers 70 % of the gap per tick: from 0 toward 1 that is 0.7, 0.91, 0.973. At or
    // above the target the bar shrinks 8 % a tick, so it can dip below level and climb back on the
    // next tick.
    if (displayLevel < level)
        displayLevel += (level - displayLevel) * 0.7f;
    else
        displayLevel *= 0.92f;
}

void VUMeter::timerCallback()
{
    advanceBallistics();

    // The picture shows whole segments: while they stay the same there is nothing to redraw.
    const auto lit = getLitSegments(), peak = getPeakSegment();

    // Both shown counts start at -1, so the first tick always repaints.
    if (lit != shownLitSegments || peak != shownPeakSegment)
    {
        shownLitSegments = lit;
        shownPeakSegment = peak;
        repaint();
    }
}

// Rounds to nearest: displayLevel 0.42 gives 8.4 + 0.5 = 8.9, so 8 segments.
int VUMeter::getLitSegments() const noexcept { return (int) (displayLevel * (float) numSegments + 0.5f); }

int VUMeter::getPeakSegment() const noexcept
{
    const auto segment = (int) (peakLevel * (float) numSegments + 0.5f);
    // A small peak such as 0.02 rounds to segment 0 and draws no marker.
    return peakLevel > 0.0f && segment >= 1 && segment <= numSegments ? segment : 0;
}

void VUMeter::paint (juce::Graphics& g)
{
    const auto width = (float) getWidth();
    const auto height = (float) getHeight();

    g.fillAll (juce::Colour (0xff0a0a0a));

    // 38 px is the 19 gaps of 2 px between 20 segments; a height of 238 gives 10 px segments.
    const auto segmentHeight = (height - 38.0f) / (float) numSegments;

    // Below 38 px the gaps alone fill the height: no room for any segment.
    if (segmentHeight <= 0.0f)
        return;

    const auto lit = getLitSegments();
    const auto peakSegment = getPeakSegment();

    for (int i = 1; i <= numSegments; ++i)
    {
        // Segment 1 is at the bottom; positions 0 to 0.55 give 12 green segments, 0.6 to 0.75 give
        // 4 orange ones, and 0.8 upward gives 4 red ones.
        const auto position = (float) (i - 1) / (float) numSegments;
        const auto base = position < 0.6f ? juce::Colour (0xff00cc66)
            : position < 0.8f             ? juce::Colour (0xffff6b00)
                                          : juce::Colour (0xffff3333);

        // Lit segments win, so a peak marker at or below the bar's top is not seen separately.
        if (i - 1 < lit)
            g.setColour (base);
        else if (i == peakSegment)
            g.setColour (base.withAlpha ((juce::uint8) 0xe6));
        else
            g.setColour (base.withAlpha ((juce::uint8) 0x26));

        // Segment 1 sits flush on the bottom edge, and segment 20 comes out at y = height - 20 *
        // segmentHeight - 38 = 0, so the column fills the height exactly.
        g.fillRect (2.0f, height - (float) i * segmentHeight - 2.0f * (float) (i - 1), width - 4.0f, segmentHeight);
    }
}
} // namespace saltmeadow
