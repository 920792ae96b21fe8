/*
 * Pixel-level tests for three look-and-feels. For ThinRotaryKnobLookAndFeel they check where the
 * value arc lies under the centredArc and reversedArc flags, the centre tick, and that nothing is
 * drawn outside the disc. For PresetButtonLookAndFeel they check the face and shadow colours,
 * lightening while the pointer is over the button, and the font. For WebsiteButtonLookAndFeel they
 * check that its SVG emblem is fitted, centred and faded by button state, and that nothing is
 * drawn when the SVG does not parse. Images come from snapshot() or from drawing straight into a
 * Graphics on a cleared ARGB image, and colours are compared with near() tolerances.
 */
#include "WidgetTestSupport.h"
#include "style/PresetButtonLookAndFeel.h"
#include "style/ThinRotaryKnobLookAndFeel.h"
#include "style/WebsiteButtonLookAndFeel.h"

#include <gtest/gtest.h>

using namespace widgettest;
using saltmeadow::PresetButtonLookAndFeel;
using saltmeadow::ThinRotaryKnobLookAndFeel;
using saltmeadow::WebsiteButtonLookAndFeel;

namespace
{
constexpr float pi = juce::MathConstants<float>::pi;
// 1.2π is 0.8π before straight up, which is 2π, and the end at 2.8π is 0.8π after it. The rotary
// sweep is therefore 1.6π and symmetric about the top.
constexpr float startAngle = 1.2f * pi;
constexpr float endAngle = 2.8f * pi;

// A 116 px trim knob: the drawing area is 100 × 100 at (8, 8), r = 50, the arcs run at radius 40.
struct TrimKnob
{
    // With a 0..1 range the slider's value equals the proportion along the arc, and with no text
    // box the whole 116 px goes to the knob.
    explicit TrimKnob (ThinRotaryKnobLookAndFeel& lf)
    {
        slider.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
        slider.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
        slider.setRange (0.0, 1.0);
        slider.setLookAndFeel (&lf);
        slider.setSize (116, 116);
    }

    // Detaches the look-and-feel before the slider is destroyed.
    ~TrimKnob() { slider.setLookAndFeel (nullptr); }

    juce::Image render (double proportion)
    {
        // No notification is needed, because only the drawn value matters.
        slider.setValue (proportion, juce::dontSendNotification);
        return snapshot (slider);
    }

