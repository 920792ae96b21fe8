/*
 * Tests the processor's MIDI controller mappings. The next controller after startMidiLearn binds
 * to the chosen parameter. The two maps, paramToCc and ccToParams, must stay mirror images under
 * midiMappingLock. The mappings file beside the presets is written on the message thread and read
 * when a processor is constructed. The tests also cover removal, routing of controllers from any
 * channel, and the modulation wheel's default target when it is unmapped. Each test starts and
 * ends with a cleared presets folder and builds processors with makeProcessor(). MIDI goes in
 * through processBlock, sometimes on a separate thread, and pumpMessages() delivers the work
 * queued for the message thread.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include <thread>

#include "ProcessorTestSupport.h"
#include "TestUserFolder.h"

using namespace ovalmist::test;

namespace
{
// Builds the exact bytes the file is expected to hold: the XML declaration, a blank line, CRLF
// line ends and two-space indents. With no entries the root element closes itself.
std::string expectedMappingFile (std::initializer_list<std::pair<const char*, int>> entries)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n";
    if (entries.size() == 0)
        return text + "<OvalMistMidiMappings/>\r\n";

    text += "<OvalMistMidiMappings>\r\n";
    for (const auto& [id, cc] : entries)
        text += "  <Map param=\"" + std::string (id) + "\" cc=\"" + std::to_string (cc) + "\"/>\r\n";
    return text + "</OvalMistMidiMappings>\r\n";
}

void processMidi (MiregliderAudioProcessor& processor, const std::vector<juce::MidiMessage>& messages)
{
    juce::AudioBuffer<float> audio (2, 64);
    audio.clear();
    juce::MidiBuffer midi;
    // Consecutive sample positions 0, 1, 2 and so on keep the buffer in the same order as the
    // vector.
    int position = 0;
    for (const auto& message : messages)
        midi.addEvent (message, position++);
    processor.processBlock (audio, midi);
}

void sendController (MiregliderAudioProcessor& processor, int controller, int value, int channel = 1)
{
    processMidi (processor, { juce::MidiMessage::controllerEvent (channel, controller, value) });
}

/** Delivers a block from a separate thread, as a host's audio thread would. */
void processMidiOnAudioThread (MiregliderAudioProcessor& processor, const std::vector<juce::MidiMessage>& messages)
{
    // Captures by reference. join() runs before returning, so the references never outlive the
    // caller's arguments.
    std::thread audioThread ([&] { processMidi (processor, messages); });
    audioThread.join();
}

std::map<juce::String, float> allRawValues (MiregliderAudioProcessor& processor)
{
    std::map<juce::String, float> values;
    // A snapshot of every parameter, so a test can show that only the expected one changed.
    for (const auto& id : allParameterIds())
        values[id] = rawValue (processor, id);
    return values;
}

/** Both maps describe the same bindings, and no controller keeps an empty list. */
void expectMapsConsistent (MiregliderAudioProcessor& processor)
{
    // Held for both loops, so the two maps are read at a single point in time.
    const juce::ScopedLock lock (processor.midiMappingLock);
    // Each mapped parameter must appear exactly once in its own controller's list.
    for (const auto& [id, cc] : processor.paramToCc)
    {
        const auto list = processor.ccToParams.find (cc);
        ASSERT_NE (list, processor.ccToParams.end()) << id;
        int occurrences = 0;
        for (const auto& listed : list->second)
            occurrences += listed == id ? 1 : 0;
        EXPECT_EQ (occurrences, 1) << id;
    }
    // Each controller's list must be non-empty, and every ID in it must map back to that same
    // controller.
    for (const auto& [cc, ids] : processor.ccToParams)
    {
        EXPECT_FALSE (ids.isEmpty()) << cc;
        for (const auto& id : ids)
        {
            const auto mapped = processor.paramToCc.find (id);
            ASSERT_NE (mapped, processor.paramToCc.end()) << id;
            EXPECT_EQ (mapped->second, cc) << id;
        }
    }
}

juce::StringArray idsOnController (MiregliderAudioProcessor& processor, int cc)
{
    const juce::ScopedLock lock (processor.midiMappingLock);
    const auto found = processor.ccToParams.find (cc);
    // Copies the list under the lock. A controller with no entry gives an empty array.
    return found != processor.ccToParams.end() ? found->second : juce::StringArray();
}

