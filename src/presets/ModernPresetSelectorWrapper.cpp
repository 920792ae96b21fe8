/*
 * Lays out the preset bar, four square buttons then the name box, and ties them to the preset
 * manager and undo manager, either of which may be null. refresh rescans the presets folder into
 * the selector's categories and updates its text and the heart; it runs after loads and favourite
 * toggles and whenever the 100 ms timer sees the shown text change, and the same timer keeps undo
 * and redo enablement in step. Loading a preset clears undo history, while the dice adds one
 * undoable step.
 */
#include "presets/ModernPresetSelectorWrapper.h"

#include "presets/PresetFolderScanner.h"

#include <random>

namespace
{
// Two 32-bit draws from random_device fill the 64-bit dice seed.
juce::int64 unpredictableSeed()
{
    std::random_device device;
    return (juce::int64) (((juce::uint64) device() << 32) ^ (juce::uint64) device());
}
} // namespace

ModernPresetSelectorWrapper::ModernPresetSelectorWrapper (ProcessorPresetManager* manager, juce::UndoManager* undoHistory,
                                                          std::function<void()> presetChangedCallback)
    : onPresetChanged (std::move (presetChangedCallback)),
      presetManager (manager),
      undoManager (undoHistory),
      diceRandom (unpredictableSeed())
{
    for (auto* child : std::initializer_list<juce::Component*> { &undoButton, &redoButton, &diceButton, &heartButton, &presetSelector })
        addAndMakeVisible (child);

    // They stay disabled until the timer finds undo or redo history.
    undoButton.setEnabled (false);
    redoButton.setEnabled (false);

    presetSelector.onPresetSelected = [this] (const juce::File& file) { choosePreset (file); };
    // Favourites are wired into the menu only once it exists, on its first opening.
    presetSelector.onMenuCreated = [this] { setupHeartClickHandler (presetManager != nullptr ? presetManager->favorites.get() : nullptr); };
    undoButton.onClick = [this] { undo(); };
    redoButton.onClick = [this] { redo(); };
    diceButton.onClick = [this] { randomiseParameters(); };
    heartButton.onClick = [this] { toggleCurrentFavourite(); };

    // The selector is filled before its first opening.
    refresh();
    startTimer (100);
}

ModernPresetSelectorWrapper::~ModernPresetSelectorWrapper()
{
    stopTimer();
    presetSelector.hideMenu();
}

juce::String ModernPresetSelectorWrapper::currentShownText() const
{
    if (presetManager == nullptr)
        return {};
    return PresetFolderScanner::shownText (presetManager->getCurrentPresetName(), presetManager->isPresetModified());
}

void ModernPresetSelectorWrapper::refresh()
{
    const auto shown = currentShownText();
    // matchName, derived from the shown text, is what looks up the current preset's file; empty
    // means no lookup.
    const auto matchName = PresetFolderScanner::matchNameFor (shown);
    FavoritesManager* favourites = presetManager != nullptr ? presetManager->favorites.get() : nullptr;

    PresetFolderScanner::Categories scanned;
    // Without a manager the selector gets default-constructed categories.
    if (presetManager != nullptr)
        scanned = PresetFolderScanner::buildCategories (presetManager->presetsFolder, presetManager->presetExtension, favourites,
                                                        matchName);

    presetSelector.categories = std::move (scanned.items);
    presetSelector.currentIndex = scanned.currentIndex;
    presetSelector.setText (shown.isEmpty() ? juce::String ("Select Preset") : shown);

    bool favouriteShown = false;
    // The heart fills only when the shown preset's file exists and is a favourite.
    if (favourites != nullptr && matchName.isNotEmpty())
    {
        const auto file = findPresetFile (presetManager->presetsFolder, matchName, presetManager->presetExtension);
        favouriteShown = file.existsAsFile() && favourites->isFavorite (file);
    }

    if (heartButton.favoriteShown != favouriteShown)
    {
        heartButton.favoriteShown = favouriteShown;
        heartButton.repaint();
    }
}

