#pragma once

#include <JuceHeader.h>

#include <functional>

#include "style/DialogConfig.h"

class MiregliderAudioProcessor;

/** What the window's "<", ">", "+" and "-" buttons do: step through, save and delete preset files,
    asking through the styled dialog. The editor owns one and calls it from the button clicks. */
class PresetActions
{
public:
    /** The preset bar's lookups and refresh, for the presets folder and preset extension. */
    struct PresetBar
    {
        std::function<juce::Array<juce::File>()> collectAllPresets;
        std::function<int()> getCurrentPresetIndex;
        std::function<juce::File (const juce::String& name)> findPresetFile;
        std::function<void()> refresh;
    };

    using DialogRunner = std::function<saltmeadow::DialogResult (juce::Component* parent, const saltmeadow::DialogConfig&)>;

    /** `window` is the editor: dialogs dim its top-level component and end when it is deleted. */
    PresetActions (MiregliderAudioProcessor& processor, juce::Component& window, PresetBar bar);

    void previousPreset();
    void nextPreset();
    void savePreset();
    void deleteCurrentPreset();

    /** Why a typed name cannot become a preset file in `folder`, in one line; empty when it can
        (a blank name is left to the caller). */
    static juce::String reasonToRefuseName (const juce::String& typedName, const juce::File& folder, const juce::String& extension);

    static saltmeadow::DialogConfig saveDialogConfig();
    static saltmeadow::DialogConfig overwriteDialogConfig (const juce::String& presetName);
    static saltmeadow::DialogConfig saveFailedDialogConfig (const juce::String& presetName);
    static saltmeadow::DialogConfig deleteFailedDialogConfig (const juce::String& presetName);

    /** Shows the dialogs; the styled dialog unless replaced (tests answer without windows). */
    DialogRunner runDialog;

private:
    void stepPreset (bool forward);
    void refreshBar();
    saltmeadow::DialogResult ask (const saltmeadow::DialogConfig& config);

    MiregliderAudioProcessor& processor;
    juce::Component& window;
    PresetBar bar;

    JUCE_DECLARE_WEAK_REFERENCEABLE (PresetActions)
    JUCE_DECLARE_NON_COPYABLE (PresetActions)
};
