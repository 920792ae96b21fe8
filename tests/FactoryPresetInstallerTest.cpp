/*
 * Tests the installer that copies the factory bank into the default presets folder when a
 * processor is constructed, and the marker file listing every path it has already offered. Each
 * test starts with that folder removed and clears it afterwards. runProcessor only builds and
 * destroys a processor, and the first test shows this is enough to install. The tests cover a
 * first install, later runs leaving user edits, deletions and renames alone, a user file already
 * in the way, a newer bank adding only its new paths, install's return value, and folders or a
 * marker that cannot be created, read or written.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "ProcessorTestSupport.h"
#include "TestUserFolder.h"
#include "presets/FactoryPresetInstaller.h"

using namespace ovalmist::test;

namespace
{
using Preset = FactoryPresetBank::Preset;

std::string bytesOf (const Preset& preset) { return { static_cast<const char*> (preset.data), preset.size }; }

// A failed ASSERT inside this void helper only leaves the helper. The calling test keeps running
// with the failure recorded.
void writeText (const juce::File& file, const juce::String& text)
{
    ASSERT_TRUE (file.getParentDirectory().createDirectory().wasOk());
    ASSERT_TRUE (file.replaceWithText (text));
}

/** Every file below folder, as sorted relative paths. */
juce::StringArray filesBelow (const juce::File& folder)
{
    juce::StringArray paths;
    for (const auto& entry : juce::RangedDirectoryIterator (folder, true, "*", juce::File::findFiles))
        paths.add (entry.getFile().getRelativePathFrom (folder));
    paths.sort (false);
    return paths;
}

juce::StringArray sorted (juce::StringArray strings)
{
    strings.sort (false);
    return strings;
}

// Linear search by exact path. On a miss it records a failure and still returns a valid reference
// to the first preset.
const Preset& bankPreset (const juce::String& relativePath)
{
    for (const auto& preset : FactoryPresetBank::presets())
        if (preset.relativePath == relativePath)
            return preset;
    ADD_FAILURE() << "no factory preset " << relativePath;
    return FactoryPresetBank::presets().front();
}

/** Three presets of the real bank from different categories, for the tests that change a few. */
juce::StringArray somePaths()
{
    // Indices 0, middle and last: with 30 presets these are 0, 15 and 29. A bank of one or two
    // presets would repeat entries.
    const auto all = FactoryPresetBank::relativePaths();
    return { all[0], all[all.size() / 2], all[all.size() - 1] };
}

class FactoryPresetInstallTest : public ::testing::Test
{
protected:
    // Removing the folder first gives every test the state of a machine that has never run the
    // plugin.
    void SetUp() override { removePresetsFolder(); }
    void TearDown() override { clearPresetsFolder(); }

    // The same folder the plugin itself uses, so the tests exercise the real install location.
    static juce::File folder() { return ProcessorPresetManager::defaultPresetsFolder(); }
    static juce::File marker() { return FactoryPresetInstaller (folder()).getMarkerFile(); }
    static void runProcessor() { MiregliderAudioProcessor processor; }

    static juce::StringArray bankPathsAndMarker()
    {
        auto paths = FactoryPresetBank::relativePaths();
        paths.add (FactoryPresetInstaller::markerFileName);
        return sorted (paths);
    }
};
} // namespace

TEST_F (FactoryPresetInstallTest, TheFirstProcessorWritesTheWholeBankIntoItsCategoryFolders)
{
    ASSERT_FALSE (folder().exists());
    runProcessor();

    for (const auto& preset : FactoryPresetBank::presets())
        EXPECT_EQ (fileBytes (folder().getChildFile (preset.relativePath)), bytesOf (preset)) << preset.relativePath;

    // Nothing else: no temporary files left behind.
    EXPECT_EQ (filesBelow (folder()), bankPathsAndMarker());
    // The marker lists exactly the bank's paths after a first install.
    EXPECT_EQ (sorted (FactoryPresetInstaller (folder()).readMarker()), sorted (FactoryPresetBank::relativePaths()));
}

