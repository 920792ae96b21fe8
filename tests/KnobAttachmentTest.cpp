/*
 * Tests how PolledSliderAttachment ties a slider-style control to one parameter of an
 * AudioProcessorValueTreeState. The cases cover reset to the default on double-click and
 * alt-click, dragging along the normalised skewed range, and holding changes made off the message
 * thread until applyPendingChange(). They also check that message-thread changes show at once
 * without being sent back, and that a drag forms one gesture in its own undo transaction. Each
 * test declares the host, then the control, then the attachment, so the attachment is destroyed
 * first. ParameterEvents counts what the parameter reports to its listeners, so a test can detect
 * echoes and gesture pairs.
 */
#include "AllocationCounter.h"
#include "StubProcessor.h"
#include "WidgetTestSupport.h"
#include "controls/FilmStripKnobWithPopup.h"
#include "controls/PolledSliderAttachment.h"
#include "controls/SliderWithPopup.h"
#include "engine/PluginProcessor.h"

#include <gtest/gtest.h>

#include <thread>

using namespace widgettest;

namespace
{
// Just enough of a processor to hold the plug-in's parameters, without its files and DSP.
class ParameterHost : public ovalmist::test::StubProcessor
{
public:
    // The tree state is given the undo manager so a test can read the current transaction name.
    // undoManager is declared first, so it is constructed before apvts takes its address.
    ParameterHost()
        : apvts (*this, &undoManager, "Parameters", MiregliderAudioProcessor::createParameterLayout())
    {
    }

    juce::UndoManager undoManager;
    juce::AudioProcessorValueTreeState apvts;
};

/** Counts what a parameter reports to its listeners. */
struct ParameterEvents : public juce::AudioProcessorParameter::Listener
{
    // Registers in the constructor and removes itself in the destructor, so the parameter never
    // calls a destroyed listener. It must be declared after the object that owns the parameter.
    explicit ParameterEvents (juce::AudioProcessorParameter& p)
        : parameter (p)
    {
        parameter.addListener (this);
    }
    ~ParameterEvents() override { parameter.removeListener (this); }

    void parameterValueChanged (int, float) override { ++changes; }
    // A starting gesture counts in gestureStarts and an ending one in gestureEnds, so a balanced
    // drag gives 1 and 1.
    void parameterGestureChanged (int, bool starting) override { ++(starting ? gestureStarts : gestureEnds); }

    juce::AudioProcessorParameter& parameter;
    int changes = 0, gestureStarts = 0, gestureEnds = 0;
};

// Moves the control to `moved` and checks that the raw parameter follows. It then checks that a
// double-click restores expectedDefault in both control and parameter, and that an alt-click after
// a second move restores it in the control.
template <typename Control>
void expectResetToDefault (const char* parameterID, double moved, double expectedDefault)
{
    ParameterHost host;
    Control control;
    // The 100 px size puts the click at (50, 50) inside the control.
    control.setSize (100, 100);
    saltmeadow::PolledSliderAttachment attachment (host.apvts, parameterID, control);

    // A synchronous notification lets the attachment write the parameter before the ASSERT reads
    // it.
    control.setValue (moved, juce::sendNotificationSync);
    ASSERT_NEAR (host.apvts.getRawParameterValue (parameterID)->load(), moved, 1.0e-3) << parameterID;

    control.mouseDoubleClick (press (control, 50.0f, 50.0f));
    EXPECT_NEAR (control.getValue(), expectedDefault, 1.0e-3) << parameterID;
    EXPECT_NEAR (host.apvts.getRawParameterValue (parameterID)->load(), expectedDefault, 1.0e-3) << parameterID;

    control.setValue (moved, juce::sendNotificationSync);
    const auto altClick = juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::altModifier);
    // Both the press and the release carry the alt modifier, so the reset passes whichever of the
    // two events performs it.
    control.mouseDown (press (control, 50.0f, 50.0f, altClick));
    control.mouseUp (press (control, 50.0f, 50.0f, altClick));
    EXPECT_NEAR (control.getValue(), expectedDefault, 1.0e-3) << parameterID << " alt-click";
}

TEST (KnobAttachment, DoubleClickAndAltClickReturnToTheParameterDefault)
{
    // Each moved value is chosen away from the layout's default, so a reset is visible. For
    // example, feedback_depth goes from 10 back to 81.
    expectResetToDefault<saltmeadow::FilmStripKnobWithPopup> ("feedback_depth", 10.0, 81.0);
    expectResetToDefault<saltmeadow::FilmStripKnobWithPopup> ("lfo_frequency", 3.0, 0.2);
    expectResetToDefault<saltmeadow::SliderWithPopup> ("lpFilter", 6000.0, 20000.0);
    expectResetToDefault<saltmeadow::SliderWithPopup> ("inputGain", -12.0, 0.0);
}

