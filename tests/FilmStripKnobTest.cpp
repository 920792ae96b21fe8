/*
 * Tests a film-strip knob, its frame-fitting helper, and two controls that show a value pop-up
 * while pressed. The knob picks a frame from the slider's normalised proportion, counting from the
 * end of the strip, and draws it scaled to fit and centred. Without a usable strip it paints the
 * default slider instead. The pop-up tests run once per control type through a typed fixture that
 * nests the control in a panel inside a host. They check where the pop-up lands in the host, that
 * release hides it and removes it after a delay, that a right-click or ctrl-click asks for MIDI
 * learn instead of dragging, and that pending removals cope with a fresh press or a destroyed
 * control.
 */
#include "WidgetTestSupport.h"
#include "controls/FilmStripFrame.h"
#include "controls/FilmStripKnob.h"
#include "controls/FilmStripKnobWithPopup.h"
#include "controls/SliderWithPopup.h"

#include <gtest/gtest.h>

using namespace widgettest;
using saltmeadow::FilmStripKnob;
using saltmeadow::FilmStripKnobWithPopup;
using saltmeadow::SliderWithPopup;

namespace
{
// makeStrip gives each of these frames its own colour, frameColour, which is how a snapshot pixel
// identifies the frame drawn.
constexpr int stripFrames = 128;

// Worked values of 127 − trunc(127 p): 0.5 gives 127 − 63 = 64, 0.25 gives 127 − 31 = 96, 1/127
// gives 126, and 0.999 gives 127 − 126 = 1.
struct FrameCase
{
    double value;
    int expectedFrame;
};

class FilmStripKnobFrames : public ::testing::TestWithParam<FrameCase>
{
};

TEST_P (FilmStripKnobFrames, ValueSelectsFrameFromTheBottomOfTheStrip)
{
    FilmStripKnob knob;
    knob.setRange (0.0, 1.0);
    knob.setFilmStrip (makeStrip (stripFrames, 20, 10), stripFrames);
    knob.setSize (20, 10);
    knob.setValue (GetParam().value, juce::dontSendNotification);

    EXPECT_EQ (knob.getFrameIndex(), GetParam().expectedFrame);

    const auto image = snapshot (knob);
    EXPECT_TRUE (near (image.getPixelAt (10, 5), frameColour (GetParam().expectedFrame), 0));
}

// 127 − trunc(127 p): the minimum shows the last frame, the maximum the first.
INSTANTIATE_TEST_SUITE_P (FrameTable, FilmStripKnobFrames,
                          ::testing::Values (FrameCase { 0.0, 127 }, FrameCase { 1.0, 0 }, FrameCase { 0.5, 64 }, FrameCase { 0.25, 96 },
                                             FrameCase { 1.0 / 127.0, 126 }, FrameCase { 0.999, 1 }));

TEST (FilmStripKnob, FrameFollowsTheSkewedProportionNotTheRawValue)
{
    FilmStripKnob knob;
    knob.setRange (0.0, 100.0);
    knob.setSkewFactor (0.3);
    knob.setFilmStrip (makeStrip (stripFrames, 20, 10), stripFrames);
    knob.setSize (20, 10);

    // Proportion 0.5 of a 0.3 skew lies at 100 × 0.5^(1 / 0.3) ≈ 9.92.
    knob.setValue (100.0 * std::pow (0.5, 1.0 / 0.3), juce::dontSendNotification);
    // The raw proportion 0.0992 would give 127 − trunc(12.6) = 115, so 64 shows the skewed
    // proportion is what is used.
    EXPECT_EQ (knob.getFrameIndex(), 64);
}

TEST (FilmStripKnob, WideComponentDrawsTheFrameAtFullHeightCentredHorizontally)
{
    FilmStripKnob knob;
    knob.setFilmStrip (makeStrip (stripFrames, 20, 10), stripFrames);
    knob.setRange (0.0, 1.0);
    knob.setValue (1.0, juce::dontSendNotification);
    knob.setSize (100, 20); // scale 2: a 40 × 20 frame with 30 px on either side

    const auto image = snapshot (knob);
    const auto frame = frameColour (0);

    for (int y : { 0, 10, 19 })
    {
        EXPECT_EQ (image.getPixelAt (29, y).getAlpha(), 0) << y;
        EXPECT_TRUE (near (image.getPixelAt (31, y), frame)) << y;
        EXPECT_TRUE (near (image.getPixelAt (68, y), frame)) << y;
        EXPECT_EQ (image.getPixelAt (70, y).getAlpha(), 0) << y;
    }
}

TEST (FilmStripKnob, TallComponentCentresTheFrameVertically)
{
    FilmStripKnob knob;
    knob.setFilmStrip (makeStrip (stripFrames, 20, 10), stripFrames);
    knob.setRange (0.0, 1.0);
    knob.setValue (0.0, juce::dontSendNotification);
    // The scale is min(20/20, 100/10) = 1, and the frame sits at y = (100 − 10) / 2.
    knob.setSize (20, 100); // scale 1: the 20 × 10 frame at y = 45

    const auto image = snapshot (knob);
    const auto frame = frameColour (127);

    // Rows 44 and 55 lie just outside rows 45 to 54, and the two frame pixels are opposite corners
    // of the frame.
    EXPECT_EQ (image.getPixelAt (10, 44).getAlpha(), 0);
    EXPECT_TRUE (near (image.getPixelAt (0, 45), frame, 0));
    EXPECT_TRUE (near (image.getPixelAt (19, 54), frame, 0));
    EXPECT_EQ (image.getPixelAt (10, 55).getAlpha(), 0);
}

TEST (FilmStripFrame, FitsTheFrameCentredAndTruncatesToWholePixels)
{
    const struct
    {
        int frameWidth, frameHeight;
        juce::Rectangle<int> area, expected;
    } cases[] = {
        { 100, 50, { 0, 0, 200, 200 }, { 0, 50, 200, 100 } },    // wide frame: full width, centred vertically
        { 100, 50, { 10, 20, 300, 100 }, { 60, 20, 200, 100 } }, // full height, centred horizontally, offset by the area
        { 246, 141, { 0, 0, 100, 100 }, { 0, 21, 100, 57 } },    // 57.3 high at y 21.3: both truncated
        { 32, 34, { 40, 0, 32, 34 }, { 40, 0, 32, 34 } },        // the bypass lamp in its inset area
        { 20, 10, { 0, 0, 5, 5 }, { 0, 1, 5, 2 } },              // shrunk: 2.5 high at y 1.25
    };

    for (const auto& c : cases)
        EXPECT_EQ (saltmeadow::FilmStripFrame::fitCentred (c.frameWidth, c.frameHeight, c.area), c.expected)
            << c.frameWidth << " x " << c.frameHeight << " in " << c.area.toString();
}

TEST (FilmStripKnob, WithoutAUsableStripItPaintsTheDefaultSlider)
{
    // Each unusable case must report frame -1 and still paint something visible.
    struct Case
    {
        const char* name;
        juce::Image strip;
        int frames;
    };

    const Case cases[] = {
        { "no strip", {}, 128 },
        { "zero frames", makeStrip (4, 20, 10), 0 },
        { "frames thinner than a pixel", makeStrip (1, 20, 10), 128 },
    };

    for (const auto& c : cases)
    {
        FilmStripKnob knob;
        knob.setFilmStrip (c.strip, c.frames);
        knob.setSize (60, 60);

        EXPECT_EQ (knob.getFrameIndex(), -1) << c.name;
        EXPECT_FALSE (isFullyTransparent (snapshot (knob))) << c.name;
    }
}

TEST (FilmStripKnob, AnEmptyStripKeepsThePreviousFrameSize)
{
    FilmStripKnob knob;
    knob.setFilmStrip (makeStrip (stripFrames, 20, 10), stripFrames);
    // Replacing a good strip with an empty one must make the knob unusable again, with no frame
    // chosen.
    knob.setFilmStrip ({}, stripFrames);
    knob.setSize (60, 60);

    EXPECT_EQ (knob.getFrameIndex(), -1);
}

TEST (FilmStripKnob, IsAHorizontalAndVerticalDragRotaryWithoutTextBox)
{
    FilmStripKnob knob;
    EXPECT_EQ (knob.getSliderStyle(), juce::Slider::RotaryHorizontalVerticalDrag);
    EXPECT_EQ (knob.getTextBoxPosition(), juce::Slider::NoTextBox);
    // The 250 here is the drag travel that the drag test's arithmetic relies on.
    EXPECT_EQ (knob.getMouseDragSensitivity(), 250);

    SliderWithPopup small;
    EXPECT_EQ (small.getSliderStyle(), juce::Slider::RotaryHorizontalVerticalDrag);
    EXPECT_EQ (small.getTextBoxPosition(), juce::Slider::NoTextBox);
}

//==============================================================================
// Both pop-up families behave alike apart from the pop-up's width and left threshold.
template <typename Control>
struct PopupGeometry;

// Pop-up width 70 with a left threshold of 40 for the film-strip control.
template <>
struct PopupGeometry<FilmStripKnobWithPopup>
{
    static constexpr int width = 70, threshold = 40;
};

template <>
struct PopupGeometry<SliderWithPopup>
{
    static constexpr int width = 80, threshold = 45;
};

template <typename Control>
class ValuePopup : public ::testing::Test
{
protected:
    // The host is 600 × 400 with the panel filling it. The control ranges 0 to 100 and starts at
    // 20, and the two counters record how often a drag starts and ends.
    ValuePopup()
    {
        host.setSize (600, 400);
        host.addAndMakeVisible (panel);
        panel.setBounds (0, 0, 600, 400);
        panel.addAndMakeVisible (control);
        control.setRange (0.0, 100.0);
        control.setValue (20.0, juce::dontSendNotification);
        control.setTextValueSuffix (" %");
        control.setNumDecimalPlacesToDisplay (0);
        control.onDragStart = [this] { ++dragStarts; };
        control.onDragEnd = [this] { ++dragEnds; };
    }

