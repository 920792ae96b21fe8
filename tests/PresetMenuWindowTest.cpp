/*
 * Drives the preset menu through real desktop windows. A host window owns the preset bar, and a
 * click on its name box opens a category column below the box, plus a list of the expanded
 * category's presets beside that category's row, while an overlay dims the host. SetUp fills the
 * presets folder with categories whose preset files each store a mix value derived from their
 * position, so a load can be identified by the mix it leaves. Input goes through peerinput or an X
 * test pointer. The tests pump the message loop until queued steps finish before checking
 * geometry, focus, scrolling, loading, favourites, closing and teardown.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "PresetBrowserTestSupport.h"
#include "ProcessorTestSupport.h"
#include "WidgetTestSupport.h"
#include "presets/ModernPresetSelectorWrapper.h"

using namespace ovalmist::test;
using widgettest::pumpMessagesPast;
using widgettest::pumpMessagesUntil;

namespace
{
constexpr int numCategories = 10;
constexpr int bigCategory = 3;
constexpr int bigCategorySize = 12;

// Zero-padded, so category 3 is "Cat03" and preset 10 in it is "Cat03-10", and string order
// matches number order.
juce::String categoryName (int i) { return "Cat" + juce::String (i).paddedLeft ('0', 2); }
juce::String presetName (int category, int preset) { return categoryName (category) + "-" + juce::String (preset).paddedLeft ('0', 2); }

/** Stands in for the plug-in window: a desktop window that owns the preset bar. */
struct HostWindow : juce::Component
{
    HostWindow (MiregliderAudioProcessor& processor)
    {
        bar = std::make_unique<ModernPresetSelectorWrapper> (&processor.presetManager, &processor.undoManager, nullptr);
        bar->setBounds (40, 10, 700, 60);
        addAndMakeVisible (*bar);
        // Setting the host as the selector's editor makes it the parent of the dimming overlay,
        // which the first test checks.
        bar->presetSelector.editor = this;
        setBounds (100, 100, 944, 516);
        // The host is a real desktop window, so the menu's screen positions are measured against
        // an actual peer.
        addToDesktop (0);
        setVisible (true);
    }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xff303030)); }

    std::unique_ptr<ModernPresetSelectorWrapper> bar;
};

/** Ten categories (more than the column shows at once); the fourth holds twelve presets (more than the
    list shows) and the current preset is its eleventh. */
class PresetMenuWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        widgettest::ignoreXErrors();
        clearPresetsFolder();
        processor = std::make_unique<MiregliderAudioProcessor>();
        folder = processor->presetManager.presetsFolder;
        // Removes whatever the folder held, and the favourites the manager already read into
        // memory, so only the generated categories exist.
        for (const auto& child : folder.findChildFiles (juce::File::findFilesAndDirectories, false, "*", juce::File::FollowSymlinks::no))
            child.isDirectory() ? child.deleteRecursively() : child.deleteFile();
        processor->presetManager.favorites->entries.clear();

        juce::MemoryBlock state;
        for (int c = 0; c < numCategories; ++c)
        {
            ASSERT_TRUE (folder.getChildFile (categoryName (c)).createDirectory().wasOk());
            // The big category gets twelve presets, the others two each.
            for (int p = 0; p < (c == bigCategory ? bigCategorySize : 2); ++p)
            {
                // Each preset stores mix = category * 5 + preset; for example Cat07-01 holds 36
                // and Cat03-10 holds 25.
                setParameter (*processor, "mix", (float) (c * 5 + p));
                processor->getStateInformation (state);
                folder.getChildFile (categoryName (c))
                    .getChildFile (presetName (c, p) + ".ovp")
                    .replaceWithData (state.getData(), state.getSize());
            }
        }
        // 100 matches no preset file, so any load shows in mix; the current preset is then named
        // Cat03-10 without being marked modified.
        setParameter (*processor, "mix", 100.0f);
        processor->presetManager.setCurrentPreset (presetName (bigCategory, 10), false);

        host = std::make_unique<HostWindow> (*processor);
        // Lets the new window and bar settle before a test starts.
        pumpMessagesPast (50);
    }

    void TearDown() override
    {
        // The window goes first and the loop runs, so anything still queued runs before the
        // processor is destroyed.
        host.reset();
        pumpMessagesPast (30);
        processor.reset();
        clearPresetsFolder();
    }

    // These follow bar, name box, category column and preset list; column and list dereference the
    // menu, so they need it to have been opened.
    ModernPresetSelectorWrapper& bar() { return *host->bar; }
    ModernPresetSelector& box() { return bar().presetSelector; }
    ModernPresetMenu& column() { return *box().menu; }
    PresetSubMenu& list() { return *column().subMenu; }

    /** Opens the menu with a click on the name box and waits for the current category's list. */
    enum class Expect
    {
        // listWithSelection waits for the list and a keyboard row in it, listOnly only for the
        // list, and noList waits for neither.
        listWithSelection,
        listOnly,
        noList
    };

    void openMenu (Expect expect = Expect::listWithSelection)
    {
        // (50, 20) lies inside the name box; the menu exists as soon as the click returns, while
        // the list appears later through the message loop.
        peerinput::click (box(), { 50, 20 });
        ASSERT_NE (box().menu, nullptr);
        if (expect != Expect::noList)
        {
            ASSERT_TRUE (pumpMessagesUntil ([this, expect]
                                            { return list().isVisible() && (expect == Expect::listOnly || list().keyboardRow >= 0); }));
        }
        // Extra pumping lets trailing opening steps finish before anything is checked.
        pumpMessagesPast (60);
    }

    // Counts the menu as closed whether the selector destroyed it or only hid the column.
    bool menuClosed() { return box().menu == nullptr || ! column().isVisible(); }

    // copyState flushes the attack change into the state through the undo manager, leaving a step
    // that choosing a preset should clear.
    void makeUndoStep()
    {
        processor->undoManager.beginNewTransaction();
        setParameter (*processor, "attack", 50.0f);
        processor->apvts.copyState();
        ASSERT_TRUE (processor->undoManager.canUndo());
    }

    std::unique_ptr<MiregliderAudioProcessor> processor;
    std::unique_ptr<HostWindow> host;
    juce::File folder;
};
} // namespace

TEST_F (PresetMenuWindowTest, OpensTheColumnBelowTheNameBoxAndTheCurrentListBesideItsRow)
{
    openMenu();

    const auto boxOnScreen = box().getScreenBounds();
    EXPECT_TRUE (column().isOnDesktop());
    // The column opens 5 pixels below the name box, aligned with its left edge, at 270 by 350.
    EXPECT_EQ (column().getScreenBounds(), juce::Rectangle<int> (boxOnScreen.getX(), boxOnScreen.getBottom() + 5, 270, 350));
    EXPECT_TRUE (column().scrollBar.isVisible()) << "ten rows of 38 do not fit below the header";
    // The bar takes the last 12 pixels of the width, from 5 below the 36-pixel header down to 5
    // above the bottom: 41 + 304 = 345.
    EXPECT_EQ (column().scrollBar.getBounds(), juce::Rectangle<int> (258, 41, 12, 304));

    EXPECT_EQ (column().expandedRow, bigCategory);
    EXPECT_EQ (column().keyboardRow, bigCategory);
    EXPECT_TRUE (column().hasKeyboardFocus (false)) << "the column holds the focus once the menu has opened";

    // Category rows are 38 high below the 36-pixel header and move up by the scroll offset; this
    // is row 3 in screen coordinates.
    const auto rowOnScreen = column().localAreaToGlobal (juce::Rectangle<int> (0, 36 + bigCategory * 38 - column().scrollOffset, 270, 38));
    EXPECT_TRUE (list().isOnDesktop());
    // The list opens 5 to the right of the row and 7 above its top, at 270 by 300.
    EXPECT_EQ (list().getScreenBounds(), juce::Rectangle<int> (rowOnScreen.getRight() + 5, rowOnScreen.getY() - 7, 270, 300));
    EXPECT_TRUE (list().scrollBar.isVisible());
    EXPECT_EQ (list().keyboardRow, 10);
    // Rows are 32 high after a 7-pixel top margin, so row 10 ends at 7 + 11 * 32 = 359; scrolling
    // by 359 - 300 = 59 brings that edge to the list's bottom.
    EXPECT_EQ (list().scrollOffset, 10 * 32 + 7 + 32 - 300) << "the current row is scrolled into view";
    EXPECT_TRUE (list().getItems()[10].isCurrent);

    ASSERT_NE (box().overlay, nullptr);
    // The overlay is a child of the host covering all of it, not a desktop window.
    EXPECT_EQ (box().overlay->getParentComponent(), host.get());
    EXPECT_EQ (box().overlay->getBounds(), host->getLocalBounds());
    EXPECT_TRUE (box().overlay->isVisible());
}

