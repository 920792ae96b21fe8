/*
 * Tests the preset bar: undo, redo, dice and heart buttons next to a preset name box, all driven
 * against a real processor whose presets folder holds only the files each test writes. The fixture
 * builds the processor, empties its folder and favourites, and hands the bar raw pointers to the
 * processor's preset manager and undo manager. `writePreset` saves files that differ only in
 * `mix`, then restores the name, the modified flag, `mix` and the undo history, so writing a file
 * leaves the bar's view as it was. The tests call the bar's callbacks directly and check the
 * processor, the undo manager, the favourites and the selector's categories and current index.
 * They call `timerCallback` by hand in place of the timer's poll.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "ProcessorTestSupport.h"
#include "WidgetTestSupport.h"
#include "presets/ModernPresetSelectorWrapper.h"

using namespace ovalmist::test;

namespace
{
/** A processor whose presets folder holds only what the test puts there, and a bar on it. */
class PresetBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        clearPresetsFolder();
        processor = std::make_unique<MiregliderAudioProcessor>();
        folder = processor->presetManager.presetsFolder;
        // Anything left in the processor's presets folder is removed, folders recursively and
        // without following links, so each test sees only the files it writes.
        for (const auto& child : folder.findChildFiles (juce::File::findFilesAndDirectories, false, "*", juce::File::FollowSymlinks::no))
            child.isDirectory() ? child.deleteRecursively() : child.deleteFile();
        // Left-over favourites would add a Favorites category at the front and shift every index
        // the tests expect.
        processor->presetManager.favorites->entries.clear();
    }

    void TearDown() override
    {
        // The bar holds pointers into the processor, so it is destroyed first.
        bar.reset();
        processor.reset();
        clearPresetsFolder();
    }

    ProcessorPresetManager& presets() { return processor->presetManager; }

    /** Saves the current state with `mix` set to a value that tells the preset apart. */
    juce::File writePreset (const juce::String& relativePath, float mix)
    {
        // `relativePath` may name folders; the parent is created so nested paths such as
        // "A/deeper/still/d.ovp" can be written.
        const auto file = folder.getChildFile (relativePath);
        file.getParentDirectory().createDirectory();
        // Name, modified flag and `mix` are captured so saving leaves the current preset and sound
        // as they were.
        const auto name = presets().getCurrentPresetName();
        const auto modified = presets().isPresetModified();
        const auto previousMix = rawValue (*processor, "mix");
        setParameter (*processor, "mix", mix);
        presets().savePresetToFile (file);
        setParameter (*processor, "mix", previousMix);
        // Without this the saved file could become the current preset and change which row the bar
        // marks.
        presets().setCurrentPreset (name, modified);
        // The two `setParameter` calls can leave undo steps; clearing them keeps the undo button
        // disabled unless a test makes a step itself.
        processor->undoManager.clearUndoHistory();
        return file;
    }

    void makeBar (std::function<void()> onChanged = {})
    {
        // `onChanged` may be empty; the bar gets the preset manager and the undo manager, which a
        // test may replace with null.
        bar = std::make_unique<ModernPresetSelectorWrapper> (&presets(), &processor->undoManager, std::move (onChanged));
        // At 880 by 90 there is room for four 90-wide squares and a 520-wide name box.
        bar->setBounds (0, 0, 880, 90);
    }

    std::unique_ptr<MiregliderAudioProcessor> processor;
    std::unique_ptr<ModernPresetSelectorWrapper> bar;
    juce::File folder;
};

// Compares parameters on the normalised 0 to 1 scale, so one loop can check every parameter
// whatever its range.
float normalisedValue (MiregliderAudioProcessor& processor, const juce::String& id) { return parameter (processor, id).getValue(); }
} // namespace

