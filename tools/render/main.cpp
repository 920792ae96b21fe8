#include <JuceHeader.h>

#include <cstdio>
#include <cstring>

#include <unistd.h>

#include "RenderCommand.h"
#include "engine/Utf8Text.h"

int main (int argc, char* argv[])
{
    // The processor's parameter state and async updates need a message manager, as in any host.
    const juce::ScopedJuceInitialiser_GUI juceSystem;

    juce::StringArray arguments;
    for (int i = 1; i < argc; ++i)
    {
        // The framework's string functions read and write past the end of malformed UTF-8.
        if (! isCleanUtf8Text (argv[i], std::strlen (argv[i])))
        {
            std::fprintf (stderr, "ovalmist-render: error: argument %d is not valid UTF-8\n", i);
            return RenderCommand::exitUserError;
        }
        arguments.add (juce::CharPointer_UTF8 (argv[i]));
    }

    return RenderCommand::run (arguments, stdout, stderr, isatty (fileno (stderr)) != 0);
}
