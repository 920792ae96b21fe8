/*
 * Collects the arguments after the program name as UTF-8 and returns `SnapshotCommand::run`'s exit
 * status.
 */
#include <JuceHeader.h>

#include "SnapshotCommand.h"

int main (int argc, char* argv[])
{
    const juce::ScopedJuceInitialiser_GUI juceSystem;

    juce::StringArray arguments;
    for (int i = 1; i < argc; ++i)
        arguments.add (juce::CharPointer_UTF8 (argv[i]));

    return SnapshotCommand::run (arguments, stdout, stderr);
}
