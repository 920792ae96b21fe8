#pragma once

#include "Raster.h"

// The film strips of the four switches, drawn with juce::Graphics and supersampled.
namespace switchart
{
// 222 x 432: three frames, frame i with key i held down (oscillator, envelope, manual).
FloatImage modeStrip();

// 77 x 448: frame 0 lever up (synced), frame 1 lever down (free running).
FloatImage syncStrip();

// 246 x 282: frame 0 lever to the left ("NEW"), frame 1 lever to the right ("OLD").
FloatImage colourStrip();

// 32 x 68: frame 0 lamp lit (active), frame 1 lamp dark (bypassed).
FloatImage bypassStrip();
} // namespace switchart
