/*
 * Draws and drives one category's scrolling list of presets in a pop-up window. Each row has a
 * favourite heart, the hovered or keyboard row is highlighted, and the current preset gets a tick.
 * setItems replaces the rows and resizes the window up to maximumHeight. On a later message it
 * matches hover to the mouse and scrolls the current row into view. Mouse and keyboard share
 * hovered and keyboardRow, and a set keyboardRow wins both in painting and for Return. Choosing,
 * closing and going back are always posted through postToSelf, while a heart click calls
 * onHeartClicked at once.
 */
#include "presets/PresetSubMenu.h"

#include "presets/MenuScrolling.h"

namespace
{
// Builds a heart 12.8 units wide, centred on cx. Its notch is at yc + 2.16 and its tip at yc +
// 6.48.
juce::Path rowHeart (float cx, float yc)
{
    juce::Path heart;
    heart.startNewSubPath (cx, yc + 2.16f);
    heart.cubicTo (cx, yc - 1.44f, cx - 6.4f, yc - 3.6f, cx - 6.4f, yc);
    heart.cubicTo (cx - 6.4f, yc + 3.6f, cx, yc + 6.48f, cx, yc + 6.48f);
    heart.cubicTo (cx, yc + 6.48f, cx + 6.4f, yc + 3.6f, cx + 6.4f, yc);
    heart.cubicTo (cx + 6.4f, yc - 3.6f, cx, yc - 1.44f, cx, yc + 2.16f);
    heart.closeSubPath();
    return heart;
}

// Compares only the key code; keyPressed checks the modifiers once, at its top.
bool isMenuKey (const juce::KeyPress& key, int keyCode) { return key.getKeyCode() == keyCode; }
} // namespace

PresetSubMenu::PresetSubMenu()
    : font (juce::Font().withExtraKerningFactor (0.08f))
{
    // Focus is needed for the arrow, Return and Escape keys to reach keyPressed.
    setWantsKeyboardFocus (true);
    setSize (width, contentHeight);

    // The bar starts hidden as a child and shows only when updateScrollBar finds content taller
    // than the window. Turning auto-hide off keeps it visible from then on.
    scrollBar.setAutoHide (false);
    scrollBar.setColour (juce::ScrollBar::backgroundColourId, juce::Colour (0x801a1a1a));
    scrollBar.setColour (juce::ScrollBar::thumbColourId, juce::Colours::white.withAlpha ((juce::uint8) 0xb2));
    scrollBar.setColour (juce::ScrollBar::trackColourId, juce::Colour (0xcc2a2a2a));
    scrollBar.setMouseCursor (juce::MouseCursor::PointingHandCursor);
    scrollBar.addListener (this);
    addChildComponent (scrollBar);
}

// Matches the addListener in the constructor.
PresetSubMenu::~PresetSubMenu() { scrollBar.removeListener (this); }

void PresetSubMenu::postToSelf (std::function<void (PresetSubMenu&)> action)
{
    // Choosing or closing takes this window off the desktop, which must not happen inside its own event callback.
    juce::MessageManager::callAsync (
        [safeThis = juce::Component::SafePointer<PresetSubMenu> (this), action = std::move (action)]
        {
            // The SafePointer becomes null if the menu was deleted before the message ran, and
            // then the action is dropped.
            if (safeThis != nullptr)
                action (*safeThis);
        });
}

