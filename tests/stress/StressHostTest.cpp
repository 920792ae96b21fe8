// A host as demanding as the strictest plug-in validators, for OVALMIST_STRESS_SECONDS (default 600):
// an audio thread processing random block sizes at changing rates and announced sizes, a second
// thread automating random parameters, and the message thread saving and restoring state, loading
// presets, starting and cancelling MIDI learns and opening and closing the editor, all at once.
// The audio thread must never allocate or wait for a lock, and its output must stay finite and
// within the bound the chain's gains allow.

#include <JuceHeader.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "../AllocationCounter.h"
#include "../TestUserFolder.h"
#include "LockWaitCounter.h"
#include "engine/PluginProcessor.h"

using namespace ovalmist::test;

namespace
{
// Largest |y| for |x| <= 1 at any settings. Every stage's peak output is at most its input's peak
// times the sum of |h| over its impulse response h (with the coefficients it has at that moment):
// - input and output trims: 10^(24/20) each;
// - wet filters (Butterworth high-pass 20..500 Hz then low-pass 5..20 kHz, 44.1..192 kHz): the sums
//   multiply to at most 5.02 over that grid, hence 5.1;
// - phaser loop (four all-passes, 99 % feedback through its high-pass, any stage and feedback
//   cut-off, 44.1..192 kHz): at most 284 over that grid, hence 300; the sweep moves slowly against
//   the loop's decay, so the frozen-coefficient figure holds;
// - the DIRT branch saturates (at most 1 / tanh 1), its low-pass is critically damped (sum 1), the
//   dry/wet mixes are convex and both compressors only reduce.
// So |y| <= 15.85 * 5.1 * 300 * 15.85 = 3.8e5. It is far above what music reaches; what it catches
// is a stage that runs away.
constexpr double trimGain = 15.848931924611133;
constexpr double wetFilterGain = 5.1;
constexpr double phaserGain = 300.0;
constexpr double gainBoundOfTheChain = trimGain * wetFilterGain * phaserGain * trimGain;

constexpr int maxBlock = 8192;

double stressSeconds()
{
    if (const auto* text = std::getenv ("OVALMIST_STRESS_SECONDS"))
        return juce::jmax (1.0, juce::String (text).getDoubleValue());
    return 600.0;
}

/** A play head that runs with the audio thread; written and read on that thread only. */
class RunningPlayHead : public juce::AudioPlayHead
{
public:
    juce::Optional<PositionInfo> getPosition() const override { return info; }

    void advance (int numSamples, double sampleRate)
    {
        ppq += numSamples / sampleRate * bpm / 60.0;
        info.setBpm (bpm);
        info.setPpqPosition (ppq);
        info.setIsPlaying (playing);
    }

    double bpm = 120.0, ppq = 0.0;
    bool playing = true;
    PositionInfo info;
};

struct AudioThreadFindings
{
    std::atomic<juce::int64> blocks { 0 }, samples { 0 };
    std::atomic<juce::int64> blocksThatAllocated { 0 }, blocksThatWaited { 0 }, blocksNotFinite { 0 }, blocksOverBound { 0 };
    std::atomic<juce::int64> notificationLockWaits { 0 };
    std::atomic<float> peakOutput { 0.0f };
    std::mutex detailLock; // taken only after a finding, outside the measured calls
    juce::String firstFinding;

