// Prints Ovalmist's CPU cost per stereo frame beside that of two SWH LFO Phaser instances (one per
// channel), both built LV2 bundles run through the same minimal lilv host, at several block sizes.
// The passes of all cases interleave, so a machine that slows down for a while slows every case;
// each figure is the median over the passes. The direct call of the processor is printed too, to
// show what the LV2 wrapper adds.

#include <JuceHeader.h>

#include "Lv2BenchHost.h"
#include "engine/EnvelopePhaserDsp.h"
#include "engine/ParameterSet.h"
#include "engine/PluginProcessor.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int maxBlockSize = 512;
const char* const swhPhaserUri = "http://plugin.org.uk/swh-plugins/lfoPhaser";
namespace ParameterId = ovalmist::ParameterId;

struct Options
{
    // The default gives 2,880,000 frames per run. Both the noise and the output buffer then hold
    // about 23 MB.
    int seconds = 60;
    int passes = 7;
    std::vector<int> blockSizes { 64, 256, 512 };
    juce::String onlyCase; // empty: all
    // The default bundle folder comes from a build-time macro. --lv2-bundle overrides it.
    juce::String lv2Bundle = OVALMIST_LV2_PATH;
    juce::String baselineBundle; // another build, timed in the same passes; empty: none
};

double threadCpuSeconds()
{
    timespec ts {};
    clock_gettime (CLOCK_THREAD_CPUTIME_ID, &ts);
    return (double) ts.tv_sec + (double) ts.tv_nsec * 1.0e-9;
}

// Pink noise (Paul Kellet's economy filter on white noise) at about -10 dBFS peak, different per channel.
juce::AudioBuffer<float> makePinkNoise (int numFrames)
{
    juce::AudioBuffer<float> noise (2, numFrames);
    // The fixed seed makes every run see identical noise. The channels differ because the second
    // channel continues the same random sequence.
    juce::Random random (20240611);
    for (int channel = 0; channel < 2; ++channel)
    {
        float b0 = 0.0f, b1 = 0.0f, b2 = 0.0f;
        for (int i = 0; i < numFrames; ++i)
        {
            const float white = 2.0f * random.nextFloat() - 1.0f;
            // Three one-pole low-passes with different decays, plus a little white noise, are
            // summed and scaled by 0.1.
            b0 = 0.99765f * b0 + white * 0.0990460f;
            b1 = 0.96300f * b1 + white * 0.2965164f;
            b2 = 0.57000f * b2 + white * 1.0526913f;
            noise.setSample (channel, i, 0.1f * (b0 + b1 + b2 + white * 0.1848f));
        }
    }
    return noise;
}

// Processes stereo: reads two input channels, writes two output channels, numSamples frames.
using StereoProcess = std::function<void (const float* const* inputs, float* const* outputs, int numSamples)>;

struct BenchCase
{
    std::string name;
    int numChannels;
    StereoProcess process;
};

// The last block is shorter when blockSize does not divide the frame count. With --seconds 1 and
// block 512, that is 93 full blocks and then one of 384 frames. Every case writes into the same
// output buffer at the block's offset.
double timeCase (const BenchCase& benchCase, const juce::AudioBuffer<float>& noise, juce::AudioBuffer<float>& output, int blockSize)
{
    const int numFrames = noise.getNumSamples();
    const double before = threadCpuSeconds();
    for (int start = 0; start < numFrames; start += blockSize)
    {
        const float* inputs[] { noise.getReadPointer (0, start), noise.getReadPointer (1, start) };
        float* outputs[] { output.getWritePointer (0, start), output.getWritePointer (1, start) };
        // The mono case receives both channel pointers but uses only the first.
        benchCase.process (inputs, outputs, juce::jmin (blockSize, numFrames - start));
    }
    return threadCpuSeconds() - before;
}