void PresetSubMenu::setItems (std::vector<MenuItem> newItems)
{
    items = std::move (newItems);
    // Content height is every row plus one innerMargin above and one below. The window is capped
    // at maximumHeight and scrolls past that.
    contentHeight = (int) items.size() * rowHeight + 2 * innerMargin;
    setSize (width, juce::jmin (maximumHeight, contentHeight));
    // The offset is reset before updateScrollBar, so the new bar range starts at the top.
    scrollOffset = 0;
    updateScrollBar();
    hovered = -1;
    keyboardRow = -1;
    repaint();

    // Polls the mouse about 16 times at 20 ms intervals. This lets hover follow a pointer that
    // rests over a newly opened menu without moving.
    pollTicks = 0;
    startTimer (20);

    postToSelf (
        [] (PresetSubMenu& self)
        {
            // Does nothing if the menu was hidden before this message ran.
            if (! self.isVisible())
                return;

            if (self.getScreenBounds().contains (juce::Desktop::getMousePosition()))
            {
                const auto y = self.getMouseXYRelative().y;
                // A y inside the top margin counts as no row. This check is needed because rowAt
                // alone would give row 0 there.
                const auto row = y < innerMargin ? -1 : self.rowAt (y);
                if (row != self.hovered)
                {
                    self.hovered = row;
                    self.repaint();
                }
            }

            // Only the first row marked current is used.
            for (int row = 0; row < (int) self.items.size(); ++row)
            {
                if (self.items[(size_t) row].isCurrent)
                {
                    self.scrollRowIntoView (row);
                    self.keyboardRow = row;
                    self.repaint();
                    break;
                }
            }
        });
}

// When the bar shows, rows give up 10 pixels for it, or the whole width if the window is narrower
// than that.
int PresetSubMenu::usableWidth() const { return getWidth() - (scrollBar.isVisible() ? juce::jmin (getWidth(), 10) : 0); }

int PresetSubMenu::rowAt (int y) const
{
    // C++ division truncates toward zero. With no scroll, a y just inside the top margin gives a
    // small negative numerator, which still comes out as row 0.
    const auto row = (y + scrollOffset - innerMargin) / rowHeight;
    return row >= 0 && row < (int) items.size() ? row : -1;
}

juce::Rectangle<int> PresetSubMenu::heartBox (int row) const
{
    const auto yc = innerMargin + row * rowHeight - scrollOffset + rowHeight / 2;
    // A 16-pixel hit box whose centre, usableWidth - 47, is where paint draws the row's heart.
    return { usableWidth() - 55, yc - 8, 16, 16 };
}

void PresetSubMenu::scrollRowIntoView (int row)
{
    // Passes the row's top in content coordinates; MenuScrolling gives back the new offset.
    scrollOffset = MenuScrolling::showingRow (scrollOffset, row * rowHeight + innerMargin, rowHeight, getHeight());
    updateScrollBar();
    repaint();
}

void PresetSubMenu::resized() { updateScrollBar(); }

void PresetSubMenu::updateScrollBar()
{
    const auto w = getWidth();
    const auto h = getHeight();
    if (h < contentHeight)
    {
        // The bar is 12 pixels wide and inset 5 pixels top and bottom. Both sizes are clamped so a
        // tiny window never gets a negative size.
        scrollBar.setBounds (w - juce::jmin (w, 12), 5, juce::jmin (w, 12), juce::jmax (h - 10, 0));
        // Both ranges are in pixels: the track spans the whole content, and the thumb covers the
        // visible height starting at scrollOffset.
        scrollBar.setRangeLimits (0.0, (double) contentHeight, juce::dontSendNotification);
        scrollBar.setCurrentRange ((double) scrollOffset, (double) h, juce::dontSendNotification);
        scrollBar.setVisible (true);
    }
    else
    {
        scrollBar.setVisible (false);
        // Everything fits, so any old scroll offset is cleared.
        scrollOffset = 0;
    }
}

void PresetSubMenu::timerCallback()
{
    // While the menu has focus, polling leaves the highlight alone, so an arrow-key choice is not
    // overwritten.
    if (! hasKeyboardFocus (true))
    {
        const auto mouse = getMouseXYRelative();
        if (getLocalBounds().contains (mouse))
        {
            const auto row = rowAt (mouse.y);
            // A point inside the window but on no row keeps the previous highlight.
            if (row >= 0 && row != hovered)
            {
                hovered = row;
                keyboardRow = -1;
                repaint();
            }
        }
        else if (hovered != -1)
        {
            hovered = -1;
            repaint();
        }
    }

    // Stops on the sixteenth tick, when pollTicks reaches 15.
    if (pollTicks++ >= 15)
        stopTimer();
}

