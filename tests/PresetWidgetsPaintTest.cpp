/*
 * Renders the preset bar buttons, the preset name box, the dimmed overlay and the two preset menu
 * lists to images, and checks colours at chosen pixels and the layout geometry. Each test sizes a
 * widget and sets its state fields directly (hovered, favoriteShown, expandedRow, keyboardRow), so
 * no mouse or keyboard events are needed. snapshot then paints the widget, and near compares one
 * pixel with an expected colour within a tolerance. The geometry checks (heights, scroll bar
 * bounds, heart boxes, rowAt) use numbers built from the 38-pixel category rows and the 32-pixel
 * preset rows plus their margins, and the comments below trace those numbers.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "WidgetTestSupport.h"
#include "presets/DiceButton.h"
#include "presets/DimmedOverlay2.h"
#include "presets/HeartButton.h"
#include "presets/ModernPresetMenu.h"
#include "presets/ModernPresetSelector.h"
#include "presets/RedoButton.h"
#include "presets/UndoButton.h"

using widgettest::near;
using widgettest::snapshot;

namespace
{
/** The most opaque pixel of an image: for a one-colour icon, its colour at full coverage. */
juce::Colour strongestPixel (const juce::Image& image)
{
    // Starts fully transparent, so any pixel with some alpha replaces it. A fully transparent
    // image returns transparent black, and the strict comparison keeps the first of several
    // equally opaque pixels in row order.
    juce::Colour best (0x00000000);
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (const auto c = image.getPixelAt (x, y); c.getAlpha() > best.getAlpha())
                best = c;
    return best;
}

// Builds a category of count presets named "name 0", "name 1" and so on, with consecutive indices
// from firstIndex and a file path built from the name and index for each. A count of zero gives
// empty lists.
CategoryItem category (const juce::String& name, int firstIndex, int count)
{
    // The name comes first, then the three lists that the loop fills in step, so entry i of each
    // list describes the same preset.
    CategoryItem item { name, {}, {}, {} };
    for (int i = 0; i < count; ++i)
    {
        item.presetNames.add (name + " " + juce::String (i));
        item.indices.add (firstIndex + i);
        item.files.add (juce::File ("/nowhere/" + name + juce::String (i) + ".ovp"));
    }
    return item;
}
} // namespace

TEST (PresetBarButtonPaint, UndoAndRedoIconsAreWhiteWhenEnabledAndGreyWhenNot)
{
    struct Case
    {
        bool enabled, hovered;
        juce::Colour colour;
        int alpha;
    };
    // Alpha reaches 255 only when the button is both enabled and hovered. A disabled button keeps
    // the grey colour at 230 whether or not it is hovered.
    const Case cases[] = { { true, false, juce::Colours::white, 230 },
                           { true, true, juce::Colours::white, 255 },
                           { false, false, juce::Colour (0xff666666), 230 },
                           { false, true, juce::Colour (0xff666666), 230 } };

    for (const auto& c : cases)
    {
        UndoButton undo;
        RedoButton redo;
        // Both buttons are driven through their IconBarButton base, so one set of expectations
        // covers undo and redo alike.
        for (auto* button : std::initializer_list<IconBarButton*> { &undo, &redo })
        {
            button->setSize (90, 90);
            button->setEnabled (c.enabled);
            button->hovered = c.hovered;
            const auto image = snapshot (*button);
            const auto strongest = strongestPixel (image);
            // Tolerance 4 per channel allows for anti-aliasing at the icon's most opaque pixel.
            EXPECT_TRUE (near (strongest, c.colour.withAlpha ((juce::uint8) c.alpha), 4))
                << "enabled " << c.enabled << " hovered " << c.hovered << ": " << strongest.toDisplayString (true);
            // Pixel (5, 5) lies inside the 8-pixel margin, so it must stay fully transparent in
            // every state.
            EXPECT_EQ (image.getPixelAt (5, 5).getAlpha(), 0) << "the icon keeps 8 pixels clear";
        }
    }

    // The icons point opposite ways: the left half of undo holds the arrow head, of redo the tail.
    UndoButton undo;
    RedoButton redo;
    undo.setSize (90, 90);
    redo.setSize (90, 90);
    // The probes sit 13 pixels either side of the centre (45): x 32 on undo and x 58 on redo.
    EXPECT_GT (snapshot (undo).getPixelAt (32, 45).getAlpha(), 128);
    EXPECT_GT (snapshot (redo).getPixelAt (58, 45).getAlpha(), 128);
}

