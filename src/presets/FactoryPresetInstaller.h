#pragma once

#include <JuceHeader.h>

#include <vector>

#include "presets/FactoryPresetBank.h"

/** Puts the factory presets into a presets folder, each in its category sub-folder: every preset
    once, never over an existing file, and never again after the user deleted or renamed it. A
    marker file in the folder lists every factory preset already offered there, so a newer bank
    adds only the presets it brings. */
class FactoryPresetInstaller
{
public:
    static constexpr const char* markerFileName = "FactoryPresets.txt";

    explicit FactoryPresetInstaller (const juce::File& presetsFolder);

    /** Writes the presets of the bank that the marker does not list yet and records them there;
        a preset whose file name is already taken is recorded without being written. A folder that
        cannot be written to stays as it is and is tried again next time. Returns the paths written. */
    juce::StringArray install (const std::vector<FactoryPresetBank::Preset>& bank) const;

    /** The relative paths the marker lists, in its order. */
    juce::StringArray readMarker() const;

    /** Adds the paths to the marker, so that install leaves those presets alone. */
    bool recordAsOffered (const juce::StringArray& relativePaths) const;

    juce::File getMarkerFile() const { return folder.getChildFile (markerFileName); }

private:
    bool markerIsReadable() const;
    bool writeMarker (const juce::StringArray& relativePaths) const;

    const juce::File folder;
};
