#include "presets/ProcessorPresetManager.h"

#include "engine/PluginProcessor.h"
#include "presets/AtomicFileWriter.h"
#include "presets/FactoryPresetInstaller.h"

ProcessorPresetManager::ProcessorPresetManager (MiregliderAudioProcessor& owner, juce::AudioProcessorValueTreeState& state)
    : presetsFolder (defaultPresetsFolder()),
      processor (owner),
      parameters (state)
{
    presetsFolder.createDirectory();
    // After the first run this only reads the small marker file: it is cheap enough for every
    // construction, including the host's plug-in scans.
    FactoryPresetInstaller (presetsFolder).install (FactoryPresetBank::presets());
    setCurrentPreset ({}, false);
    favorites = std::make_unique<FavoritesManager> (presetsFolder);
}

juce::File ProcessorPresetManager::defaultPresetsFolder()
{
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
        .getChildFile ("Application Support")
        .getChildFile ("Saltmeadow")
        .getChildFile ("Presets")
        .getChildFile ("Ovalmist");
}

juce::String ProcessorPresetManager::getCurrentPresetName() const { return parameters.state.getProperty (currentPresetId).toString(); }

bool ProcessorPresetManager::isPresetModified() const { return (bool) parameters.state.getProperty (presetModifiedId); }

void ProcessorPresetManager::setCurrentPreset (const juce::String& name, bool modified)
{
    parameters.state.setProperty (currentPresetId, name, nullptr);
    parameters.state.setProperty (presetModifiedId, modified, nullptr);
}

bool ProcessorPresetManager::isPresetFile (const juce::File& file) const
{
    // Same rule as the folder scans: the extension's case matters where the file system's does.
    return file.existsAsFile() && file.getFileName().matchesWildcard ("*" + presetExtension, ! juce::File::areFileNamesCaseSensitive());
}

juce::File ProcessorPresetManager::userPresetFileFor (const juce::String& presetName) const
{
    const auto name = presetName.trim();
    if (name.isEmpty() || name == "." || name == ".." || name.containsAnyOf ("/\\"))
        return {};

    // A name starting with "~" would otherwise be taken as a home-folder path.
    const auto file = presetsFolder.getChildFile (name + presetExtension);
    return file.getParentDirectory() == presetsFolder ? file : juce::File();
}

void ProcessorPresetManager::loadPreset (const juce::File& file)
{
    if (file.exists())
    {
        loadPresetFromFile (file);
        return;
    }

    chooser = std::make_unique<juce::FileChooser> ("Choose preset...", presetsFolder, "*" + presetExtension);
    chooser->launchAsync (juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles,
                          [this] (const juce::FileChooser& fileChooser)
                          {
                              const auto results = fileChooser.getResults();
                              if (! results.isEmpty())
                                  loadPresetFromFile (results.getFirst());
                          });
}

void ProcessorPresetManager::loadPresetFromFile (const juce::File& file)
{
    // A folder opens for reading on some systems but holds no preset.
    if (! file.existsAsFile())
        return;

    juce::FileInputStream stream (file);
    if (! stream.openedOk())
        return;

    juce::MemoryBlock data;
    stream.readIntoMemoryBlock (data);
    processor.setStateInformation (data.getData(), (int) data.getSize());
    setCurrentPreset (file.getFileNameWithoutExtension(), false);
}

bool ProcessorPresetManager::savePresetToFile (const juce::File& file)
{
    setCurrentPreset (file.getFileNameWithoutExtension(), false);

    juce::MemoryBlock data;
    processor.getStateInformation (data);
    if (data.isEmpty())
        return false;

    // Replaced as a whole, so a failed write never destroys the old preset.
    return AtomicFileWriter::replaceWithData (file, data.getData(), data.getSize());
}