class MidiMappingTest : public ::testing::Test
{
protected:
    // Clearing the folder keeps any mapping written by an earlier test from being loaded.
    void SetUp() override { clearPresetsFolder(); }
    void TearDown() override
    {
        // Pumps first, so a file write still queued from the test has run before the folder is
        // cleared.
        pumpMessages (10);
        clearPresetsFolder();
    }

    static juce::File mappingFile() { return MiregliderAudioProcessor::getMidiMappingsFile(); }

    static void writeMappingFile (const juce::String& text)
    {
        // Creates the presets folder first, because it does not exist after clearPresetsFolder().
        ASSERT_TRUE (mappingFile().getParentDirectory().createDirectory().wasOk());
        ASSERT_TRUE (mappingFile().replaceWithText (text));
    }

    static std::unique_ptr<MiregliderAudioProcessor> makeProcessor()
    {
        auto processor = std::make_unique<MiregliderAudioProcessor>();
        // Prepared so processBlock can be called straight away. Construction also loads any
        // mapping file already present.
        processor->prepareToPlay (44100.0, 64);
        return processor;
    }

    static void learn (MiregliderAudioProcessor& processor, const juce::String& id, int controller)
    {
        processor.startMidiLearn (id, nullptr);
        // Value 99 is never applied, because the learning message only binds. The pump then lets
        // the file write run.
        processMidiOnAudioThread (processor, { juce::MidiMessage::controllerEvent (1, controller, 99) });
        pumpMessages();
    }
};
} // namespace

TEST_F (MidiMappingTest, MappingFileLivesBesideThePresetsAndIsNotCreatedByLoading)
{
    // The file lies in the presets folder under the temporary home.
    const auto expected = temporaryHome().getChildFile (".config/Application Support/Saltmeadow/Presets/Ovalmist/MidiMappings.xml");
    EXPECT_EQ (mappingFile(), expected);

    auto processor = makeProcessor();
    EXPECT_EQ (mappingFile(), processor->presetManager.presetsFolder.getChildFile ("MidiMappings.xml"));
    // Constructing and preparing a processor must not create the file.
    EXPECT_FALSE (mappingFile().exists());
    EXPECT_FALSE (processor->getMappedController ("mix").has_value());
}

TEST_F (MidiMappingTest, LearnBindsTheNextControllerWithoutApplyingItsValueAndWritesTheFileOnTheMessageThread)
{
    auto processor = makeProcessor();
    std::vector<int> learned;
    bool calledOnMessageThread = false;
    processor->startMidiLearn ("mix",
                               [&] (int cc)
                               {
                                   learned.push_back (cc);
                                   calledOnMessageThread = juce::MessageManager::getInstance()->isThisTheMessageThread();
                               });

    // Channel 5 with value 0, sent from another thread. Neither the channel nor the value affects
    // the binding.
    processMidiOnAudioThread (*processor, { juce::MidiMessage::controllerEvent (5, 7, 0) });

    // Mix keeps its default of 100, because the learning message is not applied.
    EXPECT_FLOAT_EQ (rawValue (*processor, "mix"), 100.0f);
    EXPECT_FALSE (processor->midiLearnActive.load());
    EXPECT_EQ (processor->getMappedController ("mix"), std::optional<int> (7));
    EXPECT_EQ (idsOnController (*processor, 7), juce::StringArray ("mix"));
    // Both maps are updated on the audio thread, before any pump.
    expectMapsConsistent (*processor);

    // The audio thread has returned, but neither the file nor the callback happened there.
    EXPECT_FALSE (mappingFile().exists());
    EXPECT_TRUE (learned.empty());

    // The file write and the callback happen only now, on the message thread.
    pumpMessages();
    EXPECT_EQ (fileBytes (mappingFile()), expectedMappingFile ({ { "mix", 7 } }));
    EXPECT_EQ (learned, std::vector<int> { 7 });
    EXPECT_TRUE (calledOnMessageThread);

    sendController (*processor, 7, 0);
    EXPECT_FLOAT_EQ (rawValue (*processor, "mix"), 0.0f);
    sendController (*processor, 7, 64, 16);
    // On channel 16 the mapping still applies: 64 / 127 × 100 is about 50.4, which rounds to 50.
    EXPECT_FLOAT_EQ (rawValue (*processor, "mix"), 50.0f); // 64 / 127 of the range, rounded to a whole step
}

