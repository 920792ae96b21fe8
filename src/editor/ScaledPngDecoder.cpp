/*
 * Decodes a PNG straight into a smaller premultiplied ARGB image. It averages areas horizontally
 * through precomputed column weights and vertically by adding source rows into two running target
 * rows. A film strip is a source region cut into `frames` equal pictures, each scaled to
 * frameWidth by frameHeight and stacked in the result. makePlan reads the chunks and checks the
 * request; decodeRange then pulls unfiltered rows from a ScanlineReader, converts them to floats
 * and accumulates them. A private "sgIX" chunk lets a reader start inflating at a segment
 * boundary. This lets one picture be decoded in parallel bands, and lets decodeFrames decode a
 * later frame without inflating everything before it.
 */
#include "ScaledPngDecoder.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

namespace
{
// Reads four bytes as a big-endian value, the byte order of every PNG length and size.
juce::uint32 bigEndian32 (const juce::uint8* p)
{
    return ((juce::uint32) p[0] << 24) | ((juce::uint32) p[1] << 16) | ((juce::uint32) p[2] << 8) | (juce::uint32) p[3];
}

struct Header
{
    int width = 0, height = 0, bitDepth = 0, colourType = 0, interlace = 0;
    // All 256 entries are filled for every colour type; only palette images read them.
    std::array<float, 256 * 4> palette {}; // premultiplied RGBA, 0 … 1
    // Pointers into the caller's PNG bytes, which must stay alive until decoding ends.
    std::vector<std::pair<const juce::uint8*, size_t>> compressed;