TEST_F (PresetBarTest, LaysOutFourSquareButtonsAndTheNameBox)
{
    makeBar();
    // Each button is a square as wide as the bar is tall, placed left to right; the name box gets
    // the rest: 880 - 4 * 90 = 520.
    EXPECT_EQ (bar->undoButton.getBounds(), juce::Rectangle<int> (0, 0, 90, 90));
    EXPECT_EQ (bar->redoButton.getBounds(), juce::Rectangle<int> (90, 0, 90, 90));
    EXPECT_EQ (bar->diceButton.getBounds(), juce::Rectangle<int> (180, 0, 90, 90));
    EXPECT_EQ (bar->heartButton.getBounds(), juce::Rectangle<int> (270, 0, 90, 90));
    EXPECT_EQ (bar->presetSelector.getBounds(), juce::Rectangle<int> (360, 0, 520, 90));

    bar->setBounds (0, 0, 200, 90); // too narrow: the squares shrink to the width still free
    EXPECT_EQ (bar->redoButton.getBounds(), juce::Rectangle<int> (90, 0, 90, 90));
    // At width 200, undo and redo take 180, so dice gets the 20 still free, and heart and the name
    // box get nothing.
    EXPECT_EQ (bar->diceButton.getBounds(), juce::Rectangle<int> (180, 0, 20, 90));
    EXPECT_EQ (bar->heartButton.getBounds(), juce::Rectangle<int> (200, 0, 0, 90));
    EXPECT_EQ (bar->presetSelector.getWidth(), 0);

    for (auto* button : std::initializer_list<juce::Component*> { &bar->undoButton, &bar->redoButton, &bar->diceButton, &bar->heartButton })
    {
        EXPECT_TRUE (button->isVisible());
        EXPECT_EQ (button->getMouseCursor(), juce::MouseCursor (juce::MouseCursor::PointingHandCursor));
    }
    // A fresh processor has nothing to undo or redo, and with no current preset the heart shows no
    // favourite.
    EXPECT_FALSE (bar->undoButton.isEnabled());
    EXPECT_FALSE (bar->redoButton.isEnabled());
    EXPECT_FALSE (bar->heartButton.favoriteShown);
    // The bar polls every 100 ms; the tests call `timerCallback` themselves rather than waiting
    // for it.
    EXPECT_TRUE (bar->isTimerRunning());
    EXPECT_EQ (bar->getTimerInterval(), 100);
}

TEST_F (PresetBarTest, AnEmptyFolderShowsSelectPresetAndStepsDoNothing)
{
    makeBar();
    // With no files there are no categories, no current row (-1) and the placeholder text.
    EXPECT_EQ (bar->presetSelector.getText(), "Select Preset");
    EXPECT_TRUE (bar->presetSelector.categories.empty());
    EXPECT_EQ (bar->presetSelector.currentIndex, -1);

    // Stepping with nothing to step to must leave the whole processor state untouched, not only
    // `mix`.
    const auto before = stateOf (*processor);
    bar->loadNextPreset();
    bar->loadPreviousPreset();
    EXPECT_EQ (stateOf (*processor), before);
    EXPECT_EQ (bar->getCurrentPresetIndex(), -1);
}

TEST_F (PresetBarTest, PollFollowsThePresetPropertiesAndRefreshesOnlyOnChange)
{
    writePreset ("Pads/Warm.ovp", 40.0f);
    makeBar();

    // A modified current preset is shown with a trailing star.
    presets().setCurrentPreset ("Warm", true);
    bar->timerCallback();
    EXPECT_EQ (bar->presetSelector.getText(), "Warm*");
    // Warm is the only row in the only category, so it is row 0.
    EXPECT_EQ (bar->presetSelector.currentIndex, 0);

    // Without a change of the shown text the poll leaves the folder alone.
    writePreset ("Pads/Another.ovp", 50.0f);
    // The shown text is still "Warm*", so the poll does not rescan and the second file stays
    // unlisted.
    bar->timerCallback();
    EXPECT_EQ (bar->presetSelector.categories[0].files.size(), 1);

    presets().setCurrentPreset ({}, false);
    // Clearing the current name changes the text, which triggers a rescan, so both files now
    // appear under Pads.
    bar->timerCallback();
    EXPECT_EQ (bar->presetSelector.getText(), "Select Preset");
    EXPECT_EQ (bar->presetSelector.currentIndex, -1);
    EXPECT_EQ (bar->presetSelector.categories[0].files.size(), 2);
}

