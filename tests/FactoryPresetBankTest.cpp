/*
 * Tests the embedded factory preset bank against four demands: one folder level of category and
 * name, a byte-identical round trip through the processor's load and save, agreement with files
 * regenerated from the bank table, and coverage of each sound feature. Each preset must also play
 * a synthesised demo loop near the dry loop's loudness and unlike every other preset. Helpers turn
 * a preset into raw bytes, a display name or a rendered buffer. playThrough builds a fresh
 * processor per preset, while the fixture tests load every preset in turn into one shared
 * processor.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include <functional>
#include <iomanip>
#include <iostream>
#include <map>
#include <set>

#include "DemoLoop.h"
#include "PresetBankWriter.h"
#include "ProcessorTestSupport.h"
#include "TestUserFolder.h"
#include "presets/FactoryPresetBank.h"

using namespace ovalmist::test;

namespace
{
using Preset = FactoryPresetBank::Preset;

// Copies exactly preset.size bytes, embedded zero bytes included, so comparisons with fileBytes
// are byte-exact.
std::string bytesOf (const Preset& preset) { return { static_cast<const char*> (preset.data), preset.size }; }

juce::String nameOf (const Preset& preset)
{
    // Drops the folder and only the last extension: "Pads/Warm.Air.ovp" gives "Warm.Air".
    return preset.relativePath.fromLastOccurrenceOf ("/", false, false).upToLastOccurrenceOf (".", false, false);
}

// setStateInformation takes an int size, hence the cast.
void load (MiregliderAudioProcessor& processor, const Preset& preset) { processor.setStateInformation (preset.data, (int) preset.size); }

/** Mean power of both channels together. */
double meanSquare (const juce::AudioBuffer<float>& buffer)
{
    // Power is averaged over every sample of every channel, so a stereo buffer with one silent
    // channel reads about 3 dB below the other channel's own power.
    double sum = 0.0;
    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            sum += (double) buffer.getSample (channel, i) * buffer.getSample (channel, i);
    return sum / (double) (buffer.getNumChannels() * buffer.getNumSamples());
}

// Walks a's channel and sample counts, so b must be at least as large. The averaging matches
// meanSquare, which keeps the ratio against dry power comparable.
double differenceMeanSquare (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
{
    double sum = 0.0;
    for (int channel = 0; channel < a.getNumChannels(); ++channel)
        for (int i = 0; i < a.getNumSamples(); ++i)
        {
            const double d = (double) a.getSample (channel, i) - b.getSample (channel, i);
            sum += d * d;
        }
    return sum / (double) (a.getNumChannels() * a.getNumSamples());
}

double decibels (double powerRatio) { return 10.0 * std::log10 (juce::jmax (powerRatio, 1.0e-20)); }

/** The loop played through a preset as a host at 120 bpm, playing from bar one, would play it. */
juce::AudioBuffer<float> playThrough (const Preset& preset, const juce::AudioBuffer<float>& loop)
{
    constexpr int blockSize = 512;
    // A new processor per call, so no state from one preset leaks into the next one's rendering.
    MiregliderAudioProcessor processor;
    processor.prepareToPlay (DemoLoop::sampleRate, blockSize);
    load (processor, preset);

    FakePlayHead playHead;
    // emplace creates the position info that the setters below write into.
    playHead.position.emplace();
    playHead.position->setBpm (DemoLoop::tempo);
    playHead.position->setIsPlaying (true);
    processor.setPlayHead (&playHead);

    // The copy is processed in place and the caller's loop is left untouched.
    auto output = loop;
    juce::MidiBuffer midi;
    for (int start = 0; start < output.getNumSamples(); start += blockSize)
    {
        // The final block is shorter whenever the loop length is not a multiple of 512.
        const int length = juce::jmin (blockSize, output.getNumSamples() - start);
        // Seconds times beats per second: at 48 kHz and 120 bpm, a block starting at sample 24000
        // sits at 0.5 s, which is ppq 1.
        playHead.position->setPpqPosition (start / DemoLoop::sampleRate * DemoLoop::tempo / 60.0);
        // The block aliases output's channel memory from start onward, so processing writes
        // straight into output.
        juce::AudioBuffer<float> block (output.getArrayOfWritePointers(), output.getNumChannels(), start, length);
        processor.processBlock (block, midi);
    }
    // Clears the processor's pointer to the local playhead before both go out of scope.
    processor.setPlayHead (nullptr);
    return output;
}

class FactoryPresetBankTest : public FreshProcessorTest
{
};
} // namespace

