/*
 * Implements a small LV2 host on top of lilv. The constructor creates a lilv world, loads every
 * bundle on the system's LV2 path, and builds the URID map and unmap, options and bounded-block
 * features that every instantiation receives. map gives each distinct URI an id from 1 upwards and
 * keeps both directions, so unmap can answer. instantiate finds a plug-in by URI and wraps it in
 * an Instance, which connects all its ports and activates it. On each run, an Instance writes any
 * queued patch:Set events into its atom inputs, resets its atom outputs, connects the caller's
 * audio pointers and calls the plug-in. An Instance calls back into its host's map and map
 * feature, so the host must outlive it.
 */
#include "Lv2BenchHost.h"

// The LV2 headers that the framework bundles come first on the include path; they are not ours to tidy.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wparentheses"
#include <lv2/atom/forge.h>
#pragma GCC diagnostic pop
#include <lv2/buf-size/buf-size.h>
#include <lv2/patch/patch.h>

#include <cmath>

// The options and features built here hold pointers to this object's own fields and use this as
// the callback handle, which is why the header deletes copying.
Lv2BenchHost::Lv2BenchHost (double rate, int maxBlock)
    : sampleRate (rate),
      maxBlockSize (maxBlock),
      nominalBlockSize (maxBlock),
      sampleRateOption ((float) rate),
      world (lilv_world_new())
{
    // Loads every bundle lilv finds on the LV2 path, so loadBundle only needs to add folders
    // outside it.
    lilv_world_load_all (world);

    // The handle is this, so the static callbacks can reach the instance's map and tables.
    mapFeatureData = { this, mapCallback };
    unmapFeatureData = { this, unmapCallback };

    const auto intType = map (LV2_ATOM__Int), floatType = map (LV2_ATOM__Float);
    // The last all-zero entry ends the list. The vector is never resized after this, so the
    // pointer given to optionsFeature stays valid.
    options = {
        { LV2_OPTIONS_INSTANCE, 0, map (LV2_BUF_SIZE__minBlockLength), sizeof (std::int32_t), intType, &minBlockSize },
        { LV2_OPTIONS_INSTANCE, 0, map (LV2_BUF_SIZE__maxBlockLength), sizeof (std::int32_t), intType, &maxBlockSize },
        { LV2_OPTIONS_INSTANCE, 0, map (LV2_BUF_SIZE__nominalBlockLength), sizeof (std::int32_t), intType, &nominalBlockSize },
        { LV2_OPTIONS_INSTANCE, 0, map ("http://lv2plug.in/ns/ext/parameters#sampleRate"), sizeof (float), floatType, &sampleRateOption },
        { LV2_OPTIONS_INSTANCE, 0, 0, 0, 0, nullptr },
    };

    mapFeature = { LV2_URID__map, &mapFeatureData };
    unmapFeature = { LV2_URID__unmap, &unmapFeatureData };
    optionsFeature = { LV2_OPTIONS__options, options.data() };
    // This feature carries no data: offering it tells the plug-in that each run's length lies
    // between the minimum and maximum block lengths above.
    boundedBlockFeature = { LV2_BUF_SIZE__boundedBlockLength, nullptr };
    // lilv takes the feature list as a null-terminated array.
    features = { &mapFeature, &unmapFeature, &optionsFeature, &boundedBlockFeature, nullptr };
}

Lv2BenchHost::~Lv2BenchHost() { lilv_world_free (world); }

void Lv2BenchHost::loadBundle (const std::string& bundleFolder)
{
    auto folder = bundleFolder;
    // A bundle URI names a directory and lilv expects it to end in a slash. An empty argument
    // becomes "/".
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    LilvNode* uri = lilv_new_file_uri (world, nullptr, folder.c_str());
    lilv_world_load_bundle (world, uri);
    lilv_node_free (uri);
}

// Ids count from 1 in order of first use, so 0 is never handed out. For example, map("a") gives 1,
// map("b") gives 2, and map("a") again gives 1. urisById[id - 1] holds the URI for each id.
std::uint32_t Lv2BenchHost::map (const char* uri)
{
    if (const auto found = uridsByUri.find (uri); found != uridsByUri.end())
        return found->second;
    urisById.emplace_back (uri);
    const auto id = (std::uint32_t) urisById.size();
    uridsByUri.emplace (uri, id);
    return id;
}

