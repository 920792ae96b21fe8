#pragma once

#include <JuceHeader.h>

namespace ovalmist::test
{
/** The home folder every test in this run sees: a fresh temporary folder, set before the first test
    so that presets, favourites and MIDI mappings are never read from or written to the real one. */
juce::File temporaryHome();

/** Leaves the plug-in's presets folder empty (no presets, Favorites.txt or MidiMappings.xml) but for
    the factory preset marker listing the whole bank, as for a user who has removed every factory
    preset: a processor created afterwards writes none. */
void clearPresetsFolder();

/** Removes the presets folder altogether, as for a new user: the next processor installs the bank. */
void removePresetsFolder();
} // namespace ovalmist::test
