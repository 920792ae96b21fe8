/*
 * Tests `PresetFolderScanner`'s static helpers on scratch folders. `buildCategories` builds the
 * menu: Favorites, User for the root's own files, then one category per top-level folder, each row
 * numbered and one chosen as current by name. `collectAllPresets` and `findPresetFile` walk the
 * whole tree. `previousPreset`, `nextPreset` and `indexOfPreset` work on a flat list, and
 * `shownText` and `matchNameFor` turn a name into the shown text and back. `view` flattens a scan
 * into comparable strings and checks that each category's three parallel arrays have the same
 * length and are not empty. The bad-input tests use missing folders, links, pipes, locked folders
 * and favourites that point outside the root.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "PresetBrowserTestSupport.h"
#include "ProcessorTestSupport.h"
#include "presets/PresetFolderScanner.h"

using namespace ovalmist::test;

namespace
{
// Passed to every scanner call; "upper.OVP" in the sample tree shows the match is case-sensitive.
const juce::String ext (".ovp");

struct CategoryView
{
    juce::String name;
    juce::StringArray names;
    std::vector<int> indices;
    juce::StringArray paths;
};

// Besides flattening, this checks that names, indices and files line up row for row and that no
// category is empty.
std::vector<CategoryView> view (const PresetFolderScanner::Categories& scanned, const juce::File& root)
{
    std::vector<CategoryView> result;
    for (const auto& item : scanned.items)
    {
        EXPECT_EQ (item.presetNames.size(), item.indices.size());
        EXPECT_EQ (item.presetNames.size(), item.files.size());
        EXPECT_FALSE (item.files.isEmpty()) << item.name;
        // Indices are copied into a vector so they compare with vector literals.
        result.push_back ({ item.name, item.presetNames, { item.indices.begin(), item.indices.end() }, relativePaths (item.files, root) });
    }
    return result;
}

/** The sample tree most tests share: user presets, three category folders (one empty, one with only a
    deeper folder), files that are not presets, and a favourites list with a missing entry. */
class PresetFolderScannerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        scratch.add ("b.ovp");
        scratch.add ("A.ovp");
        // Files in the root that are not presets must never become rows.
        scratch.add ("Favorites.txt");
        scratch.add ("MidiMappings.xml");
        scratch.add ("notes.txt");
        scratch.add ("Zeta/z1.ovp");
        scratch.add ("Zeta/upper.OVP"); // another extension on a case-sensitive file system
        scratch.add ("alpha.d/a2.ovp");
        scratch.add ("alpha.d/A1.ovp");
        scratch.folder ("Empty");
        scratch.add ("Deep/inner/x.ovp");

        // The favourites manager is rooted at the scratch folder; "gone.ovp" names no file and
        // must be dropped.
        favourites = std::make_unique<FavoritesManager> (scratch.root);
        favourites->entries = { "Zeta/z1.ovp", "gone.ovp", "A.ovp" };
    }

    // An empty match name means no current preset.
    PresetFolderScanner::Categories scan (const juce::String& matchName = {})
    {
        return PresetFolderScanner::buildCategories (scratch.root, ext, favourites.get(), matchName);
    }

    ScratchPresetFolder scratch;
    std::unique_ptr<FavoritesManager> favourites;
};
} // namespace

TEST_F (PresetFolderScannerTest, ShowsFavouritesUserAndFoldersButNumbersFavouritesFoldersUser)
{
    // Empty holds nothing, and Deep holds only a deeper folder, so neither gets a category: four
    // in all.
    const auto categories = view (scan(), scratch.root);
    ASSERT_EQ (categories.size(), 4u);

    EXPECT_EQ (categories[0].name, "Favorites");
    EXPECT_EQ (categories[0].names, juce::StringArray ({ "z1", "A" }));
    // Numbering runs Favorites 0 to 1, folders alpha 2 to 3 and Zeta 4, then User 5 to 6, even
    // though User is listed second.
    EXPECT_EQ (categories[0].indices, (std::vector<int> { 0, 1 }));
    EXPECT_EQ (categories[0].paths, juce::StringArray ({ "Zeta/z1.ovp", "A.ovp" }));

    EXPECT_EQ (categories[1].name, "User");
    // Names sort without regard to case, so A comes before b and A1 before a2.
    EXPECT_EQ (categories[1].names, juce::StringArray ({ "A", "b" }));
    EXPECT_EQ (categories[1].indices, (std::vector<int> { 5, 6 }));

    // The folder "alpha.d" is shown without its suffix; "Empty" and "Deep" hold no presets of their own.
    EXPECT_EQ (categories[2].name, "alpha");
    EXPECT_EQ (categories[2].names, juce::StringArray ({ "A1", "a2" }));
    EXPECT_EQ (categories[2].indices, (std::vector<int> { 2, 3 }));
    EXPECT_EQ (categories[2].paths, juce::StringArray ({ "alpha.d/A1.ovp", "alpha.d/a2.ovp" }));

    EXPECT_EQ (categories[3].name, "Zeta");
    EXPECT_EQ (categories[3].names, juce::StringArray ({ "z1" }));
    EXPECT_EQ (categories[3].indices, (std::vector<int> { 4 }));
}

