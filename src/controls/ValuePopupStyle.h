#pragma once

#include <JuceHeader.h>

namespace saltmeadow::ValuePopupStyle
{
/** Where a value pop-up of the given size goes: centred 5 px above the control, kept 5 px inside the
    ancestor's left, right and top edges. `controlInAncestor` is the control's bounds in the coordinates
    of the ancestor that hosts the pop-up; a control centre left of `leftThreshold` pins the pop-up left. */
juce::Rectangle<int> placeAbove (juce::Rectangle<int> controlInAncestor, int ancestorWidth, int popupWidth, int popupHeight,
                                 int leftThreshold);

/** Dark rounded box with the value text centred on one line. */
void paint (juce::Graphics& g, juce::Rectangle<int> localBounds, const juce::String& text);

/** Fades a freshly placed pop-up in, unless it is already fully shown. */
void fadeIn (juce::ComponentAnimator& animator, juce::Component& popup);

/** Lets a snapshot fade away while the pop-up itself is hidden at once. */
void fadeOutAndHide (juce::ComponentAnimator& animator, juce::Component& popup);

/** Topmost ancestor of a component, or the component itself when it has no parent. */
juce::Component& topLevelOf (juce::Component& component);

constexpr int fadeInMs = 150;
constexpr int fadeOutMs = 200;
constexpr int removalDelayMs = 250;
} // namespace saltmeadow::ValuePopupStyle
