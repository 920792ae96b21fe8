// Prints what opening the plug-in window costs at 944 x 516: the time from making the editor to the
// end of its first complete paint (first time in the process and later times), the resident memory
// with the window open and closed, and the CPU that painting takes while the window animates with
// audio running. The framework's generic editor is measured beside ours, interleaved, as a peer.
//     xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/ovalmist-editor-bench [--early-start | --profile]
// Without --early-start the first open decodes everything itself (a host that opens the window the
// moment it makes the instance); with it, the window opens a second after the instance was made.
// --profile adds where the decoding time goes, piece by piece on one thread.
#include <JuceHeader.h>

#include "OvalmistAssets.h"
#include "editor/EditorLayout.h"
#include "editor/PluginEditor.h"
#include "editor/ScaledPngDecoder.h"

#include <dlfcn.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

namespace
{
std::string processorModel()
{
    std::ifstream cpuinfo ("/proc/cpuinfo");
    std::string line;

    while (std::getline (cpuinfo, line))
        if (line.rfind ("model name", 0) == 0)
            return line.substr (line.find (':') + 2);

    return "unknown processor";
}

double residentMegabytes()
{
    std::ifstream status ("/proc/self/status");
    std::string line;

    while (std::getline (status, line))
        if (line.rfind ("VmRSS:", 0) == 0)
            return std::stod (line.substr (6)) / 1024.0;

    return -1.0;
}

double cpuSeconds()
{
    rusage usage {};
    getrusage (RUSAGE_SELF, &usage);
    return (double) usage.ru_utime.tv_sec + (double) usage.ru_stime.tv_sec
        + ((double) usage.ru_utime.tv_usec + (double) usage.ru_stime.tv_usec) * 1.0e-6;
}

double millisecondsSince (juce::int64 startTicks)
{
    return juce::Time::highResolutionTicksToSeconds (juce::Time::getHighResolutionTicks() - startTicks) * 1000.0;
}

double median (std::vector<double> values)
{
    std::sort (values.begin(), values.end());
    return values[values.size() / 2];
}

/** A settings folder of the run's own, so the stored window size of the user is not touched. */
struct ScratchSettings
{
    ScratchSettings() { folder.createDirectory(); }
    ~ScratchSettings() { folder.deleteRecursively(); }

    juce::PropertiesFile::Options options() const
    {
        auto o = MiregliderAudioProcessorEditor::defaultSettingsOptions();
        o.folderName = folder.getFullPathName();
        return o;
    }

    juce::File folder = juce::File::getSpecialLocation (juce::File::tempDirectory).getNonexistentChildFile ("ovalmist-bench-settings", {});
};

/** Milliseconds from making the editor to the end of its first complete paint (software renderer). */
template <typename MakeEditor>
double openAndPaint (MakeEditor&& makeEditor, std::unique_ptr<juce::AudioProcessorEditor>& holder)
{
    const auto start = juce::Time::getHighResolutionTicks();
    holder = makeEditor();
    juce::Image target (juce::Image::ARGB, juce::jmax (1, holder->getWidth()), juce::jmax (1, holder->getHeight()), true);
    {
        juce::Graphics g (target);
        holder->paintEntireComponent (g, false);
    }
    return millisecondsSince (start);
}

/** Runs the processor on noise at the real-time pace on a thread of its own, as a host would. */
class AudioThread
{
public:
    explicit AudioThread (MiregliderAudioProcessor& p)
        : processor (p)
    {
        processor.setPlayConfigDetails (2, 2, 48000.0, 512);
        processor.prepareToPlay (48000.0, 512);
        thread = std::thread (
            [this]
            {
                juce::AudioBuffer<float> buffer (2, 512);
                juce::MidiBuffer midi;
                juce::Random random (1);

                while (! stop)
                {
                    for (int c = 0; c < 2; ++c)
                        for (int i = 0; i < 512; ++i)
                            buffer.setSample (c, i, (random.nextFloat() * 2.0f - 1.0f) * 0.5f);

                    processor.processBlock (buffer, midi);
                    std::this_thread::sleep_for (std::chrono::microseconds (10667)); // 512 samples at 48 kHz
                }
            });
    }

