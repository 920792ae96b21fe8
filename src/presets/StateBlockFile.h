#pragma once

#include <JuceHeader.h>

/** Preset files on disk: each one is exactly a plug-in state block (binary XML wrapper around
    the "Parameters" tree). Reading checks the block before the processor sees it; writing
    goes through a temporary file so a failed write never destroys an existing file. */
class StateBlockFile
{
public:
    static constexpr juce::uint32 magic = 0x21324356;

    /** Reads and checks a preset file; on failure returns false with a one-line message in error. */
    static bool read (const juce::File& file, juce::MemoryBlock& block, juce::String& error);

    /** True when the bytes form a complete state block whose root is "Parameters" (any case). */
    static bool isValidBlock (const juce::MemoryBlock& block);

    /** Checks that the file could be written (not a folder, its folder exists). */
    static bool canWrite (const juce::File& file, juce::String& error);

    /** Replaces the file's content atomically; on failure returns false with a message in error. */
    static bool write (const juce::File& file, const juce::MemoryBlock& block, juce::String& error);
};
