/*
 * Checks the embedded image and SVG assets against the properties the editor relies on.
 * readPngHeader walks the raw PNG chunks to check the format, size, colour type and chunk set of
 * each table entry. The image is then decoded through JUCE. Knob strips are cut into 128 frames,
 * and their corners, centre, pointer direction and frame-to-frame change are checked pixel by
 * pixel. Switch strips, the background, the emblem and the undo/redo icons get region checks with
 * fixed rectangles and brightness, alpha or colour thresholds.
 */
#include <JuceHeader.h>
#include <OvalmistAssets.h>
#include <gtest/gtest.h>

#include <map>

namespace
{
// `valid` stays false unless the signature and IHDR were found and exactly one IEND chunk was
// counted.
struct PngHeader
{
    bool valid = false;
    juce::uint32 width = 0;
    juce::uint32 height = 0;
    int bitDepth = 0;
    int colourType = 0;
    std::map<juce::String, int> chunkCounts;
};

// PNG stores its integers most significant byte first.
juce::uint32 bigEndian32 (const juce::uint8* p)
{
    return ((juce::uint32) p[0] << 24) | ((juce::uint32) p[1] << 16) | ((juce::uint32) p[2] << 8) | (juce::uint32) p[3];
}

// Reads the signature, IHDR and the list of chunk types straight from the file bytes.
PngHeader readPngHeader (const char* data, int size)
{
    PngHeader header;
    const auto* bytes = reinterpret_cast<const juce::uint8*> (data);
    static const juce::uint8 signature[] { 0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a };

    // 33 bytes is the smallest size with room for the signature and a complete IHDR chunk: 8 + 4
    // length + 4 type + 13 data + 4 CRC. The IHDR type sits at offset 12, its width at 16, its
    // height at 20, the bit depth at 24 and the colour type at 25.
    if (size < 33 || std::memcmp (bytes, signature, 8) != 0 || std::memcmp (bytes + 12, "IHDR", 4) != 0)
        return header;

    header.width = bigEndian32 (bytes + 16);
    header.height = bigEndian32 (bytes + 20);
    header.bitDepth = bytes[24];
    header.colourType = bytes[25];

    // Each chunk takes 12 bytes (length, type, CRC) plus its data, so the offset jumps by 12 +
    // length. The loop stops once fewer than 12 bytes remain.
    for (size_t offset = 8; offset + 12 <= (size_t) size;)
    {
        const auto length = bigEndian32 (bytes + offset);
        header.chunkCounts[juce::String (reinterpret_cast<const char*> (bytes + offset + 4), 4)]++;
        offset += 12 + (size_t) length;
    }

    // operator[] inserts a zero count when IEND is missing, so a truncated file reads as invalid.
    header.valid = header.chunkCounts["IEND"] == 1;
    return header;
}

juce::Image decode (const char* data, int size) { return juce::ImageFileFormat::loadFrom (data, (size_t) size); }

// One frame cut from a vertical strip.
juce::Image frameOf (const juce::Image& strip, int frames, int index)
{
    // Integer division: the mix strip's 17024 px split into 128 frames gives frames 133 px high.
    const auto frameHeight = strip.getHeight() / frames;
    return strip.getClippedImage ({ 0, index * frameHeight, strip.getWidth(), frameHeight });
}

// Counts the pixels in `area` that satisfy `predicate`; `area` is assumed to lie inside the image.
int countPixels (const juce::Image& image, juce::Rectangle<int> area, const std::function<bool (juce::Colour)>& predicate)
{
    auto count = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            count += predicate (image.getPixelAt (x, y)) ? 1 : 0;
    return count;
}

// gtest parameter names must not contain spaces, so "feedback frequency" becomes
// "feedback_frequency".
std::string testName (const char* name) { return juce::String (name).replaceCharacter (' ', '_').toStdString(); }

// These are the PNG IHDR colour type codes.
constexpr int colourTypeRgb = 2;
constexpr int colourTypePalette = 3;
constexpr int colourTypeRgba = 6;

struct ImageCase
{
    const char* name;
    const char* data;
    int size;
    int width;
    int height;
    int frames;
    int bitDepth;
    int colourType;
};

// Each row gives the expected pixel size of the whole strip, its frame count, its bit depth and
// its colour type.
const ImageCase imageCases[] {
    { "background", OvalmistAssets::background_png, OvalmistAssets::background_pngSize, 2048, 1152, 1, 16, colourTypeRgb },
    { "feedback", OvalmistAssets::knob_feedback_png, OvalmistAssets::knob_feedback_pngSize, 268, 35328, 128, 8, colourTypePalette },
    { "feedback frequency", OvalmistAssets::knob_feedback_frequency_png, OvalmistAssets::knob_feedback_frequency_pngSize, 264, 36224, 128,
      8, colourTypePalette },
    { "dirt", OvalmistAssets::knob_dirt_png, OvalmistAssets::knob_dirt_pngSize, 260, 38656, 128, 8, colourTypePalette },
    { "glaze", OvalmistAssets::knob_glaze_png, OvalmistAssets::knob_glaze_pngSize, 256, 36864, 128, 8, colourTypePalette },
    { "mix", OvalmistAssets::knob_mix_png, OvalmistAssets::knob_mix_pngSize, 127, 17024, 128, 8, colourTypePalette },
    { "rate", OvalmistAssets::knob_rate_png, OvalmistAssets::knob_rate_pngSize, 272, 37760, 128, 8, colourTypePalette },
    { "mode switch", OvalmistAssets::switch_mode_png, OvalmistAssets::switch_mode_pngSize, 222, 432, 3, 8, colourTypeRgba },
    { "tempo sync toggle", OvalmistAssets::switch_sync_png, OvalmistAssets::switch_sync_pngSize, 77, 448, 2, 8, colourTypeRgba },
    { "colour toggle", OvalmistAssets::switch_color_png, OvalmistAssets::switch_color_pngSize, 246, 282, 2, 8, colourTypeRgba },
    { "bypass toggle", OvalmistAssets::switch_bypass_png, OvalmistAssets::switch_bypass_pngSize, 32, 68, 2, 8, colourTypeRgba },
};

class EmbeddedImage : public ::testing::TestWithParam<ImageCase>
{
};

TEST_P (EmbeddedImage, HasTheFormatSizeAndFrameCountOfTheAssetTable)
{
    const auto& c = GetParam();
    const auto header = readPngHeader (c.data, c.size);

    ASSERT_TRUE (header.valid) << c.name;
    EXPECT_EQ (header.width, (juce::uint32) c.width) << c.name;
    EXPECT_EQ (header.height, (juce::uint32) c.height) << c.name;
    EXPECT_EQ (header.bitDepth, c.bitDepth) << c.name;
    EXPECT_EQ (header.colourType, c.colourType) << c.name;
    // A height that is not a multiple of the frame count would make frameOf drop rows and shift
    // later frames.
    EXPECT_EQ (c.height % c.frames, 0) << c.name;

    // Palette strips carry their transparency in tRNS; the others must not have one, because
    // tRNS on an RGB image would make a colour transparent.
    EXPECT_EQ (header.chunkCounts.count ("PLTE") > 0, c.colourType == colourTypePalette) << c.name;
    EXPECT_EQ (header.chunkCounts.count ("tRNS") > 0, c.colourType == colourTypePalette) << c.name;

    // Nothing that changes from one generation to the next.
    EXPECT_EQ (header.chunkCounts.count ("tIME"), 0u) << c.name;

    const auto image = decode (c.data, c.size);
    ASSERT_TRUE (image.isValid()) << c.name;
    EXPECT_EQ (image.getWidth(), c.width) << c.name;
    EXPECT_EQ (image.getHeight(), c.height) << c.name;
    // Only the RGB background decodes without an alpha channel; palette images with tRNS and RGBA
    // images have one.
    EXPECT_EQ (image.hasAlphaChannel(), c.colourType != colourTypeRgb) << c.name;
}

TEST_P (EmbeddedImage, DecodesThroughTheImageCacheAsOneSharedImage)
{
    const auto& c = GetParam();
    // Both calls pass the same data pointer and size, so the cache should hand back the same pixel
    // data instead of decoding twice.
    const auto first = juce::ImageCache::getFromMemory (c.data, c.size);
    const auto second = juce::ImageCache::getFromMemory (c.data, c.size);

    ASSERT_TRUE (first.isValid()) << c.name;
    EXPECT_EQ (first.getPixelData(), second.getPixelData()) << c.name;
}

INSTANTIATE_TEST_SUITE_P (Assets, EmbeddedImage, ::testing::ValuesIn (imageCases),
                          [] (const auto& testInfo) { return testName (testInfo.param.name); });

struct KnobCase
{
    const char* name;
    const char* data;
    int size;
};

const KnobCase knobCases[] {
    { "feedback", OvalmistAssets::knob_feedback_png, OvalmistAssets::knob_feedback_pngSize },
    { "feedback frequency", OvalmistAssets::knob_feedback_frequency_png, OvalmistAssets::knob_feedback_frequency_pngSize },
    { "dirt", OvalmistAssets::knob_dirt_png, OvalmistAssets::knob_dirt_pngSize },
    { "glaze", OvalmistAssets::knob_glaze_png, OvalmistAssets::knob_glaze_pngSize },
    { "mix", OvalmistAssets::knob_mix_png, OvalmistAssets::knob_mix_pngSize },
    { "rate", OvalmistAssets::knob_rate_png, OvalmistAssets::knob_rate_pngSize },
};

class KnobStrip : public ::testing::TestWithParam<KnobCase>
{
};

TEST_P (KnobStrip, IsAKnobOnATransparentGround)
{
    const auto& c = GetParam();
    const auto strip = decode (c.data, c.size);
    ASSERT_TRUE (strip.isValid());

    // Checks the first, middle and last frames.
    for (auto index : { 0, 64, 127 })
    {
        const auto frame = frameOf (strip, 128, index);
        const auto w = frame.getWidth();
        const auto h = frame.getHeight();

        // All four corners must be fully transparent, so the knob sits on the panel with no
        // visible box.
        for (auto corner : { juce::Point<int> (0, 0), { w - 1, 0 }, { 0, h - 1 }, { w - 1, h - 1 } })
            EXPECT_EQ (frame.getPixelAt (corner.x, corner.y).getAlpha(), 0) << c.name << " frame " << index;

        // The middle of the frame is the knob itself, fully opaque.
        EXPECT_EQ (frame.getPixelAt (w / 2, h / 2).getAlpha(), 255) << c.name << " frame " << index;
    }
}

TEST_P (KnobStrip, FrameZeroShowsTheMaximumAndTheLastFrameTheMinimum)
{
    // The white index line lies on the black top ring. A pixel that is white in one frame and
    // black in two others is on the line of the first frame and not on the (also black-and-white)
    // engraving of the aluminium cap, which is bright wherever the line is not. With the travel
    // symmetrical about twelve o'clock, the maximum lies to the lower right and the minimum to the
    // lower left, and the middle frame points up.
    const auto& c = GetParam();
    const auto strip = decode (c.data, c.size);
    ASSERT_TRUE (strip.isValid());

    const auto maxFrame = frameOf (strip, 128, 0);
    const auto middle = frameOf (strip, 128, 64);
    const auto minFrame = frameOf (strip, 128, 127);
    const auto w = maxFrame.getWidth();
    const auto h = maxFrame.getHeight();

    // isWhite ignores alpha, but isBlack demands full opacity, so a transparent pixel in another
    // frame never counts as black.
    const auto isWhite = [] (juce::Colour p) { return p.getRed() > 190 && p.getGreen() > 190 && p.getBlue() > 190; };
    const auto isBlack = [] (juce::Colour p) { return p.getAlpha() == 255 && p.getRed() + p.getGreen() + p.getBlue() < 200; };

    // Counts pixels that are white in `line` but black in both other frames, which is where only
    // this frame's index line lies.
    auto countLine = [&] (const juce::Image& line, const juce::Image& other1, const juce::Image& other2, juce::Rectangle<int> area)
    {
        auto count = 0;
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                count += isWhite (line.getPixelAt (x, y)) && isBlack (other1.getPixelAt (x, y)) && isBlack (other2.getPixelAt (x, y)) ? 1
                                                                                                                                      : 0;
        return count;
    };

    // Using h - h / 2 and w - w / 2 makes the regions cover an odd last row or column.
    const juce::Rectangle<int> upper { 0, 0, w, h / 2 };
    const juce::Rectangle<int> lowerLeft { 0, h / 2, w / 2, h - h / 2 };
    const juce::Rectangle<int> lowerRight { w / 2, h / 2, w - w / 2, h - h / 2 };

    const auto maxRight = countLine (maxFrame, minFrame, middle, lowerRight);
    const auto maxLeft = countLine (maxFrame, minFrame, middle, lowerLeft);
    const auto minLeft = countLine (minFrame, maxFrame, middle, lowerLeft);
    const auto minRight = countLine (minFrame, maxFrame, middle, lowerRight);
    const auto middleUp = countLine (middle, minFrame, maxFrame, upper);

    // For the mix knob's 127 x 133 frames, 16891 / 5000 gives a threshold of 3 pixels.
    const auto enough = w * h / 5000; // a line of a few pixels' width
    EXPECT_GT (maxRight, enough) << c.name;
    EXPECT_EQ (maxLeft, 0) << c.name;
    EXPECT_GT (minLeft, enough) << c.name;
    EXPECT_EQ (minRight, 0) << c.name;
    EXPECT_GT (middleUp, enough) << c.name;
    // The middle frame's line must be entirely in the upper half.
    EXPECT_EQ (countLine (middle, minFrame, maxFrame, lowerLeft) + countLine (middle, minFrame, maxFrame, lowerRight), 0) << c.name;
}

TEST_P (KnobStrip, NeighbouringFramesDifferSoEveryStepMoves)
{
    const auto& c = GetParam();
    const auto strip = decode (c.data, c.size);
    ASSERT_TRUE (strip.isValid());

    // These pairs cover the first step, the step across the middle frame and the last step.
    for (auto index : { 0, 31, 63, 64, 100, 126 })
    {
        const auto a = frameOf (strip, 128, index);
        const auto b = frameOf (strip, 128, index + 1);
        auto differing = 0;
        for (int y = 0; y < a.getHeight(); ++y)
            for (int x = 0; x < a.getWidth(); ++x)
                differing += a.getPixelAt (x, y) != b.getPixelAt (x, y) ? 1 : 0;
        EXPECT_GT (differing, 0) << c.name << " frames " << index << " and " << index + 1;
    }
}

INSTANTIATE_TEST_SUITE_P (Assets, KnobStrip, ::testing::ValuesIn (knobCases),
                          [] (const auto& testInfo) { return testName (testInfo.param.name); });

// A threshold on half alpha, so faint antialiased edges do not count as part of the lever.
bool opaque (juce::Colour c) { return c.getAlpha() > 128; }

TEST (SwitchStrips, ModeSwitchLeavesRoomForTheLegendAndLightsTheChosenKey)
{
    const auto strip = decode (OvalmistAssets::switch_mode_png, OvalmistAssets::switch_mode_pngSize);
    ASSERT_TRUE (strip.isValid());

    for (int state = 0; state < 3; ++state)
    {
        const auto frame = frameOf (strip, 3, state);

        // The editor draws the OSC / ENV / VOW legend over the top 40 pixels.
        EXPECT_EQ (countPixels (frame, { 0, 0, frame.getWidth(), 40 }, [] (juce::Colour p) { return p.getAlpha() > 0; }), 0);

        // Each third holds one key; only the chosen key's lamp is bright.
        for (int key = 0; key < 3; ++key)
        {
            // Keys are 74 px apart across the 222 px strip: lamp areas start at x 10, 84 and 158,
            // each 54 wide and 24 high from y 52.
            const auto lampArea = juce::Rectangle<int> (74 * key + 10, 52, 54, 24);
            const auto lit = countPixels (frame, lampArea,
                                          [] (juce::Colour p)
                                          { return p.getAlpha() == 255 && p.getBrightness() > 0.7f && p.getSaturation() > 0.5f; });

            // A key that is lit must have more than 30 bright, saturated, opaque pixels; all other
            // keys must have none.
            if (key == state)
                EXPECT_GT (lit, 30) << "state " << state << " key " << key;
            else
                EXPECT_EQ (lit, 0) << "state " << state << " key " << key;
        }
    }
}

TEST (SwitchStrips, TogglesPointTheirLeverAtTheStateTheyShow)
{
    const auto sync = decode (OvalmistAssets::switch_sync_png, OvalmistAssets::switch_sync_pngSize);
    const auto colour = decode (OvalmistAssets::switch_color_png, OvalmistAssets::switch_color_pngSize);
    ASSERT_TRUE (sync.isValid());
    ASSERT_TRUE (colour.isValid());

    // Tempo sync: frame 0 (synced) has the lever up, frame 1 (free) down.
    for (int state = 0; state < 2; ++state)
    {
        const auto frame = frameOf (sync, 2, state);
        // Frames are 224 px high, so the top band covers rows 0 to 81 and the bottom band rows 142
        // to 223. The 60 px middle band, where the pivot sits, is skipped.
        const auto top = countPixels (frame, { 0, 0, frame.getWidth(), frame.getHeight() / 2 - 30 }, opaque);
        const auto bottom = countPixels (frame, { 0, frame.getHeight() / 2 + 30, frame.getWidth(), frame.getHeight() / 2 - 30 }, opaque);
        EXPECT_GT (state == 0 ? top : bottom, 50) << "sync state " << state;
        EXPECT_EQ (state == 0 ? bottom : top, 0) << "sync state " << state;
    }

    // Colour: frame 0 ("NEW", left caption) lever left, frame 1 ("OLD") lever right. The outer
    // parts of the frame stay clear for the two captions.
    for (int state = 0; state < 2; ++state)
    {
        const auto frame = frameOf (colour, 2, state);
        const auto w = frame.getWidth();
        // With the 246 px width, the left band covers columns 0 to 92 and the right band columns
        // 153 to 245, again skipping 60 px around the centre.
        const auto left = countPixels (frame, { 0, 0, w / 2 - 30, frame.getHeight() }, opaque);
        const auto right = countPixels (frame, { w / 2 + 30, 0, w / 2 - 30, frame.getHeight() }, opaque);
        EXPECT_GT (state == 0 ? left : right, 50) << "colour state " << state;
        EXPECT_EQ (state == 0 ? right : left, 0) << "colour state " << state;
        // The outer 50 px columns on both sides must stay fully empty.
        EXPECT_EQ (countPixels (frame, { 0, 0, 50, frame.getHeight() }, opaque), 0) << "colour state " << state;
        EXPECT_EQ (countPixels (frame, { w - 50, 0, 50, frame.getHeight() }, opaque), 0) << "colour state " << state;
    }
}

TEST (SwitchStrips, BypassLampIsLitOnlyWhileActive)
{
    const auto strip = decode (OvalmistAssets::switch_bypass_png, OvalmistAssets::switch_bypass_pngSize);
    ASSERT_TRUE (strip.isValid());

    // Red above 200 marks the lit jewel; an unlit one may leave a few stray pixels, hence the
    // limit of 10.
    const auto glowing = [] (juce::Colour p) { return p.getRed() > 200 && p.getAlpha() == 255; };
    const auto active = frameOf (strip, 2, 0);
    const auto bypassed = frameOf (strip, 2, 1);
    // The 16 x 16 square where the jewel lamp sits.
    const juce::Rectangle<int> jewel { 8, 9, 16, 16 };

    EXPECT_GT (countPixels (active, jewel, glowing), 60);
    EXPECT_LT (countPixels (bypassed, jewel, glowing), 10);
}

TEST (Background, IsOpaqueAndDarkBehindTheScreenAndTheMeters)
{
    const auto image = decode (OvalmistAssets::background_png, OvalmistAssets::background_pngSize);
    ASSERT_TRUE (image.isValid());
    ASSERT_FALSE (image.hasAlphaChannel());

    // The editor shows the region starting at (80, 60); the visualiser and the meters draw on
    // top of dark wells, the black captions on the light face.
    const juce::Point<int> offset { 80, 60 };
    // Converts coordinates in the editor's view into coordinates in the background image.
    const auto at = [&] (int x, int y) { return image.getPixelAt (x + offset.x, y + offset.y); };

    // The points inside the visualiser well and the two meter wells.
    EXPECT_LT (at (706 + 238, 169 + 128).getBrightness(), 0.12f);
    EXPECT_LT (at (62 + 24, 228 + 180).getBrightness(), 0.12f);
    EXPECT_LT (at (1781 + 24, 229 + 180).getBrightness(), 0.12f);

    // Points on the light face behind the black captions.
    for (auto caption : { juce::Point<int> (1509, 703), { 690, 775 }, { 1216, 775 }, { 1379, 436 }, { 512, 436 }, { 384, 698 } })
        EXPECT_GT (at (caption.x, caption.y).getBrightness(), 0.7f) << caption.toString();

    // Both rails are dark under the white texts the editor draws there.
    EXPECT_LT (at (600, 984).getBrightness(), 0.15f);
    EXPECT_LT (at (1183, 986).getBrightness(), 0.2f);
}

// fromUTF8 with an explicit size, because the asset bytes may not end in a terminator.
std::unique_ptr<juce::XmlElement> parseSvg (const char* data, int size) { return juce::parseXML (juce::String::fromUTF8 (data, size)); }

TEST (SvgAssets, EmblemIsSixWhiteEvenOddShapesOnItsViewBox)
{
    const auto xml = parseSvg (OvalmistAssets::emblem_svg, OvalmistAssets::emblem_svgSize);
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getStringAttribute ("viewBox"), "0 0 583 583");

