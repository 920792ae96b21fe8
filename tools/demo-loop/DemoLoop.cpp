/*
 * Synthesises the demo loop one sample at a time. Each sample's time gives a beat position, and
 * from that its bar and its phase within the bar and the beat. The bar picks the chord and bass
 * note, and the phases shape their envelopes. A seeded noise source, differenced sample to sample,
 * makes the hats. Pad and bass are equal in both channels, while the hat is scaled by 0.8 on the
 * left.
 */
#include "DemoLoop.h"

namespace
{
constexpr double sampleRate = DemoLoop::sampleRate;
constexpr double beatsPerSecond = DemoLoop::tempo / 60.0;
constexpr int bars = 4;

float noteFrequency (int midiNote) { return 440.0f * std::pow (2.0f, (float) (midiNote - 69) / 12.0f); }

// A band-limited saw from a handful of partials: bright enough for the notches to be heard.
float saw (double phase, int partials)
{
    float value = 0.0f;
    for (int k = 1; k <= partials; ++k)
        value += std::sin ((float) (juce::MathConstants<double>::twoPi * phase * k)) / (float) k;
    return value * 0.5f;
}
} // namespace

juce::AudioBuffer<float> DemoLoop::synthesise()
{
    // Four bars of four beats at 2 beats per second: 48000 * 4 * 4 / 2 = 384000 samples, or 8
    // seconds.
    const int length = (int) (sampleRate * bars * 4 / beatsPerSecond);
    juce::AudioBuffer<float> buffer (2, length);
    buffer.clear();

    const int chords[4][3] = { { 57, 60, 64 }, { 53, 57, 60 }, { 55, 59, 62 }, { 52, 55, 59 } };
    const int bass[4] = { 33, 29, 31, 28 };
    juce::Random noise (1234);
    float hatState = 0.0f;

    for (int i = 0; i < length; ++i)
    {
        const double t = i / sampleRate;
        const double beat = t * beatsPerSecond;
        // The clamp keeps the index in 0..3, so rounding at the very end can never read past
        // chords or bass.
        const int bar = juce::jlimit (0, bars - 1, (int) (beat / 4.0));
        const double beatInBar = std::fmod (beat, 4.0);

        float pad = 0.0f;
        for (int voice = 0; voice < 3; ++voice)
        {
            const float f = noteFrequency (chords[bar][voice]);
            // Two copies detuned by +0.3% and -0.3% beat against each other, which thickens each
            // chord voice.
            pad += saw (t * f * 1.003, 12) + saw (t * f * 0.997, 12);
        }
        // The envelope rises over the first quarter beat and falls over the last eighth beat. For
        // example, beatInBar 0.1 gives 0.4 * 1.0, and beatInBar 3.95 gives 1.0 * 0.4.
        const float barEnvelope = (float) juce::jmin (1.0, beatInBar * 4.0) * (float) juce::jmin (1.0, (4.0 - beatInBar) * 8.0);
        pad *= 0.05f * barEnvelope;

        const double beatPhase = std::fmod (beat, 1.0);
        const float bassLevel = 0.22f * std::exp (-3.0f * (float) beatPhase);
        const float bassNote = bassLevel * saw (t * noteFrequency (bass[bar]), 6);

        const double eighthPhase = std::fmod (beat * 2.0, 1.0);
        const float white = noise.nextFloat() * 2.0f - 1.0f;
        // Subtracting the previous noise sample is a first-difference high-pass, which takes the
        // low end out of the hat.
        const float highPassed = white - hatState;
        hatState = white;
        const float hat = 0.08f * highPassed * std::exp (-40.0f * (float) eighthPhase);

        buffer.setSample (0, i, pad + bassNote + hat * 0.8f);
        buffer.setSample (1, i, pad + bassNote + hat);
    }
    return buffer;
}
