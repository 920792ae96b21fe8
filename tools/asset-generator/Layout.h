#pragma once

#include <JuceHeader.h>

// Where the editor places every control, in base canvas pixels (1888 x 1032). The artwork is
// drawn around these rectangles, so they must stay in step with the editor's layout table.
namespace layout
{
constexpr int imageWidth = 2048;
constexpr int imageHeight = 1152;
constexpr int canvasWidth = 1888;
constexpr int canvasHeight = 1032;
const juce::Point<int> canvasOffset { 80, 60 };

// Lower edge of the preset rail and upper edge of the trim rail.
constexpr float topRailBottom = 120.0f;
constexpr float bottomRailTop = 918.0f;

struct KnobSpec
{
    const char* fileName;
    int frameWidth;
    int frameHeight;
    juce::Rectangle<int> rect;
    juce::Point<float> centre; // where the knob's axis sits on the canvas
    float radius;              // outer radius of the skirt on the canvas
    juce::Colour accent;       // colour of the collar between skirt and cap
    int flutes;
};

// Section colours: modulation, feedback, dirt, glaze, mix.
const juce::Colour modulationAccent { 0xffe0701f };
const juce::Colour feedbackAccent { 0xffc8372d };
const juce::Colour dirtAccent { 0xffc99a1c };
const juce::Colour glazeAccent { 0xff2f8fb0 };
const juce::Colour mixAccent { 0xff9aa0a6 };

inline const std::array<KnobSpec, 6>& knobs()
{
    static const std::array<KnobSpec, 6> specs { {
        { "knob_feedback.png", 268, 276, { 1368, 419, 282, 282 }, { 1509.0f, 560.0f }, 106.0f, feedbackAccent, 24 },
        { "knob_feedback_frequency.png", 264, 283, { 549, 495, 282, 282 }, { 690.0f, 636.0f }, 106.0f, feedbackAccent, 24 },
        { "knob_dirt.png", 260, 302, { 1075, 483, 282, 282 }, { 1216.0f, 624.0f }, 106.0f, dirtAccent, 24 },
        { "knob_glaze.png", 256, 288, { 1238, 144, 282, 282 }, { 1379.0f, 285.0f }, 106.0f, glazeAccent, 24 },
        { "knob_mix.png", 127, 133, { 876, 586, 140, 140 }, { 946.0f, 664.0f }, 49.0f, mixAccent, 16 },
        { "knob_rate.png", 272, 295, { 371, 153, 282, 282 }, { 512.0f, 294.0f }, 106.0f, modulationAccent, 24 },
    } };
    return specs;
}

// The release knob shares the rate strip but sits at its own place.
const juce::Point<float> releaseCentre { 384.0f, 552.0f };
const juce::Rectangle<int> releaseRect { 243, 411, 282, 282 };

const juce::Rectangle<int> modeSwitchRect { 308, 758, 222, 144 };
const juce::Rectangle<int> modeLegendRect { 278, 758, 275, 40 };
const juce::Rectangle<int> syncToggleRect { 274, 190, 77, 224 };
const juce::Rectangle<int> colourToggleRect { 1381, 677, 205, 266 };
const juce::Rectangle<int> bypassToggleRect { 888, 732, 112, 174 };
const juce::Point<float> footswitchCentre { 944.0f, 838.0f };

const juce::Rectangle<int> visualiserRect { 706, 169, 476, 256 };
const std::array<juce::Rectangle<int>, 4> meterRects { { { 62, 228, 48, 360 }, { 118, 228, 48, 360 },
                                                         { 1725, 229, 48, 360 }, { 1781, 229, 48, 360 } } };

const juce::Rectangle<int> presetBarRect { 212, 15, 880, 90 };
const std::array<juce::Rectangle<int>, 6> presetButtonRects { { { 1158, 15, 70, 90 }, { 1238, 15, 70, 90 },
                                                                { 1318, 15, 70, 90 }, { 1398, 15, 70, 90 },
                                                                { 1498, 15, 70, 90 }, { 1578, 15, 70, 90 } } };
const juce::Rectangle<int> aboutButtonRect { 50, 40, 90, 40 };
const juce::Rectangle<int> tooltipButtonRect { 30, 947, 75, 75 };
const juce::Rectangle<int> tooltipLineRect { 125, 947, 900, 75 };

const std::array<juce::Rectangle<int>, 5> trimRects { { { 1193, 927, 100, 100 }, { 1328, 927, 100, 100 },
                                                        { 1463, 927, 100, 100 }, { 1598, 927, 100, 100 },
                                                        { 1768, 927, 100, 100 } } };

struct Caption
{
    const char* text;
    juce::Rectangle<int> rect;
    float height;
    bool bold;
    bool light; // white trim caption on the dark rail
};

inline const std::vector<Caption>& captions()
{
    static const std::vector<Caption> list {
        { "FDBK", { 1409, 673, 200, 60 }, 43.0f, false, false },
        { "FREQ", { 590, 745, 200, 60 }, 43.0f, false, false },
        { "DIRT", { 1116, 745, 200, 60 }, 43.0f, false, false },
        { "GLAZE", { 1279, 406, 200, 60 }, 43.0f, false, false },
        { "MIX", { 846, 557, 200, 60 }, 24.0f, false, false },
        { "RATE", { 412, 406, 200, 60 }, 43.0f, false, false },
        { "REL", { 284, 668, 200, 60 }, 43.0f, false, false },
        { "NEW", { 1332, 795, 120, 30 }, 28.8f, true, false },
        { "OLD", { 1511, 795, 120, 30 }, 28.8f, true, false },
        { "OSC", { 293, 763, 75, 30 }, 28.8f, true, false },
        { "ENV", { 383, 763, 75, 30 }, 28.8f, true, false },
        { "VOW", { 473, 763, 75, 30 }, 28.8f, true, false },
        { "IN", { 1133, 971, 100, 30 }, 28.0f, false, true },
        { "OUT", { 1268, 971, 100, 30 }, 28.0f, false, true },
        { "HP", { 1403, 971, 100, 30 }, 28.0f, false, true },
        { "LP", { 1538, 971, 100, 30 }, 28.0f, false, true },
        { "COMP", { 1693, 971, 100, 30 }, 28.0f, false, true },
    };
    return list;
}

// The mode captions' colour markers, drawn by the editor beside "OSC", "ENV" and "VOW".
const std::array<juce::Colour, 3> modeColours { { juce::Colour (0xffff6b00), juce::Colour (0xff00cc66),
                                                  juce::Colour (0xff3399ff) } };

// Rotary travel of the film-strip knobs: 0 at twelve o'clock, clockwise positive.
constexpr float knobStartAngle = -juce::MathConstants<float>::pi * 5.0f / 6.0f;
constexpr float knobEndAngle = juce::MathConstants<float>::pi * 5.0f / 6.0f;
constexpr int knobFrames = 128;

// Angle shown by knob frame i: frame 0 is the maximum, the last frame the minimum.
inline float knobAngleForFrame (int frame)
{
    const auto proportion = 1.0f - (float) frame / (float) (knobFrames - 1);
    return knobStartAngle + proportion * (knobEndAngle - knobStartAngle);
}

// Placement of a frame inside its control, as the film-strip widgets fit it: aspect-fit, centred,
// every destination value truncated.
inline juce::Rectangle<int> fittedFrame (juce::Rectangle<int> bounds, int frameWidth, int frameHeight)
{
    const auto scale = juce::jmin ((float) bounds.getWidth() / (float) frameWidth,
                                   (float) bounds.getHeight() / (float) frameHeight);
    const auto w = (float) frameWidth * scale;
    const auto h = (float) frameHeight * scale;
    return { bounds.getX() + (int) (((float) bounds.getWidth() - w) * 0.5f),
             bounds.getY() + (int) (((float) bounds.getHeight() - h) * 0.5f),
             (int) w,
             (int) h };
}
} // namespace layout
