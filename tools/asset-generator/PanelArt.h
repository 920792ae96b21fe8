#pragma once

#include "Raster.h"

// The 2048 x 1152 background: a cream enamel face between two dark anodised rails, with the
// sockets, scales, wells, screen and legends laid out where the editor puts its controls. Nothing
// here repeats a caption that the editor draws itself.
namespace panelart
{
FloatImage renderBackground();

// Typeface for every legend; the generator refuses to run when it is not installed, so that the
// output does not depend on whatever font the system would substitute.
juce::Font legendFont (float height, bool bold);
} // namespace panelart
