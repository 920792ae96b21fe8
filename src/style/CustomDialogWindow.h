#pragma once

#include <JuceHeader.h>

namespace saltmeadow
{
/** The borderless desktop window that carries a styled dialog; a press and drag anywhere moves it. */
class CustomDialogWindow : public juce::Component
{
public:
    explicit CustomDialogWindow (std::unique_ptr<juce::Component> content);
    ~CustomDialogWindow() override;

    juce::Component* getContent() const noexcept { return content.get(); }

    void resized() override;
    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;

private:
    std::unique_ptr<juce::Component> content;
    juce::ComponentDragger dragger;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CustomDialogWindow)
};
} // namespace saltmeadow
