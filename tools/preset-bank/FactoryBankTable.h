#pragma once

#include <JuceHeader.h>

#include <utility>
#include <vector>

/** The factory bank as data: for each preset its category, name and the parameters it sets, in
    each parameter's own units (as ovalmist-render --set takes them). Parameters a preset leaves
    out keep their defaults. */
class FactoryBankTable
{
public:
    struct Recipe
    {
        juce::String category, name;
        std::vector<std::pair<juce::String, juce::String>> settings;

        juce::String relativePath() const { return category + "/" + name + ".ovp"; }
    };

    static const std::vector<Recipe>& recipes();
};
