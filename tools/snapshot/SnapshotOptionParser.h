#pragma once

#include "SnapshotOptions.h"

/** Turns the command-line arguments into SnapshotOptions, or into a one-line error message.
    Parameter IDs and values are checked against the processor later. */
class SnapshotOptionParser
{
public:
    struct Result
    {
        SnapshotOptions options;
        juce::String error;

        bool failed() const { return error.isNotEmpty(); }
    };

    /** Relative paths are resolved against workingDirectory. */
    static Result parse (const juce::StringArray& arguments, const juce::File& workingDirectory);

    static juce::String usage();
    static juce::String helpText();
};
