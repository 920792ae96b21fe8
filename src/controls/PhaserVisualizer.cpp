/*
 * Draws an animated sweep display from control values copied into it, without reading audio.
 * setControlValues turns raw settings into display fields such as rates, wave count, amplitudes,
 * vowel and tempo flags, then repaints. A 16 ms timer moves the particles and the sweep phase on
 * by a fixed 1/60 s step and repaints. paint draws, back to front, a backdrop, the particles,
 * three stroked waves, a centre line, an optional vowel display and the labels, all in the mode's
 * colour. setPictureBehind can build one opaque backdrop per mode colour, and resized discards
 * them when the size changes.
 */
#include "PhaserVisualizer.h"

#include "engine/ParameterSet.h"

#include <cmath>
#include <random>

namespace saltmeadow
{
namespace
{
constexpr float twoPi = juce::MathConstants<float>::twoPi;
// Each tick advances by this fixed step rather than by measured time, so a late timer slows the
// animation instead of making it jump.
constexpr float tickSeconds = 1.0f / 60.0f;
// The twinkle wraps a shade before two pi; the particles were tuned with this cycle.
constexpr float twinkleCycle = 6.28f;

namespace Range = ovalmist::ParameterRange;
using ovalmist::SweepSource;

// The mode field and the switch index hold SweepSource values; any other value matches none of them.
constexpr bool is (int mode, SweepSource source) noexcept { return mode == (int) source; }

// The envelope animation spans the shortest and the longest attack plus release.
constexpr float shortestEnvelopeMs = Range::releaseMs.start;
constexpr float longestEnvelopeMs = Range::attackMs.end + Range::releaseMs.end;

// Clamps first, since the alphas computed below can fall outside 0 to 1.
juce::Colour withAlphaLimited (juce::Colour colour, float alpha) { return colour.withAlpha (juce::jlimit (0.0f, 1.0f, alpha)); }

juce::Font boldFont (float height) { return juce::Font (height, juce::Font::bold); }

// The casts truncate toward zero: 12.9 becomes 12 and -1.5 becomes -1.
juce::Rectangle<int> truncatedRect (float x, float y, float w, float h) { return { (int) x, (int) y, (int) w, (int) h }; }
} // namespace

PhaserVisualizer::PhaserVisualizer()
{
    // Seeding from the platform's random device gives each display a different particle layout.
    std::random_device device;
    std::mt19937 generator (device());

    auto uniform = [&generator] (float low, float high)
    {
        // Scales the 32-bit output by 2^-32, giving u in [0, 1).
        const auto u = (double) generator() * (1.0 / 4294967296.0);
        return low + (float) u * (high - low);
    };

    for (auto& p : particles)
    {
        // Positions are fractions of the display and become pixels only when drawn, so particles
        // need no update on resize.
        p.x = uniform (0.0f, 1.0f);
        p.y = uniform (0.0f, 1.0f);
        p.velocityX = uniform (-0.3f, 0.3f);
        p.velocityY = uniform (-0.3f, 0.3f);
        p.size = uniform (1.0f, 3.5f);
        p.brightness = uniform (0.2f, 0.7f);
        p.twinklePhase = uniform (0.0f, twinkleCycle);
        p.twinkleSpeed = uniform (1.0f, 4.0f);
    }

    // Stays transparent until setPictureBehind builds opaque backdrops.
    setOpaque (false);
    // 16 ms gives roughly the 60 ticks a second that tickSeconds assumes.
    startTimer (16);
}

// Stopping the timer first means no tick can run during destruction.
PhaserVisualizer::~PhaserVisualizer() { stopTimer(); }

void PhaserVisualizer::setControlValues (const ControlValues& v)
{
    const auto switchIndex = v.modeIndex;
    const auto synced = v.tempoSync > 0.5f;
    // The cast truncates, so a sync rate of 3.9 selects index 3.
    const auto rateIndex = (int) v.syncRate;

    // Only the stored mode is clamped; the SweepSource checks below use the raw switch index.
    mode = juce::jlimit (0, 2, switchIndex);

    lfoRateHz = v.lfoFrequencyHz;

    // When synced in oscillator mode, the free rate is replaced by a tempo rate. At 120 BPM with 4
    // beats looked up for rateIndex, the rate is 120 / 60 / 4 = 0.5 Hz.
    if (is (switchIndex, SweepSource::oscillator) && synced)
    {
        namespace SyncRate = ovalmist::SyncRate;
        const auto beats = SyncRate::beatsAt (SyncRate::oscillatorBeatsTable, rateIndex, SyncRate::displayFallbackOscillatorBeats);
        lfoRateHz = (float) (v.bpm / 60.0 / beats);
    }

    // Maps the cutoff linearly onto 2 to 8 wave cycles across the width. The range start gives 2,
    // the end gives 8 and halfway gives 5.
    waveCycles = (v.feedbackHpfCutoffHz - Range::feedbackHpfCutoffHz.start) * 6.0f / Range::feedbackHpfCutoffHz.length() + 2.0f;

    attackMs = v.attackMs;
    releaseMs = v.releaseMs;
    // Maps attack plus release from 2 Hz at the shortest total down to 0.2 Hz at the longest.
    // Halfway gives 2 - 0.9 = 1.1 Hz.
    envelopeRateHz = (v.attackMs + v.releaseMs - shortestEnvelopeMs) * -1.8f / (longestEnvelopeMs - shortestEnvelopeMs) + 2.0f;

    // A phase position of 50 % becomes π, shifting the manual-mode waves by half a cycle.
    manualPhase = v.phasePositionPercent / 100.0f * twoPi;

    // Percentages become fractions, so 81 % feedback gives 0.81.
    feedbackAmount = v.feedbackDepthPercent / 100.0f;
    driftAmount = v.stereoDriftPercent / 100.0f;
    dirtAmount = v.compressorAmountPercent / 100.0f;

    // Clamped to the five letters of vowelChars.
    currentVowel = juce::jlimit (0, 4, v.currentVowel);
    nextVowel = juce::jlimit (0, 4, v.nextVowel);
    vowelWeight = juce::jlimit (0.0f, 1.0f, v.vowelWeight);

    vowelDisplay = is (switchIndex, SweepSource::manual);
    sweepPosition = juce::jlimit (0.0f, 1.0f, v.sweepPosition);
    // vowelDisplay and the manual sync labels follow manual mode alone, while vowelSync also needs
    // tempo sync.
    vowelSync = is (switchIndex, SweepSource::manual) && synced;

    bpm = v.bpm;
    // The tempo, beat pulse and sync label show only when synced in oscillator or manual mode.
    showTempo = (is (switchIndex, SweepSource::oscillator) || is (switchIndex, SweepSource::manual)) && synced;
    ppqPosition = v.ppqPosition;

    syncRateIndex = rateIndex;
    useManualSyncLabels = is (switchIndex, SweepSource::manual);
    // The raw frequency is kept apart from lfoRateHz, so the label shows the set value rather than
    // the tempo-derived rate.
    lfoFrequencyHz = v.lfoFrequencyHz;
    phasePositionPercent = v.phasePositionPercent;

    // Repaints at once instead of waiting for the next tick.
    repaint();
}

void PhaserVisualizer::advanceAnimation()
{
    for (auto& p : particles)
    {
        // A single wrap is enough, because a step moves at most 0.3 × 0.05 / 60 = 0.00025.
        auto wrap = [] (float value)
        {
            if (value < 0.0f)
                return value + 1.0f;
            if (value > 1.0f)
                return value - 1.0f;
            return value;
        };

        // The 0.05 factor slows the drift: at the top velocity of 0.3, a particle crosses the
        // display in about 67 seconds.
        p.x = wrap (p.x + p.velocityX * tickSeconds * 0.05f);
        p.y = wrap (p.y + p.velocityY * tickSeconds * 0.05f);

        p.twinklePhase += p.twinkleSpeed * tickSeconds;

        // One subtraction suffices, since a tick adds at most 4 / 60 to the phase.
        if (p.twinklePhase > twinkleCycle)
            p.twinklePhase -= twinkleCycle;
    }

    // Manual mode leaves sweepPhase still; its waves take their phase from manualPhase or
    // sweepPosition.
    if (is (mode, SweepSource::oscillator))
        sweepPhase += lfoRateHz * tickSeconds * twoPi;
    else if (is (mode, SweepSource::envelope))
        sweepPhase += envelopeRateHz * tickSeconds * twoPi;

    // Brings the phase back into one cycle so it does not grow without bound over a long session.
    if (sweepPhase > twoPi)
        sweepPhase -= twoPi;
}

void PhaserVisualizer::timerCallback()
{
    // advanceAnimation never repaints by itself, so the timer repaints after each step.
    advanceAnimation();
    repaint();
}

juce::Colour PhaserVisualizer::getModeColour() const noexcept { return colourOfMode (mode); }

juce::Colour PhaserVisualizer::colourOfMode (int modeIndex) noexcept
{
    // Any index other than envelope or manual falls to the default colour, including oscillator.
    switch (modeIndex)
    {
        case (int) SweepSource::envelope: return juce::Colour (0xff00cc66);
        case (int) SweepSource::manual: return juce::Colour (0xff3399ff);
        default: return juce::Colour (0xffff6b00);
    }
}

juce::String PhaserVisualizer::getModeLabelText() const
{
    static const char* const modeNames[] = { "OSCILLATOR", "ENVELOPE", "MANUAL/VOWEL" };
    const auto shownMode = juce::jlimit (0, 2, mode);
    juce::String text (modeNames[shownMode]);

    // Without a tempo display, modes 0 and 2 append the free rate or the phase position, for
    // example "OSCILLATOR  0.20 Hz".
    if (! showTempo)
    {
        if (shownMode == 0)
            text << "  " << juce::String (lfoFrequencyHz, 2) << " Hz";
        else if (shownMode == 2)
            text << "  " << juce::String ((int) phasePositionPercent) << " %";
    }

    return text;
}

juce::String PhaserVisualizer::getSyncLabelText() const
{
    static const char* const oscSyncLabels[] = { "1/4", "1/2", "1 BAR", "2 BARS", "4 BARS", "8 BARS", "16 BARS" };
    static const char* const manualSyncLabels[] = { "1/16", "1/8T", "1/8", "1/4T", "1/4", "1/2", "1 BAR" };
    // Both tables hold seven entries to match this clamp; manual mode uses the shorter note
    // values.
    const auto index = juce::jlimit (0, 6, syncRateIndex);
    return useManualSyncLabels ? manualSyncLabels[index] : oscSyncLabels[index];
}

juce::String PhaserVisualizer::getTempoLabelText() const
{
    // std::round rounds halves away from zero; a non-finite tempo has no integer to show.
    const auto rounded = std::isfinite (bpm) ? (juce::int64) std::round (bpm) : (juce::int64) 0;
    return juce::String (rounded) + " BPM";
}

void PhaserVisualizer::paint (juce::Graphics& g)
{
    const auto width = (float) getWidth();
    const auto height = (float) getHeight();

    // A component with no area has nothing to draw.
    if (getWidth() <= 0 || getHeight() <= 0)
        return;

    const auto colour = getModeColour();

    drawBackdrop (g, width, height, colour);
    drawParticles (g, width, height, colour);
    drawWaves (g, width, height, colour);

    g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 13));
    // A faint line along the waves' centre, snapped to a whole pixel row.
    g.fillRect (0.0f, (float) (int) (0.5f * height + 15.0f), width, 1.0f);

    if (is (mode, SweepSource::manual) && vowelDisplay)
        drawVowelDisplay (g, width, height, colour);

    drawModeAndBPMDisplay (g, width, colour);
}

