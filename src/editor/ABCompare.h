#pragma once

#include <JuceHeader.h>

#include <functional>

/** Two slots of whole plug-in states behind the window's "A" and "B" buttons. Switching slots stores
    the current state in the slot being left and restores the other one; they live as long as the editor. */
class ABCompare
{
public:
    /** Slot A starts with the processor's state at this moment and is the active one. */
    explicit ABCompare (juce::AudioProcessor& processor);

    void selectA();
    void selectB();

    bool isStateA = true;
    bool hasStateA = false;
    bool hasStateB = false;
    juce::MemoryBlock stateA, stateB;

    /** Called after every click on "A" or "B" with whether A is the active slot. */
    std::function<void (bool aIsActive)> onActiveSlotChanged;

    /** Marks one A/B button active (white text) or inactive (dimmed text). */
    static void styleABButton (juce::TextButton& button, bool active);

private:
    void capture (juce::MemoryBlock& slot, bool& hasSlot);
    void restore (const juce::MemoryBlock& slot);
    void notify();

    juce::AudioProcessor& processor;

    JUCE_DECLARE_NON_COPYABLE (ABCompare)
};