    // From the private "sgIX" chunk: the image data is compressed in segments of this many rows,
    // each starting after a full flush at the given offset of the concatenated IDAT data.
    int rowsPerSegment = 0;
    std::vector<juce::uint32> segmentStarts;
};

constexpr juce::uint8 signature[] { 0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a };

bool readChunks (const juce::uint8* bytes, size_t size, Header& header)
{
    // 33 bytes is the 8-byte signature plus the smallest IHDR chunk (12 bytes of framing and a
    // 13-byte body).
    if (size < 33 || std::memcmp (bytes, signature, 8) != 0)
        return false;

    // A palette entry with no PLTE data stays black, and one with no tRNS data stays opaque.
    std::array<juce::uint8, 256 * 3> rgb {};
    std::array<juce::uint8, 256> alpha;
    alpha.fill (255);
    bool sawHeader = false;

    // Each chunk is a 4-byte length, a 4-byte type, the body and a 4-byte CRC; the CRC is skipped
    // over.
    for (size_t offset = 8; offset + 12 <= size;)
    {
        const auto length = (size_t) bigEndian32 (bytes + offset);
        const auto* type = bytes + offset + 4;
        const auto* body = bytes + offset + 8;

        // Written as a subtraction so that a huge length cannot wrap the sum; the loop condition
        // guarantees size - offset >= 12.
        if (length > size - offset - 12)
            return false;

        if (std::memcmp (type, "IHDR", 4) == 0 && length >= 13)
        {
            header.width = (int) bigEndian32 (body);
            header.height = (int) bigEndian32 (body + 4);
            header.bitDepth = body[8];
            header.colourType = body[9];
            header.interlace = body[12];
            sawHeader = true;
        }
        else if (std::memcmp (type, "PLTE", 4) == 0)
        {
            std::memcpy (rgb.data(), body, juce::jmin (length, rgb.size()));
        }
        else if (std::memcmp (type, "tRNS", 4) == 0 && header.colourType == 3)
        {
            std::memcpy (alpha.data(), body, juce::jmin (length, alpha.size()));
        }
        else if (std::memcmp (type, "sgIX", 4) == 0 && length >= 8 && length % 4 == 0)
        {
            header.rowsPerSegment = (int) bigEndian32 (body);

            for (size_t i = 4; i < length; i += 4)
                header.segmentStarts.push_back (bigEndian32 (body + i));
        }
        else if (std::memcmp (type, "IDAT", 4) == 0)
        {
            // In file order, the IDAT bodies together form one zlib stream.
            header.compressed.emplace_back (body, length);
        }
        else if (std::memcmp (type, "IEND", 4) == 0)
        {
            break;
        }

        offset += 12 + length;
    }

    // Premultiplies each entry: red 200 with alpha 128 gives 200 / 255 × 0.502, about 0.394.
    for (size_t i = 0; i < 256; ++i)
    {
        const auto a = (float) alpha[i] / 255.0f;
        header.palette[i * 4 + 0] = (float) rgb[i * 3 + 0] / 255.0f * a;
        header.palette[i * 4 + 1] = (float) rgb[i * 3 + 1] / 255.0f * a;
        header.palette[i * 4 + 2] = (float) rgb[i * 3 + 2] / 255.0f * a;
        header.palette[i * 4 + 3] = a;
    }

    // Fails without IHDR, with a zero width or height, or without image data.
    return sawHeader && header.width > 0 && header.height > 0 && ! header.compressed.empty();
}

int channelsOf (int colourType)
{
    switch (colourType)
    {
        case 0: return 1; // grey
        case 2: return 3; // RGB
        case 3: return 1; // palette
        case 4: return 2; // grey and alpha
        case 6: return 4; // RGBA
        default: return 0;
    }
}

/** Hands out the inflated scanlines, filter byte removed and unfiltered. It inflates many rows at a
    time: zlib's fast path needs room for a few hundred bytes, more than one narrow strip row. It
    starts at row 0 or at the first row of a segment of the "sgIX" index; such a row must not refer
    to the row above, which the reader has not seen. */
class ScanlineReader
{
public:
    // Inflates about 64 KiB of rows at a time. An 8-bit RGBA row 100 pixels wide has a stride of
    // 401 bytes, so 163 rows fit. `previous` starts as zeros, which PNG defines as the row above
    // row 0.
    ScanlineReader (const Header& h, size_t rowBytesToUse, int bytesPerPixelToUse, int startRow)
        : header (h),
          rowBytes (rowBytesToUse),
          stride (rowBytesToUse + 1),
          bytesPerPixel (bytesPerPixelToUse),
          rowsPerChunk (juce::jmax ((size_t) 1, (size_t) 65536 / stride)),
          inflated (rowsPerChunk * stride),
          previous (stride, 0)
    {
        // Row 0 reads the whole stream, zlib header included.
        if (startRow == 0)
        {
            ok = inflateInit (&stream) == Z_OK;
            return;
        }

        // Without segments the index is set past the end, so the test below returns before it
        // divides by zero.
        const auto segment = h.rowsPerSegment > 0 ? (size_t) (startRow / h.rowsPerSegment) : h.segmentStarts.size();

        // Returning here leaves `ok` false, so next() yields nothing and decoding fails.
        if (segment >= h.segmentStarts.size() || startRow % h.rowsPerSegment != 0)
            return;

        firstRow = startRow;

        // A segment holds raw deflate blocks: the zlib header and check value belong to the whole stream.
        size_t offset = h.segmentStarts[segment];

        // Turns an offset into the joined IDAT data into a chunk and an offset inside it. With
        // 8192-byte chunks, offset 20000 lands in chunk 2 at 3616.
        for (; nextChunk < h.compressed.size() && offset >= h.compressed[nextChunk].second; ++nextChunk)
            offset -= h.compressed[nextChunk].second;

        if (nextChunk == h.compressed.size())
            return;

        stream.next_in = const_cast<Bytef*> (h.compressed[nextChunk].first + offset);
        stream.avail_in = (uInt) (h.compressed[nextChunk].second - offset);
        ++nextChunk;
        restarted = true;
        // -15 selects raw deflate with a 32 KiB window.
        ok = inflateInit2 (&stream, -15) == Z_OK;
    }

    ~ScanlineReader() { inflateEnd (&stream); }

