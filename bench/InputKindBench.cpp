// Prints the processor's CPU cost for normal, denormal and silent input, so that denormal input can
// be seen to cost no more than normal input. Runs interleave the input kinds; medians of 7 passes.

#include <JuceHeader.h>

#include "engine/PluginProcessor.h"

#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;
constexpr int seconds = 10;
// 48000 × 10 = 480,000 stereo frames per run.
constexpr int numFrames = (int) sampleRate * seconds;
constexpr int passes = 7;

// Counts only the CPU time of the calling thread, so time spent descheduled or on other threads is
// left out.
double threadCpuSeconds()
{
    timespec ts {};
    clock_gettime (CLOCK_THREAD_CPUTIME_ID, &ts);
    return (double) ts.tv_sec + (double) ts.tv_nsec * 1.0e-9;
}

std::string processorModel()
{
    std::ifstream cpuinfo ("/proc/cpuinfo");
    for (std::string line; std::getline (cpuinfo, line);)
        if (line.rfind ("model name", 0) == 0)
            return line.substr (line.find (':') + 2);
    return "unknown processor";
}

// The fixed seed gives every kind the same noise pattern, differing only in scale. With 0.5 *
// FLT_MIN, every sample's size is at most half of FLT_MIN, so each nonzero sample is subnormal.
juce::AudioBuffer<float> makeInput (float scale)
{
    juce::AudioBuffer<float> input (2, numFrames);
    juce::Random random (99);
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < numFrames; ++i)
            input.setSample (channel, i, scale * (2.0f * random.nextFloat() - 1.0f));
    return input;
}

double run (const juce::AudioBuffer<float>& input, bool heavy)
{
    // A fresh processor for each run means no filter state left by another input kind carries
    // over.
    MiregliderAudioProcessor processor;
    processor.setPlayConfigDetails (2, 2, sampleRate, blockSize);
    if (heavy)
    {
        for (const auto& [id, value] : { std::pair { "compressor_amount", 100.0f }, std::pair { "hpFilter", 200.0f },
                                         std::pair { "lpFilter", 8000.0f }, std::pair { "outputComp", 60.0f }, std::pair { "mix", 50.0f } })
        {
            auto* parameter = processor.apvts.getParameter (id);
            // convertTo0to1 maps the plain value, such as 200 Hz, into the parameter's normalised
            // range, which setValueNotifyingHost expects.
            parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
        }
    }
    processor.prepareToPlay (sampleRate, blockSize);

    juce::AudioBuffer<float> block (2, blockSize);
    juce::MidiBuffer midi;
    double cpu = 0.0;
    // Only whole blocks run: 937 blocks of 512, so the last 256 frames are never processed.
    for (int start = 0; start + blockSize <= numFrames; start += blockSize)
    {
        // processBlock works in place, so each block is copied fresh from the long input outside
        // the timed span.
        for (int channel = 0; channel < 2; ++channel)
            block.copyFrom (channel, 0, input, channel, start, blockSize);
        const double before = threadCpuSeconds();
        processor.processBlock (block, midi);
        cpu += threadCpuSeconds() - before;
    }
    return cpu;
}

double median (std::vector<double> values)
{
    std::sort (values.begin(), values.end());
    return values[values.size() / 2];
}
} // namespace

int main()
{
    const juce::ScopedJuceInitialiser_GUI juceInitialiser;
    std::printf ("Ovalmist input-kind benchmark on %s: stereo, %.0f Hz, %d-sample blocks, %d s per run, median of %d interleaved passes\n",
                 processorModel().c_str(), sampleRate, blockSize, seconds, passes);

    const struct
    {
        const char* name;
        juce::AudioBuffer<float> input;
    } kinds[] { { "normal noise (0.5 peak)", makeInput (0.5f) },
                { "denormal noise", makeInput (0.5f * FLT_MIN) },
                { "silence", makeInput (0.0f) } };

    for (const bool heavy : { false, true })
    {
        std::vector<std::vector<double>> times (std::size (kinds));
        // Each pass runs all three kinds before the next pass, so a machine slowing down for a
        // while hurts every kind alike.
        for (int pass = 0; pass < passes; ++pass)
            for (size_t k = 0; k < std::size (kinds); ++k)
                times[k].push_back (run (kinds[k].input, heavy));

        // The first kind is the reference, so its ratio always prints as 1.00.
        const double normal = median (times[0]);
        for (size_t k = 0; k < std::size (kinds); ++k)
        {
            const double cpu = median (times[k]);
            // Example: 0.048 s over 480,000 frames prints 100.00 ns.
            std::printf ("%-8s %-24s %7.2f ns/stereo frame  (%.2f x normal)\n", heavy ? "heavy" : "default", kinds[k].name,
                         cpu * 1.0e9 / numFrames, cpu / normal);
        }
    }
    std::printf ("heavy = Dirt 100 %%, HP 200 Hz, LP 8000 Hz, output compressor 60 %%, mix 50 %%\n");
    return 0;
}