TEST_F (PresetMenuWindowTest, WithoutACurrentPresetNothingIsSelectedAndNoListOpens)
{
    // Clearing the name and refreshing the bar leaves no current preset, so no category is
    // expanded.
    processor->presetManager.setCurrentPreset ({}, false);
    bar().refresh();
    openMenu (Expect::noList);
    EXPECT_TRUE (column().isVisible());
    EXPECT_FALSE (list().isVisible());
    EXPECT_EQ (column().expandedRow, -1);
    EXPECT_EQ (column().keyboardRow, 0) << "focus selects the first row";
}

TEST_F (PresetMenuWindowTest, KeysMoveBetweenTheColumnAndTheListAndReturnLoads)
{
    openMenu();
    makeUndoStep();

    // Right on the category whose list is already open is handled but leaves the focus in the
    // column.
    EXPECT_TRUE (peerinput::key (column(), juce::KeyPress::rightKey));
    pumpMessagesPast (30);
    EXPECT_TRUE (column().hasKeyboardFocus (false)) << "Right on the open category keeps the focus in the column";

    peerinput::key (column(), juce::KeyPress::downKey);
    EXPECT_EQ (column().keyboardRow, bigCategory + 1);
    EXPECT_EQ (column().expandedRow, bigCategory) << "moving the selection leaves the open list alone";

    // Right on another category opens its list and moves the focus there with its first row
    // selected; Cat04 has two presets.
    peerinput::key (column(), juce::KeyPress::rightKey);
    ASSERT_TRUE (pumpMessagesUntil ([this] { return list().hasKeyboardFocus (false); }));
    EXPECT_EQ (column().expandedRow, bigCategory + 1);
    EXPECT_EQ (list().getItems().size(), 2u);
    EXPECT_EQ (list().keyboardRow, 0);

    peerinput::key (column(), juce::KeyPress::downKey);
    EXPECT_EQ (list().keyboardRow, 1);
    peerinput::key (column(), juce::KeyPress::downKey);
    EXPECT_EQ (list().keyboardRow, 1) << "Down stops at the last row";

    // Left goes back to the column with the open category selected; the next mouse move changes nothing.
    // (The mouse rests on the column; the list closing under it makes the framework repeat that position
    // as a move, which must not take the selection away.)
    peerinput::moveTo (column(), { 100, 36 + 8 * 38 - column().scrollOffset + 2 });
    EXPECT_TRUE (list().hasKeyboardFocus (false));
    peerinput::key (column(), juce::KeyPress::leftKey);
    ASSERT_TRUE (pumpMessagesUntil ([this] { return column().hasKeyboardFocus (false); }));
    pumpMessagesPast (50);
    EXPECT_FALSE (list().isVisible());
    // Left closes the list and keeps the keyboard row on Cat04; the resting mouse must not become
    // a hover.
    EXPECT_EQ (column().expandedRow, -1);
    EXPECT_EQ (column().keyboardRow, bigCategory + 1);
    EXPECT_EQ (column().hovered, -1);
    // Two real moves hover row 8, and hovering clears the keyboard row.
    peerinput::moveTo (column(), { 100, 36 + 8 * 38 - column().scrollOffset + 5 });
    peerinput::moveTo (column(), { 100, 36 + 8 * 38 - column().scrollOffset + 9 });
    EXPECT_EQ (column().hovered, 8);
    EXPECT_EQ (column().keyboardRow, -1);

    // Up from hovered row 8 selects row 7; Right, Down and Return then choose Cat07-01, whose mix
    // is 7 * 5 + 1 = 36.
    peerinput::key (column(), juce::KeyPress::upKey);
    EXPECT_EQ (column().keyboardRow, 7) << "Up starts from the hovered row";
    peerinput::key (column(), juce::KeyPress::rightKey);
    ASSERT_TRUE (pumpMessagesUntil ([this] { return list().hasKeyboardFocus (false); }));
    peerinput::key (column(), juce::KeyPress::downKey);
    peerinput::key (column(), juce::KeyPress::returnKey);
    ASSERT_TRUE (pumpMessagesUntil ([this] { return menuClosed(); }));

    EXPECT_EQ (processor->presetManager.getCurrentPresetName(), presetName (7, 1));
    EXPECT_FLOAT_EQ (rawValue (*processor, "mix"), 36.0f);
    EXPECT_FALSE (processor->undoManager.canUndo()) << "choosing a preset clears undo";
    EXPECT_EQ (box().getText(), presetName (7, 1));
    EXPECT_EQ (box().overlay, nullptr);
    // After a load both menu windows are off the desktop and the overlay is gone.
    EXPECT_FALSE (list().isOnDesktop());
    EXPECT_FALSE (column().isOnDesktop());
}

