/*
 * Builds and runs a modal styled dialog. ModernStyledDialog lays out a header with title and close
 * cross, an optional icon and message, an optional text field with a refusal line, and one or two
 * buttons, all as DialogConfig asks. Its two nested look-and-feels draw the rounded buttons and
 * the cross. showModernStyledDialog dims the parent, shows the dialog inside a CustomDialogWindow
 * on the desktop, and runs the message loop until finish ends the window's modal state. The result
 * is returned only while the parent and the owner both still exist.
 */
#include "ModernStyledDialog.h"

#include "style/CustomDialogWindow.h"
#include "style/DimmedOverlay.h"

namespace saltmeadow
{
namespace
{
constexpr int dialogWidth = 380;
// Presses down to y 49 start a window drag, a little below the 45 px painted header and its
// dividing line.
constexpr int headerDragHeight = 49;
// The right 50 px of the header belong to the close button and never start a drag.
constexpr int closeAreaWidth = 50;

// Escape and Return are handled only when no Shift, Ctrl, Alt or Command is held. Any other
// combination is returned unhandled to the caller of keyPressed.
bool hasNoModifiers (const juce::KeyPress& key)
{
    const auto mods = key.getModifiers();
    return ! (mods.isShiftDown() || mods.isCtrlDown() || mods.isAltDown() || mods.isCommandDown());
}

void setUpLabel (juce::Label& label, const juce::String& text, float fontHeight, juce::Colour colour, juce::Justification justification)
{
    label.setText (text, juce::dontSendNotification);
    label.setFont (juce::Font (fontHeight));
    label.setColour (juce::Label::textColourId, colour);
    label.setJustificationType (justification);
    // Presses on the texts reach the dialog, so the header drags from its title too.
    label.setInterceptsMouseClicks (false, false);
}
} // namespace

ModernStyledDialog::ModernStyledDialog (const DialogConfig& dialogConfig)
    : config (dialogConfig)
{
    setUpLabel (titleLabel, config.title, 20.0f, juce::Colour (0xfff0f0f0), juce::Justification::centred);
    addAndMakeVisible (titleLabel);

    // The close button shows no text: CloseButtonLookAndFeel draws its cross.
    closeButton.setButtonText ({});
    closeButton.setColour (juce::TextButton::buttonColourId, juce::Colours::transparentBlack);
    closeButton.setColour (juce::TextButton::buttonOnColourId, juce::Colours::transparentBlack);
    closeButton.setColour (juce::TextButton::textColourOffId, juce::Colour (0xff666666));
    closeButton.setColour (juce::TextButton::textColourOnId, juce::Colour (0xff999999));
    closeButton.addListener (this);
    closeButton.setLookAndFeel (&closeLookAndFeel);
    closeButton.setTitle ("Close");
    addAndMakeVisible (closeButton);

    // Type 0 means no icon: no component is made, and resized places the message higher.
    if (config.showIcon && config.iconType != 0)
    {
        icon = std::make_unique<DialogIconComponent> (config.iconType);
        addAndMakeVisible (*icon);
    }

    if (config.message.isNotEmpty())
    {
        setUpLabel (messageLabel, config.message, 16.0f, juce::Colour (0xffb0b0b0), juce::Justification::centred);
        addAndMakeVisible (messageLabel);
    }

    if (config.showTextInput)
    {
        if (config.inputLabel.isNotEmpty())
        {
            setUpLabel (inputCaption, config.inputLabel, 16.0f, juce::Colour (0xff808080), juce::Justification::centredLeft);
            addAndMakeVisible (inputCaption);
        }

        textInput.setFont (juce::Font (15.0f));
        textInput.setColour (juce::TextEditor::backgroundColourId, juce::Colour (0xff0a0a0a));
        textInput.setColour (juce::TextEditor::textColourId, juce::Colour (0xffe0e0e0));
        textInput.setColour (juce::TextEditor::outlineColourId, juce::Colour (0xff2a2a2a));
        textInput.setColour (juce::TextEditor::focusedOutlineColourId, juce::Colour (0xff404040));
        textInput.setColour (juce::TextEditor::highlightColourId, juce::Colour (0xff404040));
        textInput.setColour (juce::TextEditor::highlightedTextColourId, juce::Colours::white);
        textInput.setTextToShowWhenEmpty (config.placeholderText, juce::Colour (0xff505050));
        textInput.setText (config.initialText, true);
        textInput.setTitle (config.inputLabel.isNotEmpty() ? config.inputLabel : config.title);
        textInput.addListener (this);
        addAndMakeVisible (textInput);

        // Added hidden. It is shown when refuseText gives a reason, and any edit hides it again.
        setUpLabel (refusalLabel, {}, 14.0f, juce::Colour (0xffe8826e), juce::Justification::centredLeft);
        refusalLabel.setMinimumHorizontalScale (0.8f);
        addChildComponent (refusalLabel);
    }

    confirmButton.setButtonText (config.confirmText);
    setupButtonLookAndFeel (confirmButton, true);
    confirmButton.addListener (this);
    addAndMakeVisible (confirmButton);

    if (config.cancelText.isNotEmpty())
    {
        cancelButton.setButtonText (config.cancelText);
        setupButtonLookAndFeel (cancelButton, false);
        cancelButton.addListener (this);
        addAndMakeVisible (cancelButton);
    }

    // 380 × 230 for an icon with a message (the overwrite question), 380 × 260 for the name field alone.
    int height = 230;
    // Only showIcon reduces the height, so iconType 0 with showIcon left true keeps the 30 px.
    // Example: no icon, a message and no field gives 230 - 30 = 200.
    if (! config.showIcon)
        height -= 30;
    if (config.message.isEmpty())
        height -= 30;
    if (config.showTextInput)
        height += 90;

    setSize (dialogWidth, height);
    // The dialog wants focus so that keyPressed receives Escape and Return while the field does
    // not have focus.
    setWantsKeyboardFocus (true);
    // Opaque is correct because paint fills every pixel first.
    setOpaque (true);
    setTitle (config.title);
}

ModernStyledDialog::~ModernStyledDialog()
{
    // Listeners and look-and-feels are detached here, so the buttons hold no pointer to the
    // look-and-feel objects this dialog owns when those are destroyed.
    textInput.removeListener (this);
    for (auto* button : { &confirmButton, &cancelButton, &closeButton })
    {
        button->removeListener (this);
        button->setLookAndFeel (nullptr);
    }
}

void ModernStyledDialog::setupButtonLookAndFeel (juce::TextButton& button, bool isPrimary)
{
    button.setColour (juce::TextButton::buttonColourId, juce::Colours::transparentBlack);
    button.setColour (juce::TextButton::buttonOnColourId, juce::Colours::transparentBlack);
    button.setColour (juce::TextButton::textColourOffId, juce::Colour (0xffb0b0b0));
    button.setColour (juce::TextButton::textColourOnId, juce::Colour (0xff0a0a0a));

    // Each button gets its own look-and-feel. The slot takes ownership and keeps the object alive
    // while the button draws with it.
    auto& slot = isPrimary ? primaryLookAndFeel : secondaryLookAndFeel;
    auto buttonLookAndFeel = std::make_unique<ModernButtonLookAndFeel>();
    button.setLookAndFeel (buttonLookAndFeel.get());
    slot = std::move (buttonLookAndFeel);
}

// Does nothing without a text field. Selecting all lets the first keystroke replace the initial
// text.
void ModernStyledDialog::focusTextInput()
{
    if (! config.showTextInput)
        return;

    textInput.grabKeyboardFocus();
    textInput.selectAll();
}

// Escape goes to Cancel when it is shown, otherwise to the close cross. Both end with an
// unconfirmed, empty result.
juce::TextButton& ModernStyledDialog::dismissButton() { return cancelButton.isVisible() ? cancelButton : closeButton; }

void ModernStyledDialog::resized()
{
    const int w = getWidth();
    const int h = getHeight();

    // Every child gets bounds even when hidden or never added; only the visible ones appear. The
    // field rows sit at y 55, 85 and 124. The message sits at 55, or at 105 when it is under the
    // icon.
    titleLabel.setBounds (40, 11, w - 80, 30);
    closeButton.setBounds (w - 50, 10, 40, 30);
    inputCaption.setBounds (30, 55, w - 60, 25);
    textInput.setBounds (30, 85, w - 60, 35);
    refusalLabel.setBounds (30, 124, w - 60, 24);

    if (icon != nullptr)
        icon->setBounds ((w - 50) / 2, 65, 50, 50);

    messageLabel.setBounds (30, icon != nullptr ? 105 : 55, w - 60, 40);
    // Runs after the message label has its width, because the scale depends on that width.
    fitMessageLines();

    if (cancelButton.isVisible())
    {
        // Two buttons are 140 + 20 + 140 = 300 px wide and centred. With w = 380, Cancel starts at
        // x 40 and confirm at x 200, both 55 px above the bottom.
        cancelButton.setBounds ((w - 300) / 2, h - 55, 140, 35);
        confirmButton.setBounds (cancelButton.getBounds().translated (160, 0));
    }
    else
    {
        // Alone, confirm is centred: x = (380 - 140) / 2 = 120.
        confirmButton.setBounds ((w - 140) / 2, h - 55, 140, 35);
    }
}

void ModernStyledDialog::fitMessageLines()
{
    // The label breaks a line that is too wide, and a third line would fall outside it (a long preset
    // name in the overwrite question): narrow the letters instead, as far as they stay readable.
    const juce::Font font (16.0f);
    float widest = 0.0f;
    for (const auto& line : juce::StringArray::fromLines (config.message))
        widest = juce::jmax (widest, font.getStringWidthFloat (line));

    // Example: with 310 px available, a 400 px line scales to 0.775, and any line wider than about
    // 517 px stops at the 0.6 floor. Only the widest line counts.
    const auto available = (float) (messageLabel.getWidth() - messageLabel.getBorderSize().getLeftAndRight());
    // The widest > 0 test guards the division when the message is empty.
    const auto scale = widest > available && widest > 0.0f ? juce::jmax (0.6f, available / widest) : 1.0f;
    messageLabel.setFont (font.withHorizontalScale (scale));
}

void ModernStyledDialog::paint (juce::Graphics& g)
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();

