#pragma once

#include <JuceHeader.h>

#include "presets/FavoritesManager.h"
#include "presets/PresetMenuItems.h"
#include "presets/PresetSubMenu.h"

/** The preset menu's first column: a borderless desktop window listing the categories below the name
    box. It owns the second column, the preset list of the expanded category, and places it beside the row. */
class ModernPresetMenu : public juce::Component, public juce::ScrollBar::Listener
{
public:
    using CategoryItem = ::CategoryItem;

    ModernPresetMenu();
    ~ModernPresetMenu() override;

    /** `callback` runs with the chosen file before the menu closes. */
    void setOnPresetSelected (std::function<void (const juce::File&)> callback);

    /** Copies the categories for one opening and sizes the column to show them. */
    void setCategories (std::vector<CategoryItem> newCategories, int newCurrentIndex);

    void showSubMenu (int row);
    void positionSubMenu (int row);
    void autoExpandCurrentCategory();
    void returnFromSubMenu();
    void hideSubMenu();
    void updateScrollBar();
    void scrollRowIntoView (int row);

    /** The category row at a y position of this window, or -1. */
    int rowAt (int y) const;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void mouseMove (const juce::MouseEvent& event) override;
    void mouseEnter (const juce::MouseEvent& event) override;
    void mouseExit (const juce::MouseEvent& event) override;
    void mouseDown (const juce::MouseEvent& event) override;
    void mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void focusGained (FocusChangeType cause) override;
    void focusLost (FocusChangeType cause) override;
    void scrollBarMoved (juce::ScrollBar*, double newRangeStart) override;

    std::function<void()> onClose;
    std::unique_ptr<PresetSubMenu> subMenu;
    std::vector<CategoryItem> categories;
    int currentIndex = -1;
    int hovered = -1;
    int keyboardRow = -1;
    int expandedRow = -1;
    FavoritesManager* favourites = nullptr;
    bool ignoreNextMove = false;
    juce::ScrollBar scrollBar { true };
    int scrollOffset = 0;
    int contentHeight = 0;

    static constexpr int width = 270;
    static constexpr int headerHeight = 36;
    static constexpr int rowHeight = 38;
    static constexpr int innerMargin = 7;
    static constexpr int maximumHeight = 350;

private:
    bool isValidRow (int row) const { return row >= 0 && row < (int) categories.size(); }
    int usableWidth() const;
    int visibleHeight() const { return getHeight() - headerHeight; }
    void closeWholeMenu();
    void postToSelf (std::function<void (ModernPresetMenu&)> action);

    std::function<void (const juce::File&)> selectionCallback;
    juce::Font font;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModernPresetMenu)
};
