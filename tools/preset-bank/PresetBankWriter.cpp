#include "PresetBankWriter.h"

#include "ParameterCatalogue.h"
#include "engine/PluginProcessor.h"

PresetBankWriter::PresetBankWriter (MiregliderAudioProcessor& p) : processor (p) {}

bool PresetBankWriter::applyRecipe (const FactoryBankTable::Recipe& recipe, juce::String& error)
{
    const ParameterCatalogue catalogue (processor);
    std::vector<ParameterCatalogue::Assignment> assignments;
    if (! catalogue.resolveAll (recipe.settings, assignments, error))
    {
        error = recipe.relativePath() + ": " + error;
        return false;
    }

    for (auto* parameter : processor.getParameters())
        parameter->setValueNotifyingHost (parameter->getDefaultValue());
    ParameterCatalogue::apply (assignments);
    return true;
}

bool PresetBankWriter::writeAll (const std::vector<FactoryBankTable::Recipe>& recipes, const juce::File& folder,
                                 juce::String& error)
{
    juce::StringArray paths;
    for (const auto& recipe : recipes)
    {
        const auto path = recipe.relativePath();
        if (paths.contains (path, true))
        {
            error = "the table names " + path + " twice";
            return false;
        }
        paths.add (path);

        if (! applyRecipe (recipe, error))
            return false;

        const auto file = folder.getChildFile (path);
        if (! file.getParentDirectory().createDirectory().wasOk())
        {
            error = "cannot create " + file.getParentDirectory().getFullPathName();
            return false;
        }
        processor.presetManager.savePresetToFile (file);
        if (! file.existsAsFile())
        {
            error = "cannot write " + file.getFullPathName();
            return false;
        }
    }

    for (const auto& entry : juce::RangedDirectoryIterator (folder, true, "*.ovp", juce::File::findFiles))
        if (! paths.contains (entry.getFile().getRelativePathFrom (folder)))
            entry.getFile().deleteFile();

    for (const auto& entry : juce::RangedDirectoryIterator (folder, false, "*", juce::File::findDirectories))
        if (entry.getFile().getNumberOfChildFiles (juce::File::findFilesAndDirectories) == 0)
            entry.getFile().deleteFile();

    return true;
}
