// Arbitrary bytes as Favorites.txt: read at start-up, each entry resolved when the menu shows it.

#include "FuzzSupport.h"

#include "presets/FavoritesManager.h"

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    ovalmist::fuzz::initialiseHost();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    const auto root = ovalmist::fuzz::scratchHome().getChildFile ("Presets");
    ovalmist::fuzz::writeBytes (root.getChildFile ("Favorites.txt"), data, size);

    FavoritesManager favorites (root);
    for (const auto& entry : favorites.entries)
    {
        if (entry.isEmpty() || entry != entry.trim())
            ovalmist::fuzz::fail ("an empty or untrimmed favourites entry was kept");

        // An entry may name anything, but it never resolves to a file outside the presets folder.
        const auto file = favorites.resolveEntry (entry);
        if (file != juce::File() && ! file.isAChildOf (root))
            ovalmist::fuzz::fail ("a favourites entry resolved outside the presets folder");
        favorites.isFavorite (file);
    }
    return 0;
}
