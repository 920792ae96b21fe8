#pragma once

#include <JuceHeader.h>

/** What juce::String::getDoubleValue reads. The framework gathers an exponent's digits in an int, so
    ten or more of them ("1e9999999999") overflow; such an exponent is read as nine nines, which
    gives what the long one means: infinity or zero. */
inline double numberFromText (const juce::String& text)
{
    auto p = text.getCharPointer().findEndOfWhitespace();
    if (*p == '-' || *p == '+')
        ++p;

    bool hasDigits = false, hasPoint = false;
    for (;; ++p)
    {
        if (p.isDigit())
            hasDigits = true;
        else if (*p == '.' && ! hasPoint)
            hasPoint = true;
        else
            break;
    }

    if (hasDigits && (*p == 'e' || *p == 'E'))
    {
        auto exponent = p + 1;
        if (*exponent == '-' || *exponent == '+')
            ++exponent;
        while (*exponent == '0')
            ++exponent;

        auto end = exponent;
        int significantDigits = 0;
        for (; end.isDigit(); ++end)
            ++significantDigits;

        if (significantDigits > 9)
            return (juce::String (text.getCharPointer(), exponent) + "999999999" + juce::String (end)).getDoubleValue();
    }
    return text.getDoubleValue();
}

/** (double) value, with text read by numberFromText. */
inline double numberFromVar (const juce::var& value) { return value.isString() ? numberFromText (value.toString()) : (double) value; }
