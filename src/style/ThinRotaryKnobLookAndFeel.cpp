/*
 * Draws the small trim knobs as a dark disc with a thin grey track arc and a white value arc over
 * it. getValueArc works out where the value arc runs, and drawRotarySlider uses it after the full
 * track is stroked. Two public flags choose the arc's anchor. `centredArc` grows the arc from
 * mid-travel and adds a centre tick, and it is checked before `reversedArc`.
 */
#include "ThinRotaryKnobLookAndFeel.h"

namespace saltmeadow
{
// With start -2.4, end 2.4 and sliderPos 0.25, the angle is -1.2. A centred arc gives (-1.2, 0), a
// reversed arc gives (-1.2, 2.4) and the default gives (-2.4, -1.2). The jmin/jmax pair keeps the
// start below the end when the value is past the middle.
juce::Range<float> ThinRotaryKnobLookAndFeel::getValueArc (float sliderPos, float rotaryStartAngle, float rotaryEndAngle) const
{
    const auto angle = rotaryStartAngle + sliderPos * (rotaryEndAngle - rotaryStartAngle);

    if (centredArc)
    {
        const auto middle = (rotaryStartAngle + rotaryEndAngle) * 0.5f;
        return { juce::jmin (angle, middle), juce::jmax (angle, middle) };
    }

    if (reversedArc)
        return { angle, rotaryEndAngle };

    return { rotaryStartAngle, angle };
}

void ThinRotaryKnobLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                                  float rotaryStartAngle, float rotaryEndAngle, juce::Slider&)
{
    // An 8 px inset on every side. jmax stops bounds smaller than 16 px from giving a negative
    // size.
    const juce::Rectangle<float> area ((float) x + 8.0f, (float) y + 8.0f, (float) juce::jmax (width - 16, 0),
                                       (float) juce::jmax (height - 16, 0));
    const auto radius = juce::jmin (area.getWidth(), area.getHeight()) * 0.5f;
    const auto centre = area.getCentre();
    // The arcs sit at 80% of the disc radius, so the 2.5 px stroke stays inside the disc.
    const auto arcRadius = radius * 0.8f;
    const juce::PathStrokeType arcStroke (2.5f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);

    g.setColour (juce::Colour (0xff1a1a1a));
    g.fillEllipse (centre.x - radius, centre.y - radius, 2.0f * radius, 2.0f * radius);

    auto strokeArc = [&] (float from, float to, juce::Colour colour)
    {
        juce::Path arc;
        arc.addCentredArc (centre.x, centre.y, arcRadius, arcRadius, 0.0f, from, to, true);
        g.setColour (colour);
        g.strokePath (arc, arcStroke);
    };

    // The full track is stroked before the value arc, so the white arc lies on top of it.
    strokeArc (rotaryStartAngle, rotaryEndAngle, juce::Colour (0xff3a3a3a));

    const auto valueArc = getValueArc (sliderPos, rotaryStartAngle, rotaryEndAngle);
    strokeArc (valueArc.getStart(), valueArc.getEnd(), juce::Colour (0xe6ffffff));

    if (centredArc)
    {
        const auto middle = (rotaryStartAngle + rotaryEndAngle) * 0.5f;
        // Arc angles run clockwise from twelve o'clock, so x takes the sine and y takes the
        // negative cosine of the mid-travel angle.
        auto pointAt = [&] (float distance)
        { return juce::Point<float> (centre.x + distance * std::sin (middle), centre.y - distance * std::cos (middle)); };

        g.setColour (juce::Colour (0x66ffffff));
        // The tick runs from 65% to 95% of the radius and crosses the arc, which sits at 80%.
        g.drawLine ({ pointAt (0.65f * radius), pointAt (0.95f * radius) }, 1.5f);
    }
}
} // namespace saltmeadow
