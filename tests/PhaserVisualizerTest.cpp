/*
 * Tests PhaserVisualizer by feeding ControlValues through setControlValues and reading the fields
 * it derives: wave cycles, sweep rates, clamped indices and display flags. Label getters are
 * checked as text, advanceAnimation is stepped by hand to check the sweep and particle motion per
 * 1/60 s frame, and paint output is checked pixel by pixel on snapshots. Most tests read or set
 * the visualizer's fields directly, so the pixel tests can skip setControlValues and place the
 * wave exactly.
 */
#include "WidgetTestSupport.h"
#include "controls/PhaserVisualizer.h"

#include <gtest/gtest.h>

using namespace widgettest;
using saltmeadow::PhaserVisualizer;
using Controls = PhaserVisualizer::ControlValues;

namespace
{
constexpr float twoPi = juce::MathConstants<float>::twoPi;

// Cycles run linearly from 2 at 10 Hz to 8 at 5000 Hz; 2505 Hz is the midpoint and gives 5.
TEST (PhaserVisualizer, FeedbackFrequencySetsTheNumberOfCycles)
{
    PhaserVisualizer v;
    Controls c;

    // One visualizer is reused, so each call must fully replace the previous cycle count.
    for (auto [cutoff, cycles] : { std::pair { 10.0f, 2.0f }, std::pair { 5000.0f, 8.0f }, std::pair { 2505.0f, 5.0f } })
    {
        c.feedbackHpfCutoffHz = cutoff;
        v.setControlValues (c);
        EXPECT_NEAR (v.waveCycles, cycles, 1.0e-5f) << cutoff;
    }
}

// The rate falls linearly from 2 Hz when attack plus release is 10 ms to 0.2 Hz at 2500 ms.
TEST (PhaserVisualizer, EnvelopeTimesSetTheBreathingRate)
{
    PhaserVisualizer v;
    Controls c;

    struct Case
    {
        float attack, release, rate;
    };

    for (const auto& e :
         { Case { 0.1f, 9.9f, 2.0f }, Case { 500.0f, 2000.0f, 0.2f }, Case { 98.5f, 14.4f, 2.0f - 102.9f * 1.8f / 2490.0f } })
    {
        c.attackMs = e.attack;
        c.releaseMs = e.release;
        v.setControlValues (c);
        EXPECT_NEAR (v.envelopeRateHz, e.rate, 1.0e-5f);
        EXPECT_EQ (v.attackMs, e.attack);
        EXPECT_EQ (v.releaseMs, e.release);
    }
}

// A synced rate is bpm / 60 divided by beats per cycle: 2 bars at 120 is 2 / 8 = 0.25 Hz, a
// quarter at 90 is 1.5 Hz. Out-of-range indices on either side count 16 beats, giving 0.125 Hz at
// 120.
TEST (PhaserVisualizer, OscillatorRateFollowsTheTempoOnlyWhenSyncedInOscillatorMode)
{
    struct Case
    {
        const char* name;
        int mode;
        float sync, syncRate;
        double bpm;
        float expected;
    };

    const Case cases[] = {
        { "2 bars at 120", 0, 1.0f, 3.0f, 120.0, 0.25f },
        { "a quarter at 90", 0, 1.0f, 0.0f, 90.0, 1.5f },
        { "16 bars at 128", 0, 1.0f, 6.0f, 128.0, 128.0f / 60.0f / 64.0f },
        { "index out of range counts 16 beats", 0, 1.0f, 9.0f, 120.0, 0.125f },
        { "negative index counts 16 beats", 0, 1.0f, -1.0f, 120.0, 0.125f },
        { "free", 0, 0.0f, 3.0f, 120.0, 0.2f },
        { "sync exactly 0.5 is free", 0, 0.5f, 3.0f, 120.0, 0.2f },
        { "envelope mode ignores sync", 1, 1.0f, 3.0f, 120.0, 0.2f },
        { "manual mode ignores sync", 2, 1.0f, 3.0f, 120.0, 0.2f },
    };

    for (const auto& e : cases)
    {
        // A new visualizer per case so no field carries over from the previous case.
        PhaserVisualizer v;
        Controls c;
        c.modeIndex = e.mode;
        c.tempoSync = e.sync;
        c.syncRate = e.syncRate;
        c.bpm = e.bpm;
        c.lfoFrequencyHz = 0.2f;
        v.setControlValues (c);

        EXPECT_NEAR (v.lfoRateHz, e.expected, 1.0e-6f) << e.name;
        // The free frequency is stored unchanged even when the synced rate replaces it.
        EXPECT_EQ (v.lfoFrequencyHz, 0.2f) << e.name;
    }
}

TEST (PhaserVisualizer, ScalesAndLimitsTheRemainingInputs)
{
    PhaserVisualizer v;
    Controls c;
    // Mode 7 clamps to 2, vowels -3 and 9 clamp to 0 and 4, weight and sweep clamp into 0..1, and
    // sync rate 4.9 truncates to 4 rather than rounding.
    c.modeIndex = 7;
    c.phasePositionPercent = 68.0f;
    c.feedbackDepthPercent = 81.0f;
    c.stereoDriftPercent = 100.0f;
    c.compressorAmountPercent = 35.0f;
    c.currentVowel = -3;
    c.nextVowel = 9;
    c.vowelWeight = 1.5f;
    c.sweepPosition = -0.2f;
    c.syncRate = 4.9f;
    c.ppqPosition = 17.25;
    v.setControlValues (c);

    EXPECT_EQ (v.mode, 2);
    // Phase percent becomes a fraction of a full turn: 68 % is 0.68 × 2π.
    EXPECT_FLOAT_EQ (v.manualPhase, 0.68f * twoPi);
    EXPECT_FLOAT_EQ (v.feedbackAmount, 0.81f);
    EXPECT_FLOAT_EQ (v.driftAmount, 1.0f);
    EXPECT_FLOAT_EQ (v.dirtAmount, 0.35f);
    EXPECT_EQ (v.currentVowel, 0);
    EXPECT_EQ (v.nextVowel, 4);
    EXPECT_EQ (v.vowelWeight, 1.0f);
    EXPECT_EQ (v.sweepPosition, 0.0f);
    EXPECT_EQ (v.syncRateIndex, 4);
    EXPECT_EQ (v.ppqPosition, 17.25);

    // The switch position itself, not the clamped mode, decides the manual-mode flags.
    EXPECT_FALSE (v.vowelDisplay);
    EXPECT_FALSE (v.useManualSyncLabels);
}

// Vowel display and manual sync labels need mode 2; vowel sync needs mode 2 with sync on; the
// tempo shows with sync on in modes 0 and 2 but not in mode 1.
TEST (PhaserVisualizer, ModeAndSyncDecideTheDisplayFlags)
{
    struct Case
    {
        int mode;
        float sync;
        bool vowelDisplay, vowelSync, showTempo, manualLabels;
    };

    const Case cases[] = {
        { 0, 0.0f, false, false, false, false }, { 0, 1.0f, false, false, true, false }, { 1, 0.0f, false, false, false, false },
        { 1, 1.0f, false, false, false, false }, { 2, 0.0f, true, false, false, true },  { 2, 1.0f, true, true, true, true },
    };

    for (const auto& e : cases)
    {
        PhaserVisualizer v;
        Controls c;
        c.modeIndex = e.mode;
        c.tempoSync = e.sync;
        v.setControlValues (c);

        EXPECT_EQ (v.mode, e.mode);
        EXPECT_EQ (v.vowelDisplay, e.vowelDisplay) << e.mode << e.sync;
        EXPECT_EQ (v.vowelSync, e.vowelSync) << e.mode << e.sync;
        EXPECT_EQ (v.showTempo, e.showTempo) << e.mode << e.sync;
        EXPECT_EQ (v.useManualSyncLabels, e.manualLabels) << e.mode << e.sync;
    }
}

TEST (PhaserVisualizer, LabelTexts)
{
    struct Case
    {
        const char* name;
        Controls controls;
        const char* modeLabel;
        const char* syncLabel;
        const char* tempoLabel;
    };

    // Builds a control set from just the fields that feed the three labels.
    auto make = [] (int mode, float sync, float syncRate, float lfo, float phase, double bpm)
    {
        Controls c;
        c.modeIndex = mode;
        c.tempoSync = sync;
        c.syncRate = syncRate;
        c.lfoFrequencyHz = lfo;
        c.phasePositionPercent = phase;
        c.bpm = bpm;
        return c;
    };

    // Free oscillator appends the frequency to two decimals (4.996 reads 5.00). Free manual mode
    // appends the phase truncated (68.9 reads 68) and uses its own sync label list. BPM rounds to
    // the nearest integer (97.5 reads 98, 140.49 reads 140). An index above the range shows the
    // last label.
    const Case cases[] = {
        { "oscillator synced", make (0, 1.0f, 3.0f, 0.2f, 68.0f, 120.0), "OSCILLATOR", "2 BARS", "120 BPM" },
        { "oscillator free", make (0, 0.0f, 3.0f, 0.2f, 68.0f, 120.0), "OSCILLATOR  0.20 Hz", "2 BARS", "120 BPM" },
        { "oscillator free, fast", make (0, 0.0f, 0.0f, 4.996f, 68.0f, 120.0), "OSCILLATOR  5.00 Hz", "1/4", "120 BPM" },
        { "envelope", make (1, 1.0f, 6.0f, 0.2f, 68.0f, 120.0), "ENVELOPE", "16 BARS", "120 BPM" },
        { "manual free", make (2, 0.0f, 3.0f, 0.2f, 68.0f, 120.0), "MANUAL/VOWEL  68 %", "1/4T", "120 BPM" },
        { "manual free truncates", make (2, 0.0f, 3.0f, 0.2f, 68.9f, 120.0), "MANUAL/VOWEL  68 %", "1/4T", "120 BPM" },
        { "manual synced", make (2, 1.0f, 0.0f, 0.2f, 68.0f, 97.5), "MANUAL/VOWEL", "1/16", "98 BPM" },
        { "manual synced, last rate", make (2, 1.0f, 6.0f, 0.2f, 68.0f, 140.49), "MANUAL/VOWEL", "1 BAR", "140 BPM" },
        { "sync index above range", make (0, 1.0f, 11.0f, 0.2f, 68.0f, 120.5), "OSCILLATOR", "16 BARS", "121 BPM" },
    };

    for (const auto& e : cases)
    {
        PhaserVisualizer v;
        v.setControlValues (e.controls);
        EXPECT_EQ (v.getModeLabelText(), e.modeLabel) << e.name;
        EXPECT_EQ (v.getSyncLabelText(), e.syncLabel) << e.name;
        EXPECT_EQ (v.getTempoLabelText(), e.tempoLabel) << e.name;
    }
}

// Every particle must start inside fixed ranges, and two instances must not share a starting
// layout: fewer than three equal x positions between them.
TEST (PhaserVisualizer, ParticlesStartInTheirRangesAndDifferPerInstance)
{
    PhaserVisualizer a, b;
    int identical = 0;

    for (size_t i = 0; i < a.particles.size(); ++i)
    {
        const auto& p = a.particles[i];
        EXPECT_TRUE (p.x >= 0.0f && p.x < 1.0f);
        EXPECT_TRUE (p.y >= 0.0f && p.y < 1.0f);
        EXPECT_TRUE (p.velocityX >= -0.3f && p.velocityX < 0.3f);
        EXPECT_TRUE (p.velocityY >= -0.3f && p.velocityY < 0.3f);
        EXPECT_TRUE (p.size >= 1.0f && p.size < 3.5f);
        EXPECT_TRUE (p.brightness >= 0.2f && p.brightness < 0.7f);
        EXPECT_TRUE (p.twinklePhase >= 0.0f && p.twinklePhase < 6.28f);
        EXPECT_TRUE (p.twinkleSpeed >= 1.0f && p.twinkleSpeed < 4.0f);
        identical += p.x == b.particles[i].x ? 1 : 0;
    }

    EXPECT_LT (identical, 3);
}

// Each step advances the sweep by one 1/60 s frame: mode 0 at lfoRateHz and mode 1 at
// envelopeRateHz, while mode 2 leaves it where it is.
TEST (PhaserVisualizer, AnimationStepAdvancesTheSweepByMode)
{
    PhaserVisualizer v;
    v.lfoRateHz = 0.5f;
    v.envelopeRateHz = 2.0f;

    v.mode = 0;
    v.advanceAnimation();
    EXPECT_NEAR (v.sweepPhase, 0.5f / 60.0f * twoPi, 1.0e-6f);

    v.mode = 1;
    v.sweepPhase = 0.0f;
    v.advanceAnimation();
    EXPECT_NEAR (v.sweepPhase, 2.0f / 60.0f * twoPi, 1.0e-6f);

    v.mode = 2;
    v.sweepPhase = 1.0f;
    for (int i = 0; i < 10; ++i)
        v.advanceAnimation();
    EXPECT_EQ (v.sweepPhase, 1.0f);

    v.mode = 0;
    v.lfoRateHz = 3.0f;
    // Passing 2π wraps back by subtracting a full turn, leaving 3 / 60 × 2π − 0.1.
    v.sweepPhase = twoPi - 0.1f;
    v.advanceAnimation();
    EXPECT_NEAR (v.sweepPhase, 3.0f / 60.0f * twoPi - 0.1f, 1.0e-5f);
}

// A particle moves by velocity / 60 × 0.05 per frame and re-enters from the far edge by adding or
// subtracting 1. Its twinkle phase wraps at 6.28: 6.27 + 0.05 becomes 0.04.
TEST (PhaserVisualizer, ParticlesDriftAndWrapAround)
{
    PhaserVisualizer v;
    auto& p = v.particles[0];
    // Fields in order: x, y, velocityX, velocityY, size, brightness, twinklePhase, twinkleSpeed.
    p = { 0.0001f, 0.9999f, -0.3f, 0.3f, 2.0f, 0.5f, 6.27f, 3.0f };
    v.advanceAnimation();

    EXPECT_NEAR (p.x, 0.0001f - 0.3f / 60.0f * 0.05f + 1.0f, 1.0e-6f);
    EXPECT_NEAR (p.y, 0.9999f + 0.3f / 60.0f * 0.05f - 1.0f, 1.0e-6f);
    EXPECT_NEAR (p.twinklePhase, 6.27f + 3.0f / 60.0f - 6.28f, 1.0e-5f);
}

//==============================================================================
// Pixel checks at 300 × 200 (s = 1): the centre line lies at y = 115 and, with feedback 0.5, the
// wave's amplitude is 50 px.
class VisualizerPixels : public ::testing::Test
{
protected:
    // Drift and both phases at zero leave waveCycles as the only thing that moves the wave
    // horizontally.
    VisualizerPixels()
    {
        v.setSize (300, 200);
        v.feedbackAmount = 0.5f;
        v.driftAmount = 0.0f;
        v.sweepPhase = 0.0f;
        v.manualPhase = 0.0f;
    }

