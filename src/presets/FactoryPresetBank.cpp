/*
 * Turns the generated embedded table into Preset entries once and serves them from then on.
 */
#include "presets/FactoryPresetBank.h"

const std::vector<FactoryPresetBank::Preset>& FactoryPresetBank::presets()
{
    // Built on the first call. Each Preset's data points into the embedded bytes, which are not
    // copied.
    static const std::vector<Preset> all = []
    {
        std::vector<Preset> list;
        for (int i = 0; i < numEmbedded; ++i)
            list.push_back ({ juce::String::fromUTF8 (embedded[i].relativePath), embedded[i].data, embedded[i].size });
        return list;
    }();
    return all;
}

juce::StringArray FactoryPresetBank::relativePaths()
{
    juce::StringArray paths;
    for (const auto& preset : presets())
        paths.add (preset.relativePath);
    return paths;
}
