/*
 * Checks the processor's saved-state format and its restore path. The block written by
 * getStateInformation is laid out as follows: a 4-byte little-endian magic, a 4-byte little-endian
 * length, that many bytes of single-line XML under a Parameters root, and one trailing zero byte.
 * The helpers build such blocks by hand, so tests can feed wrong magic, odd length fields or
 * foreign text through restore(), which hands a block to setStateInformation. Tests that loop over
 * cases call SetUp() again for each case, so one case's changes never reach the next. Restores are
 * judged by parameter values, preset name, modified flag and whether the undo history survives.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "ProcessorTestSupport.h"
#include "TestUserFolder.h"

using namespace ovalmist::test;

namespace
{
// Appends value as four bytes, least significant first, matching the byte order the processor's
// header is checked for; 0x21324356 becomes 56 43 32 21.
void appendInt (juce::MemoryBlock& block, juce::uint32 value)
{
    const juce::uint8 bytes[] { (juce::uint8) value, (juce::uint8) (value >> 8), (juce::uint8) (value >> 16), (juce::uint8) (value >> 24) };
    block.append (bytes, sizeof (bytes));
}

/** A state block laid out by hand: magic, length field, text, zero byte. */
juce::MemoryBlock blockWithText (const juce::String& text, std::optional<juce::uint32> lengthField = std::nullopt,
                                 juce::uint32 magic = 0x21324356)
{
    juce::MemoryBlock block;
    appendInt (block, magic);
    // Without an explicit lengthField the field holds the text's UTF-8 byte count, excluding the
    // trailing zero; passing one lets a test claim zero, a huge value, or fewer bytes than the
    // text holds.
    appendInt (block, lengthField.value_or ((juce::uint32) text.getNumBytesAsUTF8()));
    block.append (text.toRawUTF8(), text.getNumBytesAsUTF8());
    // Appends the literal's terminator as the single zero byte, so the block is 8 + text bytes + 1
    // long.
    block.append ("", 1);
    return block;
}

// Rebuilds four bytes at offset into one unsigned value, lowest byte first; the caller must make
// sure offset + 4 lies within the block, since nothing is checked here.
juce::uint32 readLittleEndian (const juce::MemoryBlock& block, size_t offset)
{
    const auto* bytes = static_cast<const juce::uint8*> (block.getData()) + offset;
    return (juce::uint32) bytes[0] | ((juce::uint32) bytes[1] << 8) | ((juce::uint32) bytes[2] << 16) | ((juce::uint32) bytes[3] << 24);
}

// Adds raw-block restoring and undoable parameter changes to FreshProcessorTest, whose processor
// member the tests work on.
class StateTest : public FreshProcessorTest
{
protected:
    // setStateInformation takes an int size, hence the cast; the blocks in these tests are small.
    void restore (const juce::MemoryBlock& block) { processor->setStateInformation (block.getData(), (int) block.getSize()); }

    // A parameter change recorded by the undo manager, as the editor's attachments would leave it.
    void makeUndoableChange (const juce::String& id, float value)
    {
        // The transaction opened first keeps this change out of any earlier step, and the one
        // after copyState closes it, so a single undo() reverts exactly this change.
        processor->undoManager.beginNewTransaction();
        setParameter (*processor, id, value);
        processor->apvts.copyState(); // flushes the value into the tree, recording the undo step
        processor->undoManager.beginNewTransaction();
    }
};
} // namespace

