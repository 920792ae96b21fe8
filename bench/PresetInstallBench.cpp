// Prints what the factory preset bank adds to creating a processor: the marker check that every
// construction makes once the bank is installed, against the whole construction, and the one-off
// first install (wall time, file syncs included). Runs in a temporary home folder.

#include <JuceHeader.h>

#include "engine/PluginProcessor.h"
#include "presets/FactoryPresetInstaller.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include <unistd.h>

namespace
{
double median (std::vector<double> values)
{
    std::sort (values.begin(), values.end());
    return values[values.size() / 2];
}

// Wall time, read from the high-resolution millisecond counter, which has a fractional part.
double millisecondsFor (const std::function<void()>& work)
{
    const auto start = juce::Time::getMillisecondCounterHiRes();
    work();
    return juce::Time::getMillisecondCounterHiRes() - start;
}

juce::String processorModel()
{
    juce::StringArray lines;
    lines.addLines (juce::File ("/proc/cpuinfo").loadFileAsString());
    for (const auto& line : lines)
        if (line.startsWith ("model name"))
            return line.fromFirstOccurrenceOf (":", false, false).trim();
    return "unknown";
}
} // namespace

int main()
{
    const juce::ScopedJuceInitialiser_GUI juceSystem;

    // The process id in the folder name keeps concurrent runs apart.
    const auto home =
        juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("ovalmist-install-bench-" + juce::String (::getpid()));
    home.createDirectory();
    ::setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
    const auto folder = ProcessorPresetManager::defaultPresetsFolder();

    {
        // An untimed construction first, so the timed constructions find the bank already in
        // place.
        MiregliderAudioProcessor warmUp;
    }

    // firstInstall runs on rounds 0, 8, 16, 24, 32 and 40, which gives 6 samples; the median is
    // element 3.
    constexpr int rounds = 41;
    std::vector<double> construction, markerCheck, firstInstall;
    for (int round = 0; round < rounds; ++round)
    {
        construction.push_back (millisecondsFor ([] { MiregliderAudioProcessor processor; }));
        // Runs the installer on its own against the populated folder, which is the same check
        // construction makes.
        markerCheck.push_back (millisecondsFor ([&] { FactoryPresetInstaller (folder).install (FactoryPresetBank::presets()); }));

        if (round % 8 == 0)
        {
            // Wipes the folder so that the next install is a first install. It also leaves the
            // bank freshly installed for the rounds that follow.
            folder.deleteRecursively();
            folder.createDirectory();
            firstInstall.push_back (millisecondsFor ([&] { FactoryPresetInstaller (folder).install (FactoryPresetBank::presets()); }));
        }
    }

    std::printf ("processor: %s\n", processorModel().toRawUTF8());
    size_t bankBytes = 0;
    for (const auto& preset : FactoryPresetBank::presets())
        bankBytes += preset.size;
    std::printf ("factory bank: %d presets, %.1f KiB\n", (int) FactoryPresetBank::presets().size(), (double) bankBytes / 1024.0);
    std::printf ("processor construction, bank in place   median %8.3f ms over %d\n", median (construction), (int) construction.size());
    std::printf ("  of which the marker check             median %8.3f ms over %d\n", median (markerCheck), (int) markerCheck.size());
    std::printf ("first install into an empty folder      median %8.3f ms over %d (wall time, file syncs included)\n",
                 median (firstInstall), (int) firstInstall.size());

    home.deleteRecursively();
    return 0;
}
