/*
 * Turns the factory bank table into preset files. applyRecipe resets the shared processor and
 * applies one recipe's resolved settings. writeAll does that for each recipe in turn, saves
 * through the preset manager and checks the file against the processor's state. findStrayPresets
 * lists preset files the table does not name. The processor is left holding the last recipe
 * applied.
 */
#include "PresetBankWriter.h"

#include "ParameterCatalogue.h"
#include "engine/PluginProcessor.h"

PresetBankWriter::PresetBankWriter (MiregliderAudioProcessor& p)
    : processor (p)
{
}

bool PresetBankWriter::applyRecipe (const FactoryBankTable::Recipe& recipe, juce::String& error)
{
    // Every setting is resolved before any parameter changes, so a recipe with a bad setting
    // leaves the processor as it was.
    const ParameterCatalogue catalogue (processor);
    std::vector<ParameterCatalogue::Assignment> assignments;
    if (! catalogue.resolveAll (recipe.settings, assignments, error))
    {
        error = recipe.relativePath() + ": " + error;
        return false;
    }

    // Defaults first, so settings from the previous recipe do not carry into this one.
    for (auto* parameter : processor.getParameters())
        parameter->setValueNotifyingHost (parameter->getDefaultValue());
    ParameterCatalogue::apply (assignments);
    return true;
}

bool PresetBankWriter::writeAll (const std::vector<FactoryBankTable::Recipe>& recipes, const juce::File& folder, juce::String& error)
{
    juce::StringArray paths;
    for (const auto& recipe : recipes)
    {
        const auto path = recipe.relativePath();
        // Case is ignored in this check, so "Pads/Air.ovp" and "pads/air.ovp" count as the same
        // path.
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
        // The save reports nothing, and an old file may already stand there: compare what is on disk.
        processor.presetManager.savePresetToFile (file);
        // expected is the processor's state after this recipe. A match shows the save wrote this
        // recipe and not an older file.
        juce::MemoryBlock expected, written;
        processor.getStateInformation (expected);
        if (! file.loadFileAsData (written) || written != expected)
        {
            error = "cannot write " + file.getFullPathName();
            return false;
        }
    }

    return true;
}

juce::StringArray PresetBankWriter::findStrayPresets (const std::vector<FactoryBankTable::Recipe>& recipes, const juce::File& folder)
{
    juce::StringArray named, stray;
    for (const auto& recipe : recipes)
        named.add (recipe.relativePath());

    // Searches all subfolders. The name check is case-sensitive, unlike the duplicate check in
    // writeAll.
    for (const auto& entry : juce::RangedDirectoryIterator (folder, true, "*.ovp", juce::File::findFiles))
        if (const auto path = entry.getFile().getRelativePathFrom (folder); ! named.contains (path))
            stray.add (path);
    // Sorted case-sensitively, so the report comes out in a stable order.
    stray.sort (false);
    return stray;
}