TEST (KnobAttachment, DragFollowsTheSkewedParameterRange)
{
    ParameterHost host;
    saltmeadow::FilmStripKnobWithPopup knob;
    knob.setSize (100, 100);
    // A 128-frame strip, so a proportion of 0.5 should show frame 64.
    knob.setFilmStrip (makeStrip (128, 10, 10), 128);
    saltmeadow::PolledSliderAttachment attachment (host.apvts, "lfo_frequency", knob);
    // Starts at 0.01 Hz, the bottom of the range, so the whole drag moves upward from normalised
    // 0.
    knob.setValue (0.01, juce::sendNotificationSync);

    // Half of the 250 px travel lands on the middle of the skewed range, not on the middle value.
    const juce::Point<float> start (50.0f, 50.0f);
    knob.mouseDown (press (knob, start.x, start.y));
    // The drag moves 125 px to the right with no vertical motion. The expected normalised 0.5
    // therefore depends on horizontal travel counting toward the value.
    knob.mouseDrag (dragTo (knob, start, 175.0f, 50.0f));
    knob.mouseUp (dragTo (knob, start, 175.0f, 50.0f));

    const auto* parameter = host.apvts.getParameter ("lfo_frequency");
    // getValue() is the normalised 0..1 value, so 0.5 means the middle of the skewed range, not
    // the middle frequency.
    EXPECT_NEAR (parameter->getValue(), 0.5f, 0.01f);
    // The 0.01 Hz step moves the value a little off the exact middle, so frame 64 or a neighbour.
    EXPECT_NEAR (knob.getFrameIndex(), 64, 1);
}
TEST (KnobAttachment, AChangeOnAnotherThreadPostsNothingAndShowsOnTheNextPoll)
{
    ParameterHost host;
    saltmeadow::FilmStripKnobWithPopup knob;
    saltmeadow::PolledSliderAttachment attachment (host.apvts, "feedback_depth", knob);
    auto* parameter = host.apvts.getParameter ("feedback_depth");
    // Confirms that the attachment copied the parameter's current value into the knob when it was
    // created.
    ASSERT_NEAR (knob.getValue(), 81.0, 1.0e-3) << "the knob starts at the parameter's value";

    // As a mapped MIDI controller does on the audio thread.
    std::size_t allocations = 1;
    std::thread audio (
        [&]
        {
            // The expectation of zero below requires the listener call inside
            // setValueNotifyingHost to allocate nothing on this thread.
            ovalmist::test::ScopedAllocationCounter counter;
            parameter->setValueNotifyingHost (parameter->convertTo0to1 (25.0f));
            parameter->setValueNotifyingHost (parameter->convertTo0to1 (30.0f));
            allocations = counter.getCount();
        });
    // Joins before any check, so the thread's writes to the parameter and to `allocations` are
    // visible.
    audio.join();

    EXPECT_EQ (allocations, 0u);
    // The knob is still at 81, so the change made on the other thread did not reach the control
    // directly.
    EXPECT_NEAR (knob.getValue(), 81.0, 1.0e-3) << "not before the owner's timer";

    // Two changes arrived, but only the latest one, 30, is applied, and there is no intermediate
    // step at 25.
    attachment.applyPendingChange();
    EXPECT_NEAR (knob.getValue(), 30.0, 1.0e-3) << "the latest value";
    // Setting the knob to 30 did not push a different value into the parameter.
    EXPECT_NEAR (parameter->convertFrom0to1 (parameter->getValue()), 30.0f, 1.0e-3f) << "showing it did not send it back changed";
}

TEST (KnobAttachment, MessageThreadChangesShowAtOnceAndNeverEchoBack)
{
    ParameterHost host;
    saltmeadow::SliderWithPopup trim;
    saltmeadow::PolledSliderAttachment attachment (host.apvts, "hpFilter", trim);
    auto* parameter = host.apvts.getParameter ("hpFilter");
    ParameterEvents events (*parameter);

    // Set on the message thread, so the slider follows immediately, with no applyPendingChange()
    // call.
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (200.0f));
    EXPECT_NEAR (trim.getValue(), 200.0, 0.5);
    // A count of 1 means the slider's own value change did not call back into the parameter.
    EXPECT_EQ (events.changes, 1) << "the knob following the parameter does not set it again";

    trim.setValue (300.0, juce::sendNotificationSync);
    EXPECT_NEAR (parameter->convertFrom0to1 (parameter->getValue()), 300.0f, 0.5f);
    // A user change writes the parameter exactly once, taking the count from 1 to 2.
    EXPECT_EQ (events.changes, 2);

    // An older change of another thread still pending shows the latest value, not the old one.
    std::thread ([&] { parameter->setValueNotifyingHost (parameter->convertTo0to1 (100.0f)); }).join();
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (400.0f));
    // 100 is still pending from the other thread while 400 is set here. Applying the pending
    // change must not bring back 100.
    attachment.applyPendingChange();
    EXPECT_NEAR (trim.getValue(), 400.0, 0.5);
}

TEST (KnobAttachment, ADragIsOneGestureAndStartsANewUndoStep)
{
    ParameterHost host;
    saltmeadow::FilmStripKnobWithPopup knob;
    knob.setSize (100, 100);
    knob.setFilmStrip (makeStrip (128, 10, 10), 128);
    saltmeadow::PolledSliderAttachment attachment (host.apvts, "mix", knob);
    ParameterEvents events (*host.apvts.getParameter ("mix"));

    // Names the open transaction "before". An empty name after the drag means that the gesture
    // started a new transaction.
    host.undoManager.beginNewTransaction ("before");
    const juce::Point<float> start (50.0f, 50.0f);
    // The press begins the gesture and the release ends it, so one drag gives exactly one start
    // and one end.
    knob.mouseDown (press (knob, start.x, start.y));

    // Three downward steps of 5, 5 and 10 px, each of which should change the value at least once.
    for (float y : { 55.0f, 60.0f, 70.0f })
        knob.mouseDrag (dragTo (knob, start, 50.0f, y));

    knob.mouseUp (dragTo (knob, start, 50.0f, 70.0f));

    EXPECT_EQ (events.gestureStarts, 1);
    EXPECT_EQ (events.gestureEnds, 1);
    EXPECT_GE (events.changes, 3);
    EXPECT_EQ (host.undoManager.getCurrentTransactionName(), juce::String()) << "the drag opened a transaction of its own";
}
} // namespace
