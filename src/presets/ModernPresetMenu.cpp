/*
 * Shows the category column as its own desktop window and opens the preset column, subMenu, as a
 * second window beside the expanded row. Row state is three indices: hovered follows the mouse,
 * keyboardRow the arrow keys, expandedRow the open list; paint highlights keyboardRow before
 * hovered. scrollOffset is shared by paint, rowAt and positioning and kept in step with the scroll
 * bar. Work that adds or removes windows during an event, or needs this window on screen, is
 * deferred through postToSelf.
 */
#include "presets/ModernPresetMenu.h"

#include "presets/MenuScrolling.h"

namespace
{
// Fixed-size heart for the Favorites row, symmetric about x = 25, tip at yc + 8.1.
juce::Path categoryHeart (float yc)
{
    juce::Path heart;
    heart.startNewSubPath (25.0f, yc + 2.7f);
    heart.cubicTo (25.0f, yc - 1.8f, 17.8f, yc - 4.5f, 17.8f, yc);
    heart.cubicTo (17.8f, yc + 4.5f, 25.0f, yc + 8.1f, 25.0f, yc + 8.1f);
    heart.cubicTo (25.0f, yc + 8.1f, 32.2f, yc + 4.5f, 32.2f, yc);
    heart.cubicTo (32.2f, yc - 4.5f, 25.0f, yc - 1.8f, 25.0f, yc + 2.7f);
    heart.closeSubPath();
    return heart;
}
} // namespace

ModernPresetMenu::ModernPresetMenu()
    : subMenu (std::make_unique<PresetSubMenu>()),
      font (juce::Font())
{
    // Until setCategories runs the window is header plus margins, 36 + 2 × 7 = 50 px tall.
    setWantsKeyboardFocus (true);
    setSize (width, headerHeight + 2 * innerMargin);

    scrollBar.setAutoHide (false);
    scrollBar.setColour (juce::ScrollBar::backgroundColourId, juce::Colour (0x801a1a1a));
    scrollBar.setColour (juce::ScrollBar::thumbColourId, juce::Colours::white.withAlpha ((juce::uint8) 0xb2));
    scrollBar.setColour (juce::ScrollBar::trackColourId, juce::Colour (0xcc2a2a2a));
    scrollBar.setMouseCursor (juce::MouseCursor::PointingHandCursor);
    scrollBar.addListener (this);
    addChildComponent (scrollBar);

    subMenu->setAlwaysOnTop (true);
    // The list's back action returns focus here; its close action reaches this menu's owner.
    subMenu->onBack = [this] { returnFromSubMenu(); };
    subMenu->onClose = [this]
    {
        if (onClose)
            onClose();
    };
}

ModernPresetMenu::~ModernPresetMenu() { scrollBar.removeListener (this); }

// The SafePointer drops the queued action if this menu is deleted before it runs.
void ModernPresetMenu::postToSelf (std::function<void (ModernPresetMenu&)> action)
{
    juce::MessageManager::callAsync (
        [safeThis = juce::Component::SafePointer<ModernPresetMenu> (this), action = std::move (action)]
        {
            if (safeThis != nullptr)
                action (*safeThis);
        });
}

void ModernPresetMenu::setOnPresetSelected (std::function<void (const juce::File&)> callback)
{
    selectionCallback = std::move (callback);
    // If the callback deleted this menu, the SafePointer check ends the handler before it touches
    // members.
    subMenu->onPresetClicked = [this] (const juce::File& file)
    {
        const juce::Component::SafePointer<ModernPresetMenu> safeThis (this);
        if (selectionCallback)
            selectionCallback (file);
        if (safeThis == nullptr)
            return;
        hideSubMenu();
        if (onClose)
            onClose();
    };
}

