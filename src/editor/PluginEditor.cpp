/*
 * Builds the plug-in window: knobs, trims, switches, captions, meters, the sweep display and the
 * preset controls, each placed by scaling a canvas rectangle from the layout table to the window
 * width. Knob and switch pictures come from a shared artwork set made for the window's pixel
 * width. A 33 ms timer applies parameter changes collected from other threads, refreshes the
 * display and meters, switches knobs to completed strips, and asks for a new set once a changed
 * width has held for ten ticks. The size ratio and tooltip choice live in a settings file, and
 * damaged copies of it are moved aside before it is read.
 */
#include "PluginEditor.h"

#include "editor/EditorLayout.h"
#include "engine/NumberText.h"
#include "engine/Utf8Text.h"

#include <cmath>

namespace layout = saltmeadow::EditorLayout;

namespace
{
// One row per film-strip knob, in the order of knobs and attachments. The rows that share
// rateKnob's rectangle are shown one at a time by updateControlVisibility.
struct KnobSpec
{
    const char* parameterID;
    layout::Rect rect;
    EditorArtwork::KnobStrip strip;
    const char* suffix;
    bool slowDrag; // 300 pixels for the full range instead of the framework's 250
    const char* title;
    const char* tooltip;
};

// In the order the attachments are made.
const std::array<KnobSpec, MiregliderAudioProcessorEditor::numKnobs> knobSpecs { {
    { "feedback_depth", layout::feedbackKnob, EditorArtwork::feedbackStrip, " %", false, "Feedback",
      "FEEDBACK: Controls phaser feedback intensity for resonance" },
    { "feedback_hpf_cutoff", layout::feedbackFrequencyKnob, EditorArtwork::feedbackFrequencyStrip, " Hz", false, "Feedback frequency",
      "FREQ: High-pass filter cutoff for feedback path" },
    { "compressor_amount", layout::dirtKnob, EditorArtwork::dirtStrip, " %", false, "Dirt",
      "DIRT: Lo-fi character with compression, bit crush and decimation" },
    { "stereo_drift", layout::glazeKnob, EditorArtwork::glazeStrip, " %", false, "Glaze", "GLAZE: Stereo width and chorus-like movement" },
    { "mix", layout::mixKnob, EditorArtwork::mixStrip, " %", false, "Mix", "MIX: Dry/wet blend of the effect" },
    { "lfo_frequency", layout::rateKnob, EditorArtwork::rateStrip, " Hz", true, "Rate", "RATE: LFO speed for phaser sweep" },
    { "sync_rate", layout::rateKnob, EditorArtwork::rateStrip, "", false, "Synced rate",
      "RATE: Tempo-synced rate (OSC: sweep speed, VOWEL: random step timing)" },
    { "attack", layout::rateKnob, EditorArtwork::rateStrip, " ms", true, "Attack", "ATTACK: Envelope follower attack time" },
    { "phase_position", layout::rateKnob, EditorArtwork::rateStrip, " %", false, "Phase", "PHASE: Manual phaser position" },
    { "release", layout::releaseKnob, EditorArtwork::rateStrip, " ms", true, "Release", "RELEASE: Envelope follower release time" },
} };

struct TrimSpec
{
    const char* parameterID;
    const char* suffix;
    int lookAndFeel; // 0 centred arc (IN, OUT), 1 plain, 2 reversed arc, 3 plain
    // The value a double-click returns the trim to.
    double resetValue;
    const char* title;
    const char* tooltip;
};

const std::array<TrimSpec, MiregliderAudioProcessorEditor::numTrims> trimSpecs { {
    { "inputGain", " dB", 0, 0.0, "Input trim", "IN: Input trim gain (-24 to +24 dB)" },
    { "outputGain", " dB", 0, 0.0, "Output trim", "OUT: Output trim gain (-24 to +24 dB)" },
    { "hpFilter", " Hz", 1, 20.0, "High-pass", "HP: High-pass filter cutoff (20-500 Hz)" },
    { "lpFilter", " Hz", 2, 20000.0, "Low-pass", "LP: Low-pass filter cutoff (5k-20k Hz)" },
    { "outputComp", " %", 3, 0.0, "Output compression", "COMP: Smooth output compression for glue and punch" },
} };

// These three arrays are indexed in the order presetButtons() returns the buttons.
const std::array<const char*, 6> presetButtonTexts { "<", ">", "+", "-", "A", "B" };
const std::array<const char*, 6> presetButtonTooltips {
    "PREV: Load previous preset",    "NEXT: Load next preset",         "SAVE: Save current settings as preset",
    "DELETE: Delete current preset", "A/B Compare: Switch to state A", "A/B Compare: Switch to state B"
};
const std::array<const char*, 6> presetButtonTitles { "Previous preset", "Next preset",      "Save preset",
                                                      "Delete preset",   "Compare: state A", "Compare: state B" };

// The position of an ID here is the index used by switchTooltips and by SwitchParameterListener's
// pending flags.
const juce::StringArray switchParameterIDs { "mode", "tempo_sync", "color", "bypass" };
const std::array<const char*, 4> switchTooltips { "MODE: Oscillator / Envelope / Manual phaser mode",
                                                  "FREE/SYNC: Toggle between free-running and tempo-synced LFO",
                                                  "VINTAGE/MODERN: Changes phaser frequency range character",
                                                  "BYPASS: Toggle effect on/off" };

// Label property keys that updateLabelFonts reads to rebuild each caption's font at the current
// scale.
const juce::Identifier baseFontSizeProperty ("baseFontSize");
const juce::Identifier isSmallFontProperty ("isSmallFont");
const juce::Identifier fontBoldProperty ("fontBold");
const juce::Identifier isTrimLabelProperty ("isTrimLabel");

const juce::String sizeRatioKey ("sizeRatio");
const juce::String tooltipsEnabledKey ("tooltipsEnabled");

// What PropertySet::getDoubleValue gives (the key looked up in the settings, then in the ones they
// fall back on), read with numberFromText: the framework's reader overflows on some damaged values.
double storedSizeRatio (const juce::PropertySet& settings)
{
    // The first set that holds the key decides; with none, the default ratio of 0.5 is used.
    for (const auto* set = &settings; set != nullptr; set = set->getFallbackPropertySet())
        if (set->containsKey (sizeRatioKey))
            return numberFromText (set->getValue (sizeRatioKey));
    return layout::defaultSizeRatio;
}

constexpr float largeCaptionSize = 43.0f;
constexpr float smallCaptionSize = 24.0f;
constexpr float trimCaptionSize = 28.0f;

juce::Font trimCaptionFont (float height)
{
    // Both setupTrimLabel and updateLabelFonts build trim caption fonts here, so the first font
    // and the resized one match.
    return juce::Font (height, juce::Font::plain).withTypefaceStyle ("Light").withExtraKerningFactor (0.08f);
}

juce::String syncRateText (int modeIndex, double value)
{
    // The sync rate value is a step index from 0 to 6. Mode 2 names note lengths and other modes
    // name cycle lengths, so 2.7 reads "1/8" in mode 2 and "1 Bar" otherwise. Values whose
    // truncation falls outside 0..6 are shown as the number with no decimals.
    static const juce::StringArray manualSteps { "1/16", "1/8T", "1/8", "1/4T", "1/4", "1/2", "1 Bar" };
    static const juce::StringArray oscillatorCycles { "1/4", "1/2", "1 Bar", "2 Bars", "4 Bars", "8 Bars", "16 Bars" };

    const auto i = (int) value;

    if (juce::isPositiveAndBelow (i, 7))
        return modeIndex == 2 ? manualSteps[i] : oscillatorCycles[i];

    return juce::String (value, 0);
}
} // namespace

