// Files and blocks that once made the readers misbehave (found by the fuzz targets in fuzz/; the
// inputs are kept in fuzz/regressions): each must be refused and change nothing.

#include <JuceHeader.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "ProcessorTestSupport.h"
#include "engine/NumberText.h"
#include "engine/Utf8Text.h"
#include "presets/StateBlockFile.h"

using namespace ovalmist::test;

namespace
{
juce::MemoryBlock regressionInput (const char* target, const char* name)
{
    juce::MemoryBlock data;
    juce::File (OVALMIST_SOURCE_DIR).getChildFile ("fuzz/regressions").getChildFile (target).getChildFile (name).loadFileAsData (data);
    return data;
}

void restoreFromXml (MiregliderAudioProcessor& processor, const juce::String& xml)
{
    juce::MemoryBlock block;
    juce::AudioProcessor::copyXmlToBinary (*juce::parseXML (xml), block);
    processor.setStateInformation (block.getData(), (int) block.getSize());
}

std::map<juce::String, float> allValues (MiregliderAudioProcessor& processor)
{
    std::map<juce::String, float> values;
    for (const auto& id : allParameterIds())
        values[id] = rawValue (processor, id);
    return values;
}
} // namespace

class HostileFilesTest : public FreshProcessorTest
{
};

// The framework's XML parser reads past the end of text that is not valid UTF-8.
TEST_F (HostileFilesTest, StateBlocksWithInvalidUtf8AreMalformed)
{
    const auto block = regressionInput ("preset-file", "invalid-utf8-in-text.ovp");
    ASSERT_GT (block.getSize(), 8u);
    EXPECT_FALSE (MiregliderAudioProcessor::hasReadableStateText (block.getData(), (int) block.getSize()));
    EXPECT_FALSE (StateBlockFile::isValidBlock (block));

    setParameter (*processor, "mix", 40.0f);
    const auto before = allValues (*processor);
    processor->setStateInformation (block.getData(), (int) block.getSize());
    EXPECT_EQ (allValues (*processor), before);

    // A good block still passes.
    const auto good = stateOf (*processor);
    EXPECT_TRUE (MiregliderAudioProcessor::hasReadableStateText (good.getData(), (int) good.getSize()));
    EXPECT_TRUE (StateBlockFile::isValidBlock (good));
}

TEST_F (HostileFilesTest, NonFiniteValuesInAStateKeepTheCurrentValues)
{
    setParameter (*processor, "mix", 40.0f);
    setParameter (*processor, "attack", 120.0f);
    const auto xml = juce::String ("<Parameters><PARAM id=\"mix\" value=\"nan\"/><PARAM id=\"attack\" value=\"-inf\"/>"
                                   "<PARAM id=\"release\" value=\"500\"/></Parameters>");
    restoreFromXml (*processor, xml);

    EXPECT_FLOAT_EQ (rawValue (*processor, "mix"), 40.0f);
    EXPECT_NEAR (rawValue (*processor, "attack"), 120.0f, 0.1f);
    EXPECT_NEAR (rawValue (*processor, "release"), 500.0f, 0.1f);
}

// The framework's number reader overflows an int on an exponent of ten or more digits.
TEST_F (HostileFilesTest, ValuesWithOverlongExponentsAreReadAsTheyMean)
{
    setParameter (*processor, "mix", 40.0f);
    setParameter (*processor, "attack", 120.0f);
    const auto xml = juce::String ("<Parameters>"
                                   "<PARAM id=\"mix\" value=\"1e9999999999\"/><PARAM id=\"attack\" value=\"-5E+00012345678901\"/>"
                                   "<PARAM id=\"release\" value=\"3e-12345678901\"/>"
                                   // The framework reads a value from any child with a parameter's id.
                                   "<PARM id=\"phase_position\" value=\"1e9999999999\"/></Parameters>");
    restoreFromXml (*processor, xml);

    EXPECT_FLOAT_EQ (rawValue (*processor, "mix"), 40.0f);
    EXPECT_NEAR (rawValue (*processor, "attack"), 120.0f, 0.1f);
    EXPECT_FLOAT_EQ (rawValue (*processor, "release"), processor->apvts.getParameterRange ("release").start);
    EXPECT_FLOAT_EQ (rawValue (*processor, "phase_position"), 68.0f);

    // Text typed into a host's parameter field takes the same way.
    auto* position = processor->apvts.getParameter ("phase_position");
    EXPECT_EQ (position->getValueForText ("1e9999999999"), 1.0f);
    EXPECT_EQ (position->getValueForText ("4e-12345678901"), 0.0f);
    EXPECT_EQ (position->getValueForText ("0.25e00000000002"), position->convertTo0to1 (25.0f));
}