    juce::Slider slider;
};

// Angles run clockwise from straight up about the centre (58, 58), which is 8 + 50. Screen y grows
// downward, hence the minus cos. For example, 2π at 40 px gives (58, 18), and 1.5π gives (18, 58).
juce::Point<int> pointOnArc (float angle, float distance = 40.0f)
{
    return { juce::roundToInt (58.0f + distance * std::sin (angle)), juce::roundToInt (58.0f - distance * std::cos (angle)) };
}

enum class Arc
{
    value,
    track
};

// The value arc is near-white, the track dark grey; the brightest pixel around the point decides, so that
// antialiasing at the stroke's edge does not matter.
Arc arcAt (const juce::Image& image, float angle)
{
    const auto p = pointOnArc (angle);
    int level = 0;

    // Scans the 3 × 3 block around the point and keeps the highest red level.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            level = juce::jmax (level, (int) image.getPixelAt (p.x + dx, p.y + dy).getRed());

    // Any level that is neither bright value arc (above 0xc0) nor track grey (0x38–0x3c) fails
    // here. This catches a missing stroke or bare background.
    EXPECT_TRUE (level > 0xc0 || (level >= 0x38 && level <= 0x3c)) << "angle " << angle / pi << " pi, level " << level;
    return level > 0xc0 ? Arc::value : Arc::track;
}

// valueAngles must sample as lit arc and trackAngles as unlit track, both given in multiples of π.
struct ArcCase
{
    const char* name;
    bool centred, reversed;
    double proportion;
    std::vector<float> valueAngles, trackAngles; // multiples of pi
};

TEST (ThinRotaryKnobLookAndFeel, ValueArcFollowsTheFlagsAtTheDefaultsAndExtremes)
{
    // The value angle is 1.2π + proportion × 1.6π. Centred at 0.75 gives 2.4π, so 2.1π and 2.3π
    // lie between the top and the value and are lit, while 2.5π is not. Reversed at 0.5 gives
    // 2.0π, and the arc runs to the end, so 2.2π and 2.7π are lit. Unreversed arcs run from the
    // start to the value.
    const ArcCase cases[] = {
        { "trim at 0 dB: nothing lit", true, false, 0.5, {}, { 1.3f, 1.8f, 2.2f, 2.7f } },
        { "trim turned up grows from the top", true, false, 0.75, { 2.1f, 2.3f }, { 1.3f, 1.8f, 2.5f, 2.7f } },
        { "trim turned down grows from the top", true, false, 0.25, { 1.7f, 1.9f }, { 1.3f, 1.5f, 2.2f, 2.7f } },
        { "low-pass at maximum: nothing lit", false, true, 1.0, {}, { 1.3f, 2.0f, 2.7f } },
        { "low-pass at minimum: whole track lit", false, true, 0.0, { 1.3f, 2.0f, 2.7f }, {} },
        { "low-pass halfway lights the upper half", false, true, 0.5, { 2.2f, 2.7f }, { 1.3f, 1.8f } },
        { "high-pass at minimum: nothing lit", false, false, 0.0, {}, { 1.3f, 2.0f, 2.7f } },
        { "high-pass halfway lights the lower half", false, false, 0.5, { 1.3f, 1.8f }, { 2.2f, 2.7f } },
        { "high-pass at maximum: whole track lit", false, false, 1.0, { 1.3f, 2.0f, 2.7f }, {} },
        { "both flags behave as centred", true, true, 0.75, { 2.1f, 2.3f }, { 1.3f, 1.8f, 2.5f, 2.7f } },
    };

    for (const auto& c : cases)
    {
        // A new look-and-feel per case, so flags never carry over between cases.
        ThinRotaryKnobLookAndFeel lf;
        lf.centredArc = c.centred;
        lf.reversedArc = c.reversed;
        TrimKnob knob (lf);
        const auto image = knob.render (c.proportion);

        for (auto a : c.valueAngles)
            EXPECT_EQ (arcAt (image, a * pi), Arc::value) << c.name << " at " << a;

        for (auto a : c.trackAngles)
            EXPECT_EQ (arcAt (image, a * pi), Arc::track) << c.name << " at " << a;
    }
}

TEST (ThinRotaryKnobLookAndFeel, ZeroLengthArcsSitWhereTheValueRuleSays)
{
    struct Case
    {
        bool centred, reversed;
        float proportion, expectedAngle;
    };

    // Each zero-length arc sits where its rule starts. Centred at 0.5 it sits at the top, 2π.
    // Reversed at 1.0 it sits at the end, and plain at 0 it sits at the start. With both flags it
    // sits as centred does.
    for (const auto& c : { Case { true, false, 0.5f, 2.0f * pi }, Case { false, true, 1.0f, endAngle },
                           Case { false, false, 0.0f, startAngle }, Case { true, true, 0.5f, 2.0f * pi } })
    {
        ThinRotaryKnobLookAndFeel lf;
        lf.centredArc = c.centred;
        lf.reversedArc = c.reversed;
        // Queried directly, without drawing, so the start angle and length can be checked exactly.
        const auto arc = lf.getValueArc (c.proportion, startAngle, endAngle);

        EXPECT_NEAR (arc.getStart(), c.expectedAngle, 1.0e-5f);
        EXPECT_NEAR (arc.getLength(), 0.0f, 1.0e-5f);
    }
}

TEST (ThinRotaryKnobLookAndFeel, BothFlagsDrawExactlyAsCentredAlone)
{
    ThinRotaryKnobLookAndFeel centred, both;
    centred.centredArc = true;
    both.centredArc = true;
    both.reversedArc = true;
    TrimKnob a (centred), b (both);

    // Includes both extremes and the centre, where the centred and reversed rules would differ
    // most.
    for (double p : { 0.0, 0.3, 0.5, 0.9, 1.0 })
    {
        const auto imageA = a.render (p);
        const auto imageB = b.render (p);

        for (int y = 0; y < 116; ++y)
            for (int x = 0; x < 116; ++x)
                ASSERT_EQ (imageA.getPixelAt (x, y).getARGB(), imageB.getPixelAt (x, y).getARGB()) << p << " " << x << "," << y;
    }
}

TEST (ThinRotaryKnobLookAndFeel, CentreTickOnlyWithCentredArc)
{
    ThinRotaryKnobLookAndFeel centred, plain;
    centred.centredArc = true;
    TrimKnob withTick (centred), withoutTick (plain);

    // Between 0.65 r and 0.95 r straight up, inside the arc's radius.
    const auto tick = pointOnArc (2.0f * pi, 34.0f);
    const auto ticked = withTick.render (0.5).getPixelAt (tick.x, tick.y);
    const auto unticked = withoutTick.render (0.5).getPixelAt (tick.x, tick.y);

    // White at alpha 0x66 over the 0x1a disc, partly covering the pixel.
    EXPECT_GT (ticked.getRed(), 0x40);
    // Full coverage would give 0x1a + (0xff − 0x1a) × 0x66 / 0xff, about 0x76, so the upper bound
    // allows a fully covered pixel. The lower bound rules out a bare disc.
    EXPECT_LT (ticked.getRed(), 0x76);
    EXPECT_TRUE (near (unticked, juce::Colour (0xff1a1a1a), 1));
}

TEST (ThinRotaryKnobLookAndFeel, DrawsNothingOutsideTheDiscAndNoThumb)
{
    ThinRotaryKnobLookAndFeel lf;
    TrimKnob knob (lf);
    const auto image = knob.render (0.5);

    // (3, 3) and (112, 58) lie outside the disc, which spans 8 to 108.
    EXPECT_EQ (image.getPixelAt (3, 3).getAlpha(), 0);
    EXPECT_EQ (image.getPixelAt (112, 58).getAlpha(), 0);
    // The centre is exactly the disc colour, so no thumb or pointer is drawn over the middle.
    EXPECT_TRUE (near (image.getPixelAt (58, 58), juce::Colour (0xff1a1a1a), 0));
}

//==============================================================================
class PresetButtonFace : public ::testing::Test
{
protected:
    PresetButtonFace()
    {
        button.setLookAndFeel (&lf);
        // A 70 × 90 button, so (35, 45) is the middle of its face.
        button.setSize (70, 90);
    }