TEST_F (FactoryPresetInstallTest, LaterProcessorsWriteNothingAndKeepWhatTheUserDid)
{
    runProcessor();

    // A fixed old timestamp on every file, so any later rewrite shows up as a changed modification
    // time.
    const auto longAgo = juce::Time (2001, 0, 1, 12, 0);
    for (const auto& path : FactoryPresetBank::relativePaths())
        ASSERT_TRUE (folder().getChildFile (path).setLastModificationTime (longAgo));

    const auto paths = somePaths();
    const auto modified = folder().getChildFile (paths[0]);
    const auto deleted = folder().getChildFile (paths[1]);
    const auto renamed = folder().getChildFile (paths[2]);
    const auto newName = renamed.getSiblingFile ("Mine.ovp");
    writeText (modified, "the user's own version");
    ASSERT_TRUE (deleted.deleteFile());
    ASSERT_TRUE (renamed.moveFileTo (newName));

    // Two runs, so a second install pass cannot undo the user's changes either.
    runProcessor();
    runProcessor();

    EXPECT_EQ (fileBytes (modified), "the user's own version");
    EXPECT_FALSE (deleted.exists());
    EXPECT_FALSE (renamed.exists());
    // The renamed file keeps the factory bytes, and nothing is written back under the old name.
    EXPECT_EQ (fileBytes (newName), bytesOf (bankPreset (paths[2])));

    // Untouched factory files were not written again either.
    for (const auto& path : FactoryPresetBank::relativePaths())
    {
        if (! paths.contains (path))
        {
            EXPECT_EQ (folder().getChildFile (path).getLastModificationTime(), longAgo) << path;
        }
    }
}

TEST_F (FactoryPresetInstallTest, AUserFileWithAFactoryNameIsKeptAndItsNameStaysTheUsers)
{
    // This file exists before any install. The install must keep its content yet still record its
    // path in the marker.
    const auto taken = folder().getChildFile (somePaths()[1]);
    writeText (taken, "made by the user before the bank arrived");

    runProcessor();
    EXPECT_EQ (fileBytes (taken), "made by the user before the bank arrived");
    EXPECT_TRUE (FactoryPresetInstaller (folder()).readMarker().contains (somePaths()[1]));

    // Deleting it later does not make room for the factory version.
    ASSERT_TRUE (taken.deleteFile());
    // Because the path is already in the marker, this run does not fill the gap.
    runProcessor();
    EXPECT_FALSE (taken.exists());
}

TEST_F (FactoryPresetInstallTest, AProcessorAddsOnlyThePresetsANewerBankBrings)
{
    // The folder as an older bank without two of today's presets left it, minus one the user deleted.
    auto older = FactoryPresetBank::relativePaths();
    const auto added = somePaths();
    older.removeString (added[0]);
    older.removeString (added[2]);
    // This path is recorded as offered but never written, which looks exactly like a preset the
    // user deleted.
    const auto deletedByUser = older[1];
    ASSERT_TRUE (folder().createDirectory().wasOk());
    // recordAsOffered writes only the marker and no preset files.
    ASSERT_TRUE (FactoryPresetInstaller (folder()).recordAsOffered (older));

    runProcessor();

    EXPECT_EQ (filesBelow (folder()), sorted ({ added[0], added[2], FactoryPresetInstaller::markerFileName }));
    EXPECT_FALSE (folder().getChildFile (deletedByUser).exists());
    EXPECT_EQ (sorted (FactoryPresetInstaller (folder()).readMarker()), sorted (FactoryPresetBank::relativePaths()));
}

TEST_F (FactoryPresetInstallTest, InstallReportsWhatItWroteBankByBank)
{
    const std::string a = "preset a", b = "preset b", c = "preset c", d = "preset d";
    const std::vector<Preset> version1 { { "Pads/A.ovp", a.data(), a.size() }, { "Keys/B.ovp", b.data(), b.size() } };
    auto version2 = version1;
    version2.push_back ({ "Pads/C.ovp", c.data(), c.size() });
    version2.push_back ({ "Bass/D.ovp", d.data(), d.size() });

    const ScratchFolder scratch;
    const auto& target = scratch.folder;
    const FactoryPresetInstaller installer (target);

    // install returns the paths it wrote, in bank order. A repeat with the same bank writes
    // nothing and returns an empty list.
    EXPECT_EQ (installer.install (version1), juce::StringArray ("Pads/A.ovp", "Keys/B.ovp"));
    EXPECT_EQ (installer.install (version1), juce::StringArray());

    ASSERT_TRUE (target.getChildFile ("Pads/A.ovp").deleteFile());
    // With A deleted and in the marker, only the two new paths are written.
    EXPECT_EQ (installer.install (version2), juce::StringArray ("Pads/C.ovp", "Bass/D.ovp"));
    EXPECT_FALSE (target.getChildFile ("Pads/A.ovp").exists());
    EXPECT_EQ (fileBytes (target.getChildFile ("Bass/D.ovp")), d);
    // The marker keeps the first bank's order and appends the new paths after it.
    EXPECT_EQ (installer.readMarker(), juce::StringArray ("Pads/A.ovp", "Keys/B.ovp", "Pads/C.ovp", "Bass/D.ovp"));
    EXPECT_EQ (installer.install (version2), juce::StringArray());
}

