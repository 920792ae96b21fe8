// Feeds arbitrary bytes to setStateInformation, as a host restoring a damaged project would.

#include "FuzzSupport.h"

#include "engine/PluginProcessor.h"

#include <climits>
#include <cmath>

using ovalmist::fuzz::processor;

namespace
{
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

    // A saved state restores without leaving the ranges either.
    juce::MemoryBlock saved;
    processor().getStateInformation (saved);
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    checkParameters();
    return 0;
}