TEST_F (StateTest, BlockIsMagicLengthOneLineXmlAndATrailingZero)
{
    setParameter (*processor, "mix", 42.0f); // not yet flushed to the tree: the state call must do it

    juce::MemoryBlock block;
    block.setSize (5000, true); // previous content must be replaced, not appended to
    processor->getStateInformation (block);

    // Nine bytes is the frame alone (four magic, four length, one zero), so anything not larger
    // holds no text.
    ASSERT_GT (block.getSize(), 9u);
    const auto* bytes = static_cast<const juce::uint8*> (block.getData());
    // The magic 0x21324356, stored least significant byte first.
    EXPECT_EQ (bytes[0], 0x56);
    EXPECT_EQ (bytes[1], 0x43);
    EXPECT_EQ (bytes[2], 0x32);
    EXPECT_EQ (bytes[3], 0x21);
    const auto length = readLittleEndian (block, 4);
    // The length counts only the text between the 8-byte header and the trailing zero, hence size
    // minus 9.
    EXPECT_EQ (length, block.getSize() - 9);
    EXPECT_EQ (bytes[block.getSize() - 1], 0);

    // Decodes exactly length bytes from offset 8; the byte-count check that follows fails if the
    // field counted characters rather than UTF-8 bytes.
    const auto text = juce::String::fromUTF8 (reinterpret_cast<const char*> (bytes + 8), (int) length);
    EXPECT_EQ ((size_t) text.getNumBytesAsUTF8(), (size_t) length);
    // The declaration and root tag are separated by one space, and with the next two checks this
    // shows the XML was written on one line without indentation.
    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?> <Parameters ")) << text;
    EXPECT_FALSE (text.containsAnyOf ("\r\n\t"));
    EXPECT_FALSE (text.contains ("  "));

    const auto xml = juce::parseXML (text);
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getTagName(), juce::String ("Parameters"));
    // Only the two preset attributes sit on the root; parameter values live in PARAM children.
    EXPECT_EQ (xml->getNumAttributes(), 2);
    EXPECT_TRUE (xml->hasAttribute ("Current_Selected_Preset"));
    EXPECT_EQ (xml->getStringAttribute ("Current_Selected_Preset"), juce::String());
    EXPECT_TRUE (xml->hasAttribute ("Preset_Has_Been_Modified"));
    // The fallback of true makes this fail unless the attribute actually reads as false.
    EXPECT_FALSE (xml->getBoolAttribute ("Preset_Has_Been_Modified", true));

    // Collecting every child's id lets the set be compared with allParameterIds, catching both
    // missing and extra parameters.
    juce::StringArray idsSeen;
    for (auto* child : xml->getChildIterator())
    {
        EXPECT_EQ (child->getTagName(), juce::String ("PARAM"));
        EXPECT_EQ (child->getNumChildElements(), 0);
        const auto id = child->getStringAttribute ("id");
        idsSeen.add (id);
        EXPECT_FLOAT_EQ ((float) child->getDoubleAttribute ("value"), rawValue (*processor, id)) << id;
    }
    // Sorting both sides, ignoring case, makes the comparison independent of the order the
    // children were written in.
    idsSeen.sort (false);
    auto expectedIds = allParameterIds();
    expectedIds.sort (false);
    EXPECT_EQ (idsSeen, expectedIds);
    // The 42 set before the call appears in the block, so getStateInformation flushed the pending
    // value itself.
    EXPECT_DOUBLE_EQ (xml->getChildByAttribute ("id", "mix")->getDoubleAttribute ("value"), 42.0);
}

// Sets the listed parameters and a preset marked as modified, then carries the block over to a
// second, fresh processor.
TEST_F (StateTest, BlockFromOneInstanceRestoresEverythingInAnother)
{
    const std::pair<const char*, float> values[] {
        { "bypass", 1.0f },
        { "color", 0.0f },
        { "mode", 2.0f },
        { "tempo_sync", 0.0f },
        { "lfo_frequency", 3.21f },
        { "sync_rate", 5.0f },
        { "attack", 12.3f },
        { "release", 1234.5f },
        { "phase_position", 12.3f },
        { "feedback_depth", 33.0f },
        { "feedback_hpf_cutoff", 777.0f },
        { "mix", 61.0f },
        { "stereo_drift", 7.0f },
        { "compressor_amount", 88.0f },
        { "inputGain", -7.5f },
        { "outputGain", 3.3f },
        { "hpFilter", 123.0f },
        { "lpFilter", 9870.0f },
        { "outputComp", 45.0f },
    };
    for (const auto& [id, value] : values)
        setParameter (*processor, id, value);
    // The true here shows up afterwards as isPresetModified() on the restored instance.
    processor->presetManager.setCurrentPreset ("Glass Choir", true);
    const auto block = stateOf (*processor);

    MiregliderAudioProcessor other;
    other.setStateInformation (block.getData(), (int) block.getSize());

    for (const auto& id : allParameterIds())
        EXPECT_FLOAT_EQ (rawValue (other, id), rawValue (*processor, id)) << id;
    for (const auto& [id, value] : values)
        EXPECT_NEAR (rawValue (other, id), value, 1.0e-3f) << id;
    EXPECT_EQ (other.presetManager.getCurrentPresetName(), juce::String ("Glass Choir"));
    EXPECT_TRUE (other.presetManager.isPresetModified());
    // Saving the restored instance gives byte-for-byte the same block, so a save, load, save cycle
    // is stable.
    EXPECT_EQ (stateOf (other), block);
}