    // Counts the host children of the control's pop-up type, so a pop-up left behind after removal
    // shows up.
    int popupChildrenOfHost() const
    {
        int count = 0;

        for (auto* child : host.getChildren())
            if (dynamic_cast<typename Control::NumberPopup*> (child) != nullptr)
                ++count;

        return count;
    }

    juce::Component host, panel;
    Control control;
    int dragStarts = 0, dragEnds = 0;
};

using PopupControls = ::testing::Types<FilmStripKnobWithPopup, SliderWithPopup>;
TYPED_TEST_SUITE (ValuePopup, PopupControls);

TYPED_TEST (ValuePopup, IsPlacedCentredAboveTheControlAndKeptInsideTheWindow)
{
    constexpr int w = PopupGeometry<TypeParam>::width;
    constexpr int threshold = PopupGeometry<TypeParam>::threshold;

    struct Case
    {
        const char* name;
        juce::Rectangle<int> panelBounds, controlBounds;
        juce::Rectangle<int> expected;
    };

    // Pop-ups are 28 high and sit 33 above the control's top in host coordinates: a top of 200
    // gives 167, and the nested case 60 + 100 = 160 gives 127. The top is held at 5 or more, so a
    // top of 38 gives 5 and a top of 39 gives 6. A centre below the threshold puts x at 5, and the
    // right edge is held at 600 − w − 5.
    const Case cases[] = {
        { "middle", { 0, 0, 600, 400 }, { 200, 200, 100, 100 }, { 250 - w / 2, 167, w, 28 } },
        { "inside a nested panel", { 50, 60, 500, 300 }, { 100, 100, 100, 100 }, { 200 - w / 2, 127, w, 28 } },
        { "centre just left of the threshold", { 0, 0, 600, 400 }, { 0, 100, 2 * threshold - 2, 40 }, { 5, 67, w, 28 } },
        { "centre past the threshold", { 0, 0, 600, 400 }, { 0, 100, 2 * threshold + 20, 40 }, { threshold + 10 - w / 2, 67, w, 28 } },
        { "right edge", { 0, 0, 600, 400 }, { 540, 100, 60, 60 }, { 600 - w - 5, 67, w, 28 } },
        { "top edge", { 0, 0, 600, 400 }, { 200, 10, 100, 100 }, { 250 - w / 2, 5, w, 28 } },
        { "top exactly 38", { 0, 0, 600, 400 }, { 200, 38, 100, 100 }, { 250 - w / 2, 5, w, 28 } },
        { "top 39", { 0, 0, 600, 400 }, { 200, 39, 100, 100 }, { 250 - w / 2, 6, w, 28 } },
    };

    for (const auto& c : cases)
    {
        this->panel.setBounds (c.panelBounds);
        this->control.setBounds (c.controlBounds);
        this->control.mouseDown (press (this->control, 10.0f, 10.0f));

        auto* popup = this->control.getPopup();
        ASSERT_NE (popup, nullptr) << c.name;
        // The pop-up goes into the host, not the panel, and must be the host's last child so it
        // draws above everything.
        EXPECT_EQ (popup->getParentComponent(), &this->host) << c.name;
        EXPECT_EQ (popup->getBounds(), c.expected) << c.name;
        EXPECT_TRUE (popup->isVisible()) << c.name;
        EXPECT_EQ (this->host.getIndexOfChildComponent (popup), this->host.getNumChildComponents() - 1) << c.name;

        // Releasing between cases means each case begins with a fresh press.
        this->control.mouseUp (press (this->control, 10.0f, 10.0f));
    }
}

TYPED_TEST (ValuePopup, ReleaseHidesThePopupAndRemovesItAfterTheDelay)
{
    this->control.setBounds (200, 200, 100, 100);
    this->control.mouseDown (press (this->control, 50.0f, 50.0f));
    this->control.mouseUp (press (this->control, 50.0f, 50.0f));

    // A release hides the pop-up but keeps it until the delay passes.
    ASSERT_NE (this->control.getPopup(), nullptr);
    EXPECT_FALSE (this->control.getPopup()->isVisible());
    EXPECT_EQ (this->dragStarts, 1);
    EXPECT_EQ (this->dragEnds, 1);

    // Pumping messages past 300 ms lets the delayed removal run.
    pumpMessagesPast (300);

    EXPECT_EQ (this->control.getPopup(), nullptr);
    EXPECT_EQ (this->popupChildrenOfHost(), 0);
}

TYPED_TEST (ValuePopup, APressWhileTheOldPopupFadesReplacesItAndTheNewOneStays)
{
    this->control.setBounds (200, 200, 100, 100);
    this->control.mouseDown (press (this->control, 50.0f, 50.0f));
    this->control.mouseUp (press (this->control, 50.0f, 50.0f));

    // SafePointer becomes null when its component is deleted, which is how the test sees that the
    // old pop-up was destroyed.
    juce::Component::SafePointer<juce::Component> fading (this->control.getPopup());
    this->control.mouseDown (press (this->control, 50.0f, 50.0f));

    EXPECT_EQ (fading.getComponent(), nullptr);
    ASSERT_NE (this->control.getPopup(), nullptr);
    EXPECT_TRUE (this->control.getPopup()->isVisible());
    EXPECT_EQ (this->popupChildrenOfHost(), 1);

    // The removal scheduled by the first release must not take the pop-up of the press still held.
    pumpMessagesPast (300);
    ASSERT_NE (this->control.getPopup(), nullptr);
    EXPECT_TRUE (this->control.getPopup()->isVisible());
    // The new pop-up must fade in to full opacity rather than be caught by the fade-out.
    EXPECT_TRUE (pumpMessagesUntil ([this] { return this->control.getPopup()->getAlpha() == 1.0f; }));
}

TYPED_TEST (ValuePopup, DraggingMovesTheValueWhileThePopupShows)
{
    this->control.setBounds (200, 200, 100, 100);
    // Starting from 0, half of the 0 to 100 range is 50.
    this->control.setValue (0.0, juce::dontSendNotification);

    const juce::Point<float> start (50.0f, 50.0f);
    this->control.mouseDown (press (this->control, start.x, start.y));
    // Right and up both count: 100 px right and 25 px up are half of the 250 px travel.
    this->control.mouseDrag (dragTo (this->control, start, 150.0f, 25.0f));

    EXPECT_NEAR (this->control.getValue(), 50.0, 1.0e-9);
    ASSERT_NE (this->control.getPopup(), nullptr);
    EXPECT_TRUE (this->control.getPopup()->isVisible());

    const auto popupImage = this->control.getPopup()->createComponentSnapshot ({ 0, 0, PopupGeometry<TypeParam>::width, 28 });
    // The pop-up's dark fill colour must appear near its top-left, while its very corner pixel
    // stays transparent.
    EXPECT_TRUE (near (popupImage.getPixelAt (20, 3), juce::Colour (0xff232323), 2));
    EXPECT_TRUE (near (popupImage.getPixelAt (0, 0), juce::Colours::transparentBlack, 0));

    this->control.mouseUp (dragTo (this->control, start, 150.0f, 25.0f));
}

TYPED_TEST (ValuePopup, PopupMenuClickAsksForMidiLearnAndLeavesTheControlAlone)
{
    this->control.setBounds (200, 200, 100, 100);
    this->control.parameterID = "mix";

    juce::Component* requestedFor = nullptr;
    juce::String requestedID;
    int requests = 0;
    this->control.onMidiLearnRequest = [&] (juce::Component* c, const juce::String& id)
    {
        ++requests;
        requestedFor = c;
        requestedID = id;
    };

    // A right-click and a ctrl plus left-click are the two gestures that request MIDI learn.
    const juce::ModifierKeys clicks[] = {
        juce::ModifierKeys (juce::ModifierKeys::rightButtonModifier),
        juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::ctrlModifier),
    };

