/*
 * A dark layer over the whole window, shown while bypassed. A click or an accessibility press
 * clears the bypass parameter and sets the editor's bypass toggle to index 0. It then posts a
 * message asking the editor to remove the overlay on a later pass of the message loop.
 */
#include "BypassOverlay.h"

#include "editor/PluginEditor.h"

BypassOverlay::BypassOverlay (MiregliderAudioProcessor& processorToUse,
                              juce::Component::SafePointer<MiregliderAudioProcessorEditor> editorToUse)
    : processor (processorToUse),
      editor (std::move (editorToUse))
{
    // The accessible title and description repeat the painted words for screen readers.
    setTitle ("Bypassed");
    setDescription ("click anywhere to activate");
}

void BypassOverlay::paint (juce::Graphics& g)
{
    const auto w = getWidth();
    const auto h = getHeight();

    g.fillAll (juce::Colour (0xbf000000));

    g.setColour (juce::Colour (0xe6ffffff));
    g.setFont (juce::Font (32.0f, juce::Font::bold));
    g.drawText ("BYPASSED", 0, h / 2 - 20, w, 40, juce::Justification::centred, true);

    g.setColour (juce::Colour (0x66ffffff));
    g.setFont (juce::Font (14.0f, juce::Font::plain));
    g.drawText ("click anywhere to activate", 0, h / 2 + 15, w, 30, juce::Justification::centred, true);
}

void BypassOverlay::mouseDown (const juce::MouseEvent&) { activate(); }

void BypassOverlay::activate()
{
    // Going through setValueNotifyingHost lets the host see the change; if no parameter has this
    // ID, this step is skipped.
    if (auto* bypass = processor.apvts.getParameter ("bypass"))
        bypass->setValueNotifyingHost (0.0f);

    // The editor pointer becomes null once the editor is deleted, which makes this step a no-op.
    if (editor != nullptr)
        editor->getBypassToggle().setCurrentIndex (0);

    // This overlay is still inside its own event handling here.
    juce::MessageManager::callAsync (
        [safeEditor = editor]
        {
            // Checked again when the message runs, since the editor may close between the post and
            // the call.
            if (safeEditor != nullptr)
                safeEditor->removeBypassOverlay();
        });
}

std::unique_ptr<juce::AccessibilityHandler> BypassOverlay::createAccessibilityHandler()
{
    // The press action calls activate, so it behaves exactly like a click.
    return std::make_unique<juce::AccessibilityHandler> (
        *this, juce::AccessibilityRole::button,
        juce::AccessibilityActions().addAction (juce::AccessibilityActionType::press, [this] { activate(); }));
}
