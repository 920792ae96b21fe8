/*
 * Scans the presets folder on disk and builds what the preset bar needs from it: numbered menu
 * categories, a flat depth-first list for stepping, and a lookup by name. sortedChildren is the
 * listing step they all share. It keeps directories and the regular files that match the
 * extension, and orders them by upper-cased full path. The recursive walks share a set of device
 * and inode pairs, so a symbolic-link loop ends instead of recursing forever. Row numbers come
 * from one counter shared by all categories, so each number is unique within one buildCategories
 * call.
 */
#include "presets/PresetFolderScanner.h"

#include <sys/stat.h>

namespace
{
bool isPresetFile (const juce::File& file, const juce::String& wildcard)
{
    // The system's own listing ignores case on Linux; preset names follow the file system's rule instead.
    if (! file.getFileName().matchesWildcard (wildcard, ! juce::File::areFileNamesCaseSensitive()))
        return false;

    // Only regular files: opening a pipe or a device named like a preset would block the window.
    struct stat info
    {
    };
    // A failed stat, for example on a dangling link, also rejects the file.
    return ::stat (file.getFullPathName().toRawUTF8(), &info) == 0 && S_ISREG (info.st_mode);
}
} // namespace

juce::Array<juce::File> PresetFolderScanner::sortedChildren (const juce::File& folder, int whatToLookFor, const juce::String& wildcard)
{
    struct Entry
    {
        juce::String key;
        juce::File file;
    };

    std::vector<Entry> entries;
    // The iterator lists every child with "*", so the wildcard test is applied here, through
    // isPresetFile.
    for (const auto& child : juce::RangedDirectoryIterator (folder, false, "*", whatToLookFor, juce::File::FollowSymlinks::yes))
    {
        const auto& file = child.getFile();
        // Directories pass unfiltered; the wildcard and regular-file test apply only to files.
        if (! child.isDirectory() && ! isPresetFile (file, wildcard))
            continue;
        // The upper-cased full path is the sort key, so "b.preset" sorts after "A.preset".
        entries.push_back ({ file.getFullPathName().toUpperCase(), file });
    }

    std::sort (entries.begin(), entries.end(),
               [] (const Entry& a, const Entry& b)
               {
                   if (const auto order = a.key.compare (b.key); order != 0)
                       return order < 0;
                   // Keys can tie, for example "a.x" and "A.x" on a case-sensitive file system.
                   // Ties fall back to the exact path, so the order stays fixed.
                   return a.file.getFullPathName().compare (b.file.getFullPathName()) < 0;
               });

    juce::Array<juce::File> result;
    result.ensureStorageAllocated ((int) entries.size());
    for (const auto& entry : entries)
        result.add (entry.file);
    return result;
}

PresetFolderScanner::Categories PresetFolderScanner::buildCategories (const juce::File& presetsFolder, const juce::String& extension,
                                                                      const FavoritesManager* favorites, const juce::String& matchName)
{
    Categories result;
    // Shared by every category, so numbering carries on from one category to the next.
    int counter = 0;

    auto addRow = [&] (CategoryItem& category, const juce::File& file)
    {
        const auto name = file.getFileNameWithoutExtension();
        category.presetNames.add (name);
        category.indices.add (counter);
        category.files.add (file);
        // Each later match overwrites the earlier one. If a favourite and a folder file share a
        // name, the row added later becomes current.
        if (matchName.isNotEmpty() && name == matchName)
            result.currentIndex = counter;
        ++counter;
    };

    CategoryItem favouritesCategory { "Favorites", {}, {}, {} };
    // Favourites that no longer resolve to an existing file get no row.
    if (favorites != nullptr)
        for (const auto& entry : favorites->entries)
            if (const auto file = favorites->resolveEntry (entry); file.existsAsFile())
                addRow (favouritesCategory, file);

    const auto wildcard = "*" + extension;
    std::vector<CategoryItem> folderCategories;
    // Only the first level of sub-folders becomes categories; files nested deeper get no row here.
    for (const auto& folder : sortedChildren (presetsFolder, juce::File::findDirectories, wildcard))
    {
        CategoryItem category { folder.getFileNameWithoutExtension(), {}, {}, {} };
        for (const auto& file : sortedChildren (folder, juce::File::findFiles, wildcard))
            addRow (category, file);
        // A folder with no matching presets gets no category.
        if (! category.files.isEmpty())
            folderCategories.push_back (std::move (category));
    }

    CategoryItem userCategory { "User", {}, {}, {} };
    // These rows are numbered after every folder's rows, although "User" is shown before the
    // folders.
    for (const auto& file : sortedChildren (presetsFolder, juce::File::findFiles, wildcard))
        addRow (userCategory, file);

    if (! favouritesCategory.files.isEmpty())
        result.items.push_back (std::move (favouritesCategory));
    if (! userCategory.files.isEmpty())
        result.items.push_back (std::move (userCategory));
    for (auto& category : folderCategories)
        result.items.push_back (std::move (category));
    return result;
}

