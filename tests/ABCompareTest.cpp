/*
 * Tests ABCompare against a fresh processor. They check that A holds the opening state and that
 * the first switch to B keeps the current sound. They also check that switching back restores each
 * slot exactly, with its preset name and modified flag. Each click is reported through
 * onActiveSlotChanged, and styleABButton sets the button text colours. Parameters are compared
 * both as raw values and as serialised state bytes.
 */
#include "ProcessorTestSupport.h"
#include "editor/ABCompare.h"

#include <gtest/gtest.h>

using namespace ovalmist::test;

namespace
{
// Compares states as byte strings, so gtest can print the two sides when they differ.
std::string bytesOf (const juce::MemoryBlock& block) { return { static_cast<const char*> (block.getData()), block.getSize() }; }

// A snapshot of every parameter's raw value, keyed by ID, for whole-state equality checks.
std::map<juce::String, float> allRawValues (MiregliderAudioProcessor& processor)
{
    std::map<juce::String, float> values;
    for (const auto& id : allParameterIds())
        values[id] = rawValue (processor, id);
    return values;
}

/** A handful of parameters moved together, as a user would between two comparisons. */
void edit (MiregliderAudioProcessor& processor, float mix, float attack, float mode)
{
    setParameter (processor, "mix", mix);
    setParameter (processor, "attack", attack);
    setParameter (processor, "mode", mode);
    // lpFilter gets the same value in every edit, so the test edits always change it away from its
    // default.
    setParameter (processor, "lpFilter", 6123.0f);
    // Closes the edit as one undo transaction, so later checks can tell whether a restore cleared
    // the history.
    processor.undoManager.beginNewTransaction();
}

using ABCompareTest = FreshProcessorTest;

TEST_F (ABCompareTest, StartsWithTheOpeningStateInAActiveAndBEmpty)
{
    setParameter (*processor, "mix", 55.0f);
    ABCompare compare (*processor);

    EXPECT_TRUE (compare.isStateA);
    EXPECT_TRUE (compare.hasStateA);
    EXPECT_FALSE (compare.hasStateB);
    // A is captured in the constructor, so it matches the state set before construction.
    EXPECT_EQ (bytesOf (compare.stateA), bytesOf (stateOf (*processor)));
    EXPECT_TRUE (compare.stateB.isEmpty());
}

TEST_F (ABCompareTest, AEditBEditARestoresTheFirstEditExactlyAndBTheSecond)
{
    ABCompare compare (*processor);

    edit (*processor, 20.0f, 12.5f, 1.0f);
    const auto first = allRawValues (*processor);
    const auto firstState = bytesOf (stateOf (*processor));

    compare.selectB(); // the first click on B keeps the sound as B's starting point
    EXPECT_EQ (allRawValues (*processor), first);

    edit (*processor, 80.0f, 300.0f, 2.0f);
    const auto second = allRawValues (*processor);
    ASSERT_NE (first, second);

    compare.selectA();
    EXPECT_EQ (allRawValues (*processor), first);
    EXPECT_EQ (bytesOf (stateOf (*processor)), firstState);
    // Restoring a slot leaves nothing to undo.
    EXPECT_FALSE (processor->undoManager.canUndo()) << "a restore clears the undo history";

    compare.selectB();
    EXPECT_EQ (allRawValues (*processor), second);

    compare.selectA();
    EXPECT_EQ (allRawValues (*processor), first);
}

TEST_F (ABCompareTest, ClickingTheActiveSlotCapturesAndRestoresNothing)
{
    ABCompare compare (*processor);
    const auto opening = bytesOf (compare.stateA);

    edit (*processor, 33.0f, 40.0f, 0.0f);
    const auto edited = allRawValues (*processor);
    // Selecting the slot that is already active neither saves nor loads: the edits stay and stateA
    // keeps the opening bytes.
    compare.selectA();

    EXPECT_EQ (allRawValues (*processor), edited);
    EXPECT_EQ (bytesOf (compare.stateA), opening);
    EXPECT_FALSE (compare.hasStateB);

    compare.selectB();
    edit (*processor, 70.0f, 90.0f, 2.0f);
    const auto inB = allRawValues (*processor);
    compare.selectB();
    EXPECT_EQ (allRawValues (*processor), inB);
    // B has not been captured yet, because its state is only stored when switching away to A.
    EXPECT_FALSE (compare.hasStateB) << "B is stored only when A is chosen";
}

TEST_F (ABCompareTest, RestoringASlotBringsBackItsPresetName)
{
    // The second argument is the modified flag, as the isPresetModified checks after each restore
    // show.
    processor->presetManager.setCurrentPreset ("First", false);
    ABCompare compare (*processor);
    compare.selectB();
    processor->presetManager.setCurrentPreset ("Second", true);

    compare.selectA();
    EXPECT_EQ (processor->presetManager.getCurrentPresetName(), juce::String ("First"));
    EXPECT_FALSE (processor->presetManager.isPresetModified());

    compare.selectB();
    EXPECT_EQ (processor->presetManager.getCurrentPresetName(), juce::String ("Second"));
    EXPECT_TRUE (processor->presetManager.isPresetModified());
}

TEST_F (ABCompareTest, ReportsTheActiveSlotAfterEveryClickAndStylesTheButtons)
{
    ABCompare compare (*processor);
    juce::TextButton a ("A"), b ("B");
    std::vector<bool> reported;
    // The callback styles both buttons in the same way an editor would, so the colour checks
    // follow the reported slot.
    compare.onActiveSlotChanged = [&] (bool aIsActive)
    {
        reported.push_back (aIsActive);
        ABCompare::styleABButton (a, aIsActive);
        ABCompare::styleABButton (b, ! aIsActive);
    };

    compare.selectB();
    compare.selectB();
    compare.selectA();
    // The callback fires on every click, including a repeated click on the active B.
    EXPECT_EQ (reported, (std::vector<bool> { false, false, true }));

    const juce::Colour dimmed (0xb2ffffff);
    // The active button is white and the other dimmed, both in the on and off text colours.
    for (auto id : { juce::TextButton::textColourOnId, juce::TextButton::textColourOffId })
    {
        EXPECT_EQ (a.findColour (id), juce::Colours::white);
        EXPECT_EQ (b.findColour (id), dimmed);
    }

    compare.selectB();
    EXPECT_EQ (a.findColour (juce::TextButton::textColourOffId), dimmed);
    EXPECT_EQ (b.findColour (juce::TextButton::textColourOffId), juce::Colours::white);
}
} // namespace
