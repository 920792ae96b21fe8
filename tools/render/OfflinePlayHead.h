#pragma once

#include <JuceHeader.h>

/** A transport for offline rendering: a fixed tempo, either stopped at position 0 or running
    from position 0, the position following the samples rendered so far. */
class OfflinePlayHead : public juce::AudioPlayHead
{
public:
    OfflinePlayHead (double beatsPerMinute, bool isPlaying, double sampleRate);

    /** Called by the renderer before each block with the block's first sample. */
    void setSamplePosition (juce::int64 samplePosition);

    juce::Optional<PositionInfo> getPosition() const override;

private:
    const double bpm;
    const bool playing;
    const double sampleRate;
    juce::int64 position = 0;
};
