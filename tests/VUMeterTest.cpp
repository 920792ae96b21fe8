/*
 * Checks the segmented level meter by rendering it at 48 × 398 and sampling the centre of each of
 * its 20 segments: a lit segment shows its base colour, an unlit one that colour at low alpha over
 * the background. Other tests drive setLevel, advanceBallistics and the meter's timer, then read
 * its level, displayLevel, peakLevel and peakHoldTicks.
 */
#include "WidgetTestSupport.h"
#include "controls/VUMeter.h"

#include <gtest/gtest.h>

using namespace widgettest;
using saltmeadow::VUMeter;

namespace
{
const juce::Colour green (0xff00cc66), orange (0xffff6b00), red (0xffff3333), background (0xff0a0a0a);

// At 48 × 398 every segment is 18 px high with 2 px gaps; segment i (1 at the bottom) starts at
// y = 398 − 18 i − 2 (i − 1).
juce::Colour segmentColour (const juce::Image& image, int segment)
{
    // Adding 9 lands mid-segment: segment 1 starts at 398 − 18 = 380 and is sampled at 389;
    // segment 20 starts at 398 − 360 − 38 = 0 and is sampled at 9.
    return image.getPixelAt (24, 398 - 18 * segment - 2 * (segment - 1) + 9);
}

// An unlit segment is expected as its base colour at this alpha, laid over the opaque background.
juce::Colour dimmed (juce::Colour base, juce::uint8 alpha) { return background.overlaidWith (base.withAlpha (alpha)); }

juce::Colour baseColourOf (int segment) { return segment <= 12 ? green : segment <= 16 ? orange : red; }

TEST (VUMeter, LitSegmentsFollowTheDisplayLevel)
{
    struct Case
    {
        float display;
        int lit;
    };

    // The cases fit rounding level × 20 to the nearest segment: 0.024 gives 0.48 and none lit,
    // 0.026 gives 0.52 and one, 0.774 gives 15.48 and fifteen.
    for (const auto& c :
         { Case { 0.0f, 0 }, Case { 0.024f, 0 }, Case { 0.026f, 1 }, Case { 0.6f, 12 }, Case { 0.774f, 15 }, Case { 1.0f, 20 } })
    {
        VUMeter meter;
        meter.setSize (48, 398);
        meter.displayLevel = c.display;
        EXPECT_EQ (meter.getLitSegments(), c.lit) << c.display;

        const auto image = snapshot (meter);

        for (int i = 1; i <= VUMeter::numSegments; ++i)
        {
            const auto expected = i <= c.lit ? baseColourOf (i) : dimmed (baseColourOf (i), 0x26);
            EXPECT_TRUE (near (segmentColour (image, i), expected, 2)) << c.display << " segment " << i;
        }
    }
}

TEST (VUMeter, SegmentsFillTheHeightWithTwoPixelGapsAndMargins)
{
    VUMeter meter;
    meter.setSize (48, 398);
    meter.displayLevel = 1.0f;
    const auto image = snapshot (meter);

    EXPECT_TRUE (near (image.getPixelAt (24, 397), green, 0));      // segment 1 ends at the bottom edge
    EXPECT_TRUE (near (image.getPixelAt (24, 0), red, 0));          // segment 20 starts at the top edge
    EXPECT_TRUE (near (image.getPixelAt (24, 378), background, 0)); // the gap above segment 1
    // Columns 2 to 45 hold the segments, leaving two background columns at each side.
    EXPECT_TRUE (near (image.getPixelAt (1, 200), background, 0));
    EXPECT_TRUE (near (image.getPixelAt (2, 390), green, 0));
    EXPECT_TRUE (near (image.getPixelAt (45, 390), green, 0));
    EXPECT_TRUE (near (image.getPixelAt (46, 390), background, 0));
}

TEST (VUMeter, PeakMarkerSitsOnTheRoundedSegment)
{
    struct Case
    {
        float peak;
        int segment;
    };

    // Rounding peak × 20 again: 0.02 gives 0.4 and no marker, 0.83 gives 16.6 and segment 17.
    for (const auto& c : { Case { 0.02f, 0 }, Case { 0.05f, 1 }, Case { 0.5f, 10 }, Case { 0.83f, 17 }, Case { 1.0f, 20 } })
    {
        VUMeter meter;
        meter.setSize (48, 398);
        meter.peakLevel = c.peak;
        EXPECT_EQ (meter.getPeakSegment(), c.segment) << c.peak;

        const auto image = snapshot (meter);

        for (int i = 1; i <= VUMeter::numSegments; ++i)
        {
            const auto expected = dimmed (baseColourOf (i), i == c.segment ? 0xe6 : 0x26);
            EXPECT_TRUE (near (segmentColour (image, i), expected, 2)) << c.peak << " segment " << i;
        }
    }
}

TEST (VUMeter, PeakHoldsThirtyFeedsThenFallsByFivePercent)
{
    VUMeter meter;
    meter.setLevel (0.8f);
    EXPECT_EQ (meter.level, 0.8f);
    EXPECT_EQ (meter.peakLevel, 0.8f);
    EXPECT_EQ (meter.peakHoldTicks, 30);

    for (int tick = 1; tick <= 30; ++tick)
    {
        meter.setLevel (0.0f);
        EXPECT_EQ (meter.peakLevel, 0.8f) << tick;
        EXPECT_EQ (meter.peakHoldTicks, 30 - tick);
    }

    meter.setLevel (0.0f);
    // 0.8 × 0.95 = 0.76, then 0.76 × 0.95 = 0.722, although 0.1 is fed, since it stays below the
    // peak.
    EXPECT_FLOAT_EQ (meter.peakLevel, 0.76f);
    meter.setLevel (0.1f);
    EXPECT_FLOAT_EQ (meter.peakLevel, 0.722f);

    // A new, higher peak restarts the hold; an equal one does not.
    meter.setLevel (0.9f);
    EXPECT_EQ (meter.peakHoldTicks, 30);
    meter.setLevel (0.9f);
    EXPECT_EQ (meter.peakHoldTicks, 29);
}

TEST (VUMeter, FeedLimitsTheLevel)
{
    VUMeter meter;
    meter.setLevel (1.7f);
    EXPECT_EQ (meter.level, 1.0f);
    EXPECT_EQ (meter.peakLevel, 1.0f);

    meter.setLevel (-0.5f);
    EXPECT_EQ (meter.level, 0.0f);
}

TEST (VUMeter, BallisticsRiseByThePartOfTheGapAndFallByTheFactor)
{
    VUMeter meter;
    meter.level = 1.0f;

    // Rising closes 70% of the gap per call: 0 → 0.7 → 0.91 → 0.973.
    for (float expected : { 0.7f, 0.91f, 0.973f })
    {
        meter.advanceBallistics();
        EXPECT_NEAR (meter.displayLevel, expected, 1.0e-6f);
    }

    // Falling ignores the target and may dip under it for a tick before rising again.
    meter.level = 0.5f;
    meter.displayLevel = 0.6f;
    // Falling multiplies by 0.92 (0.6 → 0.552 → 0.50784 → 0.4672128); once under the target of
    // 0.5, the next call rises by 70% of the gap.
    const float expected[] = { 0.552f, 0.50784f, 0.4672128f, 0.4672128f + (0.5f - 0.4672128f) * 0.7f };

    for (float e : expected)
    {
        meter.advanceBallistics();
        EXPECT_NEAR (meter.displayLevel, e, 1.0e-6f);
    }
}

TEST (VUMeter, ItsTimerDrivesTheBallistics)
{
    VUMeter meter;
    meter.level = 1.0f;

    // Four ticks reach 0.99.
    EXPECT_TRUE (pumpMessagesUntil ([&meter] { return meter.displayLevel > 0.99f; }));
}

TEST (VUMeter, TooShortForSegmentsShowsOnlyTheBackground)
{
    // Twenty segments need 19 gaps of 2 px, 38 px in all, so at 38 px or less nothing is drawn,
    // even at full level and peak.
    for (int height : { 38, 20, 1 })
    {
        VUMeter meter;
        meter.setSize (48, height);
        meter.displayLevel = 1.0f;
        meter.peakLevel = 1.0f;
        const auto image = snapshot (meter);

        for (int y = 0; y < height; ++y)
            for (int x = 0; x < 48; ++x)
                ASSERT_TRUE (near (image.getPixelAt (x, y), background, 0)) << height << ": " << x << "," << y;
    }
}
} // namespace
