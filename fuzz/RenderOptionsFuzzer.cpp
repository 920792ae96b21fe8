// Arbitrary command lines for ovalmist-render (arguments separated by NUL bytes): the option parser,
// then the parameter assignments checked against a real processor, as the renderer does.

#include "FuzzSupport.h"

#include "ParameterCatalogue.h"
#include "RenderOptionParser.h"
#include "engine/PluginProcessor.h"
#include "engine/Utf8Text.h"

using ovalmist::fuzz::processor;

// Splits the bytes at NUL bytes into a command line, gives up on any argument that is not clean
// UTF-8, and parses the rest with the scratch home as the folder. A refusal must give a one-line
// error. An accepted line must have a block size within RenderOptions' limits and a positive,
// finite tempo if one is set. Its --set values are then resolved against the shared processor,
// which must yield normalised values in 0..1 or a non-empty one-line reason.
extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    ovalmist::fuzz::initialiseHost();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    juce::StringArray arguments;
    const auto* start = reinterpret_cast<const char*> (data);
    const auto* end = start + size;
    // Running to end inclusive makes the text after the last NUL an argument too: "a\0\0b" gives
    // "a", "" and "b", and empty input gives one empty argument.
    for (const auto* p = start; p <= end; ++p)
    {
        // p == end is tested first, so *p is never read past the data.
        if (p == end || *p == '\0')
        {
            // main refuses arguments that are not valid UTF-8 before parsing.
            if (! isCleanUtf8Text (start, (std::size_t) (p - start)))
                return 0;
            // The length is passed because the last argument has no terminating NUL.
            arguments.add (juce::String::fromUTF8 (start, (int) (p - start)));
            start = p + 1;
        }
    }

    const auto parsed = RenderOptionParser::parse (arguments, ovalmist::fuzz::scratchHome());
    if (parsed.failed())
    {
        if (parsed.error.containsAnyOf ("\r\n"))
            ovalmist::fuzz::fail ("an error message is more than one line");
        return 0;
    }

    const auto& options = parsed.options;
    if (options.blockSize < RenderOptions::minBlockSize || options.blockSize > RenderOptions::maxBlockSize)
        ovalmist::fuzz::fail ("a block size outside 1..8192 was accepted");
    // Written as a negation so that NaN, for which every comparison is false, is refused as well.
    if (options.tempo && ! (*options.tempo > 0.0 && std::isfinite (*options.tempo)))
        ovalmist::fuzz::fail ("a tempo that is not a positive number was accepted");

    ParameterCatalogue catalogue (processor());
    std::vector<ParameterCatalogue::Assignment> assignments;
    juce::String error;
    if (catalogue.resolveAll (options.settings, assignments, error))
    {
        for (const auto& assignment : assignments)
            if (! (assignment.normalisedValue >= 0.0f && assignment.normalisedValue <= 1.0f))
                ovalmist::fuzz::fail ("a --set value outside the parameter's range was accepted");
    }
    else if (error.isEmpty() || error.containsAnyOf ("\r\n"))
    {
        ovalmist::fuzz::fail ("a refused --set gave no one-line reason");
    }
    return 0;
}