// Every row index and the offset reset because old rows may not exist in the new list. Example: 10
// categories give contentHeight 380; 36 + 14 + 380 = 430 caps at 350, and the view of 314 < 380
// shows the scroll bar.
void ModernPresetMenu::setCategories (std::vector<CategoryItem> newCategories, int newCurrentIndex)
{
    categories = std::move (newCategories);
    currentIndex = newCurrentIndex;
    contentHeight = (int) categories.size() * rowHeight;
    setSize (width, juce::jmin (maximumHeight, headerHeight + 2 * innerMargin + contentHeight));
    hovered = -1;
    keyboardRow = -1;
    expandedRow = -1;
    scrollOffset = 0;
    updateScrollBar();
    repaint();
}

void ModernPresetMenu::autoExpandCurrentCategory()
{
    if (currentIndex < 0)
        return;

    for (int row = 0; row < (int) categories.size(); ++row)
    {
        if (! categories[(size_t) row].indices.contains (currentIndex))
            continue;

        keyboardRow = row;
        hovered = -1;
        scrollRowIntoView (row);
        repaint();
        // Opening the list waits a turn, since the owner puts this window on the desktop after
        // this call and placing the list needs it showing; it is skipped if the menu was hidden
        // meanwhile.
        postToSelf (
            [row] (ModernPresetMenu& self)
            {
                if (! self.isVisible())
                    return;
                self.showSubMenu (row);
                if (self.subMenu->isVisible())
                    self.subMenu->grabKeyboardFocus();
            });
        return;
    }
}

void ModernPresetMenu::hideSubMenu()
{
    // expandedRow is cleared even when no list was shown, so repeated calls only reset the row.
    if (subMenu->isVisible() || subMenu->isOnDesktop())
    {
        subMenu->setVisible (false);
        subMenu->removeFromDesktop();
    }
    expandedRow = -1;
    repaint();
}

void ModernPresetMenu::showSubMenu (int row)
{
    if (! isValidRow (row))
        return;

    if (row != expandedRow)
        hideSubMenu();

    expandedRow = row;
    const auto& category = categories[(size_t) row];
    std::vector<MenuItem> items;
    items.reserve ((size_t) category.files.size());
    // files, indices and presetNames pair up by position, so a category's three arrays must be
    // equally long.
    for (int i = 0; i < category.files.size(); ++i)
    {
        const auto& file = category.files.getReference (i);
        const auto index = category.indices[i];
        items.push_back (
            { category.presetNames[i], index, index == currentIndex, file, favourites != nullptr && favourites->isFavorite (file) });
    }
    subMenu->setItems (std::move (items));

    // Placing needs this window's screen position; otherwise it is retried later, only if the same
    // row is still expanded.
    if (isShowing())
    {
        positionSubMenu (row);
        return;
    }

    postToSelf (
        [row] (ModernPresetMenu& self)
        {
            if (self.isVisible() && self.expandedRow == row)
                self.positionSubMenu (row);
        });
}

void ModernPresetMenu::positionSubMenu (int row)
{
    if (! isValidRow (row) || subMenu == nullptr)
        return;

    // Example: row 2 at offset 0 sits at local y 36 + 76 = 112; the list goes 5 px right of it and
    // 7 px above its screen y.
    const auto rowOnScreen = localAreaToGlobal (
        juce::Rectangle<int> (0, headerHeight + row * rowHeight - scrollOffset, getWidth(), rowHeight));
    subMenu->setTopLeftPosition (rowOnScreen.getRight() + 5, rowOnScreen.getY() - innerMargin);
    if (! subMenu->isOnDesktop())
        subMenu->addToDesktop (juce::ComponentPeer::windowIsTemporary);
    subMenu->setVisible (true);
    // toFront (false) leaves keyboard focus in this column; callers wanting it in the list grab it
    // themselves.
    subMenu->toFront (false);
    subMenu->setAlwaysOnTop (true);
    repaint();
}

void ModernPresetMenu::returnFromSubMenu()
{
    const auto remembered = expandedRow;
    hideSubMenu();
    grabKeyboardFocus();
    if (isValidRow (remembered))
    {
        keyboardRow = remembered;
        hovered = -1;
        // Ignoring the next move event keeps it from replacing the keyboard highlight on the
        // returned-to row.
        ignoreNextMove = true;
        repaint();
    }
}