    for (const auto& mods : clicks)
    {
        this->control.mouseDown (press (this->control, 80.0f, 20.0f, mods));
        // The drag after each such press must neither move the value nor start a drag.
        this->control.mouseDrag (dragTo (this->control, { 80.0f, 20.0f }, 200.0f, 0.0f));
        this->control.mouseUp (press (this->control, 200.0f, 0.0f, mods));
    }

    EXPECT_EQ (requests, 2);
    EXPECT_EQ (requestedFor, &this->control);
    EXPECT_EQ (requestedID, "mix");
    EXPECT_EQ (this->control.getValue(), 20.0);
    EXPECT_EQ (this->dragStarts, 0);
    EXPECT_EQ (this->control.getPopup(), nullptr);
    EXPECT_EQ (this->popupChildrenOfHost(), 0);
}

TYPED_TEST (ValuePopup, PopupMenuDragAfterAnEarlierDragDoesNotMoveTheValue)
{
    this->control.setBounds (200, 200, 100, 100);
    this->control.setValue (0.0, juce::dontSendNotification);
    this->control.parameterID = "mix";
    this->control.onMidiLearnRequest = [] (juce::Component*, const juce::String&) {};

    const juce::Point<float> start (50.0f, 50.0f);
    this->control.mouseDown (press (this->control, start.x, start.y));
    // From (50, 50) to (100, 50) is 50 px right, a fifth of 250 px, so the value moves from 0 to
    // 20.
    this->control.mouseDrag (dragTo (this->control, start, 100.0f, 50.0f));
    this->control.mouseUp (dragTo (this->control, start, 100.0f, 50.0f));
    const auto afterLeftDrag = this->control.getValue();
    ASSERT_NEAR (afterLeftDrag, 20.0, 1.0e-9);
    // The first pop-up is removed before the right-button press, so the final null check covers
    // only the second gesture.
    pumpMessagesPast (300);

    const auto rightButton = juce::ModifierKeys (juce::ModifierKeys::rightButtonModifier);
    this->control.mouseDown (press (this->control, start.x, start.y, rightButton));
    this->control.mouseDrag (dragTo (this->control, start, 250.0f, 0.0f));
    this->control.mouseUp (press (this->control, 250.0f, 0.0f, rightButton));

    EXPECT_EQ (this->control.getValue(), afterLeftDrag);
    EXPECT_EQ (this->dragStarts, 1);
    EXPECT_EQ (this->dragEnds, 1);
    EXPECT_EQ (this->control.getPopup(), nullptr);
}

