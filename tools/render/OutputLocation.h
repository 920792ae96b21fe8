#pragma once

#include <JuceHeader.h>

/** Checks before any work that OUTPUT can be written: not a folder, in a folder that exists, and
    writable if it is already there. On failure `error` holds the one-line reason. */
bool checkOutputLocation (const juce::File& output, juce::String& error);
