/*
 * Tests film-strip controls: a button whose click steps through its frames and wraps, a two-way
 * toggle, and a three-way switch that picks the horizontal third under the mouse. CallbackLog
 * records every onStateChange index so each test can compare the full sequence of reports. Drawing
 * tests render the control with snapshot and check single pixels against frameColour, showing
 * which frame was drawn and where it was scaled, centred or inset.
 */
#include "WidgetTestSupport.h"
#include "controls/FilmStripButton.h"
#include "controls/ThreeWayModeSwitch.h"
#include "controls/TwoWayToggle.h"

#include <gtest/gtest.h>

using namespace widgettest;
using saltmeadow::FilmStripButton;
using saltmeadow::ThreeWayModeSwitch;
using saltmeadow::TwoWayToggle;

namespace
{
// Collects each index passed to onStateChange, in order, so one comparison checks both the values
// and the number of calls.
struct CallbackLog
{
    std::vector<int> calls;
    std::function<void (int)> recorder()
    {
        // The lambda keeps a pointer to this log, so the log must stay alive as long as the
        // control can fire the callback.
        return [this] (int i) { calls.push_back (i); };
    }
};

// The toggle starts at index 0, so the first press goes to 1 and the second goes back to 0, each
// one reported.
TEST (TwoWayToggle, TwoClicksReturnToTheFirstStateAndReportBoth)
{
    TwoWayToggle toggle;
    CallbackLog log;
    toggle.onStateChange = log.recorder();
    toggle.setSize (50, 50);

    toggle.mouseDown (press (toggle, 10.0f, 10.0f));
    EXPECT_EQ (toggle.getCurrentIndex(), 1);
    toggle.mouseDown (press (toggle, 10.0f, 10.0f));
    EXPECT_EQ (toggle.getCurrentIndex(), 0);

    EXPECT_EQ (log.calls, (std::vector<int> { 1, 0 }));
}

// With three frames, four presses give 1, 2, 0, 1: the index wraps to 0 after the last frame.
TEST (FilmStripButton, ClickStepsThroughTheFramesAndWraps)
{
    FilmStripButton button (3);
    CallbackLog log;
    button.onStateChange = log.recorder();

    for (int i = 0; i < 4; ++i)
        button.mouseDown (press (button, 0.0f, 0.0f));

    EXPECT_EQ (log.calls, (std::vector<int> { 1, 2, 0, 1 }));
    EXPECT_EQ (button.getCurrentIndex(), 1);
}

TEST (FilmStripButton, HasAtLeastOneFrame)
{
    // A frame count of zero is raised to one, so neither the press nor setCurrentIndex (3) below
    // can leave index 0.
    FilmStripButton button (0);
    EXPECT_EQ (button.getNumFrames(), 1);

    button.mouseDown (press (button, 0.0f, 0.0f));
    button.setCurrentIndex (3);
    EXPECT_EQ (button.getCurrentIndex(), 0);
}

TEST (FilmStripButton, SetCurrentIndexClampsAndNeverCallsBack)
{
    ThreeWayModeSwitch modeSwitch;
    CallbackLog log;
    modeSwitch.onStateChange = log.recorder();
    // The control is exactly one frame in size, so the centre pixel (15, 10) must match the
    // selected frame with zero tolerance.
    modeSwitch.setStripImage (makeStrip (3, 30, 20), 20);
    modeSwitch.setSize (30, 20);

    // 5 clamps to the last index, 2, and -1 clamps to 0; none of these setter calls reaches
    // onStateChange, which is checked at the end.
    modeSwitch.setCurrentIndex (5);
    EXPECT_EQ (modeSwitch.getCurrentIndex(), 2);
    EXPECT_TRUE (near (snapshot (modeSwitch).getPixelAt (15, 10), frameColour (2), 0));

    modeSwitch.setCurrentIndex (-1);
    EXPECT_EQ (modeSwitch.getCurrentIndex(), 0);
    EXPECT_TRUE (near (snapshot (modeSwitch).getPixelAt (15, 10), frameColour (0), 0));

    modeSwitch.setCurrentIndex (1);
    EXPECT_TRUE (near (snapshot (modeSwitch).getPixelAt (15, 10), frameColour (1), 0));

    EXPECT_TRUE (log.calls.empty());
}

struct PressCase
{
    float x;
    int expected;
};

class ModeSwitchPress : public ::testing::TestWithParam<PressCase>
{
};

TEST_P (ModeSwitchPress, SelectsTheThirdUnderTheMouseAndReportsIt)
{
    ThreeWayModeSwitch modeSwitch;
    modeSwitch.setSize (222, 144);
    const auto expected = GetParam().expected;
    // Starting one third away from the expected one makes sure the press changes the index and so
    // must report exactly once.
    modeSwitch.setCurrentIndex ((expected + 1) % 3);

    CallbackLog log;
    modeSwitch.onStateChange = log.recorder();
    modeSwitch.mouseDown (press (modeSwitch, GetParam().x, 70.0f));

    EXPECT_EQ (modeSwitch.getCurrentIndex(), expected);
    EXPECT_EQ (log.calls, (std::vector<int> { expected }));
}

// Width 222: thirds start at 74 and 148; the right edge and beyond count as the last third.
INSTANTIATE_TEST_SUITE_P (Positions, ModeSwitchPress,
                          ::testing::Values (PressCase { 0.0f, 0 }, PressCase { -20.0f, 0 }, PressCase { 73.0f, 0 }, PressCase { 74.0f, 1 },
                                             PressCase { 147.0f, 1 }, PressCase { 148.0f, 2 }, PressCase { 222.0f, 2 },
                                             PressCase { 400.0f, 2 }));

TEST (ThreeWayModeSwitch, PressInTheSelectedThirdCallsNothing)
{
    ThreeWayModeSwitch modeSwitch;
    // With width 300 the middle third runs from 100 to 199, so a press at 150 while index 1 is
    // selected changes nothing.
    modeSwitch.setSize (300, 100);
    modeSwitch.setCurrentIndex (1);

    CallbackLog log;
    modeSwitch.onStateChange = log.recorder();
    modeSwitch.mouseDown (press (modeSwitch, 150.0f, 50.0f));
    modeSwitch.mouseUp (press (modeSwitch, 150.0f, 50.0f));

    EXPECT_EQ (modeSwitch.getCurrentIndex(), 1);
    EXPECT_TRUE (log.calls.empty());
}

TEST (ThreeWayModeSwitch, DragAcrossFiresOncePerChangedThird)
{
    ThreeWayModeSwitch modeSwitch;
    modeSwitch.setSize (300, 100);
    CallbackLog log;
    modeSwitch.onStateChange = log.recorder();

    const juce::Point<float> start (10.0f, 50.0f);
    modeSwitch.mouseDown (press (modeSwitch, start.x, start.y));

    // Thirds begin at 100 and 200: 50 and 99 stay at 0, 100 reports 1, 150 and 199 stay, 250
    // reports 2, and 299 and 350 stay in the last third.
    for (float x : { 50.0f, 99.0f, 100.0f, 150.0f, 199.0f, 250.0f, 299.0f, 350.0f })
        modeSwitch.mouseDrag (dragTo (modeSwitch, start, x, 50.0f));

    EXPECT_EQ (log.calls, (std::vector<int> { 1, 2 }));

    // Dragging back to 180 reports 1 and then 20 reports 0; the mouseUp at the same spot adds
    // nothing.
    for (float x : { 180.0f, 20.0f })
        modeSwitch.mouseDrag (dragTo (modeSwitch, start, x, 50.0f));

    modeSwitch.mouseUp (dragTo (modeSwitch, start, 20.0f, 50.0f));
    EXPECT_EQ (log.calls, (std::vector<int> { 1, 2, 1, 0 }));
}

TEST (FilmStripButton, FrameIndexIsNotReversedAndTheFrameIsFittedAndCentred)
{
    TwoWayToggle toggle;
    toggle.setStripImage (makeStrip (2, 20, 10), 10);
    // Two 20 × 10 frames in a 100 × 20 control scale by min (100 / 20, 20 / 10) = 2, and (100 −
    // 40) / 2 = 30 centres the frame.
    toggle.setSize (100, 20); // scale 2: a 40 × 20 frame at x = 30
    toggle.setCurrentIndex (1);

    const auto image = snapshot (toggle);
    // Transparent at 29 and 70 but frame 1 at 31 and 68 shows both the centring and that index 1
    // is not drawn from the reversed end.
    EXPECT_EQ (image.getPixelAt (29, 10).getAlpha(), 0);
    EXPECT_TRUE (near (image.getPixelAt (31, 10), frameColour (1)));
    EXPECT_TRUE (near (image.getPixelAt (68, 10), frameColour (1)));
    EXPECT_EQ (image.getPixelAt (70, 10).getAlpha(), 0);
}

TEST (TwoWayToggle, InsetsAtBaseSizeLeaveExactlyOneFrameAtTheTop)
{
    TwoWayToggle bypass;
    bypass.setStripImage (makeStrip (2, 32, 34), 34);
    bypass.setImageInsets (40, 40, 0, 140);
    // 112 − 40 − 40 leaves 32 px of width and 174 − 0 − 140 leaves 34 px of height, exactly one 32
    // × 34 frame at (40, 0), drawn at scale 1.
    bypass.setSize (112, 174);
    bypass.setCurrentIndex (1);

    EXPECT_TRUE (bypass.useInsets);

    const auto image = snapshot (bypass);
    const auto frame = frameColour (1);

    EXPECT_TRUE (near (image.getPixelAt (40, 0), frame, 0));
    EXPECT_TRUE (near (image.getPixelAt (71, 33), frame, 0));
    EXPECT_EQ (image.getPixelAt (39, 17).getAlpha(), 0);
    EXPECT_EQ (image.getPixelAt (72, 17).getAlpha(), 0);
    // Below row 33 the area must stay empty, so no second frame is drawn under the first.
    EXPECT_EQ (image.getPixelAt (56, 34).getAlpha(), 0);
    EXPECT_EQ (image.getPixelAt (56, 170).getAlpha(), 0);
}

TEST (TwoWayToggle, InsetsThatLeaveLessThanAPixelDrawNothingButStayClickable)
{
    TwoWayToggle toggle;
    toggle.setStripImage (makeStrip (2, 32, 34), 34);
    toggle.setSize (80, 174);
    // Here the insets take all 80 px of width and leave nothing to draw into, but the press below
    // still hits the control and reports 1.
    toggle.setImageInsets (40, 40, 0, 140);

    EXPECT_TRUE (isFullyTransparent (snapshot (toggle)));

    CallbackLog log;
    toggle.onStateChange = log.recorder();
    toggle.mouseDown (press (toggle, 5.0f, 5.0f));
    EXPECT_EQ (log.calls, (std::vector<int> { 1 }));
}

TEST (FilmStripButton, WithoutAnImageDrawsAGreyFaceWithTheIndex)
{
    TwoWayToggle plain;
    plain.setSize (60, 40);
    // No strip image is set, so the control draws its fallback grey face (0xff555555) with the
    // index written on it.
    plain.setCurrentIndex (1);

    const auto withoutInsets = snapshot (plain);
    EXPECT_TRUE (near (withoutInsets.getPixelAt (6, 20), juce::Colour (0xff555555), 0));

    // The index text is white in the middle of the face.
    bool foundWhite = false;
    // Searches the central 20 × 20 area for any pixel with brightness above 0.9.
    for (int y = 10; y < 30; ++y)
        for (int x = 20; x < 40; ++x)
            foundWhite = foundWhite || withoutInsets.getPixelAt (x, y).getBrightness() > 0.9f;
    EXPECT_TRUE (foundWhite);

    // Insets apply to the strip only; the fallback still fills the whole control.
    plain.setImageInsets (40, 40, 0, 140);
    // The same inset values that hid the strip in the earlier tests leave the fallback face at
    // full size.
    EXPECT_TRUE (near (snapshot (plain).getPixelAt (6, 20), juce::Colour (0xff555555), 0));
}
} // namespace
