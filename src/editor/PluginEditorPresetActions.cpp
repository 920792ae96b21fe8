// The editor's preset, A/B compare and MIDI learn actions, kept apart from the window's layout and wiring
// so that they can grow on their own.
#include "PluginEditor.h"

void MiregliderAudioProcessorEditor::previousPresetClicked()
{
    // Not wired yet: loads the preset before the current one in the preset tree.
}

void MiregliderAudioProcessorEditor::nextPresetClicked()
{
    // Not wired yet: loads the preset after the current one in the preset tree.
}

void MiregliderAudioProcessorEditor::savePresetClicked()
{
    // Not wired yet: asks for a name and saves the current settings as a preset.
}

void MiregliderAudioProcessorEditor::deletePresetClicked()
{
    // Not wired yet: deletes the current preset's file.
}

void MiregliderAudioProcessorEditor::compareAClicked()
{
    // Not wired yet: stores the B slot and recalls the A slot.
}

void MiregliderAudioProcessorEditor::compareBClicked()
{
    // Not wired yet: stores the A slot and recalls the B slot.
}

void MiregliderAudioProcessorEditor::styleABButton (juce::TextButton&, bool)
{
    // Not wired yet: marks the active slot by the button's text colour.
}

void MiregliderAudioProcessorEditor::showMidiLearnMenu (juce::Component*, const juce::String&)
{
    // Not wired yet: opens the learn / show / remove menu for the parameter's controller binding.
}