TEST_F (FactoryPresetInstallTest, APresetsFolderThatCannotBeMadeLeavesThePluginWorking)
{
    // A file where a parent folder should be: nothing can be created below it, even by the superuser.
    const auto blocker = folder().getParentDirectory();
    // Removes the folder that holds the presets folder and puts a plain file in its place.
    ASSERT_TRUE (blocker.deleteRecursively());
    writeText (blocker, "not a folder");

    // Two runs, so a second attempt against the same blocker also leaves the processor usable.
    for (int run = 0; run < 2; ++run)
    {
        MiregliderAudioProcessor processor;
        processor.prepareToPlay (48000.0, 256);
        juce::AudioBuffer<float> audio (2, 256);
        audio.clear();
        juce::MidiBuffer midi;
        processor.processBlock (audio, midi);

        processor.presetManager.savePresetToFile (folder().getChildFile ("Lost.ovp"));
        // The current preset name is expected to come from the file name even though the file
        // cannot be written.
        EXPECT_EQ (processor.presetManager.getCurrentPresetName(), juce::String ("Lost"));
    }

    EXPECT_EQ (fileBytes (blocker), "not a folder");
    // Removing the blocker lets TearDown work on a normal folder again.
    ASSERT_TRUE (blocker.deleteFile());
}

TEST_F (FactoryPresetInstallTest, ACategoryThatCannotBeMadeIsSkippedAndTriedAgainLater)
{
    const auto category = somePaths()[1].upToFirstOccurrenceOf ("/", false, false);
    const auto blocker = folder().getChildFile (category);
    // A plain file with the category's name stops that one category folder from being created.
    writeText (blocker, "a file named like the category");

    runProcessor();

    // The blocker is itself a file below the folder, so it is expected in the listing too.
    juce::StringArray expected { FactoryPresetInstaller::markerFileName, category };
    for (const auto& path : FactoryPresetBank::relativePaths())
        if (! path.startsWith (category + "/"))
            expected.add (path);
    EXPECT_EQ (filesBelow (folder()), sorted (expected));
    EXPECT_EQ (fileBytes (blocker), "a file named like the category");
    // The blocked path stays out of the marker, which is what lets the next run retry it.
    EXPECT_FALSE (FactoryPresetInstaller (folder()).readMarker().contains (somePaths()[1]));

    ASSERT_TRUE (blocker.deleteFile());
    runProcessor();
    EXPECT_EQ (filesBelow (folder()), bankPathsAndMarker());
}

TEST_F (FactoryPresetInstallTest, AMarkerThatCannotBeReadStopsTheInstall)
{
    // Without the list, presets the user deleted would come back.
    ASSERT_TRUE (marker().createDirectory().wasOk());
    runProcessor();
    EXPECT_EQ (filesBelow (folder()), juce::StringArray());
    EXPECT_TRUE (marker().isDirectory());
}

TEST_F (FactoryPresetInstallTest, AReadOnlyPresetsFolderIsLeftAlone)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "file permissions do not bind the superuser";

    ASSERT_TRUE (folder().createDirectory().wasOk());
    // Mode 0555 removes write permission, and it is restored to 0755 before the checks. The second
    // run then installs the whole bank, because the first run recorded nothing.
    ASSERT_EQ (::chmod (folder().getFullPathName().toRawUTF8(), 0555), 0);
    runProcessor();
    ::chmod (folder().getFullPathName().toRawUTF8(), 0755);

    EXPECT_EQ (filesBelow (folder()), juce::StringArray());
    runProcessor();
    EXPECT_EQ (filesBelow (folder()), bankPathsAndMarker());
}