void setParameter (MiregliderAudioProcessor& processor, const char* id, float value)
{
    auto* parameter = processor.apvts.getParameter (id);
    jassert (parameter != nullptr);
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

struct HeavySetting
{
    const char* id;
    float value;
};

constexpr HeavySetting heavySettings[] {
    { ParameterId::compressorAmount, 100.0f },
    { ParameterId::hpFilter, 200.0f },
    { ParameterId::lpFilter, 8000.0f },
    { ParameterId::outputComp, 60.0f },
};

// The mono layout is applied before the play configuration, and the heavy parameters before
// prepareToPlay.
std::unique_ptr<MiregliderAudioProcessor> makeProcessor (bool heavy, int numChannels)
{
    auto processor = std::make_unique<MiregliderAudioProcessor>();
    if (numChannels == 1)
    {
        juce::AudioProcessor::BusesLayout mono;
        mono.inputBuses.add (juce::AudioChannelSet::mono());
        mono.outputBuses.add (juce::AudioChannelSet::mono());
        processor->setBusesLayout (mono);
    }
    processor->setPlayConfigDetails (numChannels, numChannels, sampleRate, maxBlockSize);
    if (heavy)
        for (const auto& setting : heavySettings)
            setParameter (*processor, setting.id, setting.value);
    processor->prepareToPlay (sampleRate, maxBlockSize);
    return processor;
}

// The processor called directly, in place on a copy of the input, as a host with its own buffers would.
StereoProcess directProcess (std::shared_ptr<MiregliderAudioProcessor> processor, int numChannels)
{
    // Capturing the shared_ptr keeps the processor alive as long as the case's function. The copy
    // into the outputs is inside the timed span.
    return [processor, numChannels] (const float* const* inputs, float* const* outputs, int numSamples)
    {
        for (int channel = 0; channel < numChannels; ++channel)
            std::copy (inputs[channel], inputs[channel] + numSamples, outputs[channel]);
        // This AudioBuffer refers to the caller's output arrays without copying, so processBlock
        // writes straight into them.
        juce::AudioBuffer<float> block (outputs, numChannels, numSamples);
        juce::MidiBuffer midi;
        processor->processBlock (block, midi);
    };
}

juce::String processorModel()
{
    const auto lines = juce::StringArray::fromLines (juce::File ("/proc/cpuinfo").loadFileAsString());
    for (const auto& line : lines)
        if (line.startsWith ("model name"))
            return line.fromFirstOccurrenceOf (":", false, false).trim();
    // Used when /proc/cpuinfo has no model name line.
    return juce::SystemStats::getCpuModel();
}

double median (std::vector<double> values)
{
    std::sort (values.begin(), values.end());
    const size_t n = values.size();
    // An even count averages the two middle values, so {1, 3, 2, 4} gives 2.5. An empty list gives
    // 0.
    return n == 0 ? 0.0 : (n % 2 == 1 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]));
}

// A later repeat of an option overrides an earlier one. Any unknown option, or an option missing
// its value, prints usage and makes main exit with 2.
bool parseOptions (int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i)
    {
        const juce::String arg (argv[i]);
        const bool hasValue = i + 1 < argc;
        if (arg == "--seconds" && hasValue)
            options.seconds = juce::jmax (1, juce::String (argv[++i]).getIntValue());
        else if (arg == "--passes" && hasValue)
            options.passes = juce::jmax (1, juce::String (argv[++i]).getIntValue());
        else if (arg == "--block" && hasValue)
            options.blockSizes = { juce::jlimit (1, maxBlockSize, juce::String (argv[++i]).getIntValue()) };
        else if (arg == "--case" && hasValue)
            options.onlyCase = argv[++i];
        else if (arg == "--lv2-bundle" && hasValue)
            options.lv2Bundle = argv[++i];
        else if (arg == "--baseline-bundle" && hasValue)
            options.baselineBundle = argv[++i];
        else
        {
            std::fprintf (stderr,
                          "usage: ovalmist_bench [--seconds S] [--passes P] [--block N] [--case NAME] [--lv2-bundle DIR]\n"
                          "                      [--baseline-bundle DIR]\n"
                          "  --case runs one case alone (for profiling): lv2-default, lv2-heavy, swh-x2,\n"
                          "         direct-default, direct-heavy, direct-heavy-separate, direct-heavy-mono\n"
                          "  --baseline-bundle adds baseline-default and baseline-heavy: another build of\n"
                          "         Ovalmist.lv2, timed in the same interleaved passes\n");
            return false;
        }
    }
    return true;
}
} // namespace

