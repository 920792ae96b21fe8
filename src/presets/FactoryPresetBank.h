#pragma once

#include <JuceHeader.h>

#include <vector>

/** The factory presets compiled into the plug-in from assets/presets: each one a preset file's
    bytes and its path relative to the presets folder ("Category/Name.ovp"). */
class FactoryPresetBank
{
public:
    struct Preset
    {
        juce::String relativePath;
        const void* data = nullptr;
        size_t size = 0;
    };

    /** Every factory preset, sorted by relative path. */
    static const std::vector<Preset>& presets();

    static juce::StringArray relativePaths();

private:
    struct EmbeddedPreset
    {
        const char* relativePath;
        const unsigned char* data;
        size_t size;
    };

    // Defined in the source generated from assets/presets.
    static const EmbeddedPreset embedded[];
    static const int numEmbedded;
};
