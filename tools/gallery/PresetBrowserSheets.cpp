/*
 * Renders the preset bar and the open preset menu as contact sheets, using a real processor and
 * editor. The constructor points HOME at a scratch folder and fills the presets folder there. Each
 * sheet then builds a fresh processor and a Stage, which is a desktop window holding the editor.
 * It drives the bar into each state by calling its members and setting hover flags directly, and
 * snapshots it after each step. The menu opens in separate desktop windows, so menuImage draws
 * them over the stage by screen position.
 */
#include "PresetBrowserSheets.h"

#include "editor/PluginEditor.h"
#include "engine/PluginProcessor.h"
#include "presets/ModernPresetSelectorWrapper.h"

#include <cstdlib>
#include <dlfcn.h>

namespace
{
const juce::Rectangle<int> barPlace { 212, 15, 880, 90 }; // on the 1888 x 1032 canvas

// The same truncating scale as the panel preview: at 1.5 the bar's place becomes { 318, 22, 1320,
// 135 }.
juce::Rectangle<int> scaled (juce::Rectangle<int> r, float s)
{
    return { (int) ((float) r.getX() * s), (int) ((float) r.getY() * s), (int) ((float) r.getWidth() * s),
             (int) ((float) r.getHeight() * s) };
}

// Blocks while the message loop runs for the given time, so pending window creation, layout and
// repaints take place before the next step.
void pump (int milliseconds) { juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds); }

/** The window with the preset bar at its place, as a desktop window so the menu can open below it. */
struct Stage : juce::Component
{
    // Members are initialised in declaration order. settingsFolder therefore exists before
    // settingsIn creates it and the window reads its options from it, and bar is taken from the
    // window only once the window is built.
    Stage (MiregliderAudioProcessor& processor, float scale)
        : settingsFolder (
            juce::File::getSpecialLocation (juce::File::tempDirectory).getNonexistentChildFile ("ovalmist-gallery-stage", {})),
          window (processor, settingsIn (settingsFolder)),
          bar (window.getPresetBar())
    {
        // The window is sized to the scaled canvas, and the stage then takes the window's size.
        // The two share coordinates, so the scaled canvas places line up with the stage.
        window.setBoundsConstrained ({ 0, 0, (int) (1888.0f * scale), (int) (1032.0f * scale) });
        addAndMakeVisible (window);
        setBounds (40, 40, window.getWidth(), window.getHeight());
        // On the desktop, so the menu windows open against a real screen position; the pump lets
        // the window appear before the first snapshot.
        addToDesktop (0);
        setVisible (true);
        pump (50);
    }

    ~Stage() override { settingsFolder.deleteRecursively(); }

    // The user's stored window size stays as it is.
    static juce::PropertiesFile::Options settingsIn (const juce::File& folder)
    {
        // folderName is set to the scratch folder's full path, so the editor's settings file is
        // read and written there.
        folder.createDirectory();
        auto options = MiregliderAudioProcessorEditor::defaultSettingsOptions();
        options.folderName = folder.getFullPathName();
        return options;
    }

    const juce::File settingsFolder;
    MiregliderAudioProcessorEditor window;
    ModernPresetSelectorWrapper& bar;
};

// Stage coordinates equal the scaled canvas because the window sits at 0, 0. At 1.5 the area is {
// 318, 22, 1320, 135 }, grown by 18 to { 300, 4, 1356, 171 }.
juce::Image barImage (Stage& stage, float scale)
{
    // The bar with the panel behind it, as the window shows it.
    return stage.createComponentSnapshot (scaled (barPlace, scale).expanded ((int) (12.0f * scale)), true, 1.0f);
}

