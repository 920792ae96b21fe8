#pragma once

#include <JuceHeader.h>

/** Decodes a PNG straight into the size it will be shown at, without ever holding the full-size
    picture: rows are inflated one at a time and area-averaged into the smaller image. A region of
    the source is split into `frames` equal vertical frames (film strips), each shrunk on its own, so
    frame boundaries stay exact. Reads 8- and 16-bit grey, RGB, grey-alpha, RGBA and 8-bit palette
    images without interlacing; for anything else it returns an invalid image and the caller falls
    back to the framework's decoder. Never enlarges: a target larger than the source is an error.
    PNGs written in independently compressed segments (the asset generator's private "sgIX" chunk)
    can be decoded a frame at a time. */
class ScaledPngDecoder
{
public:
    struct Request
    {
        juce::Rectangle<int> sourceRegion; // empty means the whole image
        int frames = 1;
        int frameWidth = 0; // target size of one frame
        int frameHeight = 0;
    };

    /** A request for a single picture of a PNG written in segments is split into bands of rows
        decoded on `threads` threads (the calling one included). */
    static juce::Image decode (const void* pngData, size_t size, const Request& request, int threads = 1);

    /** Decodes frames [firstFrame, firstFrame + frameCount) of the request into their place in
        `target`, an ARGB image of frameWidth × (frameHeight × frames); its other rows stay as they
        are. A range that starts after frame 0 is reached without inflating what comes before only
        in a PNG whose "sgIX" index has a segment starting at that frame; false otherwise, and when
        the PNG cannot be read (the rows of the range may then be partly written). */
    static bool decodeFrames (const void* pngData, size_t size, const Request& request, int firstFrame, int frameCount,
                              juce::Image& target);

    /** Width and height of a PNG from its header, or an empty rectangle when it is not one. */
    static juce::Rectangle<int> imageBounds (const void* pngData, size_t size);
};
