/*
 * Drives the styled modal dialog on the real desktop. runWith opens it through
 * showModernStyledDialog over a HostWindow, and while that call blocks, a Script runs steps once
 * dialogFocused reports the dialog ready; each step looks the dialog up again with openDialog. The
 * tests cover the layout of each configuration, confirming and cancelling by key and mouse, names
 * refused through refuseText, header dragging, the dimming overlay on the parent, and the dialog
 * ending when its parent or owner is destroyed. The last tests paint a dialog, a button with the
 * dialog's look-and-feel, and the icons into images and sample pixels.
 */
#include "DesktopTestSupport.h"
#include "WidgetTestSupport.h"
#include "style/CustomDialogWindow.h"
#include "style/DimmedOverlay.h"
#include "style/ModernStyledDialog.h"

#include <gtest/gtest.h>

using namespace desktoptest;
using saltmeadow::CustomDialogWindow;
using saltmeadow::DialogConfig;
using saltmeadow::DialogResult;
using saltmeadow::DimmedOverlay;
using saltmeadow::ModernStyledDialog;

namespace
{
// Text-entry configuration: the field starts with the initial name and no icon is shown even
// though iconType is set; the layout case expects it 260 high with caption and field but no
// message.
DialogConfig saveConfig()
{
    DialogConfig config;
    config.title = "Save Preset";
    config.confirmText = "SAVE";
    config.cancelText = "CANCEL";
    config.showTextInput = true;
    config.placeholderText = "Enter preset name...";
    config.initialText = "New Preset";
    config.inputLabel = "NAME: (Location : Presets Folder)";
    config.iconType = 1;
    config.showIcon = false;
    return config;
}

// Confirmation configuration with an icon and a two-line message but no text field; the layout
// case expects it 230 high.
DialogConfig overwriteConfig()
{
    DialogConfig config;
    config.title = "Overwrite Preset?";
    config.message = "A preset named \"Lead\" already exists.\nDo you want to replace it?";
    config.confirmText = "REPLACE";
    config.cancelText = "CANCEL";
    config.iconType = 2;
    config.showIcon = true;
    return config;
}

// Returns null when no dialog window is on the desktop or when its content is not a
// ModernStyledDialog, since the dynamic_cast then fails.
ModernStyledDialog* openDialog()
{
    if (auto* window = findOnDesktop<CustomDialogWindow>())
        return dynamic_cast<ModernStyledDialog*> (window->getContent());
    return nullptr;
}

bool dialogFocused()
{
    // With a visible text field the field itself must hold focus; otherwise the dialog or any of
    // its children counts, because hasKeyboardFocus(true) includes children.
    auto* dialog = openDialog();
    // The name field takes the focus a moment after the window appears; keys typed before then are lost.
    return dialog != nullptr
        && (dialog->textInput.isVisible() ? dialog->textInput.hasKeyboardFocus (false) : dialog->hasKeyboardFocus (true));
}

/** Runs the dialog for `config` over a host window while `steps` act on it; a dialog still open after
    the steps is closed so that the test fails instead of hanging. */
DialogResult runWith (const DialogConfig& config, std::vector<std::function<void (ModernStyledDialog&)>> steps)
{
    // The host is the parent the dialog dims and centres over; it lives only until runWith
    // returns.
    HostWindow host;
    // Each step is wrapped so that it fetches the dialog when it runs, since the dialog only
    // exists once the modal call has started; ASSERT_NE returns from the wrapper alone, so a
    // missing dialog skips that step and fails the test.
    std::vector<std::function<void()>> actions;
    for (auto& step : steps)
        actions.push_back (
            [step]
            {
                auto* dialog = openDialog();
                ASSERT_NE (dialog, nullptr) << "no dialog on the desktop";
                step (*dialog);
            });

    Script script (std::move (actions));
    // Steps wait until the dialog has keyboard focus, so typed keys reach it.
    script.ready = dialogFocused;
    // Ending the modal state lets showModernStyledDialog return, so a dialog the steps failed to
    // close becomes a failure and not a blocked run.
    script.onOverrun = []
    {
        ADD_FAILURE() << "the dialog was still open after the last step";
        if (auto* window = findOnDesktop<CustomDialogWindow>())
            window->exitModalState (0);
    };

    // Blocks until the dialog ends; the scripted steps run in the meantime.
    const auto result = saltmeadow::showModernStyledDialog (&host, config);
    EXPECT_TRUE (script.ranAllSteps()) << "the dialog ended before every step ran";
    // The window must already be gone when the call returns.
    EXPECT_EQ (findOnDesktop<CustomDialogWindow>(), nullptr) << "the dialog window outlived the call";
    return result;
}

// Bounds of each part, in its parent's coordinates; an empty rectangle marks a part that is absent
// or hidden.
struct Geometry
{
    juce::Rectangle<int> dialog, caption, field, confirm, cancel, icon, message;
};

Geometry geometryOf (ModernStyledDialog& d)
{
    // Null or invisible parts map to an empty rectangle, so they equal the {} entries in the
    // expected cases; icon is held by pointer and may be null.
    auto visibleBounds = [] (juce::Component* c) { return c != nullptr && c->isVisible() ? c->getBounds() : juce::Rectangle<int>(); };
    return { d.getBounds(),
             visibleBounds (&d.inputCaption),
             visibleBounds (&d.textInput),
             visibleBounds (&d.confirmButton),
             visibleBounds (&d.cancelButton),
             visibleBounds (d.icon.get()),
             visibleBounds (&d.messageLabel) };
}
} // namespace

