/*
 * Gives each test process its own empty home folder, pointing HOME at a fresh temporary directory
 * before any test runs and putting HOME back afterwards. temporaryHome returns that folder. The
 * two presets helpers act only when the presets folder lies inside it, so a real user folder is
 * never touched.
 */
#include "TestUserFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <unistd.h>

#include "presets/FactoryPresetInstaller.h"
#include "presets/ProcessorPresetManager.h"

namespace ovalmist::test
{
namespace
{
// A function-local static, so every caller shares one File whatever the order of static
// initialisation. It stays empty until SetUp assigns it.
juce::File& homeFolder()
{
    static juce::File folder;
    return folder;
}

// JUCE finds the per-user application-data folder through HOME ("~/.config"), not XDG_CONFIG_HOME.
class TemporaryHomeEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        const auto* previous = std::getenv ("HOME");
        // Whether HOME was set at all is remembered too, so TearDown can tell an empty value from
        // an absent variable.
        previousHome = previous != nullptr ? juce::String (previous) : juce::String();
        hadHome = previous != nullptr;

        // Unique per process: CTest runs several test processes side by side.
        homeFolder() = juce::File::getSpecialLocation (juce::File::tempDirectory)
                           .getChildFile ("ovalmist-tests-home-" + juce::String (::getpid()) + "-"
                                          + juce::String::toHexString (juce::Random::getSystemRandom().nextInt64()));
        // The random suffix after the process id makes a clash unlikely; a folder that already
        // exists fails setup rather than being reused.
        ASSERT_FALSE (homeFolder().exists());
        ASSERT_TRUE (homeFolder().createDirectory().wasOk());
        ::setenv ("HOME", homeFolder().getFullPathName().toRawUTF8(), 1);
    }

    void TearDown() override
    {
        if (hadHome)
            ::setenv ("HOME", previousHome.toRawUTF8(), 1);
        else
            ::unsetenv ("HOME");
        homeFolder().deleteRecursively();
    }

private:
    juce::String previousHome;
    bool hadHome = false;
};

// Registered during static initialisation, so it is set up before every other environment and test.
[[maybe_unused]] auto* const environment = ::testing::AddGlobalTestEnvironment (new TemporaryHomeEnvironment());
} // namespace

juce::File temporaryHome() { return homeFolder(); }

void clearPresetsFolder()
{
    removePresetsFolder();
    const auto folder = ProcessorPresetManager::defaultPresetsFolder();
    // Marking the whole bank as offered keeps the next processor from installing factory presets
    // into the emptied folder.
    if (folder.isAChildOf (temporaryHome()) && folder.createDirectory().wasOk())
        FactoryPresetInstaller (folder).recordAsOffered (FactoryPresetBank::relativePaths());
}

void removePresetsFolder()
{
    const auto folder = ProcessorPresetManager::defaultPresetsFolder();
    if (folder.isAChildOf (temporaryHome()))
        folder.deleteRecursively();
}
} // namespace ovalmist::test
