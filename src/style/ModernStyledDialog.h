#pragma once

#include <JuceHeader.h>

#include "style/DialogConfig.h"
#include "style/DialogIconComponent.h"

namespace saltmeadow
{
/** The content of the plug-in's dark dialog: header with title and close cross, optional icon,
    message and text field, and one or two action buttons. */
class ModernStyledDialog : public juce::Component, private juce::Button::Listener, private juce::TextEditor::Listener
{
public:
    /** The config must outlive the dialog. */
    explicit ModernStyledDialog (const DialogConfig& config);
    ~ModernStyledDialog() override;

    const DialogResult& getResult() const noexcept { return result; }

    /** Set once a button has ended the dialog. */
    bool hasFinished() const noexcept { return finished; }

    void focusTextInput();

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void parentHierarchyChanged() override;
    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void resized() override;

    /** The action buttons: a rounded outline that fills light grey under the pointer. */
    class ModernButtonLookAndFeel : public juce::LookAndFeel_V4
    {
    public:
        void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                                   bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
        void drawButtonText (juce::Graphics& g, juce::TextButton& button, bool shouldDrawButtonAsHighlighted,
                             bool shouldDrawButtonAsDown) override;
    };

    /** The header's close button: a thin X and nothing else. */
    class CloseButtonLookAndFeel : public juce::LookAndFeel_V4
    {
    public:
        void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool, bool) override {}
        void drawButtonText (juce::Graphics& g, juce::TextButton& button, bool shouldDrawButtonAsHighlighted,
                             bool shouldDrawButtonAsDown) override;
    };

    juce::Label titleLabel, messageLabel, inputCaption, refusalLabel;
    juce::TextEditor textInput;
    juce::TextButton confirmButton, cancelButton, closeButton;
    std::unique_ptr<DialogIconComponent> icon;

private:
    void buttonClicked (juce::Button* button) override;
    void textEditorTextChanged (juce::TextEditor& editor) override;
    void textEditorReturnKeyPressed (juce::TextEditor& editor) override;
    void textEditorEscapeKeyPressed (juce::TextEditor& editor) override;

    void setupButtonLookAndFeel (juce::TextButton& button, bool isPrimary);
    void fitMessageLines();
    juce::TextButton& dismissButton();
    void finish();

    const DialogConfig& config;
    DialogResult result;
    bool finished = false;

    juce::ComponentDragger dragger;
    bool draggingWindow = false;

    std::unique_ptr<ModernButtonLookAndFeel> primaryLookAndFeel, secondaryLookAndFeel;
    CloseButtonLookAndFeel closeLookAndFeel;

    JUCE_DECLARE_WEAK_REFERENCEABLE (ModernStyledDialog)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModernStyledDialog)
};

/** Dims `parent`, shows the dialog as a modal desktop window above it and runs the message loop until
    the user answers. Returns unconfirmed at once without a parent, and unconfirmed as soon as the parent
    or `owner` (the component asking, the parent when null) is deleted or the application quits while
    the dialog is open. */
DialogResult showModernStyledDialog (juce::Component* parent, DialogConfig config, juce::Component* owner = nullptr);
} // namespace saltmeadow
