#pragma once

#include <JuceHeader.h>

#include <functional>
#include <vector>

// A picture in floating point, straight (not premultiplied) RGBA in 0 ... 1, so that layers can
// be combined and written at 16 bits per channel without the rounding of 8-bit images.
struct FloatImage
{
    FloatImage() = default;
    FloatImage (int w, int h)
        : width (w),
          height (h),
          pixels ((size_t) w * (size_t) h * 4, 0.0f)
    {
    }

    float* at (int x, int y) { return pixels.data() + ((size_t) y * (size_t) width + (size_t) x) * 4; }
    const float* at (int x, int y) const { return pixels.data() + ((size_t) y * (size_t) width + (size_t) x) * 4; }

    int width = 0;
    int height = 0;
    std::vector<float> pixels;
};

namespace raster
{
// Draws with juce::Graphics at `factor` times the size and averages each factor x factor block,
// which gives clean anti-aliased edges. The callback draws in output pixel units.
FloatImage renderSupersampled (int width, int height, int factor, const std::function<void (juce::Graphics&)>& draw);

// Porter-Duff "over" of a whole layer placed at (x, y) of the destination.
void composite (FloatImage& destination, const FloatImage& layer, int x = 0, int y = 0);

// Pastes `frame` into the strip at the given frame index (frames stacked vertically).
void placeFrame (FloatImage& strip, const FloatImage& frame, int index);

inline float smoothstep (float edge0, float edge1, float x)
{
    const auto t = juce::jlimit (0.0f, 1.0f, (x - edge0) / (edge1 - edge0));
    return t * t * (3.0f - 2.0f * t);
}

// Deterministic hash noise in 0 ... 1.
inline float hash (int x, int y, int seed)
{
    auto h = (uint32_t) x * 374761393u + (uint32_t) y * 668265263u + (uint32_t) seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (float) (h & 0xffffffu) / (float) 0xffffff;
}

// Smooth value noise: bilinear between hashed lattice points with smoothstep weights.
float valueNoise (float x, float y, int seed);
} // namespace raster