TYPED_TEST (ValuePopup, PopupMenuClickWithoutIdOrCallbackIsIgnored)
{
    this->control.setBounds (200, 200, 100, 100);
    int requests = 0;
    this->control.onMidiLearnRequest = [&] (juce::Component*, const juce::String&) { ++requests; };

    const auto rightClick = juce::ModifierKeys (juce::ModifierKeys::rightButtonModifier);
    // A callback without a parameter ID does not ask for MIDI learn.
    this->control.mouseDown (press (this->control, 50.0f, 50.0f, rightClick));
    EXPECT_EQ (requests, 0);

    this->control.onMidiLearnRequest = nullptr;
    this->control.parameterID = "mix";
    // A parameter ID without a callback is also ignored, and the control neither drags nor shows a
    // pop-up.
    this->control.mouseDown (press (this->control, 50.0f, 50.0f, rightClick));

    EXPECT_EQ (this->control.getValue(), 20.0);
    EXPECT_EQ (this->dragStarts, 0);
    EXPECT_EQ (this->control.getPopup(), nullptr);
}

TYPED_TEST (ValuePopup, PendingRemovalAfterTheControlIsGoneDoesNothing)
{
    // Heap-allocated so it can be destroyed mid-test with reset while its removal is still
    // pending.
    auto doomed = std::make_unique<TypeParam>();
    this->host.addAndMakeVisible (*doomed);
    doomed->setBounds (100, 100, 100, 100);
    doomed->mouseDown (press (*doomed, 50.0f, 50.0f));
    doomed->mouseUp (press (*doomed, 50.0f, 50.0f));
    doomed.reset();

    // Destroying the control must take its pop-up out of the host at once, and the delay running
    // later must not bring one back.
    EXPECT_EQ (this->popupChildrenOfHost(), 0);
    pumpMessagesPast (300);
    EXPECT_EQ (this->popupChildrenOfHost(), 0);
}
} // namespace
