#pragma once

#include "RenderOptions.h"

/** Turns the command-line arguments into RenderOptions, or into a one-line error message.
    It checks the syntax only; parameter IDs and values are checked against the processor later. */
class RenderOptionParser
{
public:
    struct Result
    {
        RenderOptions options;
        juce::String error;

        bool failed() const { return error.isNotEmpty(); }
    };

    /** Relative paths are resolved against workingDirectory. */
    static Result parse (const juce::StringArray& arguments, const juce::File& workingDirectory);

    static juce::String usage();
    static juce::String helpText();

    /** The whole text must be a finite decimal number (no trailing junk). */
    static std::optional<double> parseNumber (const juce::String& text);

    /** The whole text must be an optionally signed run of decimal digits. */
    static std::optional<int> parseWholeNumber (const juce::String& text);
};
