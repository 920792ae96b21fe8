#pragma once

#include <JuceHeader.h>

#include "presets/DimmedOverlay2.h"
#include "presets/ModernPresetMenu.h"
#include "presets/PresetMenuItems.h"

/** The preset name box of the preset bar. A press opens the two-column preset menu below it and dims
    the plug-in window; a press outside the menu, Escape or a choice closes it again. */
class ModernPresetSelector : public juce::Component, public juce::Timer
{
public:
    ModernPresetSelector();
    ~ModernPresetSelector() override;

    void showMenu();
    void hideMenu();
    bool isMenuOpen() const { return menu != nullptr && menu->isVisible(); }

    void setText (const juce::String& newText);
    const juce::String& getText() const noexcept { return text; }

    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void timerCallback() override;

    std::function<void (const juce::File&)> onPresetSelected;
    std::function<void()> onMenuCreated;
    std::unique_ptr<ModernPresetMenu> menu;
    std::unique_ptr<DimmedOverlay2> overlay;
    std::vector<CategoryItem> categories;
    int currentIndex = -1;
    /** The plug-in window that the overlay dims while the menu is open; may stay unset. */
    juce::Component::SafePointer<juce::Component> editor;
    bool hovered = false;
    bool wasButtonDown = false;

private:
    juce::String text { "Select Preset" };
    juce::Path arrow;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModernPresetSelector)
};
