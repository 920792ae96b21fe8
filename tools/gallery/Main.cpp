/*
 * Command-line tool that renders the plug-in window's widgets offscreen and writes them as PNG
 * contact sheets into one output folder. Each sheet function creates fresh controls, puts them
 * into each state, snapshots them and adds rows to a ContactSheet. run writes every sheet, then
 * builds a real processor and editor for several panel scenes and snapshots the editor. Widget
 * sizes come from rectangles on the 1888 x 1032 canvas, scaled by the window scale. main creates
 * the GUI initialiser that all of this needs before run starts.
 */
#include <JuceHeader.h>

#include "ContactSheet.h"
#include "DialogGallery.h"
#include "GalleryAssets.h"
#include "PresetBrowserSheets.h"
#include "editor/PluginEditor.h"

#include <iostream>

using namespace saltmeadow;

namespace
{
struct StripInfo
{
    const char* caption;
    const char* resource;
    juce::Rectangle<int> rect; // place on the 1888 × 1032 canvas
};

// One row per strip resource. scaled uses only each rectangle's width and height, not its
// position.
const StripInfo knobStrips[] = {
    { "FDBK (feedback)", "knob_feedback_png", { 1368, 419, 282, 282 } },
    { "FREQ (feedback frequency)", "knob_feedback_frequency_png", { 549, 495, 282, 282 } },
    { "DIRT", "knob_dirt_png", { 1075, 483, 282, 282 } },
    { "GLAZE", "knob_glaze_png", { 1238, 144, 282, 282 } },
    { "MIX", "knob_mix_png", { 876, 586, 140, 140 } },
    { "RATE, ATK, PHASE, REL", "knob_rate_png", { 371, 153, 282, 282 } },
};

// The snapshot covers the component's own bounds at scale 1, so the image has the component's
// pixel size.
juce::Image snapshotOf (juce::Component& c) { return c.createComponentSnapshot (c.getLocalBounds(), true, 1.0f); }

// Drops the position and truncates the scaled size. For example, 282 x 282 at 0.5 gives 141 x 141,
// and a width of 77 gives 38.
juce::Rectangle<int> scaled (juce::Rectangle<int> r, float s)
{
    return { 0, 0, (int) ((float) r.getWidth() * s), (int) ((float) r.getHeight() * s) };
}

bool writePng (const juce::File& file, const juce::Image& image)
{
    // The old file is deleted first because FileOutputStream appends to an existing file.
    file.deleteFile();
    juce::FileOutputStream out (file);
    juce::PNGImageFormat png;

    // Failure is reported here. The caller only records the false result and keeps writing.
    if (! out.openedOk() || ! png.writeImageToStream (image, out))
    {
        std::cerr << "ovalmist-gallery: cannot write " << file.getFullPathName() << "\n";
        return false;
    }

    return true;
}

ContactSheet knobSheet (float scale)
{
    ContactSheet sheet ("Film-strip knobs at window scale " + juce::String (scale, 1) + " (minimum, middle, maximum)");

    for (const auto& strip : knobStrips)
    {
        std::vector<std::pair<juce::String, juce::Image>> cells;

        // Minimum, middle and maximum of the 0..1 range.
        for (auto [caption, proportion] : { std::pair { "minimum", 0.0 }, std::pair { "middle", 0.5 }, std::pair { "maximum", 1.0 } })
        {
            FilmStripKnob knob;
            knob.setRange (0.0, 1.0);
            knob.setFilmStrip (galleryassets::image (strip.resource), 128);
            knob.setValue (proportion, juce::dontSendNotification);
            knob.setBounds (scaled (strip.rect, scale));
            cells.emplace_back (caption, snapshotOf (knob));
        }

        sheet.addRow (strip.caption, std::move (cells));
    }

    // No film strip is set, so the knob draws without one, which shows its fallback.
    FilmStripKnob missing;
    missing.setRange (0.0, 1.0);
    missing.setValue (0.3, juce::dontSendNotification);
    missing.setBounds (scaled ({ 0, 0, 282, 282 }, scale));
    sheet.addRow ("without a strip (fallback)", { { "0.3", snapshotOf (missing) } });
    return sheet;
}

ContactSheet popupSheet()
{
    ContactSheet sheet ("Value pop-ups while a knob is held");
    std::vector<std::pair<juce::String, juce::Image>> cells;

    // Adds the control to a 340 x 200 host, shows its popup and forces the popup to full opacity
    // before painting. The control is removed afterwards so the same control can be placed again
    // by the next call.
    auto render = [&cells] (auto& control, juce::Rectangle<int> bounds, const char* caption)
    {
        juce::Component host;
        host.setSize (340, 200);
        host.addAndMakeVisible (control);
        control.setBounds (bounds);
        control.showPopup();
        control.getPopup()->setAlpha (1.0f);

        juce::Image image (juce::Image::ARGB, host.getWidth(), host.getHeight(), true);
        {
            juce::Graphics g (image);
            g.fillAll (juce::Colour (0xff303236));
            host.paintEntireComponent (g, false);
        }
        cells.emplace_back (caption, image);
        host.removeChildComponent (&control);
    };

    FilmStripKnobWithPopup knob;
    knob.setRange (0.0, 99.0, 1.0);
    knob.setValue (81.0, juce::dontSendNotification);
    knob.setTextValueSuffix (" %");
    knob.setFilmStrip (galleryassets::image ("knob_feedback_png"), 128);
    render (knob, { 120, 60, 141, 141 }, "knob, middle");
    // The same knob, moved to the top-left corner, shows where the popup goes near the host's
    // edge.
    render (knob, { 0, 10, 70, 70 }, "knob at the top-left edge");

    ThinRotaryKnobLookAndFeel look;
    look.centredArc = true;
    SliderWithPopup trim;
    trim.setLookAndFeel (&look);
    trim.setRange (-24.0, 24.0, 0.1);
    trim.setValue (-3.5, juce::dontSendNotification);
    trim.setTextValueSuffix (" dB");
    render (trim, { 270, 120, 50, 50 }, "trim at the right edge");
    // The look-and-feel is detached before it goes out of scope, because JUCE asserts when a
    // LookAndFeel still in use is destroyed.
    trim.setLookAndFeel (nullptr);

    sheet.addRow ("pop-ups", std::move (cells));
    return sheet;
}

ContactSheet switchSheet (float scale)
{
    ContactSheet sheet ("Switches at window scale " + juce::String (scale, 1) + ", every state");

    struct SwitchInfo
    {
        const char* caption;
        const char* resource;
        int frames, frameHeight;
        juce::Rectangle<int> rect;
        std::vector<const char*> stateNames;
    };

    // frames and frameHeight describe each strip image, and rect gives the size the button is
    // scaled to.
    const SwitchInfo switches[] = {
        { "MODE", "switch_mode_png", 3, 144, { 308, 758, 222, 144 }, { "0 oscillator", "1 envelope", "2 manual" } },
        { "FREE/SYNC", "switch_sync_png", 2, 224, { 274, 190, 77, 224 }, { "0 synced", "1 free" } },
        { "VINTAGE/MODERN", "switch_color_png", 2, 141, { 1381, 677, 205, 266 }, { "0 NEW", "1 OLD" } },
        { "BYPASS (insets)", "switch_bypass_png", 2, 34, { 888, 732, 112, 174 }, { "0 active", "1 bypassed" } },
    };

    for (const auto& info : switches)
    {
        std::vector<std::pair<juce::String, juce::Image>> cells;

        for (int state = 0; state < info.frames; ++state)
        {
            std::unique_ptr<FilmStripButton> button;

            // A three-frame strip gets a ThreeWayModeSwitch, and every other strip a TwoWayToggle.
            if (info.frames == 3)
                button = std::make_unique<ThreeWayModeSwitch>();
            else
                button = std::make_unique<TwoWayToggle>();

            button->setStripImage (galleryassets::image (info.resource), info.frameHeight);
            button->setBounds (scaled (info.rect, scale));
            button->setCurrentIndex (state);

            // Only the bypass strip has a 34 px frame, so only it gets insets. These are 40, 40,
            // 0, 140 at scale 1.0 and 20, 20, 0, 70 at scale 0.5.
            if (auto* toggle = dynamic_cast<TwoWayToggle*> (button.get()); toggle != nullptr && info.frameHeight == 34)
                toggle->setImageInsets ((int) (40.0f * scale), (int) (40.0f * scale), 0, (int) (140.0f * scale));

            // stateNames has one entry per frame, so state always indexes inside it.
            cells.emplace_back (info.stateNames[(size_t) state], snapshotOf (*button));
        }

        sheet.addRow (info.caption, std::move (cells));
    }

    // No strip image is set, to show how the three-way switch draws without one.
    ThreeWayModeSwitch fallback;
    fallback.setBounds (scaled ({ 0, 0, 222, 144 }, scale));
    fallback.setCurrentIndex (2);
    sheet.addRow ("without a strip (fallback)", { { "2", snapshotOf (fallback) } });
    return sheet;
}

ContactSheet trimSheet (float scale)
{
    ContactSheet sheet ("Trim knobs at window scale " + juce::String (scale, 1) + " with each look-and-feel");

    struct Look
    {
        const char* caption;
        bool centred, reversed;
    };

    // All four combinations of the two arc flags, each rendered at five positions.
    for (const auto& look : { Look { "centred (IN, OUT)", true, false }, Look { "plain (HP, COMP)", false, false },
                              Look { "reversed (LP)", false, true }, Look { "both flags (= centred)", true, true } })
    {
        ThinRotaryKnobLookAndFeel lf;
        lf.centredArc = look.centred;
        lf.reversedArc = look.reversed;
        std::vector<std::pair<juce::String, juce::Image>> cells;

        for (double p : { 0.0, 0.25, 0.5, 0.75, 1.0 })
        {
            SliderWithPopup trim;
            trim.setLookAndFeel (&lf);
            trim.setRange (0.0, 1.0);
            trim.setValue (p, juce::dontSendNotification);
            trim.setBounds (scaled ({ 0, 0, 100, 100 }, scale));
            cells.emplace_back (juce::String (p, 2), snapshotOf (trim));
            // Detached each time because lf outlives this trim and is reused in the next
            // iteration.
            trim.setLookAndFeel (nullptr);
        }

        sheet.addRow (look.caption, std::move (cells));
    }

    return sheet;
}

ContactSheet buttonSheet()
{
    ContactSheet sheet ("Preset, A/B and about buttons at window scale 1.0");
    PresetButtonLookAndFeel presetLook;
    WebsiteButtonLookAndFeel websiteLook;

    // Sets the button's state directly and paints it on a dark ground, so no mouse is needed to
    // show hover or pressed looks.
    auto render = [] (juce::TextButton& button, juce::Button::ButtonState state)
    {
        button.setState (state);
        juce::Image image (juce::Image::ARGB, button.getWidth(), button.getHeight(), true);
        {
            juce::Graphics g (image);
            g.fillAll (juce::Colour (0xff1e1f22));
            button.paintEntireComponent (g, false);
        }
        return image;
    };

    const std::pair<const char*, juce::Button::ButtonState> states[] = { { "idle", juce::Button::buttonNormal },
                                                                         { "flagged over", juce::Button::buttonOver },
                                                                         { "down", juce::Button::buttonDown } };

    for (const char* text : { "<", "+", "A", "B" })
    {
        juce::TextButton button (text);
        button.setLookAndFeel (&presetLook);
        button.setSize (70, 90);

        // Only "A" gets an orange text colour.
        if (juce::String (text) == "A")
            button.setColour (juce::TextButton::textColourOffId, juce::Colour (0xffff6b00));

        std::vector<std::pair<juce::String, juce::Image>> cells;

        for (const auto& [caption, state] : states)
            cells.emplace_back (caption, render (button, state));

        sheet.addRow (juce::String ("\"") + text + "\"", std::move (cells));
        button.setLookAndFeel (nullptr);
    }

    juce::TextButton about;
    about.setLookAndFeel (&websiteLook);
    about.setSize (90, 40);
    std::vector<std::pair<juce::String, juce::Image>> cells;

    for (const auto& [caption, state] : states)
        cells.emplace_back (caption, render (about, state));

    sheet.addRow ("about (emblem)", std::move (cells));
    about.setLookAndFeel (nullptr);
    return sheet;
}

ContactSheet visualizerSheet()
{
    ContactSheet sheet ("Phaser visualiser at full and half window scale");

    struct Scene
    {
        const char* caption;
        PhaserVisualizer::ControlValues controls;
    };

    // Every scene shares ppqPosition 16.1, so the synced scenes are drawn at the same host
    // position.
    auto scene = [] (int mode, float sync)
    {
        PhaserVisualizer::ControlValues c;
        c.modeIndex = mode;
        c.tempoSync = sync;
        c.ppqPosition = 16.1;
        return c;
    };

    std::vector<Scene> scenes {
        { "oscillator, free", scene (0, 0.0f) },
        { "oscillator, synced", scene (0, 1.0f) },
        { "envelope", scene (1, 0.0f) },
        { "manual, free", scene (2, 0.0f) },
        { "manual, synced, vowel change", scene (2, 1.0f) },
        { "oscillator, high feedback freq, full drift and dirt", scene (0, 0.0f) },
    };

    // These tweaks index scenes by position in the list above, so reordering that list would apply
    // them to the wrong scenes.
    scenes[2].controls.attackMs = 40.0f;
    scenes[2].controls.releaseMs = 600.0f;
    scenes[3].controls.currentVowel = 3;
    scenes[4].controls.currentVowel = 1;
    scenes[4].controls.nextVowel = 2;
    scenes[4].controls.vowelWeight = 0.55f;
    scenes[4].controls.sweepPosition = 0.7f;
    scenes[5].controls.feedbackHpfCutoffHz = 5000.0f;
    scenes[5].controls.stereoDriftPercent = 100.0f;
    scenes[5].controls.compressorAmountPercent = 100.0f;
    scenes[5].controls.feedbackDepthPercent = 99.0f;

    for (const auto& s : scenes)
    {
        std::vector<std::pair<juce::String, juce::Image>> cells;

        for (float scale : { 1.0f, 0.5f })
        {
            PhaserVisualizer v;
            v.setControlValues (s.controls);

            // 25 animation steps before painting, so each picture shows the same advanced moment.
            for (int tick = 0; tick < 25; ++tick)
                v.advanceAnimation();

            v.setBounds (scaled ({ 0, 0, 476, 256 }, scale));

            juce::Image image (juce::Image::ARGB, v.getWidth(), v.getHeight(), true);
            {
                juce::Graphics g (image);
                g.fillAll (juce::Colour (0xff08090a));
                v.paintEntireComponent (g, false);
            }
            // The caption is the pixel size: 476 x 256 at full scale and 238 x 128 at half.
            cells.emplace_back (juce::String (v.getWidth()) + " x " + juce::String (v.getHeight()), image);
        }

        sheet.addRow (s.caption, std::move (cells));
    }

    return sheet;
}

ContactSheet meterSheet()
{
    ContactSheet sheet ("Level meters (bar level / peak marker) at full and half window scale");

    for (float scale : { 1.0f, 0.5f })
    {
        std::vector<std::pair<juce::String, juce::Image>> cells;

        // Each pair is bar level and peak marker. The last pair puts the peak below the bar.
        for (auto [display, peak] : { std::pair { 0.0f, 0.0f }, std::pair { 0.3f, 0.75f }, std::pair { 0.6f, 0.6f },
                                      std::pair { 0.85f, 0.95f }, std::pair { 1.0f, 1.0f }, std::pair { 0.1f, 0.02f } })
        {
            VUMeter meter;
            meter.displayLevel = display;
            meter.peakLevel = peak;
            meter.setBounds (scaled ({ 0, 0, 48, 360 }, scale));
            cells.emplace_back (juce::String (display, 2) + " / " + juce::String (peak, 2), snapshotOf (meter));
        }

        sheet.addRow ("scale " + juce::String (scale, 1), std::move (cells));
    }

    return sheet;
}

int run (const juce::File& outDir)
{
    // createDirectory also succeeds when the folder already exists.
    if (! outDir.createDirectory())
    {
        std::cerr << "ovalmist-gallery: cannot create " << outDir.getFullPathName() << "\n";
        return 1;
    }

    bool ok = true;
    // writePng is called before ok is read, so every file is attempted even after a failure.
    auto write = [&] (const char* name, const juce::Image& image) { ok = writePng (outDir.getChildFile (name), image) && ok; };

    write ("knobs_scale_1.0.png", knobSheet (1.0f).render());
    write ("knobs_scale_0.5.png", knobSheet (0.5f).render());
    write ("popups.png", popupSheet().render());
    write ("switches_scale_1.0.png", switchSheet (1.0f).render());
    write ("switches_scale_0.5.png", switchSheet (0.5f).render());
    write ("trims_scale_1.0.png", trimSheet (1.0f).render());
    write ("trims_scale_0.5.png", trimSheet (0.5f).render());
    write ("buttons.png", buttonSheet().render());
    write ("visualizer.png", visualizerSheet().render());
    write ("meters.png", meterSheet().render());
    write ("dialogs.png", dialogSheet().render());
    write ("midi_learn.png", midiLearnSheet().render());

    {
        PresetBrowserSheets presetSheets;
        for (float scale : { 1.0f, 0.5f })
        {
            // Only scales 1.0 and 0.5 occur here.
            const auto suffix = juce::String (scale == 1.0f ? "1.0" : "0.5") + ".png";
            write (("preset_bar_scale_" + suffix).toRawUTF8(), presetSheets.barSheet (scale).render());
            write (("preset_menu_scale_" + suffix).toRawUTF8(), presetSheets.menuSheet (scale).render());
        }
    }

    // The whole window, from the real editor, in a few states.
    const auto settingsFolder =
        juce::File::getSpecialLocation (juce::File::tempDirectory).getNonexistentChildFile ("ovalmist-gallery-settings", {});
    // getNonexistentChildFile picks a new folder name, so settings left by an earlier run are
    // never read. The folder is removed when run ends.
    settingsFolder.createDirectory();
    auto settings = MiregliderAudioProcessorEditor::defaultSettingsOptions();
    settings.folderName = settingsFolder.getFullPathName(); // the user's stored window size stays as it is

    struct PanelScene
    {
        const char* fileName;
        int width;
        std::vector<std::pair<const char*, float>> parameters;
        bool about;
    };

    // Heights follow the 1888 x 1032 ratio in integer arithmetic. For example, 944 * 1032 / 1888 =
    // 516, and 472 gives 258.
    const PanelScene scenes[] {
        { "panel_scale_1.0.png", 1888, {}, false },
        { "panel_scale_0.5.png", 944, {}, false },
        { "panel_scale_0.25.png", 472, {}, false },
        { "panel_envelope.png", 944, { { "mode", 1.0f }, { "attack", 40.0f } }, false },
        { "panel_manual_synced.png", 944, { { "mode", 2.0f }, { "tempo_sync", 1.0f }, { "color", 1.0f } }, false },
        { "panel_bypassed.png", 944, { { "bypass", 1.0f } }, false },
        { "panel_about.png", 944, {}, true },
    };

    for (const auto& scene : scenes)
    {
        // A fresh processor per scene, so parameter changes don't carry from one scene into the
        // next.
        MiregliderAudioProcessor processor;

        // Values are in real units and converted to 0..1. An id the processor doesn't have is
        // skipped without a message.
        for (const auto& [id, value] : scene.parameters)
            if (auto* parameter = processor.apvts.getParameter (id))
                parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));

