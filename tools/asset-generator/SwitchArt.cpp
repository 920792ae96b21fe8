/*
 * Paints the frame strips for the mode switch, the sync and colour toggles and the bypass lamp.
 * Each frame is a closure drawn at supersampled resolution by raster::renderSupersampled into a
 * FloatImage of fixed pixel size. stackFrames then copies the frames top to bottom into one strip
 * with raster::placeFrame. The public strip functions fix the frame order: mode keys 0 to 2, sync
 * true then false, colour with old false then true, and bypass lit then dark. The two toggles
 * share drawBatToggle and differ only in canvas size, nut position, lever direction and nut
 * radius.
 */
#include "SwitchArt.h"

#include "Layout.h"

namespace switchart
{
namespace
{
// 4 x 4 samples per output pixel for the larger frames; the 32 x 34 bypass lamp uses 8 instead.
constexpr int supersampling = 4;

// Six vertices on a circle. Rotation 0 puts the first on the +x axis, giving flat top and bottom
// edges. pi / 6 puts vertices at top and bottom, with flat sides left and right.
juce::Path hexagon (juce::Point<float> centre, float radius, float rotation)
{
    juce::Path p;
    for (int i = 0; i < 6; ++i)
    {
        const auto a = rotation + (float) i * juce::MathConstants<float>::twoPi / 6.0f;
        const juce::Point<float> v { centre.x + radius * std::cos (a), centre.y + radius * std::sin (a) };
        if (i == 0)
            p.startNewSubPath (v);
        else
            p.lineTo (v);
    }
    p.closeSubPath();
    return p;
}

// Takes its size from the first frame, so the list must be non-empty and all frames the same size.
// The strip is the frame height times the count.
FloatImage stackFrames (const std::vector<FloatImage>& frames)
{
    FloatImage strip (frames.front().width, frames.front().height * (int) frames.size());
    for (size_t i = 0; i < frames.size(); ++i)
        raster::placeFrame (strip, frames[i], (int) i);
    return strip;
}

// A chrome bat-handle toggle on its hex nut. `direction` points from the nut to the lever tip;
// its length is the lever's apparent length.
void drawBatToggle (juce::Graphics& g, juce::Point<float> nutCentre, juce::Point<float> direction, float nutRadius)
{
    // direction must be non-zero, since it is divided by its length to get the unit vector along
    // the lever. side is that vector turned a quarter turn.
    const auto length = direction.getDistanceFromOrigin();
    const auto along = direction / length;
    const juce::Point<float> side { -along.y, along.x };
    const auto tip = nutCentre + direction;
    const auto baseHalf = nutRadius * 0.22f;
    // Half widths: the lever flares from 0.22 of the nut radius at the base to 0.36 at the tip.
    const auto tipHalf = nutRadius * 0.36f;

    juce::Path lever;
    lever.startNewSubPath (nutCentre + side * baseHalf);
    lever.lineTo (tip + side * tipHalf);
    lever.lineTo (tip - side * tipHalf);
    lever.lineTo (nutCentre - side * baseHalf);
    lever.closeSubPath();
    // The ball is part of the lever path, so the lever's shadow includes it.
    lever.addEllipse (juce::Rectangle<float> (tipHalf * 2.5f, tipHalf * 2.5f).withCentre (tip));

    // Shadows on the panel, cast down and to the right.
    juce::DropShadow (juce::Colour (0x70201008), (int) (nutRadius * 0.5f), { 3, 5 }).drawForPath (g, hexagon (nutCentre, nutRadius, 0.0f));
    // Shadows are drawn first so every metal part covers them. Their offsets are fixed drawing
    // units, not proportional to nutRadius.
    juce::DropShadow (juce::Colour (0x60201008), (int) (nutRadius * 0.35f), { 5, 9 }).drawForPath (g, lever);

    // Hex nut with a flat washer under it.
    const auto washer = juce::Rectangle<float> (nutRadius * 2.3f, nutRadius * 2.3f).withCentre (nutCentre);
    // The washer is 2.3 nut radii across and shaded light top-left to dark bottom-right, like the
    // nut.
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xffe4e5e7), washer.getX(), washer.getY(), juce::Colour (0xff6d7074),
                                             washer.getRight(), washer.getBottom(), false));
    g.fillEllipse (washer);
    g.setColour (juce::Colour (0x80000000));
    g.drawEllipse (washer, 0.8f);

    // Rotated by pi / 6, so the nut has vertices top and bottom.
    const auto nut = hexagon (nutCentre, nutRadius, juce::MathConstants<float>::pi / 6.0f);
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xfff4f5f6), nutCentre.x - nutRadius, nutCentre.y - nutRadius,
                                             juce::Colour (0xff55585d), nutCentre.x + nutRadius, nutCentre.y + nutRadius, false));
    g.fillPath (nut);
    g.setColour (juce::Colour (0x99000000));
    g.strokePath (nut, juce::PathStrokeType (1.0f));

    // Facet lines of the nut.
    g.setColour (juce::Colours::white.withAlpha (0.35f));
    g.strokePath (hexagon (nutCentre, nutRadius * 0.84f, juce::MathConstants<float>::pi / 6.0f), juce::PathStrokeType (0.8f));

    // Threaded bushing.
    const auto bushing = juce::Rectangle<float> (nutRadius * 1.1f, nutRadius * 1.1f).withCentre (nutCentre);
    // The bushing's gradient runs the other way to the nut's, dark top-left, and a dark core inset
    // by 0.16 radius fills it.
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff3c3e42), bushing.getX(), bushing.getY(), juce::Colour (0xffd8dadc),
                                             bushing.getRight(), bushing.getBottom(), false));
    g.fillEllipse (bushing);
    g.setColour (juce::Colour (0xff2a2b2e));
    g.fillEllipse (bushing.reduced (nutRadius * 0.16f));

    // The lever: chrome, lit across its width like a polished cylinder.
    juce::ColourGradient chrome (juce::Colour (0xff505357), nutCentre.x + side.x * tipHalf, nutCentre.y + side.y * tipHalf,
                                 juce::Colour (0xff3a3c40), nutCentre.x - side.x * tipHalf, nutCentre.y - side.y * tipHalf, false);
    chrome.addColour (0.3, juce::Colour (0xfffdfdfd));
    chrome.addColour (0.55, juce::Colour (0xffb8bbc0));
    g.setGradientFill (chrome);
    g.fillPath (lever);
    g.setColour (juce::Colour (0x88000000));
    g.strokePath (lever, juce::PathStrokeType (0.8f));

    // Ball end with its own highlight.
    const auto ball = juce::Rectangle<float> (tipHalf * 2.5f, tipHalf * 2.5f).withCentre (tip);
    // Radial gradient centred up and to the left of the ball's middle and reaching its
    // bottom-right corner, so the highlight sits off-centre.
    juce::ColourGradient ballShade (juce::Colour (0xffffffff), ball.getX() + ball.getWidth() * 0.35f, ball.getY() + ball.getHeight() * 0.3f,
                                    juce::Colour (0xff45484c), ball.getRight(), ball.getBottom(), true);
    ballShade.addColour (0.35, juce::Colour (0xffc9ccd0));
    g.setGradientFill (ballShade);
    g.fillEllipse (ball);
    g.setColour (juce::Colour (0x99000000));
    g.drawEllipse (ball, 0.8f);
}

