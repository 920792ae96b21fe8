// Writes a short synthesised loop (pad chords, bass and hats at 120 bpm) to audition the plug-in on.
#include <JuceHeader.h>

#include <iostream>

#include "presets/AtomicFileWriter.h"

namespace
{
constexpr double sampleRate = 48000.0;
constexpr double beatsPerSecond = 2.0;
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

juce::AudioBuffer<float> synthesise()
{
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
        const int bar = juce::jlimit (0, bars - 1, (int) (beat / 4.0));
        const double beatInBar = std::fmod (beat, 4.0);

        float pad = 0.0f;
        for (int voice = 0; voice < 3; ++voice)
        {
            const float f = noteFrequency (chords[bar][voice]);
            pad += saw (t * f * 1.003, 12) + saw (t * f * 0.997, 12);
        }
        const float barEnvelope = (float) juce::jmin (1.0, beatInBar * 4.0) * (float) juce::jmin (1.0, (4.0 - beatInBar) * 8.0);
        pad *= 0.05f * barEnvelope;

        const double beatPhase = std::fmod (beat, 1.0);
        const float bassLevel = 0.22f * std::exp (-3.0f * (float) beatPhase);
        const float bassNote = bassLevel * saw (t * noteFrequency (bass[bar]), 6);

        const double eighthPhase = std::fmod (beat * 2.0, 1.0);
        const float white = noise.nextFloat() * 2.0f - 1.0f;
        const float highPassed = white - hatState;
        hatState = white;
        const float hat = 0.08f * highPassed * std::exp (-40.0f * (float) eighthPhase);

        buffer.setSample (0, i, pad + bassNote + hat * 0.8f);
        buffer.setSample (1, i, pad + bassNote + hat);
    }
    return buffer;
}
} // namespace

int main (int argc, char** argv)
{
    if (argc != 2 || juce::String (argv[1]).startsWith ("-"))
    {
        std::cerr << "usage: ovalmist-demo-loop OUTPUT.wav\n";
        return argc == 2 && (juce::String (argv[1]) == "--help" || juce::String (argv[1]) == "-h") ? 0 : 2;
    }

    const juce::File output = juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]);
    const auto audio = synthesise();

    AtomicFileWriter file (output);
    {
        auto stream = file.getFile().createOutputStream();
        std::unique_ptr<juce::AudioFormatWriter> writer;
        if (stream != nullptr)
            writer.reset (juce::WavAudioFormat().createWriterFor (stream.get(), sampleRate, 2, 24, {}, 0));
        if (writer == nullptr)
        {
            std::cerr << "error: cannot write " << output.getFullPathName() << "\n";
            return 2;
        }
        stream.release();
        writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
    }
    if (! file.commit())
    {
        std::cerr << "error: cannot write " << output.getFullPathName() << "\n";
        return 2;
    }
    std::cout << "wrote " << output.getFullPathName() << "\n";
    return 0;
}
