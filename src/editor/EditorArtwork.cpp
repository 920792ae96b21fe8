#include "EditorArtwork.h"
#include "OvalmistAssets.h"

#include "editor/EditorLayout.h"
#include "editor/ScaledPngDecoder.h"

#include <atomic>
#include <map>
#include <mutex>
#include <thread>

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

/** Runs the jobs on every core, the calling thread included. */
void runInParallel (const std::vector<std::function<void()>>& jobs)
{
    std::atomic<size_t> next { 0 };
    auto work = [&]
    {
        for (auto i = next++; i < jobs.size(); i = next++)
            jobs[i]();
    };

    const auto helpers = juce::jmin ((int) jobs.size(), juce::jmax (1, juce::SystemStats::getNumCpus())) - 1;
    std::vector<std::thread> threads;

    for (int i = 0; i < helpers; ++i)
        threads.emplace_back (work);

    work();

    for (auto& t : threads)
        t.join();
}

std::shared_ptr<const EditorArtwork::Set> decodeSet (int windowWidth)
{
    auto set = std::make_shared<EditorArtwork::Set>();
    set->windowWidth = windowWidth;
    const auto windowHeight = (int) ((double) windowWidth * layout::canvasHeight / layout::canvasWidth);
    std::vector<std::function<void()>> jobs;

    // Largest first, so that the cores finish together.
    jobs.emplace_back (
        [set, windowWidth, windowHeight]
        {
            const auto png = embedded (EditorArtwork::backgroundResource);
            ScaledPngDecoder::Request request;
            request.sourceRegion = { layout::canvasOffsetX, layout::canvasOffsetY, layout::canvasWidth, layout::canvasHeight };
            request.frameWidth = juce::jmin (windowWidth, layout::canvasWidth);
            request.frameHeight = juce::jmin (windowHeight, layout::canvasHeight);
            set->background = ScaledPngDecoder::decode (png.data, (size_t) png.size, request);

            if (! set->background.isValid())
                set->background = EditorArtwork::decodeEmbedded (EditorArtwork::backgroundResource);
        });

    for (int strip : { (int) EditorArtwork::rateStrip, (int) EditorArtwork::dirtStrip, (int) EditorArtwork::feedbackFrequencyStrip,
                       (int) EditorArtwork::feedbackStrip, (int) EditorArtwork::glazeStrip, (int) EditorArtwork::mixStrip })
    {
        jobs.emplace_back (
            [set, strip, windowWidth]
            {
                const auto* name = EditorArtwork::knobResources[(size_t) strip];
                const auto png = embedded (name);
                const auto frame = EditorArtwork::knobFrameSizeFor ((EditorArtwork::KnobStrip) strip, windowWidth);

                ScaledPngDecoder::Request request;
                request.frames = EditorArtwork::knobFrames;
                request.frameWidth = frame.getWidth();
                request.frameHeight = frame.getHeight();
                auto& target = set->knobStrips[(size_t) strip];
                target = ScaledPngDecoder::decode (png.data, (size_t) png.size, request);

                if (! target.isValid())
                    target = EditorArtwork::decodeEmbedded (name);
            });
    }

    jobs.emplace_back (
        [set]
        {
            for (size_t i = 0; i < EditorArtwork::switchResources.size(); ++i)
                set->switchStrips[i] = EditorArtwork::decodeEmbedded (EditorArtwork::switchResources[i]);
        });

    runInParallel (jobs);
    return set;
}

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

/** The background preparation; joined when the library or program unloads, never left running. */
struct Preparation
{
    ~Preparation()
    {
        if (thread.joinable())
            thread.join();
    }

    std::mutex mutex;
    std::thread thread;
};

Preparation& preparation()
{
    // The cache is made first, so that it is destroyed after the preparation has been joined.
    cache();
    static Preparation instance;
    return instance;
}
} // namespace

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

void EditorArtwork::prepareInBackground (int windowWidth)
{
    auto& p = preparation();
    const std::lock_guard<std::mutex> lock (p.mutex);

    if (p.thread.joinable())
        return; // one early start per process is enough: later windows find the shared sets

    p.thread = std::thread ([windowWidth] { forWindowWidth (windowWidth); });
}