namespace
{
// Horizontal lines every 3 pixels at alpha 20 and vertical lines every 4 pixels at alpha 10, each
// snapped to whole pixels.
void drawScanLines (juce::Graphics& g, float width, float height, juce::Colour colour)
{
    g.setColour (colour.withAlpha ((juce::uint8) 20));

    for (float y = 0.0f; y < height; y += 3.0f)
        g.fillRect (0.0f, (float) (int) y, width, 1.0f);

    g.setColour (colour.withAlpha ((juce::uint8) 10));

    for (float x = 0.0f; x < width; x += 4.0f)
        g.fillRect ((float) (int) x, 0.0f, 1.0f, height);
}
} // namespace

void PhaserVisualizer::setPictureBehind (const juce::Image& picture)
{
    // The picture behind and the scan lines change only with the size and the mode's colour:
    // composed here once per colour into opaque images, they cost one copy per frame, and the
    // window need not paint the picture under the display first.
    composedBackdrops = {};

    // A missing picture or one of another size leaves all three images cleared and the display
    // transparent.
    if (picture.isValid() && picture.getWidth() == getWidth() && picture.getHeight() == getHeight())
    {
        for (size_t i = 0; i < composedBackdrops.size(); ++i)
        {
            auto& image = composedBackdrops[i];
            // The RGB format has no alpha channel, which is what lets the display paint opaque.
            image = juce::Image (juce::Image::RGB, getWidth(), getHeight(), false, juce::SoftwareImageType());
            juce::Graphics g (image);
            g.drawImageAt (picture, 0, 0);
            // The array index doubles as the mode index, so each image carries that mode's colour.
            drawScanLines (g, (float) getWidth(), (float) getHeight(), colourOfMode ((int) i));
        }
    }

    // Opaque only when the images were built; otherwise the owner must paint underneath.
    setOpaque (composedBackdrops[0].isValid());
    repaint();
}

