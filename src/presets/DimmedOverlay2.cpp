#include "presets/DimmedOverlay2.h"

void DimmedOverlay2::paint (juce::Graphics& g) { g.fillAll (juce::Colours::black.withAlpha (alpha)); }

void DimmedOverlay2::mouseDown (const juce::MouseEvent&)
{
    // Closing the menu destroys this overlay, so it must not happen inside its own mouse callback.
    juce::MessageManager::callAsync (
        [safeThis = juce::Component::SafePointer<DimmedOverlay2> (this)]
        {
            if (safeThis != nullptr && safeThis->onClick)
                safeThis->onClick();
        });
}
