// Prints how long the preset bar takes to rebuild its menu from a presets folder of 1,000 presets in
// 20 categories, and how long the preset menu takes to open, each beside a peer measured in the same
// run (the bare folder listing; a plain window of the same size). Run under a display:
//     xvfb-run -a build/bench/ovalmist-preset-browser-bench
#include <JuceHeader.h>

#include "engine/PluginProcessor.h"
#include "presets/ModernPresetSelectorWrapper.h"
#include "presets/PresetFolderScanner.h"

#include <algorithm>
#include <dlfcn.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace
{
// Returns the text after the first "model name" line's colon; the + 2 skips the colon and the
// space after it. Falls back if the file or the line is missing.
std::string processorModel()
{
    std::ifstream cpuinfo ("/proc/cpuinfo");
    std::string line;
    while (std::getline (cpuinfo, line))
        if (line.rfind ("model name", 0) == 0)
            return line.substr (line.find (':') + 2);
    return "unknown processor";
}

double millisecondsSince (juce::int64 startTicks)
{
    return 1000.0 * juce::Time::highResolutionTicksToSeconds (juce::Time::getHighResolutionTicks() - startTicks);
}

// Takes its argument by value, so sorting leaves the caller's vector untouched; an even count
// returns the upper middle value.
double median (std::vector<double> values)
{
    std::sort (values.begin(), values.end());
    return values[values.size() / 2];
}

// Runs the message loop for the given time so that pending asynchronous updates and window events
// are handled.
void pump (int milliseconds) { juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds); }

template <typename Predicate>
void pumpUntil (Predicate&& done)
{
    // Polls in 1 ms dispatch slices and stops after 2000 of them, so a condition that never comes
    // true ends the wait instead of hanging the bench.
    for (int i = 0; i < 2000 && ! done(); ++i)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
}

void fillPresetsFolder (MiregliderAudioProcessor& processor)
{
    auto& presets = processor.presetManager;
    const auto folder = presets.presetsFolder;
    // Empties the folder first, including what the processor installed at construction, so the
    // counts checked later are exact.
    for (const auto& child : folder.findChildFiles (juce::File::findFilesAndDirectories, false, "*", juce::File::FollowSymlinks::no))
        child.isDirectory() ? child.deleteRecursively() : child.deleteFile();
    presets.favorites->entries.clear();

    juce::MemoryBlock state;
    // Every preset file holds the same current processor state; only the folder layout varies.
    processor.getStateInformation (state);
    // 20 categories times 50 presets give 1,000 files. paddedLeft makes two-digit names such as
    // "Category 03/Preset 07.ovp".
    for (int c = 0; c < 20; ++c)
    {
        const auto category = folder.getChildFile ("Category " + juce::String (c + 1).paddedLeft ('0', 2));
        category.createDirectory();
        for (int p = 0; p < 50; ++p)
            category.getChildFile ("Preset " + juce::String (p + 1).paddedLeft ('0', 2) + ".ovp")
                .replaceWithData (state.getData(), state.getSize());
    }
    // The favourites are Preset 07 in the odd-numbered categories 01, 03, ... 19 (f = 9 gives 2 *
    // 9 + 1 = 19).
    for (int f = 0; f < 10; ++f)
        presets.favorites->entries.add ("Category " + juce::String (2 * f + 1).paddedLeft ('0', 2) + "/Preset 07.ovp");
    presets.favorites->saveFavorites();
    presets.setCurrentPreset ("Preset 33", false); // in every category: the heart looks it up in the whole tree
}

void benchRefresh (MiregliderAudioProcessor& processor, ModernPresetSelectorWrapper& bar)
{
    auto& presets = processor.presetManager;
    std::vector<double> listing, scan, refresh;
    constexpr int rounds = 60;

    // i runs from -5 to 59: 65 passes in all, 60 of them recorded.
    for (int i = -5; i < rounds; ++i) // the first five warm the file system caches
    {
        auto start = juce::Time::getHighResolutionTicks();
        const auto files = presets.presetsFolder.findChildFiles (juce::File::findFiles, true, "*.ovp");
        const auto listingMs = millisecondsSince (start);

        start = juce::Time::getHighResolutionTicks();
        // The current name passed here matches the one set in fillPresetsFolder.
        const auto scanned = PresetFolderScanner::buildCategories (presets.presetsFolder, presets.presetExtension, presets.favorites.get(),
                                                                   "Preset 33");
        const auto scanMs = millisecondsSince (start);

        start = juce::Time::getHighResolutionTicks();
        bar.refresh();
        const auto refreshMs = millisecondsSince (start);

        if (i >= 0)
        {
            listing.push_back (listingMs);
            scan.push_back (scanMs);
            refresh.push_back (refreshMs);
        }
        // The check expects one more item than the 20 category folders. It also runs on the
        // warm-up passes.
        if (files.size() != 1000 || scanned.items.size() != 21)
            std::printf ("unexpected folder: %d files, %d categories\n", files.size(), (int) scanned.items.size());
    }

    std::printf ("Presets folder: 1,000 presets in 20 categories, 10 favourites (medians of %d, interleaved)\n", rounds);
    std::printf ("  peer: recursive listing of the folder        %7.2f ms\n", median (listing));
    std::printf ("  categories and numbering (no window)         %7.2f ms\n", median (scan));
    std::printf ("  bar refresh (categories, name box, heart)    %7.2f ms   goal < 20 ms\n", median (refresh));
}