TEST (PresetBarButtonPaint, DiceAndHeartBrightenOnHover)
{
    DiceButton dice;
    dice.setSize (90, 90);
    // The centre pip is drawn at alpha 0x99 (153) at rest and 0xe6 (230) when hovered.
    EXPECT_TRUE (near (snapshot (dice).getPixelAt (45, 45), juce::Colours::white.withAlpha ((juce::uint8) 0x99)));
    dice.hovered = true;
    EXPECT_TRUE (near (snapshot (dice).getPixelAt (45, 45), juce::Colours::white.withAlpha ((juce::uint8) 0xe6)));
    // x 45, y 30 lies between the pips, so it shows the dice face is not a filled square.
    EXPECT_EQ (snapshot (dice).getPixelAt (45, 30).getAlpha(), 0) << "no pip above the centre";

    HeartButton heart;
    heart.setSize (90, 90);
    const juce::Point<int> inside (45, 65);
    EXPECT_EQ (snapshot (heart).getPixelAt (inside.x, inside.y).getAlpha(), 0) << "an empty heart is only an outline";
    heart.favoriteShown = true;
    // A favourite is filled at 0.85 alpha, and hovering raises it to full opacity.
    EXPECT_TRUE (near (snapshot (heart).getPixelAt (inside.x, inside.y), juce::Colour (0xffff6b6b).withAlpha (0.85f)));
    heart.hovered = true;
    EXPECT_TRUE (near (snapshot (heart).getPixelAt (inside.x, inside.y), juce::Colour (0xffff6b6b)));
    EXPECT_TRUE (HeartButton::heartPath (90.0f, 90.0f).contains (inside.toFloat()));
}

TEST (PresetMenuPaint, NameBoxOverlayAndColumnColours)
{
    ModernPresetSelector box;
    box.setSize (520, 90);
    // (505, 10) is near the right end of the 520-wide box, where the background changes with
    // hovered.
    EXPECT_TRUE (near (snapshot (box).getPixelAt (505, 10), juce::Colour (0xff2a2a2a)));
    box.hovered = true;
    EXPECT_TRUE (near (snapshot (box).getPixelAt (505, 10), juce::Colour (0xff454545)));
    EXPECT_EQ (box.getText(), "Select Preset");

    DimmedOverlay2 overlay;
    overlay.setSize (40, 40);
    // Tolerance 1 allows for rounding of the 153 alpha.
    EXPECT_TRUE (near (snapshot (overlay).getPixelAt (20, 20), juce::Colours::black.withAlpha ((juce::uint8) 153), 1));

    ModernPresetMenu column;
    column.setCategories ({ category ("Favorites", 0, 2), category ("User", 5, 3), category ("Pads", 2, 3) }, 3);
    // Category rows start at y 36 and are 38 high, as the probes below assume, and 14 more pixels
    // make up the total: 36 + 14 + 3 × 38 = 164.
    EXPECT_EQ (column.getHeight(), 36 + 14 + 3 * 38);
    // Row 2 ("Pads") is the open category and row 1 ("User") holds the keyboard highlight.
    column.expandedRow = 2;
    column.keyboardRow = 1;
    const auto image = snapshot (column);
    EXPECT_TRUE (near (image.getPixelAt (150, 3), juce::Colour (0xff151515)));
    // Row 2 starts at y 36 + 76 = 112, so the probe is 10 pixels into it at the left edge.
    EXPECT_TRUE (near (image.getPixelAt (1, 36 + 2 * 38 + 10), juce::Colour (0xff4a9eff))) << "the open category's stripe";
    EXPECT_TRUE (near (image.getPixelAt (100, 36 + 1 * 38 + 2), juce::Colour (0xff2d2d2d), 6)) << "the keyboard row is lit";
    // y 36 + 19 + 4 is 4 pixels below the middle of row 0, the favourites row. The expected colour
    // is the row background with the semi-transparent heart colour laid over it.
    EXPECT_TRUE (near (image.getPixelAt (25, 36 + 19 + 4), juce::Colour (0xff1f1f1f).overlaidWith (juce::Colour (0xd9ff6b6b)), 8))
        << "the favourites heart, dimmed while its row is not lit";
}