        MiregliderAudioProcessorEditor editor (processor, settings);
        editor.setBoundsConstrained ({ 0, 0, scene.width, scene.width * 1032 / 1888 });
        // Pumping the loop and calling timerTick lets pending updates, including the parameter
        // changes, reach the editor before the snapshot.
        juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
        editor.timerTick();

        // The about scene calls the button's click handler directly instead of simulating a click.
        if (scene.about)
            editor.getAboutButton().onClick();

        write (scene.fileName, snapshotOf (editor));
    }

    settingsFolder.deleteRecursively();
    // Returns 1 if any single PNG failed to write.
    return ok ? 0 : 1;
}
} // namespace

int main (int argc, char** argv)
{
    const juce::String usage = "usage: ovalmist-gallery OUTDIR\n"
                               "Renders every widget of the Ovalmist window in representative states to PNG files in OUTDIR.\n";

    // Help goes to stdout with exit code 0. A wrong argument count or any other option goes to
    // stderr with exit code 2.
    if (argc == 2 && (juce::String (argv[1]) == "--help" || juce::String (argv[1]) == "-h"))
    {
        std::cout << usage;
        return 0;
    }

    if (argc != 2 || juce::String (argv[1]).startsWith ("-"))
    {
        std::cerr << usage;
        return 2;
    }

    // The GUI initialiser must exist before run, because components and the message manager need
    // it.
    juce::ScopedJuceInitialiser_GUI gui;
    return run (juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]));
}
