#pragma once

#include <JuceHeader.h>

#include <optional>
#include <utility>
#include <vector>

/** Everything the command line asks of one run of ovalmist-render. */
struct RenderOptions
{
    enum class Action
    {
        render,
        listParameters,
        listPresets,
        showHelp
    };

    Action action = Action::render;
    juce::File input, output;

    /** Parameter ID and value text, in the order given; a later one for the same ID wins. */
    std::vector<std::pair<juce::String, juce::String>> settings;

    std::optional<juce::File> preset, midiFile, saveState;
    std::optional<double> tempo;
    bool playing = false;
    int blockSize = 512;
    int bitsPerSample = 32;

    static constexpr int minBlockSize = 1;
    static constexpr int maxBlockSize = 8192;
};