LV2_URID Lv2BenchHost::mapCallback (LV2_URID_Map_Handle handle, const char* uri) { return static_cast<Lv2BenchHost*> (handle)->map (uri); }

const char* Lv2BenchHost::unmapCallback (LV2_URID_Unmap_Handle handle, LV2_URID urid)
{
    auto& host = *static_cast<Lv2BenchHost*> (handle);
    // Gives null for 0 and for any id that map has not handed out.
    return urid >= 1 && urid <= host.urisById.size() ? host.urisById[urid - 1].c_str() : nullptr;
}

std::unique_ptr<Lv2BenchHost::Instance> Lv2BenchHost::instantiate (const std::string& pluginUri, std::string& error)
{
    LilvNode* uri = lilv_new_uri (world, pluginUri.c_str());
    const LilvPlugin* plugin = lilv_plugins_get_by_uri (lilv_world_get_all_plugins (world), uri);
    lilv_node_free (uri);
    if (plugin == nullptr)
    {
        error = "no LV2 plug-in " + pluginUri;
        return {};
    }

    // Every instance gets the same sample rate and feature list set up in the constructor.
    LilvInstance* instance = lilv_plugin_instantiate (plugin, sampleRate, features.data());
    if (instance == nullptr)
    {
        error = "could not instantiate " + pluginUri;
        return {};
    }
    // The Instance constructor is private and only Lv2BenchHost is its friend, so the object is
    // created with new here rather than through make_unique.
    return std::unique_ptr<Instance> (new Instance (*this, *plugin, *instance));
}

//==============================================================================
Lv2BenchHost::Instance::Instance (Lv2BenchHost& owner, const LilvPlugin& plugin, LilvInstance& newInstance)
    : host (owner),
      instance (&newInstance),
      chunkType (owner.map (LV2_ATOM__Chunk)),
      patchSet (owner.map (LV2_PATCH__Set)),
      patchProperty (owner.map (LV2_PATCH__property)),
      patchValue (owner.map (LV2_PATCH__value))
{
    bundleUri = lilv_node_as_uri (lilv_plugin_get_bundle_uri (&plugin));
    LilvWorld* world = host.world;
    // These class nodes exist only for the port loop below and are freed after it.
    LilvNode* inputClass = lilv_new_uri (world, LILV_URI_INPUT_PORT);
    LilvNode* audioClass = lilv_new_uri (world, LILV_URI_AUDIO_PORT);
    LilvNode* controlClass = lilv_new_uri (world, LILV_URI_CONTROL_PORT);
    LilvNode* atomClass = lilv_new_uri (world, LV2_ATOM__AtomPort);

    const auto numPorts = lilv_plugin_get_num_ports (&plugin);
    std::vector<float> minimum (numPorts), maximum (numPorts), defaults (numPorts);
    // lilv writes NaN where the plug-in declares no value, hence the isnan check for defaults
    // below.
    lilv_plugin_get_port_ranges_float (&plugin, minimum.data(), maximum.data(), defaults.data());
    // Every control port needs a connected value before the first run, outputs included.
    controlValues.assign (numPorts, 0.0f);

    // controlValues was sized before this loop and is never resized, so the pointers given to the
    // plug-in stay valid. Each atom buffer is a separate heap block, so growing its vector does
    // not move it.
    for (std::uint32_t index = 0; index < numPorts; ++index)
    {
        const LilvPort* port = lilv_plugin_get_port_by_index (&plugin, index);
        const bool isInput = lilv_port_is_a (&plugin, port, inputClass);
        // Audio ports are only recorded here. run connects them to the caller's buffers on every
        // block.
        if (lilv_port_is_a (&plugin, port, audioClass))
        {
            (isInput ? audioInputs : audioOutputs).push_back (index);
        }
        else if (lilv_port_is_a (&plugin, port, controlClass))
        {
            // Control outputs, and inputs without a default, start at 0.
            controlValues[index] = isInput && ! std::isnan (defaults[index]) ? defaults[index] : 0.0f;
            lilv_instance_connect_port (instance, index, &controlValues[index]);
        }
        else if (lilv_port_is_a (&plugin, port, atomClass))
        {
            auto& buffers = isInput ? atomInputs : atomOutputs;
            // The buffer is zero-filled and sized atomBufferBytes. It is allocated as 64-bit words
            // so that atoms are 8-byte aligned.
            buffers.emplace_back (new std::uint64_t[atomBufferBytes / sizeof (std::uint64_t)] {});
            lilv_instance_connect_port (instance, index, buffers.back().get());
        }
        else
        {
            // Ports of any other kind are connected to null.
            lilv_instance_connect_port (instance, index, nullptr);
        }
    }

    for (auto* node : { inputClass, audioClass, controlClass, atomClass })
        lilv_node_free (node);

    // Activation comes only after every port has been connected.
    lilv_instance_activate (instance);
}