TEST_F (MidiMappingTest, LearnWithoutAParameterIgnoresControllersAndStaysPending)
{
    auto processor = makeProcessor();
    const auto before = allRawValues (*processor);
    // A learn with an empty ID never binds, even though it stays active.
    processor->startMidiLearn ({}, nullptr);

    sendController (*processor, 1, 127); // would otherwise move the modulation wheel's default target
    sendController (*processor, 7, 20);

    EXPECT_TRUE (processor->midiLearnActive.load());
    EXPECT_TRUE (processor->paramToCc.empty());
    EXPECT_TRUE (processor->ccToParams.empty());
    // Not even CC 1 moved a parameter while this learn was pending.
    EXPECT_EQ (allRawValues (*processor), before);
}

TEST_F (MidiMappingTest, RelearningMovesAParameterBetweenControllersKeepingBothMapsConsistent)
{
    writeMappingFile (expectedMappingFile ({ { "feedback_depth", 5 }, { "mix", 5 } }));
    auto processor = makeProcessor();
    // Controller 5's list follows the order of the file.
    ASSERT_EQ (idsOnController (*processor, 5), juce::StringArray ("feedback_depth", "mix"));
    setParameter (*processor, "mix", 50.0f);

    learn (*processor, "mix", 7);
    expectMapsConsistent (*processor);
    // Relearning removes mix from controller 5's list and leaves feedback_depth there.
    EXPECT_EQ (idsOnController (*processor, 5), juce::StringArray ("feedback_depth"));
    EXPECT_EQ (idsOnController (*processor, 7), juce::StringArray ("mix"));
    EXPECT_EQ (fileBytes (mappingFile()), expectedMappingFile ({ { "feedback_depth", 5 }, { "mix", 7 } }));

    // Controller 5 now moves only feedback_depth, and mix stays at 50.
    sendController (*processor, 5, 0);
    EXPECT_FLOAT_EQ (rawValue (*processor, "feedback_depth"), 0.0f);
    EXPECT_FLOAT_EQ (rawValue (*processor, "mix"), 50.0f);
    sendController (*processor, 7, 127);
    EXPECT_FLOAT_EQ (rawValue (*processor, "mix"), 100.0f);
    EXPECT_FLOAT_EQ (rawValue (*processor, "feedback_depth"), 0.0f);

    // The same controller again: still exactly one entry.
    learn (*processor, "mix", 7);
    expectMapsConsistent (*processor);
    EXPECT_EQ (idsOnController (*processor, 7), juce::StringArray ("mix"));

    // Moving the only parameter off a controller drops that controller.
    learn (*processor, "mix", 9);
    expectMapsConsistent (*processor);
    // The list for CC 7 was left empty, so the controller's key is erased rather than kept with
    // nothing in it.
    EXPECT_EQ (processor->ccToParams.count (7), 0u);
    EXPECT_EQ (fileBytes (mappingFile()), expectedMappingFile ({ { "feedback_depth", 5 }, { "mix", 9 } }));
}

TEST_F (MidiMappingTest, FileListsEveryMappingInAscendingIdOrder)
{
    auto processor = makeProcessor();
    const std::pair<const char*, int> learnOrder[] { { "mix", 7 },       { "outputGain", 21 },    { "attack", 20 },   { "outputComp", 22 },
                                                     { "lpFilter", 24 }, { "lfo_frequency", 23 }, { "inputGain", 25 } };
    for (const auto& [id, cc] : learnOrder)
        learn (*processor, id, cc);

    // The file is sorted by parameter ID, not by the order of learning or by controller number.
    EXPECT_EQ (fileBytes (mappingFile()),
               expectedMappingFile ({ { "attack", 20 },
                                      { "inputGain", 25 },
                                      { "lfo_frequency", 23 },
                                      { "lpFilter", 24 },
                                      { "mix", 7 },
                                      { "outputComp", 22 },
                                      { "outputGain", 21 } }));
    expectMapsConsistent (*processor);
}

