/*
 * Sets up a fuzz target's process: a scratch home under /tmp named by process id, emptied,
 * recreated, set as HOME and deleted at exit, plus a framework initialiser and one processor that
 * are never destroyed. writeBytes and fail serve every target's checks.
 */
#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>

#include <unistd.h>

namespace ovalmist::fuzz
{
namespace
{
juce::File& home()
{
    // A function-local static, so initialiseHost can set it and the exit handler still finds it.
    static juce::File folder;
    return folder;
}

void removeScratchHome() { home().deleteRecursively(); }
} // namespace

void initialiseHost()
{
    home() = juce::File ("/tmp").getChildFile ("ovalmist-fuzz-home-" + juce::String (::getpid()));
    // Deleting first clears whatever an earlier process with the same id left there.
    home().deleteRecursively();
    home().createDirectory();
    ::setenv ("HOME", home().getFullPathName().toRawUTF8(), 1);
    std::atexit (removeScratchHome);

    // Never shut down: libFuzzer leaves through exit(), where JUCE's shutdown would race the
    // destruction of the framework's own static objects.
    static const auto* juce = new juce::ScopedJuceInitialiser_GUI();
    juce::ignoreUnused (juce);
}

juce::File scratchHome() { return home(); }

MiregliderAudioProcessor& processor()
{
    // Never deleted, like the initialiser, so no destructor runs during exit.
    static auto* instance = new MiregliderAudioProcessor();
    return *instance;
}

void writeBytes (const juce::File& file, const std::uint8_t* data, std::size_t size)
{
    file.getParentDirectory().createDirectory();
    juce::FileOutputStream stream (file);
    if (! stream.openedOk())
        fail ("cannot write the fuzz input into the scratch folder");
    // A JUCE FileOutputStream opens an existing file at its end; seeking to 0 and truncating keeps
    // a shorter input from leaving an earlier input's tail behind.
    stream.setPosition (0);
    stream.truncate();
    stream.write (data, size);
}

void fail (const char* what)
{
    std::fprintf (stderr, "ovalmist fuzz check failed: %s\n", what);
    std::abort();
}
} // namespace ovalmist::fuzz
