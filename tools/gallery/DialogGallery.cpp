/*
 * Builds two contact sheets from live dialog, menu and label components. Each picture comes from a
 * fresh component that a callback puts into one state and that is then painted offscreen. Dialogs
 * are painted over a gradient and a dimmed overlay, with a drop shadow. Menus are opened inside a
 * hidden host and captured once the message loop has built them. Status labels are placed next to
 * a knob using MidiLearnMenu::statusLabelBounds.
 */
#include "DialogGallery.h"

#include "GalleryAssets.h"
#include "controls/FilmStripKnobWithPopup.h"
#include "editor/MidiLearnMenu.h"
#include "editor/PresetActions.h"
#include "style/DimmedOverlay.h"
#include "style/ModernStyledDialog.h"

using saltmeadow::DialogConfig;
using saltmeadow::ModernStyledDialog;

namespace
{
// Runs the message loop for the given time, so asynchronous work such as menu creation or click
// handling happens before a snapshot.
void pump (int milliseconds) { juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds); }

/** The dialog as the window shows it: over the dimmed plug-in window, with its drop shadow. */
juce::Image inContext (ModernStyledDialog& dialog)
{
    constexpr int margin = 28;
    // The canvas is the dialog plus 28 px on each side, so the shadow fits. setOrigin later puts
    // the dialog at (28, 28).
    juce::Image image (juce::Image::ARGB, dialog.getWidth() + 2 * margin, dialog.getHeight() + 2 * margin, true);
    juce::Graphics g (image);

    g.setGradientFill (
        juce::ColourGradient (juce::Colour (0xff4a4d52), 0.0f, 0.0f, juce::Colour (0xff26282b), 0.0f, (float) image.getHeight(), false));
    g.fillAll();

    saltmeadow::DimmedOverlay overlay;
    overlay.setSize (image.getWidth(), image.getHeight());
    overlay.paintEntireComponent (g, false);

    // The shadow is drawn for the dialog's size moved to the margin, with an offset of 4 px
    // downwards.
    juce::DropShadow (juce::Colours::black.withAlpha (0.6f), 14, { 0, 4 })
        .drawForRectangle (g, dialog.getBounds().withPosition (margin, margin));

    g.setOrigin (margin, margin);
    dialog.paintEntireComponent (g, false);
    return image;
}

juce::Image render (const DialogConfig& config, const std::function<void (ModernStyledDialog&)>& prepare = {})
{
    ModernStyledDialog dialog (config);
    // prepare runs before painting, so any state it sets shows in the picture. With no prepare the
    // dialog is shown as constructed.
    if (prepare)
        prepare (dialog);
    return inContext (dialog);
}

juce::Image snapshotOfMenu (juce::PopupMenu menu)
{
    // Shown inside a plain component rather than as a desktop window, so the picture needs no window manager.
    juce::Component host;
    host.setSize (400, 300);
    menu.showMenuAsync (juce::PopupMenu::Options()
                            .withParentComponent (&host)
                            .withTargetScreenArea ({ 100, 100, 1, 1 })
                            .withMinimumWidth (120)
                            .withStandardItemHeight (28));

    juce::Image image;
    // Polls up to 200 times at 10 ms, about 2 s in all, until the popup exists as the host's first
    // child. If it never appears, a null image is returned.
    for (int i = 0; i < 200 && image.isNull(); ++i)
    {
        pump (10);
        if (auto* popup = host.getChildComponent (0))
            image = popup->createComponentSnapshot (popup->getLocalBounds(), true, 1.0f);
    }

    // Dismissing the menu and pumping again lets its asynchronous teardown finish while the host
    // still exists.
    juce::PopupMenu::dismissAllActiveMenus();
    pump (100);
    return image;
}