    // Takes the strongest alpha in the 3×3 block around the point, so antialiasing or a one-pixel
    // rounding difference does not fail the check.
    static int maxAlphaAround (const juce::Image& image, int x, int y)
    {
        int alpha = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                alpha = juce::jmax (alpha, (int) image.getPixelAt (x + dx, y + dy).getAlpha());
        return alpha;
    }

    PhaserVisualizer v;
};

TEST_F (VisualizerPixels, WaveCrestsSitWhereTheCycleCountPutsThem)
{
    struct Case
    {
        int mode;
        juce::Colour colour;
        float amplitude;
    };

    // Mode 1 breathes: at sweep phase 0 the amplitude is 0.7 of the full height.
    for (const auto& c : { Case { 0, juce::Colour (0xffff6b00), 50.0f }, Case { 1, juce::Colour (0xff00cc66), 35.0f },
                           Case { 2, juce::Colour (0xff3399ff), 50.0f } })
    {
        for (float cycles : { 2.0f, 8.0f })
        {
            v.mode = c.mode;
            v.waveCycles = cycles;
            const auto image = snapshot (v);

            // sin peaks (the wave's lowest point on screen) at x = W / (4 cycles), troughs half a cycle later.
            const auto crestX = (int) (300.0f / (4.0f * cycles));
            const auto troughX = (int) (3.0f * 300.0f / (4.0f * cycles));
            // On screen the crest lies below the centre line and the trough above it.
            const auto crest = image.getPixelAt (crestX, (int) (115.0f + c.amplitude));
            const auto trough = image.getPixelAt (troughX, (int) (115.0f - c.amplitude));

            EXPECT_GT (crest.getAlpha(), 235) << c.mode << " " << cycles;
            // Alpha is forced to 255 so only the colour channels are compared with the mode's
            // colour.
            EXPECT_TRUE (near (crest.withAlpha ((juce::uint8) 255), c.colour, 12)) << c.mode << " " << cycles;
            EXPECT_GT (trough.getAlpha(), 235) << c.mode << " " << cycles;

            // Half a cycle away from a crest the wave is at its other extreme.
            EXPECT_LT (image.getPixelAt (crestX, (int) (115.0f - c.amplitude)).getAlpha(), 120) << c.mode << " " << cycles;
        }
    }
}

TEST_F (VisualizerPixels, EnvelopeIconOnlyInEnvelopeMode)
{
    // Middle of the release curve for attack 100 ms and release 500 ms.
    const auto attackWidth = 99.9f * 0.65f / 499.9f + 0.05f;
    const auto releaseWidth = 490.0f * 0.7f / 1990.0f + 0.1f;
    const auto peakX = 160.0f + attackWidth * 80.0f;
    const auto x = (int) (peakX + 0.5f * (80.0f - attackWidth * 80.0f) * releaseWidth);
    const auto y = (int) (2.0f + (1.0f - std::pow (0.5f, 1.5f)) * 24.0f);

    v.attackMs = 100.0f;
    v.releaseMs = 500.0f;

    v.mode = 1;
    EXPECT_GT (maxAlphaAround (snapshot (v), x, y), 200);

    v.mode = 0;
    // Outside envelope mode the same spot stays faint.
    EXPECT_LT (maxAlphaAround (snapshot (v), x, y), 120);
}

TEST_F (VisualizerPixels, BeatSquarePulsesAtTheStartOfEachBeat)
{
    v.mode = 0;
    v.showTempo = true;

    struct Case
    {
        double ppq;
        float pulse;
    };

    // The square at (246, 7) flashes to 0.9 on each whole beat (ppq 0 and 3), is near half that
    // 0.2 into a beat (8.2), and has gone by 0.4 into the beat and by 5.75.
    for (const auto& c : { Case { 0.0, 0.9f }, Case { 3.0, 0.9f }, Case { 8.2, 0.45f }, Case { 0.4, 0.0f }, Case { 5.75, 0.0f } })
    {
        v.ppqPosition = c.ppq;
        const auto pixel = snapshot (v).getPixelAt (246, 7);
        EXPECT_NEAR (pixel.getAlpha(), c.pulse * 255.0f, 25.0f) << c.ppq;
    }

    v.showTempo = false;
    v.ppqPosition = 0.0;
    // With the tempo hidden the square is not drawn, even on a beat.
    EXPECT_LT (snapshot (v).getPixelAt (246, 7).getAlpha(), 60);
}

TEST_F (VisualizerPixels, ZeroSizeDrawsNothing)
{
    // Width or height of zero must draw nothing at all, even with vowel and tempo overlays
    // switched on and in every mode.
    for (auto [w, h] : { std::pair { 0, 0 }, std::pair { 0, 120 }, std::pair { 200, 0 } })
    {
        v.setSize (w, h);

        for (int mode : { 0, 1, 2 })
        {
            v.mode = mode;
            v.vowelDisplay = true;
            v.showTempo = true;
            juce::Image image (juce::Image::ARGB, 64, 64, true);
            juce::Graphics g (image);
            v.paint (g);
            EXPECT_TRUE (isFullyTransparent (image)) << w << "x" << h << " mode " << mode;
        }
    }
}
} // namespace

