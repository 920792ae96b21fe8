#include "StubProcessor.h"
#include "WidgetTestSupport.h"
#include "controls/FilmStripKnobWithPopup.h"
#include "controls/SliderWithPopup.h"
#include "engine/PluginProcessor.h"

#include <gtest/gtest.h>

using namespace widgettest;

namespace
{
// Just enough of a processor to hold the plug-in's parameters, without its files and DSP.
class ParameterHost : public ovalmist::test::StubProcessor
{
public:
    ParameterHost()
        : apvts (*this, nullptr, "Parameters", MiregliderAudioProcessor::createParameterLayout())
    {
    }

    juce::AudioProcessorValueTreeState apvts;
};

template <typename Control>
void expectResetToDefault (const char* parameterID, double moved, double expectedDefault)
{
    ParameterHost host;
    Control control;
    control.setSize (100, 100);
    juce::AudioProcessorValueTreeState::SliderAttachment attachment (host.apvts, parameterID, control);

    control.setValue (moved, juce::sendNotificationSync);
    ASSERT_NEAR (host.apvts.getRawParameterValue (parameterID)->load(), moved, 1.0e-3) << parameterID;

    control.mouseDoubleClick (press (control, 50.0f, 50.0f));
    EXPECT_NEAR (control.getValue(), expectedDefault, 1.0e-3) << parameterID;
    EXPECT_NEAR (host.apvts.getRawParameterValue (parameterID)->load(), expectedDefault, 1.0e-3) << parameterID;

    control.setValue (moved, juce::sendNotificationSync);
    const auto altClick = juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::altModifier);
    control.mouseDown (press (control, 50.0f, 50.0f, altClick));
    control.mouseUp (press (control, 50.0f, 50.0f, altClick));
    EXPECT_NEAR (control.getValue(), expectedDefault, 1.0e-3) << parameterID << " alt-click";
}

TEST (KnobAttachment, DoubleClickAndAltClickReturnToTheParameterDefault)
{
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
    knob.setFilmStrip (makeStrip (128, 10, 10), 128);
    juce::AudioProcessorValueTreeState::SliderAttachment attachment (host.apvts, "lfo_frequency", knob);
    knob.setValue (0.01, juce::sendNotificationSync);

    // Half of the 250 px travel lands on the middle of the skewed range, not on the middle value.
    const juce::Point<float> start (50.0f, 50.0f);
    knob.mouseDown (press (knob, start.x, start.y));
    knob.mouseDrag (dragTo (knob, start, 175.0f, 50.0f));
    knob.mouseUp (dragTo (knob, start, 175.0f, 50.0f));

    const auto* parameter = host.apvts.getParameter ("lfo_frequency");
    EXPECT_NEAR (parameter->getValue(), 0.5f, 0.01f);
    // The 0.01 Hz step moves the value a little off the exact middle, so frame 64 or a neighbour.
    EXPECT_NEAR (knob.getFrameIndex(), 64, 1);
}
} // namespace