//==============================================================================
juce::PropertiesFile::Options MiregliderAudioProcessorEditor::defaultSettingsOptions()
{
    // Settings shared by all users, written as XML three seconds after a change, with
    // case-sensitive key names.
    juce::PropertiesFile::Options options;
    options.applicationName = "OvalMist";
    options.filenameSuffix = "settings";
    options.folderName = {};
    options.osxLibrarySubFolder = "Application Support";
    options.commonToAllUsers = true;
    options.ignoreCaseOfKeyNames = false;
    options.doNotSave = false;
    options.millisecondsBeforeSaving = 3000;
    options.storageFormat = juce::PropertiesFile::storeAsXML;
    return options;
}

namespace
{
double usableSizeRatio (double ratio)
{
    // A hand-edited or damaged value must not open a window the size limits would never allow.
    if (! std::isfinite (ratio) || ratio <= 0.0)
        return layout::defaultSizeRatio;

    // Clamps to 472 / 1888 = 0.25 up to 1, the widths setResizeLimits allows; a stored 1.4 opens
    // at full canvas size.
    return juce::jlimit ((double) layout::minimumWidth / layout::canvasWidth, 1.0, ratio);
}

/** The stored ratio is width / canvas width; for some widths that product lands a hair below the
    whole number, and cutting it off would shrink the window by a pixel at every reopening. */
int scaledCanvasLength (int canvasLength, double ratio) { return (int) (canvasLength * ratio + 1.0e-6); }
} // namespace

namespace
{
// The framework's XML reader can loop forever, or read past the end, on bytes that are not clean
// UTF-8 or that hold a processing instruction inside the document; such a file is never parsed.
// Its settings reader turns elements inside a value back into text and crashes on some of them (a
// text node followed by an element with children); this file never holds any.
bool isReadableSettingsFile (const juce::File& file)
{
    juce::MemoryBlock bytes;
    if (! file.loadFileAsData (bytes) || ! isSafeXmlText (bytes.getData(), bytes.getSize()))
        return false;

    // Each top-level element is one stored value; any value holding child elements marks the file
    // unreadable.
    if (auto xml = juce::parseXML (bytes.toString()))
        for (auto* value : xml->getChildIterator())
            if (value->getNumChildElements() > 0)
                return false;

    return true;
}

// A damaged settings file is moved aside, so the window opens with the defaults and writes a sound file.
void setAsideDamagedSettingsFiles (const juce::PropertiesFile::Options& settingsOptions)
{
    // Both the common and the per-user file are checked, the two that storedWindowWidth and the
    // window read. A damaged one gets the extension "damaged" in place of its own.
    for (auto common : { true, false })
    {
        auto options = settingsOptions;
        options.commonToAllUsers = common;
        const auto file = options.getDefaultFile();

        if (file.existsAsFile() && ! isReadableSettingsFile (file))
            file.moveFileTo (file.withFileExtension ("damaged"));
    }
}
} // namespace

int MiregliderAudioProcessorEditor::storedWindowWidth (const juce::PropertiesFile::Options& settingsOptions)
{
    // The same lookup as the window's own (common file first, then the user's), but only reading.
    auto ratio = layout::defaultSizeRatio;

    // Only the first file that exists is consulted: a readable one supplies its ratio, an
    // unreadable one leaves the default, and either way the per-user file is not looked at.
    for (auto common : { true, false })
    {
        auto options = settingsOptions;
        options.commonToAllUsers = common;
        // This reading-only PropertiesFile is kept from writing anything back.
        options.doNotSave = true;

        if (options.getDefaultFile().existsAsFile())
        {
            if (! isReadableSettingsFile (options.getDefaultFile()))
                break;

            juce::PropertiesFile file (options);
            ratio = storedSizeRatio (file);
            break;
        }
    }

    // With no stored file, the default 0.5 gives 944.
    return scaledCanvasLength (layout::canvasWidth, usableSizeRatio (ratio));
}

void MiregliderAudioProcessorEditor::prepareForOpening (juce::AudioProcessor::WrapperType wrapperType,
                                                        const juce::PropertiesFile::Options& settingsOptions)
{
    // Tools and tests make processors without plug-in wrappers, and a session without a display
    // (a build step, a server) will never open the window.
    if (wrapperType == juce::AudioProcessor::wrapperType_Undefined
        || (juce::SystemStats::getEnvironmentVariable ("DISPLAY", {}).isEmpty()
            && juce::SystemStats::getEnvironmentVariable ("WAYLAND_DISPLAY", {}).isEmpty()))
        return;

    // Starts the set for the width the window will open at, so forWindowWidth in the constructor
    // finds it made or waits for it.
    EditorArtwork::prepareInBackground (storedWindowWidth (settingsOptions));
}

