#pragma once

#include <JuceHeader.h>

#include "presets/ProcessorPresetManager.h"

/** The presets folder as the plug-in's preset menu numbers it, one line per row:
    number, category, name and file path, separated by tabs. */
class PresetListing
{
public:
    static juce::StringArray describe (const ProcessorPresetManager& presets);
};
