#pragma once

#include <JuceHeader.h>

#include <utility>
#include <vector>

/** The processor's parameters as the command line sees them: listed by ID, and set from text
    in each parameter's own units (numbers, choice names or indices, on/off). */
class ParameterCatalogue
{
public:
    explicit ParameterCatalogue (juce::AudioProcessor& processor);

    struct Assignment
    {
        juce::RangedAudioParameter* parameter = nullptr;
        float normalisedValue = 0.0f;
    };

    /** Checks one ID=VALUE pair; on failure returns false and a one-line message in error. */
    bool resolve (const juce::String& id, const juce::String& valueText, Assignment& assignment, juce::String& error) const;

    /** Checks every pair before anything is applied, so a bad one leaves the processor untouched. */
    bool resolveAll (const std::vector<std::pair<juce::String, juce::String>>& settings, std::vector<Assignment>& assignments,
                     juce::String& error) const;

    static void apply (const std::vector<Assignment>& assignments);

    juce::StringArray getIds() const;

    /** One line per parameter in the processor's order: ID, name, range, default, unit. */
    juce::StringArray describe() const;

private:
    struct Entry
    {
        juce::String id;
        juce::RangedAudioParameter* parameter;
    };

    const Entry* find (const juce::String& id) const;

    std::vector<Entry> entries;
};
