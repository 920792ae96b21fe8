/*
 * Owns one content component, sizes itself to it and keeps it filling the window; a left-button
 * press and drag anywhere moves the window.
 */
#include "CustomDialogWindow.h"

namespace saltmeadow
{
CustomDialogWindow::CustomDialogWindow (std::unique_ptr<juce::Component> contentToOwn)
    : content (std::move (contentToOwn))
{
    setOpaque (false);
    addAndMakeVisible (*content);
    // The content must have its size before it is passed in. The window copies that size, and
    // resized keeps the two equal afterwards.
    setSize (content->getWidth(), content->getHeight());
}

// Detaches the content before its owning pointer deletes it.
CustomDialogWindow::~CustomDialogWindow() { removeChildComponent (content.get()); }

void CustomDialogWindow::resized() { content->setBounds (getLocalBounds()); }

void CustomDialogWindow::mouseDown (const juce::MouseEvent& event)
{
    if (event.mods.isLeftButtonDown())
        dragger.startDraggingComponent (this, event);
}

void CustomDialogWindow::mouseDrag (const juce::MouseEvent& event) { dragger.dragComponent (this, event, nullptr); }
} // namespace saltmeadow
