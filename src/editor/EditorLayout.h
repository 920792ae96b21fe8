#pragma once

#include <JuceHeader.h>

#include <array>

/** Where everything sits in the plug-in window, in pixels of the 1888 x 1032 base canvas. The editor,
    the snapshot tool and the asset generator (which paints sockets and legends around these places)
    all read this one table. */
namespace saltmeadow::EditorLayout
{
constexpr int canvasWidth = 1888;
constexpr int canvasHeight = 1032;

// The canvas is the part of the background image that starts at (80, 60).
constexpr int backgroundWidth = 2048;
constexpr int backgroundHeight = 1152;
constexpr int canvasOffsetX = 80;
constexpr int canvasOffsetY = 60;

constexpr int minimumWidth = 472;
constexpr int minimumHeight = 258;
constexpr double defaultSizeRatio = 0.5;

struct Rect
{
    int x, y, width, height;

    juce::Rectangle<int> toRectangle() const noexcept { return { x, y, width, height }; }

    /** Each value multiplied by the scale and truncated toward zero on its own. */
    juce::Rectangle<int> scaled (float scale) const noexcept
    {
        return { (int) ((float) x * scale), (int) ((float) y * scale), (int) ((float) width * scale), (int) ((float) height * scale) };
    }
};

// Film-strip knobs. Rate, sync rate, attack and phase share one place; the mode decides which shows.
constexpr Rect feedbackKnob { 1368, 419, 282, 282 };
constexpr Rect feedbackFrequencyKnob { 549, 495, 282, 282 };
constexpr Rect dirtKnob { 1075, 483, 282, 282 };
constexpr Rect glazeKnob { 1238, 144, 282, 282 };
constexpr Rect mixKnob { 876, 586, 140, 140 };
constexpr Rect rateKnob { 371, 153, 282, 282 };
constexpr Rect releaseKnob { 243, 411, 282, 282 };

constexpr Rect modeSwitch { 308, 758, 222, 144 };
constexpr Rect syncToggle { 274, 190, 77, 224 };
constexpr Rect colourToggle { 1381, 677, 205, 266 };
constexpr Rect bypassToggle { 888, 732, 112, 174 };

/** The bypass toggle draws its frame inside its bounds less these insets (left, right, top, bottom). */
constexpr std::array<int, 4> bypassImageInsets { 40, 40, 0, 140 };

// Small knobs: input trim, output trim, high-pass, low-pass, output compressor.
constexpr std::array<Rect, 5> trimKnobs {
    { { 1193, 927, 100, 100 }, { 1328, 927, 100, 100 }, { 1463, 927, 100, 100 }, { 1598, 927, 100, 100 }, { 1768, 927, 100, 100 } }
};

constexpr Rect visualizer { 706, 169, 476, 256 };

// Level meters: input left, input right, output left, output right.
constexpr std::array<Rect, 4> meters { { { 62, 228, 48, 360 }, { 118, 228, 48, 360 }, { 1725, 229, 48, 360 }, { 1781, 229, 48, 360 } } };

constexpr Rect presetBar { 212, 15, 880, 90 };

// "<", ">", "+", "-", "A", "B".
constexpr std::array<Rect, 6> presetButtons {
    { { 1158, 15, 70, 90 }, { 1238, 15, 70, 90 }, { 1318, 15, 70, 90 }, { 1398, 15, 70, 90 }, { 1498, 15, 70, 90 }, { 1578, 15, 70, 90 } }
};

constexpr Rect aboutButton { 50, 40, 90, 40 };
constexpr Rect tooltipButton { 30, 947, 75, 75 };
constexpr Rect tooltipLine { 125, 947, 900, 75 };

// The frame around the mode captions and the three colour markers beside them.
constexpr Rect modeLabelsBackground { 278, 758, 275, 40 };
constexpr std::array<Rect, 3> modeMarkers { { { 283, 763, 5, 29 }, { 373, 763, 5, 29 }, { 463, 763, 5, 29 } } };
constexpr std::array<juce::uint32, 3> modeColours { 0xffff6b00, 0xff00cc66, 0xff3399ff };

enum class CaptionStyle
{
    large,     // black, plain, 43 on the canvas
    small,     // black, plain, 24
    smallBold, // black, bold, 28.8
    trim       // light white on the trim rail, 28
};

struct Caption
{
    const char* text;
    Rect rect;
    CaptionStyle style;
    float baseFontSize;
};

// Knob and switch captions, in the editor's order.
constexpr std::array<Caption, 14> captions { {
    { "FDBK", { 1409, 673, 200, 60 }, CaptionStyle::large, 43.0f },
    { "FREQ", { 590, 745, 200, 60 }, CaptionStyle::large, 43.0f },
    { "DIRT", { 1116, 745, 200, 60 }, CaptionStyle::large, 43.0f },
    { "GLAZE", { 1279, 406, 200, 60 }, CaptionStyle::large, 43.0f },
    { "MIX", { 846, 557, 200, 60 }, CaptionStyle::small, 24.0f },
    { "RATE", { 412, 406, 200, 60 }, CaptionStyle::large, 43.0f },
    { "ATK", { 412, 406, 200, 60 }, CaptionStyle::large, 43.0f },
    { "PHASE", { 412, 406, 200, 60 }, CaptionStyle::large, 43.0f },
    { "REL", { 284, 668, 200, 60 }, CaptionStyle::large, 43.0f },
    { "NEW", { 1332, 795, 120, 30 }, CaptionStyle::smallBold, 28.8f },
    { "OLD", { 1511, 795, 120, 30 }, CaptionStyle::smallBold, 28.8f },
    { "OSC", { 293, 763, 75, 30 }, CaptionStyle::smallBold, 28.8f },
    { "ENV", { 383, 763, 75, 30 }, CaptionStyle::smallBold, 28.8f },
    { "VOW", { 473, 763, 75, 30 }, CaptionStyle::smallBold, 28.8f },
} };

// Captions of the small knobs, in the order of trimKnobs.
constexpr std::array<Caption, 5> trimCaptions { {
    { "IN", { 1133, 971, 100, 30 }, CaptionStyle::trim, 28.0f },
    { "OUT", { 1268, 971, 100, 30 }, CaptionStyle::trim, 28.0f },
    { "HP", { 1403, 971, 100, 30 }, CaptionStyle::trim, 28.0f },
    { "LP", { 1538, 971, 100, 30 }, CaptionStyle::trim, 28.0f },
    { "COMP", { 1693, 971, 100, 30 }, CaptionStyle::trim, 28.0f },
} };

/** The about panel's fixed size in editor pixels; it is centred when shown and not scaled. */
constexpr int aboutPanelWidth = 320;
constexpr int aboutPanelHeight = 240;
} // namespace saltmeadow::EditorLayout
