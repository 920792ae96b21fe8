#pragma once

#include <JuceHeader.h>

#include <vector>

/** The control changes of a standard MIDI file, on all tracks, in time order, handed out block by block. */
class MidiControllerTrack
{
public:
    /** Reads the file; on failure returns false with a one-line message in error. */
    bool load (const juce::File& file, juce::String& error);

    /** Adds the control changes that fall within [startSample, startSample + numSamples) to the buffer,
        each at its offset within the block. Blocks must be asked for in order. */
    void fillBlock (juce::int64 startSample, int numSamples, double sampleRate, juce::MidiBuffer& buffer);

    int getNumEvents() const { return (int) events.size(); }

private:
    struct Event
    {
        double seconds;
        juce::MidiMessage message;
    };

    std::vector<Event> events;
    size_t nextEvent = 0;
};