TEST_F (PresetBarTest, ChoosingAPresetLoadsItClearsUndoAndRefreshes)
{
    const auto file = writePreset ("Pads/Warm.ovp", 40.0f);
    int changes = 0;
    makeBar ([&changes] { ++changes; });

    processor->undoManager.beginNewTransaction();
    setParameter (*processor, "feedback_depth", 90.0f);
    processor->apvts.copyState();
    // Makes sure there is an undo step, so the later check that loading clears it means something.
    ASSERT_TRUE (processor->undoManager.canUndo());
    bar->timerCallback();
    EXPECT_TRUE (bar->undoButton.isEnabled());

    // Calls the selector's callback as a menu pick would.
    bar->presetSelector.onPresetSelected (file);
    EXPECT_FLOAT_EQ (rawValue (*processor, "mix"), 40.0f);
    EXPECT_FALSE (processor->undoManager.canUndo());
    // `onChanged` runs once per pick; after the load the name has no star and Warm is row 0.
    EXPECT_EQ (changes, 1);
    EXPECT_EQ (bar->presetSelector.getText(), "Warm");
    EXPECT_EQ (bar->presetSelector.currentIndex, 0);
    bar->timerCallback();
    // The undo button follows the cleared history only after the next poll.
    EXPECT_FALSE (bar->undoButton.isEnabled());

    // A file that vanished only refreshes.
    file.deleteFile();
    const auto before = stateOf (*processor);
    // Picking a file that no longer exists still refreshes and calls `onChanged`, but loads
    // nothing; the rescan finds an empty folder.
    bar->presetSelector.onPresetSelected (file);
    EXPECT_EQ (changes, 2);
    EXPECT_EQ (stateOf (*processor), before);
    EXPECT_TRUE (bar->presetSelector.categories.empty());
}

TEST_F (PresetBarTest, PreviousAndNextWalkTheWholeTreeAndWrap)
{
    writePreset ("A/a1.ovp", 10.0f);
    writePreset ("A/deeper/still/d.ovp", 20.0f);
    writePreset ("B/b1.ovp", 30.0f);
    writePreset ("u.ovp", 40.0f);
    makeBar();

    // Whole tree order: A/deeper/still/d, A/a1, B/b1, u.
    const std::pair<const char*, float> forward[] = { { "d", 20.0f }, { "a1", 10.0f }, { "b1", 30.0f }, { "u", 40.0f }, { "d", 20.0f } };
    // Each step loads the file, so `mix` is checked as well as the name and the shown text.
    for (const auto& [name, mix] : forward)
    {
        bar->loadNextPreset();
        EXPECT_EQ (presets().getCurrentPresetName(), name);
        EXPECT_FLOAT_EQ (rawValue (*processor, "mix"), mix);
        EXPECT_EQ (bar->presetSelector.getText(), name);
    }

    // The fifth step left d, index 0, current; previous from index 0 wraps to the last entry.
    bar->loadPreviousPreset();
    EXPECT_EQ (presets().getCurrentPresetName(), "u") << "previous from the first wraps to the last";

    // A name that matches no file counts as no current preset.
    presets().setCurrentPreset ("not a preset", false);
    bar->loadPreviousPreset();
    EXPECT_EQ (presets().getCurrentPresetName(), "u") << "no current preset: previous takes the last";
    presets().setCurrentPreset ("not a preset", false);
    bar->loadNextPreset();
    EXPECT_EQ (presets().getCurrentPresetName(), "d") << "no current preset: next takes the first";
    // `getCurrentPresetIndex` counts in the whole-tree list, where d comes first.
    EXPECT_EQ (bar->getCurrentPresetIndex(), 0);

    // The nested preset is reachable by stepping but is in no menu category.
    for (const auto& category : bar->presetSelector.categories)
        EXPECT_FALSE (category.presetNames.contains ("d")) << category.name;
    // The menu lists only files directly inside top-level folders and the root, so d has no row
    // and the selector index is -1 while d is current.
    EXPECT_EQ (bar->presetSelector.currentIndex, -1);

    // Makes an undo step just before stepping, to check that stepping clears it.
    processor->undoManager.beginNewTransaction();
    setParameter (*processor, "attack", 50.0f);
    processor->apvts.copyState();
    bar->loadNextPreset();
    EXPECT_FALSE (processor->undoManager.canUndo()) << "stepping clears undo";
}