TEST_F (PresetMenuWindowTest, EscapeClosesFromEitherColumnAndModifiedKeysAreIgnored)
{
    openMenu();
    // Shift+Down and Ctrl+Escape are refused, and the column does not handle Return.
    EXPECT_FALSE (column().keyPressed (juce::KeyPress (juce::KeyPress::downKey, juce::ModifierKeys::shiftModifier, 0)));
    EXPECT_FALSE (list().keyPressed (juce::KeyPress (juce::KeyPress::escapeKey, juce::ModifierKeys::ctrlModifier, 0)));
    EXPECT_FALSE (column().keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));

    peerinput::key (column(), juce::KeyPress::escapeKey);
    ASSERT_TRUE (pumpMessagesUntil ([this] { return menuClosed(); }));
    EXPECT_EQ (box().overlay, nullptr);
    // Closing also stops the name box's timer.
    EXPECT_FALSE (box().isTimerRunning());

    openMenu();
    list().grabKeyboardFocus();
    ASSERT_TRUE (pumpMessagesUntil ([this] { return list().hasKeyboardFocus (false); }));
    peerinput::key (list(), juce::KeyPress::escapeKey);
    ASSERT_TRUE (pumpMessagesUntil ([this] { return menuClosed(); }));
    EXPECT_FALSE (list().isVisible());
}

TEST_F (PresetMenuWindowTest, RightOnTheCurrentRowDoesNothingAndReturnLoadsItAgain)
{
    openMenu();
    list().grabKeyboardFocus();
    ASSERT_TRUE (pumpMessagesUntil ([this] { return list().hasKeyboardFocus (false); }));
    ASSERT_EQ (list().keyboardRow, 10);

    // Right in the list has nothing to open, so the menu stays.
    peerinput::key (list(), juce::KeyPress::rightKey);
    pumpMessagesPast (50);
    EXPECT_TRUE (column().isVisible());

    // Mix is changed so a reload of Cat03-10 shows: it has to come back to 3 * 5 + 10 = 25.
    setParameter (*processor, "mix", 1.0f);
    peerinput::key (list(), juce::KeyPress::returnKey);
    ASSERT_TRUE (pumpMessagesUntil ([this] { return menuClosed(); }));
    EXPECT_FLOAT_EQ (rawValue (*processor, "mix"), 25.0f) << "the current preset is loaded again";
}

TEST_F (PresetMenuWindowTest, ClickingARowLoadsItAndAClickOnTheTopMarginTakesTheFirstRow)
{
    openMenu();
    makeUndoStep();
    // Centre of row 5: the 7-pixel margin plus 5 * 32 plus 16, less the scroll offset.
    peerinput::click (list(), { 100, 7 + 5 * 32 - list().scrollOffset + 16 });
    ASSERT_TRUE (pumpMessagesUntil ([this] { return menuClosed(); }));
    EXPECT_EQ (processor->presetManager.getCurrentPresetName(), presetName (bigCategory, 5));
    EXPECT_FALSE (processor->undoManager.canUndo());

    openMenu();
    list().scrollBar.setCurrentRangeStart (0.0, juce::sendNotificationSync);
    ASSERT_EQ (list().scrollOffset, 0);
    // With no scroll, y = 3 falls in the 7-pixel margin above row 0 and still picks row 0.
    peerinput::click (list(), { 100, 3 });
    ASSERT_TRUE (pumpMessagesUntil ([this] { return menuClosed(); }));
    EXPECT_EQ (processor->presetManager.getCurrentPresetName(), presetName (bigCategory, 0));
}

