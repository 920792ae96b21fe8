#pragma once

#include <JuceHeader.h>

#include "presets/FavoritesManager.h"

class MiregliderAudioProcessor;

/** Loads and saves preset files (each one a plug-in state block) and tracks the current preset. */
class ProcessorPresetManager
{
public:
    ProcessorPresetManager (MiregliderAudioProcessor& processor, juce::AudioProcessorValueTreeState& state);

    /** The per-user presets folder; the MIDI mapping file lives there too. */
    static juce::File defaultPresetsFolder();

    void loadPreset (const juce::File& file);
    void loadPresetFromFile (const juce::File& file);
    /** False when the file could not be written; an existing file is then left as it was. */
    bool savePresetToFile (const juce::File& file);

    /** The preset file for a name typed by the user, or an invalid File when the name could leave the folder. */
    juce::File userPresetFileFor (const juce::String& presetName) const;

    juce::String getCurrentPresetName() const;
    bool isPresetModified() const;
    void setCurrentPreset (const juce::String& name, bool modified);

    bool isPresetFile (const juce::File& file) const;

    /** The parameter state whose tree holds the two preset properties. */
    juce::AudioProcessorValueTreeState& getParameterState() const noexcept { return parameters; }

    const juce::Identifier presetModifiedId { "Preset_Has_Been_Modified" };
    const juce::Identifier currentPresetId { "Current_Selected_Preset" };
    const juce::File presetsFolder;
    const juce::String presetExtension { ".ovp" };
    std::unique_ptr<FavoritesManager> favorites;

private:
    MiregliderAudioProcessor& processor;
    juce::AudioProcessorValueTreeState& parameters;
    std::unique_ptr<juce::FileChooser> chooser;
};
