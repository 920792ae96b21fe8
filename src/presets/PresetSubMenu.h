#pragma once

#include <JuceHeader.h>

#include "presets/FavoritesManager.h"
#include "presets/PresetMenuItems.h"

/** The preset menu's second column: a borderless desktop window listing one category's presets, each
    row with a state indicator, its name, a favourite heart and a badge on the current preset. */
class PresetSubMenu : public juce::Component, public juce::Timer, public juce::ScrollBar::Listener
{
public:
    using MenuItem = ::MenuItem;

    PresetSubMenu();
    ~PresetSubMenu() override;

    void setItems (std::vector<MenuItem> newItems);
    const std::vector<MenuItem>& getItems() const noexcept { return items; }

    void paint (juce::Graphics& g) override;
    void resized() override;
    void updateScrollBar();
    void mouseMove (const juce::MouseEvent& event) override;
    void mouseExit (const juce::MouseEvent& event) override;
    void mouseDown (const juce::MouseEvent& event) override;
    void mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void focusGained (FocusChangeType cause) override;
    void focusLost (FocusChangeType cause) override;
    void timerCallback() override;
    void scrollBarMoved (juce::ScrollBar*, double newRangeStart) override;

    /** The row at a y position of this window (the top margin counts as row 0), or -1. */
    int rowAt (int y) const;
    /** The heart's clickable 16 x 16 box in a row. */
    juce::Rectangle<int> heartBox (int row) const;
    void scrollRowIntoView (int row);

    std::function<void (const juce::File&)> onPresetClicked;
    std::function<void()> onBack;
    std::function<void()> onClose;
    std::function<void (const juce::File&)> onHeartClicked;

    int hovered = -1;
    int keyboardRow = -1;
    int pollTicks = 0;
    int heartHovered = -1;
    FavoritesManager* favourites = nullptr;
    juce::ScrollBar scrollBar { true };
    int scrollOffset = 0;
    int contentHeight = 14;

    static constexpr int width = 270;
    static constexpr int rowHeight = 32;
    static constexpr int innerMargin = 7;
    static constexpr int maximumHeight = 300;

private:
    int usableWidth() const;
    bool isValidRow (int row) const { return row >= 0 && row < (int) items.size(); }
    void postToSelf (std::function<void (PresetSubMenu&)> action);

    std::vector<MenuItem> items;
    juce::Font font;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetSubMenu)
};
