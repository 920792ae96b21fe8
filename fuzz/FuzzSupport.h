#pragma once

#include <JuceHeader.h>

#include "engine/PluginProcessor.h"

#include <cstddef>
#include <cstdint>

// libFuzzer's entry points, which every target defines.
extern "C" int LLVMFuzzerInitialize (int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size);

namespace ovalmist::fuzz
{
/** What a host gives the plug-in (a message manager), with HOME pointed at a scratch folder so no
    run reads or writes the user's presets. Call first in LLVMFuzzerInitialize. Objects that use
    the framework should live on the heap for the whole run, as the framework itself does. */
void initialiseHost();

/** The scratch folder that stands in for HOME; removed when the process exits. */
juce::File scratchHome();

/** One plug-in instance for the whole run (made on the first call, after initialiseHost), so that
    every input meets the state the earlier ones left, as in a long session. */
MiregliderAudioProcessor& processor();

/** Replaces the file's content with the bytes, creating its folder when needed. */
void writeBytes (const juce::File& file, const std::uint8_t* data, std::size_t size);

/** Stops the run with a report that libFuzzer keeps as a crash: the fuzzed code broke a promise. */
[[noreturn]] void fail (const char* what);
} // namespace ovalmist::fuzz
