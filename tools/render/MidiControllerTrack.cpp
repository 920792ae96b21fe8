#include "MidiControllerTrack.h"

#include <algorithm>
#include <cmath>

bool MidiControllerTrack::load (const juce::File& file, juce::String& error)
{
    events.clear();
    nextEvent = 0;

    if (! file.existsAsFile())
    {
        error = "cannot read MIDI file '" + file.getFullPathName() + "': no such file";
        return false;
    }

    juce::FileInputStream stream (file);
    juce::MidiFile midiFile;
    if (! stream.openedOk() || ! midiFile.readFrom (stream, false))
    {
        error = "cannot read MIDI file '" + file.getFullPathName() + "': not a standard MIDI file";
        return false;
    }

    midiFile.convertTimestampTicksToSeconds();
    for (int track = 0; track < midiFile.getNumTracks(); ++track)
        for (const auto* holder : *midiFile.getTrack (track))
            if (holder->message.isController())
                events.push_back ({ holder->message.getTimeStamp(), holder->message });

    std::stable_sort (events.begin(), events.end(), [] (const Event& a, const Event& b) { return a.seconds < b.seconds; });
    return true;
}

void MidiControllerTrack::fillBlock (juce::int64 startSample, int numSamples, double sampleRate, juce::MidiBuffer& buffer)
{
    const auto endSample = startSample + numSamples;
    while (nextEvent < events.size())
    {
        const auto& event = events[nextEvent];
        const auto sample = (juce::int64) std::llround (event.seconds * sampleRate);
        if (sample >= endSample)
            break;

        buffer.addEvent (event.message, (int) juce::jlimit (juce::int64 { 0 }, juce::int64 { numSamples - 1 }, sample - startSample));
        ++nextEvent;
    }
}
