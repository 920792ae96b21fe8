// Feeds arbitrary bytes to setStateInformation, as a host restoring a damaged project would.

#include "FuzzSupport.h"

#include "engine/PluginProcessor.h"

#include <climits>
#include <cmath>
#include <vector>

namespace
{
MiregliderAudioProcessor& processor()
{
    static auto* instance = new MiregliderAudioProcessor();
    return *instance;
}

// Whatever the block held, every parameter keeps a value inside its range.
void checkParameters()
{
    for (auto* parameter : processor().getParameters())
    {
        const float normalised = parameter->getValue();
        if (! std::isfinite (normalised) || normalised < 0.0f || normalised > 1.0f)
            ovalmist::fuzz::fail ("a parameter left its range");
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    ovalmist::fuzz::initialiseHost();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    if (size > (std::size_t) INT_MAX)
        return 0;

    processor().setStateInformation (data, (int) size);
    checkParameters();

    // A state the plug-in saved brings back every parameter value it had.
    std::vector<float> values;
    for (auto* parameter : processor().getParameters())
        values.push_back (parameter->getValue());
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    for (size_t i = 0; i < values.size(); ++i)
        if (processor().getParameters()[(int) i]->getValue() != values[i])
            ovalmist::fuzz::fail ("a saved state did not restore the parameter values");
    return 0;
}