MiregliderAudioProcessorEditor::MiregliderAudioProcessorEditor (MiregliderAudioProcessor& p,
                                                                const juce::PropertiesFile::Options& settingsOptions)
    : AudioProcessorEditor (&p),
      processorRef (p)
{
    // Trim look-and-feels 0 and 2 get the arc styles named in TrimSpec; 1 and 3 stay plain.
    trimLookAndFeels[0].centredArc = true;
    trimLookAndFeels[2].reversedArc = true;

    // Damaged files are moved aside before appProperties first opens them, so getSettings starts
    // from defaults instead of reading them.
    setAsideDamagedSettingsFiles (settingsOptions);
    appProperties.setStorageParameters (settingsOptions);

    // The window opens at the stored scale, so the pictures are made for that width straight away.
    const auto storedRatio = [this]
    {
        auto ratio = layout::defaultSizeRatio;

        if (auto* settings = getSettings())
            ratio = storedSizeRatio (*settings);

        return usableSizeRatio (ratio);
    }();

    // A ratio of 0.5 gives 944 x 516.
    const auto initialWidth = scaledCanvasLength (layout::canvasWidth, storedRatio);
    const auto initialHeight = scaledCanvasLength (layout::canvasHeight, storedRatio);
    // The artwork must be in place before setupButtons, which reads its switch strips, and before
    // the knobs draw.
    useArtwork (EditorArtwork::forWindowWidth (initialWidth));

    setupKnobs();
    setupButtons();
    setupAttachments();
    setupMidiLearnHandlers();

    addAndMakeVisible (visualizer);
    visualizer.setTitle ("Sweep display");

    // Captions start plain: only the small style picks 24, so smallBold captions begin at 43 and
    // are corrected through the properties set next.
    for (size_t i = 0; i < layout::captions.size(); ++i)
        setupLabel (captions[i], layout::captions[i].text, layout::captions[i].style == layout::CaptionStyle::small);

    for (size_t i = 0; i < layout::captions.size(); ++i)
    {
        if (layout::captions[i].style == layout::CaptionStyle::smallBold)
        {
            // These take effect in updateLabelFonts, which resized runs once setSize at the end of
            // the constructor gives the window its size.
            captions[i].getProperties().set (baseFontSizeProperty, (double) layout::captions[i].baseFontSize);
            captions[i].getProperties().set (fontBoldProperty, true);
        }
    }

    // The three mode captions may shrink to half width to fit their 75-pixel canvas boxes.
    for (auto index : { oscCaption, envCaption, vowCaption })
    {
        captions[(size_t) index].setColour (juce::Label::textColourId, juce::Colours::black);
        captions[(size_t) index].setMinimumHorizontalScale (0.5f);
    }

    addAndMakeVisible (modeLabelsBackground);

    for (size_t i = 0; i < colorMarkers.size(); ++i)
    {
        colorMarkers[i] = std::make_unique<ColorMarker> (juce::Colour (layout::modeColours[i]));
        addAndMakeVisible (*colorMarkers[i]);
    }

    // Visibility and the display start from the switch indices setupButtons read from the
    // parameters.
    updateControlVisibility();
    updateVisualizer();
    // About 30 ticks a second drive pending parameter changes, the display, meters and artwork
    // swaps.
    startTimer (33);

    setupTooltips();

    for (auto& meter : vuMeters)
    {
        // A meter fills its whole bounds, so the background under it need not be repainted 60 times a second.
        meter.setOpaque (true);
        addAndMakeVisible (meter);
    }

    vuMeters[0].setTitle ("Input level left");
    vuMeters[1].setTitle ("Input level right");
    vuMeters[2].setTitle ("Output level left");
    vuMeters[3].setTitle ("Output level right");

    setupPresetBar();
    setupPresetButtons();
    setupAboutPanel();

    // The listener is made after every control it updates and is registered only for the four
    // switch parameters.
    switchListener = std::make_unique<SwitchParameterListener> (*this);

    for (const auto& id : switchParameterIDs)
        processorRef.apvts.addParameterListener (id, switchListener.get());

    updateAccessibilityValues();

    // The background covers every pixel, so nothing behind the window need be drawn or cleared.
    setOpaque (true);
    // The fixed 1888:1032 aspect keeps every scaled rectangle in proportion; setSize comes last so
    // resized finds every child in place.
    setResizeLimits (layout::minimumWidth, layout::minimumHeight, layout::canvasWidth, layout::canvasHeight);
    getConstrainer()->setFixedAspectRatio ((double) layout::canvasWidth / (double) layout::canvasHeight);
    setResizable (true, true);
    setSize (initialWidth, initialHeight);
}

MiregliderAudioProcessorEditor::~MiregliderAudioProcessorEditor()
{
    stopTimer();

    // Listeners are removed before switchListener is released below, so the parameter tree never
    // calls a deleted listener.
    if (switchListener != nullptr)
        for (const auto& id : switchParameterIDs)
            processorRef.apvts.removeParameterListener (id, switchListener.get());

    bypassOverlay.reset();

    // Controls are detached from the member look-and-feels so none still refers to one when it is
    // destroyed.
    for (auto* button : presetButtons())
        button->setLookAndFeel (nullptr);

    aboutButton.setLookAndFeel (nullptr);

    for (auto& trim : trims)
        trim.setLookAndFeel (nullptr);

    if (auto* settings = getSettings())
    {
        // The final width and tooltip choice are stored so the next window opens the same way.
        settings->setValue (sizeRatioKey, (double) getWidth() / layout::canvasWidth);
        settings->setValue (tooltipsEnabledKey, tooltipsEnabled);
    }

    switchListener.reset();
}

// The common file is used; the true argument makes the framework return the per-user file instead
// when the common one is read-only.
juce::PropertiesFile* MiregliderAudioProcessorEditor::getSettings() { return appProperties.getCommonSettings (true); }

std::array<juce::TextButton*, 6> MiregliderAudioProcessorEditor::presetButtons() noexcept
{
    return { &prevButton, &nextButton, &saveButton, &deleteButton, &compareAButton, &compareBButton };
}

float MiregliderAudioProcessorEditor::getRawParameterValue (const char* parameterID) const
{
    // Unknown IDs read as 0.
    if (auto* value = processorRef.apvts.getRawParameterValue (parameterID))
        return value->load();

    return 0.0f;
}

void MiregliderAudioProcessorEditor::useArtwork (std::shared_ptr<const EditorArtwork::Set> art)
{
    // The set is held by shared pointer, which keeps alive the knob strips that the frame hooks
    // below refer to. artworkRequestWidth takes the set's width so followArtworkToWindowSize
    // compares later widths against what is drawn.
    artwork = std::move (art);
    backgroundImage = artwork->background;
    artworkRequestWidth = artwork->windowWidth;
    giveVisualizerThePictureBehind();

    for (size_t i = 0; i < knobs.size(); ++i)
    {
        auto& strip = *artwork->knobStrips[(size_t) knobSpecs[i].strip];
        knobs[i].setFilmStrip (strip.image(), EditorArtwork::knobFrames);
        knobs[i].beforeDrawingFrame = nullptr;

        // While a strip is incomplete, each knob asks for the one frame it is about to draw;
        // adoptCompletedKnobStrips later drops this hook.
        if (! strip.isComplete())
            knobs[i].beforeDrawingFrame = [&strip] (int frame) { strip.prepareFrame (frame); };
    }
}

