#include <JuceHeader.h>

#include <unistd.h>

#include "RenderCommand.h"

int main (int argc, char* argv[])
{
    // The processor's parameter state and async updates need a message manager, as in any host.
    const juce::ScopedJuceInitialiser_GUI juceSystem;

    juce::StringArray arguments;
    for (int i = 1; i < argc; ++i)
        arguments.add (juce::CharPointer_UTF8 (argv[i]));

    return RenderCommand::run (arguments, stdout, stderr, isatty (fileno (stderr)) != 0);
}
