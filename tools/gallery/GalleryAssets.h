#pragma once

#include <JuceHeader.h>
#include "OvalmistAssets.h"

namespace galleryassets
{
/** An embedded image by its resource name (e.g. "knob_rate_png"); invalid when it is missing or does not decode. */
inline juce::Image image (const char* resourceName)
{
    int size = 0;

    if (const auto* data = OvalmistAssets::getNamedResource (resourceName, size))
        return juce::ImageCache::getFromMemory (data, size);

    return {};
}
} // namespace galleryassets