TEST_F (PresetMenuWindowTest, ClickingACategoryOpensItsListAndTheHeaderClosesTheMenu)
{
    openMenu();
    // 10 pixels into row 5 of the column.
    const auto y = 36 + 5 * 38 - column().scrollOffset + 10;
    peerinput::click (column(), { 60, y });
    ASSERT_TRUE (pumpMessagesUntil ([this] { return column().expandedRow == 5 && list().isVisible(); }));
    const auto rowOnScreen = column().localAreaToGlobal (juce::Rectangle<int> (0, 36 + 5 * 38 - column().scrollOffset, 270, 38));
    EXPECT_EQ (list().getScreenPosition(), juce::Point<int> (rowOnScreen.getRight() + 5, rowOnScreen.getY() - 7));
    // Two rows of 32 plus 7 pixels above and below make 78, which fits without a scroll bar.
    EXPECT_EQ (list().getHeight(), 2 * 32 + 14);
    EXPECT_FALSE (list().scrollBar.isVisible());

    // y = 10 is inside the 36-pixel header.
    peerinput::click (column(), { 60, 10 });
    ASSERT_TRUE (pumpMessagesUntil ([this] { return menuClosed(); }));
    EXPECT_FALSE (list().isVisible());
}

TEST_F (PresetMenuWindowTest, AClickOnTheDimmedWindowClosesTheMenu)
{
    openMenu();
    // Left of the menu windows, which cover part of the dimmed window.
    peerinput::click (*host, { 50, 450 });
    ASSERT_TRUE (pumpMessagesUntil ([this] { return menuClosed(); }));
    EXPECT_EQ (box().overlay, nullptr);
    // With the overlay removed, only the bar is left as a child of the host.
    EXPECT_EQ (host->getNumChildComponents(), 1);
}

TEST_F (PresetMenuWindowTest, AClickAnywhereElseOnTheScreenClosesTheMenu)
{
    XTestPointer pointer;
    // Real pointer presses are produced through the X test extension, so the test is skipped
    // without it.
    if (! pointer.isAvailable())
        GTEST_SKIP() << "no X test extension";

    openMenu();

    // A press inside the menu (here on the column's scroll bar) is not outside.
    pointer.moveTo (column().getScreenPosition() + juce::Point<int> (264, 330));
    pumpMessagesPast (60);
    // The press at (264, 330) lands on the scroll bar track (x 258 to 270, y 41 to 345), so it
    // scrolls the column instead of counting as outside.
    pointer.setButton (true);
    pumpMessagesPast (120);
    EXPECT_TRUE (column().isVisible());
    EXPECT_GT (column().scrollOffset, 0) << "the press reached the scroll bar";
    pointer.setButton (false);
    pumpMessagesPast (60);

    // Far from every window of ours: the name box's watch closes the menu at its next poll.
    pointer.moveTo ({ 1880, 1050 });
    pumpMessagesPast (60);
    pointer.setButton (true);
    const auto closed = pumpMessagesUntil ([this] { return menuClosed(); });
    // The button is released before the result is checked, so a failed wait leaves no press held.
    pointer.setButton (false);
    EXPECT_TRUE (closed);
    EXPECT_EQ (box().overlay, nullptr);
}

