#pragma once

#include <JuceHeader.h>

class MiregliderAudioProcessor;
class MiregliderAudioProcessorEditor;

/** Darkens the whole window while the plug-in is bypassed; a click anywhere switches the effect on
    again. It takes every click inside its bounds, so the controls under it receive none. */
class BypassOverlay : public juce::Component
{
public:
    BypassOverlay (MiregliderAudioProcessor& processor, juce::Component::SafePointer<MiregliderAudioProcessorEditor> editor);

    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent& e) override;

    /** Switches the effect on and has the editor remove the overlay (later, never inside this call). */
    void activate();

private:
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

    MiregliderAudioProcessor& processor;
    juce::Component::SafePointer<MiregliderAudioProcessorEditor> editor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BypassOverlay)
};
