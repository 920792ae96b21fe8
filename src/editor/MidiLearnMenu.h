#pragma once

#include <JuceHeader.h>

#include <memory>
#include <optional>

#include "style/MidiLearnMenuLookAndFeel.h"

class MiregliderAudioProcessor;

/** A knob's MIDI learn pop-up menu and the status label shown while a controller is learned.
    The editor owns one and opens it from the knobs' learn requests. */
class MidiLearnMenu
{
public:
    enum ItemIds
    {
        learnItem = 1,
        mappedControllerItem = 2,
        removeMappingItem = 3
    };

    /** `editor` hosts the status label and must outlive this object. */
    MidiLearnMenu (MiregliderAudioProcessor& processor, juce::Component& editor);
    ~MidiLearnMenu();

    /** Opens the menu above `control`; returns at once. */
    void showMidiLearnMenu (juce::Component* control, const juce::String& parameterID);

    /** The entries for the parameter's current mapping. */
    juce::PopupMenu buildMenu (const juce::String& parameterID);

    /** The entries for a parameter bound to `controller` (or to none). */
    static juce::PopupMenu buildMenuFor (std::optional<int> controller, juce::LookAndFeel& menuLook);

    /** What choosing an entry does; 0 (dismissed) and unknown IDs do nothing. */
    void handleMenuResult (int itemId, juce::Component* control, const juce::String& parameterID);

    /** Shows the waiting label next to `control` and arms the processor's learn for the parameter. */
    void startLearn (juce::Component* control, const juce::String& parameterID);

    /** Where the status label goes for a control with these bounds in editor coordinates. */
    static juce::Rectangle<int> statusLabelBounds (juce::Rectangle<int> controlInEditor, int editorWidth);

    /** The black "waiting" label of a new learn, and its green "mapped" form. */
    static std::shared_ptr<juce::Label> createStatusLabel();
    static void showMapped (juce::Label& label, int controller);

    /** The label of the most recent learn while it is on screen, else null. */
    juce::Label* getStatusLabel() const;

    saltmeadow::MidiLearnMenuLookAndFeel lookAndFeel;

    int learnTimeoutMs = 10000;
    int confirmationMs = 1000;

private:
    MiregliderAudioProcessor& processor;
    juce::Component& editor;
    std::shared_ptr<juce::Label> currentLabel;

    JUCE_DECLARE_WEAK_REFERENCEABLE (MidiLearnMenu)
    JUCE_DECLARE_NON_COPYABLE (MidiLearnMenu)
};
