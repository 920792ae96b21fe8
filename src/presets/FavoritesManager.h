#pragma once

#include <JuceHeader.h>

/** The user's favourite presets, kept as paths relative to the presets folder in "Favorites.txt". */
class FavoritesManager
{
public:
    explicit FavoritesManager (const juce::File& presetsRoot);

    bool isFavorite (const juce::File& presetFile) const;
    void toggleFavorite (const juce::File& presetFile);
    void saveFavorites();

    const juce::File& getRootFolder() const noexcept { return rootFolder; }
    const juce::File& getFavoritesFile() const noexcept { return favoritesFile; }

    /** The file a stored entry names, or an invalid File when the entry would leave the presets folder. */
    juce::File resolveEntry (const juce::String& entry) const;

    juce::StringArray entries;

private:
    juce::String relativePathOf (const juce::File& presetFile) const;

    juce::File rootFolder;
    juce::File favoritesFile;
};