TEST_F (PresetFolderScannerTest, TheLastMatchInNumberingOrderIsCurrent)
{
    scratch.add ("One/same.ovp");
    scratch.add ("Two/same.ovp");
    scratch.add (".ovp"); // a preset whose name is empty

    // Numbering: favourites z1 0, A 1; folders A1 2, a2 3, One/same 4, Two/same 5, z1 6; user "" 7, A 8, b 9.
    const std::pair<const char*, int> cases[] = {
        { "z1", 6 },                    // a favourite is current in its own folder, not in "Favorites"
        { "A", 8 },                     // the user preset wins over the favourite of the same file
        { "same", 5 },                  // a later folder wins over an earlier one
        { "b", 9 },        { "x", -1 }, // deeper folders are not in the menu
        { "missing", -1 }, { "", -1 },  // no current preset matches nothing, not even a file called ".ovp"
    };

    // Each case scans again with the given match name and reads only the current index.
    for (const auto& [name, expected] : cases)
        EXPECT_EQ (scan (name).currentIndex, expected) << "match name '" << name << "'";

    // With same.ovp in the root, User numbers "" 7, A 8, b 9 and same 10, so the last match is 10.
    scratch.add ("same.ovp");
    EXPECT_EQ (scan ("same").currentIndex, 10) << "a user preset wins over every folder";
}

TEST (PresetFolderScannerText, ShownTextGetsAStarAndTheMatchNameLosesAllTrailingStars)
{
    // The star is added only when the preset is modified, even to an empty name.
    EXPECT_EQ (PresetFolderScanner::shownText ("Warm", false), "Warm");
    EXPECT_EQ (PresetFolderScanner::shownText ("Warm", true), "Warm*");
    EXPECT_EQ (PresetFolderScanner::shownText ("", true), "*");

    // Every trailing star is removed but inner ones stay, so "a*b*" becomes "a*b" and "*" becomes
    // empty.
    const std::pair<const char*, const char*> cases[] = {
        { "Warm", "Warm" }, { "Warm*", "Warm" }, { "Star**", "Star" }, { "a*b*", "a*b" }, { "*", "" }, { "", "" },
    };
    for (const auto& [shown, match] : cases)
        EXPECT_EQ (PresetFolderScanner::matchNameFor (shown), juce::String (match)) << shown;
}

TEST_F (PresetFolderScannerTest, ANameEndingInAStarIsMatchedWithoutIt)
{
    // Both "Star*" and "Star" exist. The shown text "Star**" loses both stars, so "Star" must be
    // the current row.
    scratch.add ("Star*.ovp");
    scratch.add ("Star.ovp");
    const auto match = PresetFolderScanner::matchNameFor (PresetFolderScanner::shownText ("Star*", true));
    const auto scanned = scan (match);
    // Favorites is not empty here, so User is the second category.
    const auto& user = scanned.items[1];
    ASSERT_EQ (user.name, "User");
    // The current index is looked up among User's own numbers to find its row.
    const auto row = user.indices.indexOf (scanned.currentIndex);
    ASSERT_GE (row, 0);
    EXPECT_EQ (user.presetNames[row], "Star");
}