// Every path must be "Category/Name.ovp". Names are compared in lower case, so "Warm" and "warm"
// in two folders count as a clash.
TEST_F (FactoryPresetBankTest, FillsAtLeastSixCategoriesWithThirtyDistinctPresets)
{
    const auto& bank = FactoryPresetBank::presets();
    std::set<juce::String> categories, names;
    for (const auto& preset : bank)
    {
        SCOPED_TRACE (preset.relativePath);
        const auto category = preset.relativePath.upToFirstOccurrenceOf ("/", false, false);
        EXPECT_TRUE (preset.relativePath.endsWith (".ovp"));
        // A nested path such as "A/B/C.ovp" fails here, because it rebuilds as "A/C.ovp".
        EXPECT_EQ (preset.relativePath, category + "/" + nameOf (preset) + ".ovp"); // one folder level, as the menu shows
        EXPECT_TRUE (category.isNotEmpty() && nameOf (preset).isNotEmpty());
        // The bar finds the current preset's file by name alone, so a name in two folders is ambiguous.
        EXPECT_TRUE (names.insert (nameOf (preset).toLowerCase()).second) << "name used twice";
        categories.insert (category);
    }
    EXPECT_GE (bank.size(), 30u);
    EXPECT_GE (categories.size(), 6u);
}

TEST_F (FactoryPresetBankTest, EveryPresetIsTheFileThePluginWouldSaveForIt)
{
    const ScratchFolder scratch;

    for (const auto& preset : FactoryPresetBank::presets())
    {
        SCOPED_TRACE (preset.relativePath);
        // Bypass is switched on before each load and must read 0 afterwards, so every preset sets
        // bypass itself rather than keeping the previous value.
        setParameter (*processor, "bypass", 1.0f);
        load (*processor, preset);
        EXPECT_EQ (processor->presetManager.getCurrentPresetName(), nameOf (preset));
        EXPECT_FALSE (processor->presetManager.isPresetModified());
        EXPECT_EQ (rawValue (*processor, "bypass"), 0.0f);

        // The same bytes after a load and a save: the block is complete, current and names itself.
        const auto resaved = scratch.file (nameOf (preset) + ".ovp");
        // Saved under the preset's own name so that the name stored in the file matches.
        processor->presetManager.savePresetToFile (resaved);
        EXPECT_EQ (fileBytes (resaved), bytesOf (preset));
    }
}

TEST_F (FactoryPresetBankTest, TheEmbeddedBankIsWhatTheBankTableDescribes)
{
    // assets/presets regenerated from the table into a scratch folder; a stale asset shows up here.
    const ScratchFolder scratch;
    PresetBankWriter writer (*processor);
    juce::String error;
    // ASSERT ends the test here if writing fails, and the writer's message is appended to the
    // failure.
    ASSERT_TRUE (writer.writeAll (FactoryBankTable::recipes(), scratch.folder, error)) << error;

    juce::StringArray written;
    // Recursive and files only, so the category subfolders are searched but never listed
    // themselves.
    for (const auto& entry : juce::RangedDirectoryIterator (scratch.folder, true, "*", juce::File::findFiles))
        written.add (entry.getFile().getRelativePathFrom (scratch.folder));
    // Both lists are sorted case-sensitively, so only the set of paths is compared, not the order
    // they were found in.
    written.sort (false);
    auto embedded = FactoryPresetBank::relativePaths();
    embedded.sort (false);
    EXPECT_EQ (written, embedded);

    for (const auto& preset : FactoryPresetBank::presets())
        EXPECT_EQ (fileBytes (scratch.file (preset.relativePath)), bytesOf (preset)) << preset.relativePath;
}