    const juce::uint8* next()
    {
        if (! ok)
            return nullptr;

        // Refills only when every buffered row has been handed out.
        if (rowIndex == rowsAvailable && ! refill())
            return nullptr;

        auto* line = inflated.data() + rowIndex * stride;
        // For the first row of a buffer, the row above is the copy that refill() saved from the
        // last buffer.
        const auto* up = rowIndex > 0 ? line - stride + 1 : previous.data() + 1;
        ++rowIndex;

        // Only the first row after a restart is checked. Filters 0 (none) and 1 (left) do not read
        // the row above, which here would be wrong zeros.
        if (std::exchange (restarted, false) && line[0] > 1)
            return nullptr;

        if (! unfilter (line[0], line + 1, up))
            return nullptr;

        return line + 1;
    }

private:
    // Returns false on a zlib error or when no complete row arrives.
    bool refill()
    {
        // The last row of the previous chunk is the one above the first row of the next.
        if (rowsAvailable > 0)
            std::memcpy (previous.data(), inflated.data() + (rowsAvailable - 1) * stride, stride);

        stream.next_out = inflated.data();
        stream.avail_out = (uInt) inflated.size();

        // Feeds the next IDAT chunk whenever input runs out, until the buffer is full.
        while (stream.avail_out > 0)
        {
            if (stream.avail_in == 0)
            {
                if (nextChunk >= header.compressed.size())
                    break;

                stream.next_in = const_cast<Bytef*> (header.compressed[nextChunk].first);
                stream.avail_in = (uInt) header.compressed[nextChunk].second;
                ++nextChunk;
            }

            const auto result = inflate (&stream, Z_NO_FLUSH);

            if (result == Z_STREAM_END)
                break;

            if (result != Z_OK)
                return false;
        }

        // Counts whole rows only; a part row at the end of the stream is dropped.
        rowsAvailable = (inflated.size() - stream.avail_out) / stride;
        rowIndex = 0;
        return rowsAvailable > 0;
    }

    // Undoes PNG filter types 0 to 4 (none, left, up, average, Paeth) in place. `bpp` is whole
    // bytes per pixel, so 16-bit samples are filtered byte by byte.
    bool unfilter (juce::uint8 filter, juce::uint8* row, const juce::uint8* up) const
    {
        const auto bpp = (size_t) bytesPerPixel;

        switch (filter)
        {
            case 0: return true;
            case 1:
                for (size_t i = bpp; i < rowBytes; ++i)
                    row[i] = (juce::uint8) (row[i] + row[i - bpp]);
                return true;
            case 2:
                for (size_t i = 0; i < rowBytes; ++i)
                    row[i] = (juce::uint8) (row[i] + up[i]);
                return true;
            case 3:
                for (size_t i = 0; i < bpp; ++i)
                    row[i] = (juce::uint8) (row[i] + (up[i] >> 1));
                for (size_t i = bpp; i < rowBytes; ++i)
                    row[i] = (juce::uint8) (row[i] + ((row[i - bpp] + up[i]) >> 1));
                return true;
            case 4:
                for (size_t i = 0; i < bpp; ++i)
                    row[i] = (juce::uint8) (row[i] + up[i]);
                for (size_t i = bpp; i < rowBytes; ++i)
                {
                    const int a = row[i - bpp], b = up[i], c = up[i - bpp];
                    // The Paeth predictor: p = a + b - c, so pa = |b - c|, pb = |a - c| and pc =
                    // |a + b - 2c|. Ties go to a, then b.
                    const int pa = std::abs (b - c), pb = std::abs (a - c), pc = std::abs (a + b - 2 * c);
                    row[i] = (juce::uint8) (row[i] + (pa <= pb && pa <= pc ? a : (pb <= pc ? b : c)));
                }
                return true;
            default: return false;
        }
    }