/** The window dimmed by the open menu, with both menu windows drawn where they stand on the screen. */
juce::Image menuImage (Stage& stage)
{
    auto& selector = stage.bar.presetSelector;
    auto& column = *selector.menu;
    auto& list = *column.subMenu;
    // The menu windows live on the desktop, not inside the stage, so every place below is worked
    // out in screen coordinates.
    const auto origin = stage.getScreenPosition();

    // The part of the window around the bar and the menu, with a strip of the dimmed panel around them.
    auto area = stage.bar.getScreenBounds().getUnion (column.getScreenBounds());
    // The list window counts only while it is open.
    if (list.isVisible())
        area = area.getUnion (list.getScreenBounds());
    // Growing the area by 40 adds a margin. Intersecting with the stage plus the bare area keeps
    // only the margin that lies on the stage, and the menus themselves are never cut.
    area = area.expanded (40).getIntersection (stage.getScreenBounds().getUnion (area));

    // Any part of the area that the stage does not cover keeps this fill.
    juce::Image image (juce::Image::RGB, area.getWidth(), area.getHeight(), true);
    juce::Graphics g (image);
    g.fillAll (juce::Colour (0xff17181a));
    // The stage snapshot goes at its screen offset within the area, so the menu windows drawn next
    // line up with it.
    g.drawImageAt (stage.createComponentSnapshot (stage.getLocalBounds()), origin.x - area.getX(), origin.y - area.getY());

    // Draws one menu window at its screen position relative to the area, with the shadow first and
    // the snapshot on top.
    auto drawWindow = [&] (juce::Component& window)
    {
        const auto at = window.getScreenPosition() - area.getPosition();
        // The windows' own soft shadow falls outside their bounds; sketch it on the desktop below.
        for (int n = 12; n > 0; --n)
        {
            // There are twelve layers at 5% alpha, each 0.5 px larger and all 3 px lower. The
            // innermost rectangle gets all twelve layers, so the shadow fades outwards.
            g.setColour (juce::Colours::black.withAlpha (0.05f));
            g.fillRoundedRectangle (window.getBounds().withPosition (at).toFloat().expanded ((float) n * 0.5f).translated (0.0f, 3.0f),
                                    8.0f);
        }
        // setColour left the context at 5% opacity, and image drawing uses it too; without this
        // line the snapshot would come out nearly transparent.
        g.setOpacity (1.0f);
        g.drawImageAt (window.createComponentSnapshot (window.getLocalBounds()), at.x, at.y);
    };
    // The column is drawn first, so the list lies on top where the two overlap.
    drawWindow (column);
    if (list.isVisible())
        drawWindow (list);
    return image;
}

void openMenu (Stage& stage)
{
    stage.bar.presetSelector.showMenu();
    // 150 ms for the menu windows to be created and painted before menuImage snapshots them.
    pump (150);
}

void closeMenu (Stage& stage)
{
    stage.bar.presetSelector.hideMenu();
    pump (30);
}
} // namespace

PresetBrowserSheets::PresetBrowserSheets()
{
    // A bare X server has no window manager, so some window properties the framework sets name atoms
    // that do not exist; Xlib's default handler would end the program over them.
    using Handler = int (*) (void*, void*);
    // The library is looked up at run time. On a system without it, no handler is installed and
    // the gallery carries on. The handler returns 0 for every error, which ignores it.
    if (auto* x11 = dlopen ("libX11.so.6", RTLD_LAZY))
        if (auto setHandler = reinterpret_cast<Handler (*) (Handler)> (dlsym (x11, "XSetErrorHandler")))
            setHandler ([] (void*, void*) { return 0; });

    // Saved so that the destructor can put HOME back.
    previousHome = juce::SystemStats::getEnvironmentVariable ("HOME", {});
    // createTempFile gives an unused name, and the next line makes it a directory.
    scratchHome = juce::File::createTempFile ("ovalmist-gallery-home");
    scratchHome.createDirectory();
    ::setenv ("HOME", scratchHome.getFullPathName().toRawUTF8(), 1);

    // The first processor installs the factory bank; then the user's own presets, folders and favourites.
    MiregliderAudioProcessor processor;
    // presetsFolder comes from a processor created under the scratch HOME, so every save below
    // lands inside the scratch home.
    auto& presets = processor.presetManager;
    const auto folder = presets.presetsFolder;

    const char* userPresets[] = { "Bass Wobble", "Chorus Pad", "Drum Bus Swirl", "Guitar Lead", "Keys Shimmer", "Late Night",
                                  "Organ Rotor", "Slow Jet",   "Tape Flutter",   "Vocal Air",   "Wide Strings" };
    // A fixed seed gives the same phase_position values on every run, so the sheets come out the
    // same each time.
    juce::Random random (7);
    for (const auto* name : userPresets)
    {
        // The presets differ only in phase_position, which is set just before each save.
        processor.apvts.getParameter ("phase_position")->setValueNotifyingHost (random.nextFloat());
        presets.savePresetToFile (folder.getChildFile (juce::String (name) + presets.presetExtension));
    }
    for (const auto* path : { "Drafts/Idea 1", "Drafts/Idea 2", "My Live Set/Opener", "My Live Set/Breakdown", "My Live Set/Encore" })
    {
        // Creates Drafts and My Live Set before presets are saved into them.
        folder.getChildFile (path).getParentDirectory().createDirectory();
        presets.savePresetToFile (folder.getChildFile (juce::String (path) + presets.presetExtension));
    }

    // The favourites are entries 1 and 3 of Classic Sweeps, plus one user preset; the size check
    // skips an index the category lacks. barSheet and menuSheet load those same two indices.
    auto bank = juce::Array<juce::File>();
    ModernPresetSelectorWrapper::collectAllPresets (folder.getChildFile ("Classic Sweeps"), presets.presetExtension, bank);
    for (int i : { 1, 3 })
        if (i < bank.size())
            presets.favorites->toggleFavorite (bank[i]);
    presets.favorites->toggleFavorite (folder.getChildFile ("Slow Jet.ovp"));
}

