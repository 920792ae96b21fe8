#pragma once

#include <JuceHeader.h>

#include "controls/FilmStripKnobWithPopup.h"
#include "controls/PhaserVisualizer.h"
#include "controls/SliderWithPopup.h"
#include "controls/ThreeWayModeSwitch.h"
#include "controls/TwoWayToggle.h"
#include "controls/VUMeter.h"
#include "style/PresetButtonLookAndFeel.h"
#include "style/ThinRotaryKnobLookAndFeel.h"
#include "style/WebsiteButtonLookAndFeel.h"

/** The window's widgets on the background at their places of the 1888 × 1032 canvas, scaled, without
    captions or preset bar: a check that the artwork and the layout agree. */
class PanelPreview : public juce::Component
{
public:
    PanelPreview();
    ~PanelPreview() override;

    /** Lays the widgets out for the window scale `scale` (window width / 1888). */
    void layoutAtScale (float scale);

    void paint (juce::Graphics& g) override;

private:
    static constexpr int numKnobs = 7;
    static constexpr int numTrims = 5;
    static constexpr int numMeters = 4;

    juce::Image background;
    std::array<saltmeadow::FilmStripKnobWithPopup, numKnobs> knobs;
    saltmeadow::ThreeWayModeSwitch modeSwitch;
    saltmeadow::TwoWayToggle syncToggle, colourToggle, bypassToggle;
    saltmeadow::PhaserVisualizer visualizer;
    std::array<saltmeadow::SliderWithPopup, numTrims> trims;
    std::array<saltmeadow::VUMeter, numMeters> meters;
    std::array<juce::TextButton, 6> presetButtons;
    juce::TextButton aboutButton;

    std::array<saltmeadow::ThinRotaryKnobLookAndFeel, 4> trimLooks;
    saltmeadow::PresetButtonLookAndFeel presetButtonLook;
    saltmeadow::WebsiteButtonLookAndFeel websiteButtonLook;
};
