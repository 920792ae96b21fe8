#pragma once

#include <JuceHeader.h>

#include <functional>

namespace saltmeadow
{
/** Darkens the window behind a styled dialog. */
class DimmedOverlay : public juce::Component
{
public:
    DimmedOverlay();

    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent& event) override;

    std::function<void()> onClick;
    float alpha = 0.6f;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DimmedOverlay)
};
} // namespace saltmeadow
