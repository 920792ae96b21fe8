#pragma once

#include <JuceHeader.h>

#include <array>
#include <atomic>
#include <future>
#include <memory>

#include "controls/FilmStripKnobWithPopup.h"
#include "controls/PhaserVisualizer.h"
#include "controls/PolledSliderAttachment.h"
#include "controls/SliderWithPopup.h"
#include "controls/ThreeWayModeSwitch.h"
#include "controls/TwoWayToggle.h"
#include "controls/VUMeter.h"
#include "editor/ABCompare.h"
#include "editor/AboutDialog.h"
#include "editor/BypassOverlay.h"
#include "editor/EditorArtwork.h"
#include "editor/InfoButton.h"
#include "editor/MidiLearnMenu.h"
#include "editor/PresetActions.h"
#include "engine/PluginProcessor.h"
#include "presets/ModernPresetSelectorWrapper.h"
#include "style/PresetButtonLookAndFeel.h"
#include "style/ThinRotaryKnobLookAndFeel.h"
#include "style/WebsiteButtonLookAndFeel.h"

/** The plug-in window: a fixed-aspect, resizable panel laid out from the base-canvas table of
    EditorLayout and scaled by width / 1888. It attaches the fifteen knobs to their parameters,
    mirrors the four switch parameters by hand, shows parameter changes made on other threads and
    feeds the visualiser and meters from a 33 ms timer,
    and keeps the window scale and the tooltip switch in a small settings file. */
class MiregliderAudioProcessorEditor : public juce::AudioProcessorEditor, private juce::Timer
{
public:
    /** The settings file every instance shares; tests and tools pass their own location. */
    static juce::PropertiesFile::Options defaultSettingsOptions();

    /** The window width stored in the settings file (944 when there is none), read without writing. */
    static int storedWindowWidth (const juce::PropertiesFile::Options& settingsOptions = defaultSettingsOptions());

    /** Called when a plug-in instance is made: in a session that can show windows, starts decoding the
        window's pictures in the background, so that the first window opens quickly. */
    static void prepareForOpening (juce::AudioProcessor::WrapperType wrapperType,
                                   const juce::PropertiesFile::Options& settingsOptions = defaultSettingsOptions());

    explicit MiregliderAudioProcessorEditor (MiregliderAudioProcessor& processor,
                                             const juce::PropertiesFile::Options& settingsOptions = defaultSettingsOptions());
    ~MiregliderAudioProcessorEditor() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    void updateVisualizer();
    void updateControlVisibility();

    /** Colours an A/B button so that its text marks the active slot. */
    void styleABButton (juce::TextButton& button, bool active);
    /** Opens the MIDI learn menu for a knob's parameter. */
    void showMidiLearnMenu (juce::Component* control, const juce::String& parameterID);

    // The window's parts, reachable for tests and the snapshot tool.
    enum KnobIndex
    {
        feedbackKnob,
        feedbackFrequencyKnob,
        dirtKnob,
        glazeKnob,
        mixKnob,
        rateKnob,
        syncRateKnob,
        attackKnob,
        phaseKnob,
        releaseKnob,
        numKnobs
    };
    enum TrimIndex
    {
        inputTrim,
        outputTrim,
        highPassTrim,
        lowPassTrim,
        outputCompTrim,
        numTrims
    };
    enum CaptionIndex
    {
        fdbkCaption,
        freqCaption,
        dirtCaption,
        glazeCaption,
        mixCaption,
        rateCaption,
        atkCaption,
        phaseCaption,
        relCaption,
        newCaption,
        oldCaption,
        oscCaption,
        envCaption,
        vowCaption,
        numCaptions
    };