void MiregliderAudioProcessorEditor::giveVisualizerThePictureBehind()
{
    // Only while the background is drawn pixel for pixel; while a new size settles it is scaled.
    const auto area = visualizer.getBounds();

    // The visualizer gets the background pixels under its bounds only when the image is exactly
    // the window's size and covers those bounds; otherwise it gets an empty image.
    if (backgroundImage.getWidth() == getWidth() && backgroundImage.getHeight() == getHeight() && ! area.isEmpty()
        && backgroundImage.getBounds().contains (area))
        visualizer.setPictureBehind (backgroundImage.getClippedImage (area));
    else
        visualizer.setPictureBehind ({});
}

void MiregliderAudioProcessorEditor::adoptCompletedKnobStrips()
{
    for (size_t i = 0; i < knobs.size(); ++i)
    {
        // Knobs without a hook already draw from complete strips.
        if (knobs[i].beforeDrawingFrame == nullptr)
            continue;

        // The same pictures, so nothing needs repainting.
        if (auto& strip = *artwork->knobStrips[(size_t) knobSpecs[i].strip]; strip.isComplete())
        {
            knobs[i].setFilmStrip (strip.image(), EditorArtwork::knobFrames);
            knobs[i].beforeDrawingFrame = nullptr;
        }
    }
}

int MiregliderAudioProcessorEditor::artworkWidthForWindow() const
{
    // On a display that scales windows up, the pictures are made for its pixels, not the window's
    // points: the host's transform, the app-wide scale and the display's own factor.
    // (Asking whether the window is showing would ask the display server every tick; without a
    // window on the desktop the scale comes out as 1 anyway.)
    auto scale = juce::Component::getApproximateScaleFactorForComponent (this) * juce::Desktop::getInstance().getGlobalScaleFactor();

    if (auto* peer = getPeer())
        scale *= (float) peer->getPlatformScaleFactor();

    // Scales below 1 are ignored: a 944-point window at factor 2 wants 1888 pixels, at factor 0.8
    // still 944.
    return juce::roundToInt ((float) getWidth() * juce::jmax (1.0f, scale));
}

void MiregliderAudioProcessorEditor::followArtworkToWindowSize()
{
    // Until then the pictures of the previous size are drawn scaled. Waiting for the size to settle
    // keeps a drag of the resize corner from decoding at every step.
    constexpr int settleTicks = 10;
    const auto wanted = artworkWidthForWindow();

    // A tick at the drawn width resets the count, so only ten consecutive ticks at another width,
    // about a third of a second, lead to a request.
    if (wanted == artworkRequestWidth || getWidth() <= 0)
    {
        ticksAtThisWidth = 0;
        return;
    }

    if (++ticksAtThisWidth < settleTicks)
        return;

    ticksAtThisWidth = 0;
    // Set before the set exists, so later ticks do not request the same width again while it is
    // being made.
    artworkRequestWidth = wanted;
    // Making a set can take long, so it runs on its own thread. Assigning a new future to
    // artworkRequest waits for the previous request, as a std::async future's destructor does.
    artworkRequest = std::async (std::launch::async,
                                 [wanted, safeThis = juce::Component::SafePointer<MiregliderAudioProcessorEditor> (this)]
                                 {
                                     auto set = EditorArtwork::forWindowWidth (wanted);
                                     juce::MessageManager::callAsync (
                                         [safeThis, set = std::move (set)]() mutable
                                         {
                                             // A set is used only if the window still wants its
                                             // width; otherwise it is dropped, and the next
                                             // settled width asks again.
                                             if (safeThis != nullptr && safeThis->artworkWidthForWindow() == set->windowWidth)
                                             {
                                                 safeThis->useArtwork (std::move (set));
                                                 safeThis->repaint();
                                             }
                                         });
                                 });
}

//==============================================================================
void MiregliderAudioProcessorEditor::setupKnobs()
{
    // Knobs get only display settings here; their film strips came from useArtwork.
    for (size_t i = 0; i < knobs.size(); ++i)
    {
        const auto& spec = knobSpecs[i];
        auto& knob = knobs[i];
        knob.setTextValueSuffix (spec.suffix);

        if (spec.slowDrag)
            knob.setMouseDragSensitivity (300);

        knob.setTitle (spec.title);
        knob.setDescription (spec.tooltip);
        addAndMakeVisible (knob);
    }

    for (size_t i = 0; i < trims.size(); ++i)
    {
        const auto& spec = trimSpecs[i];
        auto& trim = trims[i];
        trim.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
        trim.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
        // A double-click returns each trim to its spec's value, e.g. 0 dB for the gains and 20000
        // Hz for low-pass.
        trim.setDoubleClickReturnValue (true, spec.resetValue);
        trim.setTextValueSuffix (spec.suffix);
        trim.setLookAndFeel (&trimLookAndFeels[(size_t) spec.lookAndFeel]);
        trim.setTitle (spec.title);
        trim.setDescription (spec.tooltip);
        addAndMakeVisible (trim);
    }

    for (size_t i = 0; i < trimCaptions.size(); ++i)
        setupTrimLabel (trimCaptions[i], layout::trimCaptions[i].text);
}

void MiregliderAudioProcessorEditor::setupButtons()
{
    modeSwitch.setStripImage (artwork->switchStrips[EditorArtwork::modeStrip], 144);
    syncToggle.setStripImage (artwork->switchStrips[EditorArtwork::syncStrip], 224);
    colorToggle.setStripImage (artwork->switchStrips[EditorArtwork::colorStrip], 141);
    bypassToggle.setStripImage (artwork->switchStrips[EditorArtwork::bypassStrip], 34);

    // Frames map values in different directions: sync frame 0 means tempo sync on, while colour
    // and bypass frame 1 means on; mode's raw value is its index 0..2.
    modeSwitch.setCurrentIndex (juce::jlimit (0, 2, (int) getRawParameterValue ("mode")));
    syncToggle.setCurrentIndex (getRawParameterValue ("tempo_sync") > 0.5f ? 0 : 1);
    colorToggle.setCurrentIndex (getRawParameterValue ("color") > 0.5f ? 1 : 0);
    bypassToggle.setCurrentIndex (getRawParameterValue ("bypass") > 0.5f ? 1 : 0);

    modeSwitch.onStateChange = [this] (int index)
    {
        // The three mode positions become normalised 0, 0.5 and 1.
        setParameterFromSwitch ("mode", (float) index * 0.5f);
        updateControlVisibility();
        updateAccessibilityValues();
    };

    syncToggle.onStateChange = [this] (int index)
    {
        setParameterFromSwitch ("tempo_sync", index > 0 ? 0.0f : 1.0f);
        updateControlVisibility();
        updateAccessibilityValues();
    };

    colorToggle.onStateChange = [this] (int index)
    {
        setParameterFromSwitch ("color", index < 1 ? 0.0f : 1.0f);
        updateAccessibilityValues();
    };

    bypassToggle.onStateChange = [this] (int index) { bypassSwitchChanged (index); };

    modeSwitch.setTitle ("Mode");
    syncToggle.setTitle ("Free or tempo sync");
    colorToggle.setTitle ("Vintage or modern colour");
    bypassToggle.setTitle ("Bypass");

    for (auto* control : std::initializer_list<juce::Component*> { &modeSwitch, &syncToggle, &colorToggle, &bypassToggle })
        addAndMakeVisible (control);

    // A window opened while bypassed shows the overlay at once.
    if (getRawParameterValue ("bypass") > 0.5f)
        showBypassOverlay();
}