TEST_F (MidiMappingTest, RemovalTakesOnlyThatParameterAndRewritesTheFile)
{
    writeMappingFile (expectedMappingFile ({ { "feedback_depth", 5 }, { "mix", 5 } }));
    auto processor = makeProcessor();

    processor->removeMidiMapping ("mix");
    expectMapsConsistent (*processor);
    EXPECT_FALSE (processor->getMappedController ("mix").has_value());
    EXPECT_EQ (idsOnController (*processor, 5), juce::StringArray ("feedback_depth"));
    // The file is rewritten immediately, without a message pump.
    EXPECT_EQ (fileBytes (mappingFile()), expectedMappingFile ({ { "feedback_depth", 5 } }));

    setParameter (*processor, "mix", 50.0f);
    sendController (*processor, 5, 0);
    // CC 5 now leaves mix at 50 and still drives feedback_depth.
    EXPECT_FLOAT_EQ (rawValue (*processor, "mix"), 50.0f);
    EXPECT_FLOAT_EQ (rawValue (*processor, "feedback_depth"), 0.0f);

    processor->removeMidiMapping ("feedback_depth");
    EXPECT_TRUE (processor->ccToParams.empty());
    // With nothing left, the file holds just the self-closing root element.
    EXPECT_EQ (fileBytes (mappingFile()), expectedMappingFile ({}));

    // Removing a parameter that has no mapping does not touch the file.
    ASSERT_TRUE (mappingFile().deleteFile());
    processor->removeMidiMapping ("attack");
    EXPECT_FALSE (mappingFile().exists());
}

TEST_F (MidiMappingTest, LoadingToleratesCaseAndSkipsInvalidEntries)
{
    // Element names are matched without regard to case, and cc values are read leniently. "
    // 42xyz" gives 42, "+12" gives 12, and "abc" or a missing cc gives 0. Values outside 0 to 127
    // are dropped, as are entries with an empty or missing param and elements that are not Map. An
    // unknown ID such as "ghost" is kept.
    writeMappingFile ("<?xml version=\"1.0\"?>\n"
                      "<ovalmistMIDImappings>\n"
                      "  <MAP param=\"mix\" cc=\"7\"/>\n"
                      "  <map param=\"attack\" cc=\"  42xyz\"/>\n"
                      "  <Map param=\"release\" cc=\"abc\"/>\n"
                      "  <Map param=\"phase_position\"/>\n"
                      "  <Map param=\"hpFilter\" cc=\"+12\"/>\n"
                      "  <Map param=\"lpFilter\" cc=\"128\"/>\n"
                      "  <Map param=\"outputComp\" cc=\"-1\"/>\n"
                      "  <Map param=\"stereo_drift\" cc=\"4294967303\"/>\n"
                      "  <Map param=\"\" cc=\"3\"/>\n"
                      "  <Map cc=\"4\"/>\n"
                      "  <Other param=\"color\" cc=\"9\"/>\n"
                      "  <Map param=\"ghost\" cc=\"30\"/>\n"
                      "  <Map param=\"inputGain\" cc=\"127\"/>\n"
                      "  <Map param=\"outputGain\" cc=\"0\"/>\n"
                      "</ovalmistMIDImappings>\n");
    auto processor = makeProcessor();

    const std::map<juce::String, int> expected { { "mix", 7 },       { "attack", 42 }, { "release", 0 },     { "phase_position", 0 },
                                                 { "hpFilter", 12 }, { "ghost", 30 },  { "inputGain", 127 }, { "outputGain", 0 } };
    EXPECT_EQ (processor->paramToCc, expected);
    // Three parameters share controller 0, in the order they appear in the file.
    EXPECT_EQ (idsOnController (*processor, 0), juce::StringArray ("release", "phase_position", "outputGain"));
    expectMapsConsistent (*processor);

    // A mapped ID that names no parameter is simply inert.
    auto before = allRawValues (*processor);
    // Controller 30 is bound to "ghost", which names no parameter, so nothing moves.
    sendController (*processor, 30, 64);
    EXPECT_EQ (allRawValues (*processor), before);

    sendController (*processor, 0, 127);
    // Value 127 drives each of the three parameters on CC 0 to its maximum.
    EXPECT_FLOAT_EQ (rawValue (*processor, "release"), 2000.0f);
    EXPECT_FLOAT_EQ (rawValue (*processor, "phase_position"), 100.0f);
    EXPECT_FLOAT_EQ (rawValue (*processor, "outputGain"), 24.0f);
}

