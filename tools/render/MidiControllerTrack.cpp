/*
 * Collects the controller messages of a MIDI file with their times in seconds and hands them out
 * block by block. load sorts them and resets the cursor. fillBlock moves nextEvent past every
 * event it adds, so each event is handed out once.
 */
#include "MidiControllerTrack.h"

#include <algorithm>
#include <cmath>

bool MidiControllerTrack::load (const juce::File& file, juce::String& error)
{
    // Cleared first, so a failed load leaves an empty track.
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

    // Timestamps become seconds, tempo changes included, so events can be placed at any sample
    // rate.
    midiFile.convertTimestampTicksToSeconds();
    for (int track = 0; track < midiFile.getNumTracks(); ++track)
        for (const auto* holder : *midiFile.getTrack (track))
            if (holder->message.isController())
                events.push_back ({ holder->message.getTimeStamp(), holder->message });

    // The sort is stable, so events at the same time keep their track order and their order within
    // each track.
    std::stable_sort (events.begin(), events.end(), [] (const Event& a, const Event& b) { return a.seconds < b.seconds; });
    return true;
}

void MidiControllerTrack::fillBlock (juce::int64 startSample, int numSamples, double sampleRate, juce::MidiBuffer& buffer)
{
    // In doubles: a file's slowest tempo and coarsest ticks can place an event beyond any 64-bit
    // sample count, which must stay in the future rather than wrap round into this block.
    while (nextEvent < events.size())
    {
        const auto& event = events[nextEvent];
        // For example, 0.5 s at 48000 Hz is sample 24000, which gives an offset of 192 in a block
        // starting at 23808.
        const double offset = std::round (event.seconds * sampleRate) - (double) startSample;
        // Written as a negated less-than so that a NaN offset also stops the loop.
        if (! (offset < (double) numSamples))
            break;

        // An event that falls before the block start, as when blocks skip ahead, is put at offset
        // 0 rather than dropped.
        buffer.addEvent (event.message, (int) juce::jlimit (0.0, (double) (numSamples - 1), offset));
        ++nextEvent;
    }
}
