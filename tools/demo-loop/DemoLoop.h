#pragma once

#include <JuceHeader.h>

/** The demo loop: four bars of pad chords, bass and hats at 120 bpm, 48 kHz stereo. Made from
    fixed notes and a fixed noise seed, so every call returns the same samples. */
class DemoLoop
{
public:
    static constexpr double sampleRate = 48000.0;
    static constexpr double tempo = 120.0;

    static juce::AudioBuffer<float> synthesise();
};