TEST_F (PresetFolderScannerTest, CollectsEveryPresetDepthFirstWithFoldersBeforeFiles)
{
    // Adds two levels below alpha.d to show deeper folders come first within a folder.
    scratch.add ("alpha.d/nested/deeper/n2.ovp");
    scratch.add ("alpha.d/nested/n1.ovp");

    juce::Array<juce::File> all;
    PresetFolderScanner::collectAllPresets (scratch.root, ext, all);
    // Depth-first, folders before files at each level, case-insensitive order: alpha.d's nested
    // folders, then its files, then Deep, Zeta, and last the root's own files.
    EXPECT_EQ (relativePaths (all, scratch.root),
               juce::StringArray ({ "alpha.d/nested/deeper/n2.ovp", "alpha.d/nested/n1.ovp", "alpha.d/A1.ovp", "alpha.d/a2.ovp",
                                    "Deep/inner/x.ovp", "Zeta/z1.ovp", "A.ovp", "b.ovp" }));

    // Appends rather than replaces.
    PresetFolderScanner::collectAllPresets (scratch.root.getChildFile ("Zeta"), ext, all);
    EXPECT_EQ (all.getLast(), scratch.root.getChildFile ("Zeta/z1.ovp"));
    // Eight from the first walk plus z1 from the second.
    EXPECT_EQ (all.size(), 9);
}

TEST_F (PresetFolderScannerTest, FindsAPresetAtAnyDepthByExactName)
{
    // Found at any depth, and the extension is not part of the name.
    EXPECT_EQ (PresetFolderScanner::findPresetFile (scratch.root, "x", ext), scratch.root.getChildFile ("Deep/inner/x.ovp"));
    EXPECT_EQ (PresetFolderScanner::findPresetFile (scratch.root, "a2", ext), scratch.root.getChildFile ("alpha.d/a2.ovp"));
    EXPECT_EQ (PresetFolderScanner::findPresetFile (scratch.root, "A2", ext), juce::File()) << "names compare case-sensitively";
    EXPECT_EQ (PresetFolderScanner::findPresetFile (scratch.root, "notes", ext), juce::File()) << "only preset files count";
    EXPECT_EQ (PresetFolderScanner::findPresetFile (scratch.root, "Zeta", ext), juce::File()) << "folders are not presets";
    EXPECT_EQ (PresetFolderScanner::findPresetFile (scratch.root.getChildFile ("nowhere"), "x", ext), juce::File());
}

TEST (PresetFolderScannerSteps, PreviousAndNextWrapAndStartFromTheEndsWithoutACurrentPreset)
{
    const juce::Array<juce::File> list { juce::File ("/p/a.ovp"), juce::File ("/p/b.ovp"), juce::File ("/p/c.ovp") };
    struct Case
    {
        int current;
        const char* previous;
        const char* next;
    };
    // At -1, previous gives the last file and next gives the first; at either end the steps wrap.
    const Case cases[] = { { 0, "c", "b" }, { 1, "a", "c" }, { 2, "b", "a" }, { -1, "c", "a" } };
    for (const auto& c : cases)
    {
        EXPECT_EQ (PresetFolderScanner::previousPreset (list, c.current).getFileNameWithoutExtension(), c.previous) << c.current;
        EXPECT_EQ (PresetFolderScanner::nextPreset (list, c.current).getFileNameWithoutExtension(), c.next) << c.current;
    }

    // An empty list gives the default `juce::File` whatever the index.
    EXPECT_EQ (PresetFolderScanner::previousPreset ({}, -1), juce::File());
    EXPECT_EQ (PresetFolderScanner::nextPreset ({}, 0), juce::File());

    EXPECT_EQ (PresetFolderScanner::indexOfPreset (list, "b"), 1);
    EXPECT_EQ (PresetFolderScanner::indexOfPreset ({ juce::File ("/p/x/b.ovp"), juce::File ("/p/b.ovp") }, "b"), 0) << "first match";
    EXPECT_EQ (PresetFolderScanner::indexOfPreset (list, "B"), -1);
}

TEST (PresetFolderScannerBadInput, AMissingFolderGivesNothing)
{
    const auto missing = temporaryHome().getChildFile ("no-such-presets-folder");
    // Favourites pointing into a missing folder give no categories either.
    FavoritesManager favourites (missing);
    favourites.entries = { "a.ovp" };
    EXPECT_TRUE (PresetFolderScanner::buildCategories (missing, ext, &favourites, "a").items.empty());

    juce::Array<juce::File> all;
    PresetFolderScanner::collectAllPresets (missing, ext, all);
    EXPECT_TRUE (all.isEmpty());
    EXPECT_EQ (PresetFolderScanner::findPresetFile (missing, "a", ext), juce::File());
}

