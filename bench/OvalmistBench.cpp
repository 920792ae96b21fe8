// Prints the processor's cost per sample and its real-time factor at default and heavy settings,
// and its CPU use relative to the SWH LFO Phaser (LV2, one instance per channel) on the same noise.

#include <JuceHeader.h>

#include "engine/ParameterSet.h"
#include "engine/PluginProcessor.h"

#include <ctime>
#include <cstdio>
#include <functional>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;
constexpr int seconds = 60;
constexpr int numFrames = (int) sampleRate * seconds;
constexpr int passes = 3;
namespace ParameterId = ovalmist::ParameterId;
const char* const swhPhaserUri = "http://plugin.org.uk/swh-plugins/lfoPhaser";

double threadCpuSeconds()
{
    timespec ts {};
    clock_gettime (CLOCK_THREAD_CPUTIME_ID, &ts);
    return (double) ts.tv_sec + (double) ts.tv_nsec * 1.0e-9;
}

juce::AudioBuffer<float> makeNoise()
{
    juce::AudioBuffer<float> noise (2, numFrames);
    juce::Random random (20240611);
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < numFrames; ++i)
            noise.setSample (channel, i, 0.5f * (2.0f * random.nextFloat() - 1.0f));
    return noise;
}

// Runs the whole signal through processBlockFn in fixed blocks and returns the CPU seconds used.
double timeRun (const juce::AudioBuffer<float>& noise, int numChannels,
                const std::function<void (juce::AudioBuffer<float>&)>& processBlockFn)
{
    juce::AudioBuffer<float> block (numChannels, blockSize);
    double cpu = 0.0;
    for (int start = 0; start < numFrames; start += blockSize)
    {
        const int length = juce::jmin (blockSize, numFrames - start);
        block.setSize (numChannels, length, false, false, true);
        for (int channel = 0; channel < numChannels; ++channel)
            block.copyFrom (channel, 0, noise, channel % 2, start, length);

        const double before = threadCpuSeconds();
        processBlockFn (block);
        cpu += threadCpuSeconds() - before;
    }
    return cpu;
}

void setParameter (MiregliderAudioProcessor& processor, const char* id, float value)
{
    auto* parameter = processor.apvts.getParameter (id);
    jassert (parameter != nullptr);
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

std::unique_ptr<MiregliderAudioProcessor> makeOvalmist (bool heavy, int numChannels = 2)
{
    auto processor = std::make_unique<MiregliderAudioProcessor>();
    if (numChannels == 1)
    {
        juce::AudioProcessor::BusesLayout mono;
        mono.inputBuses.add (juce::AudioChannelSet::mono());
        mono.outputBuses.add (juce::AudioChannelSet::mono());
        processor->setBusesLayout (mono);
    }
    processor->setPlayConfigDetails (numChannels, numChannels, sampleRate, blockSize);
    if (heavy)
    {
        setParameter (*processor, ParameterId::compressorAmount, 100.0f);
        setParameter (*processor, ParameterId::hpFilter, 200.0f);
        setParameter (*processor, ParameterId::lpFilter, 8000.0f);
        setParameter (*processor, ParameterId::outputComp, 60.0f);
    }
    processor->prepareToPlay (sampleRate, blockSize);
    return processor;
}

double runOvalmist (const juce::AudioBuffer<float>& noise, bool heavy, int numChannels = 2)
{
    auto processor = makeOvalmist (heavy, numChannels);
    juce::MidiBuffer midi;
    return timeRun (noise, numChannels, [&] (juce::AudioBuffer<float>& block) { processor->processBlock (block, midi); });
}

struct SwhPair
{
    std::unique_ptr<juce::AudioPluginInstance> left, right;
};

SwhPair makeSwh (juce::String& error)
{
    juce::LV2PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> found;
    format.findAllTypesForFile (found, swhPhaserUri);
    if (found.isEmpty())
    {
        error = "SWH LFO Phaser not found (" + juce::String (swhPhaserUri) + ")";
        return {};
    }

    SwhPair pair;
    for (auto* slot : { &pair.left, &pair.right })
    {
        *slot = format.createInstanceFromDescription (*found[0], sampleRate, blockSize, error);
        if (*slot == nullptr)
            return {};
        (*slot)->prepareToPlay (sampleRate, blockSize);
    }
    return pair;
}

double runSwh (const juce::AudioBuffer<float>& noise, SwhPair& swh)
{
    juce::MidiBuffer midi;
    const int width = juce::jmax (1, swh.left->getTotalNumInputChannels(), swh.left->getTotalNumOutputChannels());
    juce::AudioBuffer<float> mono (width, blockSize);
    return timeRun (noise, 2, [&] (juce::AudioBuffer<float>& block)
    {
        for (int channel = 0; channel < 2; ++channel)
        {
            auto& instance = channel == 0 ? *swh.left : *swh.right;
            if (width == 1)
            {
                // Mono in and out: run in place on the channel, as Ovalmist does.
                float* samples[] = { block.getWritePointer (channel) };
                juce::AudioBuffer<float> view (samples, 1, block.getNumSamples());
                instance.processBlock (view, midi);
                continue;
            }
            mono.setSize (width, block.getNumSamples(), false, false, true);
            mono.clear();
            mono.copyFrom (0, 0, block, channel, 0, block.getNumSamples());
            instance.processBlock (mono, midi);
            block.copyFrom (channel, 0, mono, 0, 0, block.getNumSamples());
        }
    });
}

void printFigures (const char* label, double cpuSeconds, int numChannels = 2)
{
    const double nsPerFrame = cpuSeconds * 1.0e9 / numFrames;
    std::printf ("%-22s %8.2f ns/sample (%s frame)  %7.2f ns/channel-sample  RTF %.5f  (%.0fx real time)\n",
                 label, nsPerFrame, numChannels == 1 ? "mono" : "stereo", nsPerFrame / numChannels,
                 cpuSeconds / seconds, seconds / cpuSeconds);
}

juce::String processorModel()
{
    const auto lines = juce::StringArray::fromLines (juce::File ("/proc/cpuinfo").loadFileAsString());
    for (const auto& line : lines)
        if (line.startsWith ("model name"))
            return line.fromFirstOccurrenceOf (":", false, false).trim();
    return juce::SystemStats::getCpuModel();
}
} // namespace

