#pragma once

#include "presets/PresetBarButton.h"

/** A bar button that draws an embedded black-on-transparent SVG icon, white when enabled and grey when not. */
class IconBarButton : public PresetBarButton
{
public:
    /** `svgResourceName` names an embedded asset, e.g. "undo_svg"; a missing or broken one draws nothing. */
    explicit IconBarButton (const char* svgResourceName);

    void paint (juce::Graphics& g) override;
    void enablementChanged() override { repaint(); }

protected:
    bool acceptsClicks() const override { return isEnabled(); }

private:
    std::unique_ptr<juce::Drawable> icon;
};
