/*
 * Tests for ScaledPngDecoder and EditorArtwork that encode synthetic images to PNG with pngOf,
 * decode them at a requested frame size, and compare pixels with expected colours, with the
 * framework's decoder, or with another decode of the same bytes. The decoder is run on the whole
 * image, frame by frame through decodeFrames, and in bands over several threads. Bad input must
 * yield an invalid image or false. The EditorArtwork tests check that knob frame sizes match the
 * layout, that sets for one width are shared, and that knob strips fill in frame by frame until
 * complete.
 */
#include <JuceHeader.h>
#include <OvalmistAssets.h>
#include <gtest/gtest.h>

#include <cstring>

#include "WidgetTestSupport.h"
#include "editor/EditorArtwork.h"
#include "editor/EditorLayout.h"
#include "editor/PluginEditor.h"
#include "editor/ScaledPngDecoder.h"

namespace
{
// Feeds the decoder real PNG bytes made in memory, so tests can build any picture without files on
// disk.
juce::MemoryBlock pngOf (const juce::Image& image)
{
    juce::MemoryOutputStream out;
    juce::PNGImageFormat().writeImageToStream (image, out);
    return out.getMemoryBlock();
}

// The default empty region is passed through unchanged. Tests that crop pass a rectangle in source
// pixels.
juce::Image decode (const juce::MemoryBlock& png, int frames, int frameWidth, int frameHeight, juce::Rectangle<int> region = {})
{
    ScaledPngDecoder::Request request;
    request.sourceRegion = region;
    request.frames = frames;
    request.frameWidth = frameWidth;
    request.frameHeight = frameHeight;
    return ScaledPngDecoder::decode (png.getData(), png.getSize(), request);
}

TEST (ScaledPngDecoder, ShrinksEveryFrameOnItsOwnWithoutBleedingIntoItsNeighbours)
{
    // Frames of solid, very different colours, with a non-integer shrink of both sides.
    const auto strip = widgettest::makeStrip (12, 37, 29);

    // Both formats are tried so the decoder sees sources written with and without an alpha
    // channel.
    for (auto type : { juce::Image::ARGB, juce::Image::RGB })
    {
        const auto source = strip.convertedToFormat (type);
        // The source frame is 37x29 and the target is 23x17, a non-integer shrink. The output is
        // one frame wide and 12 * 17 = 204 rows tall.
        const auto image = decode (pngOf (source), 12, 23, 17);
        ASSERT_TRUE (image.isValid()) << type;
        ASSERT_EQ (image.getWidth(), 23);
        ASSERT_EQ (image.getHeight(), 12 * 17);

        // Samples at rows 0 and 16 lie on a frame's edge rows. Colour averaged in from the frame
        // above or below would miss the tolerance of 1.
        for (int frame = 0; frame < 12; ++frame)
            for (int y : { 0, 8, 16 })
                for (int x : { 0, 11, 22 })
                    EXPECT_TRUE (widgettest::near (image.getPixelAt (x, frame * 17 + y), widgettest::frameColour (frame), 1))
                        << "frame " << frame << " at " << x << "," << y << " type " << type;
    }
}

TEST (ScaledPngDecoder, AveragesTheAreaEachTargetPixelCovers)
{
    // A one-pixel checkerboard halved becomes even grey; a translucent one keeps half its cover.
    juce::Image checker (juce::Image::ARGB, 64, 64, true);

    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            checker.setPixelAt (x, y, (x + y) % 2 == 0 ? juce::Colours::white : juce::Colours::black);

    // Halving 64 to 32 makes each target pixel cover a 2x2 block of two white and two black
    // pixels. (255 + 255 + 0 + 0) / 4 is about 128, which is 0x80.
    auto grey = decode (pngOf (checker), 1, 32, 32);
    ASSERT_TRUE (grey.isValid());
    EXPECT_TRUE (widgettest::near (grey.getPixelAt (5, 7), juce::Colour (0xff808080), 1));

    juce::Image holes (juce::Image::ARGB, 64, 64, true);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if ((x + y) % 2 == 0)
                holes.setPixelAt (x, y, juce::Colours::red);

    // Each 2x2 block holds two opaque red and two transparent pixels, so alpha averages to about
    // 128. Colour is weighted by cover, so the red channel stays near 255 rather than being
    // halved.
    auto half = decode (pngOf (holes), 1, 32, 32);
    const auto pixel = half.getPixelAt (10, 10);
    EXPECT_NEAR (pixel.getAlpha(), 128, 1);
    EXPECT_GT (pixel.getRed(), 250); // un-premultiplied it is still pure red
    EXPECT_LT (pixel.getGreen(), 3);
}

TEST (ScaledPngDecoder, ARegionComesOutAtTheRequestedSize)
{
    juce::Image picture (juce::Image::RGB, 100, 60, true);
    {
        juce::Graphics g (picture);
        g.fillAll (juce::Colours::blue);
        g.setColour (juce::Colours::yellow);
        g.fillRect (20, 10, 40, 40);
    }

    // The region is exactly the yellow square, shrunk from 40x40 to 20x20. Any blue pulled in from
    // outside the region would show at the sampled edges.
    const auto inner = decode (pngOf (picture), 1, 20, 20, { 20, 10, 40, 40 });
    ASSERT_TRUE (inner.isValid());
    EXPECT_EQ (inner.getBounds(), juce::Rectangle<int> (20, 20));

    for (int y = 0; y < 20; y += 3)
        for (int x = 0; x < 20; x += 3)
            EXPECT_TRUE (widgettest::near (inner.getPixelAt (x, y), juce::Colours::yellow, 1)) << x << "," << y;
}

// With the frame size equal to the source, nothing is scaled. Every seventh row and third column
// must agree with the framework's decoder within 2.
TEST (ScaledPngDecoder, PaletteStripAtFullSizeMatchesTheFrameworkDecoder)
{
    int size = 0;
    const auto* data = OvalmistAssets::getNamedResource ("knob_mix_png", size);
    ASSERT_NE (data, nullptr);

    const auto reference = juce::ImageFileFormat::loadFrom (data, (size_t) size);
    ScaledPngDecoder::Request request;
    request.frames = 128;
    request.frameWidth = reference.getWidth();
    // Integer division assumes the embedded strip's height is a multiple of 128.
    request.frameHeight = reference.getHeight() / 128;
    const auto ours = ScaledPngDecoder::decode (data, (size_t) size, request);
    ASSERT_TRUE (ours.isValid());
    ASSERT_EQ (ours.getBounds(), reference.getBounds());

    int differing = 0;
    for (int y = 0; y < reference.getHeight(); y += 7)
        for (int x = 0; x < reference.getWidth(); x += 3)
            differing += widgettest::near (ours.getPixelAt (x, y), reference.getPixelAt (x, y), 2) ? 0 : 1;

    EXPECT_EQ (differing, 0);
}

// makeStrip (4, 10, 10) gives a 10-pixel-wide, 40-row strip of four 10x10 frames.
TEST (ScaledPngDecoder, RefusesWhatItCannotDoInsteadOfGuessing)
{
    const auto png = pngOf (widgettest::makeStrip (4, 10, 10));
    juce::MemoryBlock truncated (png.getData(), png.getSize() / 2);
    juce::MemoryBlock garbage (200);
    garbage.fillWith (0x5a);

    EXPECT_FALSE (decode (truncated, 4, 5, 5).isValid());
    EXPECT_FALSE (decode (garbage, 1, 5, 5).isValid());
    // A frame width of 20 from a 10-wide source would enlarge it.
    EXPECT_FALSE (decode (png, 4, 20, 5).isValid()) << "enlarging";
    EXPECT_FALSE (decode (png, 3, 5, 5).isValid()) << "40 rows are not 3 equal frames";
    // The region reaches x = 15 and y = 15, past the 10-pixel width.
    EXPECT_FALSE (decode (png, 1, 5, 5, { 5, 5, 10, 10 }).isValid()) << "region outside the image";
    EXPECT_FALSE (ScaledPngDecoder::decode (nullptr, 0, {}).isValid());
    // The valid case shows each refusal above comes from its one faulty argument, not from the PNG
    // itself.
    EXPECT_TRUE (decode (png, 4, 5, 5).isValid());
}

TEST (EditorArtwork, KnobFramesAreMadeAtTheSizeTheKnobsDrawThem)
{
    namespace layout = saltmeadow::EditorLayout;

    // For each width, s is the scale from the 1888-pixel design width. For example, 944 gives 0.5,
    // and the knob's layout rectangle is scaled by it.
    for (int width : { 472, 944, 1510 })
    {
        const auto s = (float) width / 1888.0f;
        const auto place = layout::rateKnob.scaled (s);
        const auto frame = EditorArtwork::knobFrameSizeFor (EditorArtwork::rateStrip, width);

        // One side fills the control exactly and the other fits, so the knob draws at a scale of 1.
        const auto fit = juce::jmin ((float) place.getWidth() / (float) frame.getWidth(),
                                     (float) place.getHeight() / (float) frame.getHeight());
        EXPECT_FLOAT_EQ (fit, 1.0f) << width;
    }

    // At full size the stored frames are small enough already and keep their size.
    EXPECT_EQ (EditorArtwork::knobFrameSizeFor (EditorArtwork::feedbackStrip, 1888), juce::Rectangle<int> (268, 276));
}

TEST (EditorArtwork, SetsAreSharedAndMadeForTheirWidth)
{
    // Asking twice for the same width must return the same shared object, not two decodes.
    const auto a = EditorArtwork::forWindowWidth (600);
    const auto b = EditorArtwork::forWindowWidth (600);
    EXPECT_EQ (a.get(), b.get());
    EXPECT_EQ (a->background.getWidth(), 600);
    // The background keeps the 1888x1032 proportion: 600 * 1032 / 1888 is about 327.97, truncated
    // to 327.
    EXPECT_EQ (a->background.getHeight(), (int) (600 * 1032.0 / 1888.0));
    EXPECT_EQ (a->knobStrips[EditorArtwork::mixStrip]->image().getHeight() % EditorArtwork::knobFrames, 0);

    for (const auto& strip : a->switchStrips)
        EXPECT_TRUE (strip.isValid());
}
} // namespace

