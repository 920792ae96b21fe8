/*
 * Shared test helpers: exact buffer comparison, seeded noise, a scratch folder under the process's
 * temporary home, sorted directory listings, and runProgram. runProgram spawns an executable with
 * HOME and XDG_CONFIG_HOME pointed at a given folder and captures its exit code, standard output
 * and standard error.
 */
#include "TestSupport.h"

#include <cstring>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "TestUserFolder.h"

// The process environment, which runProgram copies without the two home variables.
extern char** environ;

namespace ovalmist::test
{
bool bitIdentical (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
{
    if (a.getNumChannels() != b.getNumChannels() || a.getNumSamples() != b.getNumSamples())
        return false;

    for (int channel = 0; channel < a.getNumChannels(); ++channel)
        if (std::memcmp (a.getReadPointer (channel), b.getReadPointer (channel), sizeof (float) * (size_t) a.getNumSamples()) != 0)
            return false;

    return true;
}

// The same seed yields the same samples, spread over [-amplitude, amplitude) since nextFloat lies
// in [0, 1).
juce::AudioBuffer<float> noise (int numChannels, int numSamples, float amplitude, juce::int64 seed)
{
    juce::Random random (seed);
    juce::AudioBuffer<float> buffer (numChannels, numSamples);
    for (int channel = 0; channel < numChannels; ++channel)
        for (int i = 0; i < numSamples; ++i)
            buffer.setSample (channel, i, amplitude * (2.0f * random.nextFloat() - 1.0f));
    return buffer;
}

std::vector<float> noiseSamples (int numSamples, float amplitude, juce::int64 seed)
{
    const auto buffer = noise (1, numSamples, amplitude, seed);
    // Copies the single channel of a mono noise buffer into a vector.
    return { buffer.getReadPointer (0), buffer.getReadPointer (0) + numSamples };
}

// Inside this process's own home: CTest runs test processes side by side.
ScratchFolder::ScratchFolder()
    : folder (temporaryHome().getNonexistentChildFile ("scratch", ""))
{
    folder.createDirectory();
}

// Removes the folder with everything created in it.
ScratchFolder::~ScratchFolder() { folder.deleteRecursively(); }

juce::Array<juce::File> ScratchFolder::files() const
{
    // Lists only files, only at the top level, without following symlinks.
    return folder.findChildFiles (juce::File::findFiles, false, "*", juce::File::FollowSymlinks::no);
}

// Lists files and folders directly inside, sorted ignoring case, so listings compare equal
// regardless of directory order.
juce::StringArray namesIn (const juce::File& folder)
{
    juce::StringArray names;
    for (const auto& entry : juce::RangedDirectoryIterator (folder, false, "*", juce::File::findFilesAndDirectories))
        names.add (entry.getFile().getFileName());
    names.sort (false);
    return names;
}

ProgramRun runProgram (const juce::String& path, const juce::StringArray& arguments, const juce::File& home)
{
    home.createDirectory();
    // Output goes to files inside home and is read back after the child exits.
    const auto outFile = home.getNonexistentChildFile ("stdout", ".txt");
    const auto errFile = home.getNonexistentChildFile ("stderr", ".txt");

    // argv[0] is the path itself; argv and envp point into these strings, so the strings must
    // outlive the spawn.
    std::vector<std::string> argumentStrings { path.toStdString() };
    for (const auto& argument : arguments)
        argumentStrings.push_back (argument.toStdString());
    std::vector<char*> argv;
    for (auto& argument : argumentStrings)
        argv.push_back (argument.data());
    argv.push_back (nullptr);

    std::vector<std::string> environment;
    // Drops the inherited HOME and XDG_CONFIG_HOME, so the values appended below are the only ones
    // the child sees.
    for (char** entry = environ; *entry != nullptr; ++entry)
        if (! juce::String (*entry).startsWith ("HOME=") && ! juce::String (*entry).startsWith ("XDG_CONFIG_HOME="))
            environment.emplace_back (*entry);
    environment.push_back ("HOME=" + home.getFullPathName().toStdString());
    environment.push_back ("XDG_CONFIG_HOME=" + home.getChildFile (".config").getFullPathName().toStdString());
    std::vector<char*> envp;
    for (auto& entry : environment)
        envp.push_back (entry.data());
    envp.push_back (nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init (&actions);
    posix_spawn_file_actions_addopen (&actions, 1, outFile.getFullPathName().toRawUTF8(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen (&actions, 2, errFile.getFullPathName().toRawUTF8(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

    ProgramRun result;
    pid_t pid = 0;
    // posix_spawn returns 0 on success; on failure the result keeps its default values and nothing
    // is read.
    const int spawned = posix_spawn (&pid, path.toRawUTF8(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy (&actions);
    if (spawned == 0)
    {
        int status = 0;
        waitpid (pid, &status, 0);
        // A child that did not exit normally, for instance one killed by a signal, reports -1.
        result.exitCode = WIFEXITED (status) ? WEXITSTATUS (status) : -1;
        result.out = outFile.loadFileAsString();
        result.err = errFile.loadFileAsString();
    }
    // Both files are removed whether or not the spawn succeeded.
    outFile.deleteFile();
    errFile.deleteFile();
    return result;
}
} // namespace ovalmist::test