TEST (NumberText, ReadsWhatTheFrameworkReadsWithoutItsOverflow)
{
    // Texts the framework reads safely: the same value, to the bit.
    for (const auto* text : { "0.5",
                              "  -12.25e2xyz",
                              "+3",
                              "9in",
                              "3.0fo",
                              "1e-05",
                              "1E+3",
                              ".5",
                              "5.",
                              "-0",
                              "nan",
                              "-inf",
                              "",
                              "abc",
                              "e5",
                              "1e",
                              "1e+",
                              "1e0000000000002",
                              "1e999999999",
                              "-1e-999999999",
                              "1.5.5e3",
                              "123456789012345678901234567890",
                              "0.000000000000000000000000123456789e7" })
    {
        const double expected = juce::String (text).getDoubleValue(), read = numberFromText (text);
        EXPECT_TRUE (std::isnan (expected) ? std::isnan (read) : std::memcmp (&expected, &read, sizeof (double)) == 0) << text;
    }

    // Texts the framework would overflow on.
    const struct
    {
        const char* text;
        double value;
    } exponents[] { { "1e9999999999", HUGE_VAL },
                    { "-1e+12345678901", -HUGE_VAL },
                    { "1e-12345678901", 0.0 },
                    { "  2.5E99999999999999999999 tail", HUGE_VAL },
                    { "123456789012345678901234567890e-1234567890123", 0.0 } };
    for (const auto& c : exponents)
        EXPECT_EQ (numberFromText (c.text), c.value) << c.text;

    EXPECT_EQ (numberFromVar (juce::var (0.25)), 0.25);
    EXPECT_EQ (numberFromVar ("1e-12345678901"), 0.0);
}

// Invalid UTF-8, a NUL byte with invalid UTF-8 behind it, and a processing instruction inside the
// document (the last two made the framework's parser loop).
TEST_F (HostileFilesTest, AMappingFileWithInvalidUtf8OrANulByteIsIgnored)
{
    for (const auto* name : { "invalid-utf8-in-header.xml", "nul-then-invalid-utf8.xml", "processing-instruction-in-body.xml" })
    {
        SCOPED_TRACE (name);
        const auto bytes = regressionInput ("midi-mappings", name);
        ASSERT_GT (bytes.getSize(), 0u);
        const auto file = MiregliderAudioProcessor::getMidiMappingsFile();
        ASSERT_TRUE (file.getParentDirectory().createDirectory().wasOk());
        ASSERT_TRUE (file.replaceWithData (bytes.getData(), bytes.getSize()));

        processor->loadMidiMappingsFromFile();
        EXPECT_TRUE (processor->paramToCc.empty());
        EXPECT_TRUE (processor->ccToParams.empty());
    }
}

TEST_F (HostileFilesTest, AFavoritesFileWithInvalidUtf8IsIgnored)
{
    const auto root = processor->presetManager.presetsFolder;
    ASSERT_TRUE (root.getChildFile ("Favorites.txt").replaceWithData ("Good.ovp\n\xff\xfe.ovp\n", 16));
    FavoritesManager favorites (root);
    EXPECT_TRUE (favorites.entries.isEmpty());

    ASSERT_TRUE (root.getChildFile ("Favorites.txt").replaceWithText ("Good.ovp\nCaf\xc3\xa9.ovp\n"));
    FavoritesManager valid (root);
    EXPECT_EQ (valid.entries.size(), 2);
}

// The framework's own check passes overlong forms, after which its strings write past their end.
TEST (CleanUtf8Text, AcceptsWellFormedTextOnly)
{
    const struct
    {
        const char* bytes;
        bool clean;
    } cases[] {
        { "plain ASCII", true },
        { "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xb5", true },
        { "\xc1\xad", false },         // overlong two-byte form
        { "\xe0\x80\xaf", false },     // overlong three-byte form
        { "\xed\xa0\x80", false },     // surrogate
        { "\xf4\x90\x80\x80", false }, // past U+10FFFF
        { "\xe2\x82", false },         // cut short
        { "\xbf", false },             // continuation without a lead
    };
    for (const auto& c : cases)
        EXPECT_EQ (isCleanUtf8Text (c.bytes, std::strlen (c.bytes)), c.clean) << c.bytes;
    EXPECT_FALSE (isCleanUtf8Text ("a\0b", 3));
}
