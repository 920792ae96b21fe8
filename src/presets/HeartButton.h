#pragma once

#include "presets/PresetBarButton.h"

/** The preset bar's favourite button: a heart, filled when the current preset is a favourite. */
class HeartButton : public PresetBarButton
{
public:
    void paint (juce::Graphics& g) override;

    /** The heart outline for a button of the given size. */
    static juce::Path heartPath (float width, float height);

    bool favoriteShown = false;
};