// HOME is restored first, then the scratch folder and everything saved in it are deleted.
PresetBrowserSheets::~PresetBrowserSheets()
{
    ::setenv ("HOME", previousHome.toRawUTF8(), 1);
    scratchHome.deleteRecursively();
}

// Each sheet builds its own processor and stage, so no state carries over from another sheet.
ContactSheet PresetBrowserSheets::barSheet (float scale)
{
    ContactSheet sheet ("Preset bar at window scale " + juce::String (scale, 1) + " (undo, redo, dice, favourite, name box)");
    MiregliderAudioProcessor processor;
    Stage stage (processor, scale);
    auto& bar = stage.bar;
    auto& presets = processor.presetManager;

    // The first row shows the bar before any preset has been chosen.
    bar.refresh();
    sheet.addRow ("no preset yet", { { "Select Preset", barImage (stage, scale) } });

    juce::Array<juce::File> all;
    ModernPresetSelectorWrapper::collectAllPresets (presets.presetsFolder.getChildFile ("Classic Sweeps"), presets.presetExtension, all);
    // The constructor made entry 1 a favourite.
    bar.choosePreset (all[1]);
    sheet.addRow ("a favourite loaded", { { all[1].getFileNameWithoutExtension(), barImage (stage, scale) } });

    bar.randomiseParameters();
    // timerCallback is called directly, so the bar picks up the new undo state without waiting for
    // its timer.
    bar.timerCallback();
    // Hover flags are set by hand because no mouse moves over the window. They are cleared again
    // before the next snapshot.
    bar.undoButton.hovered = true;
    bar.diceButton.hovered = true;
    std::vector<std::pair<juce::String, juce::Image>> cells;
    cells.emplace_back ("after the dice: undo on, hovered", barImage (stage, scale));
    bar.undoButton.hovered = false;
    bar.diceButton.hovered = false;
    // Calls the undo button's click handler directly, as a click would.
    bar.undoButton.onClick();
    bar.timerCallback();
    cells.emplace_back ("after undo: redo on", barImage (stage, scale));
    sheet.addRow ("randomised", std::move (cells));

    // A user preset that the constructor did not mark as a favourite.
    bar.choosePreset (presets.presetsFolder.getChildFile ("Chorus Pad.ovp"));
    bar.timerCallback();
    bar.presetSelector.hovered = true;
    bar.heartButton.hovered = true;
    sheet.addRow ("not a favourite, hovered", { { "Chorus Pad", barImage (stage, scale) } });
    return sheet;
}

ContactSheet PresetBrowserSheets::menuSheet (float scale)
{
    ContactSheet sheet ("Preset menu open over the window at scale " + juce::String (scale, 1));
    MiregliderAudioProcessor processor;
    Stage stage (processor, scale);
    auto& bar = stage.bar;
    auto& presets = processor.presetManager;

    juce::Array<juce::File> sweeps;
    ModernPresetSelectorWrapper::collectAllPresets (presets.presetsFolder.getChildFile ("Classic Sweeps"), presets.presetExtension, sweeps);
    // Entry 3 is the other favourite the constructor marked.
    bar.choosePreset (sweeps[3]);
    openMenu (stage);
    sheet.addRow ("opened: the current category and preset selected", { { sweeps[3].getFileNameWithoutExtension(), menuImage (stage) } });

    auto& list = *bar.presetSelector.menu->subMenu;
    // The key presses go straight to the list; two downs move the keyboard selection two rows.
    list.keyPressed (juce::KeyPress (juce::KeyPress::downKey));
    list.keyPressed (juce::KeyPress (juce::KeyPress::downKey));
    sheet.addRow ("two rows down with the keyboard", { { "keyboard-selected row", menuImage (stage) } });
    closeMenu (stage);

    bar.choosePreset (presets.presetsFolder.getChildFile ("Wide Strings.ovp"));
    openMenu (stage);
    auto& column = *bar.presetSelector.menu;
    // Marks the last category as hovered before the wheel event reaches the column.
    column.hovered = (int) column.categories.size() - 1;
    // A synthetic wheel event on the column, with a vertical delta of -0.4.
    column.mouseWheelMove (juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                             &column, &column, juce::Time(), {}, juce::Time(), 1, false),
                           juce::MouseWheelDetails { 0.0f, -0.4f, false, false, false });
    sheet.addRow ("user presets: both columns scroll", { { "Wide Strings", menuImage (stage) } });
    closeMenu (stage);
    return sheet;
}