// Passing an empty image clears the backdrops and turns opacity off until the owner supplies a new
// picture.
void PhaserVisualizer::resized()
{
    // Pictures of another size no longer fit; the owner hands in new ones.
    if (composedBackdrops[0].isValid() && composedBackdrops[0].getBounds() != getLocalBounds())
        setPictureBehind ({});
}

void PhaserVisualizer::drawBackdrop (juce::Graphics& g, float width, float height, juce::Colour colour) const
{
    const auto index = juce::jlimit (0, 2, mode);

    // The colour check falls back to live scan lines if the colour passed in is not the mode's
    // own.
    if (composedBackdrops[(size_t) index].isValid() && colourOfMode (index) == colour)
        g.drawImageAt (composedBackdrops[(size_t) index], 0, 0);
    else
        drawScanLines (g, width, height, colour);
}

void PhaserVisualizer::drawParticles (juce::Graphics& g, float width, float height, juce::Colour colour) const
{
    // A dirt amount of 1 makes the particles 3.5 times as opaque and 1.8 times as large; 0 leaves
    // both unchanged.
    const auto dirtBoost = 2.5f * dirtAmount + 1.0f;
    const auto dirtScale = 0.8f * dirtAmount + 1.0f;

    for (const auto& p : particles)
    {
        // The sine gives a twinkle from 0 to 1. With brightness 0.7, full twinkle and no dirt,
        // alpha is 0.7 × 0.4 = 0.28.
        const auto alpha = juce::jmin ((std::sin (p.twinklePhase) * 0.5f + 0.5f) * p.brightness * 0.4f * dirtBoost, 1.0f);
        const auto diameter = p.size * dirtScale;
        const auto centre = juce::Point<float> (p.x * width, p.y * height);

        // The halo uses half that alpha, and the core below it uses 0.3 of it.
        g.setColour (withAlphaLimited (colour, alpha * 0.5f));
        g.fillEllipse (juce::Rectangle<float> (diameter, diameter).withCentre (centre));

        // The core is at most two and a half pixels across, where a square covers the same pixels
        // as a disc to within the anti-aliasing, and a square needs no outline to be built.
        const auto core = diameter * 0.4f;
        g.setColour (withAlphaLimited (juce::Colours::white, juce::jmin (alpha * 0.3f * dirtBoost, 1.0f)));
        g.fillRect (juce::Rectangle<float> (core, core).withCentre (centre));
    }
}