    const Header& header;
    const size_t rowBytes, stride;
    const int bytesPerPixel;
    const size_t rowsPerChunk;
    std::vector<juce::uint8> inflated, previous;
    size_t rowIndex = 0, rowsAvailable = 0;

public:
    /** The row that next() hands out first. */
    int firstRow = 0;

private:
    // Zero-initialised, so zlib uses its default allocator.
    z_stream stream {};
    size_t nextChunk = 0;
    bool ok = false, restarted = false;
};

/** The first row of the segment that holds `row`, or 0 when the PNG has no segments. */
int segmentStartFor (const Header& h, int row)
{
    // With 64 rows per segment, row 200 gives 192. Rows past the index use its last segment.
    if (h.rowsPerSegment <= 0 || h.segmentStarts.empty())
        return 0;

    return (int) juce::jmin ((size_t) (row / h.rowsPerSegment), h.segmentStarts.size() - 1) * h.rowsPerSegment;
}

/** Premultiplied RGBA floats of columns [x0, x0 + count) of one unfiltered scanline. */
void convertRow (const Header& h, const juce::uint8* row, int x0, int count, float* out)
{
    // Output is four premultiplied floats per pixel. 16-bit samples are read big-endian and scaled
    // by 1 / 65535.
    const auto wide = h.bitDepth == 16;
    const auto channels = channelsOf (h.colourType);
    const auto sampleBytes = wide ? 2 : 1;
    const auto scale = wide ? 1.0f / 65535.0f : 1.0f / 255.0f;

    if (h.colourType == 3)
    {
        // Palette entries are already premultiplied floats, so each pixel copies one entry.
        for (int i = 0; i < count; ++i, out += 4)
            std::memcpy (out, h.palette.data() + (size_t) row[x0 + i] * 4, 4 * sizeof (float));

        return;
    }

    if (h.colourType == 2 && wide)
    {
        // The background's form; the general loop below is several times slower for it.
        const auto* p = row + (size_t) x0 * 6;

        for (int i = 0; i < count; ++i, out += 4, p += 6)
        {
            out[0] = (float) ((p[0] << 8) | p[1]) * scale;
            out[1] = (float) ((p[2] << 8) | p[3]) * scale;
            out[2] = (float) ((p[4] << 8) | p[5]) * scale;
            out[3] = 1.0f;
        }

        return;
    }

    auto sample = [&] (int x, int channel)
    {
        // A sample's byte position is (x × channels + channel) × sampleBytes.
        const auto* p = row + ((size_t) x * (size_t) channels + (size_t) channel) * (size_t) sampleBytes;
        return (float) (wide ? ((p[0] << 8) | p[1]) : p[0]) * scale;
    };

    for (int i = 0; i < count; ++i, out += 4)
    {
        const auto x = x0 + i;

        switch (h.colourType)
        {
            case 0:
                out[0] = out[1] = out[2] = sample (x, 0);
                out[3] = 1.0f;
                break;
            case 4:
            {
                const auto a = sample (x, 1);
                out[0] = out[1] = out[2] = sample (x, 0) * a;
                out[3] = a;
                break;
            }
            case 2:
                out[0] = sample (x, 0);
                out[1] = sample (x, 1);
                out[2] = sample (x, 2);
                out[3] = 1.0f;
                break;
            // Only colour type 6 (RGBA) reaches this case, since palette images return above and
            // makePlan refuses the rest.
            default:
            {
                const auto a = sample (x, 3);
                out[0] = sample (x, 0) * a;
                out[1] = sample (x, 1) * a;
                out[2] = sample (x, 2) * a;
                out[3] = a;
                break;
            }
        }
    }
}

/** Weights that average source columns into each target column; each target's weights sum to 1. */
struct HorizontalTaps
{
    // A box filter. With a source 10 wide and a target 4 wide the ratio is 2.5. Target column 1
    // covers [2.5, 5): source 2 gets 0.5 / 2.5 = 0.2, and sources 3 and 4 get 0.4 each, for a sum
    // of 1.
    HorizontalTaps (int sourceWidth, int targetWidth)
    {
        const auto ratio = (double) sourceWidth / (double) targetWidth;
        starts.reserve ((size_t) targetWidth + 1);

        for (int dx = 0; dx < targetWidth; ++dx)
        {
            // `starts` marks where each target column's taps begin; the final entry ends the last
            // column.
            starts.push_back (taps.size());
            const auto lo = dx * ratio, hi = (dx + 1) * ratio;

            for (auto sx = (int) lo; sx < sourceWidth && (double) sx < hi; ++sx)
            {
                const auto overlap = juce::jmin (hi, (double) sx + 1.0) - juce::jmax (lo, (double) sx);

                // Drops slivers left by floating-point rounding at column edges.
                if (overlap > 1.0e-9)
                    taps.push_back ({ sx, (float) (overlap / ratio) });
            }
        }

        starts.push_back (taps.size());
    }