    auto shapes = 0;
    for (auto* child : xml->getChildIterator())
    {
        ++shapes;
        EXPECT_EQ (child->getStringAttribute ("fill-rule"), "evenodd");
        // "#ffffff" loses its '#' and gains "ff", giving an ARGB string that fromString can read.
        EXPECT_EQ (juce::Colour::fromString ("ff" + child->getStringAttribute ("fill").substring (1)), juce::Colours::white);
    }
    EXPECT_EQ (shapes, 6);

    const auto drawable = juce::Drawable::createFromSVG (*xml);
    ASSERT_NE (drawable, nullptr);
    auto* composite = dynamic_cast<juce::DrawableComposite*> (drawable.get());
    ASSERT_NE (composite, nullptr);
    // The content area equals the view box, so drawWithin scales the whole 583 x 583 square.
    EXPECT_EQ (composite->getContentArea(), juce::Rectangle<float> (0.0f, 0.0f, 583.0f, 583.0f));

    // Drawn on transparent ground, every painted pixel is white.
    juce::Image image (juce::Image::ARGB, 120, 120, true);
    {
        juce::Graphics g (image);
        drawable->drawWithin (g, image.getBounds().toFloat(), juce::RectanglePlacement::centred, 1.0f);
    }
    // Needs more than 1000 opaque pixels, so an emblem that draws nothing cannot pass.
    const auto painted = countPixels (image, image.getBounds(), [] (juce::Colour p) { return p.getAlpha() == 255; });
    const auto notWhite = countPixels (image, image.getBounds(),
                                       [] (juce::Colour p)
                                       { return p.getAlpha() > 0 && (p.getRed() < 250 || p.getGreen() < 250 || p.getBlue() < 250); });
    EXPECT_GT (painted, 1000);
    EXPECT_EQ (notWhite, 0);