void PhaserVisualizer::drawWaves (juce::Graphics& g, float width, float height, juce::Colour colour) const
{
    const auto centreY = 0.5f * height + 15.0f;
    // The amplitude runs from 0.15 to 0.35 of the height as feedback goes from 0 to 1.
    const auto amplitude = (feedbackAmount * 0.2f + 0.15f) * height;
    const auto followsTempo = is (mode, SweepSource::manual) && vowelSync;

    auto makeWave = [&] (int n)
    {
        // Each further wave is 15 % smaller, shifted in phase with drift, and moved 20 pixels
        // lower per unit of drift.
        auto waveAmplitude = (1.0f - 0.15f * (float) n) * amplitude;
        const auto phaseOffset = (1.35f * driftAmount + 0.15f) * (float) n;
        const auto verticalOffset = driftAmount * (float) n * 20.0f;
        auto base = sweepPhase;

        if (is (mode, SweepSource::envelope))
        {
            // In envelope mode the amplitude swells between 40 % and 100 % at half the sweep rate.
            waveAmplitude *= (std::sin (sweepPhase * 0.5f) * 0.5f + 0.5f) * 0.6f + 0.4f;
        }
        else if (followsTempo)
        {
            // Tempo-following manual mode takes its phase from sweepPosition, so 0.5 gives π, and
            // the amplitude grows from 70 % to 100 %.
            base = sweepPosition * twoPi;
            waveAmplitude *= sweepPosition * 0.3f + 0.7f;
        }
        else if (is (mode, SweepSource::manual))
        {
            // Unsynced manual mode shows a still wave at the set phase.
            base = manualPhase;
        }

        auto yAt = [&] (float x)
        {
            const auto phi = waveCycles * (x / width) * twoPi + base + phaseOffset;
            auto y = std::sin (phi) * waveAmplitude + centreY + verticalOffset;

            // Adds harmonics that blend from the third at position 0 to the second at position 1.
            if (followsTempo)
                y += waveAmplitude
                    * (0.3f * sweepPosition * std::sin (2.0f * phi) + 0.15f * (1.0f - sweepPosition) * std::sin (3.0f * phi));

            return y;
        };

        juce::Path wave;
        // Each lineTo takes three slots, a marker plus x and y, for about width / 2 points plus
        // the start.
        wave.preallocateSpace (3 * ((int) width / 2 + 2));
        wave.startNewSubPath (0.0f, yAt (0.0f));

        // Adds a point every two pixels up to the right edge; a display under 2 pixels wide keeps
        // only the start point.
        if ((int) width >= 2)
            for (float x = 2.0f; x <= width; x += 2.0f)
                wave.lineTo (x, yAt (x));

        return wave;
    };

    // Wave 0 is the main wave; waves 1 and 2 are smaller, drifted copies.
    const juce::Path waves[] = { makeWave (0), makeWave (1), makeWave (2) };

    // Mitred joins: at two pixels a step the curve's bends are too slight for rounded joins to show,
    // and they cost a good part of the display's time.
    auto stroke = [&] (const juce::Path& wave, float strokeWidth, float alpha)
    {
        g.setColour (withAlphaLimited (colour, alpha));
        g.strokePath (wave, juce::PathStrokeType (strokeWidth, juce::PathStrokeType::mitered, juce::PathStrokeType::rounded));
    };

    // The glow is three wide, faint strokes of wave 0, widest first: 22 px at alpha 0.0375, 16 px
    // at 0.05 and 10 px at 0.075.
    for (int layer = 3; layer >= 1; --layer)
        stroke (waves[0], 6.0f * (float) layer + 4.0f, 0.15f / (float) (layer + 1));

    // The copies go first, faintest first, and the main wave last so it sits on top.
    stroke (waves[2], 4.0f, 0.1f * 0.95f);
    stroke (waves[1], 4.0f, 0.2f * 0.95f);
    stroke (waves[0], 4.0f, 1.0f * 0.95f);
}

