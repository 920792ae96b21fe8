#pragma once

#include <JuceHeader.h>

/** A grid of captioned images on a dark ground, one row per call to `addRow`. */
class ContactSheet
{
public:
    explicit ContactSheet (juce::String title);

    void addRow (juce::String rowCaption, std::vector<std::pair<juce::String, juce::Image>> cells);

    juce::Image render() const;

private:
    struct Row
    {
        juce::String caption;
        std::vector<std::pair<juce::String, juce::Image>> cells;
    };

    juce::String title;
    std::vector<Row> rows;
};