void PresetSubMenu::scrollBarMoved (juce::ScrollBar*, double newRangeStart)
{
    // Called when the user drags the bar; the offset follows the bar's start in pixels.
    scrollOffset = juce::roundToInt (newRangeStart);
    repaint();
}

void PresetSubMenu::mouseMove (const juce::MouseEvent& event)
{
    // A real mouse move makes the start-up polling unneeded.
    stopTimer();
    const auto row = rowAt (event.y);
    if (row < 0)
    {
        setMouseCursor (juce::MouseCursor::NormalCursor);
        return;
    }

    const auto overHeart = heartBox (row).contains (event.getPosition());
    setMouseCursor (overHeart ? juce::MouseCursor::PointingHandCursor : juce::MouseCursor::NormalCursor);
    const auto newHeart = overHeart ? row : -1;
    if (row != hovered || newHeart != heartHovered)
    {
        hovered = row;
        heartHovered = newHeart;
        // Moving the mouse hands the highlight back from the keyboard to the pointer.
        keyboardRow = -1;
        repaint();
    }
}

void PresetSubMenu::mouseExit (const juce::MouseEvent&)
{
    hovered = -1;
    heartHovered = -1;
    setMouseCursor (juce::MouseCursor::NormalCursor);
    if (keyboardRow < 0)
        repaint();
}

void PresetSubMenu::mouseDown (const juce::MouseEvent& event)
{
    const auto row = rowAt (event.y);
    if (row < 0)
        return;

    // The file is copied before onHeartClicked runs, because that callback may replace items.
    const auto file = items[(size_t) row].file;
    if (heartBox (row).contains (event.getPosition()))
    {
        // A heart on a file deleted since the menu opened does nothing.
        if (! onHeartClicked || ! file.existsAsFile())
            return;
        onHeartClicked (file);
        // The row is updated only if it still holds the same file after the callback, which may
        // have rebuilt the list.
        if (favourites != nullptr && isValidRow (row) && items[(size_t) row].file == file)
        {
            items[(size_t) row].favorite = favourites->isFavorite (file);
            repaint();
        }
        return;
    }

    postToSelf (
        [file] (PresetSubMenu& self)
        {
            if (self.onPresetClicked)
                self.onPresetClicked (file);
        });
}

void PresetSubMenu::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    const auto h = getHeight();
    if (contentHeight <= h)
        return;

    const auto newOffset = MenuScrolling::afterWheel (scrollOffset, contentHeight, h, wheel.deltaY);
    if (newOffset != scrollOffset)
    {
        scrollOffset = newOffset;
        // dontSendNotification keeps scrollBarMoved from being called back for this change.
        scrollBar.setCurrentRange ((double) scrollOffset, (double) h, juce::dontSendNotification);
        repaint();
    }
}

