/*
 * Maps each ranged parameter's ID to the parameter and turns command-line text into normalised
 * values. resolve picks a branch by parameter class (switch, then choice, then numeric) and checks
 * the text against that kind's rules. resolveAll validates a whole list, so apply runs only after
 * every pair has passed. describe builds a padded table from the same ranges, and the local
 * helpers print range ends and steps with no more decimals than the step needs.
 */
#include "ParameterCatalogue.h"

#include "RenderOptionParser.h"

namespace
{
int decimalsForInterval (float interval)
{
    int decimals = 0;
    // Decimals are added until the scaled step lies within 1e-4 of a whole number, up to 6. For
    // example, 0.25 → 2.5 → 25 gives 2, while a step of 0 or 1 gives 0.
    for (auto scaled = (double) interval; decimals < 6 && std::abs (scaled - std::round (scaled)) > 1.0e-4; scaled *= 10.0)
        ++decimals;
    return decimals;
}

juce::String formatNumber (float value, float interval)
{
    auto text = juce::String (value, decimalsForInterval (interval));
    // Zeros are trimmed only when a point exists, so 10 keeps its zero. With step 0.01, 2.50
    // prints 2.5, and a rounded -0 prints 0.
    if (text.containsChar ('.'))
        text = text.trimCharactersAtEnd ("0").trimCharactersAtEnd (".");
    return text == "-0" ? juce::String ("0") : text;
}

// Messages stay on one line whatever a value holds.
juce::String quoted (const juce::String& text) { return "'" + text.replace ("\r", "\\r").replace ("\n", "\\n") + "'"; }
} // namespace

ParameterCatalogue::ParameterCatalogue (juce::AudioProcessor& processor)
{
    // Parameters that are not RangedAudioParameter are skipped, so they can be neither listed nor
    // set; the others keep the processor's order.
    for (auto* parameter : processor.getParameters())
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter))
            entries.push_back ({ ranged->getParameterID(), ranged });
}

const ParameterCatalogue::Entry* ParameterCatalogue::find (const juce::String& id) const
{
    // This is a linear, case-sensitive comparison of IDs, and the first match wins.
    for (const auto& entry : entries)
        if (entry.id == id)
            return &entry;
    return nullptr;
}

juce::StringArray ParameterCatalogue::getIds() const
{
    juce::StringArray ids;
    for (const auto& entry : entries)
        ids.add (entry.id);
    return ids;
}

bool ParameterCatalogue::resolve (const juce::String& id, const juce::String& valueText, Assignment& assignment, juce::String& error) const
{
    const auto* entry = find (id);
    if (entry == nullptr)
    {
        error = "unknown parameter ID " + quoted (id) + "; valid IDs: " + getIds().joinIntoString (", ");
        return false;
    }

    auto* parameter = entry->parameter;
    const auto text = valueText.trim();
    const auto& range = parameter->getNormalisableRange();

    // Switches are tested before choices and numbers. They accept their words in any case and map
    // straight to 0 or 1.
    if (dynamic_cast<juce::AudioParameterBool*> (parameter) != nullptr)
    {
        const juce::StringArray onWords { "on", "true", "1" }, offWords { "off", "false", "0" };
        const bool on = onWords.contains (text, true);
        if (! on && ! offWords.contains (text, true))
        {
            error = id + " is a switch: use on/off, true/false or 1/0 (got " + quoted (valueText) + ")";
            return false;
        }
        assignment = { parameter, on ? 1.0f : 0.0f };
        return true;
    }

    if (auto* choice = dynamic_cast<juce::AudioParameterChoice*> (parameter))
    {
        // Names are tried before indices, so a choice literally named 2 is found by name before
        // the index 2 is considered.
        int index = -1;
        for (int i = 0; i < choice->choices.size(); ++i)
            if (choice->choices[i].equalsIgnoreCase (text))
                index = i;

        if (index < 0)
            if (const auto number = RenderOptionParser::parseWholeNumber (text); number && *number >= 0 && *number < choice->choices.size())
                index = *number;

        if (index < 0)
        {
            error = id + " must be one of " + choice->choices.joinIntoString (", ") + " or an index from 0 to "
                + juce::String (choice->choices.size() - 1) + " (got " + quoted (valueText) + ")";
            return false;
        }
        // Indices go through the range, so index 1 of three choices (range 0 to 2) becomes 0.5.
        assignment = { parameter, range.convertTo0to1 ((float) index) };
        return true;
    }

    // An int parameter must parse both as a number and as a whole number, so 2.0 or 1e3 is
    // refused.
    const bool whole = dynamic_cast<juce::AudioParameterInt*> (parameter) != nullptr;
    const auto rangeText = formatNumber (range.start, range.interval) + " to " + formatNumber (range.end, range.interval);
    const auto number = RenderOptionParser::parseNumber (text);
    if (! number || (whole && ! RenderOptionParser::parseWholeNumber (text)))
    {
        error = id + " needs " + (whole ? "a whole number" : "a number") + " from " + rangeText + " (got " + quoted (valueText) + ")";
        return false;
    }

    const auto value = (float) *number;
    // Values outside the range are refused, not clamped, and the unit label is appended when the
    // parameter has one.
    if (value < range.start || value > range.end)
    {
        error = id + " = " + text + " is out of range " + rangeText
            + (parameter->getLabel().isNotEmpty() ? " " + parameter->getLabel() : juce::String());
        return false;
    }

    assignment = { parameter, range.convertTo0to1 (value) };
    return true;
}

