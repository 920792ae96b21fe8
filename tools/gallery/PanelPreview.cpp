/*
 * Builds a still picture of the plug-in window from the gallery images. The constructor gives each
 * widget its strip image, its value and its look. layoutAtScale places every widget by scaling its
 * rectangle on the 1888 × 1032 canvas, and paint stretches the matching part of the background
 * behind them. The place tables below are indexed in step with the member arrays, so each table
 * must keep as many entries as its array. The looks are owned here and lent to the widgets, which
 * is why the destructor takes them back.
 */
#include "PanelPreview.h"
#include "GalleryAssets.h"

namespace
{
// One knob's strip image, its rectangle on the canvas and the value it shows.
struct KnobPlace
{
    const char* strip;
    juce::Rectangle<int> rect;
    double proportion; // the parameter's default as a proportion of its travel
};

// Entry i belongs to knobs[i], both in the constructor and in layoutAtScale, so the table must
// hold exactly numKnobs entries.
const std::array<KnobPlace, 7> knobPlaces { {
    { "knob_feedback_png", { 1368, 419, 282, 282 }, 81.0 / 99.0 },
    { "knob_feedback_frequency_png", { 549, 495, 282, 282 }, 0.0 },
    { "knob_dirt_png", { 1075, 483, 282, 282 }, 0.0 },
    { "knob_glaze_png", { 1238, 144, 282, 282 }, 0.5 },
    { "knob_mix_png", { 876, 586, 140, 140 }, 1.0 },
    { "knob_rate_png", { 371, 153, 282, 282 }, 0.375 },
    { "knob_rate_png", { 243, 411, 282, 282 }, 0.16 },
} };

const std::array<juce::Rectangle<int>, 5> trimPlaces { {
    { 1193, 927, 100, 100 }, { 1328, 927, 100, 100 }, { 1463, 927, 100, 100 }, { 1598, 927, 100, 100 }, { 1768, 927, 100, 100 },
} };

const std::array<juce::Rectangle<int>, 4> meterPlaces { {
    { 62, 228, 48, 360 }, { 118, 228, 48, 360 }, { 1725, 229, 48, 360 }, { 1781, 229, 48, 360 },
} };

const std::array<juce::Rectangle<int>, 6> presetButtonPlaces { {
    { 1158, 15, 70, 90 }, { 1238, 15, 70, 90 }, { 1318, 15, 70, 90 }, { 1398, 15, 70, 90 }, { 1498, 15, 70, 90 }, { 1578, 15, 70, 90 },
} };

// Scales each coordinate on its own and truncates, so edges can shift by a pixel: at s = 0.5, {
// 1368, 419, 282, 282 } becomes { 684, 209, 141, 141 }, with 209.5 cut to 209.
juce::Rectangle<int> scaled (juce::Rectangle<int> r, float s)
{
    return { (int) ((float) r.getX() * s), (int) ((float) r.getY() * s), (int) ((float) r.getWidth() * s), (int) ((float) r.getHeight() * s) };
}
} // namespace