TEST_F (MidiMappingTest, ForeignBrokenOrMissingFilesLeaveTheMapsEmpty)
{
    struct Case
    {
        const char* name;
        const char* content;
        bool asFolder;
    };
    const Case cases[] {
        { "foreign root", "<Mappings><Map param=\"mix\" cc=\"7\"/></Mappings>", false },
        { "broken XML", "<OvalMistMidiMappings><Map param=\"mix\" cc=\"7\"", false },
        { "empty file", "", false },
        { "a folder in its place", nullptr, true },
        { "no file", nullptr, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Each case starts from an empty folder, so the previous case's file or folder is gone.
        clearPresetsFolder();
        if (c.asFolder)
            ASSERT_TRUE (mappingFile().createDirectory().wasOk());
        else if (c.content != nullptr)
            writeMappingFile (c.content);

        auto processor = makeProcessor();
        EXPECT_TRUE (processor->paramToCc.empty());
        EXPECT_TRUE (processor->ccToParams.empty());

        setParameter (*processor, "mix", 50.0f);
        // CC 7 must not move mix in any of these cases, which shows that no partial mapping
        // survived.
        sendController (*processor, 7, 0);
        EXPECT_FLOAT_EQ (rawValue (*processor, "mix"), 50.0f);
    }
}

TEST_F (MidiMappingTest, ModulationWheelDrivesTheModesMainParameterWhenUnmapped)
{
    struct Case
    {
        float mode;
        bool synced;
        int value;
        const char* target;
        float expected;
    };
    // When unmapped, CC 1 drives one target. Mode 0 drives lfo_frequency, mode 1 drives attack,
    // and mode 2 drives phase_position. With tempo sync on, modes 0 and 2 drive sync_rate instead,
    // while mode 1 still drives attack. For example, 127 gives lfo_frequency its top of 5 and 0
    // its bottom of 0.01.
    const Case cases[] {
        { 0.0f, false, 127, "lfo_frequency", 5.0f },    { 0.0f, false, 0, "lfo_frequency", 0.01f }, { 0.0f, true, 64, "sync_rate", 3.0f },
        { 0.0f, true, 127, "sync_rate", 6.0f },         { 1.0f, false, 127, "attack", 500.0f },     { 1.0f, true, 0, "attack", 0.1f },
        { 2.0f, false, 127, "phase_position", 100.0f }, { 2.0f, false, 0, "phase_position", 0.0f }, { 2.0f, true, 64, "sync_rate", 3.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String ("mode ") + juce::String (c.mode) + (c.synced ? " synced, " : " free, ") + juce::String (c.value));
        auto processor = makeProcessor();
        // Every candidate target starts away from the value the wheel will give it.
        setParameter (*processor, "lfo_frequency", 1.0f);
        setParameter (*processor, "sync_rate", 1.0f);
        setParameter (*processor, "attack", 50.0f);
        setParameter (*processor, "phase_position", 50.0f);
        setParameter (*processor, "mode", c.mode);
        setParameter (*processor, "tempo_sync", c.synced ? 1.0f : 0.0f);

        auto expected = allRawValues (*processor);
        expected[c.target] = c.expected;
        // Channel 10 is used, to show that the default target responds on any channel.
        sendController (*processor, 1, c.value, 10);

        const auto actual = allRawValues (*processor);
        // Every parameter other than the target must keep its value.
        for (const auto& [id, value] : expected)
            EXPECT_NEAR (actual.at (id), value, 1.0e-4f) << id;
    }
}

TEST_F (MidiMappingTest, ModulationWheelMappedToMixDrivesOnlyMix)
{
    auto processor = makeProcessor();
    learn (*processor, "mix", 1);

    auto expected = allRawValues (*processor);
    // Once mapped, CC 1 moves mix and leaves the default target untouched.
    expected["mix"] = 0.0f;
    sendController (*processor, 1, 0);
    EXPECT_EQ (allRawValues (*processor), expected);
}

TEST_F (MidiMappingTest, ControllersOnAnyChannelApplyInOrderAndOtherMessagesAreIgnored)
{
    writeMappingFile (expectedMappingFile ({ { "mix", 7 } }));
    auto processor = makeProcessor();
    auto expected = allRawValues (*processor);
    // The three controllers apply in order, 0 then 127 then 32, and the last wins: 32 / 127 × 100
    // is about 25.2, which rounds to 25. Program change 7 and channel pressure 7 are not
    // controllers and change nothing.
    expected["mix"] = 25.0f; // 32 / 127 of 0..100, rounded

    processMidi (*processor,
                 { juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), juce::MidiMessage::controllerEvent (16, 7, 0),
                   juce::MidiMessage::pitchWheel (2, 0), juce::MidiMessage::controllerEvent (3, 7, 127),
                   juce::MidiMessage::programChange (1, 7), juce::MidiMessage::channelPressureChange (1, 7),
                   juce::MidiMessage::controllerEvent (9, 7, 32), juce::MidiMessage::noteOff (1, 60) });
    EXPECT_EQ (allRawValues (*processor), expected);
}

