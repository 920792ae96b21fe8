// Prints the cost of painting the window's animated and film-strip widgets with the software renderer,
// and the time and memory that decoding every embedded image takes.
#include <JuceHeader.h>
#include "OvalmistAssets.h"

#include "controls/FilmStripKnob.h"
#include "controls/PhaserVisualizer.h"
#include "controls/VUMeter.h"
#include "style/WebsiteButtonLookAndFeel.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <fstream>
#include <string>
#include <tuple>

using namespace saltmeadow;

namespace
{
// Converts the high-resolution tick difference since `startTicks` into seconds; callers multiply
// by 1000 to print milliseconds.
double secondsSince (juce::int64 startTicks)
{
    return juce::Time::highResolutionTicksToSeconds (juce::Time::getHighResolutionTicks() - startTicks);
}

/** Milliseconds per paint of `component` into an image of its size: mean, median and 95th percentile
    (the machine is shared, so the mean and the tail include other processes' interruptions). */
template <typename BeforeEachPaint>
void benchPaint (const char* name, juce::Component& component, int paints, BeforeEachPaint&& beforeEachPaint)
{
    // One target the size of the component is reused for every paint and cleared to transparent
    // each round, so each paint starts from the same empty ARGB image instead of drawing over the
    // last frame.
    juce::Image target (juce::Image::ARGB, component.getWidth(), component.getHeight(), true);
    std::vector<double> times;
    times.reserve ((size_t) paints);

    // With paints = 600 the loop runs i from -60 to 599: 660 paints happen and only the 600 with i
    // >= 0 are recorded. With fewer than 10 paints, -paints / 10 is 0 and there is no warm-up.
    for (int i = -paints / 10; i < paints; ++i) // the first tenth warms the caches and is not counted
    {
        // The callback also sees the negative warm-up indices, so whatever it derives from i must
        // accept values below zero.
        beforeEachPaint (i);
        target.clear (target.getBounds());
        // A new Graphics context is built after each clear, so no clip or transform state from the
        // previous paint carries over.
        juce::Graphics g (target);

        // Only paintEntireComponent falls inside the timed interval; the callback, the clear and
        // the context setup do not.
        const auto start = juce::Time::getHighResolutionTicks();
        component.paintEntireComponent (g, false);
        const auto ms = secondsSince (start) * 1000.0;

        if (i >= 0)
            times.push_back (ms);
    }

    // The mean is taken before sorting, since order does not matter for a sum.
    const auto mean = std::accumulate (times.begin(), times.end(), 0.0) / (double) times.size();
    std::sort (times.begin(), times.end());
    // For an even count this picks the upper middle value: 600 samples give index 300. The p95
    // index for 600 samples is (600 * 95) / 100 = 570.
    const auto median = times[times.size() / 2];
    const auto p95 = times[(times.size() * 95) / 100];

    std::printf ("%-48s %7.3f ms mean %7.3f ms median %7.3f ms p95 (%d paints)\n", name, mean, median, p95, paints);
}

// Reads Linux's per-process status file. The value on the VmRSS line is in kilobytes: stol skips
// the spaces after the 6-character "VmRSS:" prefix and stops at the " kB" unit. Returns -1 if the
// file or the line is absent.
long residentKilobytes()
{
    std::ifstream status ("/proc/self/status");
    std::string line;

    while (std::getline (status, line))
        if (line.rfind ("VmRSS:", 0) == 0)
            return std::stol (line.substr (6));

    return -1;
}

// Looks up an embedded resource by name and decodes it; an unknown name gives an empty image
// without any decode attempt.
juce::Image embeddedImage (const char* resourceName)
{
    int size = 0;
    const auto* data = OvalmistAssets::getNamedResource (resourceName, size);
    return data != nullptr ? juce::ImageFileFormat::loadFrom (data, (size_t) size) : juce::Image();
}

void benchVisualizer()
{
    struct Scene
    {
        const char* name;
        int mode;
        float sync;
    };

    // Three layouts (full size, half size, and half size with a picture behind) times three scenes
    // make nine runs of 600 paints each.
    for (auto [width, height, behind] : { std::tuple { 476, 256, false }, std::tuple { 238, 128, false }, std::tuple { 238, 128, true } })
    {
        for (const auto& scene :
             { Scene { "oscillator, synced", 0, 1.0f }, Scene { "envelope", 1, 0.0f }, Scene { "manual, synced, vowels", 2, 1.0f } })
        {
            // A new visualizer for each scene, so animation state from the previous scene cannot
            // carry over into the next measurement.
            PhaserVisualizer visualizer;
            PhaserVisualizer::ControlValues controls;
            controls.modeIndex = scene.mode;
            controls.tempoSync = scene.sync;
            controls.vowelWeight = 0.6f;
            controls.compressorAmountPercent = 60.0f;
            visualizer.setControlValues (controls);
            visualizer.setSize (width, height);

            // In the window the display paints opaque over the part of the background behind it.
            if (behind)
                visualizer.setPictureBehind (juce::Image (juce::Image::RGB, width, height, true));

            // For example, the half-size run with a picture behind in the second scene is named
            // "visualiser 238x128 opaque, envelope".
            const auto name = juce::String::formatted ("visualiser %dx%d%s, ", width, height, behind ? " opaque" : "") + scene.name;
            benchPaint (name.toRawUTF8(), visualizer, 600,
                        [&] (int i)
                        {
                            // The position moves by 0.01 per paint, starting at -0.6 during
                            // warm-up, so each frame sees a new host position before the animation
                            // advances.
                            visualizer.ppqPosition = i * 0.01;
                            visualizer.advanceAnimation();
                        });
        }
    }
}

void benchKnobs()
{
    // Decoded once and shared by both knob sizes.
    const auto strip = embeddedImage ("knob_rate_png");

    for (auto [size, label] : { std::pair { 282, "scale 1.0" }, std::pair { 141, "scale 0.5" } })
    {
        FilmStripKnob knob;
        knob.setRange (0.0, 1.0);
        // The callback steps the value through 128 evenly spaced values from 0 to 1, the same
        // count as the 128 passed here.
        knob.setFilmStrip (strip, 128);
        knob.setSize (size, size);

        const auto name = juce::String ("film-strip knob ") + juce::String (size) + " px (" + label + ")";
        // i & 127 wraps every 128 paints; for example i = 130 gives 2 and a value of 2/127 ≈
        // 0.016. dontSendNotification keeps value listeners out of the timed loop.
        benchPaint (name.toRawUTF8(), knob, 2000, [&] (int i) { knob.setValue ((i & 127) / 127.0, juce::dontSendNotification); });
    }
}

void benchMeters()
{
    for (auto [width, height] : { std::pair { 48, 360 }, std::pair { 24, 180 } })
    {
        VUMeter meter;
        meter.setSize (width, height);
        // The peak stays fixed at 0.9 while displayLevel sweeps from 0.00 to 0.99 in steps of
        // 0.01.
        meter.peakLevel = 0.9f;

        const auto name = juce::String::formatted ("meter %dx%d", width, height);
        benchPaint (name.toRawUTF8(), meter, 2000, [&] (int i) { meter.displayLevel = (float) (i % 100) / 100.0f; });
    }
}

void benchDecoding()
{
    // Read before anything is decoded, so the later difference covers the images and drawables
    // that the two vectors keep alive until the function returns.
    const auto rssBefore = residentKilobytes();
    const auto start = juce::Time::getHighResolutionTicks();

    std::vector<juce::Image> images;
    std::vector<std::unique_ptr<juce::Drawable>> drawables;
    juce::int64 pixelBytes = 0, compressedBytes = 0;

    for (int i = 0; i < OvalmistAssets::namedResourceListSize; ++i)
    {
        const auto* name = OvalmistAssets::namedResourceList[i];
        int size = 0;
        const auto* data = OvalmistAssets::getNamedResource (name, size);
        // Counts every resource, SVGs included.
        compressedBytes += size;

        // Resources whose names end in "_svg" are parsed into Drawables instead. They are neither
        // timed one by one nor added to pixelBytes.
        if (juce::String (name).endsWith ("_svg"))
        {
            if (auto xml = juce::parseXML (juce::String::createStringFromData (data, size)))
                drawables.push_back (juce::Drawable::createFromSVG (*xml));

            continue;
        }

        const auto imageStart = juce::Time::getHighResolutionTicks();
        // Every other resource goes through the image decoder. If decoding fails, the stored image
        // is null, reports 0 x 0 and adds no pixel bytes.
        images.push_back (juce::ImageFileFormat::loadFrom (data, (size_t) size));
        const auto& image = images.back();
        // Uncompressed size is 3 bytes per pixel for RGB and 4 otherwise; for example, a 100 x 200
        // ARGB image adds 80,000 bytes.
        pixelBytes += (juce::int64) image.getWidth() * image.getHeight() * (image.getFormat() == juce::Image::RGB ? 3 : 4);

        std::printf ("  decode %-30s %5d x %-6d %7.1f ms\n", name, image.getWidth(), image.getHeight(), secondsSince (imageStart) * 1000.0);
    }

    const auto seconds = secondsSince (start);
    const auto rssAfter = residentKilobytes();

    // Byte counts are divided by 1,048,576 (2^20) and the kilobyte RSS difference by 1024 to print
    // MB.
    std::printf ("decode all %d embedded assets (%zu images, %zu SVGs): %.1f ms, %.1f MB compressed, "
                 "%.1f MB of pixels, resident memory +%.1f MB\n",
                 OvalmistAssets::namedResourceListSize, images.size(), drawables.size(), seconds * 1000.0,
                 (double) compressedBytes / 1048576.0, (double) pixelBytes / 1048576.0, (double) (rssAfter - rssBefore) / 1024.0);
}
/** The about button's emblem drawn by its look-and-feel, which parses the SVG once, against a peer that
    parses it on every paint; the two alternate so that both see the same machine load. */
void benchAboutButton()
{
    // Overrides only the background drawing, so it rebuilds the emblem from the embedded SVG bytes
    // on every paint, using the inherited opacityFor for the hover and pressed states.
    struct ParsingEveryPaint : public WebsiteButtonLookAndFeel
    {
        void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&, bool highlighted, bool down) override
        {
            if (auto svg = juce::parseXML (juce::String::createStringFromData (OvalmistAssets::emblem_svg, OvalmistAssets::emblem_svgSize)))
                if (auto drawable = juce::Drawable::createFromSVG (*svg))
                    drawable->drawWithin (g, button.getLocalBounds().toFloat(), juce::RectanglePlacement::centred,
                                          opacityFor (highlighted, down));
        }
    };

