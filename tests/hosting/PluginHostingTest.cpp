#include <JuceHeader.h>
#include <gtest/gtest.h>

namespace
{
const juce::StringArray expectedNames { "Bypass", "Color", "Mode", "Tempo Sync", "LFO Frequency", "Sync Rate",
                                        "Attack", "Release", "Phase Position", "Feedback Depth", "Feedback HPF Cutoff",
                                        "Mix", "Stereo Drift", "Dirt", "Input Gain", "Output Gain", "HP Filter",
                                        "LP Filter", "Output Compressor" };

struct HostedFormat
{
    const char* name;
    std::function<std::unique_ptr<juce::AudioPluginFormat>()> makeFormat;
    std::function<juce::String (juce::AudioPluginFormat&)> identifier;
};

void PrintTo (const HostedFormat& format, std::ostream* os) { *os << format.name; }

class PluginHostingTest : public ::testing::TestWithParam<HostedFormat>
{
protected:
    void SetUp() override
    {
        format = GetParam().makeFormat();
        juce::OwnedArray<juce::PluginDescription> found;
        format->findAllTypesForFile (found, GetParam().identifier (*format));
        ASSERT_EQ (found.size(), 1) << "the built plug-in was not found";
        description = *found.getFirst();
    }

    std::unique_ptr<juce::AudioPluginInstance> instantiate (double rate = 48000.0, int block = 512)
    {
        juce::String error;
        auto instance = format->createInstanceFromDescription (description, rate, block, error);
        EXPECT_NE (instance, nullptr) << error;
        return instance;
    }

    static bool trySetLayout (juce::AudioPluginInstance& instance, const juce::AudioChannelSet& in,
                              const juce::AudioChannelSet& out)
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (in);
        layout.outputBuses.add (out);
        return instance.setBusesLayout (layout);
    }

    // LV2 parameter changes travel to and from the plug-in with the audio, so values settle after a block.
    static void runBlocks (juce::AudioPluginInstance& instance, int count = 2)
    {
        juce::AudioBuffer<float> buffer (2, 512);
        juce::MidiBuffer midi;
        for (int i = 0; i < count; ++i)
        {
            buffer.clear();
            instance.processBlock (buffer, midi);
        }
    }

    static juce::AudioProcessorParameter* findParameter (juce::AudioPluginInstance& instance, const juce::String& name)
    {
        for (auto* parameter : instance.getParameters())
            if (parameter->getName (64) == name)
                return parameter;
        return nullptr;
    }

    std::unique_ptr<juce::AudioPluginFormat> format;
    juce::PluginDescription description;
};

TEST_P (PluginHostingTest, ReportsNameAndParametersInOrder)
{
    auto instance = instantiate();
    ASSERT_NE (instance, nullptr);
    EXPECT_EQ (description.name, "Ovalmist");
    EXPECT_EQ (instance->getName(), "Ovalmist");
    instance->prepareToPlay (48000.0, 512);
    runBlocks (*instance);

    // The wrappers add their own host-side bypass, and the VST3 wrapper hidden, non-automatable
    // controller proxies that carry MIDI CCs to the plug-in; everything else must be ours.
    const auto& parameters = instance->getParameters();
    juce::StringArray hostedNames;
    for (auto* parameter : parameters)
        if (parameter != instance->getBypassParameter() && parameter->isAutomatable())
            hostedNames.add (parameter->getName (64));

    if (juce::String (GetParam().name) == "LV2")
    {
        // JUCE's LV2 host sorts parameters by URI; the order the plug-in declares is in its manifest.
        auto sorted = expectedNames;
        sorted.sort (true);
        hostedNames.sort (true);
        EXPECT_EQ (hostedNames, sorted);

        const auto ttl = juce::File (OVALMIST_LV2_PATH).getChildFile ("dsp.ttl").loadFileAsString();
        const auto writable = ttl.fromFirstOccurrenceOf ("patch:writable", false, false).upToFirstOccurrenceOf (";", false, false);
        juce::StringArray declared;
        declared.addTokens (writable.removeCharacters ("\t\r\n "), ",", {});
        EXPECT_EQ (declared, juce::StringArray ({ "plug:bypass", "plug:color", "plug:mode", "plug:tempo_sync", "plug:lfo_frequency",
                                                 "plug:sync_rate", "plug:attack", "plug:release", "plug:phase_position",
                                                 "plug:feedback_depth", "plug:feedback_hpf_cutoff", "plug:mix", "plug:stereo_drift",
                                                 "plug:compressor_amount", "plug:inputGain", "plug:outputGain", "plug:hpFilter",
                                                 "plug:lpFilter", "plug:outputComp" }));
    }
    else
    {
        EXPECT_EQ (hostedNames, expectedNames);
    }

    EXPECT_NEAR (findParameter (*instance, "Sync Rate")->getValue(), 0.5f, 1.0e-6f) << "default index 3 of 7";
    EXPECT_EQ (findParameter (*instance, "Feedback Depth")->getCurrentValueAsText().getIntValue(), 81);
}