    void note (const juce::String& finding)
    {
        const std::lock_guard<std::mutex> lock (detailLock);
        if (firstFinding.isEmpty())
            firstFinding = finding;
    }
};

// JUCE 7.0.5 walks the processor's listener list without its lock when any thread reports a
// parameter change, and the stand-in generic editor adds and removes processor listeners as it
// opens, closes and builds its rows: a use-after-free under ASan. Until the real editor replaces
// it, the other threads pause while an editor opens or closes (it stays open while they run);
// rows it builds later can still race, which the ASan build of this test reports.
struct EditorTransition
{
    std::mutex lock; // held by the automation thread around each report
    std::atomic<bool> pauseRequested { false }, audioPaused { false };
};

enum class InputKind
{
    noise,
    square,
    sine,
    dc,
    impulses,
    silence
};

void fillInput (juce::AudioBuffer<float>& buffer, int numSamples, InputKind kind, juce::Random& random, double& phase, double increment)
{
    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
    {
        float* samples = buffer.getWritePointer (channel);
        double p = phase;
        for (int i = 0; i < numSamples; ++i)
        {
            p += increment;
            p -= std::floor (p);
            switch (kind)
            {
                case InputKind::noise: samples[i] = 2.0f * random.nextFloat() - 1.0f; break;
                case InputKind::square: samples[i] = p < 0.5 ? 1.0f : -1.0f; break;
                case InputKind::sine: samples[i] = (float) std::sin (juce::MathConstants<double>::twoPi * p); break;
                case InputKind::dc: samples[i] = channel == 0 ? 1.0f : -1.0f; break;
                case InputKind::impulses: samples[i] = random.nextInt (500) == 0 ? 1.0f : 0.0f; break;
                case InputKind::silence: samples[i] = 0.0f; break;
            }
        }
        if (channel == buffer.getNumChannels() - 1)
            phase = p;
    }
}

void runAudioThread (MiregliderAudioProcessor& processor, const std::atomic<bool>& stop, AudioThreadFindings& findings,
                     EditorTransition& transition)
{
    juce::Random random (0x5a17);
    const double rates[] { 44100.0, 48000.0, 96000.0, 192000.0 };
    juce::AudioBuffer<float> storage (2, maxBlock);
    juce::MidiBuffer midi;
    midi.ensureSize (64 * 16);
    RunningPlayHead playHead;
    processor.setPlayHead (&playHead);
    int blocksSinceControlChanges = 1000;

    while (! stop.load())
    {
        // The host stops, picks a new rate and announced block size, and starts again.
        const double rate = rates[random.nextInt (4)];
        const int announced = 1 + random.nextInt (maxBlock);
        processor.setRateAndBufferSizeDetails (rate, announced);
        processor.prepareToPlay (rate, announced);
        playHead.bpm = 40.0 + random.nextInt (200);
        playHead.playing = random.nextBool();

        const auto kind = (InputKind) random.nextInt (6);
        double phase = 0.0;
        const double increment = (20.0 + random.nextDouble() * 15000.0) / rate;

        for (int run = 0; run < 64 && ! stop.load(); ++run)
        {
            if (transition.pauseRequested.load())
            {
                transition.audioPaused.store (true);
                while (transition.pauseRequested.load() && ! stop.load())
                    std::this_thread::yield();
                transition.audioPaused.store (false);
            }

            // Mostly within the announced size; sometimes larger, as some hosts do.
            const int numSamples = random.nextInt (8) == 0 ? 1 + random.nextInt (maxBlock) : 1 + random.nextInt (announced);
            juce::AudioBuffer<float> block (storage.getArrayOfWritePointers(), 2, numSamples);
            fillInput (block, numSamples, kind, random, phase, increment);

            midi.clear();
            const int numControlChanges = random.nextInt (4) == 0 ? random.nextInt (64) : 0;
            for (int i = 0; i < numControlChanges; ++i)
            {
                const int controllers[] { 1, 7, 10, 11, 74, random.nextInt (128) };
                midi.addEvent (
                    juce::MidiMessage::controllerEvent (1 + random.nextInt (16), controllers[random.nextInt (6)], random.nextInt (128)),
                    random.nextInt (numSamples));
            }
            playHead.advance (numSamples, rate);

            std::size_t allocations = 0, waits = 0, mappingLockWaits = 0;
            {
                const ScopedAllocationCounter allocationCounter;
                const ScopedLockWaitCounter waitCounter (&processor.midiMappingLock);
                processor.processBlock (block, midi);
                allocations = allocationCounter.getCount();
                waits = waitCounter.getCount();
                mappingLockWaits = waitCounter.getWatchedCount();
            }

            float peak = 0.0f;
            bool finite = true;
            for (int channel = 0; channel < 2; ++channel)
            {
                for (int i = 0; i < numSamples; ++i)
                {
                    const float y = block.getSample (channel, i);
                    finite = finite && std::isfinite (y);
                    peak = juce::jmax (peak, std::abs (y));
                }
            }

            const auto where = juce::String (numSamples) + " samples at " + juce::String (rate) + " Hz (announced "
                + juce::String (announced) + ")";
            // A control change mapped to a parameter notifies the parameter's listeners, and the
            // framework takes each parameter's listener lock for that on every thread; any other
            // wait, and any wait in a block far from control changes, is a fault.
            // Control changes that met the mapping lock held follow in the next blocks.
            blocksSinceControlChanges = numControlChanges > 0 ? 0 : blocksSinceControlChanges + 1;
            // The same notification reaches the open window, which must take it without posting
            // (posting allocates): any allocation is a fault.
            if (allocations > 0)
            {
                ++findings.blocksThatAllocated;
                findings.note (juce::String ((int) allocations) + " allocation(s) in a block of " + where);
            }
            if (mappingLockWaits > 0 || (waits > 0 && blocksSinceControlChanges > 8))
            {
                ++findings.blocksThatWaited;
                findings.note (juce::String ((int) waits) + " lock wait(s) in a block of " + where + " with "
                               + juce::String (numControlChanges) + " control changes");
            }
            findings.notificationLockWaits += (juce::int64) (waits - mappingLockWaits);
            if (! finite)
            {
                ++findings.blocksNotFinite;
                findings.note ("non-finite output in a block of " + where);
            }
            else if (peak > gainBoundOfTheChain)
            {
                ++findings.blocksOverBound;
                findings.note ("output peak " + juce::String (peak) + " in a block of " + where);
            }
            if (finite && peak > findings.peakOutput.load())
                findings.peakOutput.store (peak);

            ++findings.blocks;
            findings.samples += numSamples;
        }
    }
    processor.setPlayHead (nullptr);
}

void runAutomationThread (MiregliderAudioProcessor& processor, const std::atomic<bool>& stop, EditorTransition& transition)
{
    juce::Random random (0xa770);
    const auto parameters = processor.getParameters();
    while (! stop.load())
    {
        auto* parameter = parameters[random.nextInt (parameters.size())];
        const int choice = random.nextInt (10);
        const float value = choice == 0 ? 0.0f : choice == 1 ? 1.0f : random.nextFloat();
        // What the framework's plug-in wrappers do with a host's automation. (Gestures belong to the
        // editor on the message thread: the framework reads the processor's listener list without
        // its lock for them, so a gesture on another thread races an editor being closed.)
        const std::lock_guard<std::mutex> guard (transition.lock);
        parameter->setValue (value);
        parameter->sendValueChangedMessageToListeners (value);
        if (random.nextInt (4) == 0)
            std::this_thread::sleep_for (std::chrono::microseconds (random.nextInt (500)));
    }
}
} // namespace

