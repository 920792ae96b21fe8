#pragma once

#include "Layout.h"
#include "Raster.h"

// The large knobs: a fluted black skirt, a satin black top ring with a white index line, a thin
// anodised collar in the section colour and a spun-aluminium cap with an engraved line. Every pixel
// is shaded from a small height model under one light from the upper left, supersampled for clean
// edges; the drop shadow stays put while the knob turns.
namespace knobart
{
// One frame of the given knob at its rotation angle (radians, 0 = twelve o'clock, clockwise).
FloatImage renderFrame (const layout::KnobSpec& spec, float angle, int supersampling);

// All frames stacked, frame 0 at the maximum.
FloatImage renderStrip (const layout::KnobSpec& spec, int supersampling);
} // namespace knobart