TEST (PresetMenuPaint, ColumnWithManyCategoriesScrollsAndKeepsItsGrainOffTheScrollBar)
{
    ModernPresetMenu column;
    std::vector<CategoryItem> many;
    for (int i = 0; i < 8; ++i)
        many.push_back (category ("C" + juce::String (i), i * 2, 2));
    column.setCategories (many, -1);
    // The height is capped at 350 in both cases. Eight rows still show no scroll bar.
    EXPECT_EQ (column.getHeight(), 350);
    EXPECT_FALSE (column.scrollBar.isVisible()) << "eight rows still fit below the header";

    many.push_back (category ("C8", 16, 2));
    column.setCategories (many, -1);
    EXPECT_EQ (column.getHeight(), 350);
    EXPECT_TRUE (column.scrollBar.isVisible());
    // The scroll bar spans 304 pixels (eight 38-pixel rows) starting at y 41 along the right edge
    // of the 270-wide column.
    EXPECT_EQ (column.scrollBar.getBounds(), juce::Rectangle<int> (258, 41, 12, 304));

    std::vector<CategoryItem> none;
    column.setCategories (none, -1);
    // With no categories only 36 + 14 = 50 pixels are left. The arrow keys are still reported as
    // handled, but neither row index moves off -1.
    EXPECT_EQ (column.getHeight(), 50);
    EXPECT_TRUE (column.keyPressed (juce::KeyPress (juce::KeyPress::downKey)));
    EXPECT_TRUE (column.keyPressed (juce::KeyPress (juce::KeyPress::upKey)));
    EXPECT_TRUE (column.keyPressed (juce::KeyPress (juce::KeyPress::rightKey)));
    EXPECT_EQ (column.keyboardRow, -1);
    EXPECT_EQ (column.expandedRow, -1);
}

TEST (PresetMenuPaint, ListRowsShowTheCurrentPresetAndFavourites)
{
    PresetSubMenu list;
    std::vector<MenuItem> items;
    for (int i = 0; i < 4; ++i)
        items.push_back ({ "Row " + juce::String (i), i, i == 1, juce::File ("/nowhere/r" + juce::String (i) + ".ovp"), i == 2 });
    list.setItems (items);
    EXPECT_EQ (list.getBounds().getWidth(), 270);
    // Rows are 32 high after a 7-pixel top margin, as rowTop assumes: 4 × 32 + 14 = 142.
    EXPECT_EQ (list.getHeight(), 4 * 32 + 14);
    EXPECT_FALSE (list.scrollBar.isVisible());

    const auto image = snapshot (list);
    const auto rowTop = [] (int row) { return 7 + row * 32; };
    EXPECT_TRUE (near (image.getPixelAt (1, rowTop (1) + 10), juce::Colour (0xff4a9eff))) << "current row stripe";
    EXPECT_FALSE (near (image.getPixelAt (1, rowTop (0) + 10), juce::Colour (0xff4a9eff), 30));

    // x 223 is the heart column, and y is 3 pixels below the row's vertical middle (rowTop + 16).
    const auto favouriteHeart = image.getPixelAt (270 - 47, rowTop (2) + 16 + 3);
    EXPECT_GT (favouriteHeart.getRed(), 200);
    EXPECT_LT (favouriteHeart.getGreen(), 140);
    const auto plainHeart = image.getPixelAt (270 - 47, rowTop (3) + 16 + 3);
    EXPECT_LT (plainHeart.getRed(), 120) << "other rows' hearts are outlines";

    const auto m = 35;
    // With m 35 this gives x 270 − 35 − 8 + 17 + 8 = 252 and y rowTop(1) + 16 = 55, so the probe
    // lands at (247, 59).
    const auto badgeCentre = juce::Point<int> (270 - m - 8 + m / 2 + 8, rowTop (1) + 16);
    EXPECT_TRUE (near (image.getPixelAt (badgeCentre.x - 5, badgeCentre.y + 4), juce::Colour (0xff4a9eff), 8))
        << "badge on the current row";

    // Ten rows need 334 pixels: the list stops at 300 and scrolls.
    items.resize (10, items.back());
    list.setItems (items);
    EXPECT_EQ (list.getHeight(), 300);
    EXPECT_TRUE (list.scrollBar.isVisible());
    // The scroll bar fills the capped 300-pixel height less 5 pixels at top and bottom.
    EXPECT_EQ (list.scrollBar.getBounds(), juce::Rectangle<int> (258, 5, 12, 290));
    // Row 0's heart box is (205, 15, 16, 16): 65 pixels in from the right edge and centred on the
    // row's middle at y 23.
    EXPECT_EQ (list.heartBox (0), juce::Rectangle<int> (270 - 10 - 55, 7 + 16 - 8, 16, 16));
    EXPECT_EQ (list.rowAt (0), 0) << "the top margin counts as the first row";
    // y 7 + 320 − 1 − 34 = 292 falls in row 8, which spans 263 to 294.
    EXPECT_EQ (list.rowAt (7 + 10 * 32 - 1 - 34), 8);
}
