#pragma once

#include "Raster.h"

// Writes the three PNG forms the plug-in embeds. None of them carries a time stamp or any other
// chunk that would change between runs, so regenerating gives identical files. The image data is
// compressed in segments of `rowsPerSegment` rows that can each be decoded on their own (listed in
// the private chunk "sgIX"), so the plug-in can decode one frame of a strip, or bands in parallel.
namespace png
{
// 16 bits per channel RGB, colour type 2, no alpha (the image is treated as opaque).
bool writeRgb16 (const juce::File& file, const FloatImage& image, int rowsPerSegment);

// 8 bits per channel RGBA, colour type 6.
bool writeRgba8 (const juce::File& file, const FloatImage& image);

struct IndexedStats
{
    int colours = 0;
    int translucentColours = 0;
    double quantisationError = 0.0;
};

// Palette image with a tRNS chunk, colour type 3, one palette of at most maxColours for the whole strip. The palette is
// sorted by alpha and brightness so that neighbouring indices hold similar colours, which keeps the
// filtered rows small for deflate.
bool writeIndexed (const juce::File& file, const FloatImage& image, int maxColours, float ditherLevel, int rowsPerSegment,
                   IndexedStats& stats);

// Writes an existing PNG again in segments of `rowsPerSegment` rows, with the same pixels, palette
// and transparency.
bool resegment (const juce::File& file, int rowsPerSegment);
} // namespace png
