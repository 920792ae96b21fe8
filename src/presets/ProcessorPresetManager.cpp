#include "presets/ProcessorPresetManager.h"

#include "engine/PluginProcessor.h"

ProcessorPresetManager::ProcessorPresetManager (MiregliderAudioProcessor& owner, juce::AudioProcessorValueTreeState& state)
    : presetsFolder (defaultPresetsFolder()),
      processor (owner),
      parameters (state)
{
    presetsFolder.createDirectory();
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

juce::String ProcessorPresetManager::getCurrentPresetName() const
{
    return parameters.state.getProperty (currentPresetId).toString();
}

bool ProcessorPresetManager::isPresetModified() const
{
    return (bool) parameters.state.getProperty (presetModifiedId);
}

void ProcessorPresetManager::setCurrentPreset (const juce::String& name, bool modified)
{
    parameters.state.setProperty (currentPresetId, name, nullptr);
    parameters.state.setProperty (presetModifiedId, modified, nullptr);
}

bool ProcessorPresetManager::isPresetFile (const juce::File& file) const
{
    return file.existsAsFile() && file.hasFileExtension (presetExtension);
}

juce::File ProcessorPresetManager::userPresetFileFor (const juce::String& presetName) const
{
    const auto name = presetName.trim();
    if (name.isEmpty() || name == "." || name == ".." || name.containsAnyOf ("/\\")
        || juce::File::createLegalFileName (name) != name)
        return {};
    return presetsFolder.getChildFile (name + presetExtension);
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
    juce::FileInputStream stream (file);
    if (! stream.openedOk())
        return;

    juce::MemoryBlock data;
    stream.readIntoMemoryBlock (data);
    processor.setStateInformation (data.getData(), (int) data.getSize());
    setCurrentPreset (file.getFileNameWithoutExtension(), false);
}

void ProcessorPresetManager::savePresetToFile (const juce::File& file)
{
    setCurrentPreset (file.getFileNameWithoutExtension(), false);

    juce::MemoryBlock data;
    processor.getStateInformation (data);
    if (data.isEmpty())
        return;

    // Written beside the target and moved over it, so a failed write never destroys the old preset.
    juce::TemporaryFile temporary (file);
    {
        juce::FileOutputStream out (temporary.getFile(), 16384);
        if (! out.openedOk() || ! out.write (data.getData(), data.getSize()))
            return;
        out.flush();
        if (out.getStatus().failed())
            return;
    }
    temporary.overwriteTargetFileWithTemporary();
}