    struct Tap
    {
        int source;
        float weight;
    };

    std::vector<Tap> taps;
    std::vector<size_t> starts;
};
/** The checked geometry of a request on one PNG. */
struct Plan
{
    juce::Rectangle<int> region;
    int frames = 1, sourceFrameHeight = 0, tw = 0, th = 0, bytesPerPixel = 0;
    size_t rowBytes = 0;
};

// Refuses interlaced images, depths other than 8 and 16, and 16-bit palettes.
bool makePlan (const void* pngData, size_t size, const ScaledPngDecoder::Request& request, Header& h, Plan& plan)
{
    if (pngData == nullptr || ! readChunks (static_cast<const juce::uint8*> (pngData), size, h))
        return false;

    const auto channels = channelsOf (h.colourType);

    if (channels == 0 || h.interlace != 0 || (h.bitDepth != 8 && h.bitDepth != 16) || (h.colourType == 3 && h.bitDepth != 8))
        return false;

    // An empty sourceRegion means the whole image.
    plan.region = request.sourceRegion.isEmpty() ? juce::Rectangle<int> (h.width, h.height) : request.sourceRegion;
    plan.frames = request.frames;

    // The region must lie inside the image and split into whole frames of equal height.
    if (plan.frames < 1 || ! juce::Rectangle<int> (h.width, h.height).contains (plan.region) || plan.region.getHeight() % plan.frames != 0)
        return false;

    plan.sourceFrameHeight = plan.region.getHeight() / plan.frames;
    plan.tw = request.frameWidth;
    plan.th = request.frameHeight;

    // Targets may only be the same size as a frame or smaller; nothing is enlarged.
    if (plan.tw < 1 || plan.th < 1 || plan.tw > plan.region.getWidth() || plan.th > plan.sourceFrameHeight)
        return false;

    // 16-bit RGBA gives 4 × 16 / 8 = 8 bytes per pixel. rowBytes spans the whole image width,
    // because scanlines are always whole rows.
    plan.bytesPerPixel = channels * h.bitDepth / 8;
    plan.rowBytes = (size_t) h.width * (size_t) plan.bytesPerPixel;
    return true;
}

/** Writes target rows [firstTarget, endTarget) of the whole strip (line pointers of `pixels` count
    from row 0 of the strip) from region rows [firstSource, endSource), reading from `readerStart`.
    Source rows that straddle the edge of the range also add to rows outside it; those are dropped. */
bool decodeRange (const Header& h, const Plan& plan, int firstTarget, int endTarget, int firstSource, int endSource, int readerStart,
                  const juce::Image::BitmapData& pixels)
{
    ScanlineReader reader (h, plan.rowBytes, plan.bytesPerPixel, readerStart);

    const auto& region = plan.region;
    const auto tw = plan.tw, th = plan.th, sourceFrameHeight = plan.sourceFrameHeight;
    const HorizontalTaps taps (region.getWidth(), tw);
    const auto sw = (size_t) region.getWidth();
    // Two running target rows at source width. Horizontal weighting happens only when a row is
    // written out.
    std::vector<float> source (sw * 4), rows (sw * 4 * 2, 0.0f);
    float* accumulator[2] { rows.data(), rows.data() + sw * 4 };
    const auto verticalScale = (double) th / (double) sourceFrameHeight;

    // Rows outside the range are not written, but the accumulators always rotate, which keeps the
    // row bookkeeping correct.
    auto emitRow = [&] (int targetRow)
    {
        if (targetRow >= firstTarget && targetRow < endTarget)
        {
            auto* line = reinterpret_cast<juce::PixelARGB*> (pixels.getLinePointer (targetRow));
            const auto* acc = accumulator[0];

            for (int dx = 0; dx < tw; ++dx)
            {
                float sum[4] {};

                for (auto t = taps.starts[(size_t) dx]; t < taps.starts[(size_t) dx + 1]; ++t)
                {
                    const auto* p = acc + (size_t) taps.taps[t].source * 4;
                    const auto w = taps.taps[t].weight;
                    sum[0] += p[0] * w;
                    sum[1] += p[1] * w;
                    sum[2] += p[2] * w;
                    sum[3] += p[3] * w;
                }

                // Values are never negative, so adding a half and truncating rounds.
                const auto a = juce::jmin (255, (int) (sum[3] * 255.0f + 0.5f));
                // No colour is allowed above alpha, so every pixel stays valid premultiplied data.
                auto channel = [a] (float v) { return (juce::uint8) juce::jmin (a, (int) (v * 255.0f + 0.5f)); };
                line[dx].setARGB ((juce::uint8) a, channel (sum[0]), channel (sum[1]), channel (sum[2]));
            }
        }

        // The next target row moves to the front, and the freed buffer is cleared to collect the
        // one after.
        std::swap (accumulator[0], accumulator[1]);
        std::fill (accumulator[1], accumulator[1] + sw * 4, 0.0f);
    };

    // Adds weight × the converted source row into an accumulator.
    auto addTo = [count = (int) sw * 4, from = source.data()] (float* acc, float weight)
    { juce::FloatVectorOperations::addWithMultiply (acc, from, weight, count); };

    // Rows from the reader's start up to firstSource are still inflated and unfiltered, because
    // later rows depend on them; they are then skipped.
    for (int y = reader.firstRow; y < region.getY() + endSource; ++y)
    {
        const auto* row = reader.next();

        if (row == nullptr)
            return false;

        if (y < region.getY() + firstSource)
            continue;

        const auto local = y - region.getY();
        const auto frame = local / sourceFrameHeight;
        const auto ly = local % sourceFrameHeight;
        // `base` is the first target row of this frame in the stacked result.
        const auto base = frame * th;

        // Clears both accumulators at each frame's first row, so no frame blends into the next.
        if (ly == 0)
            std::fill (rows.begin(), rows.end(), 0.0f);

        convertRow (h, row, region.getX(), region.getWidth(), source.data());

        // This source row covers [a, b) of the frame's target rows: part of one row, or the end of
        // one and the start of the next (never more, since nothing is enlarged). accumulator[0]
        // always collects target row `first`.
        const auto a = ly * verticalScale;
        // With a frame height of 10 and th = 4, the scale is 0.4. Row ly = 2 covers [0.8, 1.2): it
        // adds 0.2 to target row 0 and 0.2 to row 1. Rows 0 and 1 add 0.4 each, so row 0 gets 1.0
        // in all and is written out.
        const auto b = juce::jmin ((ly + 1) * verticalScale, (double) th);
        const auto first = juce::jmin (th - 1, (int) a);
        const auto spills = b > first + 1 + 1.0e-9 && first + 1 < th;

        addTo (accumulator[0], (float) ((spills ? first + 1 : b) - a));

        if (spills)
            addTo (accumulator[1], (float) (b - (first + 1)));

        // A target row is complete once a source row reaches its lower edge.
        if (b >= first + 1 - 1.0e-9 || ly == sourceFrameHeight - 1)
            emitRow (base + first);
    }

    return true;
}
} // namespace