juce::File ModernPresetSelectorWrapper::findPresetFile (const juce::File& root, const juce::String& name, const juce::String& extension)
{
    return PresetFolderScanner::findPresetFile (root, name, extension);
}

void ModernPresetSelectorWrapper::collectAllPresets (const juce::File& folder, const juce::String& extension, juce::Array<juce::File>& list)
{
    PresetFolderScanner::collectAllPresets (folder, extension, list);
}

int ModernPresetSelectorWrapper::getCurrentPresetIndex() const
{
    if (presetManager == nullptr)
        return -1;

    // The whole folder is rescanned on each call.
    juce::Array<juce::File> all;
    collectAllPresets (presetManager->presetsFolder, presetManager->presetExtension, all);
    return PresetFolderScanner::indexOfPreset (all, presetManager->getCurrentPresetName());
}

void ModernPresetSelectorWrapper::setupHeartClickHandler (FavoritesManager* favourites)
{
    if (favourites == nullptr || presetSelector.menu == nullptr)
        return;

    auto& menu = *presetSelector.menu;
    menu.favourites = favourites;
    menu.subMenu->favourites = favourites;
    // Heart clicks in the list toggle the favourite and refresh the bar; the captured manager must
    // outlive the menu.
    menu.subMenu->onHeartClicked = [this, favourites] (const juce::File& file)
    {
        favourites->toggleFavorite (file);
        refresh();
    };
}

void ModernPresetSelectorWrapper::loadStep (bool forward)
{
    if (presetManager == nullptr)
        return;

    juce::Array<juce::File> all;
    // The flat list is rebuilt each step; with no presets nothing loads.
    collectAllPresets (presetManager->presetsFolder, presetManager->presetExtension, all);
    if (all.isEmpty())
        return;

    const auto current = PresetFolderScanner::indexOfPreset (all, presetManager->getCurrentPresetName());
    presetManager->loadPreset (forward ? PresetFolderScanner::nextPreset (all, current)
                                       : PresetFolderScanner::previousPreset (all, current));
    // Undo history is cleared so undo cannot reach back into the previous preset's settings.
    if (undoManager != nullptr)
        undoManager->clearUndoHistory();
    refresh();
}

void ModernPresetSelectorWrapper::loadPreviousPreset() { loadStep (false); }

void ModernPresetSelectorWrapper::loadNextPreset() { loadStep (true); }

void ModernPresetSelectorWrapper::choosePreset (const juce::File& file)
{
    // A missing file skips loading but still notifies and refreshes, so the rescanned list drops
    // it.
    if (presetManager != nullptr && file.existsAsFile())
    {
        presetManager->loadPreset (file);
        if (undoManager != nullptr)
            undoManager->clearUndoHistory();
    }

    // onPresetChanged may delete this wrapper, so refresh runs only if it survives.
    const juce::Component::SafePointer<ModernPresetSelectorWrapper> safeThis (this);
    if (onPresetChanged)
        onPresetChanged();
    if (safeThis != nullptr)
        refresh();
}

void ModernPresetSelectorWrapper::undo()
{
    if (undoManager != nullptr && undoManager->canUndo())
        undoManager->undo();
}

void ModernPresetSelectorWrapper::redo()
{
    if (undoManager != nullptr && undoManager->canRedo())
        undoManager->redo();
}