TEST_F (PresetMenuWindowTest, WheelAndScrollBarsScrollBothColumns)
{
    openMenu();
    // Ten rows of 38 make 380 pixels against 350 - 36 = 314 visible, so the column scrolls at most
    // 66.
    const auto maxColumnOffset = numCategories * 38 - (350 - 36);
    column().scrollBar.setCurrentRangeStart (0.0, juce::sendNotificationSync);
    ASSERT_EQ (column().scrollOffset, 0);

    peerinput::wheel (column(), { 100, 200 }, -0.5f);
    // A wheel delta of -0.5 scrolls 25 pixels, 50 per unit; -10 would be 500 and is clamped to 66.
    EXPECT_EQ (column().scrollOffset, 25);
    peerinput::wheel (column(), { 100, 200 }, -10.0f);
    EXPECT_EQ (column().scrollOffset, maxColumnOffset);
    EXPECT_DOUBLE_EQ (column().scrollBar.getCurrentRangeStart(), (double) maxColumnOffset);
    // At offset 66, y = 38 is content pixel 66 + 2 = 68, which lies in row 1.
    EXPECT_EQ (column().rowAt (36 + 2), (maxColumnOffset + 2) / 38) << "rows are hit where they are drawn";
    peerinput::wheel (column(), { 100, 200 }, 10.0f);
    EXPECT_EQ (column().scrollOffset, 0);

    const auto listStart = list().scrollOffset;
    peerinput::wheel (list(), { 100, 100 }, 0.4f);
    // The list uses the same 50 pixels per wheel unit, so +0.4 scrolls 20 back up.
    EXPECT_EQ (list().scrollOffset, listStart - 20);
    list().scrollBar.setCurrentRangeStart (40.0, juce::sendNotificationSync);
    EXPECT_EQ (list().scrollOffset, 40);
    // At offset 40, y = 7 is content pixel 47, past row 1's start at 7 + 32 = 39.
    EXPECT_EQ (list().rowAt (7), 1) << "row 1 starts at 39 of 398";
    peerinput::wheel (list(), { 100, 100 }, -100.0f);
    // Twelve rows of 32 plus 14 of margin make 398, so the list scrolls at most 98.
    EXPECT_EQ (list().scrollOffset, bigCategorySize * 32 + 14 - 300);

    // Keyboard selection scrolls the column as well.
    column().grabKeyboardFocus();
    ASSERT_TRUE (pumpMessagesUntil ([this] { return column().hasKeyboardFocus (false); }));
    // With selection and hover cleared, ten Down presses reach the last row and have to scroll the
    // column to its end.
    column().keyboardRow = -1;
    column().hovered = -1;
    for (int i = 0; i < numCategories; ++i)
        peerinput::key (column(), juce::KeyPress::downKey);
    EXPECT_EQ (column().keyboardRow, numCategories - 1);
    EXPECT_EQ (column().scrollOffset, maxColumnOffset);
}

TEST_F (PresetMenuWindowTest, TheHeartOnARowTogglesTheFavouriteAndKeepsTheMenuOpen)
{
    openMenu();
    auto& favourites = *processor->presetManager.favorites;
    const auto heart = list().heartBox (10);
    EXPECT_EQ (heart.getWidth(), 16);
    // 16 wide, with its left edge 55 from the right plus 10 for the visible scroll bar: 270 - 10 -
    // 55 = 205.
    EXPECT_EQ (heart.getX(), 270 - 10 - 55) << "the scroll bar pushes the heart 10 pixels left";

    peerinput::moveTo (list(), heart.getCentre());
    EXPECT_EQ (list().heartHovered, 10);
    EXPECT_EQ (list().getMouseCursor(), juce::MouseCursor (juce::MouseCursor::PointingHandCursor));
    peerinput::click (list(), heart.getCentre());
    pumpMessagesPast (50);

    // The favourite is stored relative to the presets folder: "Cat03/Cat03-10.ovp".
    const auto relative = categoryName (bigCategory) + "/" + presetName (bigCategory, 10) + ".ovp";
    EXPECT_EQ (favourites.entries, juce::StringArray (relative));
    EXPECT_TRUE (list().getItems()[10].favorite);
    EXPECT_TRUE (column().isVisible());
    EXPECT_TRUE (list().isVisible());
    EXPECT_TRUE (bar().heartButton.favoriteShown) << "the bar refreshes through the heart";
    // While the menu stays open the column is not rebuilt, so no Favorites category appears yet.
    EXPECT_EQ (column().categories.front().name, categoryName (0)) << "the open menu's categories wait for the next opening";

    peerinput::click (list(), heart.getCentre());
    pumpMessagesPast (50);
    EXPECT_TRUE (favourites.entries.isEmpty());
    EXPECT_FALSE (list().getItems()[10].favorite);

    // The third click adds it back before closing, so the reopened menu lists Favorites first.
    peerinput::click (list(), heart.getCentre());
    peerinput::key (column(), juce::KeyPress::escapeKey);
    ASSERT_TRUE (pumpMessagesUntil ([this] { return menuClosed(); }));
    openMenu();
    EXPECT_EQ (column().categories.front().name, "Favorites");
    // That entry moves every folder category down one row, so Cat03 is now row 4.
    EXPECT_EQ (column().expandedRow, bigCategory + 1) << "the current preset is still found in its own folder";
}

