#pragma once

#include <JuceHeader.h>

// The vector assets: the maker's emblem and the undo and redo icons, written as SVG text.
namespace iconart
{
// Six white shapes on a 583 x 583 view box, all with even-odd fill: an oval ring, three bands of
// mist inside it and two glints.
juce::String emblemSvg();

// A 512 x 512 view box at a nominal 128 x 128: a black ring (stroke width 32) around a filled
// black arrow pointing left (undo) or right (redo). Pure black, so that painting can swap it.
juce::String arrowSvg (bool pointsRight);
} // namespace iconart