void ModernPresetSelectorWrapper::randomiseParameters()
{
    if (presetManager == nullptr)
        return;

    auto& state = presetManager->getParameterState();
    if (undoManager != nullptr)
        undoManager->beginNewTransaction ("Dice Randomize");

    // Sets a parameter from a normalised value; ids not found in the state are skipped.
    const auto setNormalised = [&state] (const char* id, auto&& drawNormalised)
    {
        if (auto* parameter = state.getParameter (id))
            parameter->setValueNotifyingHost (drawNormalised (*parameter));
    };
    // inUnits turns a value in the parameter's own units into 0 to 1 through its range.
    const auto inUnits = [] (auto&& drawValue)
    { return [drawValue] (juce::RangedAudioParameter& parameter) { return parameter.convertTo0to1 (drawValue()); }; };
    const auto u = [this] { return diceRandom.nextFloat(); };
    // integer is inclusive at both ends: integer (0, 2) gives 0, 1 or 2.
    const auto integer = [this] (int low, int high) { return (float) (low + diceRandom.nextInt (high - low + 1)); };
    // coin already returns a normalised 0 or 1.
    const auto coin = [this] (juce::RangedAudioParameter&) { return diceRandom.nextBool() ? 1.0f : 0.0f; };

    setNormalised ("mode", inUnits ([&] { return integer (0, 2); }));
    setNormalised ("color", coin);
    setNormalised ("tempo_sync", coin);
    setNormalised ("lfo_frequency", inUnits ([&] { return 0.05f + 1.95f * u(); }));
    setNormalised ("sync_rate", inUnits ([&] { return integer (0, 6); }));
    setNormalised ("attack", inUnits ([&] { return 5.0f + 195.0f * u(); }));
    setNormalised ("release", inUnits ([&] { return 30.0f + 470.0f * u(); }));
    setNormalised ("phase_position", inUnits ([&] { return 100.0f * u(); }));
    // 70 plus 0 to 29 gives 70 to 99.
    setNormalised ("feedback_depth", inUnits ([&] { return 70.0f + integer (0, 29); }));
    setNormalised ("feedback_hpf_cutoff", inUnits ([&] { return 10.0f + 290.0f * u(); }));
    // mix is always set to the top of its range.
    setNormalised ("mix", [] (juce::RangedAudioParameter&) { return 1.0f; });
    setNormalised ("stereo_drift", inUnits ([&] { return 20.0f + integer (0, 60); }));
    setNormalised ("compressor_amount", inUnits ([&] { return integer (0, 50); }));
    setNormalised ("outputComp", inUnits ([&] { return 40.0f * u(); }));

    // The parameter state records parameter changes on its own timer; flushing now puts all of them
    // into the dice's undo step rather than whichever step is open when that timer fires.
    state.copyState();

    // Marking the preset modified changes the shown text, which the timer then picks up.
    state.state.setProperty (presetManager->presetModifiedId, true, nullptr);
    if (onPresetChanged)
        onPresetChanged();
}

void ModernPresetSelectorWrapper::toggleCurrentFavourite()
{
    // Needs a manager with favourites, a current name and an existing file; otherwise nothing
    // changes.
    if (presetManager == nullptr || presetManager->favorites == nullptr)
        return;

    const auto name = presetManager->getCurrentPresetName();
    if (name.isEmpty())
        return;

    // Unlike refresh, which looks up by matchName, this looks up by the raw current name.
    const auto file = findPresetFile (presetManager->presetsFolder, name, presetManager->presetExtension);
    if (! file.existsAsFile())
        return;

    presetManager->favorites->toggleFavorite (file);
    refresh();
}

void ModernPresetSelectorWrapper::timerCallback()
{
    // Rescanning only on a change of shown text keeps the poll cheap.
    if (const auto shown = currentShownText(); shown != lastShownText)
    {
        lastShownText = shown;
        refresh();
    }

    if (undoManager == nullptr)
        return;

    // setEnabled is called only when the state differs.
    if (const auto canUndo = undoManager->canUndo(); undoButton.isEnabled() != canUndo)
        undoButton.setEnabled (canUndo);
    if (const auto canRedo = undoManager->canRedo(); redoButton.isEnabled() != canRedo)
        redoButton.setEnabled (canRedo);
}

void ModernPresetSelectorWrapper::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();
    int x = 0;
    for (auto* button : std::initializer_list<juce::Component*> { &undoButton, &redoButton, &diceButton, &heartButton })
    {
        // Each button is a square of the bar's height, shrunk to the width left. Example: w 300, h
        // 30 puts buttons at 0, 30, 60, 90 and the name box at 120, 180 wide; with w 50 the sides
        // are 30, 20, 0, 0.
        const auto side = juce::jmax (0, juce::jmin (h, w - x));
        button->setBounds (x, 0, side, h);
        x += side;
    }
    presetSelector.setBounds (x, 0, w - x, h);
}
