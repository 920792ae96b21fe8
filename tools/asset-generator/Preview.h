#pragma once

#include <JuceHeader.h>

// Mock-ups of the whole window, built only from the files in the asset folder: the background
// region, every strip frame fitted into its control as the widgets do, and stand-ins for the parts
// the editor draws in code (captions, small knobs, meters, preset bar), so that the artwork can be
// judged at the sizes a user sees.
namespace preview
{
// Writes window_<state>_<scale>.png for states "mid", "min" and "max" at scales 1.0 and 0.5,
// and one contact sheet per knob strip. Returns false when an asset cannot be read.
bool writePreviews (const juce::File& assetDirectory, const juce::File& outputDirectory);
} // namespace preview
