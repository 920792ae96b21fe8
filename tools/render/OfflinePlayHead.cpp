/*
 * Serves the renderer's fixed-tempo transport. setSamplePosition moves it before each block, and
 * getPosition derives seconds and beats from that sample count.
 */
#include "OfflinePlayHead.h"

OfflinePlayHead::OfflinePlayHead (double beatsPerMinute, bool isPlaying, double rate)
    : bpm (beatsPerMinute),
      playing (isPlaying),
      sampleRate (rate)
{
}

void OfflinePlayHead::setSamplePosition (juce::int64 samplePosition) { position = samplePosition; }

juce::Optional<juce::AudioPlayHead::PositionInfo> OfflinePlayHead::getPosition() const
{
    // A stopped transport reports position 0, whatever position was last set.
    const auto samples = playing ? position : juce::int64 { 0 };
    const double seconds = sampleRate > 0.0 ? (double) samples / sampleRate : 0.0;

    PositionInfo info;
    info.setBpm (bpm);
    info.setIsPlaying (playing);
    info.setTimeInSamples (samples);
    info.setTimeInSeconds (seconds);
    // For example, 2 s at 120 BPM gives 2 × 120 / 60 = 4 quarter notes.
    info.setPpqPosition (seconds * bpm / 60.0);
    return info;
}
