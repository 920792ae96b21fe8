/*
 * Validates the output path before rendering: the first failing check fills error, and success
 * leaves it empty.
 */
#include "OutputLocation.h"

bool checkOutputLocation (const juce::File& output, juce::String& error)
{
    const auto name = "'" + output.getFullPathName() + "'";
    // error is cleared first, so the result reflects this call alone.
    error.clear();
    if (output.isDirectory())
        error = "cannot write output " + name + ": it is a folder";
    else if (! output.getParentDirectory().isDirectory())
        error = "cannot write output " + name + ": its folder does not exist";
    else if (output.existsAsFile() && ! output.hasWriteAccess())
        error = "cannot write output " + name + ": permission denied";
    return error.isEmpty();
}