int main (int argc, char** argv)
{
    Options options;
    // Options are parsed before JUCE is initialised, so a bad command line exits at once.
    if (! parseOptions (argc, argv, options))
        return 2;

    const juce::ScopedJuceInitialiser_GUI juceInitialiser;
    const int numFrames = (int) sampleRate * options.seconds;

    std::printf ("Ovalmist benchmark: %.0f Hz, %d s of stereo pink noise per run, median of %d interleaved passes\n", sampleRate,
                 options.seconds, options.passes);
    std::printf ("processor: %s\n", processorModel().toRawUTF8());
    std::printf ("dispatched builds: %s\n", EnvelopePhaserDsp::instructionSetBuilds());
    std::printf ("LV2 cases run the built bundles through the bench's own lilv host (out of place, max block %d)\n", maxBlockSize);

    const auto noise = makePinkNoise (numFrames);
    juce::AudioBuffer<float> output (2, numFrames);

    Lv2BenchHost host (sampleRate, maxBlockSize);
    host.loadBundle (options.lv2Bundle.toStdString());
    // The baseline has the same URI, so it lives in a world of its own.
    Lv2BenchHost baselineHost (sampleRate, maxBlockSize);
    // Without --baseline-bundle, this second host only has the system's LV2 path loaded.
    if (options.baselineBundle.isNotEmpty())
        baselineHost.loadBundle (options.baselineBundle.toStdString());

    std::vector<BenchCase> cases;
    // Holds a shared reference to every LV2 instance the cases use.
    std::vector<std::shared_ptr<Lv2BenchHost::Instance>> keepAlive;
    std::string error;

    // On failure, this prints the reason and adds no case. The tables below then skip that name.
    auto addLv2Ovalmist = [&] (const char* name, bool heavy, Lv2BenchHost& from)
    {
        std::shared_ptr<Lv2BenchHost::Instance> instance = from.instantiate (OVALMIST_LV2_URI, error);
        if (instance == nullptr || instance->getNumAudioInputs() != 2 || instance->getNumAudioOutputs() != 2)
        {
            std::printf ("Ovalmist LV2 unavailable: %s\n", error.empty() ? "not a stereo plug-in" : error.c_str());
            return;
        }
        // The parameter URI is the plug-in URI, a colon and the id. The events go out on the
        // instance's first run, which is the warm-up, so every timed pass already runs with the
        // heavy settings.
        if (heavy)
            for (const auto& setting : heavySettings)
                instance->setParameter (std::string (OVALMIST_LV2_URI) + ":" + setting.id, setting.value);
        // The bundle is printed once per host, for the default case.
        if (! heavy)
            std::printf ("%s LV2 from %s\n", &from == &host ? "Ovalmist" : "Baseline", instance->getBundleUri().c_str());
        keepAlive.push_back (instance);
        cases.push_back ({ name, 2, [instance] (const float* const* in, float* const* out, int n) { instance->run (in, out, n); } });
    };
    addLv2Ovalmist ("lv2-default", false, host);
    addLv2Ovalmist ("lv2-heavy", true, host);
    if (options.baselineBundle.isNotEmpty())
    {
        addLv2Ovalmist ("baseline-default", false, baselineHost);
        addLv2Ovalmist ("baseline-heavy", true, baselineHost);
    }

    {
        std::shared_ptr<Lv2BenchHost::Instance> left = host.instantiate (swhPhaserUri, error);
        // The right instance is only tried if the left one exists, so the null check on the right
        // instance covers both. Only the left one's port counts are checked, since both are the
        // same plug-in.
        std::shared_ptr<Lv2BenchHost::Instance> right = left != nullptr ? host.instantiate (swhPhaserUri, error) : nullptr;
        if (right == nullptr || left->getNumAudioInputs() != 1 || left->getNumAudioOutputs() != 1)
        {
            std::printf ("SWH LFO Phaser unavailable (%s, Debian package swh-lv2): %s\n", swhPhaserUri,
                         error.empty() ? "not a mono plug-in" : error.c_str());
        }
        else
        {
            std::printf ("SWH LFO Phaser LV2 from %s\n", left->getBundleUri().c_str());
            keepAlive.push_back (left);
            keepAlive.push_back (right);
            cases.push_back ({ "swh-x2", 2,
                               [left, right] (const float* const* in, float* const* out, int n)
                               {
                                   left->run (in, out, n);
                                   // Advancing both pointer arrays by one hands the second
                                   // instance the right channel.
                                   right->run (in + 1, out + 1, n);
                               } });
        }
    }

    cases.push_back ({ "direct-default", 2, directProcess (makeProcessor (false, 2), 2) });
    cases.push_back ({ "direct-heavy", 2, directProcess (makeProcessor (true, 2), 2) });
    // The same with the stages after the phasers run one by one instead of inside the phasers' last loop.
    std::shared_ptr<MiregliderAudioProcessor> separate = makeProcessor (true, 2);
    separate->finishChainInPhasers = false;
    cases.push_back ({ "direct-heavy-separate", 2, directProcess (separate, 2) });
    // Only the left channel of the noise is processed here, and its figure is per frame of that
    // one channel.
    cases.push_back ({ "direct-heavy-mono", 1, directProcess (makeProcessor (true, 1), 1) });

    if (options.onlyCase.isNotEmpty())
    {
        // Every case has already been built at this point, so all LV2 instances are still created
        // when only one case runs.
        cases.erase (
            std::remove_if (cases.begin(), cases.end(), [&] (const BenchCase& c) { return options.onlyCase != juce::String (c.name); }),
            cases.end());
        if (cases.empty())
        {
            std::fprintf (stderr, "no case named %s\n", options.onlyCase.toRawUTF8());
            return 2;
        }
    }

    // One warm-up run per case and block size, then the timed passes; each pass visits the cases in
    // a different order, so no case always follows the same neighbour.
    std::map<std::pair<std::string, int>, std::vector<double>> seconds;
    // The warm-up times are thrown away.
    for (const int blockSize : options.blockSizes)
        for (const auto& benchCase : cases)
            timeCase (benchCase, noise, output, blockSize);

    for (int pass = 0; pass < options.passes; ++pass)
        for (const int blockSize : options.blockSizes)
            for (size_t k = 0; k < cases.size(); ++k)
            {
                // Pass p starts at case p mod n. With 7 cases, pass 0 runs cases 0..6 and pass 1
                // runs 1..6 and then 0.
                const auto& benchCase = cases[(k + (size_t) pass) % cases.size()];
                seconds[{ benchCase.name, blockSize }].push_back (timeCase (benchCase, noise, output, blockSize));
            }

    auto nsPerFrame = [&] (const std::string& name, int blockSize)
    {
        const auto found = seconds.find ({ name, blockSize });
        // A case that was never timed gives 0.
        return found == seconds.end() ? 0.0 : median (found->second) * 1.0e9 / numFrames;
    };

    std::printf ("\nns per frame (stereo unless mono), median [fastest .. slowest pass]\n");
    std::printf ("%-20s", "case");
    for (const int blockSize : options.blockSizes)
        std::printf ("  %24s", ("block " + std::to_string (blockSize)).c_str());
    std::printf ("\n");
    for (const auto& benchCase : cases)
    {
        std::printf ("%-20s", benchCase.name.c_str());
        for (const int blockSize : options.blockSizes)
        {
            const auto& runs = seconds[{ benchCase.name, blockSize }];
            // Every listed case was timed once in each of at least one pass, so the list is never
            // empty here.
            const auto [fastest, slowest] = std::minmax_element (runs.begin(), runs.end());
            std::printf ("  %8.2f [%6.2f .. %6.2f]", nsPerFrame (benchCase.name, blockSize), *fastest * 1.0e9 / numFrames,
                         *slowest * 1.0e9 / numFrames);
        }
        std::printf ("\n");
    }

    // The relative table only appears when the SWH pair was available.
    if (seconds.count ({ "swh-x2", options.blockSizes.front() }) != 0)
    {
        std::printf ("\nCPU relative to two SWH LFO Phasers (target: default <= 0.6, heavy <= 1.2)\n");
        for (const auto* name : { "lv2-default", "lv2-heavy", "baseline-default", "baseline-heavy", "direct-default", "direct-heavy",
                                  "direct-heavy-separate" })
        {
            // Skips names with no timings, such as the baseline cases without --baseline-bundle,
            // or everything but one case with --case.
            if (seconds.count ({ name, options.blockSizes.front() }) == 0)
                continue;
            std::printf ("%-20s", name);
            for (const int blockSize : options.blockSizes)
                std::printf ("  %24.3f", nsPerFrame (name, blockSize) / nsPerFrame ("swh-x2", blockSize));
            std::printf ("\n");
        }
    }
    std::printf ("\nheavy = Dirt 100 %%, HP filter 200 Hz, LP filter 8000 Hz, output compressor 60 %%; "
                 "mono = heavy on one channel; separate = heavy with the stages after the phasers run on their own\n");
    return 0;
}