bool PresetSubMenu::keyPressed (const juce::KeyPress& key)
{
    // Returning false lets keys with modifiers travel on to the parent components.
    if (key.getModifiers().isAnyModifierKeyDown())
        return false;

    const auto returnKey = isMenuKey (key, juce::KeyPress::returnKey);
    const auto rightKey = isMenuKey (key, juce::KeyPress::rightKey);
    if (returnKey || rightKey)
    {
        const auto row = keyboardRow >= 0 ? keyboardRow : hovered;
        // Right on the current preset is consumed without loading it again, while Return still
        // reloads it.
        if (! isValidRow (row) || (rightKey && items[(size_t) row].isCurrent))
            return true;

        postToSelf (
            [file = items[(size_t) row].file] (PresetSubMenu& self)
            {
                if (self.onPresetClicked)
                    self.onPresetClicked (file);
            });
        return true;
    }

    if (isMenuKey (key, juce::KeyPress::escapeKey))
    {
        postToSelf (
            [] (PresetSubMenu& self)
            {
                if (self.onClose)
                    self.onClose();
            });
        return true;
    }

    if (isMenuKey (key, juce::KeyPress::leftKey))
    {
        postToSelf (
            [] (PresetSubMenu& self)
            {
                if (self.onBack)
                    self.onBack();
            });
        return true;
    }

    const auto count = (int) items.size();
    if (isMenuKey (key, juce::KeyPress::upKey))
    {
        if (count == 0)
            return true;
        // Up with no row chosen starts from the hovered row, or from row 0. On row 0 it only marks
        // that row.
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

    if (isMenuKey (key, juce::KeyPress::downKey))
    {
        // Down with no row chosen goes to row 0. With no items, -1 is not below count - 1 = -1, so
        // nothing moves.
        const auto start = keyboardRow >= 0 ? keyboardRow : (hovered >= 0 ? hovered : -1);
        if (start < count - 1)
        {
            keyboardRow = start + 1;
            hovered = -1;
            scrollRowIntoView (keyboardRow);
        }
        repaint();
        return true;
    }

    return false;
}

void PresetSubMenu::focusGained (FocusChangeType)
{
    // If focus arrives while a row is hovered, the keyboard takes that row. Otherwise it takes the
    // current preset's row, or row 0 when none is current.
    if (isValidRow (hovered))
    {
        keyboardRow = hovered;
        hovered = -1;
    }
    else if (keyboardRow < 0 && ! items.empty())
    {
        keyboardRow = 0;
        for (int row = 0; row < (int) items.size(); ++row)
        {
            if (items[(size_t) row].isCurrent)
            {
                keyboardRow = row;
                break;
            }
        }
    }
    repaint();
}

void PresetSubMenu::focusLost (FocusChangeType) { repaint(); }

void PresetSubMenu::paint (juce::Graphics& g)
{
    const auto w = getWidth();
    const auto h = getHeight();
    const auto wp = usableWidth();
    const auto fw = (float) w;
    const auto fh = (float) h;

    // Shadow drawn as 16 rings, widest first. Ring n extends n/2 pixels past each edge with alpha
    // 0.35·(1 − n/15)², so n = 15 is invisible and n = 0 has alpha 0.35.
    for (int n = 15; n >= 0; --n)
    {
        const auto spread = (float) n;
        g.setColour (juce::Colours::black.withAlpha (0.35f * juce::square (1.0f - spread / 15.0f)));
        g.fillRoundedRectangle (-spread / 2.0f, -spread / 2.0f, fw + spread, fh + spread, 6.0f);
    }

    g.setColour (juce::Colour (0xff4d4d4d));
    g.fillRoundedRectangle (0.0f, 0.0f, fw, fh, 6.0f);

    // A fixed seed keeps the grain from crawling between repaints.
    juce::Random grain (24);
    for (int i = 0; i < 200; ++i)
    {
        const auto x = grain.nextFloat() * (float) wp;
        const auto y = grain.nextFloat() * fh;
        const auto alpha = grain.nextFloat() * 0.025f;
        g.setColour (juce::Colours::white.withAlpha (alpha));
        g.fillEllipse (x, y, 0.8f, 0.8f);
    }

    g.setGradientFill (
        juce::ColourGradient (juce::Colour (0x331a1a1a), (float) wp / 2.0f, 0.0f, juce::Colour (0x660f0f0f), (float) wp / 2.0f, fh, false));
    // Darkens the list area from top to bottom, leaving out the scroll-bar strip.
    g.fillRoundedRectangle (0.0f, 0.0f, (float) wp, fh, 6.0f);

    {
        juce::Graphics::ScopedSaveState clipState (g);
        // Rows are clipped to the area left of the scroll bar.
        g.reduceClipRegion (0, 0, wp, h);
        const auto highlighted = keyboardRow >= 0 ? keyboardRow : hovered;

        for (int row = 0; row < (int) items.size(); ++row)
        {
            const auto y = innerMargin + row * rowHeight - scrollOffset;
            // Rows wholly above the view are skipped, and the first row starting at or below the
            // bottom edge ends the loop.
            if (y + rowHeight <= 0)
                continue;
            if (y >= h)
                break;

            const auto& item = items[(size_t) row];
            const auto yc = (float) (y + rowHeight / 2);
            const auto isHighlighted = row == highlighted;
            int x0 = 0;
            int rowWidth = wp;

            if (isHighlighted)
            {
                g.setGradientFill (
                    juce::ColourGradient (juce::Colour (0xff2d2d2d), 0.0f, 0.0f, juce::Colour (0xff262626), (float) wp, 0.0f, false));
                g.fillRect (0, y, wp, rowHeight);
                g.setColour (juce::Colour (0x994a9eff));
                g.fillRect (0, y, 2, rowHeight);
                // The 2-pixel accent bar moves the text and the tick 2 pixels to the right.
                x0 = 2;
                rowWidth = wp - 2;
            }
            else if (item.isCurrent)
            {
                g.setColour (juce::Colour (0xff1f1f1f));
                g.fillRect (0, y, wp, rowHeight);
            }

            if (item.isCurrent)
            {
                g.setColour (juce::Colour (0xff4a9eff));
                // On a row that is both highlighted and current, this 3-pixel bar covers the
                // 2-pixel highlight bar.
                g.fillRect (0, y, 3, rowHeight);
            }

            g.setColour (juce::Colour (item.isCurrent || isHighlighted ? 0xb2b4ffeeu : 0x66b4ffeeu));
            g.drawRoundedRectangle (12.0f, yc - 6.0f, 12.0f, 12.0f, 2.0f, 1.2f);
            g.fillEllipse (16.5f, yc - 1.5f, 3.0f, 3.0f);

            g.setFont (font.withHeight (14.0f));
            g.setColour (item.isCurrent ? juce::Colours::white
                                        : juce::Colours::white.withAlpha ((juce::uint8) (isHighlighted ? 0xe6 : 0xa6)));
            // Text starts 35 pixels in and is kept clear of the heart. Its width is the smaller of
            // rowWidth - 70 and wp - 110, and never below 0.
            g.drawText (item.name, x0 + 35, y, juce::jmin (juce::jmax (rowWidth - 70, 0), wp - 110), rowHeight,
                        juce::Justification::centredLeft, true);

            const auto heart = rowHeart ((float) (wp - 47), yc);
            const auto heartIsHovered = heartHovered == row;
            if (item.favorite)
            {
                g.setColour (juce::Colour (0xffff6b6b).withAlpha (heartIsHovered ? 1.0f : 0.85f));
                g.fillPath (heart);
            }
            else
            {
                g.setColour (juce::Colours::white.withAlpha ((juce::uint8) (heartIsHovered ? 0xb2 : 0x66)));
                g.strokePath (heart, juce::PathStrokeType (1.5f));
            }

            if (item.isCurrent)
            {
                const auto m = juce::jmin (rowWidth, 35);
                // For example, with rowWidth 200 and x0 0, m is 35 and bx = 200 - 35 - 8 + 17 =
                // 174.
                const auto bx = (float) (x0 + rowWidth - m - 8 + m / 2);
                const auto by = yc - 8.0f;
                g.setColour (juce::Colour (0xff4a9eff));
                g.fillEllipse (bx, by, 16.0f, 16.0f);

                juce::Path tick;
                tick.startNewSubPath (bx + 4.0f, by + 8.0f);
                tick.lineTo (bx + 7.0f, by + 10.0f);
                tick.lineTo (bx + 12.0f, by + 5.0f);
                g.setColour (juce::Colour (0xff121212));
                g.strokePath (tick, juce::PathStrokeType (2.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
            }

            // A faint separator goes under every row but the last, inset 15 pixels on each side.
            // It is left out when wp is under 31, where its width wp - 30 would be below 1.
            if (row < (int) items.size() - 1 && wp >= 31)
            {
                g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 0x08));
                g.fillRect (15, y + 31, wp - 30, 1);
            }
        }
    }

    g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 0x0d));
    // A one-pixel light line drawn across the full width, one pixel below the top edge.
    g.fillRect (0, 1, w, 1);
}
