#pragma once

#include <JuceHeader.h>

#include <vector>

// Helpers that tests of any part share: audio comparison and test signals, scratch folders and
// running the built programs.
namespace ovalmist::test
{
/** Same channel count and length, and the same bits in every sample (signed zeros and NaNs included). */
bool bitIdentical (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b);

/** Uniform noise in [-amplitude, amplitude), the same for the same seed. */
juce::AudioBuffer<float> noise (int numChannels, int numSamples, float amplitude, juce::int64 seed);

/** The first channel of `noise` for the same seed, as plain samples for code that works on raw arrays. */
std::vector<float> noiseSamples (int numSamples, float amplitude, juce::int64 seed);

/** A fresh folder inside this run's temporary home, removed with the object. */
class ScratchFolder
{
public:
    ScratchFolder();
    ~ScratchFolder();

    juce::File file (const juce::String& name) const { return folder.getChildFile (name); }

    /** The files directly inside, hidden ones included. */
    juce::Array<juce::File> files() const;

    const juce::File folder;

    JUCE_DECLARE_NON_COPYABLE (ScratchFolder)
};

/** The names of everything directly inside a folder, hidden entries included, sorted. */
juce::StringArray namesIn (const juce::File& folder);

struct ProgramRun
{
    int exitCode = -1; // -1 when the program could not start or did not exit normally
    juce::String out, err;
};

/** Runs a program to its end with HOME (and XDG_CONFIG_HOME below it) pointing at `home`, so that it
    neither reads nor writes the user's own files; `home` is created when missing. */
ProgramRun runProgram (const juce::String& path, const juce::StringArray& arguments, const juce::File& home);
} // namespace ovalmist::test