    ~AudioThread()
    {
        stop = true;
        thread.join();
    }

private:
    MiregliderAudioProcessor& processor;
    std::atomic<bool> stop { false };
    std::thread thread;
};

/** Median milliseconds of `work` over a few runs. */
template <typename Work>
double medianMilliseconds (Work&& work, int runs = 5)
{
    std::vector<double> times;

    for (int i = 0; i < runs; ++i)
    {
        const auto start = juce::Time::getHighResolutionTicks();
        work();
        times.push_back (millisecondsSince (start));
    }

    return median (times);
}

/** Where the time of a first opening goes, on one thread: the pieces the window needs before it can
    draw (background, switches, one frame per knob) against the whole knob strips that the
    background thread decodes afterwards. */
void printDecodingProfile (int windowWidth)
{
    namespace layout = saltmeadow::EditorLayout;
    auto resource = [] (const char* name)
    {
        int size = 0;
        const auto* data = OvalmistAssets::getNamedResource (name, size);
        return std::pair<const char*, size_t> { data, (size_t) size };
    };

    const auto [backgroundData, backgroundSize] = resource (EditorArtwork::backgroundResource);
    ScaledPngDecoder::Request background;
    background.sourceRegion = { layout::canvasOffsetX, layout::canvasOffsetY, layout::canvasWidth, layout::canvasHeight };
    background.frameWidth = windowWidth;
    background.frameHeight = windowWidth * layout::canvasHeight / layout::canvasWidth;
    std::printf ("decoding at %d wide, one thread, median of 5:\n  background to %d x %d: %.1f ms\n", windowWidth, background.frameWidth,
                 background.frameHeight,
                 medianMilliseconds ([&, d = backgroundData, n = backgroundSize] { ScaledPngDecoder::decode (d, n, background); }));
    std::printf ("  four switch strips (stored size): %.1f ms\n",
                 medianMilliseconds (
                     []
                     {
                         for (const auto* name : EditorArtwork::switchResources)
                             EditorArtwork::decodeEmbedded (name);
                     }));

    for (int strip = 0; strip < EditorArtwork::numKnobStrips; ++strip)
    {
        const auto [data, size] = resource (EditorArtwork::knobResources[(size_t) strip]);
        const auto frame = EditorArtwork::knobFrameSizeFor ((EditorArtwork::KnobStrip) strip, windowWidth);
        ScaledPngDecoder::Request request;
        request.frames = EditorArtwork::knobFrames;
        request.frameWidth = frame.getWidth();
        request.frameHeight = frame.getHeight();
        juce::Image target (juce::Image::ARGB, frame.getWidth(), frame.getHeight() * EditorArtwork::knobFrames, true);

        const auto one = medianMilliseconds ([&, d = data, n = size]
                                             { ScaledPngDecoder::decodeFrames (d, n, request, EditorArtwork::knobFrames / 2, 1, target); });
        const auto all = medianMilliseconds ([&, d = data, n = size] { ScaledPngDecoder::decode (d, n, request); }, 3);
        std::printf ("  %-28s frames %d x %d: one frame %.2f ms, whole strip %.1f ms\n", EditorArtwork::knobResources[(size_t) strip],
                     frame.getWidth(), frame.getHeight(), one, all);
    }
}

/** A bare X server has no window manager; Xlib's default handler would exit on the atoms it lacks. */
void ignoreXErrors()
{
    using Handler = int (*) (void*, void*);
    using SetHandler = Handler (*) (Handler);

    if (auto* x11 = dlopen ("libX11.so.6", RTLD_LAZY))
        if (auto setHandler = reinterpret_cast<SetHandler> (dlsym (x11, "XSetErrorHandler")))
            setHandler ([] (void*, void*) { return 0; });
}
} // namespace

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI gui;
    ignoreXErrors();
    const auto earlyStart = argc > 1 && juce::String (argv[1]) == "--early-start";
    const auto profile = argc > 1 && juce::String (argv[1]) == "--profile";
    std::printf ("processor: %s, %d cores\n", processorModel().c_str(), juce::SystemStats::getNumCpus());

    ScratchSettings settings;
    MiregliderAudioProcessor processor;
    MiregliderAudioProcessor peerProcessor;

    // Give the framework's own one-time set-up (fonts, look-and-feel) to the peer's first opening.
    std::unique_ptr<juce::AudioProcessorEditor> editor;
    auto makeOurs = [&] { return std::make_unique<MiregliderAudioProcessorEditor> (processor, settings.options()); };
    auto makePeer = [&]
    {
        auto generic = std::make_unique<juce::GenericAudioProcessorEditor> (peerProcessor);
        generic->setSize (944, 516);
        return generic;
    };

    const auto peerFirst = openAndPaint (makePeer, editor);
    editor.reset();

    if (earlyStart)
    {
        // As a plug-in instance in a host does when it is made; the window is opened a second later.
        MiregliderAudioProcessorEditor::prepareForOpening (juce::AudioProcessor::wrapperType_Standalone, settings.options());
        juce::Thread::sleep (1000);
        std::printf ("opened one second after the instance started preparing the window\n");
    }

    const auto rssClosed = residentMegabytes();
    const auto cpuBeforeFirst = cpuSeconds();
    const auto first = openAndPaint (makeOurs, editor);
    const auto firstCpu = (cpuSeconds() - cpuBeforeFirst) * 1000.0;

    // Memory once the background thread has completed the knob strips.
    const auto completeStart = juce::Time::getHighResolutionTicks();
    EditorArtwork::waitUntilComplete (static_cast<MiregliderAudioProcessorEditor&> (*editor).getArtwork());
    const auto completeMs = first + millisecondsSince (completeStart);
    const auto rssOpen = residentMegabytes();
    std::printf ("window %d x %d\n", editor->getWidth(), editor->getHeight());
    editor.reset();
    const auto rssAfterClose = residentMegabytes();

    std::vector<double> ours, peer;

    for (int i = 0; i < 15; ++i)
    {
        ours.push_back (openAndPaint (makeOurs, editor));
        editor.reset();
        peer.push_back (openAndPaint (makePeer, editor));
        editor.reset();
    }

    std::printf ("first open to first complete paint: %.1f ms, %.1f ms of CPU over all threads (generic editor, first: %.1f ms)\n", first,
                 firstCpu, peerFirst);
    std::printf ("knob strips complete in the background %.1f ms after the window was made\n", completeMs);
    std::printf ("load average when measured: %s", juce::File ("/proc/loadavg").loadFileAsString().toRawUTF8());
    std::printf ("later opens, median of %d: %.1f ms (generic editor: %.1f ms)\n", (int) ours.size(), median (ours), median (peer));
    std::printf ("resident memory: %.1f MB before the first open, %.1f MB open (+%.1f MB), %.1f MB after closing\n", rssClosed, rssOpen,
                 rssOpen - rssClosed, rssAfterClose);

    // Animating: a real window under the display server with audio running, against audio alone.
    {
        AudioThread audio (processor);

        auto cpuShareOver = [] (int milliseconds)
        {
            const auto cpuStart = cpuSeconds();
            const auto wallStart = juce::Time::getHighResolutionTicks();
            juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
            return 100.0 * (cpuSeconds() - cpuStart) / (millisecondsSince (wallStart) / 1000.0);
        };

        // Interleaved: audio alone, our window, the framework's generic editor (a plain window of
        // the same size that does not animate); each window's share is taken against the audio
        // alone of its own round.
        std::vector<double> ourShare, peerShare, audioOnly;

        auto shareWithWindow = [&] (std::unique_ptr<juce::AudioProcessorEditor> window)
        {
            window->addToDesktop (0);
            window->setVisible (true);
            juce::MessageManager::getInstance()->runDispatchLoopUntil (500);
            const auto share = cpuShareOver (2000);
            window->removeFromDesktop();
            return share;
        };

        constexpr int rounds = 5;

        for (int round = 0; round < rounds; ++round)
        {
            const auto alone = cpuShareOver (2000);
            audioOnly.push_back (alone);
            ourShare.push_back (shareWithWindow (makeOurs()) - alone);
            peerShare.push_back (shareWithWindow (makePeer()) - alone);
        }

        std::printf ("animating, median of %d rounds of 2 s: audio alone %.1f %% of one core; painting with the window open takes"
                     " %.1f %% more (generic editor's plain window: %.1f %%)\n",
                     rounds, median (audioOnly), median (ourShare), median (peerShare));
    }

    if (profile)
        printDecodingProfile (944);

    return 0;
}
