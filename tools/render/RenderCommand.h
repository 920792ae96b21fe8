#pragma once

#include <JuceHeader.h>

#include <cstdio>

/** The whole ovalmist-render program behind main(): parses the arguments, checks every input
    before anything is written, renders through a fresh processor and replaces OUTPUT only on success. */
class RenderCommand
{
public:
    static constexpr int exitSuccess = 0;
    static constexpr int exitUserError = 2;

    /** Messages go to out and err; the progress bar appears on err only when errIsTerminal. */
    static int run (const juce::StringArray& arguments, std::FILE* out, std::FILE* err, bool errIsTerminal);

    /** Inputs longer than this get a progress bar on a terminal. */
    static constexpr double progressThresholdSeconds = 5.0;
};