namespace
{
juce::MemoryBlock embeddedPng (const char* name)
{
    int size = 0;
    const auto* data = OvalmistAssets::getNamedResource (name, size);
    return { data, (size_t) size };
}

// Compares rows byte for byte, with no tolerance. It assumes both images are ARGB at 4 bytes per
// pixel and as wide as a.
bool sameRows (const juce::Image& a, const juce::Image& b, int firstRow, int rowCount)
{
    const juce::Image::BitmapData pa (a, juce::Image::BitmapData::readOnly), pb (b, juce::Image::BitmapData::readOnly);

    for (int y = firstRow; y < firstRow + rowCount; ++y)
        if (std::memcmp (pa.getLinePointer (y), pb.getLinePointer (y), (size_t) a.getWidth() * 4) != 0)
            return false;

    return true;
}

TEST (ScaledPngDecoder, DecodesSingleFramesOfTheEmbeddedStripsExactlyAsTheWholeStrip)
{
    // Each knob strip is decoded whole at 61x59 per frame. Selected frames are then decoded alone
    // into a separate image, which must match it exactly.
    for (const auto* name : EditorArtwork::knobResources)
    {
        const auto png = embeddedPng (name);
        ScaledPngDecoder::Request request;
        request.frames = EditorArtwork::knobFrames;
        request.frameWidth = 61;
        request.frameHeight = 59;
        const auto whole = ScaledPngDecoder::decode (png.getData(), png.getSize(), request);
        ASSERT_TRUE (whole.isValid()) << name;

        juce::Image frames (juce::Image::ARGB, 61, 59 * EditorArtwork::knobFrames, true);

        // The order is out of sequence, last frame first, so a frame cannot depend on the one
        // before it having been decoded.
        for (int frame : { 127, 0, 64, 1 })
        {
            ASSERT_TRUE (ScaledPngDecoder::decodeFrames (png.getData(), png.getSize(), request, frame, 1, frames)) << name << " " << frame;
            EXPECT_TRUE (sameRows (whole, frames, frame * 59, 59)) << name << " frame " << frame;
        }

        // Only the frames asked for were written.
        EXPECT_EQ (frames.getPixelAt (30, 2 * 59 + 29).getAlpha(), 0) << name;
    }
}

TEST (ScaledPngDecoder, FramesOfAStripWithoutSegmentsAreReachedOnlyFromTheStart)
{
    // A plain 10x60 strip of six frames. The test expects decodeFrames to accept only ranges that
    // begin at frame 0 for it.
    const auto png = pngOf (widgettest::makeStrip (6, 20, 10));
    ScaledPngDecoder::Request request;
    request.frames = 6;
    request.frameWidth = 10;
    request.frameHeight = 5;
    juce::Image target (juce::Image::ARGB, 10, 30, true);

    EXPECT_FALSE (ScaledPngDecoder::decodeFrames (png.getData(), png.getSize(), request, 3, 1, target));
    // Frames 0 and 1 fill rows 0 to 9, so (5, 7) lies in frame 1. Row 12 is in frame 2, which was
    // not decoded and stays transparent.
    EXPECT_TRUE (ScaledPngDecoder::decodeFrames (png.getData(), png.getSize(), request, 0, 2, target));
    EXPECT_TRUE (widgettest::near (target.getPixelAt (5, 7), widgettest::frameColour (1), 1));
    EXPECT_EQ (target.getPixelAt (5, 12).getAlpha(), 0);

    // A range past the end or a target of the wrong size is refused.
    EXPECT_FALSE (ScaledPngDecoder::decodeFrames (png.getData(), png.getSize(), request, 5, 2, target));
    juce::Image wrongSize (juce::Image::ARGB, 10, 29, true);
    // The target must be exactly 6 * 5 = 30 rows tall.
    EXPECT_FALSE (ScaledPngDecoder::decodeFrames (png.getData(), png.getSize(), request, 0, 1, wrongSize));
}

TEST (ScaledPngDecoder, TheBackgroundDecodedInBandsOnSeveralThreadsIsTheSameAsInOnePiece)
{
    namespace layout = saltmeadow::EditorLayout;
    const auto png = embeddedPng (EditorArtwork::backgroundResource);

    // 473x258 gives odd sizes, so band boundaries do not fall on even rows.
    for (auto [width, height] : { std::pair { 944, 516 }, std::pair { 1510, 825 }, std::pair { 473, 258 } })
    {
        ScaledPngDecoder::Request request;
        request.sourceRegion = { layout::canvasOffsetX, layout::canvasOffsetY, layout::canvasWidth, layout::canvasHeight };
        request.frameWidth = width;
        request.frameHeight = height;
        const auto whole = ScaledPngDecoder::decode (png.getData(), png.getSize(), request);
        ASSERT_TRUE (whole.isValid());

        for (int threads : { 2, 3, 7 })
        {
            // The last argument is the thread count. Each banded result must equal the
            // single-piece decode row for row.
            const auto banded = ScaledPngDecoder::decode (png.getData(), png.getSize(), request, threads);
            ASSERT_TRUE (banded.isValid()) << width << " on " << threads;
            EXPECT_TRUE (sameRows (whole, banded, 0, height)) << width << " on " << threads << " threads";
        }
    }
}

TEST (EditorArtwork, KnobFramesAreDecodedOnDemandUntilTheWholeStripIsThere)
{
    const auto size = EditorArtwork::knobFrameSizeFor (EditorArtwork::glazeStrip, 700);
    EditorArtwork::KnobFrames frames (EditorArtwork::glazeStrip, size);
    const auto fh = size.getHeight();

    // The image already has the full strip height before any frame is decoded.
    auto partial = frames.image();
    ASSERT_EQ (partial.getHeight(), fh * EditorArtwork::knobFrames);
    frames.prepareFrame (40);

    // Counts pixels with any alpha on every third row and column of one frame.
    auto opaquePixels = [&] (const juce::Image& image, int frame)
    {
        int count = 0;
        for (int y = 0; y < fh; y += 3)
            for (int x = 0; x < size.getWidth(); x += 3)
                count += image.getPixelAt (x, frame * fh + y).getAlpha() > 0 ? 1 : 0;
        return count;
    };

    EXPECT_GT (opaquePixels (partial, 40), 0) << "the frame asked for holds the knob";
    EXPECT_EQ (opaquePixels (partial, 41), 0) << "its neighbour was not decoded";

    EXPECT_FALSE (frames.isComplete());
    frames.decodeComplete();
    ASSERT_TRUE (frames.isComplete());

    const auto whole = frames.image();
    // Frame 40 must not change when decodeComplete fills in the remaining frames.
    EXPECT_TRUE (sameRows (whole, partial, 40 * fh, fh)) << "a frame looks the same before and after";
    EXPECT_GT (opaquePixels (whole, 41), 0);
}

TEST (EditorArtwork, WaitingForASetLeavesEveryKnobStripComplete)
{
    const auto set = EditorArtwork::forWindowWidth (520);
    // Blocks until every knob strip in the set reports complete.
    EditorArtwork::waitUntilComplete (*set);

    for (const auto& strip : set->knobStrips)
        EXPECT_TRUE (strip->isComplete());
}
} // namespace
