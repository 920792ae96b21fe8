#pragma once

#include "presets/PresetBarButton.h"

/** The preset bar's randomise button: a die showing five pips. */
class DiceButton : public PresetBarButton
{
public:
    void paint (juce::Graphics& g) override;
};