TEST_F (PresetBarTest, DiceDrawsEveryValueInItsRangeInOneUndoStep)
{
    // The dice is expected to leave these five parameters alone; non-default values are set first
    // so an unchanged value is not just the default.
    const auto untouched = juce::StringArray { "bypass", "inputGain", "outputGain", "hpFilter", "lpFilter" };
    setParameter (*processor, "inputGain", 3.5f);
    setParameter (*processor, "outputGain", -2.0f);
    setParameter (*processor, "hpFilter", 120.0f);
    setParameter (*processor, "lpFilter", 9000.0f);
    setParameter (*processor, "mix", 30.0f);
    std::map<juce::String, float> untouchedValues;
    for (const auto& id : untouched)
        untouchedValues[id] = rawValue (*processor, id);

    int changes = 0;
    makeBar ([&changes] { ++changes; });
    presets().setCurrentPreset ("Warm", false);
    processor->apvts.copyState(); // the parameter state records the set-up values before the dice
    // The set-up changes must not be undoable, or the single-step check after the dice would be
    // wrong.
    processor->undoManager.clearUndoHistory();

    // Normalised values before the dice, for comparing every parameter after one undo.
    std::map<juce::String, float> before;
    for (const auto& id : allParameterIds())
        before[id] = normalisedValue (*processor, id);
    // One dice press calls `onChanged` once, marks the preset modified and leaves one named undo
    // step.
    bar->diceButton.onClick();
    EXPECT_EQ (changes, 1);
    EXPECT_TRUE (presets().isPresetModified());
    ASSERT_TRUE (processor->undoManager.canUndo());
    EXPECT_EQ (processor->undoManager.getUndoDescription(), "Dice Randomize");
    bar->timerCallback();
    EXPECT_TRUE (bar->undoButton.isEnabled());
    // The modified flag shows as a star after the poll.
    EXPECT_EQ (bar->presetSelector.getText(), "Warm*");

    // One undo puts every randomised parameter back at once; the modified flag is not part of undo.
    bar->undoButton.onClick();
    // Every parameter is checked after the single undo, not only the randomised ones.
    for (const auto& id : allParameterIds())
        EXPECT_FLOAT_EQ (normalisedValue (*processor, id), before[id]) << id;
    EXPECT_FALSE (processor->undoManager.canUndo());
    // `mix` is back at 30, and the undo history is now empty.
    EXPECT_FLOAT_EQ (rawValue (*processor, "mix"), 30.0f);
    bar->timerCallback();
    EXPECT_TRUE (bar->redoButton.isEnabled());
    bar->redoButton.onClick();
    // Redo puts the dice result back; the dice always sets `mix` to 100.
    EXPECT_FLOAT_EQ (rawValue (*processor, "mix"), 100.0f);

    std::set<int> modes, rates;
    std::set<bool> colours, syncs;
    // 300 rolls make it all but certain that each discrete choice turns up at least once.
    for (int roll = 0; roll < 300; ++roll)
    {
        bar->randomiseParameters();
        modes.insert ((int) rawValue (*processor, "mode"));
        rates.insert ((int) rawValue (*processor, "sync_rate"));
        colours.insert (rawValue (*processor, "color") > 0.5f);
        syncs.insert (rawValue (*processor, "tempo_sync") > 0.5f);

        // Checks one parameter stays inside its range and returns its value for further checks.
        const auto within = [&] (const char* id, float low, float high)
        {
            const auto value = rawValue (*processor, id);
            const auto tolerance = (high - low) * 1.0e-5f; // the normalised round trip of a float
            EXPECT_GE (value, low - tolerance) << id;
            EXPECT_LE (value, high + tolerance) << id;
            return value;
        };
        within ("lfo_frequency", 0.05f, 2.0f);
        within ("attack", 5.0f, 200.0f);
        within ("release", 30.0f, 500.0f);
        within ("phase_position", 0.0f, 100.0f);
        const auto depth = within ("feedback_depth", 70.0f, 99.0f);
        // `feedback_depth`, `stereo_drift` and `compressor_amount` are drawn as whole numbers.
        EXPECT_FLOAT_EQ (depth, std::round (depth));
        within ("feedback_hpf_cutoff", 10.0f, 300.0f);
        const auto drift = within ("stereo_drift", 20.0f, 80.0f);
        EXPECT_FLOAT_EQ (drift, std::round (drift));
        const auto dirt = within ("compressor_amount", 0.0f, 50.0f);
        EXPECT_FLOAT_EQ (dirt, std::round (dirt));
        within ("outputComp", 0.0f, 40.0f);
        EXPECT_FLOAT_EQ (rawValue (*processor, "mix"), 100.0f);
        // The untouched parameters keep their set-up values on every roll.
        for (const auto& id : untouched)
            EXPECT_FLOAT_EQ (rawValue (*processor, id), untouchedValues[id]) << id;
    }
    // `mode` takes each of 0, 1 and 2; `sync_rate` takes 7 different values; `color` and
    // `tempo_sync` each take both states.
    EXPECT_EQ (modes, (std::set<int> { 0, 1, 2 }));
    EXPECT_EQ (rates.size(), 7u);
    EXPECT_EQ (colours.size(), 2u);
    EXPECT_EQ (syncs.size(), 2u);

    // Loading a preset removes the star and the undo history.
    const auto file = writePreset ("Warm.ovp", 55.0f);
    // The file is named like the current preset, "Warm"; loading it drops the star and clears undo
    // and redo.
    bar->choosePreset (file);
    bar->timerCallback();
    EXPECT_EQ (bar->presetSelector.getText(), "Warm");
    EXPECT_FALSE (bar->undoButton.isEnabled());
    EXPECT_FALSE (bar->redoButton.isEnabled());
}

