#pragma once

#include <JuceHeader.h>

#include <array>
#include <memory>

/** The window's pictures, decoded from the embedded assets for one window width: the canvas part of
    the background at the window's size and the knob strips with frames of the size the knobs are
    drawn at, so that painting copies pixels instead of resampling them. Sets are shared by every
    editor of the process that shows the same width, and the latest one is kept after the last
    window closes, so reopening is quick. */
class EditorArtwork
{
public:
    enum KnobStrip
    {
        feedbackStrip,
        feedbackFrequencyStrip,
        dirtStrip,
        glazeStrip,
        mixStrip,
        rateStrip,
        numKnobStrips
    };
    enum SwitchStrip
    {
        modeStrip,
        syncStrip,
        colorStrip,
        bypassStrip,
        numSwitchStrips
    };

    static constexpr int knobFrames = 128;

    struct Set
    {
        int windowWidth = 0;
        juce::Image background;
        std::array<juce::Image, numKnobStrips> knobStrips;
        std::array<juce::Image, numSwitchStrips> switchStrips;
    };

    /** The pictures for a window of the given width; decodes what is not there yet with every core. */
    static std::shared_ptr<const Set> forWindowWidth (int windowWidth);

    /** Starts making the pictures for that width on a background thread, so that a window opened a
        moment later finds them ready; forWindowWidth waits for a set that is still being made. */
    static void prepareInBackground (int windowWidth);

    /** An embedded image by its resource name (e.g. "knob_rate_png"), decoded as it is stored. */
    static juce::Image decodeEmbedded (const char* resourceName);

    /** Size of one knob frame as shown in a window of the given width (never larger than stored). */
    static juce::Rectangle<int> knobFrameSizeFor (KnobStrip strip, int windowWidth);

    static constexpr std::array<const char*, numKnobStrips> knobResources { "knob_feedback_png", "knob_feedback_frequency_png",
                                                                            "knob_dirt_png",     "knob_glaze_png",
                                                                            "knob_mix_png",      "knob_rate_png" };
    static constexpr std::array<const char*, numSwitchStrips> switchResources { "switch_mode_png", "switch_sync_png", "switch_color_png",
                                                                                "switch_bypass_png" };
    static constexpr const char* backgroundResource = "background_png";
};