void PhaserVisualizer::drawVowelDisplay (juce::Graphics& g, float width, float height, juce::Colour colour) const
{
    static const char* const vowelChars[] = { "A", "E", "I", "O", "U" };

    // Sizes scale against a 300-pixel-wide layout, so at 600 pixels everything doubles.
    const auto s = width / 300.0f;
    const auto cx = width / 2.0f;
    const auto cy = height - 35.0f * s;
    const auto current = juce::jlimit (0, 4, currentVowel);
    const auto next = juce::jlimit (0, 4, nextVowel);

    const auto currentBox = truncatedRect (cx - 40.0f * s, cy - 30.0f * s, 80.0f * s, 60.0f * s);

    // Three glow layers (fonts 54, 50 and 46 times s) lie behind the letter itself at 42 times s
    // and alpha 0.95, all scaled by vowelWeight.
    for (int layer = 3; layer >= 0; --layer)
    {
        const auto fade = layer == 0 ? 0.95f : 0.2f / (float) (layer + 1);
        g.setFont (boldFont (4.0f * (float) layer * s + 42.0f * s));
        g.setColour (withAlphaLimited (colour, fade * vowelWeight));
        g.drawText (vowelChars[current], currentBox, juce::Justification::centred, false);
    }

    // The next vowel shows only during a transition; at weight 0.5 its alpha is 0.3.
    if (vowelWeight < 0.95f && next != current)
    {
        const auto nextAlpha = (1.0f - vowelWeight) * 0.6f;
        const auto nextBox = truncatedRect (cx + 0.2f * s, cy - 15.0f * s, 50.0f * s, 40.0f * s);

        for (int layer = 2; layer >= 0; --layer)
        {
            const auto alpha = layer == 0 ? nextAlpha : 0.3f * nextAlpha / (float) (layer + 1);
            g.setFont (boldFont (1.5f * (float) layer * s + 24.0f * s));
            g.setColour (withAlphaLimited (colour, alpha));
            g.drawText (vowelChars[next], nextBox, juce::Justification::centred, false);
        }
    }
}