PanelPreview::PanelPreview()
{
    background = galleryassets::image ("background_png");

    for (size_t i = 0; i < knobs.size(); ++i)
    {
        // A range of 0 to 1 lets the stored proportion be set directly as the value.
        knobs[i].setRange (0.0, 1.0);
        knobs[i].setFilmStrip (galleryassets::image (knobPlaces[i].strip), 128);
        // No notification: the value is only shown, and nothing listens for it.
        knobs[i].setValue (knobPlaces[i].proportion, juce::dontSendNotification);
        addAndMakeVisible (knobs[i]);
    }

    modeSwitch.setStripImage (galleryassets::image ("switch_mode_png"), 144);
    syncToggle.setStripImage (galleryassets::image ("switch_sync_png"), 224);
    colourToggle.setStripImage (galleryassets::image ("switch_color_png"), 141);
    bypassToggle.setStripImage (galleryassets::image ("switch_bypass_png"), 34);
    colourToggle.setCurrentIndex (1);

    for (auto* c : std::initializer_list<juce::Component*> { &modeSwitch, &syncToggle, &colourToggle, &bypassToggle, &visualizer })
        addAndMakeVisible (c);

    // There are four looks for five trims. lookOfTrim sends trims 0 and 1 to the centred-arc look,
    // trim 2 to the unchanged look 1, trim 3 to the reversed-arc look and trim 4 to look 3.
    trimLooks[0].centredArc = true;
    trimLooks[2].reversedArc = true;
    const std::array<int, numTrims> lookOfTrim { 0, 0, 1, 2, 3 };
    const std::array<double, numTrims> trimValues { 0.5, 0.625, 0.0, 1.0, 0.0 };

    for (size_t i = 0; i < trims.size(); ++i)
    {
        trims[i].setRange (0.0, 1.0);
        trims[i].setValue (trimValues[i], juce::dontSendNotification);
        trims[i].setLookAndFeel (&trimLooks[(size_t) lookOfTrim[i]]);
        addAndMakeVisible (trims[i]);
    }

    const std::array<float, numMeters> levels { 0.55f, 0.5f, 0.7f, 0.66f };

    for (size_t i = 0; i < meters.size(); ++i)
    {
        // setLevel gets 0.1 more than the level and displayLevel written straight after it; for
        // the first meter that is 0.65 against 0.55.
        meters[i].setLevel (levels[i] + 0.1f);
        meters[i].level = levels[i];
        meters[i].displayLevel = levels[i];
        addAndMakeVisible (meters[i]);
    }

    // One text per preset button, in the order of presetButtonPlaces, so there must be as many
    // texts as buttons.
    const char* const texts[] = { "<", ">", "+", "-", "A", "B" };

    for (size_t i = 0; i < presetButtons.size(); ++i)
    {
        presetButtons[i].setButtonText (texts[i]);
        presetButtons[i].setLookAndFeel (&presetButtonLook);
        addAndMakeVisible (presetButtons[i]);
    }

    aboutButton.setLookAndFeel (&websiteButtonLook);
    addAndMakeVisible (aboutButton);

    // The control values are left at their defaults. Forty animation steps then run at once, so
    // the first paint already shows the display forty ticks on.
    saltmeadow::PhaserVisualizer::ControlValues controls;
    visualizer.setControlValues (controls);

    for (int tick = 0; tick < 40; ++tick)
        visualizer.advanceAnimation();
}

// The looks are declared after the widgets, so they are destroyed before them. Each widget drops
// its pointer here first, so none of them still refers to a destroyed look.
PanelPreview::~PanelPreview()
{
    for (auto& trim : trims)
        trim.setLookAndFeel (nullptr);

    for (auto& button : presetButtons)
        button.setLookAndFeel (nullptr);

    aboutButton.setLookAndFeel (nullptr);
}

void PanelPreview::layoutAtScale (float s)
{
    // At s = 1 the component is the full 1888 × 1032 canvas. Every child below goes through the
    // same scaled helper, so it stays aligned with the background.
    setSize ((int) (1888.0f * s), (int) (1032.0f * s));

    for (size_t i = 0; i < knobs.size(); ++i)
        knobs[i].setBounds (scaled (knobPlaces[i].rect, s));

    modeSwitch.setBounds (scaled ({ 308, 758, 222, 144 }, s));
    syncToggle.setBounds (scaled ({ 274, 190, 77, 224 }, s));
    colourToggle.setBounds (scaled ({ 1381, 677, 205, 266 }, s));
    bypassToggle.setBounds (scaled ({ 888, 732, 112, 174 }, s));
    // The image insets scale with the window, just like the bounds.
    bypassToggle.setImageInsets ((int) (40.0f * s), (int) (40.0f * s), 0, (int) (140.0f * s));
    visualizer.setBounds (scaled ({ 706, 169, 476, 256 }, s));

    for (size_t i = 0; i < trims.size(); ++i)
        trims[i].setBounds (scaled (trimPlaces[i], s));

    for (size_t i = 0; i < meters.size(); ++i)
        meters[i].setBounds (scaled (meterPlaces[i], s));

    for (size_t i = 0; i < presetButtons.size(); ++i)
        presetButtons[i].setBounds (scaled (presetButtonPlaces[i], s));

    aboutButton.setBounds (scaled ({ 50, 40, 90, 40 }, s));
}

void PanelPreview::paint (juce::Graphics& g)
{
    // Cuts the 1888 × 1032 canvas out of the background image, starting at 80, 60, and stretches
    // it to the component's current size. Without a valid image the component is filled with a
    // flat colour instead.
    if (background.isValid())
        g.drawImage (background, 0, 0, getWidth(), getHeight(), 80, 60, 1888, 1032);
    else
        g.fillAll (juce::Colour (0xff2a2a2a));
}
