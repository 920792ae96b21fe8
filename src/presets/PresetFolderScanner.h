#pragma once

#include <JuceHeader.h>

#include <set>
#include <utility>
#include <vector>

#include "presets/FavoritesManager.h"
#include "presets/PresetMenuItems.h"

/** Everything the preset bar knows about the presets folder, without any window: the menu's categories
    and their running numbers, the flat list that previous/next step through, and the name lookup. */
class PresetFolderScanner
{
public:
    struct Categories
    {
        std::vector<CategoryItem> items; // display order: "Favorites", "User", then the category folders
        int currentIndex = -1;           // running number of the current preset's row, -1 for none
    };

    /** Builds the menu's categories. Rows are numbered favourites first, then the folders, then "User";
        the last row named `matchName` becomes current. An empty `matchName` matches nothing. */
    static Categories buildCategories (const juce::File& presetsFolder, const juce::String& extension, const FavoritesManager* favorites,
                                       const juce::String& matchName);

    /** Appends every preset below `folder`, depth-first: each sub-folder's presets (sorted) before the
        folder's own files. A folder reached twice through symbolic links is walked once. */
    static void collectAllPresets (const juce::File& folder, const juce::String& extension, juce::Array<juce::File>& list);

    /** The first preset named `name` met by a walk of `root` in the file system's own order, or an empty File. */
    static juce::File findPresetFile (const juce::File& root, const juce::String& name, const juce::String& extension);

    /** Position of the first preset in `presets` whose name is `name`; -1 when there is none. */
    static int indexOfPreset (const juce::Array<juce::File>& presets, const juce::String& name);

    /** The preset before / after position `current` (-1 for none), wrapping around; empty for an empty list. */
    static juce::File previousPreset (const juce::Array<juce::File>& presets, int current);
    static juce::File nextPreset (const juce::Array<juce::File>& presets, int current);

    /** The name box text: the name, with "*" when the dice changed the preset since it was loaded. */
    static juce::String shownText (const juce::String& currentName, bool modified);

    /** The shown text without its trailing stars, as rows are matched against it. */
    static juce::String matchNameFor (const juce::String& shownText);

    /** Direct children of `folder` (directories or files matching the wildcard), sorted by full path
        without regard to letter case. */
    static juce::Array<juce::File> sortedChildren (const juce::File& folder, int whatToLookFor, const juce::String& wildcard);

private:
    using FolderIdentity = std::pair<juce::uint64, juce::uint64>; // device and inode
    using VisitedFolders = std::set<FolderIdentity>;

    static bool markVisited (const juce::File& folder, VisitedFolders& visited);
    static void collectInto (const juce::File& folder, const juce::String& extension, juce::Array<juce::File>& list,
                             VisitedFolders& visited);
    static juce::File findIn (const juce::File& folder, const juce::String& name, const juce::String& wildcard, VisitedFolders& visited);
};