int main (int argc, char** argv)
{
    // An optional argument (default, heavy, mono or swh) runs one case alone, for profiling.
    const juce::String only = argc > 1 ? juce::String (argv[1]) : juce::String();
    auto wanted = [&only] (const char* name) { return only.isEmpty() || only == name; };
    const juce::ScopedJuceInitialiser_GUI juceInitialiser;

    std::printf ("Ovalmist benchmark: stereo, %.0f Hz, %d-sample blocks, %d s of noise, best of %d passes\n",
                 sampleRate, blockSize, seconds, passes);
    std::printf ("processor: %s\n", processorModel().toRawUTF8());

    const auto noise = makeNoise();
    juce::String error;
    auto swh = makeSwh (error);
    if (swh.left == nullptr)
        std::printf ("SWH LFO Phaser unavailable: %s\n", error.toRawUTF8());

    double bestDefault = 1.0e9, bestHeavy = 1.0e9, bestMono = 1.0e9, bestSwh = 1.0e9;
    for (int pass = 0; pass < passes; ++pass)
    {
        if (wanted ("default"))
            bestDefault = juce::jmin (bestDefault, runOvalmist (noise, false));
        if (wanted ("heavy"))
            bestHeavy = juce::jmin (bestHeavy, runOvalmist (noise, true));
        if (wanted ("mono"))
            bestMono = juce::jmin (bestMono, runOvalmist (noise, true, 1));
        if (swh.left != nullptr && wanted ("swh"))
            bestSwh = juce::jmin (bestSwh, runSwh (noise, swh));
    }

    if (wanted ("default"))
        printFigures ("Ovalmist default", bestDefault);
    if (wanted ("heavy"))
        printFigures ("Ovalmist heavy", bestHeavy);
    if (wanted ("mono"))
        printFigures ("Ovalmist heavy mono", bestMono, 1);
    if (swh.left != nullptr && wanted ("swh"))
        printFigures ("SWH LFO Phaser x2", bestSwh);
    if (swh.left != nullptr && only.isEmpty())
    {
        std::printf ("CPU per stereo second, Ovalmist / SWH: default %.3f (target <= 1.0), heavy %.3f (target <= 2.0)\n",
                     bestDefault / bestSwh, bestHeavy / bestSwh);
    }
    std::printf ("heavy = Dirt 100 %%, HP filter 200 Hz, LP filter 8000 Hz, output compressor 60 %%; mono = heavy on one channel\n");
    return 0;
}