    WebsiteButtonLookAndFeel parsedOnce;
    ParsingEveryPaint parsedEveryTime;
    juce::TextButton button;
    button.setSize (104, 104);
    juce::Image target (juce::Image::ARGB, 104, 104, true);

    std::vector<double> onceTimes, everyTimes;
    // Each iteration paints once with each look-and-feel. The 50 iterations below zero warm up,
    // which leaves 1000 recorded samples per side.
    for (int i = -50; i < 1000; ++i)
    {
        for (auto* lookAndFeel : { static_cast<juce::LookAndFeel*> (&parsedOnce), static_cast<juce::LookAndFeel*> (&parsedEveryTime) })
        {
            button.setLookAndFeel (lookAndFeel);
            target.clear (target.getBounds());
            juce::Graphics g (target);
            const auto start = juce::Time::getHighResolutionTicks();
            button.paintEntireComponent (g, false);
            // The sample goes into the vector that belongs to whichever look-and-feel just
            // painted.
            if (i >= 0)
                (lookAndFeel == &parsedOnce ? onceTimes : everyTimes).push_back (secondsSince (start) * 1000.0);
        }
    }
    // Detaches the button from the local look-and-feels before they are destroyed.
    button.setLookAndFeel (nullptr);

    // Sorts the vector in place; with 1000 samples it returns element 500.
    auto median = [] (std::vector<double>& times)
    {
        std::sort (times.begin(), times.end());
        return times[times.size() / 2];
    };
    std::printf (
        "about button 104x104: emblem parsed once %.3f ms median, parsed every paint %.3f ms median (1000 paints each, alternating)\n",
        median (onceTimes), median (everyTimes));
}

