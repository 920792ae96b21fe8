#pragma once

#include <JuceHeader.h>

#include "presets/DiceButton.h"
#include "presets/HeartButton.h"
#include "presets/ModernPresetSelector.h"
#include "presets/ProcessorPresetManager.h"
#include "presets/RedoButton.h"
#include "presets/UndoButton.h"

/** The preset bar: undo, redo, dice and heart buttons and the preset name box. It builds the menu's
    categories from the presets folder, follows the current preset by polling the two preset properties,
    and carries out the buttons' actions. */
class ModernPresetSelectorWrapper : public juce::Component, public juce::Timer
{
public:
    /** `undoManager` may be null: undo, redo and the dice's undo step are then skipped. */
    ModernPresetSelectorWrapper (ProcessorPresetManager* presetManager, juce::UndoManager* undoManager,
                                 std::function<void()> onPresetChanged);
    ~ModernPresetSelectorWrapper() override;

    /** Rebuilds the categories, the current row, the name box text and the heart from the folder and properties. */
    void refresh();

    static juce::File findPresetFile (const juce::File& root, const juce::String& name, const juce::String& extension);
    static void collectAllPresets (const juce::File& folder, const juce::String& extension, juce::Array<juce::File>& list);

    /** Position of the current preset in the list that collectAllPresets gives for the presets folder; -1 for none. */
    int getCurrentPresetIndex() const;

    void setupHeartClickHandler (FavoritesManager* favourites);

    /** Loads the preset before / after the current one in the whole tree, wrapping around. */
    void loadPreviousPreset();
    void loadNextPreset();

    /** What the menu does with a chosen preset: load it (when it still exists), clear undo and refresh. */
    void choosePreset (const juce::File& file);

    void undo();
    void redo();
    void randomiseParameters();
    void toggleCurrentFavourite();

    void timerCallback() override;
    void resized() override;

    UndoButton undoButton;
    RedoButton redoButton;
    DiceButton diceButton;
    HeartButton heartButton;
    ModernPresetSelector presetSelector;

    std::function<void()> onPresetChanged;

private:
    juce::String currentShownText() const;
    void loadStep (bool forward);

    ProcessorPresetManager* presetManager = nullptr;
    juce::UndoManager* undoManager = nullptr;
    juce::String lastShownText;
    juce::Random diceRandom;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModernPresetSelectorWrapper)
};
