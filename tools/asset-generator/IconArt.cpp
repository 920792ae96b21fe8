/*
 * Writes the emblem and the arrow icons as SVG text. Helpers format numbers and points and build
 * path data: an ellipse from two half arcs, a mist band as a sampled top edge joined to a reversed
 * bottom edge, and a glint from four quadratic curves. shape wraps each path in a white even-odd
 * element.
 */
#include "IconArt.h"

namespace iconart
{
namespace
{
juce::String number (float v)
{
    // Keeps one decimal and drops a trailing ".0", so 12.0 becomes "12" and 12.5 stays "12.5".
    const auto text = juce::String (v, 1);
    return text.endsWith (".0") ? text.dropLastCharacters (2) : text;
}

juce::String point (float x, float y) { return number (x) + "," + number (y); }

juce::String ellipse (float cx, float cy, float rx, float ry)
{
    // A single arc whose start and end points are the same draws nothing, so the ellipse is made
    // of two half arcs: left to right, then back.
    return "M" + point (cx - rx, cy) + " A" + point (rx, ry) + " 0 1 0 " + point (cx + rx, cy) + " A" + point (rx, ry) + " 0 1 0 "
        + point (cx - rx, cy) + " Z";
}

// A band of mist: a wavy ribbon that thins to round tips at both ends.
juce::String mistBand (float x0, float x1, float y, float amplitude, float thickness, float phase)
{
    constexpr int steps = 32;
    juce::String top, bottom;

    for (int i = 0; i <= steps; ++i)
    {
        const auto t = (float) i / (float) steps;
        const auto x = x0 + t * (x1 - x0);
        // The centre line makes 1.25 waves across the band.
        const auto centre = y + amplitude * std::sin (phase + t * juce::MathConstants<float>::twoPi * 1.25f);
        // sin(pi t)^0.45 is zero at both ends and 1 at t = 0.5, so the band is full thickness in
        // the middle and tapers to rounded tips. jmax clears the tiny negative value float sin can
        // give at t = 1.
        const auto half = 0.5f * thickness * std::pow (juce::jmax (0.0f, std::sin (t * juce::MathConstants<float>::pi)), 0.45f);
        top += (i == 0 ? "M" : " L") + point (x, centre - half);
        // Prepending each point builds the bottom edge from right to left, so the outline closes
        // as one loop.
        bottom = " L" + point (x, centre + half) + bottom;
    }

    return top + bottom + " Z";
}

// Four-pointed glint.
juce::String glint (float cx, float cy, float r)
{
    // With control points at 0.22 r along the diagonals, the sides are pulled in towards the
    // centre.
    const auto w = r * 0.22f;
    return "M" + point (cx, cy - r) + " Q" + point (cx + w, cy - w) + " " + point (cx + r, cy) + " Q" + point (cx + w, cy + w) + " "
        + point (cx, cy + r) + " Q" + point (cx - w, cy + w) + " " + point (cx - r, cy) + " Q" + point (cx - w, cy - w) + " "
        + point (cx, cy - r) + " Z";
}

juce::String shape (const juce::String& d) { return "  <path fill=\"#ffffff\" fill-rule=\"evenodd\" d=\"" + d + "\"/>\n"; }
} // namespace

juce::String emblemSvg()
{
    // The centre of the 583-wide view box.
    const auto c = 291.5f;
    juce::String svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"583\" height=\"583\" viewBox=\"0 0 583 583\">\n";
    // Under even-odd fill, the inner ellipse cuts a hole in the outer one. This leaves a ring 34
    // units wide at the sides and 32 at the top and bottom.
    svg << shape (ellipse (c, c, 280.0f, 206.0f) + " " + ellipse (c, c, 246.0f, 174.0f));
    svg << shape (mistBand (106.0f, 446.0f, 222.0f, 16.0f, 34.0f, 0.0f));
    svg << shape (mistBand (86.0f, 498.0f, 292.0f, 20.0f, 40.0f, 1.1f));
    svg << shape (mistBand (128.0f, 458.0f, 362.0f, 16.0f, 34.0f, 2.2f));
    svg << shape (glint (438.0f, 178.0f, 34.0f));
    svg << shape (glint (150.0f, 410.0f, 22.0f));
    svg << "</svg>\n";
    return svg;
}

juce::String arrowSvg (bool pointsRight)
{
    // Arrow drawn pointing left; mirrored about the centre for redo.
    const auto x = [pointsRight] (float v) { return pointsRight ? 512.0f - v : v; };
    juce::String d;
    d << "M" << point (x (136.0f), 256.0f) << " L" << point (x (244.0f), 148.0f) << " L" << point (x (244.0f), 222.0f) << " L"
      << point (x (376.0f), 222.0f) << " L" << point (x (376.0f), 290.0f) << " L" << point (x (244.0f), 290.0f) << " L"
      << point (x (244.0f), 364.0f) << " Z";

    juce::String svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"128\" height=\"128\" viewBox=\"0 0 512 512\">\n";
    svg << "  <circle cx=\"256\" cy=\"256\" r=\"208\" fill=\"none\" stroke=\"#000000\" stroke-width=\"32\"/>\n";
    // The round-joined stroke softens the arrow's corners and widens it by 6 units on each side.
    svg << "  <path fill=\"#000000\" stroke=\"#000000\" stroke-width=\"12\" stroke-linejoin=\"round\" d=\"" << d << "\"/>\n";
    svg << "</svg>\n";
    return svg;
}
} // namespace iconart