    saltmeadow::FilmStripKnobWithPopup& getKnob (int index) { return knobs[(size_t) index]; }
    saltmeadow::SliderWithPopup& getTrim (int index) { return trims[(size_t) index]; }
    juce::Label& getCaption (int index) { return captions[(size_t) index]; }
    juce::Label& getTrimCaption (int index) { return trimCaptions[(size_t) index]; }
    saltmeadow::ThreeWayModeSwitch& getModeSwitch() { return modeSwitch; }
    saltmeadow::TwoWayToggle& getSyncToggle() { return syncToggle; }
    saltmeadow::TwoWayToggle& getColorToggle() { return colorToggle; }
    saltmeadow::TwoWayToggle& getBypassToggle() { return bypassToggle; }
    saltmeadow::PhaserVisualizer& getVisualizer() { return visualizer; }
    saltmeadow::VUMeter& getMeter (int index) { return vuMeters[(size_t) index]; }
    BypassOverlay* getBypassOverlay() const noexcept { return bypassOverlay.get(); }
    AboutDialog& getAboutDialog() { return *aboutDialog; }
    juce::TextButton& getAboutButton() { return aboutButton; }
    ModernPresetSelectorWrapper& getPresetBar() { return *presetBar; }
    /** "<", ">", "+", "-", "A", "B" by position. */
    juce::TextButton& getPresetButton (int index) { return *presetButtons()[(size_t) index]; }
    juce::Label& getTooltipLabel() { return tooltipLabel; }
    InfoButton& getTooltipButton() { return tooltipButton; }
    MidiLearnMenu& getMidiLearnMenu() { return midiLearnMenu; }
    ABCompare& getABCompare() { return abCompare; }
    bool areTooltipsEnabled() const noexcept { return tooltipsEnabled; }
    juce::PropertiesFile* getSettings();
    /** The pictures in use; they follow the window's width once a resize has settled. */
    const EditorArtwork::Set& getArtwork() const noexcept { return *artwork; }

    /** Deletes the bypass overlay now; only ever called from a posted message, never inside the
        overlay's own event handling. */
    void removeBypassOverlay();

    /** Shows the help line of the control of a parameter, as hovering it would; false for an unknown ID. */
    bool showTooltipFor (const juce::String& parameterID);

    /** One tick of the 33 ms timer: visualiser and meter feed, then a new undo transaction. */
    void timerTick() { timerCallback(); }

private:
    /** Mirrors the four switch parameters into their switches, on the message thread. */
    /** Mirrors the four switch parameters into the switches. A change only marks its switch: on the
        message thread it posts the update, while changes from the audio thread (which must not
        allocate, and posting a message does) wait for the editor's next timer tick. Either way the
        switch then shows the parameter's latest value. */
    class SwitchParameterListener : public juce::AudioProcessorValueTreeState::Listener, private juce::AsyncUpdater
    {
    public:
        explicit SwitchParameterListener (MiregliderAudioProcessorEditor& ownerEditor)
            : editor (&ownerEditor)
        {
        }
        ~SwitchParameterListener() override { cancelPendingUpdate(); }

        void parameterChanged (const juce::String& parameterID, float newValue) override;

        /** Shows the latest value of every switch marked since the last call. */
        void applyPendingChanges();

    private:
        void handleAsyncUpdate() override { applyPendingChanges(); }

        MiregliderAudioProcessorEditor* editor;
        std::array<std::atomic<bool>, 4> pending {};
    };

    /** Thin black frame behind the mode captions. */
    class ModeLabelsBackground : public juce::Component
    {
    public:
        void paint (juce::Graphics& g) override;
    };

    /** A bar in one mode's colour beside its caption. */
    class ColorMarker : public juce::Component
    {
    public:
        explicit ColorMarker (juce::Colour markerColour)
            : colour (markerColour)
        {
        }
        void paint (juce::Graphics& g) override;

    private:
        const juce::Colour colour;
    };

    /** Shows one control's help text in the tooltip line while the mouse is over it. */
    class TooltipMouseListener : public juce::MouseListener
    {
    public:
        TooltipMouseListener (MiregliderAudioProcessorEditor& ownerEditor, juce::String text)
            : editor (&ownerEditor),
              tooltipText (std::move (text))
        {
        }

        void mouseEnter (const juce::MouseEvent&) override;
        void mouseExit (const juce::MouseEvent&) override;