// Reads only the first chunk, so IHDR must follow the signature directly; otherwise the rectangle
// is empty.
juce::Rectangle<int> ScaledPngDecoder::imageBounds (const void* pngData, size_t size)
{
    const auto* bytes = static_cast<const juce::uint8*> (pngData);

    if (size < 24 || std::memcmp (bytes, signature, 8) != 0 || std::memcmp (bytes + 12, "IHDR", 4) != 0)
        return {};

    return { (int) bigEndian32 (bytes + 16), (int) bigEndian32 (bytes + 20) };
}

juce::Image ScaledPngDecoder::decode (const void* pngData, size_t size, const Request& request, int threads)
{
    Header h;
    Plan plan;

    if (! makePlan (pngData, size, request, h, plan))
        return {};

    // The frames are stacked vertically, each th rows high.
    juce::Image result (juce::Image::ARGB, plan.tw, plan.th * plan.frames, false, juce::SoftwareImageType());
    const juce::Image::BitmapData pixels (result, juce::Image::BitmapData::writeOnly);

    // A single picture of a PNG written in segments decodes in bands, one reader per band.
    const auto bands = plan.frames == 1 && h.segmentStarts.size() > 1 ? juce::jlimit (1, plan.th, threads) : 1;

    if (bands == 1)
        return decodeRange (h, plan, 0, plan.th * plan.frames, 0, plan.region.getHeight(), 0, pixels) ? result : juce::Image();

    const auto inverseScale = (double) plan.sourceFrameHeight / (double) plan.th;
    std::vector<char> succeeded ((size_t) bands, 0);
    std::vector<std::thread> helpers;

    auto decodeBand = [&] (int band)
    {
        // With th = 100 and 4 bands, band 1 writes target rows 25 to 49.
        const auto firstTarget = plan.th * band / bands, endTarget = plan.th * (band + 1) / bands;
        // One source row more on each side than the arithmetic needs, against rounding.
        const auto firstSource = juce::jmax (0, (int) (firstTarget * inverseScale) - 1);
        const auto endSource = juce::jmin (plan.sourceFrameHeight, (int) std::ceil (endTarget * inverseScale) + 1);
        // Starts at the segment that holds the band's first source row, in image row numbers; rows
        // before it in that segment are read and skipped.
        const auto start = firstSource == 0 ? 0 : segmentStartFor (h, plan.region.getY() + firstSource);
        // Bands write disjoint rows of one bitmap. `succeeded` holds chars, so each thread writes
        // its own element.
        succeeded[(size_t) band] = decodeRange (h, plan, firstTarget, endTarget, firstSource, endSource, start, pixels) ? 1 : 0;
    };

    for (int band = 1; band < bands; ++band)
        helpers.emplace_back (decodeBand, band);

    // The calling thread decodes band 0 while the helper threads do the others.
    decodeBand (0);

    for (auto& helper : helpers)
        helper.join();

    // If any band fails, no image is returned.
    return std::all_of (succeeded.begin(), succeeded.end(), [] (char ok) { return ok != 0; }) ? result : juce::Image();
}

