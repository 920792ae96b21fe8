#include "EditorArtwork.h"
#include "OvalmistAssets.h"

#include "editor/EditorLayout.h"
#include "editor/ScaledPngDecoder.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#if JUCE_LINUX || JUCE_BSD
#include <pthread.h>
#include <sched.h>
#endif

namespace layout = saltmeadow::EditorLayout;

namespace
{
struct Resource
{
    const char* data = nullptr;
    int size = 0;
};

Resource embedded (const char* name)
{
    Resource r;
    r.data = OvalmistAssets::getNamedResource (name, r.size);
    return r;
}

const std::array<layout::Rect, EditorArtwork::numKnobStrips> knobPlaces { layout::feedbackKnob, layout::feedbackFrequencyKnob,
                                                                          layout::dirtKnob,     layout::glazeKnob,
                                                                          layout::mixKnob,      layout::rateKnob };

ScaledPngDecoder::Request knobRequest (juce::Rectangle<int> frameSize)
{
    ScaledPngDecoder::Request request;
    request.frames = EditorArtwork::knobFrames;
    request.frameWidth = frameSize.getWidth();
    request.frameHeight = frameSize.getHeight();
    return request;
}

/** The one background thread of the process that completes knob strips. Nothing waits for it (a
    knob decodes the frame it needs itself), so it runs only on otherwise idle cores and never takes
    time from the window or the audio. It is joined when the library or program unloads, never left
    running; jobs not started by then are dropped. */
class Worker
{
public:
    ~Worker()
    {
        {
            const std::lock_guard<std::mutex> lock (mutex);
            stopping = true;
        }

        stopRequested = true;

        wake.notify_all();

        if (thread.joinable())
            thread.join();
    }

    void post (std::function<void()> job)
    {
        const std::lock_guard<std::mutex> lock (mutex);

        if (stopping)
            return;

        jobs.push_back (std::move (job));

        if (! thread.joinable())
            thread = std::thread ([this] { run(); });

        wake.notify_all();
    }

    /** Raised when the worker is being stopped; long jobs check it between steps. */
    const std::atomic<bool>& stopFlag() const noexcept { return stopRequested; }

    /** Blocks until every job posted so far has run. */
    void waitUntilIdle()
    {
        std::unique_lock<std::mutex> lock (mutex);
        idle.wait (lock, [this] { return stopping || (jobs.empty() && ! busy); });
    }

private:
    void run()
    {
#if JUCE_LINUX || JUCE_BSD
        const sched_param idlePolicy {};
        pthread_setschedparam (pthread_self(), SCHED_IDLE, &idlePolicy);
#endif

        std::unique_lock<std::mutex> lock (mutex);

        for (;;)
        {
            wake.wait (lock, [this] { return stopping || ! jobs.empty(); });

            if (stopping)
                break;

            auto job = std::move (jobs.front());
            jobs.pop_front();
            busy = true;
            lock.unlock();
            job();
            lock.lock();
            busy = false;
            idle.notify_all();
        }

        idle.notify_all();
    }

    std::mutex mutex;
    std::condition_variable wake, idle;
    std::deque<std::function<void()>> jobs;
    bool busy = false, stopping = false;
    std::atomic<bool> stopRequested { false };
    std::thread thread;
};

struct Cache
{
    std::mutex mutex;
    std::map<int, std::weak_ptr<const EditorArtwork::Set>> shared;
    std::shared_ptr<const EditorArtwork::Set> latest; // kept after the last window closes
};

Cache& cache()
{
    static Cache instance;
    return instance;
}

Worker& worker()
{
    // The cache is made first, so that it is destroyed after the worker has been joined.
    cache();
    static Worker instance;
    return instance;
}

/** The early start: a window may wait for the set it makes, so it runs at normal priority. */
struct Preparation
{
    ~Preparation()
    {
        if (thread.joinable())
            thread.join();
    }

    std::thread thread;
};

Preparation& preparation()
{
    // Made after the cache and the worker, so that it is joined before either goes.
    worker();
    static Preparation instance;
    return instance;
}

std::shared_ptr<const EditorArtwork::Set> decodeSet (int windowWidth)
{
    auto set = std::make_shared<EditorArtwork::Set>();
    set->windowWidth = windowWidth;
    const auto windowHeight = (int) ((double) windowWidth * layout::canvasHeight / layout::canvasWidth);

    // The background is the one picture the window must wait for: its bands decode on every core.
    const auto png = embedded (EditorArtwork::backgroundResource);
    ScaledPngDecoder::Request request;
    request.sourceRegion = { layout::canvasOffsetX, layout::canvasOffsetY, layout::canvasWidth, layout::canvasHeight };
    request.frameWidth = juce::jmin (windowWidth, layout::canvasWidth);
    request.frameHeight = juce::jmin (windowHeight, layout::canvasHeight);
    set->background = ScaledPngDecoder::decode (png.data, (size_t) png.size, request, juce::SystemStats::getNumCpus());

    if (! set->background.isValid())
        set->background = EditorArtwork::decodeEmbedded (EditorArtwork::backgroundResource);

    for (size_t i = 0; i < EditorArtwork::switchResources.size(); ++i)
        set->switchStrips[i] = EditorArtwork::decodeEmbedded (EditorArtwork::switchResources[i]);

    for (int strip = 0; strip < EditorArtwork::numKnobStrips; ++strip)
        set->knobStrips[(size_t) strip] = std::make_unique<EditorArtwork::KnobFrames> (
            (EditorArtwork::KnobStrip) strip, EditorArtwork::knobFrameSizeFor ((EditorArtwork::KnobStrip) strip, windowWidth));

    // Largest first; a set that no window holds any more by then is not completed.
    for (int strip : { (int) EditorArtwork::rateStrip, (int) EditorArtwork::dirtStrip, (int) EditorArtwork::feedbackFrequencyStrip,
                       (int) EditorArtwork::feedbackStrip, (int) EditorArtwork::glazeStrip, (int) EditorArtwork::mixStrip })
    {
        worker().post (
            [weakSet = std::weak_ptr<const EditorArtwork::Set> (set), strip]
            {
                if (auto s = weakSet.lock())
                    s->knobStrips[(size_t) strip]->decodeComplete (&worker().stopFlag());
            });
    }

    return set;
}
} // namespace

