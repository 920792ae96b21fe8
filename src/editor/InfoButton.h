#pragma once

#include <JuceHeader.h>

/** The "i" toggle beside the tooltip line: a filled ring while tooltips are on, a dimmed one when off. */
class InfoButton : public juce::ToggleButton
{
public:
    InfoButton();

    void paintButton (juce::Graphics& g, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (InfoButton)
};
