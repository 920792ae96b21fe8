#pragma once

#include <JuceHeader.h>

namespace saltmeadow
{
/** The round 50 × 50 badge of a styled dialog: save, cross, exclamation or information sign. */
class DialogIconComponent : public juce::Component
{
public:
    explicit DialogIconComponent (int iconType);

    void paint (juce::Graphics& g) override;

    int getIconType() const noexcept { return iconType; }

    /** The colour each icon type draws its sign in. */
    static juce::Colour colourFor (int iconType);

private:
    const int iconType;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DialogIconComponent)
};
} // namespace saltmeadow
