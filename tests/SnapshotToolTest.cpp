/*
 * Tests the snapshot command-line tool by calling SnapshotCommand::run in-process, with temporary
 * files standing in for stdout and stderr. Each test starts from a fresh processor and gets its
 * own randomly named folder, which TearDown removes. The tests check the written PNG's size and
 * that bypass darkens the picture. They also check that every usage error gives one error line and
 * exit code 2 while leaving an existing output file alone, and that stored window-size settings
 * are not touched.
 */
#include "ProcessorTestSupport.h"
#include "SnapshotCommand.h"
#include "editor/PluginEditor.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace ovalmist::test;

namespace
{
struct RunResult
{
    int exitCode;
    std::string out, err;
};

// run leaves the stream positioned at its end, so it is rewound before reading. fread is repeated
// in 512-byte chunks until it returns 0. The stream is closed afterwards, so it can be read only
// once.
std::string readAll (std::FILE* stream)
{
    std::rewind (stream);
    std::string text;
    char buffer[512];
    while (auto n = std::fread (buffer, 1, sizeof (buffer), stream))
        text.append (buffer, n);
    std::fclose (stream);
    return text;
}

RunResult runSnapshot (const juce::StringArray& arguments)
{
    auto* out = std::tmpfile();
    auto* err = std::tmpfile();
    const auto code = SnapshotCommand::run (arguments, out, err);
    return { code, readAll (out), readAll (err) };
}

class SnapshotToolTest : public FreshProcessorTest
{
protected:
    void SetUp() override
    {
        FreshProcessorTest::SetUp();
        // A random 64-bit hex suffix keeps folders from different tests and runs apart.
        folder = temporaryHome().getChildFile ("snapshots-" + juce::String::toHexString (juce::Random::getSystemRandom().nextInt64()));
        ASSERT_TRUE (folder.createDirectory().wasOk());
    }

    void TearDown() override
    {
        folder.deleteRecursively();
        FreshProcessorTest::TearDown();
    }

    juce::File folder;
};

TEST_F (SnapshotToolTest, WritesTheWholeWindowAtTheAskedSize)
{
    const auto output = folder.getChildFile ("window.png");
    const auto result = runSnapshot ({ "--size", "1510x825", "--set", "mode=Envelope", "--tooltip", "attack", output.getFullPathName() });
    ASSERT_EQ (result.exitCode, 0) << result.err;
    EXPECT_TRUE (result.err.empty());

    const auto image = juce::ImageFileFormat::loadFrom (output);
    ASSERT_TRUE (image.isValid());
    EXPECT_EQ (image.getWidth(), 1510);
    EXPECT_EQ (image.getHeight(), 825);
    // Exactly one file in the folder means nothing but the requested PNG was written there.
    EXPECT_TRUE (folder.findChildFiles (juce::File::findFiles, false, "*").size() == 1) << "no temporary file left behind";
}

TEST_F (SnapshotToolTest, BypassedWindowIsDarkerThanTheActiveOne)
{
    const auto active = folder.getChildFile ("active.png");
    const auto bypassed = folder.getChildFile ("bypassed.png");
    ASSERT_EQ (runSnapshot ({ active.getFullPathName() }).exitCode, 0);
    ASSERT_EQ (runSnapshot ({ "--bypassed", bypassed.getFullPathName() }).exitCode, 0);

    // Samples every ninth pixel in both directions. count is incremented by the inner loop, so it
    // equals the number of samples.
    auto meanBrightness = [] (const juce::Image& image)
    {
        double sum = 0.0;
        int count = 0;
        for (int y = 0; y < image.getHeight(); y += 9)
            for (int x = 0; x < image.getWidth(); x += 9, ++count)
                sum += image.getPixelAt (x, y).getBrightness();
        return sum / count;
    };

    const auto a = meanBrightness (juce::ImageFileFormat::loadFrom (active));
    const auto b = meanBrightness (juce::ImageFileFormat::loadFrom (bypassed));
    // The bypassed window must be less than half as bright as the active one.
    EXPECT_LT (b, a * 0.5);
}

TEST_F (SnapshotToolTest, MistakesGiveOneLineAndExitTwoAndLeaveTheOutputAlone)
{
    const auto output = folder.getChildFile ("kept.png");
    ASSERT_TRUE (output.replaceWithText ("previous content"));

    // Each case pairs bad arguments with a fragment the single error line must contain. For
    // example, 100x55 is rejected for its width, and 900x100 gets a suggested size.
    const std::vector<std::pair<juce::StringArray, std::string>> cases {
        { { "--frobnicate", output.getFullPathName() }, "unknown option" },
        { { "--size", "wide", output.getFullPathName() }, "--size needs" },
        { { "--size", "100x55", output.getFullPathName() }, "width must lie" },
        { { "--size", "900x100", output.getFullPathName() }, "try --size 900x" },
        { { "--set", "nonsense=1", output.getFullPathName() }, "nonsense" },
        { { "--set", "mix=500", output.getFullPathName() }, "mix" },
        { { "--tooltip", "nothing", output.getFullPathName() }, "--tooltip" },
        { { "--preset", folder.getChildFile ("missing.ovp").getFullPathName(), output.getFullPathName() }, "no such file" },
        { { "--set", "mix=50" }, "missing OUT.png" },
        { { "a.png", "b.png" }, "too many arguments" },
        { { folder.getChildFile ("no/such/folder/out.png").getFullPathName() }, "folder does not exist" },
    };

    for (const auto& [arguments, expected] : cases)
    {
        const auto result = runSnapshot (arguments);
        const auto label = arguments.joinIntoString (" ");
        EXPECT_EQ (result.exitCode, 2) << label;
        EXPECT_EQ (std::count (result.err.begin(), result.err.end(), '\n'), 1) << label << ": " << result.err;
        EXPECT_NE (result.err.find ("ovalmist-snapshot: error: "), std::string::npos) << label;
        EXPECT_NE (result.err.find (expected), std::string::npos) << label << ": " << result.err;
        EXPECT_TRUE (result.out.empty()) << label;
        // The earlier text must survive, so a failing run neither truncates nor replaces the
        // output.
        EXPECT_EQ (output.loadFileAsString(), "previous content") << label;
    }
}

TEST_F (SnapshotToolTest, DoesNotTouchTheStoredWindowSize)
{
    // The shared settings file and the per-user one the window would fall back to.
    auto options = MiregliderAudioProcessorEditor::defaultSettingsOptions();
    const auto common = options.getDefaultFile();
    // Flipping commonToAllUsers yields the per-user settings file after the shared one.
    options.commonToAllUsers = false;
    const auto user = options.getDefaultFile();

    auto contentOf = [] (const juce::File& f) { return f.existsAsFile() ? f.loadFileAsString() : juce::String ("<none>"); };
    const auto commonBefore = contentOf (common), userBefore = contentOf (user);

    ASSERT_EQ (runSnapshot ({ "--size", "1888x1032", folder.getChildFile ("big.png").getFullPathName() }).exitCode, 0);

    EXPECT_EQ (contentOf (common), commonBefore);
    EXPECT_EQ (contentOf (user), userBefore);
}
} // namespace