// A small mode symbol: a sine for the oscillator, an attack/release curve for the envelope, and
// a hand-set position marker for manual.
void drawModeSymbol (juce::Graphics& g, int mode, juce::Rectangle<float> area, juce::Colour colour)
{
    juce::Path p;

    // Mode 0: one full sine period in 41 points, amplitude 0.45 of the height. The minus sign
    // makes it rise first, since y grows downward.
    if (mode == 0)
    {
        for (int i = 0; i <= 40; ++i)
        {
            const auto t = (float) i / 40.0f;
            const juce::Point<float> v { area.getX() + t * area.getWidth(),
                                         area.getCentreY() - 0.45f * area.getHeight() * std::sin (t * juce::MathConstants<float>::twoPi) };
            if (i == 0)
                p.startNewSubPath (v);
            else
                p.lineTo (v);
        }
    }
    else if (mode == 1)
    {
        // Mode 1: a fast rise to the top by 30 % of the width, then a slower fall to the bottom
        // right.
        p.startNewSubPath (area.getBottomLeft());
        p.quadraticTo ({ area.getX() + 0.12f * area.getWidth(), area.getY() }, { area.getX() + 0.3f * area.getWidth(), area.getY() });
        p.quadraticTo ({ area.getX() + 0.5f * area.getWidth(), area.getBottom() }, area.getBottomRight());
    }
    else
    {
        // Mode 2: a level line crossed by a vertical marker at 62 % of the width, as two subpaths
        // of one path.
        p.startNewSubPath (area.getX(), area.getCentreY());
        p.lineTo (area.getRight(), area.getCentreY());
        const auto x = area.getX() + 0.62f * area.getWidth();
        p.startNewSubPath (x, area.getY());
        p.lineTo (x, area.getBottom());
    }

    g.setColour (colour);
    g.strokePath (p, juce::PathStrokeType (2.6f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));

    // The manual symbol gets a 9 px dot where its lines cross.
    if (mode == 2)
        g.fillEllipse (juce::Rectangle<float> (9.0f, 9.0f).withCentre ({ area.getX() + 0.62f * area.getWidth(), area.getCentreY() }));
}