TEST_F (MidiMappingTest, TheMessageAfterTheLearningOneIsAppliedEvenInTheSameBlock)
{
    auto processor = makeProcessor();
    processor->startMidiLearn ("mix", nullptr);
    // The first message binds CC 7. The second, in the same block, is already applied as a mapped
    // controller.
    processMidi (*processor, { juce::MidiMessage::controllerEvent (1, 7, 127), juce::MidiMessage::controllerEvent (1, 7, 0) });
    EXPECT_EQ (processor->getMappedController ("mix"), std::optional<int> (7));
    EXPECT_FLOAT_EQ (rawValue (*processor, "mix"), 0.0f);
}

TEST_F (MidiMappingTest, ACancelledLearnBindsNothing)
{
    auto processor = makeProcessor();
    bool called = false;
    processor->startMidiLearn ("mix", [&] (int) { called = true; });
    // Cancelling clears both the active flag and the pending parameter ID.
    processor->cancelMidiLearn();
    EXPECT_FALSE (processor->midiLearnActive.load());
    EXPECT_TRUE (processor->midiLearnParamId.isEmpty());

    sendController (*processor, 7, 0);
    pumpMessages();
    EXPECT_FALSE (processor->getMappedController ("mix").has_value());
    EXPECT_FLOAT_EQ (rawValue (*processor, "mix"), 100.0f);
    // The callback is never run, and no file is written.
    EXPECT_FALSE (called);
    EXPECT_FALSE (mappingFile().exists());
}

TEST_F (MidiMappingTest, MappingsLearnedInOneInstanceAreThereInTheNext)
{
    {
        auto first = makeProcessor();
        // The first instance is destroyed at the end of this block, after learn() has let the file
        // write run.
        learn (*first, "attack", 74);
    }
    auto second = makeProcessor();
    EXPECT_EQ (second->getMappedController ("attack"), std::optional<int> (74));
    EXPECT_EQ (idsOnController (*second, 74), juce::StringArray ("attack"));
}

TEST_F (MidiMappingTest, ALearnCompletedJustBeforeTheInstanceGoesStillReachesTheFile)
{
    bool called = false;
    {
        auto processor = makeProcessor();
        processor->startMidiLearn ("release", [&] (int) { called = true; });
        // The learn completes on the audio thread, and the instance is destroyed before any
        // message pump.
        processMidiOnAudioThread (*processor, { juce::MidiMessage::controllerEvent (1, 33, 5) });
    }
    pumpMessages();

    // The write queued by the destroyed instance still runs on the next pump and produces the
    // file.
    EXPECT_EQ (fileBytes (mappingFile()), expectedMappingFile ({ { "release", 33 } }));
    EXPECT_FALSE (called); // the editor that asked for it is gone with the instance
}
