#pragma once

#include <JuceHeader.h>

namespace ovalmist::test
{
/** The home folder every test in this run sees: a fresh temporary folder, set before the first test
    so that presets, favourites and MIDI mappings are never read from or written to the real one. */
juce::File temporaryHome();

/** Removes the plug-in's presets folder (presets, Favorites.txt, MidiMappings.xml) from the test home. */
void clearPresetsFolder();
} // namespace ovalmist::test