TEST_P (PluginHostingTest, AcceptsMonoAndStereoOnly)
{
    auto instance = instantiate();
    ASSERT_NE (instance, nullptr);
    const auto mono = juce::AudioChannelSet::mono();
    const auto stereo = juce::AudioChannelSet::stereo();

    // JUCE's LV2 wrapper publishes fixed ports (the default stereo layout), so LV2 hosts always see stereo.
    if (juce::String (GetParam().name) != "LV2")
    {
        EXPECT_TRUE (trySetLayout (*instance, mono, mono));
    }
    EXPECT_TRUE (trySetLayout (*instance, stereo, stereo));
    EXPECT_FALSE (trySetLayout (*instance, mono, stereo));
    EXPECT_FALSE (trySetLayout (*instance, stereo, mono));
    EXPECT_FALSE (trySetLayout (*instance, juce::AudioChannelSet::createLCR(), juce::AudioChannelSet::createLCR()));
}

TEST_P (PluginHostingTest, ProcessesAudio)
{
    auto instance = instantiate();
    ASSERT_NE (instance, nullptr);
    ASSERT_TRUE (trySetLayout (*instance, juce::AudioChannelSet::stereo(), juce::AudioChannelSet::stereo()));
    instance->prepareToPlay (48000.0, 512);

    juce::AudioBuffer<float> buffer (2, 512);
    juce::MidiBuffer midi;
    float peak = 0.0f;
    bool finite = true;
    for (int block = 0; block < 40; ++block)
    {
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < 512; ++i)
                buffer.setSample (ch, i, 0.5f * std::sin (juce::MathConstants<float>::twoPi * 440.0f * (float) (block * 512 + i) / 48000.0f));
        instance->processBlock (buffer, midi);
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < 512; ++i)
                finite = finite && std::isfinite (buffer.getSample (ch, i));
        peak = juce::jmax (peak, buffer.getMagnitude (0, 512));
    }
    instance->releaseResources();

    EXPECT_TRUE (finite);
    EXPECT_GT (peak, 0.01f) << "the plug-in produced silence from a 440 Hz tone";
}

TEST_P (PluginHostingTest, RoundTripsStateThroughTheHost)
{
    auto first = instantiate();
    auto second = instantiate();
    ASSERT_NE (first, nullptr);
    ASSERT_NE (second, nullptr);

    const std::vector<std::pair<juce::String, float>> changes { { "Mix", 0.25f }, { "Mode", 1.0f },
                                                                { "Dirt", 0.7f }, { "Color", 0.0f } };
    first->prepareToPlay (48000.0, 512);
    second->prepareToPlay (48000.0, 512);
    for (const auto& [name, value] : changes)
        findParameter (*first, name)->setValueNotifyingHost (value);
    runBlocks (*first);

    juce::MemoryBlock state;
    first->getStateInformation (state);
    ASSERT_GT (state.getSize(), 0u);
    second->setStateInformation (state.getData(), (int) state.getSize());
    runBlocks (*second);

    for (const auto& [name, value] : changes)
        EXPECT_NEAR (findParameter (*second, name)->getValue(), findParameter (*first, name)->getValue(), 1.0e-4f) << name;
    EXPECT_NEAR (findParameter (*second, "Mix")->getValue(), 0.25f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P (
    Formats, PluginHostingTest,
    ::testing::Values (
        HostedFormat { "VST3",
                       [] { return std::make_unique<juce::VST3PluginFormat>(); },
                       [] (juce::AudioPluginFormat&)
                       {
                           // The binary sits in Ovalmist.vst3/Contents/<architecture>/.
                           return juce::File (OVALMIST_VST3_BINARY).getParentDirectory().getParentDirectory().getParentDirectory().getFullPathName();
                       } },
        HostedFormat { "LV2",
                       [] { return std::make_unique<juce::LV2PluginFormat>(); },
                       [] (juce::AudioPluginFormat& format)
                       {
                           format.searchPathsForPlugins (juce::FileSearchPath (juce::File (OVALMIST_LV2_PATH).getParentDirectory().getFullPathName()), false, false);
                           return juce::String (OVALMIST_LV2_URI);
                       } }),
    [] (const auto& testInfo) { return std::string (testInfo.param.name); });
} // namespace
