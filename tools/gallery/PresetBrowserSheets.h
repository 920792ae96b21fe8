#pragma once

#include <JuceHeader.h>

#include "ContactSheet.h"

/** Sheets of the preset bar and the open preset menu, drawn from a real presets folder: the factory bank
    installed into a scratch home, with a few favourites and a user's own presets and folders. */
class PresetBrowserSheets
{
public:
    /** Sets HOME to a fresh scratch folder (removed again by the destructor) before any processor exists. */
    PresetBrowserSheets();
    ~PresetBrowserSheets();

    ContactSheet barSheet (float scale);
    ContactSheet menuSheet (float scale);

private:
    juce::File scratchHome;
    juce::String previousHome;
};