TEST_F (PresetBarTest, UndoRedoAndDiceWorkWithoutAnUndoManager)
{
    // With no undo manager and no callback, the dice still randomises and marks the preset
    // modified.
    bar = std::make_unique<ModernPresetSelectorWrapper> (&presets(), nullptr, nullptr);
    bar->randomiseParameters();
    EXPECT_FLOAT_EQ (rawValue (*processor, "mix"), 100.0f);
    EXPECT_TRUE (presets().isPresetModified());
    // Undo and redo must do nothing rather than fail without an undo manager, and the poll keeps
    // undo disabled.
    bar->undo();
    bar->redo();
    bar->timerCallback();
    EXPECT_FALSE (bar->undoButton.isEnabled());
}

TEST_F (PresetBarTest, HeartFollowsAndTogglesTheCurrentPresetsFavouriteState)
{
    const auto warm = writePreset ("Pads/Warm.ovp", 40.0f);
    makeBar();

    // Nothing is added and no favourites file is written.
    bar->heartButton.onClick(); // no current preset: nothing happens
    EXPECT_TRUE (presets().favorites->entries.isEmpty());
    EXPECT_FALSE (presets().favorites->getFavoritesFile().exists());

    bar->choosePreset (warm);
    EXPECT_FALSE (bar->heartButton.favoriteShown);
    // The favourite is stored as the path relative to the presets folder.
    bar->heartButton.onClick();
    EXPECT_EQ (presets().favorites->entries, juce::StringArray ({ "Pads/Warm.ovp" }));
    // The favourites file is written at once, one entry per line, ending in CRLF.
    EXPECT_EQ (presets().favorites->getFavoritesFile().loadFileAsString(), "Pads/Warm.ovp\r\n");
    EXPECT_TRUE (bar->heartButton.favoriteShown);
    ASSERT_FALSE (bar->presetSelector.categories.empty());
    // Once there is a favourite, Favorites is the first category.
    EXPECT_EQ (bar->presetSelector.categories[0].name, "Favorites");
    EXPECT_EQ (bar->presetSelector.currentIndex, 1) << "current in its own folder, not in Favorites";

    // A second click removes the favourite again.
    bar->heartButton.onClick();
    EXPECT_TRUE (presets().favorites->entries.isEmpty());
    EXPECT_FALSE (bar->heartButton.favoriteShown);

    // A current name that matches no file: nothing to toggle.
    presets().setCurrentPreset ("Gone", false);
    // A name with no file behind it cannot be a favourite.
    bar->heartButton.onClick();
    EXPECT_TRUE (presets().favorites->entries.isEmpty());
}