void benchMenuOpening (ModernPresetSelectorWrapper& bar)
{
    auto& selector = bar.presetSelector;
    auto start = juce::Time::getHighResolutionTicks();
    selector.showMenu();
    // The opening counts as finished once the sub-menu is visible and has a keyboard row at or
    // above zero.
    pumpUntil ([&] { return selector.menu->subMenu->isVisible() && selector.menu->subMenu->keyboardRow >= 0; });
    const auto firstMs = millisecondsSince (start);
    selector.hideMenu();
    // Lets the hide finish before the next opening starts.
    pump (20);

    std::vector<double> opening, peer;
    constexpr int rounds = 30;
    for (int i = 0; i < rounds; ++i)
    {
        start = juce::Time::getHighResolutionTicks();
        selector.showMenu();
        pumpUntil ([&] { return selector.menu->subMenu->isVisible() && selector.menu->subMenu->keyboardRow >= 0; });
        opening.push_back (millisecondsSince (start));
        selector.hideMenu();
        pump (10);

        // A new peer window in each round, created and shown the same way each time and timed
        // through one 1 ms dispatch slice.
        juce::Component plain;
        plain.setSize (270, 350);
        start = juce::Time::getHighResolutionTicks();
        plain.addToDesktop (juce::ComponentPeer::windowIsTemporary);
        plain.setVisible (true);
        plain.toFront (true);
        pump (1);
        peer.push_back (millisecondsSince (start));
        plain.removeFromDesktop();
        pump (10);
    }

    std::printf ("Opening the menu with the current category's list beside it (medians of %d, interleaved)\n", rounds);
    std::printf ("  first opening (builds both windows)          %7.2f ms\n", firstMs);
    std::printf ("  peer: showing a plain window of that size    %7.2f ms\n", median (peer));
    std::printf ("  later openings                               %7.2f ms   goal < 30 ms\n", median (opening));
}
} // namespace

int main()
{
    const juce::ScopedJuceInitialiser_GUI gui;

    // A bare X server has no window manager, so some window properties the framework sets name atoms
    // that do not exist; Xlib's default handler would end the program over them.
    using Handler = int (*) (void*, void*);
    // Xlib is loaded at run time, so the bench does not link against it. If the library or the
    // symbol is missing, the default handler stays. The replacement ignores every error by
    // returning 0.
    if (auto* x11 = dlopen ("libX11.so.6", RTLD_LAZY))
        if (auto setHandler = reinterpret_cast<Handler (*) (Handler)> (dlsym (x11, "XSetErrorHandler")))
            setHandler ([] (void*, void*) { return 0; });

    // A scratch home: the processor installs its factory bank there and the bench fills the folder.
    const auto home = juce::File::createTempFile ("ovalmist-preset-bench");
    // createTempFile only supplies an unused path; this call turns it into a directory.
    home.createDirectory();
    ::setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);

    std::printf ("Processor: %s\n", processorModel().c_str());
    {
        MiregliderAudioProcessor processor;
        fillPresetsFolder (processor);

        juce::Component window;
        // The menus built by the selector use `window` as their editor, and `window` is given a
        // desktop peer below.
        ModernPresetSelectorWrapper bar (&processor.presetManager, &processor.undoManager, nullptr);
        window.addAndMakeVisible (bar);
        bar.setBounds (106, 7, 440, 45);
        bar.presetSelector.editor = &window;
        window.setBounds (50, 50, 944, 516);
        window.addToDesktop (0);
        window.setVisible (true);
        // 100 ms of dispatch lets the window and bar finish appearing before anything is timed.
        pump (100);

        benchRefresh (processor, bar);
        benchMenuOpening (bar);
    }
    // The inner block has already destroyed the processor, bar and window before the scratch home
    // is deleted.
    home.deleteRecursively();
    return 0;
}
