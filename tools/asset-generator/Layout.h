#pragma once

#include <JuceHeader.h>

#include "editor/EditorLayout.h"

// Where the editor places every control, in base canvas pixels (1888 x 1032), taken from the
// editor's own layout table; the artwork is drawn around these rectangles. What is added here
// belongs to the pictures only: knob axes and radii, accents, rails.
namespace layout
{
namespace editor = saltmeadow::EditorLayout;

constexpr int imageWidth = editor::backgroundWidth;
constexpr int imageHeight = editor::backgroundHeight;
constexpr int canvasWidth = editor::canvasWidth;
constexpr int canvasHeight = editor::canvasHeight;
const juce::Point<int> canvasOffset { editor::canvasOffsetX, editor::canvasOffsetY };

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
        { "knob_feedback.png", 268, 276, editor::feedbackKnob.toRectangle(), { 1509.0f, 560.0f }, 106.0f, feedbackAccent, 24 },
        { "knob_feedback_frequency.png",
          264,
          283,
          editor::feedbackFrequencyKnob.toRectangle(),
          { 690.0f, 636.0f },
          106.0f,
          feedbackAccent,
          24 },
        { "knob_dirt.png", 260, 302, editor::dirtKnob.toRectangle(), { 1216.0f, 624.0f }, 106.0f, dirtAccent, 24 },
        { "knob_glaze.png", 256, 288, editor::glazeKnob.toRectangle(), { 1379.0f, 285.0f }, 106.0f, glazeAccent, 24 },
        { "knob_mix.png", 127, 133, editor::mixKnob.toRectangle(), { 946.0f, 664.0f }, 49.0f, mixAccent, 16 },
        { "knob_rate.png", 272, 295, editor::rateKnob.toRectangle(), { 512.0f, 294.0f }, 106.0f, modulationAccent, 24 },
    } };
    return specs;
}

// The release knob shares the rate strip but sits at its own place.
const juce::Point<float> releaseCentre { 384.0f, 552.0f };
const juce::Rectangle<int> releaseRect = editor::releaseKnob.toRectangle();

const juce::Rectangle<int> modeSwitchRect = editor::modeSwitch.toRectangle();
const juce::Rectangle<int> modeLegendRect = editor::modeLabelsBackground.toRectangle();
const juce::Rectangle<int> syncToggleRect = editor::syncToggle.toRectangle();
const juce::Rectangle<int> colourToggleRect = editor::colourToggle.toRectangle();
const juce::Rectangle<int> bypassToggleRect = editor::bypassToggle.toRectangle();
const juce::Point<float> footswitchCentre { 944.0f, 838.0f };

const juce::Rectangle<int> visualiserRect = editor::visualizer.toRectangle();

template <size_t n>
std::array<juce::Rectangle<int>, n> rectangles (const std::array<editor::Rect, n>& rects)
{
    std::array<juce::Rectangle<int>, n> result;
    for (size_t i = 0; i < n; ++i)
        result[i] = rects[i].toRectangle();
    return result;
}

const auto meterRects = rectangles (editor::meters);
const juce::Rectangle<int> presetBarRect = editor::presetBar.toRectangle();
const auto presetButtonRects = rectangles (editor::presetButtons);
const juce::Rectangle<int> aboutButtonRect = editor::aboutButton.toRectangle();
const juce::Rectangle<int> tooltipButtonRect = editor::tooltipButton.toRectangle();
const juce::Rectangle<int> tooltipLineRect = editor::tooltipLine.toRectangle();
const auto trimRects = rectangles (editor::trimKnobs);

struct Caption
{
    const char* text;
    juce::Rectangle<int> rect;
    float height;
    bool bold;
    bool light; // white trim caption on the dark rail
};

// The captions the window shows at once: ATK and PHASE take RATE's place in other modes.
inline const std::vector<Caption>& captions()
{
    static const std::vector<Caption> list = []
    {
        std::vector<Caption> result;
        auto add = [&result] (const editor::Caption& c)
        {
            if (juce::String (c.text) != "ATK" && juce::String (c.text) != "PHASE")
                result.push_back ({ c.text, c.rect.toRectangle(), c.baseFontSize, c.style == editor::CaptionStyle::smallBold,
                                    c.style == editor::CaptionStyle::trim });
        };

        for (const auto& c : editor::captions)
            add (c);
        for (const auto& c : editor::trimCaptions)
            add (c);
        return result;
    }();
    return list;
}

// The mode captions' colour markers, drawn by the editor beside "OSC", "ENV" and "VOW".
const std::array<juce::Colour, 3> modeColours { { juce::Colour (editor::modeColours[0]), juce::Colour (editor::modeColours[1]),
                                                  juce::Colour (editor::modeColours[2]) } };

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
    const auto scale = juce::jmin ((float) bounds.getWidth() / (float) frameWidth, (float) bounds.getHeight() / (float) frameHeight);
    const auto w = (float) frameWidth * scale;
    const auto h = (float) frameHeight * scale;
    return { bounds.getX() + (int) (((float) bounds.getWidth() - w) * 0.5f),
             bounds.getY() + (int) (((float) bounds.getHeight() - h) * 0.5f), (int) w, (int) h };
}
} // namespace layout