namespace
{
// With a picture of exactly its size behind it, the visualizer reports itself opaque and must
// paint the same pixels as drawing that picture and then painting the visualizer transparently on
// top. Each channel may differ by 2.
TEST (PhaserVisualizer, OverThePictureBehindItPaintsOpaqueAndAsIfDrawnOverIt)
{
    PhaserVisualizer v;
    v.setSize (119, 64);

    // A picture with detail, so that a misplaced copy shows.
    juce::Image behind (juce::Image::RGB, 119, 64, false);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 119; ++x)
            behind.setPixelAt (x, y, juce::Colour ((juce::uint8) (x * 2), (juce::uint8) (y * 4), (juce::uint8) ((x + y) % 200)));

    for (int mode : { 0, 1, 2 })
    {
        v.mode = mode;
        v.setPictureBehind (behind);
        EXPECT_TRUE (v.isOpaque());
        const auto opaque = v.createComponentSnapshot (v.getLocalBounds(), false);

        // An empty image clears the picture, so the layered render below paints only the
        // visualizer over the copy drawn by hand.
        v.setPictureBehind ({});
        EXPECT_FALSE (v.isOpaque());
        juce::Image layered (juce::Image::ARGB, 119, 64, false);
        {
            juce::Graphics g (layered);
            g.drawImageAt (behind, 0, 0);
            v.paintEntireComponent (g, false);
        }

        int differing = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 119; ++x)
                differing += near (opaque.getPixelAt (x, y), layered.getPixelAt (x, y), 2) ? 0 : 1;

        EXPECT_EQ (differing, 0) << "mode " << mode;
    }

    // A picture that does not fit, or a new size, leaves it transparent.
    v.setPictureBehind (juce::Image (juce::Image::RGB, 50, 64, true));
    EXPECT_FALSE (v.isOpaque());
    v.setPictureBehind (behind);
    // Resizing after a matching picture was set also drops opacity.
    v.setSize (120, 64);
    EXPECT_FALSE (v.isOpaque());
}
} // namespace