TEST_F (PresetBarTest, ABrokenPresetFileLeavesTheSoundAndTakesTheName)
{
    const auto broken = folder.getChildFile ("Broken/Noise.ovp");
    broken.getParentDirectory().createDirectory();
    // A file whose contents are not a valid state; a zero-byte file is made next to it.
    broken.replaceWithText ("not a state block at all");
    const auto empty = folder.getChildFile ("Broken/Empty.ovp");
    empty.create();
    makeBar();

    setParameter (*processor, "mix", 33.0f);
    // A file that fails to load still becomes the current name, but the sound stays as it was.
    bar->choosePreset (broken);
    EXPECT_EQ (presets().getCurrentPresetName(), "Noise");
    bar->choosePreset (empty);
    EXPECT_EQ (presets().getCurrentPresetName(), "Empty");
    // In the Broken folder Empty comes before Noise, so next from Empty reaches Noise.
    bar->loadNextPreset();
    EXPECT_EQ (presets().getCurrentPresetName(), "Noise");
    // Neither broken file changed `mix` from 33.
    EXPECT_FLOAT_EQ (rawValue (*processor, "mix"), 33.0f);
    EXPECT_EQ (bar->presetSelector.getText(), "Noise");
}

TEST_F (PresetBarTest, ButtonsClickOnlyWhenReleasedOverThemAndUndoOnlyWhenEnabled)
{
    makeBar();
    int clicks = 0;
    bar->diceButton.onClick = [&clicks] { ++clicks; };
    bar->undoButton.onClick = [&clicks] { ++clicks; };

    // A release inside the button counts as one click.
    bar->diceButton.mouseUp (widgettest::press (bar->diceButton, 10.0f, 10.0f));
    EXPECT_EQ (clicks, 1);
    // The button is 90 wide, so x = 90 is just outside; y = -1 is just above.
    bar->diceButton.mouseUp (widgettest::press (bar->diceButton, 90.0f, 10.0f)); // right edge is outside
    bar->diceButton.mouseUp (widgettest::press (bar->diceButton, 10.0f, -1.0f));
    EXPECT_EQ (clicks, 1);

    // Undo starts disabled, so its click handler must not run.
    bar->undoButton.mouseUp (widgettest::press (bar->undoButton, 10.0f, 10.0f));
    EXPECT_EQ (clicks, 1) << "a disabled undo button ignores clicks";
    bar->undoButton.setEnabled (true);
    bar->undoButton.mouseUp (widgettest::press (bar->undoButton, 10.0f, 10.0f));
    EXPECT_EQ (clicks, 2);
    // Disabling the bar disables its children, so undo ignores clicks again.
    bar->setEnabled (false);
    bar->undoButton.mouseUp (widgettest::press (bar->undoButton, 10.0f, 10.0f));
    EXPECT_EQ (clicks, 2) << "a disabled parent disables the undo button";
}