void ModernPresetMenu::closeWholeMenu()
{
    hideSubMenu();
    if (onClose)
        onClose();
}

int ModernPresetMenu::rowAt (int y) const
{
    if (y < headerHeight)
        return -1;
    // Example: y 100 at offset 40 gives (100 + 40 − 36) / 38 = 2; rows past the last give -1.
    const auto row = (y + scrollOffset - headerHeight) / rowHeight;
    return isValidRow (row) ? row : -1;
}

int ModernPresetMenu::usableWidth() const { return getWidth() - (scrollBar.isVisible() ? juce::jmin (getWidth(), 10) : 0); }

void ModernPresetMenu::scrollRowIntoView (int row)
{
    // Example: view 314, offset 0, row 9 with top 342 ends at 380 > 314, so the offset becomes 66.
    scrollOffset = MenuScrolling::showingRow (scrollOffset, row * rowHeight, rowHeight, visibleHeight());
    updateScrollBar();
    repaint();
}

void ModernPresetMenu::resized() { updateScrollBar(); }

void ModernPresetMenu::updateScrollBar()
{
    const auto w = getWidth();
    const auto h = getHeight();
    if (visibleHeight() < contentHeight)
    {
        // The bar fills the right 12 px from y 41 to 5 px above the bottom; notifications are off
        // so this does not call scrollBarMoved back.
        scrollBar.setBounds (w - juce::jmin (w, 12), 41, juce::jmin (w, 12), h < 47 ? 0 : h - 46);
        scrollBar.setRangeLimits (0.0, (double) contentHeight, juce::dontSendNotification);
        scrollBar.setCurrentRange ((double) scrollOffset, (double) visibleHeight(), juce::dontSendNotification);
        scrollBar.setVisible (true);
    }
    else
    {
        scrollBar.setVisible (false);
        // When everything fits the offset returns to the top.
        scrollOffset = 0;
    }
}

void ModernPresetMenu::scrollBarMoved (juce::ScrollBar*, double newRangeStart)
{
    scrollOffset = juce::roundToInt (newRangeStart);
    repaint();
}

void ModernPresetMenu::mouseMove (const juce::MouseEvent& event)
{
    if (ignoreNextMove)
    {
        ignoreNextMove = false;
        return;
    }

    const auto row = rowAt (event.y);
    if (row != hovered)
    {
        // Moving the mouse onto a new row clears the keyboard highlight.
        hovered = row;
        keyboardRow = -1;
        repaint();
    }
}

void ModernPresetMenu::mouseEnter (const juce::MouseEvent& event)
{
    if (const auto row = rowAt (event.y); row >= 0)
    {
        hovered = row;
        keyboardRow = -1;
        repaint();
    }
}

void ModernPresetMenu::mouseExit (const juce::MouseEvent&)
{
    hovered = -1;
    if (keyboardRow < 0)
        repaint();
}

void ModernPresetMenu::mouseDown (const juce::MouseEvent& event)
{
    // A press on a row expands it; a press on the header or below the last row closes both
    // columns.
    if (const auto row = rowAt (event.y); row >= 0)
    {
        showSubMenu (row);
        return;
    }

    // Closing takes this window off the desktop, which must not happen inside its own mouse callback.
    postToSelf ([] (ModernPresetMenu& self) { self.closeWholeMenu(); });
}

void ModernPresetMenu::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    const auto visible = visibleHeight();
    if (contentHeight <= visible)
        return;

    // Example: offset 0, content 380, view 314 and deltaY −0.5 give 25, within 0 to 66.
    const auto newOffset = MenuScrolling::afterWheel (scrollOffset, contentHeight, visible, wheel.deltaY);
    if (newOffset != scrollOffset)
    {
        scrollOffset = newOffset;
        scrollBar.setCurrentRange ((double) scrollOffset, (double) visible, juce::dontSendNotification);
        repaint();
    }
}

