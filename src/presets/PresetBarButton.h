#pragma once

#include <JuceHeader.h>

/** The behaviour the preset bar's square buttons share: hover tracking and a click that counts only
    when it is released over the button. */
class PresetBarButton : public juce::Component
{
public:
    PresetBarButton();

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent& event) override;

    std::function<void()> onClick;
    bool hovered = false;

protected:
    /** Undo and redo refuse clicks while they, or anything above them, are disabled. */
    virtual bool acceptsClicks() const { return true; }
};