    ~PresetButtonFace() override { button.setLookAndFeel (nullptr); }

    // Drawn straight into a taller image so that the 2 px shadow below the button is visible too.
    juce::Image drawBackground (bool highlighted, bool down)
    {
        // Four extra rows below the 90 px button hold the shadow. The image is cleared, so pixels
        // that are not drawn keep alpha 0.
        juce::Image image (juce::Image::ARGB, 70, 94, true);
        juce::Graphics g (image);
        // Red is passed as the background colour, so a face that uses it would fail the grey
        // checks.
        lf.drawButtonBackground (g, button, juce::Colours::red, highlighted, down);
        return image;
    }

    PresetButtonLookAndFeel lf;
    juce::TextButton button;
};

TEST_F (PresetButtonFace, IdleDownAndHighlightFlag)
{
    const auto idle = drawBackground (false, false);
    EXPECT_TRUE (near (idle.getPixelAt (35, 45), juce::Colour (0xff2a2a2a), 0));
    // Row 91 lies just below the face, inside the 2 px shadow of 0x33000000.
    EXPECT_TRUE (near (idle.getPixelAt (35, 91), juce::Colour (0x33000000), 1));

    // The framework's highlight flag does not change the face; only the pointer over the button does.
    const auto flagged = drawBackground (true, false);
    EXPECT_TRUE (near (flagged.getPixelAt (35, 45), juce::Colour (0xff2a2a2a), 0));

    const auto down = drawBackground (true, true);
    EXPECT_TRUE (near (down.getPixelAt (35, 45), juce::Colour (0xff232323), 0));
    // Pressed, the face darkens to 0x232323 and the shadow is gone.
    EXPECT_EQ (down.getPixelAt (35, 91).getAlpha(), 0);
}

TEST_F (PresetButtonFace, ButtonColourDoesNotTintTheFace)
{
    // Neither colour, nor the toggle state below, may tint the face.
    button.setColour (juce::TextButton::buttonColourId, juce::Colours::red);
    button.setColour (juce::TextButton::buttonOnColourId, juce::Colours::blue);
    button.setToggleState (true, juce::dontSendNotification);

    EXPECT_TRUE (near (snapshot (button).getPixelAt (35, 45), juce::Colour (0xff2a2a2a), 0));
}

TEST_F (PresetButtonFace, PointerOverTheButtonLightensTheFace)
{
    ignoreXErrors();
    // Putting the button on the desktop gives it a peer, through which pointer-over is tracked.
    button.addToDesktop (0);
    button.setVisible (true);
    auto* peer = button.getPeer();
    ASSERT_NE (peer, nullptr);

    // The pointer's live position comes from the X server, the component under it from the peer's events.
    auto moveTo = [this, peer] (juce::Point<float> p)
    {
        // Moves the real pointer and feeds the peer a move event at the same local point, so both
        // sources agree.
        juce::Desktop::setMousePosition (button.localPointToGlobal (p).roundToInt());
        peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, p, juce::ModifierKeys(),
                                juce::MouseInputSource::defaultPressure, 0.0f, juce::Time::currentTimeMillis());
    };