/** How much of the decoding the window would still wait for when the images come from the framework's
    image cache (a window opened again) or are decoded on all cores at once. */
void benchDecodingStrategies()
{
    // Holds pointers into the embedded resource data, and only for names ending in "_png"; nothing
    // is copied.
    std::vector<std::pair<const void*, int>> pngs;

    for (int i = 0; i < OvalmistAssets::namedResourceListSize; ++i)
    {
        int size = 0;
        const auto* data = OvalmistAssets::getNamedResource (OvalmistAssets::namedResourceList[i], size);

        if (juce::String (OvalmistAssets::namedResourceList[i]).endsWith ("_png"))
            pngs.emplace_back (data, size);
    }

    // Keeps every image in `held` and returns it, so the cache still has live references when the
    // second call runs.
    auto throughCache = [&pngs]
    {
        std::vector<juce::Image> held;
        const auto start = juce::Time::getHighResolutionTicks();

        for (auto [data, size] : pngs)
            held.push_back (juce::ImageCache::getFromMemory (data, size));

        return std::pair { secondsSince (start) * 1000.0, held };
    };

    // heldImages keeps the first pass's images alive. The second pass therefore finds them already
    // cached and measures lookups rather than decoding.
    const auto [first, heldImages] = throughCache();
    const auto again = throughCache().first;
    std::printf ("image cache: first decode %.1f ms, again while the images are held %.3f ms\n", first, again);
    // Only images that nothing else references are dropped; heldImages still holds the first
    // pass's images at this point.
    juce::ImageCache::releaseUnusedImages();

    const auto threads = juce::jmax (1, juce::SystemStats::getNumCpus());
    juce::ThreadPool pool (threads);
    // Sized in advance so that each job writes only its own slot, by index.
    std::vector<juce::Image> decoded (pngs.size());
    const auto start = juce::Time::getHighResolutionTicks();

    for (size_t i = 0; i < pngs.size(); ++i)
        pool.addJob ([&decoded, &pngs, i] { decoded[i] = juce::ImageFileFormat::loadFrom (pngs[i].first, (size_t) pngs[i].second); });

    // Polls every millisecond until the pool reports no jobs, so the printed time can overshoot by
    // about that much.
    while (pool.getNumJobs() > 0)
        juce::Thread::sleep (1);

    std::printf ("decode all images on %d threads: %.1f ms\n", threads, secondsSince (start) * 1000.0);
}
} // namespace

int main()
{
    juce::ScopedJuceInitialiser_GUI gui;
    std::printf ("CPU: %s\n", juce::SystemStats::getCpuModel().toRawUTF8());

    // The decoding runs happen first, before any widget is created or painted.
    benchDecoding();
    benchDecodingStrategies();
    benchVisualizer();
    benchKnobs();
    benchMeters();
    benchAboutButton();
    return 0;
}
