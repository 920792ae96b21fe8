#include <JuceHeader.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

namespace
{
const juce::StringArray expectedNames { "Bypass", "Color", "Mode", "Tempo Sync", "LFO Frequency", "Sync Rate",
                                        "Attack", "Release", "Phase Position", "Feedback Depth", "Feedback HPF Cutoff",
                                        "Mix", "Stereo Drift", "Dirt", "Input Gain", "Output Gain", "HP Filter",
                                        "LP Filter", "Output Compressor" };

// The built plug-ins must be loaded, not copies a user installed, and must not touch the real home.
class IsolatedHome
{
public:
    IsolatedHome()
    {
        folder.createDirectory();
        setenv ("HOME", folder.getFullPathName().toRawUTF8(), 1);
        setenv ("XDG_CONFIG_HOME", folder.getChildFile ("config").getFullPathName().toRawUTF8(), 1);
    }

    ~IsolatedHome() { folder.deleteRecursively(); }

private:
    juce::File folder { juce::File::getSpecialLocation (juce::File::tempDirectory)
                            .getChildFile ("ovalmist-host-test-" + juce::String ((int) getpid())) };
};

struct HostedFormat
{
    const char* name;
    std::function<std::unique_ptr<juce::AudioPluginFormat>()> makeFormat;
    std::function<juce::String (juce::AudioPluginFormat&)> identifier;
};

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

    static juce::AudioProcessorParameter* findParameter (juce::AudioPluginInstance& instance, const juce::String& name)
    {
        for (auto* parameter : instance.getParameters())
            if (parameter->getName (64) == name)
                return parameter;
        return nullptr;
    }

    inline static IsolatedHome home;
    std::unique_ptr<juce::AudioPluginFormat> format;
    juce::PluginDescription description;
};

TEST_P (PluginHostingTest, ReportsNameAndParametersInOrder)
{
    auto instance = instantiate();
    ASSERT_NE (instance, nullptr);
    EXPECT_EQ (description.name, "Ovalmist");
    EXPECT_EQ (instance->getName(), "Ovalmist");

    const auto& parameters = instance->getParameters();
    ASSERT_GE (parameters.size(), expectedNames.size());
    for (int i = 0; i < expectedNames.size(); ++i)
        EXPECT_EQ (parameters[i]->getName (64), expectedNames[i]) << "parameter " << i;

    // Anything past the nineteen is the wrapper's own (the host-side bypass of VST3), never ours.
    for (int i = expectedNames.size(); i < parameters.size(); ++i)
        EXPECT_FALSE (expectedNames.contains (parameters[i]->getName (64)));

    EXPECT_EQ (findParameter (*instance, "Sync Rate")->getCurrentValueAsText(), "2 Bars");
}

TEST_P (PluginHostingTest, AcceptsMonoAndStereoOnly)
{
    auto instance = instantiate();
    ASSERT_NE (instance, nullptr);
    const auto mono = juce::AudioChannelSet::mono();
    const auto stereo = juce::AudioChannelSet::stereo();

    EXPECT_TRUE (trySetLayout (*instance, mono, mono));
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
    for (const auto& [name, value] : changes)
        findParameter (*first, name)->setValueNotifyingHost (value);

    juce::MemoryBlock state;
    first->getStateInformation (state);
    ASSERT_GT (state.getSize(), 0u);
    second->setStateInformation (state.getData(), (int) state.getSize());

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
    [] (const auto& info) { return std::string (info.param.name); });
} // namespace