TEST_F (StateTest, MalformedBlocksChangeNothingAndKeepTheUndoHistory)
{
    const auto validText = juce::String (
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?> <Parameters><PARAM id=\"mix\" value=\"3\"/></Parameters>");
    const auto valid = blockWithText (validText);

    auto wrongMagic = valid;
    // Only the lowest magic byte changes, from 0x56 to 0x57, so nothing but the magic check can
    // reject this block.
    static_cast<char*> (wrongMagic.getData())[0] = 0x57;

    auto truncated = valid; // the length field still claims the whole text
    // Cutting 20 bytes drops the zero byte and the last 19 text bytes, while the length field
    // still reports the full text.
    truncated.setSize (valid.getSize() - 20);

    juce::MemoryBlock garbage;
    // A fixed seed makes the random bytes identical on every run, so a failure can be reproduced.
    juce::Random random (99);
    for (int i = 0; i < 200; ++i)
    {
        const auto byte = (char) random.nextInt (256);
        garbage.append (&byte, 1);
    }

    struct Case
    {
        const char* name;
        juce::MemoryBlock block;
    };
    // Eight bytes is the header with no text; 0xfffffff0 would read as -16 if taken as signed; the
    // empty text with a length of 40 leaves a 9-byte block whose zero byte sits where the text
    // should start; the ParametersX root checks that a root merely beginning with the right name
    // is refused.
    const Case cases[] {
        { "empty", {} },
        { "eight bytes", juce::MemoryBlock (valid.getData(), 8) },
        { "wrong magic", wrongMagic },
        { "zero length", blockWithText (validText, 0u) },
        { "negative length", blockWithText (validText, 0xfffffff0u) },
        { "zero byte where the text starts", blockWithText ({}, 40u) },
        { "broken XML", blockWithText ("<Parameters><PARAM id=\"mix\" value=\"3\"") },
        { "foreign root", blockWithText ("<Other><PARAM id=\"mix\" value=\"3\"/></Other>") },
        { "root name only starts alike", blockWithText ("<ParametersX><PARAM id=\"mix\" value=\"3\"/></ParametersX>") },
        { "shorter than its length claims", truncated },
        { "random bytes", garbage },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Rebuilding the processor for each case gives every case the same fresh start.
        SetUp();
        processor->presetManager.setCurrentPreset ("Kept", true);
        // Leaves one undo step, from the fresh mix of 100 to 37, which a rejected restore must
        // keep; the undo at the end of the loop proves it.
        makeUndoableChange ("mix", 37.0f);
        ASSERT_TRUE (processor->undoManager.canUndo());
        const auto before = stateOf (*processor);

        restore (c.block);

        // The whole state must be byte-identical to before, not just mix.
        EXPECT_EQ (stateOf (*processor), before);
        EXPECT_FLOAT_EQ (rawValue (*processor, "mix"), 37.0f);
        EXPECT_EQ (processor->presetManager.getCurrentPresetName(), juce::String ("Kept"));
        ASSERT_TRUE (processor->undoManager.canUndo());
        processor->undoManager.undo();
        EXPECT_FLOAT_EQ (rawValue (*processor, "mix"), 100.0f);
    }
}