    moveTo ({ 35.0f, 45.0f });
    ASSERT_TRUE (button.isMouseOver (false));
    // Hovering lightens the idle face to 0x454545, but pressing still wins with 0x232323.
    EXPECT_TRUE (near (drawBackground (false, false).getPixelAt (35, 45), juce::Colour (0xff454545), 0));
    EXPECT_TRUE (near (drawBackground (true, true).getPixelAt (35, 45), juce::Colour (0xff232323), 0));

    // (−500, −500) is far outside the button, so the pointer leaves it.
    moveTo ({ -500.0f, -500.0f });
    EXPECT_FALSE (button.isMouseOver (false));
    EXPECT_TRUE (near (drawBackground (false, false).getPixelAt (35, 45), juce::Colour (0xff2a2a2a), 0));

    button.removeFromDesktop();
}

TEST_F (PresetButtonFace, FontIsPlainAtHalfTheButtonHeight)
{
    for (int height : { 90, 45, 23 })
    {
        const auto font = lf.getTextButtonFont (button, height);
        // For example, 90 gives 45 and 23 gives 11.5, with no rounding.
        EXPECT_FLOAT_EQ (font.getHeight(), (float) height * 0.5f);
        EXPECT_FALSE (font.isBold());
        EXPECT_FALSE (font.isItalic());
    }
}

//==============================================================================
// A white square filling a 100 × 100 view box.
const char* const squareSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100" width="100" height="100">
<path fill="#ffffff" fill-rule="evenodd" d="M0 0H100V100H0Z"/></svg>)";

TEST (WebsiteButtonLookAndFeel, EmblemIsFittedCentredAtTheStateOpacity)
{
    WebsiteButtonLookAndFeel lf (squareSvg);
    juce::TextButton button ("About");
    // A 200 × 100 button, so the square, fitted to the 100 px height and centred, covers x 50 to
    // 150.
    button.setSize (200, 100);

    struct Case
    {
        bool highlighted, down;
        int alpha;
    };

    // Idle gives 178, about 0.7 × 255. Highlighted gives full 255. Down gives 153, about 0.6 ×
    // 255, whatever the highlight flag.
    for (const auto& c : { Case { false, false, 178 }, Case { true, false, 255 }, Case { true, true, 153 }, Case { false, true, 153 } })
    {
        juce::Image image (juce::Image::ARGB, 200, 100, true);
        juce::Graphics g (image);
        lf.drawButtonBackground (g, button, juce::Colours::red, c.highlighted, c.down);

        EXPECT_NEAR (image.getPixelAt (100, 50).getAlpha(), c.alpha, 2) << c.highlighted << c.down;
        EXPECT_EQ (image.getPixelAt (100, 50).getRed(), 255);
        // x 52 is just inside the fitted square, and x 47 and x 152 are just outside it on either
        // side.
        EXPECT_NEAR (image.getPixelAt (52, 50).getAlpha(), c.alpha, 2);
        EXPECT_EQ (image.getPixelAt (47, 50).getAlpha(), 0);
        EXPECT_EQ (image.getPixelAt (152, 50).getAlpha(), 0);
    }
}

TEST (WebsiteButtonLookAndFeel, EmbeddedEmblemDrawsInsideTheButton)
{
    // Built with no argument, so it draws its built-in emblem.
    WebsiteButtonLookAndFeel lf;
    juce::TextButton button;
    button.setLookAndFeel (&lf);
    button.setSize (90, 40);
    const auto image = snapshot (button);
    button.setLookAndFeel (nullptr);

    // Fitted to the 40 px height and centred: the side strips of the wider button stay empty.
    EXPECT_FALSE (isFullyTransparent (image));

    // Columns 0 and 89 must stay empty over the full height, which shows the emblem is centred and
    // narrower than the button.
    for (int y = 0; y < 40; ++y)
    {
        EXPECT_EQ (image.getPixelAt (0, y).getAlpha(), 0);
        EXPECT_EQ (image.getPixelAt (89, y).getAlpha(), 0);
    }
}

TEST (WebsiteButtonLookAndFeel, NoTextAndNothingAtAllWhenTheEmblemDoesNotParse)
{
    // Each string fails to parse as SVG. The button then draws neither an emblem nor its own text.
    for (const char* svg : { "", "not svg at all", "<svg" })
    {
        WebsiteButtonLookAndFeel lf (svg);
        juce::TextButton button ("About the plug-in");
        button.setLookAndFeel (&lf);
        button.setSize (90, 40);

        EXPECT_TRUE (isFullyTransparent (snapshot (button))) << svg;
        button.setLookAndFeel (nullptr);
    }
}
} // namespace