/** A knob with its learn label where the window would put it. */
juce::Image labelScene (const std::function<void (juce::Label&)>& state)
{
    juce::Component scene;
    scene.setSize (420, 250);

    saltmeadow::FilmStripKnobWithPopup knob;
    knob.setRange (0.0, 1.0);
    knob.setValue (0.6, juce::dontSendNotification);
    knob.setFilmStrip (galleryassets::image ("knob_feedback_png"), 128);
    scene.addAndMakeVisible (knob);
    knob.setBounds (140, 90, 141, 141);

    auto label = MidiLearnMenu::createStatusLabel();
    label->setBounds (MidiLearnMenu::statusLabelBounds (knob.getBounds(), scene.getWidth()));
    // The state callback changes the label before the scene is painted.
    state (*label);
    scene.addAndMakeVisible (*label);

    juce::Image image (juce::Image::ARGB, scene.getWidth(), scene.getHeight(), true);
    {
        juce::Graphics g (image);
        g.fillAll (juce::Colour (0xff2b2d31));
        scene.paintEntireComponent (g, false);
    }
    // Detaches knob and label from the scene before the locals are destroyed.
    scene.removeAllChildren();
    return image;
}
} // namespace

ContactSheet dialogSheet()
{
    ContactSheet sheet ("Styled dialog: saving a preset and the questions around it");
    const auto folder = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("Presets");

    auto save = PresetActions::saveDialogConfig();
    // Names are checked against a "Presets" folder in the temp directory with the ".ovp"
    // extension. The folder is captured by value, so the lambda holds its own copy.
    save.refuseText = [folder] (const juce::String& text) { return PresetActions::reasonToRefuseName (text, folder, ".ovp"); };

    // A copy that differs only in its empty initial text, so the placeholder shows.
    auto emptySave = save;
    emptySave.initialText = {};

    sheet.addRow ("save",
                  { { "opened", render (save, [] (ModernStyledDialog& d) { d.textInput.selectAll(); }) },
                    { "emptied: placeholder", render (emptySave) },
                    { "typed", render (save, [] (ModernStyledDialog& d) { d.textInput.setText ("Warm Glass Pad", true); }) },
                    { "refusing a bad name",
                      render (save,
                              [] (ModernStyledDialog& d)
                              {
                                  d.textInput.setText ("../../Warm Glass Pad", true);
                                  // Clicking confirm with a path-like name triggers the refusal.
                                  // The pump lets it appear, and the button is then reset so it
                                  // doesn't look pressed.
                                  d.confirmButton.triggerClick();
                                  pump (100);
                                  d.confirmButton.setState (juce::Button::buttonNormal);
                              }) } });

    sheet.addRow ("questions",
                  { { "overwrite", render (PresetActions::overwriteDialogConfig ("Lead")) },
                    { "overwrite, long name", render (PresetActions::overwriteDialogConfig ("Warm Glass Pad With Slow Drift")) },
                    { "overwrite, pointer on REPLACE",
                      render (PresetActions::overwriteDialogConfig ("Warm Glass Pad"),
                              [] (ModernStyledDialog& d) { d.confirmButton.setState (juce::Button::buttonOver); }) },
                    { "failed save", render (PresetActions::saveFailedDialogConfig ("Warm Glass Pad")) } });

    std::vector<std::pair<juce::String, juce::Image>> icons;
    // Icon types 1 to 5 are drawn at 50 x 50 on a dark ground, then rescaled to 100 x 100 so the
    // detail is visible.
    for (int type = 1; type <= 5; ++type)
    {
        saltmeadow::DialogIconComponent icon (type);
        juce::Image image (juce::Image::ARGB, 50, 50, true);
        {
            juce::Graphics g (image);
            g.fillAll (juce::Colour (0xff1c1c1c));
            icon.paintEntireComponent (g, false);
        }
        icons.emplace_back ("type " + juce::String (type), image.rescaled (100, 100));
    }
    sheet.addRow ("icons (x2)", std::move (icons));
    return sheet;
}

ContactSheet midiLearnSheet()
{
    ContactSheet sheet ("MIDI learn: a knob's menu and the status label");
    saltmeadow::MidiLearnMenuLookAndFeel look;

    // std::nullopt builds the menu with no mapping, and 74 builds it for that controller number.
    sheet.addRow ("menu",
                  { { "no mapping", snapshotOfMenu (MidiLearnMenu::buildMenuFor (std::nullopt, look)) },
                    { "mapped to CC 74", snapshotOfMenu (MidiLearnMenu::buildMenuFor (74, look)) } });

    sheet.addRow ("label",
                  { { "waiting", labelScene ([] (juce::Label&) {}) },
                    { "mapped", labelScene ([] (juce::Label& label) { MidiLearnMenu::showMapped (label, 74); }) } });
    return sheet;
}
