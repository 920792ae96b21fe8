/*
 * Checks the processor's parameter layout against a fixed table of expected ids, names, ranges,
 * types and defaults, then checks how set values snap to steps, clamp to range and map from
 * normalised positions. Each test gets a fresh processor from FreshProcessorTest, so defaults are
 * read before anything else has touched them. The table's order must match getParameters(),
 * because the first test pairs row i with parameter i.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include <cmath>

#include "ProcessorTestSupport.h"
#include "TestUserFolder.h"

using namespace ovalmist::test;

namespace
{
// Selects which JUCE parameter subclass the row's parameter must cast to in the type check.
enum class Kind
{
    boolean,
    choice,
    floating,
    integer
};

// One expected parameter; minimum through skew are compared with the NormalisableRange fields
// directly. defaultValue is in real units rather than normalised, and defaultText is the expected
// getCurrentValueAsText() at that default.
struct ParameterRow
{
    const char* id;
    const char* name;
    Kind kind;
    float minimum, maximum, interval, skew, defaultValue;
    const char* label;
    const char* defaultText;
    // Filled only for choice rows and compared whole, so order and spelling of each entry matter.
    juce::StringArray choices {};
};

const std::vector<ParameterRow>& parameterTable()
{
    // Built once on first call and shared by every test that reads the table.
    static const std::vector<ParameterRow> rows {
        { "bypass", "Bypass", Kind::boolean, 0, 1, 1, 1, 0, "", "Off" },
        { "color", "Color", Kind::boolean, 0, 1, 1, 1, 1, "", "On" },
        { "mode", "Mode", Kind::choice, 0, 2, 1, 1, 0, "", "Oscillator", { "Oscillator", "Envelope", "Manual" } },
        { "tempo_sync", "Tempo Sync", Kind::boolean, 0, 1, 1, 1, 1, "", "On" },
        { "lfo_frequency", "LFO Frequency", Kind::floating, 0.01f, 5.0f, 0.01f, 0.3f, 0.2f, "Hz", "0.20" },
        { "sync_rate",
          "Sync Rate",
          Kind::choice,
          0,
          6,
          1,
          1,
          3,
          "",
          "2 Bars",
          { "1/4", "1/2", "1 Bar", "2 Bars", "4 Bars", "8 Bars", "16 Bars" } },
        { "attack", "Attack", Kind::floating, 0.1f, 500.0f, 0.1f, 0.3f, 98.5f, "ms", "98.5" },
        { "release", "Release", Kind::floating, 10.0f, 2000.0f, 0.1f, 0.3f, 14.4f, "ms", "14.4" },
        { "phase_position", "Phase Position", Kind::floating, 0.0f, 100.0f, 0.1f, 1.0f, 68.0f, "%", "68.0" },
        { "feedback_depth", "Feedback Depth", Kind::integer, 0, 99, 1, 1, 81, "%", "81" },
        { "feedback_hpf_cutoff", "Feedback HPF Cutoff", Kind::floating, 10.0f, 5000.0f, 1.0f, 0.3f, 10.0f, "Hz", "10" },
        { "mix", "Mix", Kind::integer, 0, 100, 1, 1, 100, "%", "100" },
        { "stereo_drift", "Stereo Drift", Kind::integer, 0, 100, 1, 1, 50, "%", "50" },
        { "compressor_amount", "Dirt", Kind::integer, 0, 100, 1, 1, 0, "%", "0" },
        { "inputGain", "Input Gain", Kind::floating, -24.0f, 24.0f, 0.1f, 1.0f, 0.0f, "dB", "0.0" },
        { "outputGain", "Output Gain", Kind::floating, -24.0f, 24.0f, 0.1f, 1.0f, 0.0f, "dB", "0.0" },
        { "hpFilter", "HP Filter", Kind::floating, 20.0f, 500.0f, 1.0f, 0.3f, 20.0f, "Hz", "20" },
        { "lpFilter", "LP Filter", Kind::floating, 5000.0f, 20000.0f, 10.0f, 0.3f, 20000.0f, "Hz", "20000" },
        { "outputComp", "Output Compressor", Kind::floating, 0.0f, 100.0f, 1.0f, 1.0f, 0.0f, "%", "0" },
    };
    return rows;
}

using ParametersTest = FreshProcessorTest;
} // namespace

TEST_F (ParametersTest, NineteenParametersInOrderWithIdsNamesRangesAndDefaults)
{
    const auto& table = parameterTable();
    const auto& parameters = processor->getParameters();
    // Asserting the count first stops the loop from indexing past the parameter list when a
    // parameter is added or removed.
    ASSERT_EQ (parameters.size(), (int) table.size());

    for (size_t i = 0; i < table.size(); ++i)
    {
        const auto& row = table[i];
        SCOPED_TRACE (row.id);

        auto* withId = dynamic_cast<juce::RangedAudioParameter*> (parameters[(int) i]);
        // ASSERT rather than EXPECT, so a parameter that is not ranged ends this row before the
        // null pointer is used.
        ASSERT_NE (withId, nullptr);
        EXPECT_EQ (withId->paramID, juce::String (row.id));
        EXPECT_EQ (withId->getVersionHint(), 0);
        EXPECT_EQ (withId->getName (100), juce::String (row.name));
        EXPECT_EQ (withId->getLabel(), juce::String (row.label));
        EXPECT_EQ (withId->getCategory(), juce::AudioProcessorParameter::genericParameter);
        // Lookup by id must return the same object found by index, so id and position agree.
        EXPECT_EQ (processor->apvts.getParameter (row.id), withId);

        const auto& range = withId->getNormalisableRange();
        EXPECT_FLOAT_EQ (range.start, row.minimum);
        EXPECT_FLOAT_EQ (range.end, row.maximum);
        EXPECT_FLOAT_EQ (range.interval, row.interval);
        EXPECT_FLOAT_EQ (range.skew, row.skew);
        EXPECT_FALSE (range.symmetricSkew);

        switch (row.kind)
        {
            case Kind::boolean: EXPECT_NE (dynamic_cast<juce::AudioParameterBool*> (withId), nullptr); break;
            case Kind::floating: EXPECT_NE (dynamic_cast<juce::AudioParameterFloat*> (withId), nullptr); break;
            case Kind::integer: EXPECT_NE (dynamic_cast<juce::AudioParameterInt*> (withId), nullptr); break;
            case Kind::choice:
            {
                auto* choice = dynamic_cast<juce::AudioParameterChoice*> (withId);
                // A failed cast stops here before choices is read.
                ASSERT_NE (choice, nullptr);
                EXPECT_EQ (choice->choices, row.choices);
                break;
            }
        }

        // The default is checked both as the parameter's own default mapped back to real units and
        // as the current raw value of the fresh processor.
        EXPECT_NEAR (withId->convertFrom0to1 (withId->getDefaultValue()), row.defaultValue, 1.0e-5f);
        EXPECT_NEAR (rawValue (*processor, row.id), row.defaultValue, 1.0e-5f);
        EXPECT_EQ (withId->getCurrentValueAsText(), juce::String (row.defaultText));
    }
}

TEST_F (ParametersTest, ValuesSnapToTheirStepsAndStayInRange)
{
    struct Case
    {
        const char* id;
        float requested;
        float expected;
    };
    // Requests beyond the range clamp (feedback_depth 150 gives 99, inputGain 30 gives 24), and
    // others round to the nearest interval: lpFilter with interval 10 turns 12347 into 12350 and
    // 12342 into 12340.
    const Case cases[] {
        { "feedback_depth", 150.0f, 99.0f }, { "feedback_depth", -5.0f, 0.0f },         { "phase_position", 33.33f, 33.3f },
        { "attack", 12.34f, 12.3f },         { "feedback_hpf_cutoff", 123.4f, 123.0f }, { "hpFilter", 77.7f, 78.0f },
        { "lpFilter", 12347.0f, 12350.0f },  { "lpFilter", 12342.0f, 12340.0f },        { "lfo_frequency", 0.123f, 0.12f },
        { "inputGain", 30.0f, 24.0f },       { "outputGain", -3.04f, -3.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.id) + " <- " + juce::String (c.requested));
        setParameter (*processor, c.id, c.requested);
        EXPECT_NEAR (rawValue (*processor, c.id), c.expected, 1.0e-3f);
    }

    // A normalised 1.0 lands on the range end, 99 for feedback_depth.
    parameter (*processor, "feedback_depth").setValueNotifyingHost (1.0f);
    EXPECT_FLOAT_EQ (rawValue (*processor, "feedback_depth"), 99.0f);
}

TEST_F (ParametersTest, SkewPutsTheNormalisedMiddleWellBelowTheArithmeticMiddle)
{
    for (const auto& row : parameterTable())
    {
        // Skew 1 is linear, so only the 0.3-skewed float rows are checked.
        if (row.skew == 1.0f)
            continue;

        SCOPED_TRACE (row.id);
        parameter (*processor, row.id).setValueNotifyingHost (0.5f);

        // For skew 0.3, 0.5^(1/0.3) is about 0.099 of the span: hpFilter gives 20 + 480 × 0.099 ≈
        // 67.6, which snaps to 68, inside the tolerance of half an interval.
        const double expected = row.minimum + (row.maximum - row.minimum) * std::pow (0.5, 1.0 / row.skew);
        EXPECT_NEAR (rawValue (*processor, row.id), expected, row.interval * 0.5 + 1.0e-3);
        // Every skewed row must sit below its quarter point at normalised 0.5.
        EXPECT_LT (rawValue (*processor, row.id), row.minimum + 0.25f * (row.maximum - row.minimum));
    }
}

TEST_F (ParametersTest, ModeFollowsItsNormalisedValue)
{
    // Three choices spread over 0..1, so 0, 0.5 and 1 select indices 0, 1 and 2.
    const std::pair<float, float> cases[] { { 0.0f, 0.0f }, { 0.5f, 1.0f }, { 1.0f, 2.0f } };
    for (const auto& [normalised, index] : cases)
    {
        parameter (*processor, "mode").setValueNotifyingHost (normalised);
        EXPECT_FLOAT_EQ (rawValue (*processor, "mode"), index) << "normalised " << normalised;
    }
}

TEST_F (ParametersTest, SwitchesReadZeroOrOne)
{
    // A bool reads 1 for normalised 0.8 and 0 for 0.2.
    parameter (*processor, "bypass").setValueNotifyingHost (0.8f);
    EXPECT_FLOAT_EQ (rawValue (*processor, "bypass"), 1.0f);
    parameter (*processor, "color").setValueNotifyingHost (0.2f);
    EXPECT_FLOAT_EQ (rawValue (*processor, "color"), 0.0f);
}
