#pragma once

#include <JuceHeader.h>

/** One category of the preset menu. The three lists always have the same length and are never empty. */
struct CategoryItem
{
    juce::String name;
    juce::StringArray presetNames;
    juce::Array<int> indices; // running preset number of each row
    juce::Array<juce::File> files;
};

/** One row of a category's preset list. */
struct MenuItem
{
    juce::String name;
    int index = -1;
    bool isCurrent = false;
    juce::File file;
    bool favorite = false;
};