    // Drawn in view-box units, nothing strays outside the oval ring that frames the emblem.
    juce::Image exact (juce::Image::ARGB, 583, 583, true);
    {
        juce::Graphics g (exact);
        drawable->draw (g, 1.0f);
    }
    auto stray = 0;
    for (int y = 0; y < 583; ++y)
    {
        for (int x = 0; x < 583; ++x)
        {
            // Pixel centres are normalised against an ellipse centred at 291.5 with semi-axes 282
            // and 208. For example, pixel (0, 291) gives dx of about -1.03, so it lies outside the
            // ellipse and must be transparent.
            const auto dx = ((float) x + 0.5f - 291.5f) / 282.0f;
            const auto dy = ((float) y + 0.5f - 291.5f) / 208.0f;
            stray += dx * dx + dy * dy > 1.0f && exact.getPixelAt (x, y).getAlpha() > 0 ? 1 : 0;
        }
    }
    EXPECT_EQ (stray, 0);
    // At least 40000 fully opaque pixels, so an emblem shrunk or mostly missing fails.
    EXPECT_GT (countPixels (exact, exact.getBounds(), [] (juce::Colour p) { return p.getAlpha() == 255; }), 40000);
}

TEST (SvgAssets, UndoAndRedoAreBlackRingsWithOppositeArrows)
{
    struct Icon
    {
        const char* name;
        const char* data;
        int size;
        bool pointsRight;
    };

    // Both icons go through the same checks; only the expected arrow direction differs.
    for (const auto& icon : { Icon { "undo", OvalmistAssets::undo_svg, OvalmistAssets::undo_svgSize, false },
                              Icon { "redo", OvalmistAssets::redo_svg, OvalmistAssets::redo_svgSize, true } })
    {
        const auto xml = parseSvg (icon.data, icon.size);
        ASSERT_NE (xml, nullptr) << icon.name;
        EXPECT_EQ (xml->getStringAttribute ("viewBox"), "0 0 512 512") << icon.name;
        EXPECT_EQ (xml->getIntAttribute ("width"), 128) << icon.name;
        EXPECT_EQ (xml->getIntAttribute ("height"), 128) << icon.name;

        auto* circle = xml->getChildByName ("circle");
        ASSERT_NE (circle, nullptr) << icon.name;
        EXPECT_EQ (circle->getStringAttribute ("fill"), "none") << icon.name;
        EXPECT_EQ (circle->getIntAttribute ("stroke-width"), 32) << icon.name;

        auto drawable = juce::Drawable::createFromSVG (*xml);
        ASSERT_NE (drawable, nullptr) << icon.name;
        auto* composite = dynamic_cast<juce::DrawableComposite*> (drawable.get());
        ASSERT_NE (composite, nullptr) << icon.name;
        EXPECT_EQ (composite->getContentArea(), juce::Rectangle<float> (0.0f, 0.0f, 512.0f, 512.0f)) << icon.name;

        // The bar paints these icons by swapping their black for white or grey.
        EXPECT_TRUE (drawable->replaceColour (juce::Colours::black, juce::Colours::white)) << icon.name;

        juce::Image image (juce::Image::ARGB, 128, 128, true);
        {
            juce::Graphics g (image);
            drawable->drawWithin (g, image.getBounds().toFloat(), juce::RectanglePlacement::centred, 1.0f);
        }

        // Inside the ring, the arrow head (the heavier end) lies on the side it points to.
        const auto left = countPixels (image, { 30, 30, 34, 68 }, [] (juce::Colour p) { return p.getAlpha() > 128; });
        // The left box covers columns 30 to 63 and the right box columns 64 to 97, both over rows
        // 30 to 97. The side the arrow points to must have over 100 more opaque pixels.
        const auto right = countPixels (image, { 64, 30, 34, 68 }, [] (juce::Colour p) { return p.getAlpha() > 128; });
        EXPECT_GT (icon.pointsRight ? right : left, (icon.pointsRight ? left : right) + 100) << icon.name;

        // The ring: along the middle row the outermost painted pixels sit symmetrically, and the
        // stroke is 32 / 448 of the ring's outer diameter.
        auto first = -1, last = -1;
        // Finds the first and last opaque pixels on row 64, the ring's outer left and right edges.
        for (int x = 0; x < image.getWidth(); ++x)
        {
            if (image.getPixelAt (x, 64).getAlpha() > 128)
            {
                if (first < 0)
                    first = x;
                last = x;
            }
        }
        ASSERT_GE (first, 0) << icon.name;
        auto stroke = 0;
        // The run of opaque pixels from the left edge inward is the ring stroke's width.
        while (image.getPixelAt (first + stroke, 64).getAlpha() > 128)
            ++stroke;
        const auto diameter = (float) (last - first + 1);
        // On a 128 px image the horizontal centre is 63.5.
        EXPECT_NEAR ((float) (first + last) * 0.5f, 63.5f, 1.0f) << icon.name;
        // The view box is scaled by 128 / 512, so a 448 unit ring becomes 112 px with an 8 px
        // stroke, which is what diameter * 32 / 448 gives.
        EXPECT_NEAR ((float) stroke, diameter * 32.0f / 448.0f, 1.5f) << icon.name;
    }
}
} // namespace