EditorArtwork::KnobFrames::KnobFrames (KnobStrip stripToUse, juce::Rectangle<int> frameSizeToUse)
    : strip (stripToUse),
      frameSize (frameSizeToUse)
{
}

bool EditorArtwork::KnobFrames::decodeInto (juce::Image& target, int firstFrame, int frameCount) const
{
    const auto png = embedded (knobResources[(size_t) strip]);
    return ScaledPngDecoder::decodeFrames (png.data, (size_t) png.size, knobRequest (frameSize), firstFrame, frameCount, target);
}

juce::Image EditorArtwork::KnobFrames::image()
{
    if (isComplete())
    {
        partial = {};
        return completeStrip;
    }

    if (! partial.isValid())
    {
        // Cleared pages cost nothing until a frame is written into them.
        partial = juce::Image (juce::Image::ARGB, juce::jmax (1, frameSize.getWidth()), juce::jmax (1, frameSize.getHeight()) * knobFrames,
                               true, juce::SoftwareImageType());
        partialHasFrame.fill (false);
    }

    return partial;
}

void EditorArtwork::KnobFrames::prepareFrame (int index)
{
    if (isComplete() || ! juce::isPositiveAndBelow (index, knobFrames) || partialHasFrame[(size_t) index])
        return;

    auto target = image();

    if (! decodeInto (target, index, 1))
    {
        // A strip that cannot be read a frame at a time is decoded whole, once.
        if (! decodeInto (target, 0, knobFrames))
            target = decodeEmbedded (knobResources[(size_t) strip]);

        partial = target;
        partialHasFrame.fill (true);
        return;
    }

    partialHasFrame[(size_t) index] = true;
}

void EditorArtwork::KnobFrames::decodeComplete (const std::atomic<bool>* stop)
{
    if (isComplete())
        return;

    juce::Image result (juce::Image::ARGB, juce::jmax (1, frameSize.getWidth()), juce::jmax (1, frameSize.getHeight()) * knobFrames, false,
                        juce::SoftwareImageType());

    // In runs of frames (each starts a segment, so that costs nothing), so that unloading the
    // plug-in waits for one run at most.
    constexpr int framesPerRun = 16;

    for (int first = 0; first < knobFrames; first += framesPerRun)
    {
        if (stop != nullptr && stop->load())
            return;

        if (! decodeInto (result, first, juce::jmin (framesPerRun, knobFrames - first)))
        {
            if (! decodeInto (result, 0, knobFrames))
                result = decodeEmbedded (knobResources[(size_t) strip]);

            break;
        }
    }

    completeStrip = result;
    complete.store (true, std::memory_order_release);
}

juce::Image EditorArtwork::decodeEmbedded (const char* resourceName)
{
    const auto png = embedded (resourceName);
    return png.data != nullptr ? juce::ImageFileFormat::loadFrom (png.data, (size_t) png.size) : juce::Image();
}

juce::Rectangle<int> EditorArtwork::knobFrameSizeFor (KnobStrip strip, int windowWidth)
{
    const auto png = embedded (knobResources[(size_t) strip]);
    const auto stored = ScaledPngDecoder::imageBounds (png.data, (size_t) png.size);
    const auto fw = stored.getWidth(), fh = stored.getHeight() / knobFrames;

    const auto place = knobPlaces[(size_t) strip].scaled ((float) windowWidth / (float) layout::canvasWidth);
    const auto cw = place.getWidth(), ch = place.getHeight();

    if (fw <= 0 || fh <= 0 || (fw <= cw && fh <= ch) || cw <= 0 || ch <= 0)
        return { fw, fh };

    // Exactly as large as the knob will draw it, so that one side matches the control's and the
    // knob's fit comes out at a scale of 1.
    if ((juce::int64) fw * ch >= (juce::int64) fh * cw)
        return { cw, juce::jlimit (1, ch, (int) std::lround ((double) fh * cw / fw)) };

    return { juce::jlimit (1, cw, (int) std::lround ((double) fw * ch / fh)), ch };
}

std::shared_ptr<const EditorArtwork::Set> EditorArtwork::forWindowWidth (int windowWidth)
{
    auto& c = cache();
    const std::lock_guard<std::mutex> lock (c.mutex);

    if (auto existing = c.shared[windowWidth].lock())
    {
        c.latest = existing;
        return existing;
    }

    auto set = decodeSet (windowWidth);
    c.shared[windowWidth] = set;
    c.latest = set;
    return set;
}

void EditorArtwork::waitUntilComplete (const Set& set)
{
    worker().waitUntilIdle();

    // The set may have been made before the worker could take its strips (or after it stopped).
    for (const auto& strip : set.knobStrips)
        if (! strip->isComplete())
            strip->decodeComplete();
}

void EditorArtwork::prepareInBackground (int windowWidth)
{
    static std::atomic<bool> started { false };

    // One early start per process is enough: later windows find the shared sets.
    if (! started.exchange (true))
        preparation().thread = std::thread ([windowWidth] { forWindowWidth (windowWidth); });
}
