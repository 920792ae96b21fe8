#pragma once

#include <JuceHeader.h>

#include "FactoryBankTable.h"

class MiregliderAudioProcessor;

/** Turns the bank table into preset files by setting up a real processor for each recipe and
    saving it the way the plug-in saves a preset, so every file is a normal preset file. */
class PresetBankWriter
{
public:
    explicit PresetBankWriter (MiregliderAudioProcessor& processor);

    /** Writes folder/Category/Name.ovp for every recipe. Stops at the first problem with a one-line
        message in error. */
    bool writeAll (const std::vector<FactoryBankTable::Recipe>& recipes, const juce::File& folder, juce::String& error);

    /** Preset files under folder that the table does not name (left from a renamed or removed
        recipe), as relative paths. They are never deleted here: the folder may be the wrong one. */
    static juce::StringArray findStrayPresets (const std::vector<FactoryBankTable::Recipe>& recipes, const juce::File& folder);

    /** Every parameter at its default, then the recipe's settings; the processor is left that way. */
    bool applyRecipe (const FactoryBankTable::Recipe& recipe, juce::String& error);

private:
    MiregliderAudioProcessor& processor;
};
