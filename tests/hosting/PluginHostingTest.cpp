/*
 * Loads the built plug-in through JUCE's VST3 and LV2 hosting, as a host application would, and
 * checks what a host sees: names, parameter order and IDs, layouts, audio, state, bypass, programs
 * and the editor window. HostedFormat pairs a format factory with the way to locate the built
 * binary. HostedPlugin loads the single description found, creates instances and offers helpers
 * for layouts, silent blocks, finding parameters by name and tone input. PluginHostingTest runs
 * once per format, while Vst3HostingTest and Lv2HostingTest hold checks only one format can
 * answer.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/ivstunits.h>

#include <atomic>
#include <cstdlib>
#include <map>
#include <thread>
#include <vector>

#include <dlfcn.h>
#include <unistd.h>

namespace
{
// The names in the order the plug-in declares its parameters; ParameterNumbersFollowOurIds pairs
// them with its ID list by position, so both lists must change together.
const juce::StringArray expectedNames {
    "Bypass",           "Color",   "Mode",           "Tempo Sync",     "LFO Frequency",       "Sync Rate",
    "Attack",           "Release", "Phase Position", "Feedback Depth", "Feedback HPF Cutoff", "Mix",
    "Stereo Drift",     "Dirt",    "Input Gain",     "Output Gain",    "HP Filter",           "LP Filter",
    "Output Compressor"
};

struct HostedFormat
{
    // Used for test names, and the LV2 branches compare it with "LV2".
    const char* name;
    std::function<std::unique_ptr<juce::AudioPluginFormat>()> makeFormat;
    // Returns the path or URI that findAllTypesForFile expects; the LV2 version also sets the
    // format's search path first, so it must run before the lookup.
    std::function<juce::String (juce::AudioPluginFormat&)> identifier;
};

// Lets googletest print a test parameter by its format name instead of dumping the struct's bytes.
void PrintTo (const HostedFormat& format, std::ostream* os) { *os << format.name; }

const HostedFormat vst3Format {
    "VST3", [] { return std::make_unique<juce::VST3PluginFormat>(); },
    [] (juce::AudioPluginFormat&)
    {
        // The binary sits in Ovalmist.vst3/Contents/<architecture>/.
        return juce::File (OVALMIST_VST3_BINARY).getParentDirectory().getParentDirectory().getParentDirectory().getFullPathName();
    }
};

const HostedFormat lv2Format { "LV2", [] { return std::make_unique<juce::LV2PluginFormat>(); },
                               [] (juce::AudioPluginFormat& format)
                               {
                                   // Scans the folder holding the bundle, so the URI returned
                                   // below can be resolved.
                                   format.searchPathsForPlugins (
                                       juce::FileSearchPath (juce::File (OVALMIST_LV2_PATH).getParentDirectory().getFullPathName()), false,
                                       false);
                                   return juce::String (OVALMIST_LV2_URI);
                               } };

class HostedPlugin : public ::testing::Test
{
protected:
    void load (const HostedFormat& hosted)
    {
        format = hosted.makeFormat();
        juce::OwnedArray<juce::PluginDescription> found;
        format->findAllTypesForFile (found, hosted.identifier (*format));
        // Exactly one type must come back; a missing or duplicated build stops the test here.
        ASSERT_EQ (found.size(), 1) << "the built plug-in was not found";
        description = *found.getFirst();
    }

    std::unique_ptr<juce::AudioPluginInstance> instantiate (double rate = 48000.0, int block = 512)
    {
        juce::String error;
        // EXPECT rather than ASSERT, because a fatal assertion cannot return from a function that
        // returns a value; callers assert on the null result themselves.
        auto instance = format->createInstanceFromDescription (description, rate, block, error);
        EXPECT_NE (instance, nullptr) << error;
        return instance;
    }

    // One input bus and one output bus; returns whether the instance accepts that pair.
    static bool trySetLayout (juce::AudioPluginInstance& instance, const juce::AudioChannelSet& in, const juce::AudioChannelSet& out)
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (in);
        layout.outputBuses.add (out);
        return instance.setBusesLayout (layout);
    }

    // LV2 parameter changes travel to and from the plug-in with the audio, so values settle after a block.
    static void runBlocks (juce::AudioPluginInstance& instance, int count = 2)
    {
        // Silent input: these blocks only carry parameter traffic, and their output is never
        // looked at.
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
        // Returns null when no name matches; names are read with a 64-character limit.
        for (auto* parameter : instance.getParameters())
            if (parameter->getName (64) == name)
                return parameter;
        return nullptr;
    }

    static void fillWithSine (juce::AudioBuffer<float>& buffer, int block)
    {
        // The phase carries on across calls: sample i of block n sits at (n × 512 + i) / 48000 s
        // for a 512-sample buffer, so successive blocks form one unbroken 440 Hz tone at amplitude
        // 0.5.
        for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
            for (int i = 0; i < buffer.getNumSamples(); ++i)
                buffer.setSample (
                    ch, i,
                    0.5f * std::sin (juce::MathConstants<float>::twoPi * 440.0f * (float) (block * buffer.getNumSamples() + i) / 48000.0f));
    }

    std::unique_ptr<juce::AudioPluginFormat> format;
    juce::PluginDescription description;
};

class PluginHostingTest : public HostedPlugin, public ::testing::WithParamInterface<HostedFormat>
{
protected:
    // Each parameterised test starts with the description for its own format already loaded.
    void SetUp() override { load (GetParam()); }
};

TEST_P (PluginHostingTest, ReportsNameAndParametersInOrder)
{
    auto instance = instantiate();
    ASSERT_NE (instance, nullptr);
    EXPECT_EQ (description.name, "Ovalmist");
    EXPECT_EQ (instance->getName(), "Ovalmist");
    instance->prepareToPlay (48000.0, 512);
    // Two blocks let LV2 parameter values arrive before they are read below.
    runBlocks (*instance);

    // The VST3 wrapper adds hidden, non-automatable controller proxies that carry MIDI CCs to the
    // plug-in, and the LV2 host its own bypass for the "enabled" port; everything else must be ours.
    const auto& parameters = instance->getParameters();
    const bool isLv2 = juce::String (GetParam().name) == "LV2";
    juce::StringArray hostedNames;
    // Kept are the automatable parameters, less the LV2 host's own bypass.
    for (auto* parameter : parameters)
        if (parameter->isAutomatable() && ! (isLv2 && parameter == instance->getBypassParameter()))
            hostedNames.add (parameter->getName (64));

    if (isLv2)
    {
        // JUCE's LV2 host sorts parameters by URI; the order the plug-in declares is in its manifest.
        auto sorted = expectedNames;
        sorted.sort (true);
        hostedNames.sort (true);
        EXPECT_EQ (hostedNames, sorted);

        const auto ttl = juce::File (OVALMIST_LV2_PATH).getChildFile ("dsp.ttl").loadFileAsString();
        // Takes the text between the first "patch:writable" and the next semicolon, strips
        // whitespace and splits at commas, giving the URIs in manifest order, position by position
        // with expectedNames.
        const auto writable = ttl.fromFirstOccurrenceOf ("patch:writable", false, false).upToFirstOccurrenceOf (";", false, false);
        juce::StringArray declared;
        declared.addTokens (writable.removeCharacters ("\t\r\n "), ",", {});
        EXPECT_EQ (declared,
                   juce::StringArray ({ "plug:bypass", "plug:color", "plug:mode", "plug:tempo_sync", "plug:lfo_frequency", "plug:sync_rate",
                                        "plug:attack", "plug:release", "plug:phase_position", "plug:feedback_depth",
                                        "plug:feedback_hpf_cutoff", "plug:mix", "plug:stereo_drift", "plug:compressor_amount",
                                        "plug:inputGain", "plug:outputGain", "plug:hpFilter", "plug:lpFilter", "plug:outputComp" }));
    }
    else
    {
        // Our own switch is the host's bypass, so there is no second one.
        EXPECT_EQ (hostedNames, expectedNames);
        ASSERT_NE (instance->getBypassParameter(), nullptr);
        EXPECT_EQ (instance->getBypassParameter(), findParameter (*instance, "Bypass"));
    }

    // Seven choices normalise over six steps, so index 3 is 3 / 6 = 0.5.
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
        // Mono is checked only where the format lets the host change the layout.
        EXPECT_TRUE (trySetLayout (*instance, mono, mono));
    }
    EXPECT_TRUE (trySetLayout (*instance, stereo, stereo));
    // Mismatched and three-channel layouts must be refused.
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
    // 40 blocks of 512 are 20480 samples, about 0.43 s at 48 kHz; every output sample must be
    // finite, and the largest magnitude over both channels is kept.
    for (int block = 0; block < 40; ++block)
    {
        fillWithSine (buffer, block);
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

    // Normalised values, set on the first instance and later compared on the second.
    const std::vector<std::pair<juce::String, float>> changes { { "Mix", 0.25f }, { "Mode", 1.0f }, { "Dirt", 0.7f }, { "Color", 0.0f } };
    first->prepareToPlay (48000.0, 512);
    second->prepareToPlay (48000.0, 512);
    for (const auto& [name, value] : changes)
        findParameter (*first, name)->setValueNotifyingHost (value);
    // Lets LV2 carry the changes to the plug-in before its state is read.
    runBlocks (*first);

    juce::MemoryBlock state;
    first->getStateInformation (state);
    ASSERT_GT (state.getSize(), 0u);
    second->setStateInformation (state.getData(), (int) state.getSize());
    // Under LV2 the restored values reach the host side only after a block.
    runBlocks (*second);

    for (const auto& [name, value] : changes)
        EXPECT_NEAR (findParameter (*second, name)->getValue(), findParameter (*first, name)->getValue(), 1.0e-4f) << name;
    // Matching the source alone would pass if both lost the changes; Mix must also still be near
    // the value set.
    EXPECT_NEAR (findParameter (*second, "Mix")->getValue(), 0.25f, 0.01f);
}

// A bare X server has no window manager; Xlib's default handler would exit on the atoms it lacks.
void ignoreXErrors()
{
    using Handler = int (*) (void*, void*);
    using SetHandler = Handler (*) (Handler);

    // Nothing is installed when libX11 or the symbol is missing; the handler returns 0 for every
    // error, so Xlib carries on.
    if (auto* x11 = dlopen ("libX11.so.6", RTLD_LAZY))
        if (auto setHandler = reinterpret_cast<SetHandler> (dlsym (x11, "XSetErrorHandler")))
            setHandler ([] (void*, void*) { return 0; });
}

TEST_P (PluginHostingTest, WindowOpensAndClosesRepeatedlyWhileAudioRuns)
{
    ignoreXErrors();
    auto instance = instantiate();
    ASSERT_NE (instance, nullptr);
    ASSERT_TRUE (instance->hasEditor());
    instance->prepareToPlay (48000.0, 512);

    std::atomic<bool> stop { false };
    std::atomic<int> blocks { 0 };
    std::atomic<bool> finite { true };
    // Feeds noise in [-0.5, 0.5) from its own thread, with a 5 ms sleep after each block, until
    // stop is set, while the main thread opens and closes the editor; seed 7 repeats the same
    // input each run.
    std::thread audio (
        [&]
        {
            juce::AudioBuffer<float> buffer (2, 512);
            juce::MidiBuffer midi;
            juce::Random random (7);

            while (! stop)
            {
                for (int ch = 0; ch < 2; ++ch)
                    for (int i = 0; i < 512; ++i)
                        buffer.setSample (ch, i, random.nextFloat() - 0.5f);

                instance->processBlock (buffer, midi);
                // Once a block's magnitude is not finite, finite stays false for the rest of the
                // run.
                finite = finite && std::isfinite (buffer.getMagnitude (0, 512));
                ++blocks;
                std::this_thread::sleep_for (std::chrono::milliseconds (5));
            }
        });

    for (int round = 0; round < 4; ++round)
    {
        // A new editor each round, owned here, so the reset below destroys it while audio keeps
        // running.
        std::unique_ptr<juce::AudioProcessorEditor> window (instance->createEditorIfNeeded());
        ASSERT_NE (window, nullptr) << "round " << round;
        window->addToDesktop (0);
        window->setVisible (true);
        // 400 ms of message handling lets the window lay itself out before its size is read.
        juce::MessageManager::getInstance()->runDispatchLoopUntil (400);

        EXPECT_GE (window->getWidth(), 472) << "round " << round;
        EXPECT_GE (window->getHeight(), 258) << "round " << round;
        // Any size from 472 × 258 up is accepted, as long as the 1888 : 1032 proportion holds
        // within 0.02.
        EXPECT_NEAR ((double) window->getWidth() / window->getHeight(), 1888.0 / 1032.0, 0.02) << "round " << round;

        window->removeFromDesktop();
        window.reset();
        juce::MessageManager::getInstance()->runDispatchLoopUntil (100);
    }

    // The block count must still grow over a further 100 ms after the last window has closed.
    const auto before = blocks.load();
    juce::Thread::sleep (100);
    EXPECT_GT (blocks.load(), before) << "audio stopped";
    // The audio thread is stopped and joined before releaseResources, so processBlock never runs
    // on a released instance.
    stop = true;
    audio.join();
    instance->releaseResources();
    EXPECT_TRUE (finite);
}

class Vst3HostingTest : public HostedPlugin
{
protected:
    void SetUp() override { load (vst3Format); }
};

TEST_F (Vst3HostingTest, HostBypassSwitchesThePluginsBypass)
{
    auto instance = instantiate();
    ASSERT_NE (instance, nullptr);
    ASSERT_TRUE (trySetLayout (*instance, juce::AudioChannelSet::stereo(), juce::AudioChannelSet::stereo()));
    auto* hostBypass = instance->getBypassParameter();
    ASSERT_NE (hostBypass, nullptr);

    // A sound far from the input while active, so that only a real bypass gives it back unchanged.
    findParameter (*instance, "Output Gain")->setValueNotifyingHost (0.0f);
    // Bypass goes on before prepareToPlay, so the first block is already bypassed.
    hostBypass->setValueNotifyingHost (1.0f);
    instance->prepareToPlay (48000.0, 512);

    juce::AudioBuffer<float> buffer (2, 512), input (2, 512);
    juce::MidiBuffer midi;
    float largestDifference = 0.0f;
    for (int block = 0; block < 4; ++block)
    {
        fillWithSine (buffer, block);
        input.makeCopyOf (buffer);
        instance->processBlock (buffer, midi);
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < 512; ++i)
                largestDifference = juce::jmax (largestDifference, std::abs (buffer.getSample (ch, i) - input.getSample (ch, i)));
    }
    // Exact equality, sample by sample, across all four blocks.
    EXPECT_EQ (largestDifference, 0.0f) << "bypassed audio must pass unchanged";

    // The host's bypass and the plug-in's switch are one value, stored in the plug-in's own block.
    juce::MemoryBlock state;
    instance->getStateInformation (state);
    auto restored = instantiate();
    ASSERT_NE (restored, nullptr);
    restored->setStateInformation (state.getData(), (int) state.getSize());
    // A fresh instance given only the saved state reads its own Bypass as on, so the host's switch
    // was stored as that parameter.
    EXPECT_EQ (findParameter (*restored, "Bypass")->getValue(), 1.0f) << "the plug-in's own switch";
    EXPECT_EQ (restored->getBypassParameter(), findParameter (*restored, "Bypass"));

    hostBypass->setValueNotifyingHost (0.0f);
    fillWithSine (buffer, 0);
    input.makeCopyOf (buffer);
    // The first block after turning bypass off must already be under half the input's magnitude on
    // channel 0.
    instance->processBlock (buffer, midi);
    EXPECT_LT (buffer.getMagnitude (0, 0, 512), 0.5f * input.getMagnitude (0, 0, 512)) << "-24 dB output once active again";
}

// Hosts store automation and remote mappings by these numbers: derived from our string IDs, and
// the bypass keeps its own rather than the wrapper's.
TEST_F (Vst3HostingTest, ParameterNumbersFollowOurIds)
{
    auto instance = instantiate();
    ASSERT_NE (instance, nullptr);
    // Same order as expectedNames, so index i pairs a name with its ID.
    const juce::StringArray ids { "bypass",
                                  "color",
                                  "mode",
                                  "tempo_sync",
                                  "lfo_frequency",
                                  "sync_rate",
                                  "attack",
                                  "release",
                                  "phase_position",
                                  "feedback_depth",
                                  "feedback_hpf_cutoff",
                                  "mix",
                                  "stereo_drift",
                                  "compressor_amount",
                                  "inputGain",
                                  "outputGain",
                                  "hpFilter",
                                  "lpFilter",
                                  "outputComp" };
    for (int i = 0; i < ids.size(); ++i)
    {
        auto* parameter = findParameter (*instance, expectedNames[i]);
        ASSERT_NE (parameter, nullptr) << expectedNames[i];
        // The String hash of the ID with its sign bit cleared, a value from 0 to 2^31 − 1,
        // compared as decimal text.
        const auto expected = (juce::uint32) ids[i].hashCode() & 0x7fffffffu;
        auto* hosted = dynamic_cast<juce::HostedAudioProcessorParameter*> (parameter);
        ASSERT_NE (hosted, nullptr);
        EXPECT_EQ (hosted->getParameterID(), juce::String (expected)) << ids[i];
    }
}

// Steinberg's validator walks the program list through the VST3 interfaces themselves; JUCE's
// host shows no list for a single program, so ask the plug-in's component directly.
TEST_F (Vst3HostingTest, ProgramListNamesItsOneProgram)
{
    auto instance = instantiate();
    ASSERT_NE (instance, nullptr);

    // getExtensions calls visitVST3Client only for a VST3 instance, handing over its IComponent;
    // for other formats the pointer stays null.
    struct ComponentOf : juce::ExtensionsVisitor
    {
        void visitVST3Client (const VST3Client& client) override { component = client.getIComponentPtr(); }
        Steinberg::Vst::IComponent* component = nullptr;
    } visitor;
    instance->getExtensions (visitor);
    ASSERT_NE (visitor.component, nullptr);

    Steinberg::Vst::IUnitInfo* units = nullptr;
    // queryInterface hands back a counted reference, released at the end of the test.
    ASSERT_EQ (visitor.component->queryInterface (Steinberg::Vst::IUnitInfo::iid, (void**) &units), Steinberg::kResultOk);
    ASSERT_NE (units, nullptr);

    ASSERT_EQ (units->getProgramListCount(), 1);
    Steinberg::Vst::ProgramListInfo list {};
    // The list's id is needed to ask for its program's name.
    ASSERT_EQ (units->getProgramListInfo (0, list), Steinberg::kResultTrue);
    ASSERT_EQ (list.programCount, 1);
    Steinberg::Vst::String128 name {};
    EXPECT_EQ (units->getProgramName (list.id, 0, name), Steinberg::kResultTrue);
    // String128 holds UTF-16 characters, converted here for the comparison.
    EXPECT_EQ (juce::String (juce::CharPointer_UTF16 (reinterpret_cast<juce::CharPointer_UTF16::CharType*> (name))), "Default");
    units->release();
}

class Lv2HostingTest : public HostedPlugin
{
protected:
    void SetUp() override { load (lv2Format); }

    // Counts what the plug-in tells the host about each of its parameters.
    struct Reports : juce::AudioProcessorParameter::Listener
    {
        explicit Reports (juce::AudioPluginInstance& instanceToWatch)
            : instance (instanceToWatch)
        {
            // The host's bypass is left out, as it is not one of the plug-in's own parameters.
            for (auto* parameter : instance.getParameters())
                if (parameter != instance.getBypassParameter())
                    parameter->addListener (this);
        }

        ~Reports() override
        {
            for (auto* parameter : instance.getParameters())
                parameter->removeListener (this);
        }

        // Every value is kept in arrival order; the checks look only at the last.
        void parameterValueChanged (int index, float value) override { received[index].push_back (value); }
        void parameterGestureChanged (int, bool) override {}

        juce::AudioPluginInstance& instance;
        std::map<int, std::vector<float>> received;
    };

    // Every parameter of ours, each reported with its value as the plug-in holds it.
    static void expectEveryValueReported (juce::AudioPluginInstance& instance, const Reports& reports)
    {
        int reported = 0;
        for (auto* parameter : instance.getParameters())
        {
            if (parameter == instance.getBypassParameter())
                continue;
            // Looked up by index, the key parameterValueChanged stored it under.
            const auto found = reports.received.find (parameter->getParameterIndex());
            if (found == reports.received.end())
            {
                ADD_FAILURE() << parameter->getName (64) << " was never reported";
                continue;
            }
            ++reported;
            // The last report must match the value the instance now holds.
            EXPECT_NEAR (found->second.back(), parameter->getValue(), 1.0e-5f) << parameter->getName (64);
        }
        // One for each of the 19 names, so no extra parameter was counted.
        EXPECT_EQ (reported, expectedNames.size());
    }
};

// JUCE's VST3 host lists programs only through a program-change parameter, which a plug-in with
// a single program does not have; Ardour's session check reads the VST3 program list instead.
TEST_F (Lv2HostingTest, OffersOneNamedProgram)
{
    auto instance = instantiate();
    ASSERT_NE (instance, nullptr);
    ASSERT_EQ (instance->getNumPrograms(), 1);
    EXPECT_EQ (instance->getProgramName (0), "Default");
}

TEST_F (Lv2HostingTest, ReportsEveryParameterAfterInstantiation)
{
    auto instance = instantiate();
    ASSERT_NE (instance, nullptr);
    // Listening starts before prepareToPlay, so reports made during the first blocks are counted.
    Reports reports (*instance);
    instance->prepareToPlay (48000.0, 512);
    runBlocks (*instance);
    expectEveryValueReported (*instance, reports);
}

TEST_F (Lv2HostingTest, ReportsEveryParameterAfterStateRestore)
{
    auto source = instantiate();
    auto target = instantiate();
    ASSERT_NE (source, nullptr);
    ASSERT_NE (target, nullptr);
    source->prepareToPlay (48000.0, 512);
    target->prepareToPlay (48000.0, 512);
    findParameter (*source, "Mix")->setValueNotifyingHost (0.25f);
    runBlocks (*source);
    // Both instances run first, so their startup reports are over before listening begins.
    runBlocks (*target);

    juce::MemoryBlock state;
    source->getStateInformation (state);

    // Mostly values the target already has: those must be reported too, not only the changed Mix.
    Reports reports (*target);
    // The listener was attached just before this call, so only reports caused by the restore are
    // counted.
    target->setStateInformation (state.getData(), (int) state.getSize());
    runBlocks (*target);
    expectEveryValueReported (*target, reports);
    EXPECT_NEAR (findParameter (*target, "Mix")->getValue(), 0.25f, 0.01f);
}

// Names each instantiation after its format, giving tests such as
// Formats/PluginHostingTest.ProcessesAudio/VST3.
INSTANTIATE_TEST_SUITE_P (Formats, PluginHostingTest, ::testing::Values (vst3Format, lv2Format),
                          [] (const auto& testInfo) { return std::string (testInfo.param.name); });
} // namespace