TEST (StyledDialog, LaysOutEachConfigurationAsSpecifiedAndClosesOnEscape)
{
    DialogConfig single;
    single.title = "Preset Not Saved";
    single.message = "Could not write.";
    // Empty cancel text leaves a single confirm button, centred: x is (380 - 140) / 2 = 120 in the
    // expected case.
    single.cancelText = {};
    single.iconType = 3;

    struct Case
    {
        const char* name;
        DialogConfig config;
        Geometry expected;
    };

    // Buttons are 140 wide, with cancel at x 40 and confirm at 200, ending at 340 = 380 - 40; both
    // sit 20 above the bottom, e.g. 205 + 35 = 240 = 260 - 20; the 50-wide icon is centred at (380
    // - 50) / 2 = 165.
    const Case cases[] = {
        { "save",
          saveConfig(),
          { { 0, 0, 380, 260 }, { 30, 55, 320, 25 }, { 30, 85, 320, 35 }, { 200, 205, 140, 35 }, { 40, 205, 140, 35 }, {}, {} } },
        { "overwrite",
          overwriteConfig(),
          { { 0, 0, 380, 230 }, {}, {}, { 200, 175, 140, 35 }, { 40, 175, 140, 35 }, { 165, 65, 50, 50 }, { 30, 105, 320, 40 } } },
        { "one button", single, { { 0, 0, 380, 230 }, {}, {}, { 120, 175, 140, 35 }, {}, { 165, 65, 50, 50 }, { 30, 105, 320, 40 } } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        Geometry seen;
        // The first step records the layout and the second presses Escape, so every case ends
        // cancelled.
        const auto result = runWith (c.config,
                                     { [&] (ModernStyledDialog& d) { seen = geometryOf (d); },
                                       [] (ModernStyledDialog& d) { pressKey (d, juce::KeyPress (juce::KeyPress::escapeKey)); } });

        EXPECT_EQ (seen.dialog, c.expected.dialog);
        EXPECT_EQ (seen.caption, c.expected.caption);
        EXPECT_EQ (seen.field, c.expected.field);
        EXPECT_EQ (seen.confirm, c.expected.confirm);
        EXPECT_EQ (seen.cancel, c.expected.cancel);
        EXPECT_EQ (seen.icon, c.expected.icon);
        EXPECT_EQ (seen.message, c.expected.message);
        // Escape gives an unconfirmed result with empty text, even in the save dialog whose field
        // held a name.
        EXPECT_FALSE (result.confirmed);
        EXPECT_TRUE (result.text.isEmpty());
    }
}

TEST (StyledDialog, SaveDialogOpensWithTheNameSelectedAndFocused)
{
    juce::String text, selected;
    bool fieldFocused = false;
    runWith (saveConfig(),
             { [&] (ModernStyledDialog& d)
               {
                   text = d.textInput.getText();
                   selected = d.textInput.getHighlightedText();
                   // True if the field or any child of it has focus.
                   fieldFocused = d.textInput.hasKeyboardFocus (true);
               },
               [] (ModernStyledDialog& d) { pressKey (d, juce::KeyPress (juce::KeyPress::escapeKey)); } });

    EXPECT_EQ (text, juce::String ("New Preset"));
    // The whole initial name is selected, so typing replaces it instead of appending to it.
    EXPECT_EQ (selected, juce::String ("New Preset"));
    EXPECT_TRUE (fieldFocused);
}

TEST (StyledDialog, ReturnConfirmsTheTypedTextAndEscapeOrCloseCancel)
{
    const auto typed = runWith (saveConfig(),
                                { [] (ModernStyledDialog& d) { typeText (d, "Glass Pad"); },
                                  [] (ModernStyledDialog& d) { pressKey (d, juce::KeyPress (juce::KeyPress::returnKey)); } });
    EXPECT_TRUE (typed.confirmed);
    // Typing replaced the preselected initial name entirely.
    EXPECT_EQ (typed.text, juce::String ("Glass Pad"));

    const auto escaped = runWith (saveConfig(),
                                  { [] (ModernStyledDialog& d) { typeText (d, "Dropped"); },
                                    [] (ModernStyledDialog& d) { pressKey (d, juce::KeyPress (juce::KeyPress::escapeKey)); } });
    EXPECT_FALSE (escaped.confirmed);
    // Cancelling discards what was typed.
    EXPECT_TRUE (escaped.text.isEmpty());

    // The header's close button cancels as well.
    const auto closed = runWith (overwriteConfig(), { [] (ModernStyledDialog& d) { clickCentre (d.closeButton); } });
    EXPECT_FALSE (closed.confirmed);

    const auto replaced = runWith (overwriteConfig(), { [] (ModernStyledDialog& d) { clickCentre (d.confirmButton); } });
    EXPECT_TRUE (replaced.confirmed);
    // A confirmed result from a dialog without a text field carries empty text.
    EXPECT_TRUE (replaced.text.isEmpty());

    const auto returned = runWith (overwriteConfig(),
                                   { [] (ModernStyledDialog& d) { pressKey (d, juce::KeyPress (juce::KeyPress::returnKey)); } });
    EXPECT_TRUE (returned.confirmed);

    auto single = overwriteConfig();
    single.cancelText = {};
    const auto escapedAlone = runWith (single,
                                       { [] (ModernStyledDialog& d) { pressKey (d, juce::KeyPress (juce::KeyPress::escapeKey)); } });
    EXPECT_FALSE (escapedAlone.confirmed) << "without a secondary button Escape closes through the cross";

    // The secondary button cancels when clicked.
    const auto cancelled = runWith (overwriteConfig(), { [] (ModernStyledDialog& d) { clickCentre (d.cancelButton); } });
    EXPECT_FALSE (cancelled.confirmed);
}

TEST (StyledDialog, ReturnIsIgnoredWhileTheFieldIsEmptyButTheMouseCanStillConfirm)
{
    bool stillOpen = false;
    const auto result = runWith (saveConfig(),
                                 {
                                     [] (ModernStyledDialog& d) { pressKey (d, juce::KeyPress (juce::KeyPress::backspaceKey)); },
                                     [] (ModernStyledDialog& d) { pressKey (d, juce::KeyPress (juce::KeyPress::returnKey)); },
                                     [&] (ModernStyledDialog& d)
                                     {
                                         stillOpen = d.isShowing();
                                         // A click on the confirm button is accepted even with the
                                         // empty name, so the result is confirmed with empty text.
                                         clickCentre (d.confirmButton);
                                     },
                                 });
    EXPECT_TRUE (stillOpen);
    EXPECT_TRUE (result.confirmed);
    EXPECT_TRUE (result.text.isEmpty());
}

TEST (StyledDialog, ARefusedNameStaysInTheOpenDialogWithItsReasonUntilCorrected)
{
    auto config = saveConfig();
    // refuseText returns a non-empty reason to reject the text, or an empty string to accept it.
    config.refuseText = [] (const juce::String& text)
    { return text.contains ("/") ? juce::String ("No slashes, please.") : juce::String(); };

    bool openAfterRefusal = false, reasonShown = false, reasonGoneAfterEdit = true;
    juce::String keptText, reason;

    const auto result = runWith (config,
                                 {
                                     [] (ModernStyledDialog& d) { typeText (d, "../etc/evil"); },
                                     [] (ModernStyledDialog& d) { pressKey (d, juce::KeyPress (juce::KeyPress::returnKey)); },
                                     [&] (ModernStyledDialog& d)
                                     {
                                         // State recorded after Return was refused: the dialog
                                         // stays open, keeps the text and shows the reason.
                                         openAfterRefusal = d.isShowing();
                                         keptText = d.textInput.getText();
                                         reasonShown = d.refusalLabel.isVisible();
                                         reason = d.refusalLabel.getText();
                                         clickCentre (d.confirmButton); // the mouse is refused the same way
                                     },
                                     [&] (ModernStyledDialog& d)
                                     {
                                         // reasonShown stays true only if the reason is still
                                         // visible after the refused click.
                                         reasonShown = reasonShown && d.isShowing() && d.refusalLabel.isVisible();
                                         // Selecting everything first makes the typed name replace
                                         // the refused one.
                                         d.textInput.selectAll();
                                         typeText (d, "Evil");
                                     },
                                     [&] (ModernStyledDialog& d)
                                     {
                                         // Editing the text must hide the reason before the next
                                         // confirm.
                                         reasonGoneAfterEdit = ! d.refusalLabel.isVisible();
                                         pressKey (d, juce::KeyPress (juce::KeyPress::returnKey));
                                     },
                                 });

    EXPECT_TRUE (openAfterRefusal);
    EXPECT_EQ (keptText, juce::String ("../etc/evil"));
    EXPECT_TRUE (reasonShown);
    EXPECT_EQ (reason, juce::String ("No slashes, please."));
    EXPECT_TRUE (reasonGoneAfterEdit);
    EXPECT_TRUE (result.confirmed);
    EXPECT_EQ (result.text, juce::String ("Evil"));
}

TEST (StyledDialog, DraggingTheHeaderMovesTheWindowAndTheBodyDoesNot)
{
    juce::Point<int> start, afterBodyDrag, afterHeaderDrag, afterCloseAreaDrag;

    runWith (overwriteConfig(),
             {
                 [&] (ModernStyledDialog& d)
                 {
                     start = d.getScreenPosition();
                     // A drag in the body, below the header, must leave the window where it is.
                     drag (d, { 150, 150 }, { 190, 180 });
                     afterBodyDrag = d.getScreenPosition();
                 },
                 [&] (ModernStyledDialog& d)
                 {
                     drag (d, { 350, 20 }, { 300, 60 }); // the close button's corner
                     afterCloseAreaDrag = d.getScreenPosition();
                 },
                 [&] (ModernStyledDialog& d)
                 {
                     // A drag inside the header moves the window by the drag distance: (140 - 100,
                     // 50 - 20) = (40, 30).
                     drag (d, { 100, 20 }, { 140, 50 });
                     afterHeaderDrag = d.getScreenPosition();
                 },
                 [] (ModernStyledDialog& d) { pressKey (d, juce::KeyPress (juce::KeyPress::escapeKey)); },
             });

    EXPECT_EQ (afterBodyDrag, start);
    EXPECT_EQ (afterCloseAreaDrag, start);
    EXPECT_EQ (afterHeaderDrag, start + juce::Point<int> (40, 30));
}

TEST (StyledDialog, DimsTheParentWithAnOverlayThatTakesNoClicksAndRemovesItAfterwards)
{
    HostWindow host;
    DimmedOverlay* overlay = nullptr;
    juce::Rectangle<int> overlayBounds;
    bool onTop = false, takesClicks = true;
    juce::Rectangle<int> windowBounds;

    // The steps are scripted here without runWith, so the host can be inspected while the dialog
    // is open.
    Script script ({ [&]
                     {
                         // The overlay is expected as the host's last, and so frontmost, child.
                         overlay = dynamic_cast<DimmedOverlay*> (host.getChildComponent (host.getNumChildComponents() - 1));
                         if (overlay != nullptr)
                         {
                             overlayBounds = overlay->getBounds();
                             bool childClicks = false;
                             overlay->getInterceptsMouseClicks (takesClicks, childClicks);
                             // Both flags are folded into one, so the test fails if either the
                             // overlay or its children would take clicks.
                             takesClicks = takesClicks || childClicks;
                             onTop = overlay->isVisible();
                         }
                         if (auto* window = findOnDesktop<CustomDialogWindow>())
                             windowBounds = window->getScreenBounds();
                     },
                     [] { pressKey (*findOnDesktop<CustomDialogWindow>(), juce::KeyPress (juce::KeyPress::escapeKey)); } });
    script.ready = dialogFocused;

    saltmeadow::showModernStyledDialog (&host, overwriteConfig());

    ASSERT_NE (overlay, nullptr) << "no overlay in front of the parent's children";
    EXPECT_EQ (overlayBounds, host.getLocalBounds());
    EXPECT_TRUE (onTop);
    EXPECT_FALSE (takesClicks);
    // The dialog window is centred over the host on screen.
    EXPECT_EQ (windowBounds.getCentre(), host.getScreenBounds().getCentre());
    // The overlay is gone once the call returns.
    EXPECT_EQ (host.getNumChildComponents(), 0);
}

TEST (StyledDialog, WithoutAParentReturnsUnconfirmedAtOnce)
{
    // With no parent the call returns unconfirmed at once without opening a window, so no script
    // is needed.
    const auto result = saltmeadow::showModernStyledDialog (nullptr, saveConfig());
    EXPECT_FALSE (result.confirmed);
    EXPECT_TRUE (result.text.isEmpty());
    EXPECT_EQ (findOnDesktop<CustomDialogWindow>(), nullptr);
}

TEST (StyledDialog, EndsUnconfirmedWhenTheParentOrTheOwnerIsDestroyedWhileItIsOpen)
{
    {
        SCOPED_TRACE ("the window itself goes");
        auto host = std::make_unique<HostWindow>();
        // Types into the field, then destroys the host while the dialog is still open.
        Script script ({ [] { typeText (*findOnDesktop<CustomDialogWindow>(), "Half typed"); }, [&] { host.reset(); } });
        script.ready = dialogFocused;
        const auto result = saltmeadow::showModernStyledDialog (host.get(), saveConfig());
        EXPECT_FALSE (result.confirmed);
        EXPECT_TRUE (result.text.isEmpty());
        // The host pointer is null only because the second step ran.
        EXPECT_EQ (host, nullptr);
        EXPECT_EQ (findOnDesktop<CustomDialogWindow>(), nullptr);
    }

    {
        SCOPED_TRACE ("the editor inside the window goes");
        HostWindow host;
        // Passed as the third argument, the editor is the dialog's owner; destroying it must end
        // the dialog unconfirmed, even straight after a confirm click.
        auto editor = std::make_unique<juce::Component>();
        host.addAndMakeVisible (*editor);
        editor->setBounds (host.getLocalBounds());

        // The user has pressed SAVE in the same moment: the answer belongs to nobody any more.
        Script script ({ [&]
                         {
                             auto* dialog = openDialog();
                             ASSERT_NE (dialog, nullptr);
                             clickCentre (dialog->confirmButton);
                             editor.reset();
                         } });
        script.ready = dialogFocused;
        const auto result = saltmeadow::showModernStyledDialog (&host, saveConfig(), editor.get());
        EXPECT_FALSE (result.confirmed);
        EXPECT_EQ (findOnDesktop<CustomDialogWindow>(), nullptr);
        EXPECT_EQ (host.getNumChildComponents(), 0) << "the overlay stayed on the window";
    }
}

TEST (StyledDialog, PaintsTheDarkBodyHeaderAndButtonOutlines)
{
    const auto config = overwriteConfig();
    // Built directly from the config with no parent, so it can be painted into an image without
    // any modal loop.
    ModernStyledDialog dialog (config);
    // The sample points below assume this 380 by 230 layout.
    ASSERT_EQ (dialog.getBounds(), juce::Rectangle<int> (0, 0, 380, 230));
    const auto image = widgettest::snapshot (dialog);

    // Sample points: (20,20) lies in the header, (20,45) on its lower edge line, (20,120) in the
    // body and x 0 on the border; the icon spans 165 to 215 and 65 to 115, so (190,90) is its
    // centre and (178,90) lies on its disc; the last two points fall on the cancel button at
    // (40,175).
    EXPECT_TRUE (widgettest::near (image.getPixelAt (20, 20), juce::Colour (0xff383838)));            // header
    EXPECT_TRUE (widgettest::near (image.getPixelAt (20, 45), juce::Colour (0xff1a1a1a)));            // header's lower line
    EXPECT_TRUE (widgettest::near (image.getPixelAt (20, 120), juce::Colour (0xff1c1c1c)));           // body
    EXPECT_TRUE (widgettest::near (image.getPixelAt (0, 120), juce::Colour (0xff0e0e0e), 12));        // border
    EXPECT_TRUE (widgettest::near (image.getPixelAt (190, 90), juce::Colour (0xfff0f0f0), 40));       // the cross icon's centre
    EXPECT_TRUE (widgettest::near (image.getPixelAt (178, 90), juce::Colour (0xff1a1a1a)));           // its dark disc
    EXPECT_TRUE (widgettest::near (image.getPixelAt (40 + 70, 175), juce::Colour (0xffb0b0b0), 40));  // button outline
    EXPECT_TRUE (widgettest::near (image.getPixelAt (40 + 20, 175 + 17), juce::Colour (0xff1c1c1c))); // unlit button face
}

TEST (StyledDialog, ActionButtonsFillLightUnderThePointerAndDarkenTheirText)
{
    // Paints a lone TextButton with the dialog's look-and-feel over a dark background, once per
    // button state.
    ModernStyledDialog::ModernButtonLookAndFeel look;
    juce::TextButton button ("SAVE");
    button.setLookAndFeel (&look);
    button.setSize (140, 35);

    struct Case
    {
        juce::Button::ButtonState state;
        juce::Colour face;
    };

    for (const auto& c :
         { Case { juce::Button::buttonNormal, juce::Colour (0xff202020) }, Case { juce::Button::buttonOver, juce::Colour (0xfff0f0f0) },
           Case { juce::Button::buttonDown, juce::Colour (0xffe0e0e0) } })
    {
        button.setState (c.state);
        juce::Image image (juce::Image::ARGB, 140, 35, true);
        {
            juce::Graphics g (image);
            // The backdrop has the same colour as the expected normal face, so the normal case
            // only passes if the face stays dark.
            g.fillAll (juce::Colour (0xff202020));
            button.paintEntireComponent (g, false);
        }
        // (12,17) lies near the left edge at mid-height, away from the centred label.
        EXPECT_TRUE (widgettest::near (image.getPixelAt (12, 17), c.face)) << "state " << (int) c.state;
    }

    // Detaches the look-and-feel while both objects still exist.
    button.setLookAndFeel (nullptr);
}

TEST (StyledDialog, IconsDrawTheirSignInTheirColourOnADarkDisc)
{
    struct Case
    {
        int type;
        juce::Point<int> onSign;
        juce::Colour colour;
    };

    // Points on each sign: the cross's centre, the exclamation bar, the information bar, the save arrow's shaft.
    for (const auto& c : { Case { 1, { 25, 21 }, juce::Colour (0xffcccccc) }, Case { 2, { 25, 25 }, juce::Colour (0xfff0f0f0) },
                           Case { 3, { 25, 22 }, juce::Colour (0xffe0e0e0) }, Case { 4, { 25, 22 }, juce::Colour (0xfff0f0f0) },
                           Case { 5, { 25, 27 }, juce::Colour (0xffd0d0d0) } })
    {
        // Each icon is 50 wide; the corner point (2,2) lies outside the disc and must stay
        // transparent.
        saltmeadow::DialogIconComponent icon (c.type);
        const auto image = widgettest::snapshot (icon);
        EXPECT_EQ (icon.getWidth(), 50);
        EXPECT_TRUE (widgettest::near (image.getPixelAt (c.onSign.x, c.onSign.y), c.colour, 30)) << "type " << c.type;
        EXPECT_EQ (image.getPixelAt (2, 2).getAlpha(), 0) << "type " << c.type;
    }

    // An unknown type draws only the dark disc, so its centre shows the disc colour.
    saltmeadow::DialogIconComponent unknown (9);
    const auto image = widgettest::snapshot (unknown);
    EXPECT_TRUE (widgettest::near (image.getPixelAt (25, 25), juce::Colour (0xff1a1a1a)));
}