void MiregliderAudioProcessorEditor::setupAttachments()
{
    // attachments holds the knobs first, then the trims at knobs.size() + i; timerCallback polls
    // every one.
    for (size_t i = 0; i < knobs.size(); ++i)
    {
        attachments[i] = std::make_unique<saltmeadow::PolledSliderAttachment> (processorRef.apvts, knobSpecs[i].parameterID, knobs[i]);

        // The sync rate text depends on the mode switch, which is read each time the text is made.
        if (i == syncRateKnob)
            knobs[i].textFromValueFunction = [this] (double value) { return syncRateText (modeSwitch.getCurrentIndex(), value); };
    }

    for (size_t i = 0; i < trims.size(); ++i)
        attachments[knobs.size() + i] = std::make_unique<saltmeadow::PolledSliderAttachment> (processorRef.apvts, trimSpecs[i].parameterID,
                                                                                              trims[i]);
}

void MiregliderAudioProcessorEditor::setupMidiLearnHandlers()
{
    // Every knob and trim routes its learn request, with its parameter ID, to the editor's
    // showMidiLearnMenu.
    auto requestHandler = [this] (juce::Component* control, const juce::String& parameterID) { showMidiLearnMenu (control, parameterID); };

    for (size_t i = 0; i < knobs.size(); ++i)
    {
        knobs[i].parameterID = knobSpecs[i].parameterID;
        knobs[i].onMidiLearnRequest = requestHandler;
    }

    for (size_t i = 0; i < trims.size(); ++i)
    {
        trims[i].parameterID = trimSpecs[i].parameterID;
        trims[i].onMidiLearnRequest = requestHandler;
    }
}

void MiregliderAudioProcessorEditor::setupLabel (juce::Label& label, const juce::String& text, bool isSmallFont)
{
    label.setText (text, juce::dontSendNotification);
    label.setColour (juce::Label::textColourId, juce::Colours::black);
    label.setJustificationType (juce::Justification::centred);

    const auto baseSize = isSmallFont ? smallCaptionSize : largeCaptionSize;
    // Before the window has a width, fonts are made at half scale, so a large caption starts at
    // 21.5; updateLabelFonts replaces them once resized runs.
    const auto k = getWidth() < 1 ? 0.5f : (float) getWidth() / (float) layout::canvasWidth;
    label.setFont (juce::Font (baseSize * k, juce::Font::plain).withExtraKerningFactor (0.15f));

    label.getProperties().set (baseFontSizeProperty, (double) baseSize);
    label.getProperties().set (isSmallFontProperty, isSmallFont);
    addAndMakeVisible (label);
}

void MiregliderAudioProcessorEditor::setupTrimLabel (juce::Label& label, const juce::String& text)
{
    label.setText (text, juce::dontSendNotification);
    label.setColour (juce::Label::textColourId, juce::Colours::white.withAlpha ((juce::uint8) 0xd9));
    label.setJustificationType (juce::Justification::centred);

    // The unsized fallback of 14 equals 28 at the half-size default.
    const auto height = getWidth() <= 0 ? 14.0f : (float) getWidth() / (float) layout::canvasWidth * trimCaptionSize;
    label.setFont (trimCaptionFont (height));

    label.getProperties().set (baseFontSizeProperty, (double) trimCaptionSize);
    label.getProperties().set (isSmallFontProperty, false);
    label.getProperties().set (isTrimLabelProperty, true);
    addAndMakeVisible (label);
}

void MiregliderAudioProcessorEditor::setupTooltips()
{
    tooltipLabel.setColour (juce::Label::textColourId, juce::Colours::white.withAlpha ((juce::uint8) 0xcc));
    tooltipLabel.setJustificationType (juce::Justification::centredLeft);
    // This size is replaced by 35 times the scale in resized.
    tooltipLabel.setFont (juce::Font (14.0f, juce::Font::plain));
    tooltipLabel.setTitle ("Help");
    addAndMakeVisible (tooltipLabel);

    // Tooltips are on when nothing is stored.
    if (auto* settings = getSettings())
        tooltipsEnabled = settings->getBoolValue (tooltipsEnabledKey, true);

    tooltipButton.setToggleState (tooltipsEnabled, juce::dontSendNotification);
    tooltipButton.onClick = [this]
    {
        tooltipsEnabled = tooltipButton.getToggleState();

        if (auto* settings = getSettings())
            settings->setValue (tooltipsEnabledKey, tooltipsEnabled);

        // Turning tooltips off clears any line being shown.
        if (! tooltipsEnabled)
            tooltipLabel.setText ({}, juce::dontSendNotification);
    };
    addAndMakeVisible (tooltipButton);

    for (size_t i = 0; i < knobs.size(); ++i)
        addTooltip (knobs[i], knobSpecs[i].tooltip);

    addTooltip (modeSwitch, switchTooltips[0]);
    addTooltip (syncToggle, switchTooltips[1]);
    addTooltip (colorToggle, switchTooltips[2]);
    addTooltip (bypassToggle, switchTooltips[3]);

    for (size_t i = 0; i < trims.size(); ++i)
        addTooltip (trims[i], trimSpecs[i].tooltip);
}

void MiregliderAudioProcessorEditor::setupPresetBar()
{
    presetBar = std::make_unique<ModernPresetSelectorWrapper> (&processorRef.presetManager, &processorRef.undoManager, nullptr);
    presetBar->presetSelector.editor = this;
    presetBar->refresh();
    addAndMakeVisible (*presetBar);

    addTooltip (presetBar->undoButton, "UNDO: Revert last parameter change");
    addTooltip (presetBar->redoButton, "REDO: Restore previously undone change");
    addTooltip (presetBar->diceButton, "DICE: Randomize parameters for new sounds");
    addTooltip (presetBar->heartButton, "FAVORITE: Add or remove preset from favorites");
}