    // Draws the body, then the 45 px lighter header, then a 3 px dark line along its bottom, then
    // a 1 px outline with 3 px corners. Each layer is drawn over the ones before it.
    g.fillAll (juce::Colour (0xff1c1c1c));

    g.setColour (juce::Colour (0xff383838));
    g.fillRect (0.0f, 0.0f, w, 45.0f);
    g.setColour (juce::Colour (0xff1a1a1a));
    g.drawLine (0.0f, 45.0f, w, 45.0f, 3.0f);

    juce::Path border;
    border.addRoundedRectangle (0.0f, 0.0f, w, h, 3.0f);
    g.setColour (juce::Colour (0xff0e0e0e));
    g.strokePath (border, juce::PathStrokeType (1.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
}

void ModernStyledDialog::buttonClicked (juce::Button* button)
{
    // Once finished, later clicks, such as Return arriving after a button press, cannot change the
    // stored result or finish a second time.
    if (finished)
        return;

    if (button == &confirmButton)
    {
        // Without a field, the confirmed text is empty.
        const auto text = config.showTextInput ? textInput.getText() : juce::String();

        if (config.showTextInput && config.refuseText)
        {
            // A refusal returns before finish, so the dialog stays open and result keeps its
            // previous value.
            if (const auto reason = config.refuseText (text); reason.isNotEmpty())
            {
                // The typed text stays so that it can be corrected.
                refusalLabel.setText (reason, juce::dontSendNotification);
                refusalLabel.setVisible (true);
                focusTextInput();
                return;
            }
        }

        result = { true, text };
    }
    else if (button == &cancelButton || button == &closeButton)
    {
        // Cancel and the cross both leave confirmed false and the text empty.
        result = {};
    }
    else
    {
        // Any other button is ignored.
        return;
    }

    finish();
}

void ModernStyledDialog::finish()
{
    // Both exits are tried, because the dialog may be modal itself or, as showModernStyledDialog
    // arranges it, sit inside a modal CustomDialogWindow. Hiding first takes the dialog out of
    // view at once.
    finished = true;
    setVisible (false);

    if (isCurrentlyModal())
        exitModalState (0);

    if (auto* window = findParentComponentOfClass<CustomDialogWindow>())
        window->exitModalState (0);
}

bool ModernStyledDialog::keyPressed (const juce::KeyPress& key)
{
    if (! hasNoModifiers (key))
        return false;

    if (key.getKeyCode() == juce::KeyPress::escapeKey)
    {
        dismissButton().triggerClick();
        return true;
    }

    if (key.getKeyCode() == juce::KeyPress::returnKey)
    {
        // Return in an empty, focused field is left unhandled, like textEditorReturnKeyPressed, so
        // Return never confirms an empty name. The confirm button still can.
        if (config.showTextInput && textInput.hasKeyboardFocus (true) && textInput.isEmpty())
            return false;

        confirmButton.triggerClick();
        return true;
    }

    return false;
}

// Any edit hides a refusal reason that is being shown.
void ModernStyledDialog::textEditorTextChanged (juce::TextEditor&) { refusalLabel.setVisible (false); }

void ModernStyledDialog::textEditorReturnKeyPressed (juce::TextEditor&)
{
    if (! textInput.isEmpty())
        confirmButton.triggerClick();
}

void ModernStyledDialog::textEditorEscapeKeyPressed (juce::TextEditor&) { dismissButton().triggerClick(); }

// Runs when the dialog is placed into or removed from a window. It acts only once the dialog is
// showing.
void ModernStyledDialog::parentHierarchyChanged()
{
    if (! isShowing())
        return;

    grabKeyboardFocus();

    if (config.showTextInput)
    {
        // The window gets focus from the system a moment after it appears; take it back for the field then.
        juce::Timer::callAfterDelay (50,
                                     [safe = juce::WeakReference<ModernStyledDialog> (this)]
                                     {
                                         // Through the weak reference, the delayed call does
                                         // nothing if the dialog was deleted within the 50 ms.
                                         if (safe != nullptr && safe->textInput.isShowing())
                                             safe->focusTextInput();
                                     });
    }
}

void ModernStyledDialog::mouseDown (const juce::MouseEvent& event)
{
    // Decided again on every press: only the header strip to the left of the close area drags.
    // Presses on the body or the field leave draggingWindow false, so mouseDrag ignores them.
    draggingWindow = event.y <= headerDragHeight && event.x < getWidth() - closeAreaWidth;

    if (draggingWindow)
        dragger.startDraggingComponent (getTopLevelComponent(), event);
}

void ModernStyledDialog::mouseDrag (const juce::MouseEvent& event)
{
    if (draggingWindow)
        dragger.dragComponent (getTopLevelComponent(), event, nullptr);
}

//==============================================================================
void ModernStyledDialog::ModernButtonLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                                        bool highlighted, bool down)
{
    const auto r = juce::Rectangle<float> (0.5f, 0.5f, (float) button.getWidth() - 1.0f, (float) button.getHeight() - 1.0f);

    // The light fill shows only while hovered or pressed. Otherwise the button is just its outline
    // over the dark dialog.
    if (highlighted || down)
    {
        g.setColour (down ? juce::Colour (0xffe0e0e0) : juce::Colour (0xfff0f0f0));
        g.fillRoundedRectangle (r, 10.0f);
    }

    g.setColour (juce::Colour (0xffb0b0b0));
    g.drawRoundedRectangle (r, 10.0f, 2.0f);
}

void ModernStyledDialog::ModernButtonLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool highlighted, bool down)
{
    const juce::Font font (14.0f);
    g.setFont (font);
    // Dark text on hover or press stands out against the light fill that drawButtonBackground
    // draws then.
    g.setColour (highlighted || down ? juce::Colour (0xff0a0a0a) : juce::Colour (0xffb0b0b0));

    // The standard text-button text box: indents from the corner size and font height, centred, two lines.
    const int yIndent = juce::jmin (4, button.proportionOfHeight (0.3f));
    const int cornerSize = juce::jmin (button.getHeight(), button.getWidth()) / 2;
    const int fontHeight = juce::roundToInt (font.getHeight() * 0.6f);
    // For a 140 x 35 button: yIndent = 4, cornerSize = 17 and fontHeight = 8. Both side indents
    // are min(8, 2 + 8) = 8, so the text box is 124 x 27.
    const int leftIndent = juce::jmin (fontHeight, 2 + cornerSize / (button.isConnectedOnLeft() ? 4 : 2));
    const int rightIndent = juce::jmin (fontHeight, 2 + cornerSize / (button.isConnectedOnRight() ? 4 : 2));
    const int textWidth = button.getWidth() - leftIndent - rightIndent;

    if (textWidth > 0)
        g.drawFittedText (button.getButtonText(), leftIndent, yIndent, textWidth, button.getHeight() - yIndent * 2,
                          juce::Justification::centred, 2);
}

