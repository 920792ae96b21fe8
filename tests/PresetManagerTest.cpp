/*
 * Tests the processor's preset manager and its favourites list against a real presets folder under
 * the test home. They cover where the folder lives, how saving writes the state block and loading
 * restores it, and what happens with unreadable or unopenable files. They also cover which files
 * count as presets, how user names map to files, and how the favourites file is parsed, written
 * and resolved. Each test gets a processor built after the folder is cleared, and TearDown
 * destroys it before clearing again. FavoritesTest reuses that fixture and builds its own
 * FavoritesManager on the same folder after writing the list's bytes.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "ProcessorTestSupport.h"
#include "TestSupport.h"
#include "TestUserFolder.h"
#include "presets/FactoryPresetInstaller.h"

using namespace ovalmist::test;

namespace
{
// Builds the string from the pointer and size together, so embedded zero bytes stay in and the
// result can be compared byte for byte with fileBytes.
std::string bytesOf (const juce::MemoryBlock& block) { return { static_cast<const char*> (block.getData()), block.getSize() }; }

// Creates the parent folder first, so nested paths such as "Bass/B.ovp" can be written. A failing
// ASSERT_TRUE returns from this helper only, not from the calling test.
void writeBytes (const juce::File& file, const std::string& bytes)
{
    ASSERT_TRUE (file.getParentDirectory().createDirectory().wasOk());
    if (bytes.empty()) // replaceWithData would delete the file instead
    {
        // JUCE's deleteFile also reports success when there was no file, so this works whether or
        // not the file exists, and create then leaves a zero-length file.
        ASSERT_TRUE (file.deleteFile());
        ASSERT_TRUE (file.create().wasOk());
        return;
    }
    ASSERT_TRUE (file.replaceWithData (bytes.data(), bytes.size()));
}

// What a folder holds, leaving out the factory preset marker that a cleared presets folder keeps.
juce::StringArray presetFolderNamesIn (const juce::File& folder)
{
    juce::StringArray names;
    // Lists only the folder's direct children, files and folders alike; the marker is compared
    // with the path FactoryPresetInstaller gives for this same folder.
    for (const auto& entry : juce::RangedDirectoryIterator (folder, false, "*", juce::File::findFilesAndDirectories))
        if (entry.getFile() != FactoryPresetInstaller (folder).getMarkerFile())
            names.add (entry.getFile().getFileName());
    // Case-sensitive sort, so comparisons with the expected arrays do not depend on the order the
    // file system returns entries.
    names.sort (false);
    return names;
}

// Gives each test a processor whose presets folder has just been cleared; folder keeps that
// processor's presetsFolder so it stays usable after the processor is replaced.
class PresetManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The folder is cleared before the processor exists, so its constructor sees the cleared
        // state.
        clearPresetsFolder();
        processor = std::make_unique<MiregliderAudioProcessor>();
        folder = processor->presetManager.presetsFolder;
    }

    void TearDown() override
    {
        // The processor is destroyed first, so clearing is the last thing to touch the folder.
        processor.reset();
        clearPresetsFolder();
    }

    ProcessorPresetManager& presets() { return processor->presetManager; }

    // Leaves one closed undo step for a parameter change: copyState flushes the new value into the
    // state tree through the undo manager, and the second beginNewTransaction closes that step so
    // later actions start a separate one.
    void makeUndoableChange (const juce::String& id, float value)
    {
        processor->undoManager.beginNewTransaction();
        setParameter (*processor, id, value);
        processor->apvts.copyState();
        processor->undoManager.beginNewTransaction();
        ASSERT_TRUE (processor->undoManager.canUndo());
    }

    std::unique_ptr<MiregliderAudioProcessor> processor;
    juce::File folder;
};
} // namespace

TEST_F (PresetManagerTest, CreatesItsFolderAndStartsWithNoCurrentPreset)
{
    // The folder is expected under the temporary home, not the real one.
    EXPECT_EQ (folder, temporaryHome().getChildFile (".config/Application Support/Saltmeadow/Presets/Ovalmist"));
    EXPECT_TRUE (folder.isDirectory());
    EXPECT_EQ (presets().presetExtension, juce::String (".ovp"));
    EXPECT_EQ (presets().favorites->getRootFolder(), folder);
    EXPECT_EQ (presets().favorites->getFavoritesFile(), folder.getChildFile ("Favorites.txt"));

    const auto& state = processor->apvts.state;
    // Both properties exist from construction: the name as an empty string and the modified flag
    // as false.
    EXPECT_TRUE (state.hasProperty ("Current_Selected_Preset"));
    EXPECT_EQ (state.getProperty ("Current_Selected_Preset").toString(), juce::String());
    EXPECT_TRUE (state.hasProperty ("Preset_Has_Been_Modified"));
    EXPECT_FALSE ((bool) state.getProperty ("Preset_Has_Been_Modified"));
    EXPECT_FALSE (processor->undoManager.canUndo());

    // A cleared folder already exists; a new user's does not.
    processor.reset();
    // Unlike clearing, this removes the folder itself, so the next constructor has to create it.
    removePresetsFolder();
    processor = std::make_unique<MiregliderAudioProcessor>();
    EXPECT_TRUE (folder.isDirectory());
}

TEST_F (PresetManagerTest, SaveWritesExactlyTheStateBlockRecordingItsOwnName)
{
    setParameter (*processor, "mix", 33.0f);
    processor->apvts.copyState(); // the parameter change itself is undoable; flush it before clearing
    // A different name is marked modified and undo is cleared afterwards, so the checks below see
    // only what the save itself changes.
    presets().setCurrentPreset ("Old Name", true);
    processor->undoManager.clearUndoHistory();

    const auto file = folder.getChildFile ("Warm Pad.ovp");
    EXPECT_TRUE (presets().savePresetToFile (file));

    // The name is the file name without its extension.
    EXPECT_EQ (presets().getCurrentPresetName(), juce::String ("Warm Pad"));
    EXPECT_FALSE (presets().isPresetModified());
    EXPECT_FALSE (processor->undoManager.canUndo()); // the two properties never go through the undo manager
    // The state is read after the save, so the file already holds the new name and a cleared
    // modified flag.
    EXPECT_EQ (fileBytes (file), bytesOf (stateOf (*processor)));

    // A second processor restores the name and flag from the block itself, not from any file name.
    MiregliderAudioProcessor other;
    juce::MemoryBlock data;
    ASSERT_TRUE (file.loadFileAsData (data));
    other.setStateInformation (data.getData(), (int) data.getSize());
    EXPECT_FLOAT_EQ (rawValue (other, "mix"), 33.0f);
    EXPECT_EQ (other.presetManager.getCurrentPresetName(), juce::String ("Warm Pad"));
    EXPECT_FALSE (other.presetManager.isPresetModified());

    // The save went through a file beside the target; nothing of it is left behind.
    EXPECT_EQ (presetFolderNamesIn (folder), juce::StringArray ("Warm Pad.ovp"));
}

TEST_F (PresetManagerTest, AFailedSaveLeavesWhatWasThereIntact)
{
    // The target name is taken by a folder: the write cannot complete.
    const auto target = folder.getChildFile ("Taken.ovp");
    // A folder with a file in it sitting at the target path makes the write fail.
    ASSERT_TRUE (target.createDirectory().wasOk());
    writeBytes (target.getChildFile ("inside.txt"), "still here");

    EXPECT_FALSE (presets().savePresetToFile (target));

    EXPECT_TRUE (target.isDirectory());
    EXPECT_EQ (fileBytes (target.getChildFile ("inside.txt")), "still here");
    // No temporary file is left beside the target after the failure either.
    EXPECT_EQ (presetFolderNamesIn (folder), juce::StringArray ("Taken.ovp"));
    EXPECT_EQ (presets().getCurrentPresetName(), juce::String ("Taken")); // the properties already name it
}

TEST_F (PresetManagerTest, LoadRestoresTheStateAndNamesThePresetAfterItsFile)
{
    setParameter (*processor, "mix", 20.0f);
    setParameter (*processor, "hpFilter", 150.0f);
    const auto file = folder.getChildFile ("Bright.ovp");
    // Saves mix 20 and hpFilter 150; the steps after it change a parameter, the name, the flag and
    // the undo history, so the load has to restore all four.
    presets().savePresetToFile (file);

    setParameter (*processor, "hpFilter", 40.0f);
    presets().setCurrentPreset ("Other", true);
    makeUndoableChange ("mix", 80.0f);

    presets().loadPreset (file);
    EXPECT_FLOAT_EQ (rawValue (*processor, "mix"), 20.0f);
    EXPECT_FLOAT_EQ (rawValue (*processor, "hpFilter"), 150.0f);
    EXPECT_EQ (presets().getCurrentPresetName(), juce::String ("Bright"));
    EXPECT_FALSE (presets().isPresetModified());
    EXPECT_FALSE (processor->undoManager.canUndo());
}

TEST_F (PresetManagerTest, LoadOverridesWhateverNameAndFlagTheFileStores)
{
    presets().setCurrentPreset ("Something Else", true);
    const auto block = stateOf (*processor);
    const auto file = folder.getChildFile ("Renamed.ovp");
    writeBytes (file, bytesOf (block));

    // Name and flag are reset first, so the expected values can only come from the load.
    presets().setCurrentPreset ({}, false);
    presets().loadPresetFromFile (file);
    EXPECT_EQ (presets().getCurrentPresetName(), juce::String ("Renamed"));
    EXPECT_FALSE (presets().isPresetModified());
}

TEST_F (PresetManagerTest, LoadingABadFileKeepsTheSoundButStillNamesThePreset)
{
    // Three unreadable contents: plain text, an empty file and the first 30 bytes of a valid state
    // block.
    for (const auto& [name, content] : { std::pair<const char*, std::string> { "Broken", "not a state block at all" },
                                         { "Empty", "" },
                                         { "Truncated", bytesOf (stateOf (*processor)).substr (0, 30) } })
    {
        SCOPED_TRACE (name);
        const auto file = folder.getChildFile (juce::String (name) + ".ovp");
        writeBytes (file, content);

        // The name, flag and a fresh undo step are set on every pass, so each case starts from the
        // same point.
        presets().setCurrentPreset ("Before", true);
        makeUndoableChange ("mix", 37.0f);
        ASSERT_TRUE (file.existsAsFile());

        presets().loadPreset (file);

        // The sound and the undo history survive a bad file, yet the name still follows the file
        // name and the flag is cleared.
        EXPECT_FLOAT_EQ (rawValue (*processor, "mix"), 37.0f);
        EXPECT_EQ (presets().getCurrentPresetName(), juce::String (name));
        EXPECT_FALSE (presets().isPresetModified());
        EXPECT_TRUE (processor->undoManager.canUndo());
    }
}

TEST_F (PresetManagerTest, AFileThatCannotBeOpenedChangesNothing)
{
    const auto notAFile = folder.getChildFile ("Folder.ovp");
    ASSERT_TRUE (notAFile.createDirectory().wasOk());
    presets().setCurrentPreset ("Kept", true);

    // A folder named like a preset and a file that does not exist go through the two load entry
    // points; neither may change the name or the modified flag.
    presets().loadPreset (notAFile);
    presets().loadPresetFromFile (folder.getChildFile ("Missing.ovp"));

    EXPECT_EQ (presets().getCurrentPresetName(), juce::String ("Kept"));
    EXPECT_TRUE (presets().isPresetModified());
}

TEST_F (PresetManagerTest, OnlyFilesWithThePresetExtensionArePresets)
{
    // The names cover a hidden file, a second extension, another extension, upper case, a
    // subfolder and, below, a folder that carries the extension.
    writeBytes (folder.getChildFile ("A.ovp"), "a");
    writeBytes (folder.getChildFile (".hidden.ovp"), "h");
    writeBytes (folder.getChildFile ("notes.txt"), "n");
    writeBytes (folder.getChildFile ("A.ovp.bak"), "b");
    writeBytes (folder.getChildFile ("Upper.OVP"), "u");
    writeBytes (folder.getChildFile ("Bass/B.ovp"), "b");
    ASSERT_TRUE (folder.getChildFile ("Folder.ovp").createDirectory().wasOk());

    // The plug-in's own files in the same folder.
    presets().favorites->toggleFavorite (folder.getChildFile ("A.ovp"));
    processor->startMidiLearn ("mix", nullptr);
    juce::AudioBuffer<float> audio (2, 16);
    audio.clear();
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::controllerEvent (1, 7, 1), 0);
    processor->processBlock (audio, midi);
    pumpMessages();
    ASSERT_TRUE (folder.getChildFile ("Favorites.txt").existsAsFile());
    ASSERT_TRUE (folder.getChildFile ("MidiMappings.xml").existsAsFile());

    struct Case
    {
        const char* path;
        bool preset;
    };
    // Ghost.ovp is never created, so a missing file is not a preset; whether Upper.OVP counts
    // follows the platform's file name case sensitivity.
    const Case cases[] {
        { "A.ovp", true },
        { ".hidden.ovp", true },
        { "Bass/B.ovp", true },
        { "Favorites.txt", false },
        { "MidiMappings.xml", false },
        { "notes.txt", false },
        { "A.ovp.bak", false },
        { "Folder.ovp", false },
        { "Ghost.ovp", false },
        { "Upper.OVP", ! juce::File::areFileNamesCaseSensitive() },
    };
    for (const auto& c : cases)
        EXPECT_EQ (presets().isPresetFile (folder.getChildFile (c.path)), c.preset) << c.path;

    juce::StringArray found;
    // Walks the folder recursively over files only and keeps the paths, relative to the folder,
    // that isPresetFile accepts.
    for (const auto& entry : juce::RangedDirectoryIterator (folder, true, "*", juce::File::findFiles))
        if (presets().isPresetFile (entry.getFile()))
            found.add (entry.getFile().getRelativePathFrom (folder));
    found.sort (false);
    EXPECT_EQ (found, juce::StringArray (".hidden.ovp", "A.ovp", "Bass/B.ovp"));
}

TEST_F (PresetManagerTest, UserPresetNamesNeverLeaveThePresetsFolder)
{
    // Surrounding spaces are trimmed ("  Lead  " becomes "Lead.ovp"); dots, commas, colons,
    // apostrophes and # inside a name are kept.
    const std::pair<const char*, const char*> accepted[] {
        { "Warm Pad", "Warm Pad.ovp" }, { "  Lead  ", "Lead.ovp" }, { "Pad, warm #2", "Pad, warm #2.ovp" },
        { "Wow...", "Wow....ovp" },     { "a..b", "a..b.ovp" },     { "Rock: 80's", "Rock: 80's.ovp" },
    };
    for (const auto& [name, fileName] : accepted)
    {
        const auto file = presets().userPresetFileFor (name);
        EXPECT_EQ (file, folder.getChildFile (fileName)) << name;
        EXPECT_EQ (file.getParentDirectory(), folder) << name;
    }

    // Empty and blank names, dot names, either path separator, absolute paths and names starting
    // with ~ give an empty juce::File; " .. " is rejected because it trims to "..".
    for (const char* name :
         { "", "   ", ".", "..", "../Escape", "Sub/Name", "Sub\\Name", "/etc/passwd", "~", "~root", "~/Escape", "..\\..\\Escape", " .. " })
        EXPECT_EQ (presets().userPresetFileFor (name), juce::File()) << "[" << name << "]";
}

//==============================================================================
class FavoritesTest : public PresetManagerTest
{
protected:
    juce::File favoritesFile() const { return folder.getChildFile ("Favorites.txt"); }

    // Writes the list first and then builds a separate FavoritesManager on the folder, so its
    // constructor reads exactly these bytes.
    std::unique_ptr<FavoritesManager> loadFavorites (const std::string& bytes)
    {
        writeBytes (favoritesFile(), bytes);
        return std::make_unique<FavoritesManager> (folder);
    }
};

TEST_F (FavoritesTest, ReadsAnyLineBreakStyleAndWritesCrLf)
{
    const juce::StringArray expected ("A.ovp", "Bass/B.ovp", "Pads/Soft C.ovp");
    // CRLF, bare LF without a final break, bare CR, and a mix with blank lines, tabs and spaces
    // around names; all must yield the same three entries, with the space inside "Soft C" kept.
    const std::string files[] {
        "A.ovp\r\nBass/B.ovp\r\nPads/Soft C.ovp\r\n",
        "A.ovp\nBass/B.ovp\nPads/Soft C.ovp",
        "A.ovp\rBass/B.ovp\rPads/Soft C.ovp\r",
        "\r\n  A.ovp  \n\n\tBass/B.ovp\r\r \r\nPads/Soft C.ovp \n\n",
    };

    for (const auto& bytes : files)
    {
        // Shows the line breaks as escapes so a failing case is readable in the output.
        SCOPED_TRACE (juce::String (bytes).replace ("\r", "\\r").replace ("\n", "\\n"));
        auto favorites = loadFavorites (bytes);
        EXPECT_EQ (favorites->entries, expected);

        // One toggle rewrites the whole list with CRLF after every entry, the last one included,
        // whatever style was read.
        favorites->toggleFavorite (folder.getChildFile ("D.ovp"));
        EXPECT_EQ (fileBytes (favoritesFile()), "A.ovp\r\nBass/B.ovp\r\nPads/Soft C.ovp\r\nD.ovp\r\n");
    }
}

TEST_F (FavoritesTest, DuplicatesSurviveLoadingAndOneToggleRemovesThemAll)
{
    // Loading keeps duplicates in file order; isFavorite is true while any copy is present.
    auto favorites = loadFavorites ("A.ovp\nB.ovp\nA.ovp\nA.ovp\n");
    EXPECT_EQ (favorites->entries, juce::StringArray ("A.ovp", "B.ovp", "A.ovp", "A.ovp"));
    EXPECT_TRUE (favorites->isFavorite (folder.getChildFile ("A.ovp")));

    // Toggling a favourite removes every copy, not just one.
    favorites->toggleFavorite (folder.getChildFile ("A.ovp"));
    EXPECT_EQ (favorites->entries, juce::StringArray ("B.ovp"));
    EXPECT_EQ (fileBytes (favoritesFile()), "B.ovp\r\n");
}

TEST_F (FavoritesTest, TogglingStoresPathsRelativeToThePresetsFolder)
{
    auto favorites = loadFavorites ("");
    const auto user = folder.getChildFile ("A.ovp");
    const auto category = folder.getChildFile ("Bass/B.ovp");
    const auto deeper = folder.getChildFile ("Bass/Deep/C.ovp");

    // Each file is added with its path relative to the presets folder, using forward slashes at
    // any depth.
    for (const auto& file : { user, category, deeper })
    {
        EXPECT_FALSE (favorites->isFavorite (file));
        favorites->toggleFavorite (file);
        EXPECT_TRUE (favorites->isFavorite (file));
    }
    EXPECT_EQ (favorites->entries, juce::StringArray ("A.ovp", "Bass/B.ovp", "Bass/Deep/C.ovp"));
    EXPECT_EQ (fileBytes (favoritesFile()), "A.ovp\r\nBass/B.ovp\r\nBass/Deep/C.ovp\r\n");
    // Toggling writes only the list; it creates no preset files or category folders.
    EXPECT_EQ (presetFolderNamesIn (folder), juce::StringArray ("Favorites.txt"));

    // The files do not exist; nothing checks that.
    EXPECT_FALSE (user.exists());

    // Removing in a different order than adding still empties the list, and the file stays behind
    // with no content.
    for (const auto& file : { category, user, deeper })
        favorites->toggleFavorite (file);
    EXPECT_TRUE (favorites->entries.isEmpty());
    EXPECT_TRUE (favoritesFile().existsAsFile());
    EXPECT_EQ (fileBytes (favoritesFile()), "");
}

TEST_F (FavoritesTest, MatchingIsExactAndCaseSensitive)
{
    // Entries are compared as exact strings, so a case difference never matches, even on a file
    // system that ignores case.
    auto favorites = loadFavorites ("bass/B.ovp\r\nPad.ovp\r\n");
    EXPECT_FALSE (favorites->isFavorite (folder.getChildFile ("Bass/B.ovp")));
    EXPECT_FALSE (favorites->isFavorite (folder.getChildFile ("pad.ovp")));
    EXPECT_FALSE (favorites->isFavorite (folder.getChildFile ("Pad.ovp2")));
    EXPECT_TRUE (favorites->isFavorite (folder.getChildFile ("bass/B.ovp")));

    favorites->toggleFavorite (folder.getChildFile ("Bass/B.ovp"));
    // The differently cased path is appended as a new entry; the lower-case one stays.
    EXPECT_EQ (favorites->entries, juce::StringArray ("bass/B.ovp", "Pad.ovp", "Bass/B.ovp"));
}

TEST_F (FavoritesTest, FilesOutsideThePresetsFolderAreNeverAdded)
{
    auto favorites = loadFavorites ("A.ovp\r\n");
    // A file in the test home, one in a sibling folder and the presets folder itself are not
    // inside the folder, so none is added and the file is left unchanged.
    favorites->toggleFavorite (temporaryHome().getChildFile ("Elsewhere.ovp"));
    favorites->toggleFavorite (folder.getParentDirectory().getChildFile ("Sibling/X.ovp"));
    favorites->toggleFavorite (folder);

    EXPECT_EQ (favorites->entries, juce::StringArray ("A.ovp"));
    EXPECT_EQ (fileBytes (favoritesFile()), "A.ovp\r\n");
}

TEST_F (FavoritesTest, StoredEntriesResolveOnlyInsideThePresetsFolder)
{
    auto favorites = loadFavorites ("");
    // "." and ".." segments are resolved, and an entry counts only if the result stays inside the
    // folder.
    const std::pair<const char*, const char*> inside[] {
        { "A.ovp", "A.ovp" },
        { "Bass/B.ovp", "Bass/B.ovp" },
        { "Bass/../A.ovp", "A.ovp" },
        { "./Pads/C.ovp", "Pads/C.ovp" },
    };
    for (const auto& [entry, path] : inside)
        EXPECT_EQ (favorites->resolveEntry (entry), folder.getChildFile (path)) << entry;

    // Empty, dot-only, escaping, absolute and ~ entries all resolve to an empty juce::File.
    for (const char* entry :
         { "", ".", "..", "../x.ovp", "Bass/../../x.ovp", "../../../../../../etc/passwd", "/etc/passwd", "~/x.ovp", "~root/x.ovp", "~" })
        EXPECT_EQ (favorites->resolveEntry (entry), juce::File()) << "[" << entry << "]";
}

TEST_F (FavoritesTest, AnUnwritableListStillChangesInMemory)
{
    // Writing inside the list's path turns Favorites.txt into a folder, so the list can be neither
    // read nor written.
    writeBytes (favoritesFile().getChildFile ("inside.txt"), "x"); // a folder takes the list's name
    FavoritesManager favorites (folder);
    EXPECT_TRUE (favorites.entries.isEmpty());

    // The toggle still updates the entries in memory, and the folder in the list's place is left
    // as it was.
    favorites.toggleFavorite (folder.getChildFile ("A.ovp"));
    EXPECT_EQ (favorites.entries, juce::StringArray ("A.ovp"));
    EXPECT_TRUE (favoritesFile().isDirectory());
}

TEST_F (FavoritesTest, TheProcessorReadsTheListOnceWhenItIsCreated)
{
    // The list is read when the processor is constructed; rewriting the file afterwards does not
    // change the loaded entries.
    writeBytes (favoritesFile(), "Bass/B.ovp\nA.ovp\n");
    MiregliderAudioProcessor fresh;
    EXPECT_EQ (fresh.presetManager.favorites->entries, juce::StringArray ("Bass/B.ovp", "A.ovp"));

    writeBytes (favoritesFile(), "Other.ovp\n");
    EXPECT_EQ (fresh.presetManager.favorites->entries, juce::StringArray ("Bass/B.ovp", "A.ovp"));
}
