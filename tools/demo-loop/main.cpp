// Writes a short synthesised loop (pad chords, bass and hats at 120 bpm) to audition the plug-in on.
#include <JuceHeader.h>

#include <iostream>

#include "DemoLoop.h"
#include "presets/AtomicFileWriter.h"

int main (int argc, char** argv)
{
    // Exactly one argument is needed, and anything starting with "-" counts as an option. The
    // usage is printed and the exit code is 0 only for --help or -h, otherwise 2.
    if (argc != 2 || juce::String (argv[1]).startsWith ("-"))
    {
        std::cerr << "usage: ovalmist-demo-loop OUTPUT.wav\n";
        return argc == 2 && (juce::String (argv[1]) == "--help" || juce::String (argv[1]) == "-h") ? 0 : 2;
    }

    const juce::File output = juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]);
    const auto audio = DemoLoop::synthesise();

    // The inner block destroys the writer at its end, so the WAV data is finished before commit
    // runs.
    AtomicFileWriter file (output);
    {
        auto stream = file.getFile().createOutputStream();
        std::unique_ptr<juce::AudioFormatWriter> writer;
        if (stream != nullptr)
            writer.reset (juce::WavAudioFormat().createWriterFor (stream.get(), DemoLoop::sampleRate, 2, 24, {}, 0));
        if (writer == nullptr)
        {
            std::cerr << "error: cannot write " << output.getFullPathName() << "\n";
            return 2;
        }
        // Once createWriterFor succeeds the writer owns the stream, so the unique_ptr gives it up
        // here to avoid deleting it twice.
        stream.release();
        writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
    }
    // A failed commit is reported like a failed open, with exit code 2.
    if (! file.commit())
    {
        std::cerr << "error: cannot write " << output.getFullPathName() << "\n";
        return 2;
    }
    std::cout << "wrote " << output.getFullPathName() << "\n";
    return 0;
}
