/*
 * Keeps two whole processor states in memory slots. Leaving a slot captures the current state into
 * it, and entering the other restores that state only if it was ever captured. The first switch to
 * B therefore restores nothing, and B starts as the state that A had.
 */
#include "ABCompare.h"

ABCompare::ABCompare (juce::AudioProcessor& owner)
    : processor (owner)
{
    capture (stateA, hasStateA);
}

void ABCompare::capture (juce::MemoryBlock& slot, bool& hasSlot)
{
    // The slot is emptied first so that it holds only the newly written state.
    slot.reset();
    processor.getStateInformation (slot);
    hasSlot = true;
}

void ABCompare::restore (const juce::MemoryBlock& slot) { processor.setStateInformation (slot.getData(), (int) slot.getSize()); }

void ABCompare::selectA()
{
    // Clicking the slot that is already active captures and restores nothing; it only notifies
    // again.
    if (! isStateA)
    {
        capture (stateB, hasStateB);
        if (hasStateA)
            restore (stateA);
    }

    isStateA = true;
    notify();
}

void ABCompare::selectB()
{
    if (isStateA)
    {
        capture (stateA, hasStateA);
        if (hasStateB)
            restore (stateB);
    }

    isStateA = false;
    notify();
}

void ABCompare::notify()
{
    if (onActiveSlotChanged)
        onActiveSlotChanged (isStateA);
}

void ABCompare::styleABButton (juce::TextButton& button, bool active)
{
    const auto colour = active ? juce::Colours::white : juce::Colours::white.withAlpha ((juce::uint8) 0xb2);
    button.setColour (juce::TextButton::textColourOnId, colour);
    button.setColour (juce::TextButton::textColourOffId, colour);
    button.repaint();
}