bool PresetFolderScanner::markVisited (const juce::File& folder, VisitedFolders& visited)
{
    struct stat info
    {
    };
    if (::stat (folder.getFullPathName().toRawUTF8(), &info) != 0)
        return false;
    // The second member of insert's result is false when the pair is already in the set, so a
    // folder reached again is refused.
    return visited.insert ({ (juce::uint64) info.st_dev, (juce::uint64) info.st_ino }).second;
}

void PresetFolderScanner::collectAllPresets (const juce::File& folder, const juce::String& extension, juce::Array<juce::File>& list)
{
    VisitedFolders visited;
    collectInto (folder, extension, list, visited);
}

void PresetFolderScanner::collectInto (const juce::File& folder, const juce::String& extension, juce::Array<juce::File>& list,
                                       VisitedFolders& visited)
{
    // Also stops when stat fails on the folder.
    if (! markVisited (folder, visited))
        return;

    const auto wildcard = "*" + extension;
    for (const auto& child : sortedChildren (folder, juce::File::findDirectories, wildcard))
        collectInto (child, extension, list, visited);
    // Sub-folders come first, then the folder's own files. If root holds sub-folder A with x
    // inside, and also holds file y, the list is x, then y.
    list.addArray (sortedChildren (folder, juce::File::findFiles, wildcard));
}

juce::File PresetFolderScanner::findPresetFile (const juce::File& root, const juce::String& name, const juce::String& extension)
{
    VisitedFolders visited;
    return findIn (root, name, "*" + extension, visited);
}

juce::File PresetFolderScanner::findIn (const juce::File& folder, const juce::String& name, const juce::String& wildcard,
                                        VisitedFolders& visited)
{
    if (! markVisited (folder, visited))
        return {};

    // The walk follows the iterator's own order without sorting. If two presets share a name,
    // which one is found depends on the file system.
    for (const auto& child :
         juce::RangedDirectoryIterator (folder, false, "*", juce::File::findFilesAndDirectories, juce::File::FollowSymlinks::yes))
    {
        const auto& file = child.getFile();
        if (child.isDirectory())
        {
            // An empty File from a sub-folder means the name was not found there, so the walk goes
            // on.
            if (auto found = findIn (file, name, wildcard, visited); found != juce::File())
                return found;
        }
        else if (isPresetFile (file, wildcard) && file.getFileNameWithoutExtension() == name)
        {
            return file;
        }
    }
    return {};
}

int PresetFolderScanner::indexOfPreset (const juce::Array<juce::File>& presets, const juce::String& name)
{
    for (int i = 0; i < presets.size(); ++i)
        if (presets.getReference (i).getFileNameWithoutExtension() == name)
            return i;
    return -1;
}

juce::File PresetFolderScanner::previousPreset (const juce::Array<juce::File>& presets, int current)
{
    if (presets.isEmpty())
        return {};
    // Position 0 and any out-of-range position, -1 included, wrap to the last preset. With 3
    // presets, both 0 and -1 give index 2.
    return current >= 1 && current < presets.size() ? presets[current - 1] : presets.getLast();
}

juce::File PresetFolderScanner::nextPreset (const juce::Array<juce::File>& presets, int current)
{
    if (presets.isEmpty())
        return {};
    // Positions below -1 are raised to -1, so "none" moves to the first preset. With 3 presets, 2
    // gives (2+1)%3 = 0, and -1 also gives 0.
    return presets[(juce::jmax (current, -1) + 1) % presets.size()];
}

juce::String PresetFolderScanner::shownText (const juce::String& currentName, bool modified)
{
    return modified ? currentName + "*" : currentName;
}

// Removes every trailing star, so "Pad**" becomes "Pad".
juce::String PresetFolderScanner::matchNameFor (const juce::String& shownText) { return shownText.trimCharactersAtEnd ("*"); }
