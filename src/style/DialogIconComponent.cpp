/*
 * Draws the round dialog badge: a dark disc inset 10 px within the 50 x 50 bounds, with a sign in
 * the colour that colourFor gives. Types 1, 2, 3 or 4, and 5 draw an arrow into a tray, a cross, a
 * framed exclamation mark and a ringed information mark. Any other type draws only the disc.
 */
#include "DialogIconComponent.h"

namespace saltmeadow
{
DialogIconComponent::DialogIconComponent (int type)
    : iconType (type)
{
    setSize (50, 50);
    // Presses pass through the badge to the dialog behind it.
    setInterceptsMouseClicks (false, false);
}

juce::Colour DialogIconComponent::colourFor (int type)
{
    switch (type)
    {
        case 1: return juce::Colour (0xffcccccc);
        case 2: return juce::Colour (0xfff0f0f0);
        case 3: return juce::Colour (0xffe0e0e0);
        case 4: return juce::Colour (0xfff0f0f0);
        case 5: return juce::Colour (0xffd0d0d0);
        default: return juce::Colour (0xff888888);
    }
}

void DialogIconComponent::paint (juce::Graphics& g)
{
    // With 50 x 50 bounds, r is 30 x 30, so rw = rh = 30 and every sign below scales from that.
    const auto r = getLocalBounds().toFloat().reduced (10.0f);
    const auto c = r.getCentre();
    const float rw = r.getWidth();
    const float rh = r.getHeight();

    g.setColour (juce::Colour (0xff1a1a1a));
    g.fillEllipse (r);
    g.setColour (colourFor (iconType));

    const juce::PathStrokeType roundedStroke (3.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);

    switch (iconType)
    {
        case 1:
        {
            // s = 12 for a 30 px disc: a shaft about 1.9 px wide, a downward triangle 6 px across
            // and a 9.6 x 4.2 px tray outline.
            const float s = 0.4f * rw;
            g.fillRect (juce::Rectangle<float>::leftTopRightBottom (c.x - 0.08f * s, c.y - 0.5f * s, c.x + 0.08f * s, c.y + 0.1f * s));
            juce::Path head;
            head.addTriangle (c.x - 0.25f * s, c.y - 0.08f * s, c.x + 0.25f * s, c.y - 0.08f * s, c.x, c.y + 0.12f * s);
            g.fillPath (head);
            g.drawRect (juce::Rectangle<float> (c.x - 0.4f * s, c.y + 0.15f * s, 0.8f * s, 0.35f * s), 2.5f);
            break;
        }

        case 2:
        {
            // d = 30 x 0.45 x 0.7 x 0.5, about 4.7, so each stroke of the cross spans about 9.5 px
            // on both axes.
            const float d = rw * 0.45f * 0.7f * 0.5f;
            juce::Path cross;
            cross.startNewSubPath (c.x - d, c.y - d);
            cross.lineTo (c.x + d, c.y + d);
            cross.startNewSubPath (c.x + d, c.y - d);
            cross.lineTo (c.x - d, c.y + d);
            g.strokePath (cross, roundedStroke);
            break;
        }

        case 3:
        case 4:
        {
            // With rw = 30, the frame starts at 10 + 4.5 = 14.5 on both axes and is 21 x 21. The
            // literal 10 repeats the inset used by reduced above, so the two must change together.
            // k = 21 puts the bar 5.25 px above the centre and the dot 3.15 px below it.
            const float k = 0.7f * rw;
            g.drawRoundedRectangle (10.0f + 0.15f * rw, 10.0f + 0.15f * rw, 0.7f * rw, rh - 0.3f * rw, 6.0f, 2.5f);
            g.fillRoundedRectangle (c.x - 2.5f, c.y - 0.25f * k, 5.0f, 0.35f * k, 2.5f);
            g.fillEllipse (c.x - 3.0f, c.y + 0.15f * k, 6.0f, 6.0f);
            break;
        }

        case 5:
            // The ring traces the disc's own edge. The dot sits above the centre and the bar below
            // it.
            g.drawEllipse (r, 2.5f);
            g.fillEllipse (c.x - 3.0f, c.y - 0.2f * rw, 6.0f, 6.0f);
            g.fillRoundedRectangle (c.x - 2.5f, c.y - 0.05f * rw, 5.0f, 0.25f * rw, 2.5f);
            break;

        default: break;
    }
}
} // namespace saltmeadow