bool ModernPresetMenu::keyPressed (const juce::KeyPress& key)
{
    if (key.getModifiers().isAnyModifierKeyDown())
        return false;

    const auto code = key.getKeyCode();
    const auto count = (int) categories.size();

    if (code == juce::KeyPress::escapeKey)
    {
        postToSelf ([] (ModernPresetMenu& self) { self.closeWholeMenu(); });
        return true;
    }

    if (code == juce::KeyPress::downKey)
    {
        // With no highlight the start is -1, so Down lands on row 0; at the last row it stays.
        const auto start = keyboardRow >= 0 ? keyboardRow : (hovered >= 0 ? hovered : -1);
        if (start < count - 1)
        {
            keyboardRow = start + 1;
            hovered = -1;
            scrollRowIntoView (keyboardRow);
        }
        return true;
    }

    if (code == juce::KeyPress::upKey)
    {
        if (count == 0)
            return true;
        // With no highlight Up selects row 0 rather than moving.
        const auto start = keyboardRow >= 0 ? keyboardRow : (hovered >= 0 ? hovered : 0);
        keyboardRow = start;
        if (start > 0)
        {
            keyboardRow = start - 1;
            hovered = -1;
            scrollRowIntoView (keyboardRow);
        }
        repaint();
        return true;
    }

    if (code == juce::KeyPress::rightKey)
    {
        const auto row = keyboardRow >= 0 ? keyboardRow : hovered;
        // Right on the already expanded row does nothing.
        if (isValidRow (row) && row != expandedRow)
        {
            showSubMenu (row);
            if (subMenu->isVisible())
                subMenu->grabKeyboardFocus();
        }
        return true;
    }

    // Left counts as handled without any action; other unmodified keys pass on.
    return code == juce::KeyPress::leftKey;
}

void ModernPresetMenu::focusGained (FocusChangeType)
{
    // A start row of 0 lets the arrow keys work at once; the selector also calls this directly
    // after opening when no row is hovered.
    if (keyboardRow < 0 && ! categories.empty())
    {
        keyboardRow = 0;
        hovered = -1;
    }
    repaint();
}

void ModernPresetMenu::focusLost (FocusChangeType) { repaint(); }

