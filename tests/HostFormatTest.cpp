/*
 * Runs the processor as each plug-in format's wrapper would create it, with a listener that
 * records every parameter-change report. Each FormatCase states whether that format's host should
 * be given the processor's own "bypass" switch and whether preparing and restoring state should
 * announce every parameter value. SetUp tags the next new processor with the case's wrapper type,
 * builds it, clears the tag and attaches the listener. In the parameterised tests, only the LV2
 * case expects a full report, with the undefined, standalone and VST3 cases expecting none or just
 * the one changed value.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "ProcessorTestSupport.h"
#include "TestUserFolder.h"

using namespace ovalmist::test;

namespace
{
using WrapperType = juce::AudioProcessor::WrapperType;

// What each plug-in format's wrapper hears from the processor about its parameters.
class ParameterReports : public juce::AudioProcessorListener
{
public:
    // Stores each report as (index, value) in arrival order, so later checks can require ascending
    // index order.
    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value) override { received.emplace_back (index, value); }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

    std::vector<std::pair<int, float>> received;
};

struct FormatCase
{
    WrapperType wrapper;
    const char* name;
    // Whether getBypassParameter must return the "bypass" parameter from apvts rather than
    // nullptr.
    bool ownBypassIsTheHosts;
    // Whether prepareToPlay and a state restore must report every parameter once, in index order.
    bool reportsEveryValue;
};

// Makes gtest print a failing case by its format name instead of raw bytes.
void PrintTo (const FormatCase& format, std::ostream* os) { *os << format.name; }

class HostFormatTest : public ::testing::TestWithParam<FormatCase>
{
protected:
    void SetUp() override
    {
        clearPresetsFolder();
        // The framework's wrappers name their format this way before they create the processor.
        juce::AudioProcessor::setTypeOfNextNewPlugin (GetParam().wrapper);
        processor = std::make_unique<MiregliderAudioProcessor>();
        // Resetting the tag keeps processors built afterwards from being taken for this format.
        juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_Undefined);
        processor->addListener (&reports);
    }

    void TearDown() override
    {
        processor->removeListener (&reports);
        // The listener is removed and the processor destroyed while reports still exists.
        processor.reset();
        clearPresetsFolder();
    }

    // Each of the nineteen parameters exactly once, with the value it holds.
    void expectEveryValueReportedOnce()
    {
        const auto& parameters = processor->getParameters();
        // Asserting equal sizes first keeps the indexing below in range; position i must then hold
        // index i and its current value.
        ASSERT_EQ (reports.received.size(), (size_t) parameters.size());
        for (size_t i = 0; i < reports.received.size(); ++i)
        {
            EXPECT_EQ (reports.received[i].first, (int) i);
            EXPECT_EQ (reports.received[i].second, parameters[(int) i]->getValue()) << parameters[(int) i]->getName (64);
        }
    }

    std::unique_ptr<MiregliderAudioProcessor> processor;
    ParameterReports reports;
};
} // namespace

TEST_P (HostFormatTest, OnlyVst3HostsGetOurSwitchAsTheirBypass)
{
    ASSERT_EQ (processor->wrapperType, GetParam().wrapper);
    EXPECT_EQ (processor->getBypassParameter(), GetParam().ownBypassIsTheHosts ? processor->apvts.getParameter ("bypass") : nullptr);
}

TEST_P (HostFormatTest, PreparingReportsEveryValueOnlyToLv2)
{
    processor->prepareToPlay (48000.0, 512);
    if (GetParam().reportsEveryValue)
        expectEveryValueReportedOnce();
    else
        EXPECT_TRUE (reports.received.empty());
}

TEST_P (HostFormatTest, RestoringReportsEveryValueOnlyToLv2)
{
    // Most values in the block equal the current ones; only Mix changes.
    setParameter (*processor, "mix", 40.0f);
    // The block holds Mix at 40; setting Mix to 100 afterwards means the restore changes exactly
    // one value.
    const auto block = stateOf (*processor);
    setParameter (*processor, "mix", 100.0f);
    // Drops the reports caused by the setParameter calls, so only what the restore announces is
    // checked.
    reports.received.clear();

    processor->setStateInformation (block.getData(), (int) block.getSize());
    EXPECT_EQ (rawValue (*processor, "mix"), 40.0f);
    if (GetParam().reportsEveryValue)
    {
        // The restore itself announces the changed Mix; the report then repeats every value.
        ASSERT_FALSE (reports.received.empty());
        const auto mixIndex = processor->apvts.getParameter ("mix")->getParameterIndex();
        EXPECT_EQ (reports.received.front().first, mixIndex);
        // With the Mix announcement removed, what remains must be exactly the full per-parameter
        // report.
        reports.received.erase (reports.received.begin());
        expectEveryValueReportedOnce();
    }
    else
    {
        ASSERT_EQ (reports.received.size(), 1u) << "only the changed Mix";
        EXPECT_EQ (reports.received.front().first, processor->apvts.getParameter ("mix")->getParameterIndex());
    }
}

TEST_P (HostFormatTest, MalformedBlockReportsNothing)
{
    const char garbage[] = "not a state block";
    // sizeof includes the terminating NUL, so the whole text plus that byte is passed as the
    // block.
    processor->setStateInformation (garbage, (int) sizeof (garbage));
    EXPECT_TRUE (reports.received.empty());
}

INSTANTIATE_TEST_SUITE_P (Formats, HostFormatTest,
                          ::testing::Values (FormatCase { juce::AudioProcessor::wrapperType_Undefined, "Undefined", false, false },
                                             FormatCase { juce::AudioProcessor::wrapperType_Standalone, "Standalone", false, false },
                                             FormatCase { juce::AudioProcessor::wrapperType_VST3, "VST3", true, false },
                                             FormatCase { juce::AudioProcessor::wrapperType_LV2, "LV2", false, true }),
                          [] (const auto& testInfo) { return std::string (testInfo.param.name); });
