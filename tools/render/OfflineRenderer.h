#pragma once

#include <JuceHeader.h>

#include <functional>
#include <optional>

#include "MidiControllerTrack.h"

/** Runs an audio processor over a whole audio file the way a host does: bus layout matching the
    file (mono or stereo), rate and block size, prepareToPlay, one processBlock per block with the
    block's MIDI and an optional play head, releaseResources; and writes the result as WAV. */
class OfflineRenderer
{
public:
    struct Settings
    {
        int blockSize = 512;
        int bitsPerSample = 32;
        std::optional<double> tempo;
        bool playing = false;
    };

    struct Summary
    {
        juce::int64 numSamples = 0;
        double sampleRate = 0.0;
        int numChannels = 0;
        int bitsPerSample = 32;
        float peakIn = 0.0f, peakOut = 0.0f;
        double secondsTaken = 0.0;

        double durationSeconds() const { return sampleRate > 0.0 ? (double) numSamples / sampleRate : 0.0; }
        juce::String describe (const juce::File& output) const;
    };

    OfflineRenderer (juce::AudioProcessor& processor, const Settings& settings);
    ~OfflineRenderer();

    /** Opens and checks the input (readable audio, one or two channels). */
    bool openInput (const juce::File& input, juce::String& error);

    double getInputDurationSeconds() const;

    /** Renders the opened input into destination (normally a temporary file); midi may be null.
        progress, when set, is called after each block with the fraction done. */
    bool render (const juce::File& destination, MidiControllerTrack* midi, const std::function<void (double)>& progress, Summary& summary,
                 juce::String& error);

private:
    juce::AudioProcessor& processor;
    const Settings settings;
    juce::AudioFormatManager formats;
    std::unique_ptr<juce::AudioFormatReader> reader;
};
