/*
 * Floating-point raster helpers. JUCE drawing is rendered at a multiple of the target size and
 * averaged down into a straight-alpha FloatImage. Such layers are stacked with an "over" operator,
 * and equal-width frames are copied into a vertical strip. Lattice value noise is built on hash.
 */
#include "Raster.h"

namespace raster
{
FloatImage renderSupersampled (int width, int height, int factor, const std::function<void (juce::Graphics&)>& draw)
{
    juce::Image big (juce::Image::ARGB, width * factor, height * factor, true, juce::SoftwareImageType());
    {
        // The Graphics lives in its own scope, so it is destroyed and its drawing finished before
        // the pixels are read.
        juce::Graphics g (big);
        g.addTransform (juce::AffineTransform::scale ((float) factor));
        draw (g);
    }

    FloatImage result (width, height);
    const juce::Image::BitmapData data (big, juce::Image::BitmapData::readOnly);
    const auto samples = (float) (factor * factor);

    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            float sum[4] = {};

            for (int sy = 0; sy < factor; ++sy)
            {
                for (int sx = 0; sx < factor; ++sx)
                {
                    // Premultiplied, so averaging the four channels directly is correct.
                    const auto* p = reinterpret_cast<const juce::PixelARGB*> (data.getPixelPointer (x * factor + sx, y * factor + sy));
                    sum[0] += p->getRed();
                    sum[1] += p->getGreen();
                    sum[2] += p->getBlue();
                    sum[3] += p->getAlpha();
                }
            }

            auto* out = result.at (x, y);
            // Averages, then unpremultiplies. With factor 4, 8 opaque red and 8 clear samples sum
            // to red 2040 and alpha 2040, giving alpha 0.5 and red 0.5 / 0.5 = 1. Clear pixels
            // keep colour 0, and jmin caps rounding above 1.
            const auto alpha = sum[3] / (255.0f * samples);
            out[3] = alpha;

            if (alpha > 0.0f)
                for (int c = 0; c < 3; ++c)
                    out[c] = juce::jmin (1.0f, sum[c] / (255.0f * samples) / alpha);
        }
    }

    return result;
}

void composite (FloatImage& destination, const FloatImage& layer, int x0, int y0)
{
    for (int y = 0; y < layer.height; ++y)
    {
        const auto dy = y + y0;
        if (dy < 0 || dy >= destination.height)
            continue;

        for (int x = 0; x < layer.width; ++x)
        {
            const auto dx = x + x0;
            if (dx < 0 || dx >= destination.width)
                continue;

            const auto* src = layer.at (x, y);
            const auto a = src[3];
            if (a <= 0.0f)
                continue;

            auto* dst = destination.at (dx, dy);
            // Straight-alpha "over". a > 0 here, so outAlpha is never zero. Source alpha 0.5 over
            // an opaque pixel gives alpha 1 and an even mix of the two colours.
            const auto outAlpha = a + dst[3] * (1.0f - a);

            for (int c = 0; c < 3; ++c)
                dst[c] = (src[c] * a + dst[c] * dst[3] * (1.0f - a)) / outAlpha;

            dst[3] = outAlpha;
        }
    }
}

void placeFrame (FloatImage& strip, const FloatImage& frame, int index)
{
    jassert (frame.width == strip.width);
    // Rows are contiguous and the widths equal, so one copy fills rows from index * height onward;
    // the strip must already have those rows.
    std::copy (frame.pixels.begin(), frame.pixels.end(), strip.at (0, index * frame.height));
}

float valueNoise (float x, float y, int seed)
{
    // floor, not truncation, so negative coordinates fall into the lower cell: -0.25 lies in cell
    // -1 at fraction 0.75.
    const auto xi = (int) std::floor (x);
    const auto yi = (int) std::floor (y);
    const auto fx = smoothstep (0.0f, 1.0f, x - (float) xi);
    const auto fy = smoothstep (0.0f, 1.0f, y - (float) yi);

    const auto a = hash (xi, yi, seed);
    const auto b = hash (xi + 1, yi, seed);
    const auto c = hash (xi, yi + 1, seed);
    const auto d = hash (xi + 1, yi + 1, seed);

    return juce::jmap (fy, juce::jmap (fx, a, b), juce::jmap (fx, c, d));
}
} // namespace raster
