#pragma once

#include <JuceHeader.h>

#include <cstdio>

/** The whole ovalmist-snapshot program behind main(): checks every input before anything is
    written, builds the real editor on a fresh processor and replaces OUT.png only on success. */
class SnapshotCommand
{
public:
    static constexpr int exitSuccess = 0;
    static constexpr int exitUserError = 2;

    static int run (const juce::StringArray& arguments, std::FILE* out, std::FILE* err);
};
