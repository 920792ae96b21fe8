// Arbitrary bytes as a preset file: the preset manager's load and the renderer's checked read.

#include "FuzzSupport.h"

#include "presets/StateBlockFile.h"
#include "engine/PluginProcessor.h"

#include <cmath>

using ovalmist::fuzz::processor;

// Writes the bytes as Fuzzed.ovp in the presets folder and loads it through the preset manager.
// Whatever the bytes, the preset must become current under the file's name and every parameter
// must stay finite in 0..1. The same file then goes through StateBlockFile::read, which must
// accept or give a reason, and any block it accepts must pass isValidBlock.
extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    ovalmist::fuzz::initialiseHost();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    const auto file = processor().presetManager.presetsFolder.getChildFile ("Fuzzed.ovp");
    ovalmist::fuzz::writeBytes (file, data, size);

    processor().presetManager.loadPresetFromFile (file);
    if (processor().presetManager.getCurrentPresetName() != "Fuzzed")
        ovalmist::fuzz::fail ("loading a preset file did not make it the current preset");
    for (auto* parameter : processor().getParameters())
        if (! std::isfinite (parameter->getValue()) || parameter->getValue() < 0.0f || parameter->getValue() > 1.0f)
            ovalmist::fuzz::fail ("a parameter left its range");

    juce::MemoryBlock block;
    juce::String error;
    const bool accepted = StateBlockFile::read (file, block, error);
    // Equal only when a success carries a message or a refusal carries none.
    if (accepted == error.isNotEmpty())
        ovalmist::fuzz::fail ("a preset read must either succeed or give a reason");
    if (accepted && ! StateBlockFile::isValidBlock (block))
        ovalmist::fuzz::fail ("a preset read accepted an invalid block");
    return 0;
}