void PhaserVisualizer::drawModeAndBPMDisplay (juce::Graphics& g, float width, juce::Colour colour) const
{
    const auto s = width / 300.0f;

    g.setFont (boldFont (11.0f * s));
    g.setColour (colour.withAlpha ((juce::uint8) 0xd9));
    g.drawText (getModeLabelText(), truncatedRect (s, -2.0f * s, 150.0f * s, 16.0f * s), juce::Justification::centredLeft, false);

    // The sync label is skipped in envelope mode, where the envelope icon is drawn in that area;
    // the public fields allow showTempo in any mode.
    if (showTempo && ! is (mode, SweepSource::envelope))
    {
        g.setFont (boldFont (12.0f * s));
        g.setColour (colour.withAlpha ((juce::uint8) 0xe6));
        g.drawText (getSyncLabelText(), truncatedRect (width / 2.0f - 25.0f * s, -2.0f * s, 80.0f * s, 16.0f * s),
                    juce::Justification::centred);
    }

    if (is (mode, SweepSource::envelope))
        drawEnvelopeIcon (g, width, colour);

    if (showTempo)
    {
        // The fractional part is the position within the beat. The pulse falls from 0.9 on the
        // beat to 0 at 0.4 of it.
        const auto fraction = std::fmod (ppqPosition, 1.0);
        const auto pulse = (float) juce::jmax (1.0 - 2.5 * fraction, 0.0) * 0.9f;
        const juce::Rectangle<float> square (width - 58.0f * s, 3.0f * s, 8.0f * s, 8.0f * s);

        g.setColour (withAlphaLimited (colour, pulse));
        g.fillRect (square);
        g.setColour (withAlphaLimited (colour, 0.4f));
        g.drawRect (square, s);

        g.setFont (boldFont (11.0f * s));
        g.setColour (colour.withAlpha ((juce::uint8) 0xd9));
        g.drawText (getTempoLabelText(), truncatedRect (width - 46.0f * s, -2.0f * s, 55.0f * s, 16.0f * s),
                    juce::Justification::centredLeft);
    }
}

void PhaserVisualizer::drawEnvelopeIcon (juce::Graphics& g, float width, juce::Colour colour) const
{
    const auto s = width / 300.0f;
    // Attack maps onto 5 % to 70 % of the icon's width, and release onto 10 % to 80 % of the width
    // that remains after the attack.
    const auto attackWidth = juce::jlimit (0.05f, 0.7f, (attackMs - Range::attackMs.start) * 0.65f / Range::attackMs.length() + 0.05f);
    const auto releaseWidth = juce::jlimit (0.1f, 0.8f, (releaseMs - Range::releaseMs.start) * 0.7f / Range::releaseMs.length() + 0.1f);

    const auto envelopeWidth = 80.0f * s;
    const auto x0 = width / 2.0f + 10.0f * s;
    const auto y0 = 26.0f * s;
    const auto top = 2.0f * s;
    const auto h = y0 - top;
    const auto peakX = x0 + attackWidth * envelopeWidth;

    juce::Path icon;
    icon.startNewSubPath (x0, y0);

    // The attack rises as 1 - (1 - t)^2, easing into the peak; steps 1 to 9 come first, then the
    // exact peak point.
    for (int step = 1; step < 10; ++step)
    {
        const auto t = (float) step * 0.1f;
        icon.lineTo (x0 + t * attackWidth * envelopeWidth, y0 - (1.0f - (1.0f - t) * (1.0f - t)) * h);
    }

    icon.lineTo (peakX, top);

    const auto releaseSpan = envelopeWidth - attackWidth * envelopeWidth;

    // The release falls as 1 - (1 - t)^1.5 from the peak. Since t stops at 0.9, the curve ends
    // close to the baseline.
    for (int step = 0; step < 10; ++step)
    {
        const auto t = (float) step * 0.1f;
        icon.lineTo (peakX + t * releaseSpan * releaseWidth, top + (1.0f - std::pow (1.0f - t, 1.5f)) * h);
    }

    // Two wide, faint strokes form a glow, then a 2-pixel line is drawn on top, each width scaled
    // by s.
    const std::pair<juce::uint8, float> passes[] = { { 0x11, 8.0f }, { 0x1a, 5.0f }, { 0xe6, 2.0f } };

    for (const auto& [alpha, strokeWidth] : passes)
    {
        g.setColour (colour.withAlpha (alpha));
        g.strokePath (icon, juce::PathStrokeType (strokeWidth * s, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    }
}
} // namespace saltmeadow
