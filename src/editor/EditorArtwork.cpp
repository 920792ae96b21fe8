#include "EditorArtwork.h"
#include "OvalmistAssets.h"

#include <future>
#include <mutex>

juce::Image EditorArtwork::decodeEmbedded (const char* resourceName)
{
    int size = 0;

    if (const auto* data = OvalmistAssets::getNamedResource (resourceName, size))
        return juce::ImageFileFormat::loadFrom (data, (size_t) size);

    return {};
}

std::shared_ptr<const EditorArtwork::Set> EditorArtwork::forWindowWidth (int)
{
    // Kept after the last editor closes, so that reopening the window does not decode again.
    static std::mutex mutex;
    static std::shared_ptr<const Set> shared;

    const std::lock_guard<std::mutex> lock (mutex);

    if (shared != nullptr)
        return shared;

    auto set = std::make_shared<Set>();
    std::vector<std::future<void>> jobs;

    auto decodeInto = [&jobs] (juce::Image& target, const char* resource)
    {
        jobs.push_back (std::async (std::launch::async, [&target, resource] { target = decodeEmbedded (resource); }));
    };

    for (size_t i = 0; i < knobResources.size(); ++i)
        decodeInto (set->knobStrips[i], knobResources[i]);

    decodeInto (set->background, backgroundResource);

    for (size_t i = 0; i < switchResources.size(); ++i)
        set->switchStrips[i] = decodeEmbedded (switchResources[i]);

    for (auto& job : jobs)
        job.wait();

    shared = set;
    return set;
}
