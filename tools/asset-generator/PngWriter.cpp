#include "PngWriter.h"

#include <libimagequant.h>
#include <omp.h>
#include <png.h>

#include <algorithm>
#include <numeric>

namespace png
{
namespace
{
struct PngBuffer
{
    std::vector<unsigned char> bytes;
};

void appendBytes (png_structp pngPtr, png_bytep data, png_size_t length)
{
    auto* buffer = static_cast<PngBuffer*> (png_get_io_ptr (pngPtr));
    buffer->bytes.insert (buffer->bytes.end(), data, data + length);
}

void flushNothing (png_structp) {}

juce::uint8 to8 (float v) { return (juce::uint8) juce::roundToInt (juce::jlimit (0.0f, 1.0f, v) * 255.0f); }

// Runs libpng on prepared rows. `setup` sets IHDR and any palette chunks.
template <typename Setup>
bool encode (const juce::File& file, const std::vector<png_bytep>& rows, Setup&& setup)
{
    auto* pngPtr = png_create_write_struct (PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (pngPtr == nullptr)
        return false;

    auto* info = png_create_info_struct (pngPtr);
    PngBuffer buffer;

    if (info == nullptr || setjmp (png_jmpbuf (pngPtr)))
    {
        png_destroy_write_struct (&pngPtr, &info);
        return false;
    }

    png_set_write_fn (pngPtr, &buffer, appendBytes, flushNothing);
    png_set_compression_level (pngPtr, 9);
    png_set_compression_mem_level (pngPtr, 9);
    png_set_filter (pngPtr, PNG_FILTER_TYPE_BASE, PNG_ALL_FILTERS);
    setup (pngPtr, info);
    png_write_info (pngPtr, info);
    png_write_image (pngPtr, const_cast<png_bytepp> (rows.data()));
    png_write_end (pngPtr, nullptr);
    png_destroy_write_struct (&pngPtr, &info);

    file.getParentDirectory().createDirectory();
    return file.replaceWithData (buffer.bytes.data(), buffer.bytes.size());
}
} // namespace

bool writeRgb16 (const juce::File& file, const FloatImage& image)
{
    std::vector<unsigned char> data ((size_t) image.width * (size_t) image.height * 6);
    std::vector<png_bytep> rows ((size_t) image.height);

    for (int y = 0; y < image.height; ++y)
    {
        auto* row = data.data() + (size_t) y * (size_t) image.width * 6;
        rows[(size_t) y] = row;

        for (int x = 0; x < image.width; ++x)
        {
            const auto* p = image.at (x, y);

            for (int c = 0; c < 3; ++c)
            {
                const auto v = (unsigned) juce::roundToInt (juce::jlimit (0.0f, 1.0f, p[c]) * 65535.0f);
                row[x * 6 + c * 2] = (unsigned char) (v >> 8);
                row[x * 6 + c * 2 + 1] = (unsigned char) (v & 0xff);
            }
        }
    }

    return encode (file, rows,
                   [&] (png_structp pngPtr, png_infop info)
                   {
                       png_set_IHDR (pngPtr, info, (png_uint_32) image.width, (png_uint_32) image.height, 16, PNG_COLOR_TYPE_RGB,
                                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
                   });
}

bool writeRgba8 (const juce::File& file, const FloatImage& image)
{
    std::vector<unsigned char> data ((size_t) image.width * (size_t) image.height * 4);
    std::vector<png_bytep> rows ((size_t) image.height);

    for (int y = 0; y < image.height; ++y)
    {
        auto* row = data.data() + (size_t) y * (size_t) image.width * 4;
        rows[(size_t) y] = row;

        for (int x = 0; x < image.width; ++x)
        {
            const auto* p = image.at (x, y);
            const auto alpha = to8 (p[3]);

            // Hidden pixels get a fixed colour so that invisible noise does not cost file size.
            for (int c = 0; c < 3; ++c)
                row[x * 4 + c] = alpha == 0 ? 0 : to8 (p[c]);

            row[x * 4 + 3] = alpha;
        }
    }

    return encode (file, rows,
                   [&] (png_structp pngPtr, png_infop info)
                   {
                       png_set_IHDR (pngPtr, info, (png_uint_32) image.width, (png_uint_32) image.height, 8, PNG_COLOR_TYPE_RGB_ALPHA,
                                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
                   });
}

bool writeIndexed (const juce::File& file, const FloatImage& image, int maxColours, float ditherLevel, IndexedStats& stats)
{
    // libimagequant sums its k-means passes per thread; one thread keeps the palette identical
    // from run to run and from machine to machine.
    omp_set_num_threads (1);

    const auto pixelCount = (size_t) image.width * (size_t) image.height;
    std::vector<unsigned char> rgba (pixelCount * 4);

    for (size_t i = 0; i < pixelCount; ++i)
    {
        const auto* p = image.pixels.data() + i * 4;
        const auto alpha = to8 (p[3]);

        for (int c = 0; c < 3; ++c)
            rgba[i * 4 + (size_t) c] = alpha == 0 ? 0 : to8 (p[c]);

        rgba[i * 4 + 3] = alpha;
    }

    auto* attr = liq_attr_create();
    liq_set_max_colors (attr, maxColours);
    liq_set_speed (attr, 1);
    auto* liqImage = liq_image_create_rgba (attr, rgba.data(), image.width, image.height, 0.0);
    liq_result* result = nullptr;

    if (liqImage == nullptr || liq_image_quantize (liqImage, attr, &result) != LIQ_OK)
    {
        if (liqImage != nullptr)
            liq_image_destroy (liqImage);
        liq_attr_destroy (attr);
        return false;
    }

    liq_set_dithering_level (result, ditherLevel);
    std::vector<unsigned char> indices (pixelCount);
    liq_write_remapped_image (result, liqImage, indices.data(), indices.size());

    const auto* palette = liq_get_palette (result);
    const auto count = (int) palette->count;
    stats.quantisationError = liq_get_quantization_error (result);

    // Translucent entries first (tRNS can then stop at the last of them), each group by brightness.
    std::vector<int> order ((size_t) count);
    std::iota (order.begin(), order.end(), 0);
    const auto key = [palette] (int i)
    {
        const auto& c = palette->entries[i];
        const auto luma = 299 * c.r + 587 * c.g + 114 * c.b;
        return std::make_tuple (c.a == 255 ? 1 : 0, c.a == 255 ? 0 : (int) c.a, luma, (int) c.r, (int) c.g, (int) c.b);
    };
    std::stable_sort (order.begin(), order.end(), [&] (int a, int b) { return key (a) < key (b); });

    std::vector<unsigned char> newIndex ((size_t) count);
    std::vector<png_color> colours ((size_t) count);
    std::vector<png_byte> alphas;

    for (int i = 0; i < count; ++i)
    {
        const auto& c = palette->entries[order[(size_t) i]];
        newIndex[(size_t) order[(size_t) i]] = (unsigned char) i;
        colours[(size_t) i] = { c.r, c.g, c.b };

        if (c.a != 255)
            alphas.push_back (c.a);
    }

    for (auto& index : indices)
        index = newIndex[index];

    stats.colours = count;
    stats.translucentColours = (int) alphas.size();

    liq_result_destroy (result);
    liq_image_destroy (liqImage);
    liq_attr_destroy (attr);

    std::vector<png_bytep> rows ((size_t) image.height);
    for (int y = 0; y < image.height; ++y)
        rows[(size_t) y] = indices.data() + (size_t) y * (size_t) image.width;

    return encode (file, rows,
                   [&] (png_structp pngPtr, png_infop info)
                   {
                       png_set_IHDR (pngPtr, info, (png_uint_32) image.width, (png_uint_32) image.height, 8, PNG_COLOR_TYPE_PALETTE,
                                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
                       png_set_PLTE (pngPtr, info, colours.data(), count);

                       if (! alphas.empty())
                           png_set_tRNS (pngPtr, info, alphas.data(), (int) alphas.size(), nullptr);
                   });
}
} // namespace png