    private:
        MiregliderAudioProcessorEditor* editor;
        juce::String tooltipText;
    };

    void timerCallback() override;

    void setupKnobs();
    void setupButtons();
    void setupAttachments();
    void setupMidiLearnHandlers();
    void setupLabel (juce::Label& label, const juce::String& text, bool isSmallFont);
    void setupTrimLabel (juce::Label& label, const juce::String& text);
    void setupTooltips();
    void setupPresetBar();
    void setupPresetButtons();
    std::unique_ptr<PresetActions> createPresetActions();
    void setupAboutPanel();
    void updateLabelFonts();
    void applySwitchParameter (const juce::String& parameterID, float newValue);
    void setParameterFromSwitch (const juce::String& parameterID, float normalisedValue);
    void bypassSwitchChanged (int index);
    void showBypassOverlay();
    void removeBypassOverlayLater();
    void addTooltip (juce::Component& control, const juce::String& text, bool includeChildren = true);
    void useArtwork (std::shared_ptr<const EditorArtwork::Set> art);
    void adoptCompletedKnobStrips();
    void giveVisualizerThePictureBehind();
    void followArtworkToWindowSize();
    int artworkWidthForWindow() const;
    void updateAccessibilityValues();
    float getRawParameterValue (const char* parameterID) const;
    std::array<juce::TextButton*, 6> presetButtons() noexcept;

    // Preset and A/B actions of the six text buttons.
    void previousPresetClicked();
    void nextPresetClicked();
    void savePresetClicked();
    void deletePresetClicked();
    void compareAClicked();
    void compareBClicked();

    MiregliderAudioProcessor& processorRef;
    juce::ApplicationProperties appProperties;

    std::shared_ptr<const EditorArtwork::Set> artwork;
    juce::Image backgroundImage;
    std::future<void> artworkRequest; // pictures for a new window size, decoded in the background
    int artworkRequestWidth = 0;
    int ticksAtThisWidth = 0;

    std::array<saltmeadow::FilmStripKnobWithPopup, numKnobs> knobs;
    saltmeadow::ThreeWayModeSwitch modeSwitch;
    saltmeadow::TwoWayToggle syncToggle, colorToggle, bypassToggle;
    saltmeadow::PhaserVisualizer visualizer;
    std::array<juce::Label, numCaptions> captions;
    std::array<std::unique_ptr<ColorMarker>, 3> colorMarkers;
    ModeLabelsBackground modeLabelsBackground;
    std::array<saltmeadow::SliderWithPopup, numTrims> trims;
    std::array<juce::Label, numTrims> trimCaptions;
    std::array<saltmeadow::VUMeter, 4> vuMeters;
    // Changes from other threads reach the knobs on the timer tick, without posting (see the class).
    std::array<std::unique_ptr<saltmeadow::PolledSliderAttachment>, (size_t) numKnobs + (size_t) numTrims> attachments;
    std::unique_ptr<BypassOverlay> bypassOverlay;
    juce::Label tooltipLabel;
    InfoButton tooltipButton;
    bool tooltipsEnabled = true;
    std::vector<std::unique_ptr<TooltipMouseListener>> tooltipListeners;
    std::unique_ptr<ModernPresetSelectorWrapper> presetBar;
    juce::TextButton prevButton, nextButton, saveButton, deleteButton, compareAButton, compareBButton;
    juce::TextButton aboutButton;
    std::unique_ptr<AboutDialog> aboutDialog;

    saltmeadow::PresetButtonLookAndFeel presetButtonLookAndFeel;
    saltmeadow::WebsiteButtonLookAndFeel websiteButtonLookAndFeel;
    std::array<saltmeadow::ThinRotaryKnobLookAndFeel, 4> trimLookAndFeels;

    ABCompare abCompare { processorRef };
    std::unique_ptr<PresetActions> presetActions;
    MidiLearnMenu midiLearnMenu { processorRef, *this };

    std::unique_ptr<SwitchParameterListener> switchListener;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MiregliderAudioProcessorEditor)
};
