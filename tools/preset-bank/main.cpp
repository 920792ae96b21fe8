// Writes the factory presets from the bank table into a folder (normally assets/presets).
#include <JuceHeader.h>

#include <iostream>

#include "PresetBankWriter.h"
#include "engine/PluginProcessor.h"

int main (int argc, char** argv)
{
    if (argc != 2 || juce::String (argv[1]).startsWith ("-"))
    {
        std::cerr << "usage: ovalmist-preset-bank FOLDER   (writes FOLDER/Category/Name.ovp for every factory preset)\n";
        return argc == 2 && (juce::String (argv[1]) == "--help" || juce::String (argv[1]) == "-h") ? 0 : 2;
    }

    const juce::ScopedJuceInitialiser_GUI juceSystem;
    const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]);

    MiregliderAudioProcessor processor;
    PresetBankWriter writer (processor);
    juce::String error;
    if (! writer.writeAll (FactoryBankTable::recipes(), folder, error))
    {
        std::cerr << "error: " << error << "\n";
        return 2;
    }

    std::cout << "wrote " << FactoryBankTable::recipes().size() << " presets to " << folder.getFullPathName() << "\n";

    // The build embeds every preset file in the folder, so one the table lost must go by hand.
    const auto stray = PresetBankWriter::findStrayPresets (FactoryBankTable::recipes(), folder);
    for (const auto& path : stray)
        std::cerr << "not in the table (delete it if the table renamed or dropped it): " << path << "\n";
    return stray.isEmpty() ? 0 : 1;
}