TEST_F (PresetMenuWindowTest, AClickOnTheNameBoxWhileOpenReopensInPlace)
{
    box().editor = nullptr; // no overlay: the name box itself takes the click
    openMenu();
    // The position is kept for comparison, and the keyboard row is moved off so the reopening has
    // to restore it to Cat03.
    const auto position = column().getScreenPosition();
    column().keyboardRow = 0;
    peerinput::click (box(), { 60, 20 });
    ASSERT_TRUE (pumpMessagesUntil ([this] { return column().keyboardRow == bigCategory && list().isVisible(); }));
    EXPECT_EQ (column().getScreenPosition(), position);
}

TEST_F (PresetMenuWindowTest, AMouseRestingWhereTheListOpensHighlightsTheRowUnderIt)
{
    openMenu();
    // Row 8's centre on screen is taken while the list is open, so the mouse can wait there when
    // it reopens.
    const auto rowCentre = list().localPointToGlobal (juce::Point<int> (100, 7 + 8 * 32 - list().scrollOffset + 16));
    peerinput::key (column(), juce::KeyPress::escapeKey);
    ASSERT_TRUE (pumpMessagesUntil ([this] { return menuClosed(); }));

    juce::Desktop::setMousePosition (rowCentre);
    openMenu (Expect::listOnly);
    // Waits for the hover to settle on the row under the resting mouse; a hover leaves no keyboard
    // row.
    pumpMessagesPast (320);
    EXPECT_EQ (list().hovered, 8);
    EXPECT_EQ (list().keyboardRow, -1);
    // Moves the mouse far off so it rests on nothing in later tests.
    juce::Desktop::setMousePosition ({ 1900, 1070 });
}

TEST_F (PresetMenuWindowTest, AsynchronousStepsSurviveTheMenuOrItsOwnerGoingAway)
{
    // Destroyed with the opening steps still queued.
    peerinput::click (box(), { 50, 20 });
    host->bar.reset();
    // Pumping runs whatever the click queued, now without the bar.
    pumpMessagesPast (100);

    // A choice queued by Return, then the whole window goes.
    host->bar = std::make_unique<ModernPresetSelectorWrapper> (&processor->presetManager, &processor->undoManager, nullptr);
    host->addAndMakeVisible (*host->bar);
    host->bar->setBounds (40, 10, 700, 60);
    bar().presetSelector.editor = host.get();
    openMenu();
    list().grabKeyboardFocus();
    ASSERT_TRUE (pumpMessagesUntil ([this] { return list().hasKeyboardFocus (false); }));
    // Return queues the choice, and the host with its bar is destroyed before the loop runs it.
    peerinput::key (list(), juce::KeyPress::returnKey);
    host.reset();
    pumpMessagesPast (100);

    // The window goes first, the bar after it, with an overlay click queued.
    host = std::make_unique<HostWindow> (*processor);
    openMenu();
    peerinput::click (*host, { 50, 450 });
    // The bar is taken out of the host before the host goes, so it outlives the window with an
    // overlay click still queued.
    auto orphan = std::move (host->bar);
    host->removeChildComponent (orphan.get());
    host.reset();
    pumpMessagesPast (60);
    // Once the queued steps run, the orphaned bar has to hold no overlay; beyond that, each
    // sequence only has to run to completion.
    EXPECT_EQ (orphan->presetSelector.overlay, nullptr);
    orphan.reset();
    pumpMessagesPast (60);
}