void MiregliderAudioProcessorEditor::setupPresetButtons()
{
    const auto buttons = presetButtons();

    for (size_t i = 0; i < buttons.size(); ++i)
    {
        auto& button = *buttons[i];
        button.setButtonText (presetButtonTexts[i]);
        button.setLookAndFeel (&presetButtonLookAndFeel);
        button.setTitle (presetButtonTitles[i]);
        button.setDescription (presetButtonTooltips[i]);
    }

    prevButton.onClick = [this] { previousPresetClicked(); };
    nextButton.onClick = [this] { nextPresetClicked(); };
    saveButton.onClick = [this] { savePresetClicked(); };
    deleteButton.onClick = [this] { deletePresetClicked(); };
    compareAButton.onClick = [this] { compareAClicked(); };
    compareBButton.onClick = [this] { compareBClicked(); };

    for (size_t i = 0; i < buttons.size(); ++i)
    {
        addTooltip (*buttons[i], presetButtonTooltips[i]);
        addAndMakeVisible (*buttons[i]);
    }

    // Exactly one of A and B is styled active; A starts active.
    abCompare.onActiveSlotChanged = [this] (bool aIsActive)
    {
        styleABButton (compareAButton, aIsActive);
        styleABButton (compareBButton, ! aIsActive);
    };
    styleABButton (compareAButton, true);
    styleABButton (compareBButton, false);

    presetActions = createPresetActions();
}

void MiregliderAudioProcessorEditor::setupAboutPanel()
{
    aboutButton.setLookAndFeel (&websiteButtonLookAndFeel);
    // The about button never takes keyboard focus.
    aboutButton.setWantsKeyboardFocus (false);
    aboutButton.setMouseClickGrabsKeyboardFocus (false);
    aboutButton.setTitle ("About Ovalmist");

    aboutDialog = std::make_unique<AboutDialog>();
    aboutDialog->setVisible (false);
    addChildComponent (*aboutDialog);
    aboutDialog->onClose = [this] { aboutDialog->setVisible (false); };

    aboutButton.onClick = [this]
    {
        // Each click toggles the panel; when shown it is centred at its fixed size, e.g. at (312,
        // 138) in a 944 x 516 window, and brought to the front.
        aboutDialog->setVisible (! aboutDialog->isVisible());

        if (aboutDialog->isVisible())
        {
            aboutDialog->setBounds ((getWidth() - layout::aboutPanelWidth) / 2, (getHeight() - layout::aboutPanelHeight) / 2,
                                    layout::aboutPanelWidth, layout::aboutPanelHeight);
            aboutDialog->toFront (false);
        }
    };

    // Only the button itself, not its children, shows this tooltip.
    addTooltip (aboutButton, "Click for About and Plugin Info", false);
    addAndMakeVisible (aboutButton);
}

bool MiregliderAudioProcessorEditor::showTooltipFor (const juce::String& parameterID)
{
    // Looks the ID up among knobs, then trims, then switches, and shows the first match; returns
    // false only when none matches. With tooltips off the line is cleared, but true is still
    // returned.
    auto show = [this] (const juce::String& text)
    {
        tooltipLabel.setText (tooltipsEnabled ? text : juce::String(), juce::dontSendNotification);
        return true;
    };

    for (const auto& spec : knobSpecs)
        if (parameterID == spec.parameterID)
            return show (spec.tooltip);

    for (const auto& spec : trimSpecs)
        if (parameterID == spec.parameterID)
            return show (spec.tooltip);

    const auto switchIndex = switchParameterIDs.indexOf (parameterID);

    if (switchIndex < 0)
        return false;

    return show (switchTooltips[(size_t) switchIndex]);
}

void MiregliderAudioProcessorEditor::addTooltip (juce::Component& control, const juce::String& text, bool includeChildren)
{
    // Listeners live in tooltipListeners for the editor's lifetime; each call adds one, so a
    // control given two tooltips gets two listeners.
    tooltipListeners.push_back (std::make_unique<TooltipMouseListener> (*this, text));
    control.addMouseListener (tooltipListeners.back().get(), includeChildren);
}

//==============================================================================
void MiregliderAudioProcessorEditor::paint (juce::Graphics& g)
{
    if (backgroundImage.isValid())
    {
        // The pictures may be made for exactly this size; then the canvas is the whole image.
        if (backgroundImage.getWidth() == getWidth() && backgroundImage.getHeight() == getHeight())
            g.drawImageAt (backgroundImage, 0, 0);
        else if (backgroundImage.getWidth() == layout::backgroundWidth)
            g.drawImage (backgroundImage, 0, 0, getWidth(), getHeight(), layout::canvasOffsetX, layout::canvasOffsetY, layout::canvasWidth,
                         layout::canvasHeight);
        else
            g.drawImage (backgroundImage, getLocalBounds().toFloat());

        return;
    }

    // Without a valid background, a dark fill and a centred title are drawn.
    g.fillAll (juce::Colour (0xff2a2a2a));
    g.setColour (juce::Colours::white);
    g.setFont (juce::Font (24.0f));
    g.drawText ("OvalMist", getLocalBounds(), juce::Justification::centred, true);
}