// Ignores the empty button text and draws a cross whose arms reach 15 % of the smaller side from
// the centre: 4.5 px for the 40 x 30 close button. Hover lightens it; the pressed state is not
// used.
void ModernStyledDialog::CloseButtonLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool highlighted, bool)
{
    const auto bounds = button.getLocalBounds().toFloat();
    const auto c = bounds.getCentre();
    const float d = 0.15f * juce::jmin (bounds.getWidth(), bounds.getHeight());

    juce::Path cross;
    cross.startNewSubPath (c.x - d, c.y - d);
    cross.lineTo (c.x + d, c.y + d);
    cross.startNewSubPath (c.x + d, c.y - d);
    cross.lineTo (c.x - d, c.y + d);

    g.setColour (highlighted ? juce::Colour (0xff999999) : juce::Colour (0xff666666));
    g.strokePath (cross, juce::PathStrokeType (2.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::rounded));
}

//==============================================================================
DialogResult showModernStyledDialog (juce::Component* parent, DialogConfig config, juce::Component* owner)
{
    // Without a parent there is nothing to dim or centre on, so the call returns an unconfirmed,
    // empty result at once.
    if (parent == nullptr)
        return {};

    juce::Component::SafePointer<juce::Component> safeParent (parent);
    // The owner defaults to the parent. The answer is kept only while both still exist.
    juce::Component::SafePointer<juce::Component> safeOwner (owner != nullptr ? owner : parent);

    auto overlay = std::make_unique<DimmedOverlay>();
    overlay->setAlwaysOnTop (false);
    // The overlay lets clicks through and no onClick is set here, so it only dims.
    overlay->setInterceptsMouseClicks (false, false);
    // Sized once to the parent's current bounds; it does not follow later resizes.
    overlay->setBounds (0, 0, parent->getWidth(), parent->getHeight());
    parent->addAndMakeVisible (*overlay);

    auto content = std::make_unique<ModernStyledDialog> (config);
    auto* dialog = content.get();
    // The window lives on this function's stack, so it and the dialog it owns are destroyed on
    // return, after the result has been copied.
    CustomDialogWindow window (std::move (content));
    window.setOpaque (false);

    // Centred on the plug-in's top-level window when that is on the desktop, otherwise on the
    // usable area of the primary display.
    if (auto* top = parent->getTopLevelComponent(); top->isOnDesktop())
        window.setCentrePosition (top->getScreenBounds().getCentre());
    else if (const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay())
        window.setCentrePosition (display->userArea.getCentre());

    // Called before the window reaches the desktop. parentHierarchyChanged and its delayed retry
    // give the field focus again once the dialog shows.
    dialog->focusTextInput();

    window.addToDesktop (juce::ComponentPeer::windowIsTemporary | juce::ComponentPeer::windowHasDropShadow);
    window.setVisible (true);
    window.setAlwaysOnTop (true);
    window.toFront (true);
    window.grabKeyboardFocus();
    dialog->grabKeyboardFocus();
    // The modal state is entered without a callback: the loop below polls it instead.
    window.enterModalState (true);

    // Whoever asked may go away while the question is open (the host closes the window or removes the
    // plug-in); the answer then no longer belongs to anyone and is dropped.
    auto askerIsAlive = [&] { return safeParent != nullptr && safeOwner != nullptr; };
    bool quitting = false;

    // Waits in 10 ms slices. runDispatchLoopUntil returns false when the application is quitting,
    // and that ends the wait.
    while (window.isCurrentlyModal() && askerIsAlive() && ! quitting)
        quitting = ! juce::MessageManager::getInstance()->runDispatchLoopUntil (10);

    // The result counts only if the dialog finished through a button or key. If modal state ended
    // some other way, or the parent or owner is gone, the result is unconfirmed and empty.
    const auto result = askerIsAlive() && dialog->hasFinished() ? dialog->getResult() : DialogResult {};

    // Ends modal state if the loop stopped for another reason, so no modal window outlives the
    // call.
    if (window.isCurrentlyModal())
        window.exitModalState (0);

    // The overlay is owned here and deleted on return, so it leaves the parent first. A parent
    // that is already deleted needs no removal.
    if (safeParent != nullptr)
        safeParent->removeChildComponent (overlay.get());

    return result;
}
} // namespace saltmeadow
