// The editor's preset, A/B compare and MIDI learn actions, kept apart from the window's layout and wiring.
// The work itself lives in PresetActions, ABCompare and MidiLearnMenu, which are tested without a window.
#include "PluginEditor.h"

#include "presets/ModernPresetSelectorWrapper.h"

std::unique_ptr<PresetActions> MiregliderAudioProcessorEditor::createPresetActions()
{
    auto& presets = processorRef.presetManager;
    PresetActions::PresetBar bar;
    bar.collectAllPresets = [&presets]
    {
        juce::Array<juce::File> all;
        ModernPresetSelectorWrapper::collectAllPresets (presets.presetsFolder, presets.presetExtension, all);
        return all;
    };
    bar.getCurrentPresetIndex = [this] { return presetBar != nullptr ? presetBar->getCurrentPresetIndex() : -1; };
    bar.findPresetFile = [&presets] (const juce::String& name)
    { return ModernPresetSelectorWrapper::findPresetFile (presets.presetsFolder, name, presets.presetExtension); };
    bar.refresh = [this]
    {
        if (presetBar != nullptr)
            presetBar->refresh();
    };
    return std::make_unique<PresetActions> (processorRef, *this, std::move (bar));
}

void MiregliderAudioProcessorEditor::previousPresetClicked() { presetActions->previousPreset(); }

void MiregliderAudioProcessorEditor::nextPresetClicked() { presetActions->nextPreset(); }

// Saving and deleting may open a dialog that runs its own message loop; they start after the click has
// finished, so that closing the window meanwhile never pulls the button out from under its callback.
void MiregliderAudioProcessorEditor::savePresetClicked()
{
    juce::MessageManager::callAsync (
        [safe = juce::Component::SafePointer<MiregliderAudioProcessorEditor> (this)]
        {
            if (safe != nullptr)
                safe->presetActions->savePreset();
        });
}

void MiregliderAudioProcessorEditor::deletePresetClicked()
{
    juce::MessageManager::callAsync (
        [safe = juce::Component::SafePointer<MiregliderAudioProcessorEditor> (this)]
        {
            if (safe != nullptr)
                safe->presetActions->deleteCurrentPreset();
        });
}

void MiregliderAudioProcessorEditor::compareAClicked() { abCompare.selectA(); }

void MiregliderAudioProcessorEditor::compareBClicked() { abCompare.selectB(); }

void MiregliderAudioProcessorEditor::styleABButton (juce::TextButton& button, bool active) { ABCompare::styleABButton (button, active); }

void MiregliderAudioProcessorEditor::showMidiLearnMenu (juce::Component* control, const juce::String& parameterID)
{
    midiLearnMenu.showMidiLearnMenu (control, parameterID);
}
