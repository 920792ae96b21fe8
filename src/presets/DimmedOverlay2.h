#pragma once

#include <JuceHeader.h>

/** Darkens the plug-in window while the preset menu is open; a press on it closes the menu. */
class DimmedOverlay2 : public juce::Component
{
public:
    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent&) override;

    std::function<void()> onClick;
    float alpha = 0.6f;
};
