#pragma once

#include <lilv/lilv.h>
#include <lv2/options/options.h>
#include <lv2/urid/urid.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

/** A minimal LV2 host for timing plug-ins through one and the same path: no framework between the
    bench and the plug-in's run function, the feature set a plain host offers (URID map, options,
    bounded block length), audio ports connected straight to the caller's buffers. */
class Lv2BenchHost
{
public:
    Lv2BenchHost (double sampleRate, int maxBlockSize);
    ~Lv2BenchHost();

    Lv2BenchHost (const Lv2BenchHost&) = delete;
    Lv2BenchHost& operator= (const Lv2BenchHost&) = delete;

    /** Adds the bundle at this folder to the plug-ins the system's LV2 path already provides. */
    void loadBundle (const std::string& bundleFolder);

    /** One running plug-in instance; control inputs sit at their defaults. */
    class Instance
    {
    public:
        ~Instance();

        /** The folder the plug-in was loaded from, as a file URI. */
        const std::string& getBundleUri() const noexcept { return bundleUri; }

        int getNumAudioInputs() const noexcept { return (int) audioInputs.size(); }
        int getNumAudioOutputs() const noexcept { return (int) audioOutputs.size(); }

        /** Sends a patch:Set of this parameter with the next run, as a host does for a plug-in
            whose parameters are not control ports. */
        void setParameter (const std::string& parameterUri, float value);

        /** Runs one block; inputs and outputs hold one pointer per audio port. */
        void run (const float* const* inputs, float* const* outputs, int numSamples);

    private:
        friend class Lv2BenchHost;
        Instance (Lv2BenchHost& owner, const LilvPlugin& plugin, LilvInstance& instance);

        void writeEventInput();

        Lv2BenchHost& host;
        LilvInstance* instance;
        std::string bundleUri;
        std::vector<std::uint32_t> audioInputs, audioOutputs;
        std::vector<float> controlValues;
        using AtomBuffer = std::unique_ptr<std::uint64_t[]>; // 8-byte aligned, as atoms need
        std::vector<AtomBuffer> atomInputs, atomOutputs;
        std::vector<std::pair<std::uint32_t, float>> pendingParameters;
        bool eventInputIsCurrent = false;
        std::uint32_t chunkType, patchSet, patchProperty, patchValue;
    };

    /** Instantiates the plug-in with this URI; null (with the reason in error) when that fails. */
    std::unique_ptr<Instance> instantiate (const std::string& pluginUri, std::string& error);

    std::uint32_t map (const char* uri);

private:
    static LV2_URID mapCallback (LV2_URID_Map_Handle handle, const char* uri);
    static const char* unmapCallback (LV2_URID_Unmap_Handle handle, LV2_URID urid);

    static constexpr std::size_t atomBufferBytes = 65536;

    double sampleRate;
    std::int32_t minBlockSize = 1, maxBlockSize, nominalBlockSize;
    float sampleRateOption;
    LilvWorld* world;
    std::unordered_map<std::string, std::uint32_t> uridsByUri;
    std::vector<std::string> urisById;
    LV2_URID_Map mapFeatureData {};
    LV2_URID_Unmap unmapFeatureData {};
    std::vector<LV2_Options_Option> options;
    LV2_Feature mapFeature {}, unmapFeature {}, optionsFeature {}, boundedBlockFeature {};
    std::vector<const LV2_Feature*> features;
};
