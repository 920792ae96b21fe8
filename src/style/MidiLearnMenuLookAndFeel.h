#pragma once

#include <JuceHeader.h>

namespace saltmeadow
{
/** The black pop-up menu of a knob's MIDI learn entries; the framework draws it, only the colours change. */
class MidiLearnMenuLookAndFeel : public juce::LookAndFeel_V4
{
public:
    MidiLearnMenuLookAndFeel();
};
} // namespace saltmeadow
