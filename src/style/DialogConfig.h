#pragma once

#include <JuceHeader.h>

#include <functional>

namespace saltmeadow
{
/** What one styled dialog shows; see showModernStyledDialog. */
struct DialogConfig
{
    juce::String title { "Dialog" };
    juce::String message;
    juce::String confirmText { "OK" };
    juce::String cancelText { "Cancel" }; // empty hides the secondary button
    bool showTextInput = false;
    juce::String placeholderText;
    juce::String initialText;
    juce::String inputLabel;
    int iconType = 0; // 0 none, 1 save, 2 cross, 3 and 4 exclamation, 5 information
    bool showIcon = true;

    /** Checked when the primary button would end a dialog with a text field: a non-empty answer is the
        one-line reason shown under the field, and the dialog stays open with the typed text kept. */
    std::function<juce::String (const juce::String& text)> refuseText;
};

/** How the user ended a styled dialog. */
struct DialogResult
{
    bool confirmed = false;
    juce::String text;
};
} // namespace saltmeadow