FloatImage modeFrame (int selected)
{
    // A 222 x 144 frame with key `selected` pressed and the other two raised.
    return raster::renderSupersampled (
        222, 144, supersampling,
        [selected] (juce::Graphics& g)
        {
            // The top 40 pixels stay clear for the editor's legend of mode captions.
            const juce::Rectangle<float> bezel { 3.0f, 46.0f, 216.0f, 94.0f };

            // Bezel: a dark recess with a lit lower lip.
            g.setColour (juce::Colour (0x66ffffff));
            g.fillRoundedRectangle (bezel.translated (0.0f, 1.5f), 11.0f);
            g.setColour (juce::Colour (0xff141416));
            g.fillRoundedRectangle (bezel, 11.0f);
            g.setGradientFill (juce::ColourGradient (juce::Colour (0xaa000000), 0.0f, bezel.getY(), juce::Colour (0x00000000), 0.0f,
                                                     bezel.getY() + 14.0f, false));
            g.fillRoundedRectangle (bezel.reduced (1.0f), 10.0f);

            // Keys are 64 x 80, centred at x 37, 111 and 185 on y 93, leaving 10 px between
            // neighbours.
            for (int key = 0; key < 3; ++key)
            {
                const auto down = key == selected;
                const auto colour = layout::modeColours[(size_t) key];
                auto body = juce::Rectangle<float> (64.0f, 80.0f).withCentre ({ 37.0f + 74.0f * (float) key, 93.0f });

                // A pressed key moves 2 px down, shrinks 1 px on each side and gets no drop
                // shadow, so it looks sunk into the bezel.
                if (down)
                    body = body.translated (0.0f, 2.0f).reduced (1.0f, 1.0f);
                else
                {
                    g.setColour (juce::Colour (0x99000000));
                    g.fillRoundedRectangle (body.translated (0.0f, 4.0f), 8.0f);
                }

                const auto top = down ? juce::Colour (0xff34363a) : juce::Colour (0xff55575c);
                const auto bottom = down ? juce::Colour (0xff222326) : juce::Colour (0xff303236);
                g.setGradientFill (juce::ColourGradient (top, 0.0f, body.getY(), bottom, 0.0f, body.getBottom(), false));
                g.fillRoundedRectangle (body, 8.0f);

                // Edge light along the top and the left, darker rim below.
                g.setColour (juce::Colours::white.withAlpha (down ? 0.10f : 0.28f));
                g.drawRoundedRectangle (body.reduced (0.75f), 7.5f, 1.5f);
                g.setColour (juce::Colours::black.withAlpha (0.6f));
                g.drawRoundedRectangle (body.expanded (0.5f), 8.5f, 1.0f);

                // Lamp window.
                const auto lamp = juce::Rectangle<float> (34.0f, 9.0f).withCentre ({ body.getCentreX(), body.getY() + 15.0f });

                if (down)
                {
                    // Six rings, largest first, each at 7 % alpha. The overlaps make the glow
                    // densest next to the lamp, and the outermost ring reaches 9.6 px out.
                    for (int i = 6; i >= 1; --i)
                    {
                        g.setColour (colour.withAlpha (0.07f));
                        g.fillRoundedRectangle (lamp.expanded ((float) i * 1.6f), 4.5f + (float) i);
                    }
                    g.setColour (colour.brighter (0.25f));
                    g.fillRoundedRectangle (lamp, 4.0f);
                    g.setColour (juce::Colours::white.withAlpha (0.55f));
                    g.fillRoundedRectangle (lamp.reduced (6.0f, 3.0f).translated (0.0f, -1.0f), 2.0f);
                }
                else
                {
                    // Dark lamp: the key colour darkened, desaturated and made half transparent,
                    // then overlaid with translucent black.
                    g.setColour (
                        colour.darker (0.2f).withMultipliedSaturation (0.6f).withAlpha (0.45f).overlaidWith (juce::Colour (0x30000000)));
                    g.fillRoundedRectangle (lamp, 4.0f);
                    g.setColour (juce::Colours::black.withAlpha (0.5f));
                    g.drawRoundedRectangle (lamp, 4.0f, 1.0f);
                }

                // The symbol is 30 x 20, centred 50 px below the key top, and brighter on the
                // pressed key.
                drawModeSymbol (g, key, juce::Rectangle<float> (30.0f, 20.0f).withCentre ({ body.getCentreX(), body.getY() + 50.0f }),
                                down ? juce::Colour (0xffe8e8e8) : juce::Colour (0xffb4b6ba));
            }
        });
}

