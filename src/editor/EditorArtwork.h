#pragma once

#include <JuceHeader.h>

#include <array>
#include <memory>

/** The window's pictures, decoded from the embedded assets once and shared by every editor in the
    process: the background and the film strips of the knobs and switches. */
class EditorArtwork
{
public:
    enum KnobStrip { feedbackStrip, feedbackFrequencyStrip, dirtStrip, glazeStrip, mixStrip, rateStrip, numKnobStrips };
    enum SwitchStrip { modeStrip, syncStrip, colorStrip, bypassStrip, numSwitchStrips };

    static constexpr int knobFrames = 128;

    struct Set
    {
        juce::Image background;
        std::array<juce::Image, numKnobStrips> knobStrips;
        std::array<juce::Image, numSwitchStrips> switchStrips;
    };

    /** The pictures for a window of the given width, decoded on first use with every core. */
    static std::shared_ptr<const Set> forWindowWidth (int windowWidth);

    /** An embedded image by its resource name (e.g. "knob_rate_png"), decoded as it is stored. */
    static juce::Image decodeEmbedded (const char* resourceName);

    static constexpr std::array<const char*, numKnobStrips> knobResources {
        "knob_feedback_png", "knob_feedback_frequency_png", "knob_dirt_png",
        "knob_glaze_png", "knob_mix_png", "knob_rate_png"
    };
    static constexpr std::array<const char*, numSwitchStrips> switchResources {
        "switch_mode_png", "switch_sync_png", "switch_color_png", "switch_bypass_png"
    };
    static constexpr const char* backgroundResource = "background_png";
};
