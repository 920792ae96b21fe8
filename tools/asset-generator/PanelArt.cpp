/*
 * Paints the opaque background image in three passes. First comes a per-pixel base of enamel face
 * and brushed rails with procedural shading. Next, a supersampled vector overlay of sockets,
 * scales, plates, legends, screen, meters and hardware is drawn with juce::Graphics and composited
 * on top. Last, the soft knob shadows are blended in pixel by pixel. Relief is faked by a few
 * helpers that lay offset light and dark copies of a shape under one light from the upper left.
 * Positions come from the layout table plus fixed canvas coordinates, and the canvas offset is
 * applied as a transform in the overlay and as an index shift in the per-pixel passes.
 */
#include "PanelArt.h"

#include "Layout.h"

namespace panelart
{
namespace
{
using juce::Colour;
using juce::Point;
using juce::Rectangle;

const Colour ink { 0xff2a2521 };
const Colour enamel { 0xffe6dfcf };
const Colour railColour { 0xff1e1f22 };

// Supersampling factor for the vector overlay only; the base and the knob shadows are computed
// once per pixel.
constexpr int overlaySupersampling = 2;

// Light falls from the upper left over the whole face, a little stronger near the centre.
float enamelShade (float cx, float cy)
{
    // Position is normalised to the canvas, 0 to 1 on each axis. The light term runs from 1.02 at
    // the top-left corner to 0.97 at the bottom-right. The vignette is 1 at the centre and about
    // 0.953 in a corner, where (0.707 / 0.72) cubed is about 0.947. The mottle is noise centred on
    // zero by subtracting 0.5, scaled to a small swing.
    const auto nx = cx / (float) layout::canvasWidth;
    const auto ny = cy / (float) layout::canvasHeight;
    const auto light = 1.02f - 0.05f * (0.6f * nx + 0.4f * ny);
    const auto vignette = 1.0f - 0.05f * std::pow (std::hypot (nx - 0.5f, ny - 0.5f) / 0.72f, 3.0f);
    const auto mottle = 0.012f * (raster::valueNoise (cx / 160.0f, cy / 160.0f, 3) - 0.5f);
    return light * vignette + mottle;
}

// Brushed anodising: streaks that run along the rail, smooth in x so the rows stay compressible.
float railShade (float cx, float cy)
{
    // x is divided by 420 while y is multiplied, so the noise changes slowly along a row and
    // quickly from row to row, which gives horizontal streaks; the fine layer adds a shorter grain
    // at half the weight.
    const auto streak = raster::valueNoise (cx / 420.0f, cy * 0.9f, 11) - 0.5f;
    const auto fine = raster::valueNoise (cx / 90.0f, cy * 2.3f, 12) - 0.5f;
    return 1.0f + 0.10f * streak + 0.05f * fine;
}

// Each pixel centre is mapped into canvas coordinates by subtracting the canvas offset and adding
// 0.5. Rows above the canvas get a negative cy, so they count as rail, as do rows at or past
// bottomRailTop; the bands above and below the face are rail out to the image edges. Alpha is 1
// everywhere.
FloatImage renderBase()
{
    FloatImage base (layout::imageWidth, layout::imageHeight);

    for (int y = 0; y < base.height; ++y)
    {
        const auto cy = (float) (y - layout::canvasOffset.y) + 0.5f;
        const auto onRail = cy < layout::topRailBottom || cy >= layout::bottomRailTop;

        for (int x = 0; x < base.width; ++x)
        {
            const auto cx = (float) (x - layout::canvasOffset.x) + 0.5f;
            const auto colour = onRail ? railColour : enamel;
            const auto shade = onRail ? railShade (cx, cy) : enamelShade (cx, cy);
            auto* p = base.at (x, y);
            p[0] = colour.getFloatRed() * shade;
            p[1] = colour.getFloatGreen() * shade;
            p[2] = colour.getFloatBlue() * shade;
            p[3] = 1.0f;

            // The brushed texture needs no more than 8-bit steps; finer ones only cost file size.
            if (onRail)
                for (int c = 0; c < 3; ++c)
                    p[c] = std::round (p[c] * 255.0f) / 255.0f;
        }
    }

    return base;
}

// Joins the points in order into one closed subpath, the first point starting it, then rounds
// every corner by cornerRadius.
juce::Path roundedPolygon (std::initializer_list<Point<float>> points, float cornerRadius)
{
    juce::Path p;
    bool first = true;
    for (auto pt : points)
    {
        if (first)
            p.startNewSubPath (pt);
        else
            p.lineTo (pt);
        first = false;
    }
    p.closeSubPath();
    return p.createPathWithRoundedCorners (cornerRadius);
}

// Drawn back to front: an offset drop shadow, the head lit from the upper left by a diagonal
// gradient, a dark rim, then the slots on top.
void drawScrew (juce::Graphics& g, Point<float> centre, float radius, float slotAngle)
{
    const auto head = Rectangle<float> (radius * 2.0f, radius * 2.0f).withCentre (centre);
    g.setColour (Colour (0x50000000));
    g.fillEllipse (head.expanded (1.2f).translated (0.6f, 1.2f));
    g.setGradientFill (juce::ColourGradient (Colour (0xfff3f3f1), head.getX(), head.getY(), Colour (0xff6b6d70), head.getRight(),
                                             head.getBottom(), false));
    g.fillEllipse (head);
    g.setColour (Colour (0x90000000));
    g.drawEllipse (head, 0.7f);

    // Cross recess, dark on the side away from the light.
    for (int i = 0; i < 2; ++i)
    {
        // Two slots at right angles form the cross. Each reaches 0.62 radius either side of the
        // centre: a dark stroke with a thin light stroke, 0.1 radius shorter at each end, laid
        // over it.
        const auto a = slotAngle + (float) i * juce::MathConstants<float>::halfPi;
        const Point<float> d { std::cos (a) * radius * 0.62f, std::sin (a) * radius * 0.62f };
        juce::Line<float> slot (centre - d, centre + d);
        g.setColour (Colour (0xff2c2d30));
        g.drawLine (slot, radius * 0.28f);
        g.setColour (Colour (0x55ffffff));
        g.drawLine (slot.withShortenedStart (radius * 0.1f).withShortenedEnd (radius * 0.1f), radius * 0.07f);
    }
}

// A recess: dark fill, shadow along its upper inner edge, light on its lower lip.
void drawWell (juce::Graphics& g, const juce::Path& shape, Colour fill, float depth)
{
    // The light copy shifted 1.6 px down and the dark copy shifted 1 px up stay visible only past
    // the lower and upper edges once the fill covers the middle. This gives a lit lower lip and a
    // shadowed upper edge.
    g.setColour (Colour (0x70ffffff));
    g.fillPath (shape, juce::AffineTransform::translation (0.0f, 1.6f));
    g.setColour (Colour (0x60000000));
    g.fillPath (shape, juce::AffineTransform::translation (0.0f, -1.0f));
    g.setColour (fill);
    g.fillPath (shape);

    // With the clip limited to the shape, filling a large rectangle plus a shifted copy of the
    // shape by even-odd winding leaves the copy hollow, so only the band between the shape's top
    // edge and the copy darkens. Six passes at offsets 1.2 to 7.2 px times depth, each at alpha
    // 0.16 times depth, stack into a gradient. For depth 1 the top rows get all six and end about
    // 65 % dark, since 0.84 to the sixth is about 0.35. The saved state restores the clip on
    // return.
    juce::Graphics::ScopedSaveState save (g);
    g.reduceClipRegion (shape);
    const auto b = shape.getBounds();
    for (int i = 0; i < 6; ++i)
    {
        g.setColour (Colour::fromFloatRGBA (0.0f, 0.0f, 0.0f, 0.16f * depth));
        juce::Path inner (shape);
        inner.applyTransform (juce::AffineTransform::translation (0.0f, depth * (float) (i + 1) * 1.2f));
        juce::Path outside;
        outside.addRectangle (b.expanded (40.0f));
        outside.addPath (inner);
        outside.setUsingNonZeroWinding (false);
        g.fillPath (outside);
    }
}

// A light stroke offset 0.8 px right and 1 px down goes first, then the ink stroke on the exact
// path, so the highlight shows along the lower right like a cut edge.
void drawEngravedLine (juce::Graphics& g, const juce::Path& path, float width)
{
    g.setColour (Colour (0x80ffffff));
    g.strokePath (path, juce::PathStrokeType (width), juce::AffineTransform::translation (0.8f, 1.0f));
    g.setColour (ink.withAlpha (0.75f));
    g.strokePath (path, juce::PathStrokeType (width));
}

// The kerning factor adds spacing to the condensed legend font; text is drawn without ellipsis.
void drawLegend (juce::Graphics& g, const juce::String& text, Rectangle<float> area, float height, bool bold, Colour colour,
                 float kerning = 0.08f, juce::Justification justification = juce::Justification::centred)
{
    g.setColour (colour);
    g.setFont (legendFont (height, bold).withExtraKerningFactor (kerning));
    g.drawText (text, area, justification, false);
}

// Angle 0 points straight up and positive angles turn clockwise because y grows downwards. For
// example, pi/2 gives (centre.x + radius, centre.y), which matches the knob angle convention in
// Layout.h.
Point<float> polar (Point<float> centre, float radius, float angle)
{
    return { centre.x + radius * std::sin (angle), centre.y - radius * std::cos (angle) };
}

// The printed scale around a big knob and the shallow socket it sits in.
void drawKnobStation (juce::Graphics& g, Point<float> centre, float radius, Colour accent, bool large)
{
    // The socket is a shallow well whose radius is 5 px larger than the skirt's, drawn at depth
    // 0.5.
    const auto socket = Rectangle<float> ((radius + 5.0f) * 2.0f, (radius + 5.0f) * 2.0f).withCentre (centre);
    juce::Path socketPath;
    socketPath.addEllipse (socket);
    drawWell (g, socketPath, enamel.darker (0.12f), 0.5f);

    const auto inner = radius + (large ? 11.0f : 7.0f);
    const auto minorOuter = inner + (large ? 9.0f : 6.0f);
    const auto majorOuter = inner + (large ? 16.0f : 10.0f);
    const auto majors = 10;
    const auto minorsPerMajor = large ? 4 : 2;
    // majors counts intervals between major ticks. A large station has 4 steps per major, so 40
    // steps and 41 ticks of 7.5 degrees over the 300 degree travel; a small one has 20 steps of 15
    // degrees. A tick is major when its index is a multiple of minorsPerMajor, which makes 11
    // major ticks.
    const auto steps = majors * minorsPerMajor;

    for (int i = 0; i <= steps; ++i)
    {
        const auto t = (float) i / (float) steps;
        const auto angle = layout::knobStartAngle + t * (layout::knobEndAngle - layout::knobStartAngle);
        const auto major = i % minorsPerMajor == 0;
        const auto outer = major ? majorOuter : minorOuter;
        // The last tick, at knobEndAngle and so at the maximum, is drawn in the darkened accent
        // instead of ink.
        g.setColour (i == steps ? accent.darker (0.25f) : ink);
        g.drawLine (juce::Line<float> (polar (centre, inner, angle), polar (centre, outer, angle)),
                    major ? (large ? 3.2f : 2.4f) : (large ? 1.6f : 1.3f));
    }

    // A thin arc in the section colour ties the scale together.
    juce::Path arc;
    // The arc lies 3.5 px inside the ticks' inner ends and spans the same angles, which
    // addCentredArc measures clockwise from twelve o'clock just like polar.
    arc.addCentredArc (centre.x, centre.y, inner - 3.5f, inner - 3.5f, 0.0f, layout::knobStartAngle, layout::knobEndAngle, true);
    g.setColour (accent.withAlpha (0.85f));
    g.strokePath (arc, juce::PathStrokeType (large ? 2.4f : 1.8f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));

    if (large)
    {
        // Minimum and maximum marks: a small dot and a filled wedge.
        g.setColour (ink);
        // A dot sits beyond the minimum end of the scale. The wedge at the maximum points inwards,
        // with its tip 4 px past the major ticks and its base 16 px out, 0.1 radian wide.
        g.fillEllipse (Rectangle<float> (7.0f, 7.0f).withCentre (polar (centre, majorOuter + 10.0f, layout::knobStartAngle)));
        const auto tip = polar (centre, majorOuter + 4.0f, layout::knobEndAngle);
        const auto a = polar (centre, majorOuter + 16.0f, layout::knobEndAngle - 0.05f);
        const auto b = polar (centre, majorOuter + 16.0f, layout::knobEndAngle + 0.05f);
        juce::Path wedge;
        wedge.addTriangle (tip, a, b);
        g.setColour (accent.darker (0.25f));
        g.fillPath (wedge);
    }
}

// Draws a dark bezel 14 px larger than the meter area with a drop shadow, then a recess 10 px
// larger inside it and the title above. L and R go under the two halves, and the level marks go on
// the chosen side.
void drawMeterWell (juce::Graphics& g, Rectangle<float> meters, const juce::String& title, bool labelsOnLeft)
{
    const auto frame = meters.expanded (10.0f, 10.0f);
    juce::Path bezel;
    bezel.addRoundedRectangle (frame.expanded (4.0f), 12.0f);
    g.setColour (Colour (0x40000000));
    g.fillPath (bezel, juce::AffineTransform::translation (1.5f, 3.0f));
    g.setGradientFill (juce::ColourGradient (Colour (0xff3b3c40), frame.getX(), frame.getY(), Colour (0xff18191b), frame.getRight(),
                                             frame.getBottom(), false));
    g.fillPath (bezel);
    g.setColour (Colour (0x30ffffff));
    g.strokePath (bezel, juce::PathStrokeType (1.0f));

    juce::Path recess;
    recess.addRoundedRectangle (frame, 8.0f);
    drawWell (g, recess, Colour (0xff0b0b0c), 1.0f);

    drawLegend (g, title, { frame.getX() - 20.0f, frame.getY() - 36.0f, frame.getWidth() + 40.0f, 22.0f }, 19.0f, true, ink, 0.18f);

    // Channel letters under the two bars.
    const auto half = meters.getWidth() * 0.5f;
    drawLegend (g, "L", { meters.getX(), frame.getBottom() + 8.0f, half - 4.0f, 20.0f }, 17.0f, true, ink);
    drawLegend (g, "R", { meters.getX() + half + 4.0f, frame.getBottom() + 8.0f, half - 4.0f, 20.0f }, 17.0f, true, ink);

    // Level marks at the tops of the segments for 0, -6, -12 and -18 dB.
    const auto segmentHeight = (meters.getHeight() - 38.0f) / 20.0f;
    const std::array<std::pair<int, const char*>, 4> marks { { { 20, "0" }, { 10, "6" }, { 5, "12" }, { 3, "18" } } };

    for (auto [segment, label] : marks)
    {
        // The meter is taken as 20 segments with 2 px gaps, so the 19 gaps use the 38 px taken off
        // the height. y is the top of segment n, counted from 1 at the bottom. For a 360 px meter
        // each segment is 16.1 px, and segment 20 gives bottom - 322 - 38, exactly the top edge.
        const auto y = meters.getBottom() - (float) segment * segmentHeight - 2.0f * (float) (segment - 1);
        const auto x0 = labelsOnLeft ? frame.getX() - 16.0f : frame.getRight() + 6.0f;
        g.setColour (ink);
        g.fillRect (Rectangle<float> (x0, y - 1.0f, 10.0f, 2.0f));
        const auto textArea = labelsOnLeft ? Rectangle<float> (x0 - 34.0f, y - 9.0f, 30.0f, 18.0f)
                                           : Rectangle<float> (x0 + 14.0f, y - 9.0f, 30.0f, 18.0f);
        drawLegend (g, label, textArea, 15.0f, false, ink, 0.0f,
                    labelsOnLeft ? juce::Justification::centredRight : juce::Justification::centredLeft);
    }
}

void drawScreen (juce::Graphics& g)
{
    // The bezel reaches 16 px past the visualiser rectangle. It is layered as shadow, gradient
    // metal, a thin light rim, a black 4 px surround and the glass.
    const auto screen = layout::visualiserRect.toFloat();
    const auto bezel = screen.expanded (16.0f);

    g.setColour (Colour (0x50000000));
    g.fillRoundedRectangle (bezel.translated (2.0f, 5.0f).expanded (2.0f), 20.0f);
    g.setGradientFill (juce::ColourGradient (Colour (0xff45474c), bezel.getX(), bezel.getY(), Colour (0xff151618), bezel.getRight(),
                                             bezel.getBottom(), false));
    g.fillRoundedRectangle (bezel, 18.0f);
    g.setColour (Colour (0x40ffffff));
    g.drawRoundedRectangle (bezel.reduced (0.8f), 17.5f, 1.2f);
    g.setColour (Colour (0xff0a0a0b));
    g.fillRoundedRectangle (screen.expanded (4.0f), 8.0f);

    // Glass: almost black with a cool tint, darker towards the corners.
    juce::ColourGradient glass (Colour (0xff0f1416), screen.getCentreX(), screen.getCentreY() - 20.0f, Colour (0xff050607), screen.getX(),
                                screen.getY(), true);
    // The radial gradient is centred 20 px above the screen's centre and reaches its top-left
    // corner, so the glass darkens towards the edges.
    g.setGradientFill (glass);
    g.fillRoundedRectangle (screen, 6.0f);

    {
        // Clipping to the screen keeps the 18 px top shadow and the reflection band on the glass;
        // leaving the block restores the clip for the corner screws.
        juce::Graphics::ScopedSaveState save (g);
        g.reduceClipRegion (screen.toNearestInt());
        g.setGradientFill (
            juce::ColourGradient (Colour (0x90000000), 0.0f, screen.getY(), Colour (0x00000000), 0.0f, screen.getY() + 18.0f, false));
        g.fillRect (screen);

        // A faint reflection band across the glass.
        juce::Path band;
        band.startNewSubPath (screen.getX(), screen.getY() + 40.0f);
        band.lineTo (screen.getX() + 180.0f, screen.getY());
        band.lineTo (screen.getX() + 300.0f, screen.getY());
        band.lineTo (screen.getX(), screen.getY() + 120.0f);
        band.closeSubPath();
        g.setColour (Colour (0x09ffffff));
        g.fillPath (band);
    }

    for (auto corner : { bezel.getTopLeft() + Point<float> (9.0f, 9.0f), bezel.getTopRight() + Point<float> (-9.0f, 9.0f),
                         bezel.getBottomLeft() + Point<float> (9.0f, -9.0f), bezel.getBottomRight() + Point<float> (-9.0f, -9.0f) })
        drawScrew (g, corner, 4.5f, 0.5f);
}

void drawFootswitch (juce::Graphics& g)
{
    const auto c = layout::footswitchCentre;

    // Large hex nut, then the chrome plunger with a ribbed top.
    juce::Path nut;
    // Six vertices at radius 44 start at 30 degrees and are 60 degrees apart. This puts corners at
    // the top and bottom and flat faces on the left and right.
    for (int i = 0; i < 6; ++i)
    {
        const auto a = juce::MathConstants<float>::pi / 6.0f + (float) i * juce::MathConstants<float>::twoPi / 6.0f;
        const Point<float> v { c.x + 44.0f * std::cos (a), c.y + 44.0f * std::sin (a) };
        if (i == 0)
            nut.startNewSubPath (v);
        else
            nut.lineTo (v);
    }
    nut.closeSubPath();

    juce::DropShadow (Colour (0x80201008), 14, { 4, 8 }).drawForPath (g, nut);
    g.setGradientFill (
        juce::ColourGradient (Colour (0xfff0f1f2), c.x - 40.0f, c.y - 40.0f, Colour (0xff56595e), c.x + 40.0f, c.y + 40.0f, false));
    g.fillPath (nut);
    g.setColour (Colour (0xa0000000));
    g.strokePath (nut, juce::PathStrokeType (1.2f));
    g.setColour (Colour (0x60ffffff));
    // The same outline, scaled to 86 % around the centre and stroked light, reads as a bevel
    // inside the nut's edge.
    g.strokePath (nut, juce::PathStrokeType (1.0f), juce::AffineTransform::scale (0.86f, 0.86f, c.x, c.y));

    const auto plunger = Rectangle<float> (58.0f, 58.0f).withCentre (c);
    g.setColour (Colour (0x90000000));
    g.fillEllipse (plunger.expanded (3.0f).translated (1.0f, 2.5f));
    // The plunger runs dark at the upper left and light at the lower right, the reverse of the lit
    // parts, so the ring around the cap reads as sunken.
    g.setGradientFill (juce::ColourGradient (Colour (0xff34363a), plunger.getX(), plunger.getY(), Colour (0xffe6e8ea), plunger.getRight(),
                                             plunger.getBottom(), false));
    g.fillEllipse (plunger);

    const auto cap = plunger.reduced (6.0f);
    juce::ColourGradient capShade (Colour (0xffffffff), cap.getX() + cap.getWidth() * 0.3f, cap.getY() + cap.getHeight() * 0.25f,
                                   Colour (0xff5f6267), cap.getRight(), cap.getBottom(), true);
    capShade.addColour (0.4, Colour (0xffc3c6ca));
    g.setGradientFill (capShade);
    g.fillEllipse (cap);

    // The cap is 46 px wide; rings inset by 4.5, 9, 13.5 and 18 px come out 37, 28, 19 and 10 px
    // wide and form the ribbed top.
    for (int ring = 1; ring <= 4; ++ring)
    {
        g.setColour (Colour (0x38000000));
        g.drawEllipse (cap.reduced ((float) ring * 4.5f), 0.9f);
    }
}

void drawOverlay (juce::Graphics& g)
{
    // Everything below is drawn in canvas coordinates, and this translation places it at the
    // canvas offset in the image. The wide rectangle lets the rail edge strips reach 200 px beyond
    // the canvas on each side.
    g.addTransform (juce::AffineTransform::translation ((float) layout::canvasOffset.x, (float) layout::canvasOffset.y));
    const auto canvas = Rectangle<float> (0.0f, 0.0f, (float) layout::canvasWidth, (float) layout::canvasHeight);
    const auto wide = canvas.expanded (200.0f);

    // Rail edges: a lit lip on each rail and the shadow it throws onto the face.
    g.setGradientFill (juce::ColourGradient (Colour (0x60000000), 0.0f, layout::topRailBottom, Colour (0x00000000), 0.0f,
                                             layout::topRailBottom + 16.0f, false));
    // A shadow fades over the 16 px below the top rail, with a light line just above the rail's
    // edge and a dark hairline on the edge itself.
    g.fillRect (Rectangle<float> (wide.getX(), layout::topRailBottom, wide.getWidth(), 16.0f));
    g.setColour (Colour (0x30ffffff));
    g.fillRect (Rectangle<float> (wide.getX(), layout::topRailBottom - 2.0f, wide.getWidth(), 1.2f));
    g.setColour (Colour (0xff0c0c0d));
    g.fillRect (Rectangle<float> (wide.getX(), layout::topRailBottom - 0.8f, wide.getWidth(), 0.8f));

    g.setGradientFill (juce::ColourGradient (Colour (0x00000000), 0.0f, layout::bottomRailTop - 10.0f, Colour (0x38000000), 0.0f,
                                             layout::bottomRailTop, false));
    // The bottom rail darkens the 10 px of face above it, and a light line just below its top edge
    // marks the lip.
    g.fillRect (Rectangle<float> (wide.getX(), layout::bottomRailTop - 10.0f, wide.getWidth(), 10.0f));
    g.setColour (Colour (0x38ffffff));
    g.fillRect (Rectangle<float> (wide.getX(), layout::bottomRailTop + 0.5f, wide.getWidth(), 1.2f));

    // Preset strip: recessed slots behind the name box and the two button groups.
    for (auto slot : { layout::presetBarRect.toFloat().expanded (7.0f, 7.0f), Rectangle<float> (1151.0f, 8.0f, 324.0f, 104.0f),
                       Rectangle<float> (1491.0f, 8.0f, 164.0f, 104.0f) })
    {
        juce::Path p;
        p.addRoundedRectangle (slot, 9.0f);
        drawWell (g, p, Colour (0xff121314), 1.0f);
    }

    // Maker's name on the rail.
    drawLegend (g, "SALTMEADOW", { 1668.0f, 30.0f, 180.0f, 30.0f }, 21.0f, true, Colour (0xffd8c9a3), 0.22f);
    drawLegend (g, "AUDIO INSTRUMENTS", { 1668.0f, 62.0f, 180.0f, 22.0f }, 13.0f, false, Colour (0xff9c9482), 0.2f);

    drawScrew (g, { 22.0f, 60.0f }, 9.0f, 0.3f);
    drawScrew (g, { 1866.0f, 60.0f }, 9.0f, 1.1f);

    // Modulation plate on the left, glaze and feedback plate on the right.
    const auto modulationPlate = roundedPolygon ({ { 192.0f, 138.0f },
                                                   { 664.0f, 138.0f },
                                                   { 664.0f, 470.0f },
                                                   { 540.0f, 520.0f },
                                                   { 540.0f, 742.0f },
                                                   { 568.0f, 752.0f },
                                                   { 568.0f, 908.0f },
                                                   { 192.0f, 908.0f } },
                                                 18.0f);
    const auto rightPlate = roundedPolygon ({ { 1226.0f, 138.0f },
                                              { 1696.0f, 138.0f },
                                              { 1696.0f, 908.0f },
                                              { 1334.0f, 908.0f },
                                              { 1334.0f, 768.0f },
                                              { 1372.0f, 716.0f },
                                              { 1372.0f, 540.0f },
                                              { 1226.0f, 476.0f } },
                                            18.0f);

    // The plates are translucent over the enamel and drawn before the knob stations, so sockets
    // and scales lie on top of them.
    for (auto* plate : { &modulationPlate, &rightPlate })
    {
        g.setColour (enamel.darker (0.06f).withAlpha (0.55f));
        g.fillPath (*plate);
        drawEngravedLine (g, *plate, 1.6f);
    }

    drawLegend (g, "MODULATION", { 204.0f, 146.0f, 200.0f, 20.0f }, 15.0f, true, ink.withAlpha (0.85f), 0.3f,
                juce::Justification::centredLeft);
    drawLegend (g, "SPACE  &  FEEDBACK", { 1386.0f, 146.0f, 300.0f, 20.0f }, 15.0f, true, ink.withAlpha (0.85f), 0.3f,
                juce::Justification::centredRight);

    // Knob stations: every big knob sits in a socket inside its printed scale.
    for (const auto& knob : layout::knobs())
        drawKnobStation (g, knob.centre, knob.radius, knob.accent, knob.radius > 60.0f);
    // Only radii above 60 get the large scale, so the mix knob at 49 gets the small one. The
    // release station borrows the radius of knobs()[5], the rate entry, whose strip it shows.
    drawKnobStation (g, layout::releaseCentre, layout::knobs()[5].radius, layout::modulationAccent, true);

    // Sync lever: an upright escutcheon like the colour lever's, with its two legends.
    const auto sync = layout::syncToggleRect.toFloat();
    {
        juce::Path pill;
        // The pill is 56 x 168, centred on the sync toggle; its corner radius of half the width
        // makes the ends round.
        pill.addRoundedRectangle (Rectangle<float> (56.0f, 168.0f).withCentre (sync.getCentre()), 28.0f);
        g.setColour (enamel.brighter (0.25f).withAlpha (0.5f));
        g.fillPath (pill);
        drawEngravedLine (g, pill, 1.4f);
    }
    drawLegend (g, "SYNC", { sync.getX() - 10.0f, sync.getY() + 2.0f, sync.getWidth() + 20.0f, 20.0f }, 18.0f, true, ink, 0.12f);
    drawLegend (g, "FREE", { sync.getX() - 10.0f, sync.getBottom() - 22.0f, sync.getWidth() + 20.0f, 20.0f }, 18.0f, true, ink, 0.12f);

    // Colour lever: a pill-shaped escutcheon between the NEW and OLD captions.
    {
        juce::Path pill;
        pill.addRoundedRectangle (Rectangle<float> (1342.0f, 774.0f, 288.0f, 72.0f), 36.0f);
        g.setColour (enamel.brighter (0.25f).withAlpha (0.5f));
        g.fillPath (pill);
        drawEngravedLine (g, pill, 1.4f);
        drawLegend (g, "CHARACTER", { 1342.0f, 852.0f, 288.0f, 18.0f }, 14.0f, true, ink.withAlpha (0.8f), 0.3f);
    }

    // Meter wells.
    drawMeterWell (g, { 62.0f, 228.0f, 104.0f, 360.0f }, "INPUT", true);
    drawMeterWell (g, { 1725.0f, 229.0f, 104.0f, 360.0f }, "OUTPUT", false);

    drawScreen (g);

    // Name badge under the screen: an oval enamel plate.
    {
        const auto badge = Rectangle<float> (236.0f, 74.0f).withCentre ({ 944.0f, 497.0f });
        // Drawn back to front: offset shadow, a metal rim 3 px wider than the badge, the dark
        // oval, a thin translucent line inset 5 px, then the two legends in the upper and lower
        // parts.
        g.setColour (Colour (0x40000000));
        g.fillEllipse (badge.translated (1.5f, 3.0f).expanded (2.0f));
        g.setGradientFill (juce::ColourGradient (Colour (0xffc9c4b8), badge.getX(), badge.getY(), Colour (0xff6e6a62), badge.getRight(),
                                                 badge.getBottom(), false));
        g.fillEllipse (badge.expanded (3.0f));
        g.setGradientFill (juce::ColourGradient (Colour (0xff2b2d31), badge.getCentreX(), badge.getY(), Colour (0xff141517),
                                                 badge.getCentreX(), badge.getBottom(), false));
        g.fillEllipse (badge);
        g.setColour (Colour (0x66d8c9a3));
        g.drawEllipse (badge.reduced (5.0f), 1.0f);
        drawLegend (g, "OVALMIST", badge.withTrimmedBottom (18.0f).translated (0.0f, 6.0f), 30.0f, true, Colour (0xffe9dcb8), 0.25f);
        drawLegend (g, "STEREO PHASER", badge.withTrimmedTop (46.0f).translated (0.0f, -9.0f), 11.0f, false, Colour (0xffa79f8b), 0.35f);
    }

    drawFootswitch (g);

    // Ventilation slots in the two free corners below the meters.
    for (auto centreX : { 114.0f, 1777.0f })
    {
        for (int i = 0; i < 5; ++i)
        {
            juce::Path slot;
            // Five slots per corner, 28 px apart, so their centres run from y 716 to 828.
            slot.addRoundedRectangle (Rectangle<float> (96.0f, 8.0f).withCentre ({ centreX, 716.0f + 28.0f * (float) i }), 4.0f);
            drawWell (g, slot, Colour (0xff2c2926), 0.6f);
        }
    }

    // Panel screws.
    for (auto p :
         { Point<float> (24.0f, 148.0f), Point<float> (1864.0f, 148.0f), Point<float> (24.0f, 890.0f), Point<float> (1864.0f, 890.0f) })
        drawScrew (g, p, 8.0f, p.x * 0.01f);

    // Trim rail: the help line's display well and a socket under each small knob.
    {
        juce::Path well;
        well.addRoundedRectangle (Rectangle<float> (120.0f, 944.0f, 912.0f, 81.0f), 8.0f);
        drawWell (g, well, Colour (0xff0f1011), 1.0f);
    }

    for (auto r : layout::trimRects)
    {
        const auto centre = r.toFloat().getCentre();
        const auto ring = Rectangle<float> (90.0f, 90.0f).withCentre (centre);
        // Each trim socket is a 90 px ring, dark at the upper left and lighter at the lower right
        // so it reads as a hole, with a near-black floor 2 px inside.
        g.setGradientFill (juce::ColourGradient (Colour (0xff0a0a0b), ring.getX(), ring.getY(), Colour (0xff3a3b3f), ring.getRight(),
                                                 ring.getBottom(), false));
        g.fillEllipse (ring);
        g.setColour (Colour (0xff101112));
        g.fillEllipse (ring.reduced (2.0f));
    }
}
} // namespace

// DejaVu Sans in its Condensed or Condensed Bold style. The generator's main stops before writing
// anything when this typeface is not the one loaded.
juce::Font legendFont (float height, bool bold) { return juce::Font ("DejaVu Sans", bold ? "Condensed Bold" : "Condensed", height); }

// The soft shadow of a big knob on the panel, offset away from the light. The knob strips only
// carry the contact shadow at the foot of the skirt.
void applyKnobShadow (FloatImage& image, juce::Point<float> centre, float radius)
{
    // For radius 106 the shadow centre moves 3.7 px right and 9.0 px down. reach is 1.25 radius,
    // beyond the 1.20 where the fade ends, so the square loop covers every shaded pixel.
    const juce::Point<float> shadowCentre { centre.x + 0.035f * radius, centre.y + 0.085f * radius };
    const auto reach = 1.25f * radius;
    const float shadow[3] { 0.10f, 0.07f, 0.04f };

    for (int y = (int) (shadowCentre.y - reach); y <= (int) (shadowCentre.y + reach); ++y)
    {
        for (int x = (int) (shadowCentre.x - reach); x <= (int) (shadowCentre.x + reach); ++x)
        {
            const auto d = std::hypot ((float) x + 0.5f - shadowCentre.x, (float) y + 0.5f - shadowCentre.y) / radius;
            // Opacity is 0.5 out to 0.9 radius and fades through raster::smoothstep to nothing at
            // 1.2 radius; pixels with no shadow are skipped.
            const auto a = 0.5f * (1.0f - raster::smoothstep (0.90f, 1.20f, d));
            if (a <= 0.0f)
                continue;

            // Loop coordinates are canvas pixels, and the offset turns them into image indices.
            // Each channel is blended towards a fixed dark colour by a rather than multiplied, so
            // the shadow has the same tone over any paint.
            auto* p = image.at (x + layout::canvasOffset.x, y + layout::canvasOffset.y);
            for (int c = 0; c < 3; ++c)
                p[c] = p[c] * (1.0f - a) + shadow[c] * a;
        }
    }
}

// The order is the shaded base, then the supersampled overlay composited onto it, then the knob
// shadows, so they also darken the printed scales and sockets. The release knob gets its own
// shadow with the rate knob's radius. Finally, every fourth float from index 3, the alpha of each
// four-float pixel, is set to 1.
FloatImage renderBackground()
{
    auto image = renderBase();
    const auto overlay = raster::renderSupersampled (layout::imageWidth, layout::imageHeight, overlaySupersampling, drawOverlay);
    raster::composite (image, overlay);

    for (const auto& knob : layout::knobs())
        applyKnobShadow (image, knob.centre, knob.radius);
    applyKnobShadow (image, layout::releaseCentre, layout::knobs()[5].radius);

    // The background is opaque.
    for (size_t i = 3; i < image.pixels.size(); i += 4)
        image.pixels[i] = 1.0f;

    return image;
}
} // namespace panelart