TEST (PresetFolderScannerBadInput, FoldersNamedLikePresetsAreCategoriesNeverRows)
{
    ScratchPresetFolder scratch;
    // A folder named like a preset is a category, shown without the suffix as "Pads". The empty
    // "Lonely.ovp" folder gives no category and no file.
    scratch.add ("Pads.ovp/inside.ovp");
    scratch.folder ("Lonely.ovp");
    scratch.add ("real.ovp");

    const auto categories = view (PresetFolderScanner::buildCategories (scratch.root, ext, nullptr, {}), scratch.root);
    ASSERT_EQ (categories.size(), 2u);
    EXPECT_EQ (categories[0].name, "User");
    EXPECT_EQ (categories[0].names, juce::StringArray ({ "real" }));
    EXPECT_EQ (categories[1].name, "Pads");
    EXPECT_EQ (categories[1].names, juce::StringArray ({ "inside" }));

    juce::Array<juce::File> all;
    PresetFolderScanner::collectAllPresets (scratch.root, ext, all);
    EXPECT_EQ (relativePaths (all, scratch.root), juce::StringArray ({ "Pads.ovp/inside.ovp", "real.ovp" }));
    EXPECT_EQ (PresetFolderScanner::findPresetFile (scratch.root, "Lonely", ext), juce::File());
}

TEST (PresetFolderScannerBadInput, SymbolicLinkLoopsAreWalkedOnce)
{
    ScratchPresetFolder scratch;
    scratch.add ("Loops/a.ovp");
    scratch.add ("b.ovp");
    // up points to the parent, self to its own folder, Root to the scratch root; Cycle1 and Cycle2
    // point at each other.
    ASSERT_EQ (::symlink ("..", scratch.root.getChildFile ("Loops/up").getFullPathName().toRawUTF8()), 0);
    ASSERT_EQ (::symlink (".", scratch.root.getChildFile ("Loops/self").getFullPathName().toRawUTF8()), 0);
    ASSERT_EQ (::symlink (scratch.root.getFullPathName().toRawUTF8(), scratch.root.getChildFile ("Root").getFullPathName().toRawUTF8()), 0);
    ASSERT_EQ (::symlink ("Cycle2", scratch.root.getChildFile ("Cycle1").getFullPathName().toRawUTF8()), 0);
    ASSERT_EQ (::symlink ("Cycle1", scratch.root.getChildFile ("Cycle2").getFullPathName().toRawUTF8()), 0);

    juce::Array<juce::File> all;
    PresetFolderScanner::collectAllPresets (scratch.root, ext, all);
    // Each real preset is listed once in spite of the links.
    EXPECT_EQ (relativePaths (all, scratch.root), juce::StringArray ({ "Loops/a.ovp", "b.ovp" }));
    EXPECT_EQ (PresetFolderScanner::findPresetFile (scratch.root, "missing", ext), juce::File());
    EXPECT_EQ (PresetFolderScanner::findPresetFile (scratch.root, "a", ext).getFileName(), "a.ovp");

    // The menu looks one level deep only; a link to the root shows the root's presets as a category.
    const auto categories = view (PresetFolderScanner::buildCategories (scratch.root, ext, nullptr, {}), scratch.root);
    // Loops and Root each hold presets directly; the cycle links lead to nothing.
    juce::StringArray names;
    for (const auto& c : categories)
        names.add (c.name);
    EXPECT_EQ (names, juce::StringArray ({ "User", "Loops", "Root" }));
}