void MiregliderAudioProcessorEditor::resized()
{
    // Rectangles scale by width / 1888: at 944 wide s is 0.5, and the feedback knob lands at (684,
    // 209, 141, 141).
    const auto s = (float) getWidth() / (float) layout::canvasWidth;

    // The ratio is stored at every resize, not only when the window closes.
    if (auto* settings = getSettings())
        settings->setValue (sizeRatioKey, (double) getWidth() / layout::canvasWidth);

    for (size_t i = 0; i < knobs.size(); ++i)
        knobs[i].setBounds (knobSpecs[i].rect.scaled (s));

    modeSwitch.setBounds (layout::modeSwitch.scaled (s));
    syncToggle.setBounds (layout::syncToggle.scaled (s));
    colorToggle.setBounds (layout::colourToggle.scaled (s));
    bypassToggle.setBounds (layout::bypassToggle.scaled (s));

    const auto& insets = layout::bypassImageInsets;
    // The insets scale with the rest; at s 0.5 they become 20, 20, 0, 70.
    bypassToggle.setImageInsets ((int) ((float) insets[0] * s), (int) ((float) insets[1] * s), (int) ((float) insets[2] * s),
                                 (int) ((float) insets[3] * s));

    for (size_t i = 0; i < trims.size(); ++i)
    {
        trims[i].setBounds (layout::trimKnobs[i].scaled (s));
        trimCaptions[i].setBounds (layout::trimCaptions[i].rect.scaled (s));
    }

    for (size_t i = 0; i < captions.size(); ++i)
        captions[i].setBounds (layout::captions[i].rect.scaled (s));

    modeLabelsBackground.setBounds (layout::modeLabelsBackground.scaled (s));

    for (size_t i = 0; i < colorMarkers.size(); ++i)
        colorMarkers[i]->setBounds (layout::modeMarkers[i].scaled (s));

    visualizer.setBounds (layout::visualizer.scaled (s));
    // Refreshed after the visualizer moves, since the picture behind it depends on its bounds.
    giveVisualizerThePictureBehind();

    for (size_t i = 0; i < vuMeters.size(); ++i)
        vuMeters[i].setBounds (layout::meters[i].scaled (s));

    if (presetBar != nullptr)
        presetBar->setBounds (layout::presetBar.scaled (s));

    const auto buttons = presetButtons();

    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->setBounds (layout::presetButtons[i].scaled (s));

    aboutButton.setBounds (layout::aboutButton.scaled (s));
    tooltipButton.setBounds (layout::tooltipButton.scaled (s));
    tooltipLabel.setBounds (layout::tooltipLine.scaled (s));

    // The mode-label frame goes behind everything, and the bypass overlay, when present, covers
    // the whole window on top.
    modeLabelsBackground.toBack();

    if (bypassOverlay != nullptr)
    {
        bypassOverlay->setBounds (getLocalBounds());
        bypassOverlay->toFront (false);
    }

    const juce::Font tooltipFont (35.0f * s, juce::Font::plain);

    // Fonts are set only when they differ from the current ones.
    if (tooltipLabel.getFont() != tooltipFont)
        tooltipLabel.setFont (tooltipFont);

    updateLabelFonts();
}

void MiregliderAudioProcessorEditor::updateLabelFonts()
{
    const auto s = (float) getWidth() / (float) layout::canvasWidth;

    auto update = [s] (juce::Label& label)
    {
        const auto& settings = label.getProperties();
        // Labels without the base-size property fall back to 24; a smallBold caption at s 0.5 gets
        // a 14.4 bold font.
        const auto size = (float) (double) settings.getWithDefault (baseFontSizeProperty, (double) smallCaptionSize) * s;

        const auto font = (bool) settings.getWithDefault (isTrimLabelProperty, false)
            ? trimCaptionFont (size)
            : juce::Font (size, (bool) settings.getWithDefault (fontBoldProperty, false) ? juce::Font::bold : juce::Font::plain)
                  .withExtraKerningFactor (0.15f);

        if (label.getFont() != font)
            label.setFont (font);
    };

    for (auto& caption : captions)
        update (caption);

    for (auto& caption : trimCaptions)
        update (caption);
}

//==============================================================================
void MiregliderAudioProcessorEditor::timerCallback()
{
    // Switch changes are applied first so updateVisualizer reads the mode switch's new index.
    if (switchListener != nullptr)
        switchListener->applyPendingChanges();

    for (auto& attachment : attachments)
        attachment->applyPendingChange();

    updateVisualizer();

    const std::array<float, 4> levels { processorRef.inputLevelLeft.load(), processorRef.inputLevelRight.load(),
                                        processorRef.outputLevelLeft.load(), processorRef.outputLevelRight.load() };

    for (size_t i = 0; i < vuMeters.size(); ++i)
        vuMeters[i].setLevel (juce::jlimit (0.0f, 1.0f, levels[i]));

    // Each tick starts a new undo transaction, so parameter changes are grouped tick by tick.
    processorRef.undoManager.beginNewTransaction();
    adoptCompletedKnobStrips();
    followArtworkToWindowSize();
}

void MiregliderAudioProcessorEditor::updateVisualizer()
{
    saltmeadow::PhaserVisualizer::ControlValues values;
    // The mode comes from the switch rather than the parameter, so the display follows a click at
    // once.
    values.modeIndex = juce::jlimit (0, 2, modeSwitch.getCurrentIndex());
    values.tempoSync = getRawParameterValue ("tempo_sync");
    values.lfoFrequencyHz = getRawParameterValue ("lfo_frequency");
    values.syncRate = getRawParameterValue ("sync_rate");
    values.feedbackHpfCutoffHz = getRawParameterValue ("feedback_hpf_cutoff");
    values.attackMs = getRawParameterValue ("attack");
    values.releaseMs = getRawParameterValue ("release");
    values.phasePositionPercent = getRawParameterValue ("phase_position");
    values.feedbackDepthPercent = getRawParameterValue ("feedback_depth");
    values.stereoDriftPercent = getRawParameterValue ("stereo_drift");
    values.compressorAmountPercent = getRawParameterValue ("compressor_amount");

    // The audio thread publishes these once per block.
    const auto& sweep = processorRef.phaserLeft;
    values.currentVowel = sweep.currentVowelIndex.load();
    values.nextVowel = sweep.nextVowelIndex.load();
    values.vowelWeight = sweep.vowelWeight.load();
    values.sweepPosition = sweep.sweepPosition.load();
    values.bpm = processorRef.currentBpm.load();
    values.ppqPosition = processorRef.currentPpqPosition.load();

    visualizer.setControlValues (values);
}

void MiregliderAudioProcessorEditor::updateControlVisibility()
{
    // a is the mode index (0 oscillator, 1 envelope, 2 manual, as in updateAccessibilityValues);
    // free means sync frame 1.
    const auto a = modeSwitch.getCurrentIndex();
    const auto free = syncToggle.getCurrentIndex() == 1;

    auto setDimmed = [] (juce::Component& c, bool active)
    {
        const auto alpha = active ? 1.0f : 0.3f;

        if (c.getAlpha() != alpha)
            c.setAlpha (alpha);
    };

    // The rate place shows one knob: rate in oscillator free, sync rate in oscillator or manual
    // synced, attack in envelope, phase in manual free. E.g. mode 2 with sync on shows the sync
    // rate knob under the RATE caption.
    knobs[rateKnob].setVisible (a == 0 && free);
    knobs[syncRateKnob].setVisible (! free && (a == 0 || a == 2));
    captions[rateCaption].setVisible (a == 0 || (a == 2 && ! free));
    knobs[attackKnob].setVisible (a == 1);
    captions[atkCaption].setVisible (a == 1);
    knobs[phaseKnob].setVisible (a == 2 && free);
    captions[phaseCaption].setVisible (a == 2 && free);

    // Release stays visible but is enabled and fully opaque only in envelope mode; elsewhere it is
    // dimmed to 0.3.
    knobs[releaseKnob].setVisible (true);
    knobs[releaseKnob].setEnabled (a == 1);
    setDimmed (knobs[releaseKnob], a == 1);

    captions[relCaption].setVisible (true);
    captions[relCaption].setEnabled (true);
    setDimmed (captions[relCaption], a == 1);

    // Sync applies only in oscillator and manual modes.
    syncToggle.setEnabled (a == 0 || a == 2);
    setDimmed (syncToggle, a == 0 || a == 2);

    visualizer.mode = juce::jlimit (0, 2, a);
    visualizer.repaint();
}

