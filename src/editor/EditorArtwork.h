#pragma once

#include <JuceHeader.h>

#include <array>
#include <memory>

/** The window's pictures, decoded from the embedded assets for one window width: the canvas part of
    the background at the window's size and the knob strips with frames of the size the knobs are
    drawn at, so that painting copies pixels instead of resampling them. Sets are shared by every
    editor of the process that shows the same width, and the latest one is kept after the last
    window closes, so reopening is quick.

    A set is ready to draw once its background and switches are decoded. The knob strips, the bulk
    of the work, are then decoded whole on a background thread that runs only on idle cores; until
    a strip is complete, a knob
    decodes the single frame it is about to draw (the embedded strips are compressed frame by frame,
    so that costs about a millisecond). The first window therefore opens without waiting for them. */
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

    /** One knob strip of a set. Except for isComplete, only the message thread calls it. */
    class KnobFrames
    {
    public:
        KnobFrames (KnobStrip stripToUse, juce::Rectangle<int> frameSize);

        /** The strip to draw from: the complete one once the background thread has made it, else one
            whose frames hold pictures only after prepareFrame. */
        juce::Image image();

        /** Makes sure that frame `index` of image() holds its picture. */
        void prepareFrame (int index);

        bool isComplete() const noexcept { return complete.load (std::memory_order_acquire); }

        /** Decodes the whole strip; run once, on the background thread. Gives up, leaving the strip
            incomplete, when `stop` is raised. */
        void decodeComplete (const std::atomic<bool>* stop = nullptr);

    private:
        bool decodeInto (juce::Image& target, int firstFrame, int frameCount) const;

        const KnobStrip strip;
        const juce::Rectangle<int> frameSize;
        juce::Image partial;
        std::array<bool, knobFrames> partialHasFrame {};
        juce::Image completeStrip; // written by the background thread before `complete` is set
        std::atomic<bool> complete { false };
    };

    struct Set
    {
        int windowWidth = 0;
        juce::Image background;
        std::array<std::unique_ptr<KnobFrames>, numKnobStrips> knobStrips;
        std::array<juce::Image, numSwitchStrips> switchStrips;
    };

    /** The pictures for a window of the given width, ready to draw; decodes the background and the
        switches if they are not there yet and queues the knob strips for the background thread. */
    static std::shared_ptr<const Set> forWindowWidth (int windowWidth);

    /** Waits until the knob strips of the set are complete (tools and tests that read them whole). */
    static void waitUntilComplete (const Set& set);

    /** Starts making the pictures for that width on a thread of its own, so that a window opened a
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
