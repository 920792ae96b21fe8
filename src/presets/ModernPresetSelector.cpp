/*
 * Paints the preset name box and runs the menu's life cycle: showMenu builds the menu on first use
 * and reuses it, refills it from categories and currentIndex, places it 5 px below the box as a
 * desktop window and dims the editor with an overlay, while hideMenu takes both down. A 50 ms
 * timer closes the menu on a new mouse press outside the box and both columns.
 */
#include "presets/ModernPresetSelector.h"

ModernPresetSelector::ModernPresetSelector()
{
    arrow.startNewSubPath (0.0f, 0.0f);
    arrow.lineTo (6.0f, 4.0f);
    arrow.lineTo (12.0f, 0.0f);
}

ModernPresetSelector::~ModernPresetSelector()
{
    // The timer stops first so no callback runs while the menu is torn down.
    stopTimer();
    hideMenu();
}

void ModernPresetSelector::setText (const juce::String& newText)
{
    text = newText;
    repaint();
}

void ModernPresetSelector::showMenu()
{
    if (editor != nullptr)
    {
        // Each opening makes a fresh overlay, replacing any earlier one; clicking it closes the
        // menu.
        overlay = std::make_unique<DimmedOverlay2>();
        overlay->setAlwaysOnTop (true);
        overlay->setBounds (editor->getLocalBounds());
        overlay->onClick = [this] { hideMenu(); };
        overlay->setVisible (true);
        editor->addChildComponent (*overlay);
    }

    if (menu == nullptr)
    {
        menu = std::make_unique<ModernPresetMenu>();
        menu->setAlwaysOnTop (true);
        menu->onClose = [this] { hideMenu(); };
        // onMenuCreated runs once per menu, before its first fill, so the owner can wire
        // favourites into it.
        if (onMenuCreated)
            onMenuCreated();
    }

    menu->setOnPresetSelected (
        [this] (const juce::File& file)
        {
            // The SafePointer guards the case where onPresetSelected deletes this selector.
            const juce::Component::SafePointer<ModernPresetSelector> safeThis (this);
            if (onPresetSelected)
                onPresetSelected (file);
            if (safeThis != nullptr)
                hideMenu();
        });

    menu->setCategories (categories, currentIndex);
    menu->autoExpandCurrentCategory();

    const auto below = getScreenBounds();
    menu->setTopLeftPosition (below.getX(), below.getBottom() + 5);
    if (! menu->isOnDesktop())
        menu->addToDesktop (juce::ComponentPeer::windowIsTemporary);
    menu->setVisible (true);
    menu->setAlwaysOnTop (true);
    menu->toFront (true);

    // Focus is taken a turn later, once the window is on the desktop; with no hovered row,
    // focusGained is called directly to seed a keyboard row.
    juce::MessageManager::callAsync (
        [safeMenu = juce::Component::SafePointer<ModernPresetMenu> (menu.get())]
        {
            if (safeMenu == nullptr || ! safeMenu->isVisible())
                return;
            safeMenu->grabKeyboardFocus();
            juce::Desktop::getInstance().getMainMouseSource().revealCursor();
            if (safeMenu->hovered == -1)
                safeMenu->focusGained (juce::Component::focusChangedDirectly);
        });

    // Remembering a button already down stops the timer from treating the opening press as an
    // outside one.
    wasButtonDown = juce::ModifierKeys::currentModifiers.isAnyMouseButtonDown();
    startTimer (50);
}

void ModernPresetSelector::hideMenu()
{
    stopTimer();
    overlay.reset();

    if (menu != nullptr && menu->isVisible())
    {
        menu->hideSubMenu();
        menu->setVisible (false);
        menu->removeFromDesktop();
    }
}

void ModernPresetSelector::timerCallback()
{
    if (menu == nullptr || ! menu->isVisible())
    {
        stopTimer();
        return;
    }

    // Only an up-to-down change counts, so a held button acts once.
    const auto buttonDown = juce::ModifierKeys::getCurrentModifiersRealtime().isAnyMouseButtonDown();
    if (buttonDown && ! wasButtonDown)
    {
        const auto mouse = juce::Desktop::getMousePosition();
        const auto insideList = menu->subMenu->isVisible() && menu->subMenu->getScreenBounds().contains (mouse);
        if (! menu->getScreenBounds().contains (mouse) && ! getScreenBounds().contains (mouse) && ! insideList)
        {
            wasButtonDown = buttonDown;
            hideMenu();
            return;
        }
    }
    wasButtonDown = buttonDown;
}

void ModernPresetSelector::mouseDown (const juce::MouseEvent&) { showMenu(); }

void ModernPresetSelector::mouseEnter (const juce::MouseEvent&)
{
    hovered = true;
    repaint();
}

void ModernPresetSelector::mouseExit (const juce::MouseEvent&)
{
    hovered = false;
    repaint();
}

void ModernPresetSelector::paint (juce::Graphics& g)
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();

    g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 0x33));
    g.fillRoundedRectangle (0.0f, 2.0f, w, h, 3.0f);
    g.setColour (juce::Colour (hovered ? 0xff454545u : 0xff2a2a2au));
    g.fillRoundedRectangle (0.0f, 0.0f, w, h, 3.0f);

    g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 0xe6));
    // Font height is 48/117 of the box, e.g. about 14.8 px for a 36 px box.
    g.setFont (juce::Font (h * 48.0f / 117.0f));
    g.drawText (text, 15, 0, juce::jmin (juce::jmax (getWidth() - 15, 0), getWidth() - 50), getHeight(), juce::Justification::centredLeft,
                true);

    auto chevron = arrow;
    // The chevron is fitted into a 12 × 6 area 25 px from the right edge, centred vertically.
    chevron.applyTransform (chevron.getTransformToScaleToFit (w - 25.0f, h / 2.0f - 3.0f, 12.0f, 6.0f, true));
    g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 0xb2));
    g.strokePath (chevron, juce::PathStrokeType (1.5f));
}