FloatImage syncFrame (bool synced)
{
    // A 77 x 224 frame with the nut in the middle; the lever points 62 px up when synced and down
    // otherwise.
    return raster::renderSupersampled (77, 224, supersampling,
                                       [synced] (juce::Graphics& g)
                                       {
                                           const juce::Point<float> nut { 38.5f, 112.0f };
                                           drawBatToggle (g, nut, { 0.0f, synced ? -62.0f : 62.0f }, 21.0f);
                                       });
}

FloatImage colourFrame (bool old)
{
    // A 246 x 141 frame; the lever points 34 px right when old is true and left otherwise.
    return raster::renderSupersampled (246, 141, supersampling,
                                       [old] (juce::Graphics& g)
                                       {
                                           const juce::Point<float> nut { 123.0f, 70.5f };
                                           drawBatToggle (g, nut, { old ? 34.0f : -34.0f, 0.0f }, 19.0f);
                                       });
}

FloatImage bypassFrame (bool lit)
{
    return raster::renderSupersampled (
        32, 34, 8,
        [lit] (juce::Graphics& g)
        {
            const juce::Point<float> centre { 16.0f, 17.0f };
            const auto ring = juce::Rectangle<float> (28.0f, 28.0f).withCentre (centre);
            // An 18 px jewel inside a 28 px chrome ring, with a dark band 1 px wider than the
            // jewel drawn under it.
            const auto jewel = ring.reduced (5.0f);

            g.setColour (juce::Colour (0x55000000));
            g.fillEllipse (ring.translated (0.6f, 1.2f));
            g.setGradientFill (juce::ColourGradient (juce::Colour (0xfff2f2f2), ring.getX(), ring.getY(), juce::Colour (0xff5c5e62),
                                                     ring.getRight(), ring.getBottom(), false));
            g.fillEllipse (ring);
            g.setColour (juce::Colour (0xff1c1c1e));
            g.fillEllipse (jewel.expanded (1.0f));

            if (lit)
            {
                // Lit: a radial glow from warm near-white just above and left of centre, through
                // orange to deep red at the rim. The dark lamp uses deep reds only.
                juce::ColourGradient glow (juce::Colour (0xffffd2b0), centre.x - 2.0f, centre.y - 2.0f, juce::Colour (0xffd8180c),
                                           jewel.getRight(), jewel.getBottom(), true);
                glow.addColour (0.45, juce::Colour (0xffff4a22));
                g.setGradientFill (glow);
            }
            else
            {
                g.setGradientFill (juce::ColourGradient (juce::Colour (0xff6a1a14), centre.x - 2.0f, centre.y - 2.0f,
                                                         juce::Colour (0xff230807), jewel.getRight(), jewel.getBottom(), true));
            }
            g.fillEllipse (jewel);

            // Reflection of the light on the dome.
            g.setColour (juce::Colours::white.withAlpha (lit ? 0.7f : 0.35f));
            g.fillEllipse (juce::Rectangle<float> (6.0f, 4.0f).withCentre ({ centre.x - 3.0f, centre.y - 4.0f }));
        });
}
} // namespace

// The frame index equals the mode key number.
FloatImage modeStrip() { return stackFrames ({ modeFrame (0), modeFrame (1), modeFrame (2) }); }
// Sync frame 0 is the synced position.
FloatImage syncStrip() { return stackFrames ({ syncFrame (true), syncFrame (false) }); }
// Colour frame 0 has old false, frame 1 has old true.
FloatImage colourStrip() { return stackFrames ({ colourFrame (false), colourFrame (true) }); }
// Bypass frame 0 is the lit lamp.
FloatImage bypassStrip() { return stackFrames ({ bypassFrame (true), bypassFrame (false) }); }
} // namespace switchart