Lv2BenchHost::Instance::~Instance()
{
    lilv_instance_deactivate (instance);
    lilv_instance_free (instance);
}

// The value is only queued here. It reaches the plug-in with the next run, which rewrites the
// event input because of the cleared flag.
void Lv2BenchHost::Instance::setParameter (const std::string& parameterUri, float value)
{
    pendingParameters.emplace_back (host.map (parameterUri.c_str()), value);
    eventInputIsCurrent = false;
}

// Writes one sequence into every atom input, each with the same events. Every queued parameter
// becomes a patch:Set object at frame 0, whose patch:property is the parameter's URID and whose
// patch:value is a float. With nothing queued, the sequence is empty.
void Lv2BenchHost::Instance::writeEventInput()
{
    LV2_Atom_Forge forge;
    lv2_atom_forge_init (&forge, &host.mapFeatureData);

    for (auto& buffer : atomInputs)
    {
        lv2_atom_forge_set_buffer (&forge, reinterpret_cast<std::uint8_t*> (buffer.get()), atomBufferBytes);
        LV2_Atom_Forge_Frame sequence;
        // A unit of 0 makes the event times frame offsets.
        lv2_atom_forge_sequence_head (&forge, &sequence, 0);
        for (const auto& [property, value] : pendingParameters)
        {
            lv2_atom_forge_frame_time (&forge, 0);
            LV2_Atom_Forge_Frame object;
            lv2_atom_forge_object (&forge, &object, 0, patchSet);
            lv2_atom_forge_key (&forge, patchProperty);
            lv2_atom_forge_urid (&forge, property);
            lv2_atom_forge_key (&forge, patchValue);
            lv2_atom_forge_float (&forge, value);
            lv2_atom_forge_pop (&forge, &object);
        }
        lv2_atom_forge_pop (&forge, &sequence);
    }
    // Emptying the queue makes the next rewrite produce an empty sequence.
    pendingParameters.clear();
}

void Lv2BenchHost::Instance::run (const float* const* inputs, float* const* outputs, int numSamples)
{
    // A plain host rewrites the event input only when it changes: once more after sending events,
    // to empty it again.
    if (! eventInputIsCurrent)
    {
        // Trace: setParameter clears the flag. Run 1 has events queued, so the flag stays false
        // and the events are written. Run 2 has nothing queued, so it sets the flag and writes an
        // empty sequence. From run 3 on, nothing is rewritten.
        eventInputIsCurrent = pendingParameters.empty();
        writeEventInput();
    }

    // Output sequences are handed over empty, their size giving the capacity, as the atom spec asks.
    for (auto& buffer : atomOutputs)
    {
        auto* atom = reinterpret_cast<LV2_Atom*> (buffer.get());
        // Each output buffer's capacity goes in the header: 65536 - 8 = 65528 bytes, typed as a
        // chunk.
        atom->size = (std::uint32_t) (atomBufferBytes - sizeof (LV2_Atom));
        atom->type = chunkType;
    }

    // The caller's pointers move from block to block, so the ports are reconnected on each run.
    // inputs and outputs must hold at least as many pointers as there are audio ports.
    for (std::size_t i = 0; i < audioInputs.size(); ++i)
        lilv_instance_connect_port (instance, audioInputs[i], const_cast<float*> (inputs[i]));
    for (std::size_t i = 0; i < audioOutputs.size(); ++i)
        lilv_instance_connect_port (instance, audioOutputs[i], outputs[i]);

    lilv_instance_run (instance, (std::uint32_t) numSamples);
}
