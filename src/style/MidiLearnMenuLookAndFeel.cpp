/*
 * Only recolours the stock PopupMenu drawing: black background, dark grey highlight and white text
 * in every state.
 */
#include "MidiLearnMenuLookAndFeel.h"

namespace saltmeadow
{
MidiLearnMenuLookAndFeel::MidiLearnMenuLookAndFeel()
{
    setColour (juce::PopupMenu::backgroundColourId, juce::Colour (0xff000000));
    setColour (juce::PopupMenu::textColourId, juce::Colours::white);
    setColour (juce::PopupMenu::highlightedBackgroundColourId, juce::Colour (0xff3c3c3c));
    setColour (juce::PopupMenu::highlightedTextColourId, juce::Colours::white);
    setColour (juce::PopupMenu::headerTextColourId, juce::Colours::white);
}
} // namespace saltmeadow
