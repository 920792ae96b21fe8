/*
 * Renders mock-up PNGs of the plug-in window from the generated asset files, so the artwork can be
 * judged by eye. writePreviews loads the strips and SVG icons into an Assets bundle and stops
 * unless every one loaded. It then calls renderWindow for three control states at two scales and
 * writes each result, plus quarter close-ups, an enlarged knob, an icon sheet and one contact
 * sheet per knob strip. renderWindow paints in a fixed order that decides what lies on top:
 * background, knob and switch frames, mode legend, small knobs, captions, meters, visualiser and
 * preset bar. All positions come from the layout tables in full-size pixels and pass through
 * scaled before use.
 */
#include "Preview.h"

#include "Layout.h"

namespace preview
{
namespace
{
using juce::Rectangle;

// Multiplies each coordinate by s and truncates toward zero, so odd values lose a pixel at half
// scale: (101, 50, 33, 21) at 0.5 gives (50, 25, 16, 10). Position and size are truncated
// separately.
Rectangle<int> scaled (Rectangle<int> r, float s)
{
    return { (int) ((float) r.getX() * s), (int) ((float) r.getY() * s), (int) ((float) r.getWidth() * s),
             (int) ((float) r.getHeight() * s) };
}

// Draws frame `index` of a strip whose frames are stacked vertically, each strip.getHeight() /
// frames rows tall (integer division). It is drawn into the area that layout::fittedFrame picks
// inside bounds for a frame of that width and height. The source offset is index * frameHeight, so
// index must lie in 0 ... frames - 1.
void drawFrame (juce::Graphics& g, const juce::Image& strip, int frames, int index, Rectangle<int> bounds)
{
    const auto frameHeight = strip.getHeight() / frames;
    const auto placed = layout::fittedFrame (bounds, strip.getWidth(), frameHeight);
    g.drawImage (strip, placed.getX(), placed.getY(), placed.getWidth(), placed.getHeight(), 0, index * frameHeight, strip.getWidth(),
                 frameHeight);
}

void drawThinKnob (juce::Graphics& g, Rectangle<int> bounds, float proportion, bool centred, bool reversed)
{
    const auto area = bounds.toFloat().reduced (8.0f);
    const auto r = juce::jmin (area.getWidth(), area.getHeight()) * 0.5f;
    const auto c = area.getCentre();
    const auto start = juce::MathConstants<float>::pi * 1.2f;
    const auto end = juce::MathConstants<float>::pi * 2.8f;
    g.setColour (juce::Colour (0xff1a1a1a));
    g.fillEllipse (c.x - r, c.y - r, 2.0f * r, 2.0f * r);

    const auto arc = [&] (float from, float to, juce::Colour colour)
    {
        juce::Path p;
        p.addCentredArc (c.x, c.y, 0.8f * r, 0.8f * r, 0.0f, from, to, true);
        g.setColour (colour);
        g.strokePath (p, juce::PathStrokeType (2.5f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    };

    arc (start, end, juce::Colour (0xff3a3a3a));
    // Value angle: proportion 0.25 gives 1.2 pi + 0.25 * 1.6 pi = 1.6 pi. m is 2 pi, straight up,
    // the middle of the travel.
    const auto a = start + proportion * (end - start);
    const auto m = (start + end) * 0.5f;
    // Centred knobs light the arc between the value and the top, whichever side the value is on.
    // Reversed knobs light from the value to the end; the others light from the start to the
    // value.
    if (centred)
        arc (juce::jmin (a, m), juce::jmax (a, m), juce::Colour (0xe6ffffff));
    else if (reversed)
        arc (a, end, juce::Colour (0xe6ffffff));
    else
        arc (start, a, juce::Colour (0xe6ffffff));
}

void drawMeter (juce::Graphics& g, Rectangle<int> bounds, float level)
{
    const auto w = (float) bounds.getWidth();
    const auto h = (float) bounds.getHeight();
    juce::Graphics::ScopedSaveState save (g);
    g.setOrigin (bounds.getPosition());
    g.setColour (juce::Colour (0xff0a0a0a));
    g.fillRect (0.0f, 0.0f, w, h);
    const auto segmentHeight = (h - 38.0f) / 20.0f;
    // Rounds to the nearest segment count: level 0.55 gives 11 + 0.5, truncated to 11 lit
    // segments.
    const auto lit = (int) (level * 20.0f + 0.5f);

    for (int i = 1; i <= 20; ++i)
    {
        const auto f = (float) (i - 1) / 20.0f;
        // f runs 0.0 to 0.95, so segments 1 to 12 are green, 13 to 16 orange and 17 to 20 red.
        auto colour = f < 0.6f ? juce::Colour (0xff00cc66) : f < 0.8f ? juce::Colour (0xffff6b00) : juce::Colour (0xffff3333);
        // Unlit segments keep their zone colour at low alpha, so the scale stays visible.
        if (i - 1 >= lit)
            colour = colour.withAlpha ((juce::uint8) 0x26);
        g.setColour (colour);
        // Segment i starts at h - i * segmentHeight - 2 (i - 1). Segment 1 therefore ends flush
        // with the bottom edge, and each further segment sits one segment plus 2 px higher.
        g.fillRect (2.0f, h - (float) i * segmentHeight - 2.0f * (float) (i - 1), w - 4.0f, segmentHeight);
    }
}

// Light captions use the typeface's Light style, narrower tracking and translucent white; the
// others are black, bold when asked. The height scales with s. drawFittedText keeps the text on
// one line and may squeeze it horizontally to 0.7 or 0.5 of its width.
void drawCaption (juce::Graphics& g, const layout::Caption& caption, float s)
{
    auto font = caption.light
        ? juce::Font (caption.height * s, juce::Font::plain).withTypefaceStyle ("Light").withExtraKerningFactor (0.08f)
        : juce::Font (caption.height * s, caption.bold ? juce::Font::bold : juce::Font::plain).withExtraKerningFactor (0.15f);
    g.setFont (font);
    g.setColour (caption.light ? juce::Colour (0xd9ffffff) : juce::Colours::black);
    g.drawFittedText (caption.text, scaled (caption.rect, s), juce::Justification::centred, 1, caption.light ? 0.7f : 0.5f);
}

// Every file the preview draws from. knobs follows the order of layout::knobs(), so strip i
// belongs to spec i.
struct Assets
{
    juce::Image background;
    std::vector<juce::Image> knobs;
    juce::Image mode, sync, colour, bypass;
    std::unique_ptr<juce::Drawable> emblem, undo, redo;

    // True only when each image decoded and each SVG parsed. renderWindow dereferences the
    // Drawables directly, so this has to pass first.
    bool valid() const
    {
        auto ok = background.isValid() && mode.isValid() && sync.isValid() && colour.isValid() && bypass.isValid() && emblem != nullptr
            && undo != nullptr && redo != nullptr;
        for (auto& k : knobs)
            ok = ok && k.isValid();
        return ok;
    }
};

// Paints the whole editor at scale s into a new ARGB image of 1888 x 1032 times s. knobFrame picks
// the frame of every knob strip. switchState picks every switch frame modulo that switch's frame
// count, so one number drives all switches together.
juce::Image renderWindow (const Assets& assets, float s, int knobFrame, int switchState)
{
    const auto width = (int) (1888.0f * s);
    const auto height = (int) (1032.0f * s);
    juce::Image window (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());
    juce::Graphics g (window);

    // Only the 1888 x 1032 area of the background starting at (80, 60) is used, stretched to the
    // output size, which halves it at s = 0.5.
    g.drawImage (assets.background, 0, 0, width, height, 80, 60, 1888, 1032);

    const auto& specs = layout::knobs();
    for (size_t i = 0; i < specs.size(); ++i)
        drawFrame (g, assets.knobs[i], layout::knobFrames, knobFrame, scaled (specs[i].rect, s));
    // The release control has no strip of its own and reuses the sixth knob strip.
    drawFrame (g, assets.knobs[5], layout::knobFrames, knobFrame, scaled (layout::releaseRect, s));

    // switchState 2 gives mode frame 2 but frame 0 of the two-frame switches, since 2 % 2 is 0.
    drawFrame (g, assets.mode, 3, switchState % 3, scaled (layout::modeSwitchRect, s));
    drawFrame (g, assets.sync, 2, switchState % 2, scaled (layout::syncToggleRect, s));
    drawFrame (g, assets.colour, 2, switchState % 2, scaled (layout::colourToggleRect, s));

    // The bypass lamp is drawn inside insets of 40, 40, 0 and 140 of its control.
    const auto bypass = scaled (layout::bypassToggleRect, s);
    const auto inset = Rectangle<int> (bypass.getX() + (int) (40.0f * s), bypass.getY(),
                                       bypass.getWidth() - (int) (40.0f * s) - (int) (40.0f * s), bypass.getHeight() - (int) (140.0f * s));
    drawFrame (g, assets.bypass, 2, switchState % 2, inset);

    // Mode legend as the editor draws it.
    g.setColour (juce::Colours::black);
    // Outline of the legend box, then one marker per mode in the order of layout::modeColours.
    g.drawRect (scaled (layout::modeLegendRect, s).toFloat(), 1.0f);
    for (int i = 0; i < 3; ++i)
    {
        g.setColour (layout::modeColours[(size_t) i]);
        g.fillRect (scaled (layout::editor::modeMarkers[(size_t) i].toRectangle(), s));
    }

    // Strip frame 0 is the highest setting, so the small knobs show the inverse: frame 0 gives
    // 1.0, frame 127 gives 0.0 and frame 64 about 0.496.
    const auto proportion = 1.0f - (float) knobFrame / 127.0f;
    // The first two small knobs are centred and move only 0.6 of the range around the middle, so
    // proportion 1.0 becomes 0.8. The fourth is drawn reversed.
    for (size_t i = 0; i < layout::trimRects.size(); ++i)
        drawThinKnob (g, scaled (layout::trimRects[i], s), i < 2 ? 0.5f + (proportion - 0.5f) * 0.6f : proportion, i < 2, i == 3);

    // The editor adds the captions after the small knobs, so they draw on top.
    for (const auto& caption : layout::captions())
        drawCaption (g, caption, s);

    // Fixed meter levels, the same in every render.
    const std::array<float, 4> levels { 0.55f, 0.62f, 0.85f, 0.78f };
    for (size_t i = 0; i < 4; ++i)
        drawMeter (g, scaled (layout::meterRects[i], s), levels[i]);

    // A stand-in wave on the screen, in the oscillator colour.
    {
        const auto screen = scaled (layout::visualiserRect, s).toFloat();
        juce::Path wave;
        // Samples every 2 px across the screen: three periods over the width, amplitude a quarter
        // of the height, centred 15 scaled pixels below the middle.
        for (int x = 0; x <= (int) screen.getWidth(); x += 2)
        {
            const auto y = screen.getCentreY() + 15.0f * s
                + std::sin ((float) x / screen.getWidth() * 3.0f * juce::MathConstants<float>::twoPi) * screen.getHeight() * 0.25f;
            if (x == 0)
                wave.startNewSubPath (screen.getX(), y);
            else
                wave.lineTo (screen.getX() + (float) x, y);
        }
        // Three passes over the same path, from wide and faint to narrow and nearly opaque, build
        // a glow around the line.
        for (auto [w, a] : { std::pair { 22.0f, 0.04f }, { 10.0f, 0.08f }, { 4.0f, 0.95f } })
        {
            g.setColour (layout::modeColours[0].withAlpha (a));
            g.strokePath (wave, juce::PathStrokeType (w, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
        }
        // Font size and offsets are relative to a 300 px wide screen, so the label scales with the
        // screen.
        g.setFont (juce::Font (11.0f * screen.getWidth() / 300.0f, juce::Font::bold));
        g.drawText ("OSCILLATOR  0.20 Hz",
                    screen.translated (screen.getWidth() / 300.0f, 0.0f).withHeight (16.0f * screen.getWidth() / 300.0f),
                    juce::Justification::centredLeft, false);
    }

    // Preset bar stand-ins: undo, redo, dice, heart and the name box, then the text buttons.
    {
        const auto bar = scaled (layout::presetBarRect, s).toFloat();
        const auto h = bar.getHeight();
        // The bar is laid out in squares of its height: undo in the first, redo in the second and
        // an outlined box in the third. The name box starts after four squares.
        auto undoArea = Rectangle<float> (bar.getX(), bar.getY(), h, h).reduced (h * 0.15f);
        // Works on a copy so the colour swap leaves the loaded asset as it is. Undo turns white
        // and redo grey.
        auto undoIcon = assets.undo->createCopy();
        undoIcon->replaceColour (juce::Colours::black, juce::Colours::white);
        undoIcon->drawWithin (g, undoArea, juce::RectanglePlacement::centred, 0.9f);
        auto redoIcon = assets.redo->createCopy();
        redoIcon->replaceColour (juce::Colours::black, juce::Colour (0xff666666));
        redoIcon->drawWithin (g, undoArea.translated (h, 0.0f), juce::RectanglePlacement::centred, 0.9f);
        g.setColour (juce::Colours::white.withAlpha (0.6f));
        g.drawRoundedRectangle (undoArea.translated (2.0f * h, 0.0f).reduced (4.0f), 3.0f, 1.5f);

        const auto box = bar.withTrimmedLeft (4.0f * h);
        // Each box gets a shadow 2 px lower, drawn before the box itself.
        g.setColour (juce::Colour (0x33000000));
        g.fillRoundedRectangle (box.translated (0.0f, 2.0f), 3.0f);
        g.setColour (juce::Colour (0xff2a2a2a));
        g.fillRoundedRectangle (box, 3.0f);
        g.setColour (juce::Colours::white.withAlpha (0.9f));
        g.setFont (juce::Font (h * 48.0f / 117.0f));
        g.drawText ("Warm Drift", box.withTrimmedLeft (15.0f), juce::Justification::centredLeft, true);

        const std::array<const char*, 6> texts { "<", ">", "+", "-", "A", "B" };
        for (size_t i = 0; i < 6; ++i)
        {
            const auto r = scaled (layout::presetButtonRects[i], s).toFloat();
            g.setColour (juce::Colour (0x33000000));
            g.fillRoundedRectangle (r.translated (0.0f, 2.0f), 3.0f);
            g.setColour (juce::Colour (0xff2a2a2a));
            g.fillRoundedRectangle (r, 3.0f);
            // The fifth button, "A", is drawn in amber and the rest in white.
            g.setColour (i == 4 ? juce::Colour (0xffddaa00) : juce::Colours::white);
            g.setFont (juce::Font (r.getHeight() * 0.5f));
            g.drawText (texts[i], r, juce::Justification::centred, false);
        }

        assets.emblem->drawWithin (g, scaled (layout::aboutButtonRect, s).toFloat(), juce::RectanglePlacement::centred, 0.7f);

        const auto info = scaled (layout::tooltipButtonRect, s).toFloat();
        // Info button: a circle 0.9 of the rect's smaller side across, centred in the rect.
        const auto d = 0.9f * juce::jmin (info.getWidth(), info.getHeight());
        const auto sq = Rectangle<float> (d, d).withCentre (info.getCentre());
        g.setColour (juce::Colour (0xff3a3a3a));
        g.fillEllipse (sq);
        g.setColour (juce::Colours::white);
        g.drawEllipse (sq.reduced (2.0f), 2.0f);
        g.setFont (juce::Font (0.6f * d, juce::Font::bold));
        g.drawText ("i", sq, juce::Justification::centred, false);

        g.setColour (juce::Colour (0xccffffff));
        g.setFont (juce::Font (35.0f * s));
        g.drawText ("FEEDBACK: Controls phaser feedback intensity for resonance", scaled (layout::tooltipLineRect, s),
                    juce::Justification::centredLeft, true);
    }

    return window;
}

// Deletes first because juce::FileOutputStream appends to an existing file. Returns false when the
// stream cannot open or the PNG encoder fails.
bool writeImage (const juce::Image& image, const juce::File& file)
{
    file.deleteFile();
    juce::FileOutputStream out (file);
    juce::PNGImageFormat png;
    return out.openedOk() && png.writeImageToStream (image, out);
}

// Every eighth frame of a knob strip side by side, to check the travel and the pointer.
juce::Image contactSheet (const juce::Image& strip)
{
    const auto frameHeight = strip.getHeight() / layout::knobFrames;
    // 17 columns take frames 0, 8, ..., 120 and a last one at 128 clamped to 127, each at half
    // size.
    const auto columns = 17;
    // The sheet is 17 half-width frames wide and half a frame tall.
    juce::Image sheet (juce::Image::ARGB, columns * strip.getWidth() / 2, frameHeight / 2, true, juce::SoftwareImageType());
    juce::Graphics g (sheet);
    g.fillAll (juce::Colour (0xffe6dfcf));
    for (int i = 0; i < columns; ++i)
    {
        const auto frame = juce::jmin (127, i * 8);
        g.drawImage (strip, i * strip.getWidth() / 2, 0, strip.getWidth() / 2, frameHeight / 2, 0, frame * frameHeight, strip.getWidth(),
                     frameHeight);
    }
    return sheet;
}
} // namespace

bool writePreviews (const juce::File& assetDirectory, const juce::File& outputDirectory)
{
    // load gives an invalid Image for a missing or undecodable file. svg gives nullptr when the
    // file is not parseable XML, or when createFromSVG yields no Drawable. valid() catches both.
    const auto load = [&] (const char* name) { return juce::ImageFileFormat::loadFrom (assetDirectory.getChildFile (name)); };
    const auto svg = [&] (const char* name)
    {
        const auto xml = juce::parseXML (assetDirectory.getChildFile (name));
        return xml != nullptr ? juce::Drawable::createFromSVG (*xml) : nullptr;
    };

    Assets assets;
    assets.background = load ("background.png");
    for (const auto& spec : layout::knobs())
        assets.knobs.push_back (load (spec.fileName));
    assets.mode = load ("switch_mode.png");
    assets.sync = load ("switch_sync.png");
    assets.colour = load ("switch_color.png");
    assets.bypass = load ("switch_bypass.png");
    assets.emblem = svg ("emblem.svg");
    assets.undo = svg ("undo.svg");
    assets.redo = svg ("redo.svg");

    // Nothing is written unless every asset loaded.
    if (! assets.valid())
        return false;

    outputDirectory.createDirectory();
    // Each write is called before `&& ok`, so a failed write does not stop the later ones, and ok
    // ends false if any failed.
    auto ok = true;

    // Three states times two scales give six window images. min uses frame 127 and max uses frame
    // 0, because strip frame 0 is the top of the travel.
    for (auto [state, frame, switchState] : { std::tuple { "mid", 64, 0 }, { "min", 127, 1 }, { "max", 0, 2 } })
        for (auto [suffix, s] : { std::pair { "100", 1.0f }, { "050", 0.5f } })
            ok = writeImage (renderWindow (assets, s, frame, switchState),
                             outputDirectory.getChildFile (juce::String ("window_") + state + "_" + suffix + ".png"))
                && ok;

    // Close-ups of the full-size window, a quarter each, for checking detail.
    const auto full = renderWindow (assets, 1.0f, 40, 1);
    // The four areas are the quarters of the full-size window, each 944 x 516; the full render
    // uses knob frame 40 and switch state 1.
    for (auto [name, area] : { std::pair { "detail_top_left.png", Rectangle<int> (0, 0, 944, 516) },
                               { "detail_top_right.png", Rectangle<int> (944, 0, 944, 516) },
                               { "detail_bottom_left.png", Rectangle<int> (0, 516, 944, 516) },
                               { "detail_bottom_right.png", Rectangle<int> (944, 516, 944, 516) } })
        ok = writeImage (full.getClippedImage (area), outputDirectory.getChildFile (name)) && ok;

    // One knob station at twice the size, to judge edges and shading.
    {
        // A 300 x 300 area around one knob, doubled with lowResamplingQuality, which in JUCE is
        // nearest-neighbour, so each pixel becomes a 2 x 2 block.
        const auto station = full.getClippedImage ({ 362, 146, 300, 300 });
        ok = writeImage (station.rescaled (600, 600, juce::Graphics::lowResamplingQuality),
                         outputDirectory.getChildFile ("detail_knob_x2.png"))
            && ok;
    }

    {
        // The vector assets large, as they are drawn: emblem white, icons with black swapped for white.
        juce::Image icons (juce::Image::ARGB, 640, 256, true, juce::SoftwareImageType());
        juce::Graphics g (icons);
        g.fillAll (juce::Colour (0xff1e1f22));
        // The emblem fills the left 256 px square; undo and redo sit in 128 px squares at x 320
        // and 480, vertically centred.
        assets.emblem->drawWithin (g, { 0.0f, 0.0f, 256.0f, 256.0f }, juce::RectanglePlacement::centred, 1.0f);
        for (auto [icon, x] : { std::pair { assets.undo.get(), 320.0f }, { assets.redo.get(), 480.0f } })
        {
            auto copy = icon->createCopy();
            copy->replaceColour (juce::Colours::black, juce::Colours::white);
            copy->drawWithin (g, { x, 64.0f, 128.0f, 128.0f }, juce::RectanglePlacement::centred, 1.0f);
        }
        ok = writeImage (icons, outputDirectory.getChildFile ("icons.png")) && ok;
    }

    // One sheet per knob strip, named "sheet_" followed by the strip's file name.
    for (size_t i = 0; i < assets.knobs.size(); ++i)
        ok = writeImage (contactSheet (assets.knobs[i]),
                         outputDirectory.getChildFile (juce::String ("sheet_") + layout::knobs()[i].fileName))
            && ok;

    return ok;
}
} // namespace preview