TEST_F (StateTest, RootNameIsComparedIgnoringCase)
{
    for (const char* root : { "parameters", "PARAMETERS", "Parameters" })
    {
        SCOPED_TRACE (root);
        SetUp();
        makeUndoableChange ("mix", 37.0f);

        // The root carries only a preset name and no modified flag; only its spelling of
        // Parameters varies.
        restore (blockWithText (juce::String ("<") + root + " Current_Selected_Preset=\"Lower\">" + "<PARAM id=\"mix\" value=\"12\"/></"
                                + root + ">"));

        EXPECT_FLOAT_EQ (rawValue (*processor, "mix"), 12.0f);
        EXPECT_EQ (processor->presetManager.getCurrentPresetName(), juce::String ("Lower"));
        // A successful restore clears the undo history, unlike the rejected blocks of the previous
        // test.
        EXPECT_FALSE (processor->undoManager.canUndo());
    }
}

TEST_F (StateTest, TextIsReadUpToTheStoredLengthOnly)
{
    const juce::String xml ("<Parameters><PARAM id=\"mix\" value=\"55\"/></Parameters>");
    // The length field covers just the valid XML, so the unparseable tail after it, though before
    // the zero byte, is never read; mix reaching 55 shows the text was accepted.
    restore (blockWithText (xml + "<junk that would not parse", (juce::uint32) xml.getNumBytesAsUTF8()));
    EXPECT_FLOAT_EQ (rawValue (*processor, "mix"), 55.0f);
}

TEST_F (StateTest, PartialBlockChangesOnlyWhatItListsAndReplacesTheRootProperties)
{
    const std::pair<const char*, float> earlier[] { { "mix", 30.0f },       { "attack", 10.0f },
                                                    { "hpFilter", 100.0f }, { "feedback_depth", 10.0f },
                                                    { "mode", 2.0f },       { "bypass", 1.0f } };
    for (const auto& [id, value] : earlier)
        setParameter (*processor, id, value);
    processor->presetManager.setCurrentPreset ("Before", true);
    // Leaves an undo step so the restore can be seen clearing the history.
    makeUndoableChange ("outputGain", -5.0f);

    // Starts from every current value and then overrides only the ids the block names; every other
    // parameter must come through unchanged.
    std::map<juce::String, float> expected;
    for (const auto& id : allParameterIds())
        expected[id] = rawValue (*processor, id);
    expected["mix"] = 70.0f;
    expected["hpFilter"] = 250.0f;
    expected["feedback_depth"] = 81.0f; // listed without a value: back to its default

    // The ghost id matches no parameter, so it sets no value, yet the check below finds it kept in
    // the tree.
    restore (blockWithText ("<Parameters>"
                            "<PARAM id=\"mix\" value=\"70\"/>"
                            "<PARAM id=\"hpFilter\" value=\"250\"/>"
                            "<PARAM id=\"feedback_depth\"/>"
                            "<PARAM id=\"ghost\" value=\"5\"/>"
                            "</Parameters>"));

    for (const auto& [id, value] : expected)
        EXPECT_FLOAT_EQ (rawValue (*processor, id), value) << id;

    EXPECT_FALSE (processor->undoManager.canUndo());
    // The block's root has no attributes, so the preset properties set earlier are removed rather
    // than kept.
    EXPECT_FALSE (processor->apvts.state.hasProperty ("Current_Selected_Preset"));
    EXPECT_FALSE (processor->apvts.state.hasProperty ("Preset_Has_Been_Modified"));

    // Every parameter has its child again, and the unknown one travels on untouched.
    const auto xml = juce::parseXML (juce::String::fromUTF8 (static_cast<const char*> (stateOf (*processor).getData()) + 8));
    ASSERT_NE (xml, nullptr);
    // One child per parameter plus the ghost.
    EXPECT_EQ (xml->getNumChildElements(), allParameterIds().size() + 1);
    ASSERT_NE (xml->getChildByAttribute ("id", "ghost"), nullptr);
    EXPECT_EQ (xml->getChildByAttribute ("id", "ghost")->getStringAttribute ("value"), juce::String ("5"));
    for (const auto& id : allParameterIds())
        EXPECT_NE (xml->getChildByAttribute ("id", id), nullptr) << id;
}