TEST (PresetFolderScannerBadInput, PipesNamedLikePresetsAreNeverOffered)
{
    // Opening a pipe for reading waits for a writer: offered as a preset, it would hang the window.
    ScratchPresetFolder scratch;
    // Two pipes, one inside Pads and one at the root, next to one real preset.
    scratch.add ("Pads/real.ovp");
    ASSERT_EQ (::mkfifo (scratch.root.getChildFile ("Pads/pipe.ovp").getFullPathName().toRawUTF8(), 0644), 0);
    ASSERT_EQ (::mkfifo (scratch.root.getChildFile ("top.ovp").getFullPathName().toRawUTF8(), 0644), 0);

    const auto categories = view (PresetFolderScanner::buildCategories (scratch.root, ext, nullptr, {}), scratch.root);
    // With the root pipe skipped, the root has no presets, so there is no User category, only
    // Pads.
    ASSERT_EQ (categories.size(), 1u);
    EXPECT_EQ (categories[0].paths, juce::StringArray ({ "Pads/real.ovp" }));

    juce::Array<juce::File> all;
    PresetFolderScanner::collectAllPresets (scratch.root, ext, all);
    EXPECT_EQ (relativePaths (all, scratch.root), juce::StringArray ({ "Pads/real.ovp" }));
    EXPECT_EQ (PresetFolderScanner::findPresetFile (scratch.root, "pipe", ext), juce::File());
}

TEST (PresetFolderScannerBadInput, UnreadableFoldersAreSkipped)
{
    // The superuser can read the locked folder, so the test would not hold.
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop the superuser";

    ScratchPresetFolder scratch;
    scratch.add ("Locked/hidden.ovp");
    scratch.add ("Open/seen.ovp");
    const auto locked = scratch.root.getChildFile ("Locked");
    // Mode 0 leaves the folder unreadable; the scratch folder's destructor re-opens folders before
    // removing them.
    ASSERT_EQ (::chmod (locked.getFullPathName().toRawUTF8(), 0), 0);

    const auto categories = view (PresetFolderScanner::buildCategories (scratch.root, ext, nullptr, {}), scratch.root);
    ASSERT_EQ (categories.size(), 1u);
    EXPECT_EQ (categories[0].name, "Open");

    juce::Array<juce::File> all;
    PresetFolderScanner::collectAllPresets (scratch.root, ext, all);
    EXPECT_EQ (relativePaths (all, scratch.root), juce::StringArray ({ "Open/seen.ovp" }));
    EXPECT_EQ (PresetFolderScanner::findPresetFile (scratch.root, "hidden", ext), juce::File());
    ::chmod (locked.getFullPathName().toRawUTF8(), 0755);
}

TEST (PresetFolderScannerBadInput, FavouritesThatLeaveTheFolderOrNameFoldersAreSkipped)
{
    ScratchPresetFolder scratch;
    scratch.add ("inside/a.ovp");
    scratch.folder ("dir.ovp");
    // A real preset file placed next to the root, outside it.
    const auto outside = scratch.root.getSiblingFile (scratch.root.getFileName() + "-outside.ovp");
    outside.replaceWithText ("x");

    FavoritesManager favourites (scratch.root);
    // A relative path that escapes the root, an absolute path, a folder and one valid entry; only
    // the last should remain.
    favourites.entries = { "../" + outside.getFileName(), outside.getFullPathName(), "dir.ovp", "inside/a.ovp" };
    const auto scanned = PresetFolderScanner::buildCategories (scratch.root, ext, &favourites, {});
    ASSERT_FALSE (scanned.items.empty());
    EXPECT_EQ (scanned.items[0].name, "Favorites");
    EXPECT_EQ (relativePaths (scanned.items[0].files, scratch.root), juce::StringArray ({ "inside/a.ovp" }));
    outside.deleteFile();
}

TEST (PresetFolderScannerBadInput, ThousandsOfPresetsAreAllListedAndNumberedInOrder)
{
    ScratchPresetFolder scratch;
    constexpr int count = 3000;
    // Zero-padded names, so alphabetical order matches numeric order.
    for (int i = 0; i < count; ++i)
        scratch.add ("Big/p" + juce::String (i).paddedLeft ('0', 5) + ".ovp");

    // The match name is the last file, which should get the last number.
    const auto scanned = PresetFolderScanner::buildCategories (scratch.root, ext, nullptr, "p02999");
    ASSERT_EQ (scanned.items.size(), 1u);
    const auto& big = scanned.items[0];
    ASSERT_EQ (big.files.size(), count);
    // The indices run 0 to 2999 in row order, with no gaps.
    for (int i = 0; i < count; ++i)
        ASSERT_EQ (big.indices[i], i);
    EXPECT_EQ (big.presetNames[1234], "p01234");
    EXPECT_EQ (scanned.currentIndex, 2999);
}
