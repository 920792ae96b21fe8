/*
 * Shared helpers for value pop-ups: the placement rule, the box drawing, fading in and out, and
 * the walk to the topmost ancestor that hosts the box.
 */
#include "ValuePopupStyle.h"

namespace saltmeadow::ValuePopupStyle
{
juce::Rectangle<int> placeAbove (juce::Rectangle<int> controlInAncestor, int ancestorWidth, int popupWidth, int popupHeight,
                                 int leftThreshold)
{
    constexpr int margin = 5;
    constexpr int gapAbove = 5;
    const auto centreX = controlInAncestor.getX() + controlInAncestor.getWidth() / 2;

    // Example: ancestor 400 wide, pop-up 80 wide; a centre of 100 gives min(315, 60) = 60, and a
    // centre of 390 gives 315, which keeps the box 5 px from the right edge.
    const auto x = centreX < leftThreshold ? margin : juce::jmin (ancestorWidth - popupWidth - margin, centreX - popupWidth / 2);
    // A control top of 20 with a 30 px pop-up gives max(20, 40) - 35 = 5, so the box stops 5 px
    // below the top even if it then overlaps the control.
    const auto y = juce::jmax (controlInAncestor.getY(), popupHeight + gapAbove + margin) - (popupHeight + gapAbove);
    return { x, y, popupWidth, popupHeight };
}

void paint (juce::Graphics& g, juce::Rectangle<int> localBounds, const juce::String& text)
{
    const auto box = localBounds.toFloat().reduced (2.0f);

    g.setColour (juce::Colour (0xff232323));
    g.fillRoundedRectangle (box, 6.0f);
    g.setColour (juce::Colour (0xff505050));
    g.drawRoundedRectangle (box, 6.0f, 1.0f);

    g.setColour (juce::Colours::whitesmoke);
    g.setFont (juce::Font (14.0f, juce::Font::bold));
    // The text is inset further than the box outline, and fitting to one line shrinks or truncates
    // long values rather than wrapping them.
    g.drawFittedText (text, localBounds.reduced (4), juce::Justification::centred, 1);
}

void fadeIn (juce::ComponentAnimator& animator, juce::Component& popup)
{
    // A second press while the pop-up is fully shown does not restart the fade.
    if (popup.isVisible() && popup.getAlpha() == 1.0f)
        return;

    popup.setAlpha (0.0f);
    popup.setVisible (true);
    animator.animateComponent (&popup, popup.getBounds(), 1.0f, fadeInMs, false, 1.0, 1.0);
}

void fadeOutAndHide (juce::ComponentAnimator& animator, juce::Component& popup)
{
    // With the proxy flag set, the animator fades a snapshot, so the real pop-up can be hidden at
    // once while the fade still shows.
    if (popup.isShowing())
        animator.animateComponent (&popup, popup.getBounds(), 0.0f, fadeOutMs, true, 1.0, 1.0);

    popup.setVisible (false);
}

juce::Component& topLevelOf (juce::Component& component)
{
    auto* top = &component;

    while (auto* parent = top->getParentComponent())
        top = parent;

    return *top;
}
} // namespace saltmeadow::ValuePopupStyle