TEST_F (FactoryPresetBankTest, EachFeatureIsShownByAFewPresets)
{
    struct Feature
    {
        const char* name;
        std::function<bool (MiregliderAudioProcessor&)> shownBy;
    };
    auto value = [] (MiregliderAudioProcessor& p, const char* id) { return rawValue (p, id); };
    // Tempo sync counts only outside mode 1, which the list below calls envelope mode.
    auto syncMatters = [value] (MiregliderAudioProcessor& p) { return value (p, "mode") != 1.0f; };
    const Feature features[] {
        { "oscillator mode", [value] (auto& p) { return value (p, "mode") == 0.0f; } },
        { "envelope mode", [value] (auto& p) { return value (p, "mode") == 1.0f; } },
        { "manual mode", [value] (auto& p) { return value (p, "mode") == 2.0f; } },
        { "vintage colour", [value] (auto& p) { return value (p, "color") > 0.5f; } },
        { "modern colour", [value] (auto& p) { return value (p, "color") < 0.5f; } },
        { "tempo sync on", [=] (auto& p) { return syncMatters (p) && value (p, "tempo_sync") > 0.5f; } },
        { "tempo sync off", [=] (auto& p) { return syncMatters (p) && value (p, "tempo_sync") < 0.5f; } },
        { "DIRT", [value] (auto& p) { return value (p, "compressor_amount") > 0.0f; } },
        { "wide GLAZE", [value] (auto& p) { return value (p, "stereo_drift") >= 70.0f; } },
        { "no GLAZE", [value] (auto& p) { return value (p, "stereo_drift") == 0.0f; } },
        { "wet-path high-pass", [value] (auto& p) { return value (p, "hpFilter") > 21.0f; } },
        { "wet-path low-pass", [value] (auto& p) { return value (p, "lpFilter") < 19900.0f; } },
        { "output compressor", [value] (auto& p) { return value (p, "outputComp") > 0.5f; } },
    };

    // A missing key starts at 0 on first access.
    std::map<juce::String, int> counts;
    for (const auto& preset : FactoryPresetBank::presets())
    {
        load (*processor, preset);
        for (const auto& feature : features)
            counts[feature.name] += feature.shownBy (*processor) ? 1 : 0;
    }
    for (const auto& feature : features)
        EXPECT_GE (counts[feature.name], 3) << feature.name;
}

TEST_F (FactoryPresetBankTest, EveryPresetPlaysTheDemoLoopBelowFullScaleNearItsLoudnessAndSoundsItsOwn)
{
    const auto loop = DemoLoop::synthesise();
    const double dryPower = meanSquare (loop);
    // ASSERT stops here on a silent loop, since every loudness below divides by dryPower.
    ASSERT_GT (dryPower, 0.0);

    const auto& bank = FactoryPresetBank::presets();
    // Outputs are kept for the pairwise comparison after the loop.
    std::vector<juce::AudioBuffer<float>> outputs;
    std::cout << "dry loop: peak " << std::fixed << std::setprecision (2)
              << juce::Decibels::gainToDecibels (loop.getMagnitude (0, loop.getNumSamples())) << " dBFS, RMS " << decibels (dryPower)
              << " dBFS\n";

    for (const auto& preset : bank)
    {
        SCOPED_TRACE (preset.relativePath);
        outputs.push_back (playThrough (preset, loop));
        const auto& output = outputs.back();

        // Largest absolute sample over all channels.
        const float peak = output.getMagnitude (0, output.getNumSamples());
        // Output power four times the dry power gives +6.02 dB, which fails the ±6 dB check below.
        const double loudness = decibels (meanSquare (output) / dryPower);
        std::cout << std::left << std::setw (36) << preset.relativePath << std::right << " peak " << std::setw (6)
                  << juce::Decibels::gainToDecibels (peak, -200.0f) << " dBFS   RMS " << std::showpos << std::setw (6) << loudness
                  << std::noshowpos << " dB against dry\n";

        EXPECT_LT (peak, 1.0f);
        EXPECT_LT (std::abs (loudness), 6.0);
    }

    // No preset is a near copy of another: their outputs differ by more than a faint residue.
    double closest = 1.0e9;
    juce::String closestPair;
    // n presets give n(n-1)/2 pairs: 30 presets give 435.
    for (size_t i = 0; i < outputs.size(); ++i)
        for (size_t j = i + 1; j < outputs.size(); ++j)
        {
            const auto pair = bank[i].relativePath + " and " + bank[j].relativePath;
            // -20 dB means the difference carries 1% of the dry loop's power. Anything closer
            // fails.
            const double difference = decibels (differenceMeanSquare (outputs[i], outputs[j]) / dryPower);
            if (difference < closest)
            {
                closest = difference;
                closestPair = pair;
            }
            EXPECT_GT (difference, -20.0) << pair;
        }
    std::cout << "closest pair: " << closestPair << ", differing by " << closest << " dB against the dry loop\n";
}