void ModernPresetMenu::paint (juce::Graphics& g)
{
    const auto w = getWidth();
    const auto h = getHeight();
    const auto wp = usableWidth();
    const auto fw = (float) w;
    const auto fh = (float) h;

    // Shadow of 21 layers, each with alpha 0.35 × (1 − n / 20)²: nothing for the outermost, 0.35
    // for the innermost.
    for (int n = 20; n >= 0; --n)
    {
        const auto spread = (float) n;
        g.setColour (juce::Colours::black.withAlpha (0.35f * juce::square (1.0f - spread / 20.0f)));
        g.fillRoundedRectangle (-spread, -spread, fw + 2.0f * spread, fh + 2.0f * spread, 8.0f);
    }

    g.setColour (juce::Colour (0xff1f1f1f));
    g.fillRoundedRectangle (0.0f, 0.0f, fw, fh, 8.0f);

    // A fixed seed keeps the grain from crawling between repaints.
    juce::Random grain (42);
    for (int i = 0; i < 300; ++i)
    {
        // Grain stays within the usable width, clear of the scroll bar.
        const auto x = grain.nextFloat() * (float) wp;
        const auto y = grain.nextFloat() * fh;
        const auto alpha = grain.nextFloat() * 0.09f;
        g.setColour (juce::Colours::white.withAlpha (alpha));
        g.fillEllipse (x, y, 1.0f, 1.0f);
    }

    g.setColour (juce::Colour (0xff151515));
    g.fillRect (0, 0, w, juce::jmin (h, headerHeight));
    g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 0x1a));
    g.fillRect (0, headerHeight - 1, w, 1);

    g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 0xb2));
    for (auto x : { 15.0f, 19.5f, 24.0f })
        for (auto y : { 12.0f, 16.5f, 21.0f })
            g.fillRoundedRectangle (x, y, 3.0f, 3.0f, 1.0f);

    g.setColour (juce::Colours::white);
    g.setFont (font.withHeight (16.0f).boldened());
    g.drawText ("CATEGORIES", 35, 0, juce::jmax (w - 35, 0), headerHeight, juce::Justification::centredLeft, true);

    juce::Graphics::ScopedSaveState clipState (g);
    // The clip keeps scrolled rows off the header and the scroll bar strip until paint returns.
    g.reduceClipRegion (0, headerHeight, wp, h - headerHeight);
    const auto highlighted = keyboardRow >= 0 ? keyboardRow : hovered;

    for (int row = 0; row < (int) categories.size(); ++row)
    {
        const auto y = headerHeight + row * rowHeight - scrollOffset;
        // Example: offset 66 puts row 0 at y −30, ending at 8 above the header, so it is skipped;
        // row 1 at y 8 ends at 46 and is drawn clipped.
        if (y + rowHeight <= headerHeight)
            continue;
        if (y >= h)
            break;

        const auto& category = categories[(size_t) row];
        const auto isExpanded = row == expandedRow;
        const auto bright = row == highlighted || isExpanded;
        const auto yc = (float) (y + rowHeight / 2);
        int x0 = 0;
        int rowWidth = wp;

        if (bright)
        {
            g.setGradientFill (
                juce::ColourGradient (juce::Colour (0xff2d2d2d), 0.0f, 0.0f, juce::Colour (0xff252525), (float) wp, 0.0f, false));
            g.fillRect (0, y, wp, rowHeight);
        }
        if (isExpanded)
        {
            g.setColour (juce::Colour (0xff4a9eff));
            g.fillRect (0, y, 3, rowHeight);
            x0 = 3;
            rowWidth = wp - 3;
        }

        // The Favorites row is recognised by its name alone.
        if (category.name == "Favorites")
        {
            g.setColour (juce::Colour (bright ? 0xffff6b6bu : 0xd9ff6b6bu));
            g.fillPath (categoryHeart (yc));
        }
        else
        {
            g.setColour (juce::Colour (bright ? 0xe68eede3u : 0x808eede3u));
            g.fillRoundedRectangle (18.0f, yc - 4.0f, 14.0f, 10.0f, 2.0f);
            g.fillRoundedRectangle (18.0f, yc - 6.0f, 5.6f, 4.0f, 2.0f);
        }

        g.setFont (font.withHeight (15.0f).withExtraKerningFactor (0.05f));
        g.setColour (bright ? juce::Colours::white : juce::Colours::white.withAlpha ((juce::uint8) 0xbf));
        g.drawText (category.name, x0 + 42, y, juce::jmin (juce::jmax (rowWidth - 84, 0), wp - 50), rowHeight,
                    juce::Justification::centredLeft, true);

        const auto countWidth = juce::jmin (rowWidth, 40);
        g.setFont (font.withHeight (13.0f));
        g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 0x66));
        // With wp 260 and no expansion the count box spans x 200 to 240.
        g.drawText (juce::String (category.files.size()), x0 + rowWidth - countWidth - 20, y, countWidth, rowHeight,
                    juce::Justification::centred, false);

        juce::Path chevron;
        // The chevron is placed from wp alone, unshifted on the expanded row.
        chevron.startNewSubPath ((float) wp - 23.0f, yc - 3.0f);
        chevron.lineTo ((float) wp - 20.0f, yc);
        chevron.lineTo ((float) wp - 23.0f, yc + 3.0f);
        g.setColour (juce::Colours::white.withAlpha ((juce::uint8) (bright ? 0xb2 : 0x4c)));
        g.strokePath (chevron, juce::PathStrokeType (1.5f));

        if (row < (int) categories.size() - 1)
        {
            g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 0x0d));
            g.fillRect (x0 + 15, y + 37, juce::jmax (rowWidth - 70, 0), 1);
        }
    }
}
