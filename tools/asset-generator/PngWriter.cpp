/*
 * Writes float images as PNG files in three forms (16-bit RGB, 8-bit RGBA, or up to `maxColours`
 * palette entries chosen by libimagequant) and can re-encode an existing PNG read through libpng.
 * Each public function packs its pixels into byte rows, fills a Format with bit depth, colour type
 * and any palette or tRNS bodies, and hands both to encode. encode picks a filter for every row,
 * deflates the rows in independently decodable segments, and writes the chunks. Row pointers refer
 * into each caller's buffer, so that buffer must outlive the encode call.
 */
#include "PngWriter.h"

#include <libimagequant.h>
#include <omp.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <numeric>

namespace png
{
namespace
{
using Rows = std::vector<const unsigned char*>;

// Holds only the IHDR, PLTE and tRNS fields that differ between writers; the image height comes
// from the number of rows passed to encode.
struct Format
{
    // Colour types used here are 2 (RGB), 6 (RGBA) and 3 (indexed); encode counts three or four
    // channels for 2 and 6 and one channel for anything else.
    int width = 0, bitDepth = 8, colourType = 0;
    std::vector<unsigned char> palette, transparency; // PLTE and tRNS bodies, empty when absent
};

// Clamps before scaling, so out-of-range floats saturate instead of wrapping, e.g. 0.2 gives 51
// and 1.3 gives 255.
juce::uint8 to8 (float v) { return (juce::uint8) juce::roundToInt (juce::jlimit (0.0f, 1.0f, v) * 255.0f); }

// PNG stores integers most significant byte first, so 2048 becomes 00 00 08 00.
void appendBigEndian (std::vector<unsigned char>& out, juce::uint32 v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back ((unsigned char) (v >> shift));
}

// The CRC covers the type and body but not the length, which is why the offset of the type is
// taken before it is inserted; IEND passes a null body with length 0, which is an empty range.
void appendChunk (std::vector<unsigned char>& out, const char* type, const unsigned char* body, size_t length)
{
    appendBigEndian (out, (juce::uint32) length);
    const auto typeStart = out.size();
    out.insert (out.end(), type, type + 4);
    out.insert (out.end(), body, body + length);
    appendBigEndian (out, (juce::uint32) crc32 (0, out.data() + typeStart, (uInt) (out.size() - typeStart)));
}

// One of the five PNG filters applied to a scanline; `up` is the unfiltered row above (zeros for
// the first row of a segment, which may only use the filters that ignore it).
void applyFilter (int type, const unsigned char* row, const unsigned char* up, size_t rowBytes, size_t bpp, unsigned char* out)
{
    // a is the byte one pixel to the left, b the byte above, c the byte above-left; positions
    // before the first pixel count as zero, as the PNG filters define.
    for (size_t i = 0; i < rowBytes; ++i)
    {
        const int a = i >= bpp ? row[i - bpp] : 0, b = up[i], c = i >= bpp ? up[i - bpp] : 0;
        int predictor = 0;

        switch (type)
        {
            case 1: predictor = a; break;
            case 2: predictor = b; break;
            case 3: predictor = (a + b) >> 1; break;
            case 4:
            {
                // Paeth picks whichever of a, b, c is nearest to a + b - c, preferring a then b on
                // ties; with a=10, b=20, c=15 the distances are 5, 5 and 0, so c is chosen.
                const int pa = std::abs (b - c), pb = std::abs (a - c), pc = std::abs (a + b - 2 * c);
                predictor = pa <= pb && pa <= pc ? a : (pb <= pc ? b : c);
                break;
            }
            default: break;
        }

        // The cast wraps the difference modulo 256, which is what a decoder undoes by adding the
        // predictor back.
        out[i] = (unsigned char) (row[i] - predictor);
    }
}

// The filtered scanlines (filter byte first), each filter chosen by the smallest sum of the bytes
// read as signed values, as libpng does.
std::vector<unsigned char> filterRows (const Rows& rows, size_t rowBytes, size_t bpp, int rowsPerSegment)
{
    std::vector<unsigned char> filtered;
    filtered.reserve (rows.size() * (rowBytes + 1));
    const std::vector<unsigned char> zeros (rowBytes, 0);
    std::vector<unsigned char> candidate (rowBytes), best (rowBytes);

    for (size_t y = 0; y < rows.size(); ++y)
    {
        // With rowsPerSegment 4, rows 0, 4, 8 and so on start segments.
        const auto startsSegment = y % (size_t) rowsPerSegment == 0;
        const auto* up = startsSegment ? zeros.data() : rows[y - 1];
        auto bestCost = std::numeric_limits<long>::max();
        auto bestType = 0;

        // A segment's first row may only use None or Sub, because a decoder starting there has no
        // previous row to feed Up, Average or Paeth.
        for (int type = 0; type < (startsSegment ? 2 : 5); ++type)
        {
            applyFilter (type, rows[y], up, rowBytes, bpp, candidate.data());
            long cost = 0;

            // Reading each byte as signed makes 0xFF cost 1 rather than 255, so small negative
            // residuals are cheap; the strict comparison keeps the lower filter type on ties.
            for (auto v : candidate)
                cost += std::abs ((int) (signed char) v);

            if (cost < bestCost)
            {
                bestCost = cost;
                bestType = type;
                // Swapping keeps the winning bytes without a copy; candidate is fully overwritten
                // by the next applyFilter.
                best.swap (candidate);
            }
        }

        filtered.push_back ((unsigned char) bestType);
        filtered.insert (filtered.end(), best.begin(), best.end());
    }

    return filtered;
}

// Writes the PNG with its image data compressed in segments of `rowsPerSegment` rows (a film
// strip's frames, bands of the background). Each segment starts after a full flush and its first
// row does not refer to the row above, so a reader can start decoding at any segment; the private
// ancillary chunk "sgIX" lists where each segment starts in the compressed stream. Other readers
// skip the chunk and see an ordinary PNG.
bool encode (const juce::File& file, const Format& format, const Rows& rows, int rowsPerSegment)
{
    const auto width = (size_t) format.width;
    const auto channels = format.colourType == 2 ? 3 : (format.colourType == 6 ? 4 : 1);
    // Filters step back by at least one byte even for sub-byte depths: 16-bit RGB gives 6, 8-bit
    // RGBA 4 and 8-bit indexed 1.
    const auto bpp = (size_t) juce::jmax (1, channels * format.bitDepth / 8);
    const auto rowBytes = width * bpp;
    // Zero or a negative count means one segment covering every row, which also suppresses the
    // sgIX chunk.
    rowsPerSegment = rowsPerSegment > 0 ? rowsPerSegment : (int) rows.size();
    const auto filtered = filterRows (rows, rowBytes, bpp, rowsPerSegment);

    z_stream stream {};
    if (deflateInit2 (&stream, 9, Z_DEFLATED, 15, 9, Z_FILTERED) != Z_OK)
        return false;

    // avail_out is set once and never refilled, so all output must fit in this buffer; the room
    // beyond deflateBound leaves space for the bytes the per-segment flushes add.
    std::vector<unsigned char> compressed (deflateBound (&stream, (uLong) filtered.size()) + rows.size() * 16 + 1024);
    std::vector<juce::uint32> segmentStarts;
    stream.next_out = compressed.data();
    stream.avail_out = (uInt) compressed.size();
    const auto stride = rowBytes + 1;
    auto ok = true;

    for (size_t first = 0; first < rows.size() && ok; first += (size_t) rowsPerSegment)
    {
        const auto count = juce::jmin ((size_t) rowsPerSegment, rows.size() - first);
        const auto last = first + count == rows.size();

        // The zlib header is two bytes; later segments start where the previous flush ended.
        segmentStarts.push_back (first == 0 ? 2u : (juce::uint32) stream.total_out);
        // stride includes the filter byte, so segment boundaries fall on whole filtered rows.
        stream.next_in = const_cast<Bytef*> (filtered.data() + first * stride);
        stream.avail_in = (uInt) (count * stride);
        // A full flush byte-aligns the output and clears the history window, so no later segment
        // refers to earlier data; only the last call finishes the stream and writes its checksum.
        const auto result = deflate (&stream, last ? Z_FINISH : Z_FULL_FLUSH);
        // Besides the expected return code, every input byte of the segment must have been
        // consumed, or the recorded starts would not match the stream.
        ok = (last ? result == Z_STREAM_END : result == Z_OK) && stream.avail_in == 0;
    }

    // total_out is read before deflateEnd releases the stream state.
    const auto compressedSize = (size_t) stream.total_out;
    deflateEnd (&stream);

    if (! ok)
        return false;

    std::vector<unsigned char> out { 0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a };
    std::vector<unsigned char> header;
    appendBigEndian (header, (juce::uint32) format.width);
    appendBigEndian (header, (juce::uint32) rows.size());
    // Compression method, filter method and interlace are all zero: deflate, per-row adaptive
    // filters, no interlacing.
    header.insert (header.end(), { (unsigned char) format.bitDepth, (unsigned char) format.colourType, 0, 0, 0 });
    appendChunk (out, "IHDR", header.data(), header.size());

    if (! format.palette.empty())
        appendChunk (out, "PLTE", format.palette.data(), format.palette.size());

    if (! format.transparency.empty())
        appendChunk (out, "tRNS", format.transparency.data(), format.transparency.size());

    // The sgIX body is the rows per segment followed by one start offset per segment, four bytes
    // each, so three segments give 16 bytes; offsets count within the zlib stream formed by all
    // IDAT bodies joined.
    if (segmentStarts.size() > 1)
    {
        std::vector<unsigned char> index;
        appendBigEndian (index, (juce::uint32) rowsPerSegment);

        for (auto start : segmentStarts)
            appendBigEndian (index, start);

        appendChunk (out, "sgIX", index.data(), index.size());
    }

    // Splitting into 64 KiB IDAT chunks does not move the segment offsets, since readers
    // concatenate IDAT bodies before inflating.
    constexpr size_t idatSize = 1 << 16;

    for (size_t offset = 0; offset < compressedSize; offset += idatSize)
        appendChunk (out, "IDAT", compressed.data() + offset, juce::jmin (idatSize, compressedSize - offset));

    appendChunk (out, "IEND", nullptr, 0);

    // Creates the output folder first so that writing into a fresh path does not fail for want of
    // a directory.
    file.getParentDirectory().createDirectory();
    return file.replaceWithData (out.data(), out.size());
}
} // namespace

// Ignores the fourth float of each pixel and stores each colour as a big-endian 16-bit sample,
// e.g. 0.25 becomes 16384, written as 0x40 0x00.
bool writeRgb16 (const juce::File& file, const FloatImage& image, int rowsPerSegment)
{
    std::vector<unsigned char> data ((size_t) image.width * (size_t) image.height * 6);
    Rows rows ((size_t) image.height);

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

    Format format;
    format.width = image.width;
    format.bitDepth = 16;
    format.colourType = 2;
    return encode (file, format, rows, rowsPerSegment);
}

// Always written as a single segment, so no sgIX chunk is produced.
bool writeRgba8 (const juce::File& file, const FloatImage& image)
{
    std::vector<unsigned char> data ((size_t) image.width * (size_t) image.height * 4);
    Rows rows ((size_t) image.height);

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

    Format format;
    format.width = image.width;
    format.bitDepth = 8;
    format.colourType = 6;
    return encode (file, format, rows, 0);
}

bool writeIndexed (const juce::File& file, const FloatImage& image, int maxColours, float ditherLevel, int rowsPerSegment,
                   IndexedStats& stats)
{
    // libimagequant sums its k-means passes per thread; one thread keeps the palette identical
    // from run to run and from machine to machine.
    omp_set_num_threads (1);

    // The float buffer is read with a stride of four floats per pixel, matching the RGBA layout
    // used by image.at in the other writers.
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
    // Speed 1 asks libimagequant for its slowest, most thorough search.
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

    // The dithering level applies to the remapping below, so it must be set on the result before
    // liq_write_remapped_image.
    liq_set_dithering_level (result, ditherLevel);
    std::vector<unsigned char> indices (pixelCount);
    liq_write_remapped_image (result, liqImage, indices.data(), indices.size());

    const auto* palette = liq_get_palette (result);
    // The palette is owned by the result and stays valid only until liq_result_destroy, so it is
    // copied into format before that call.
    const auto count = (int) palette->count;
    stats.quantisationError = liq_get_quantization_error (result);

    // Translucent entries first (tRNS can then stop at the last of them), each group by brightness.
    std::vector<int> order ((size_t) count);
    std::iota (order.begin(), order.end(), 0);
    // Orders translucent entries before opaque ones, translucent ones by alpha then brightness,
    // opaque ones by brightness; white gives a luma of 255000, black 0.
    const auto key = [palette] (int i)
    {
        const auto& c = palette->entries[i];
        const auto luma = 299 * c.r + 587 * c.g + 114 * c.b;
        return std::make_tuple (c.a == 255 ? 1 : 0, c.a == 255 ? 0 : (int) c.a, luma, (int) c.r, (int) c.g, (int) c.b);
    };
    // stable_sort keeps libimagequant's order among entries with identical keys, so the output
    // does not vary from run to run.
    std::stable_sort (order.begin(), order.end(), [&] (int a, int b) { return key (a) < key (b); });

    std::vector<unsigned char> newIndex ((size_t) count);
    Format format;
    format.width = image.width;
    format.bitDepth = 8;
    format.colourType = 3;

    for (int i = 0; i < count; ++i)
    {
        const auto& c = palette->entries[order[(size_t) i]];
        // newIndex maps each old palette index to its sorted position; with order {2, 0, 1}, old 2
        // becomes 0, old 0 becomes 1 and old 1 becomes 2.
        newIndex[(size_t) order[(size_t) i]] = (unsigned char) i;
        format.palette.insert (format.palette.end(), { c.r, c.g, c.b });

        // Because translucent entries come first, tRNS holds exactly the leading translucent
        // entries and PNG treats every later entry as opaque.
        if (c.a != 255)
            format.transparency.push_back (c.a);
    }

    for (auto& index : indices)
        index = newIndex[index];

    stats.colours = count;
    stats.translucentColours = (int) format.transparency.size();

    liq_result_destroy (result);
    liq_image_destroy (liqImage);
    liq_attr_destroy (attr);

    // Rows point into indices, one byte per pixel, which stays alive until encode returns.
    Rows rows ((size_t) image.height);
    for (int y = 0; y < image.height; ++y)
        rows[(size_t) y] = indices.data() + (size_t) y * (size_t) image.width;

    return encode (file, format, rows, rowsPerSegment);
}

// Rewrites an existing PNG in place with a new segment length, keeping its bit depth, colour type,
// palette and transparency table.
bool resegment (const juce::File& file, int rowsPerSegment)
{
    juce::MemoryBlock bytes;
    if (! file.loadFileAsData (bytes))
        return false;

    auto* pngPtr = png_create_read_struct (PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    auto* info = pngPtr != nullptr ? png_create_info_struct (pngPtr) : nullptr;

    // libpng reports errors by long-jumping back here, including the truncation raised by the read
    // callback, and the function then returns false without touching the file.
    if (info == nullptr || setjmp (png_jmpbuf (pngPtr)))
    {
        png_destroy_read_struct (&pngPtr, &info, nullptr);
        return false;
    }

    struct Reader
    {
        const unsigned char* data;
        size_t size, position = 0;
    } reader { static_cast<const unsigned char*> (bytes.getData()), bytes.getSize() };

    png_set_read_fn (pngPtr, &reader,
                     [] (png_structp p, png_bytep out, png_size_t length)
                     {
                         auto* r = static_cast<Reader*> (png_get_io_ptr (p));
                         // Compares against the bytes remaining rather than computing position
                         // plus length, so a huge length cannot overflow past the check.
                         if (length > r->size - r->position)
                             png_error (p, "truncated");
                         std::memcpy (out, r->data + r->position, length);
                         r->position += length;
                     });
    // The identity transform keeps samples, palette indices and bit depth exactly as stored, so
    // the rows can be re-encoded with the copied Format unchanged.
    png_read_png (pngPtr, info, PNG_TRANSFORM_IDENTITY, nullptr);

    Format format;
    format.width = (int) png_get_image_width (pngPtr, info);
    format.bitDepth = png_get_bit_depth (pngPtr, info);
    format.colourType = png_get_color_type (pngPtr, info);
    const auto height = (size_t) png_get_image_height (pngPtr, info);

    png_colorp colours = nullptr;
    int colourCount = 0;
    if (png_get_PLTE (pngPtr, info, &colours, &colourCount) != 0)
        for (int i = 0; i < colourCount; ++i)
            format.palette.insert (format.palette.end(), { colours[i].red, colours[i].green, colours[i].blue });

    png_bytep alphas = nullptr;
    int alphaCount = 0;
    // Only a table of palette alphas is carried over; tRNS is copied only when libpng returns such
    // a table.
    if (png_get_tRNS (pngPtr, info, &alphas, &alphaCount, nullptr) != 0 && alphas != nullptr)
        format.transparency.assign (alphas, alphas + alphaCount);

    const auto* rowPointers = png_get_rows (pngPtr, info);
    const Rows rows (rowPointers, rowPointers + height);
    // Interlaced files are refused because encode always declares non-interlaced data; the
    // short-circuit leaves such files unwritten.
    const auto ok = png_get_interlace_type (pngPtr, info) == PNG_INTERLACE_NONE && encode (file, format, rows, rowsPerSegment);
    // The read struct is destroyed only after encode, because rows point into the row storage
    // libpng allocated.
    png_destroy_read_struct (&pngPtr, &info, nullptr);
    return ok;
}
} // namespace png
