#include "PresetListing.h"

#include "presets/PresetFolderScanner.h"

#include <map>

juce::StringArray PresetListing::describe (const ProcessorPresetManager& presets)
{
    const auto scanned = PresetFolderScanner::buildCategories (presets.presetsFolder, presets.presetExtension, presets.favorites.get(), {});

    // The menu shows "User" before the folders but numbers it after them; list in number order.
    std::map<int, juce::String> lines;
    for (const auto& category : scanned.items)
        for (int i = 0; i < category.files.size(); ++i)
            lines[category.indices[i]] = juce::String (category.indices[i]) + "\t" + category.name + "\t" + category.presetNames[i] + "\t"
                + category.files[i].getFullPathName();

    juce::StringArray result;
    for (const auto& [number, line] : lines)
        result.add (line);
    return result;
}