void MiregliderAudioProcessorEditor::updateAccessibilityValues()
{
    static const juce::StringArray modeNames { "Oscillator", "Envelope", "Manual" };

    auto describe = [] (juce::Component& control, const juce::String& state)
    {
        // Accessibility clients are told only when the text actually changes.
        if (control.getDescription() == state)
            return;

        control.setDescription (state);

        if (auto* handler = control.getAccessibilityHandler())
            handler->notifyAccessibilityEvent (juce::AccessibilityEvent::valueChanged);
    };

    describe (modeSwitch, modeNames[juce::jlimit (0, 2, modeSwitch.getCurrentIndex())]);
    describe (syncToggle, syncToggle.getCurrentIndex() == 0 ? "Tempo sync" : "Free running");
    describe (colorToggle, colorToggle.getCurrentIndex() == 0 ? "Modern (NEW)" : "Vintage (OLD)");
    describe (bypassToggle, bypassToggle.getCurrentIndex() == 0 ? "Active" : "Bypassed");
}

//==============================================================================
void MiregliderAudioProcessorEditor::setParameterFromSwitch (const juce::String& parameterID, float normalisedValue)
{
    // Unknown IDs are ignored; the normalised value is passed on to the host.
    if (auto* parameter = processorRef.apvts.getParameter (parameterID))
        parameter->setValueNotifyingHost (normalisedValue);
}

void MiregliderAudioProcessorEditor::bypassSwitchChanged (int index)
{
    setParameterFromSwitch ("bypass", index > 0 ? 1.0f : 0.0f);

    // Turning bypass off removes the overlay on a later turn of the message loop; turning it on
    // makes one only if none exists.
    if (index < 1)
        removeBypassOverlayLater();
    else if (bypassOverlay == nullptr)
        showBypassOverlay();

    updateAccessibilityValues();
    repaint();
}

void MiregliderAudioProcessorEditor::showBypassOverlay()
{
    bypassOverlay = std::make_unique<BypassOverlay> (processorRef, juce::Component::SafePointer<MiregliderAudioProcessorEditor> (this));
    bypassOverlay->setVisible (true);
    addAndMakeVisible (*bypassOverlay);
    bypassOverlay->setBounds (getLocalBounds());
    bypassOverlay->toFront (false);
}

void MiregliderAudioProcessorEditor::removeBypassOverlayLater()
{
    if (bypassOverlay == nullptr)
        return;

    // The SafePointer keeps the deferred call from touching an editor deleted in the meantime.
    juce::MessageManager::callAsync (
        [safeThis = juce::Component::SafePointer<MiregliderAudioProcessorEditor> (this)]
        {
            if (safeThis != nullptr)
                safeThis->removeBypassOverlay();
        });
}

void MiregliderAudioProcessorEditor::removeBypassOverlay()
{
    bypassOverlay.reset();
    repaint();
}

void MiregliderAudioProcessorEditor::applySwitchParameter (const juce::String& parameterID, float newValue)
{
    // mirror keeps the index within the strip's frame count.
    auto mirror = [] (saltmeadow::FilmStripButton& control, int index)
    { control.setCurrentIndex (juce::jmin (index, control.getNumFrames() - 1)); };

    if (parameterID == "mode")
    {
        mirror (modeSwitch, juce::jlimit (0, modeSwitch.getNumFrames() - 1, (int) newValue));
        updateControlVisibility();
    }
    else if (parameterID == "tempo_sync")
    {
        // tempo_sync at or above 0.5 shows frame 0, as in setupButtons.
        mirror (syncToggle, newValue < 0.5f ? 1 : 0);
        updateControlVisibility();
    }
    else if (parameterID == "color")
    {
        mirror (colorToggle, newValue > 0.5f ? 1 : 0);
    }
    else if (parameterID == "bypass")
    {
        mirror (bypassToggle, newValue > 0.5f ? 1 : 0);
    }
    else
    {
        // Other IDs return before the accessibility update.
        return;
    }

    updateAccessibilityValues();
}

void MiregliderAudioProcessorEditor::SwitchParameterListener::parameterChanged (const juce::String& parameterID, float)
{
    // Only flags the switch as pending; timerCallback applies it, and on the message thread an
    // async update is triggered too, so calls from other threads never touch components.
    const auto index = switchParameterIDs.indexOf (parameterID);

    if (index < 0)
        return;

    pending[(size_t) index].store (true);

    if (juce::MessageManager::existsAndIsCurrentThread())
        triggerAsyncUpdate();
}

void MiregliderAudioProcessorEditor::SwitchParameterListener::applyPendingChanges()
{
    for (size_t i = 0; i < pending.size(); ++i)
    {
        // exchange clears the flag as it reads it, so several changes between ticks collapse into
        // one read of the parameter's current value.
        if (! pending[i].exchange (false))
            continue;

        const auto& id = switchParameterIDs[(int) i];
        if (auto* value = editor->processorRef.apvts.getRawParameterValue (id))
            editor->applySwitchParameter (id, value->load());
    }
}

//==============================================================================
void MiregliderAudioProcessorEditor::ModeLabelsBackground::paint (juce::Graphics& g)
{
    // Only a one-pixel black outline is drawn; the inside stays transparent.
    g.setColour (juce::Colours::black);
    g.drawRect (getLocalBounds().toFloat(), 1.0f);
}

void MiregliderAudioProcessorEditor::ColorMarker::paint (juce::Graphics& g) { g.fillAll (colour); }

void MiregliderAudioProcessorEditor::TooltipMouseListener::mouseEnter (const juce::MouseEvent&)
{
    // With tooltips off, entering a control clears the line instead of showing its text.
    editor->tooltipLabel.setText (editor->tooltipsEnabled ? tooltipText : juce::String(), juce::dontSendNotification);
}

void MiregliderAudioProcessorEditor::TooltipMouseListener::mouseExit (const juce::MouseEvent&)
{
    editor->tooltipLabel.setText ({}, juce::dontSendNotification);
}