bool ParameterCatalogue::resolveAll (const std::vector<std::pair<juce::String, juce::String>>& settings,
                                     std::vector<Assignment>& assignments, juce::String& error) const
{
    // On failure, assignments holds only the pairs resolved before the bad one, and error
    // describes that pair.
    assignments.clear();
    for (const auto& [id, value] : settings)
    {
        Assignment assignment;
        if (! resolve (id, value, assignment, error))
            return false;
        assignments.push_back (assignment);
    }
    return true;
}

void ParameterCatalogue::apply (const std::vector<Assignment>& assignments)
{
    // Assignments are applied in list order, so a later pair for the same ID overrides an earlier
    // one.
    for (const auto& assignment : assignments)
        assignment.parameter->setValueNotifyingHost (assignment.normalisedValue);
}

juce::StringArray ParameterCatalogue::describe() const
{
    std::vector<juce::StringArray> rows;
    for (const auto& [id, parameter] : entries)
    {
        const auto& range = parameter->getNormalisableRange();
        // getDefaultValue is normalised; converting it back gives plain units, and rounding that
        // value gives a choice's default index.
        const auto defaultValue = range.convertFrom0to1 (parameter->getDefaultValue());

        juce::String kind, rangeText, defaultText;
        if (auto* choice = dynamic_cast<juce::AudioParameterChoice*> (parameter))
        {
            kind = "choice";
            rangeText = choice->choices.joinIntoString (" | ");
            defaultText = choice->choices[juce::roundToInt (defaultValue)];
        }
        else if (dynamic_cast<juce::AudioParameterBool*> (parameter) != nullptr)
        {
            kind = "switch";
            rangeText = "off | on";
            defaultText = defaultValue > 0.5f ? "on" : "off";
        }
        else
        {
            const bool whole = dynamic_cast<juce::AudioParameterInt*> (parameter) != nullptr;
            kind = whole ? "int" : "float";
            rangeText = formatNumber (range.start, range.interval) + " to " + formatNumber (range.end, range.interval);
            // Step and skew are shown only for float parameters, and skew only when it differs
            // from linear.
            if (! whole)
                rangeText << ", step " << formatNumber (range.interval, range.interval);
            if (! whole && range.skew != 1.0f)
                rangeText << ", skew " << juce::String (range.skew);
            defaultText = formatNumber (defaultValue, range.interval);
        }

        rows.push_back ({ id, parameter->getName (64), kind, rangeText, "default " + defaultText, parameter->getLabel() });
    }

    // Each column is as wide as its longest cell plus two spaces. trimEnd drops the padding after
    // the last column.
    std::vector<int> widths;
    for (const auto& row : rows)
        for (int column = 0; column < row.size(); ++column)
        {
            if ((int) widths.size() <= column)
                widths.push_back (0);
            widths[(size_t) column] = juce::jmax (widths[(size_t) column], row[column].length());
        }

    juce::StringArray lines;
    for (const auto& row : rows)
    {
        juce::String line;
        for (int column = 0; column < row.size(); ++column)
            line << row[column].paddedRight (' ', widths[(size_t) column] + 2);
        lines.add (line.trimEnd());
    }
    return lines;
}