TEST (StressHost, EveryThreadAtOnceNeverBreaksTheAudioThreadsPromises)
{
    clearPresetsFolder();
    MiregliderAudioProcessor processor;
    processor.setPlayConfigDetails (2, 2, 48000.0, 512);

    const auto presetsFolder = processor.presetManager.presetsFolder;
    const auto parameterIds = [&processor]
    {
        juce::StringArray ids;
        for (auto* parameter : processor.getParameters())
            if (auto* withId = dynamic_cast<juce::AudioProcessorParameterWithID*> (parameter))
                ids.add (withId->paramID);
        return ids;
    }();

    AudioThreadFindings findings;
    std::atomic<bool> stop { false };
    std::atomic<int> learnsCompleted { 0 };

    // The audio thread prepares before its first block; the others start once it runs.
    EditorTransition transition;
    std::thread audio ([&] { runAudioThread (processor, stop, findings, transition); });
    while (findings.blocks.load() == 0)
        std::this_thread::yield();
    std::thread automation ([&] { runAutomationThread (processor, stop, transition); });
    auto beginTransition = [&]
    {
        transition.pauseRequested.store (true);
        while (! transition.audioPaused.load())
            std::this_thread::yield();
        return std::unique_lock<std::mutex> (transition.lock);
    };
    auto endTransition = [&] (std::unique_lock<std::mutex>& guard)
    {
        guard.unlock();
        transition.pauseRequested.store (false);
    };

    juce::Random random (0x3e55);
    std::unique_ptr<juce::AudioProcessorEditor> editor;
    std::vector<juce::MemoryBlock> savedStates;
    int editorsOpened = 0, statesRestored = 0, presetsLoaded = 0, learnsStarted = 0, learnsCancelled = 0;

    const auto deadline = juce::Time::getMillisecondCounterHiRes() + 1000.0 * stressSeconds();
    while (juce::Time::getMillisecondCounterHiRes() < deadline)
    {
        switch (random.nextInt (9))
        {
            case 0:
                if (editor == nullptr)
                {
                    auto guard = beginTransition();
                    editor.reset (processor.createEditorIfNeeded());
                    if (editor != nullptr)
                    {
                        editor->setSize (600 + random.nextInt (600), 300 + random.nextInt (400));
                        editor->createComponentSnapshot (editor->getLocalBounds());
                    }
                    endTransition (guard);
                    ASSERT_NE (editor, nullptr);
                    ++editorsOpened;
                }
                break;
            case 1:
                if (editor != nullptr)
                {
                    auto guard = beginTransition();
                    editor.reset();
                    endTransition (guard);
                }
                break;
            case 2:
            {
                juce::MemoryBlock state;
                processor.getStateInformation (state);
                savedStates.push_back (state);
                if (savedStates.size() > 16)
                    savedStates.erase (savedStates.begin());
                break;
            }
            case 3:
                if (! savedStates.empty())
                {
                    const auto& state = savedStates[(size_t) random.nextInt ((int) savedStates.size())];
                    processor.setStateInformation (state.getData(), (int) state.getSize());
                    ++statesRestored;
                }
                break;
            case 4:
            {
                const auto preset = presetsFolder.getChildFile ("Stress " + juce::String (random.nextInt (4)) + ".ovp");
                if (random.nextBool() || ! preset.existsAsFile())
                {
                    processor.presetManager.savePresetToFile (preset);
                }
                else
                {
                    processor.presetManager.loadPresetFromFile (preset);
                    ++presetsLoaded;
                }
                break;
            }
            case 5:
            case 6:
                processor.startMidiLearn (parameterIds[random.nextInt (parameterIds.size())],
                                          [&learnsCompleted] (int) { ++learnsCompleted; });
                ++learnsStarted;
                break;
            case 7:
                processor.cancelMidiLearn();
                ++learnsCancelled;
                break;
            case 8: processor.removeMidiMapping (parameterIds[random.nextInt (parameterIds.size())]); break;
        }
        juce::MessageManager::getInstance()->runDispatchLoopUntil (1 + random.nextInt (5));
    }

    stop.store (true);
    automation.join();
    audio.join();
    editor.reset();
    processor.cancelMidiLearn();
    juce::MessageManager::getInstance()->runDispatchLoopUntil (50);

    std::printf ("stress: %lld blocks, %.1f s of audio; peak |y| %.3g (bound %.4g); %d editors, %d states restored, "
                 "%d presets loaded, %d learns started, %d cancelled, %d completed; lock waits %s, %lld in parameter notification\n",
                 (long long) findings.blocks.load(), (double) findings.samples.load() / 48000.0, (double) findings.peakOutput.load(),
                 gainBoundOfTheChain, editorsOpened, statesRestored, presetsLoaded, learnsStarted, learnsCancelled, learnsCompleted.load(),
                 ScopedLockWaitCounter::isCounting() ? "counted" : "not visible in this build",
                 (long long) findings.notificationLockWaits.load());

    EXPECT_GT (findings.blocks.load(), 0);
    EXPECT_EQ (findings.blocksThatAllocated.load(), 0) << findings.firstFinding;
    EXPECT_EQ (findings.blocksThatWaited.load(), 0) << findings.firstFinding;
    EXPECT_EQ (findings.blocksNotFinite.load(), 0) << findings.firstFinding;
    EXPECT_EQ (findings.blocksOverBound.load(), 0) << findings.firstFinding;
    clearPresetsFolder();
}