// Fills frames [firstFrame, firstFrame + frameCount) of a target that already has the full strip's
// format and size; other rows are left untouched.
bool ScaledPngDecoder::decodeFrames (const void* pngData, size_t size, const Request& request, int firstFrame, int frameCount,
                                     juce::Image& target)
{
    Header h;
    Plan plan;

    if (! makePlan (pngData, size, request, h, plan) || firstFrame < 0 || frameCount < 1 || firstFrame + frameCount > plan.frames
        || target.getFormat() != juce::Image::ARGB || target.getWidth() != plan.tw || target.getHeight() != plan.th * plan.frames)
        return false;

    const auto firstSource = firstFrame * plan.sourceFrameHeight;
    // `start` is an image row, so the region's offset is added before the segment lookup.
    const auto start = firstFrame == 0 ? 0 : plan.region.getY() + firstSource;

    // Only a segment that starts exactly at the frame saves inflating everything before it.
    if (start != 0 && segmentStartFor (h, start) != start)
        return false;

    const juce::Image::BitmapData pixels (target, juce::Image::BitmapData::writeOnly);
    return decodeRange (h, plan, firstFrame * plan.th, (firstFrame + frameCount) * plan.th, firstSource,
                        firstSource + frameCount * plan.sourceFrameHeight, start, pixels);
}
