/*
 * Keeps the favourite presets as paths relative to the presets folder, loaded once at construction
 * and saved as a whole on every toggle.
 */
#include "presets/FavoritesManager.h"

#include "presets/AtomicFileWriter.h"
#include "engine/Utf8Text.h"

FavoritesManager::FavoritesManager (const juce::File& presetsRoot)
    : rootFolder (presetsRoot),
      favoritesFile (presetsRoot.getChildFile ("Favorites.txt"))
{
    // A missing, unreadable or malformed file leaves the list empty, and the next toggle then
    // overwrites it.
    if (! favoritesFile.existsAsFile())
        return;

    juce::MemoryBlock bytes;
    if (! favoritesFile.loadFileAsData (bytes) || ! isCleanUtf8Text (bytes.getData(), bytes.getSize()))
        return;

    // Accept LF, CR LF and lone CR line breaks alike.
    const auto text = bytes.toString().replace ("\r\n", "\n").replace ("\r", "\n");
    for (const auto& line : juce::StringArray::fromLines (text))
    {
        const auto entry = line.trim();
        // Duplicate lines are kept; removeString later drops every copy.
        if (entry.isNotEmpty())
            entries.add (entry);
    }
}

juce::String FavoritesManager::relativePathOf (const juce::File& presetFile) const
{
    // Forward slashes keep entries alike on every platform.
    return presetFile.getRelativePathFrom (rootFolder).replaceCharacter ('\\', '/');
}

juce::File FavoritesManager::resolveEntry (const juce::String& entry) const
{
    // Absolute paths, home-relative ones and any that climb out through .. give an empty File.
    if (entry.isEmpty() || juce::File::isAbsolutePath (entry) || entry.startsWithChar ('~'))
        return {};

    const auto file = rootFolder.getChildFile (entry);
    if (! file.isAChildOf (rootFolder))
        return {};
    return file;
}

// Matching is case-sensitive.
bool FavoritesManager::isFavorite (const juce::File& presetFile) const { return entries.contains (relativePathOf (presetFile), false); }

void FavoritesManager::toggleFavorite (const juce::File& presetFile)
{
    // Entries only ever name files inside the presets folder.
    if (! presetFile.isAChildOf (rootFolder))
        return;

    const auto relative = relativePathOf (presetFile);
    if (isFavorite (presetFile))
        entries.removeString (relative, false);
    else
        entries.addIfNotAlreadyThere (relative, false);
    saveFavorites();
}

void FavoritesManager::saveFavorites()
{
    juce::String text;
    for (const auto& entry : entries)
        text << entry << "\r\n";

    // Results of both calls are ignored: a failed save keeps the list in memory only.
    rootFolder.createDirectory();
    AtomicFileWriter::replaceWithText (favoritesFile, text);
}
