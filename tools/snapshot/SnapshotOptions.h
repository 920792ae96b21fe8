#pragma once

#include <JuceHeader.h>

#include <optional>
#include <utility>
#include <vector>

/** Everything the command line asks of one run of ovalmist-snapshot. */
struct SnapshotOptions
{
    bool showHelp = false;
    juce::File output;
    int width = 944;
    int height = 516;

    /** Parameter ID and value text, in the order given; a later one for the same ID wins. */
    std::vector<std::pair<juce::String, juce::String>> settings;

    std::optional<juce::File> preset;
    bool bypassed = false;
    bool about = false;
    juce::String tooltipId;
};
