#pragma once

#include <JuceHeader.h>

#include <array>
#include <atomic>
#include <map>

#include "engine/EnvelopePhaserDsp.h"
#include "engine/OutputCompressor.h"
#include "engine/RelaxedAtomic.h"
#include "engine/WetPathFilters.h"
#include "presets/ProcessorPresetManager.h"

/** The plug-in: parameters, signal chain, state block and MIDI CC mapping. */
class MiregliderAudioProcessor : public juce::AudioProcessor, private juce::Timer
{
public:
    MiregliderAudioProcessor();
    ~MiregliderAudioProcessor() override;

    static juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();

    void prepareToPlay (double sampleRate, int samplesPerBlock) override;
    void releaseResources() override {}
    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midiMessages) override;
    using AudioProcessor::processBlock;

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }

    const juce::String getName() const override { return "Ovalmist"; }
    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return false; }
    bool isMidiEffect() const override { return false; }
    double getTailLengthSeconds() const override { return 0.0; }
    juce::AudioProcessorParameter* getBypassParameter() const override;

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    // Hosts list programs by name; a blank entry reads as a fault.
    const juce::String getProgramName (int) override { return "Default"; }
    void changeProgramName (int, const juce::String&) override {}

    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    /** False when the XML text inside a state block is not clean UTF-8 (see isCleanUtf8Text): the
        framework's XML parser would read past the end of it, so such a block counts as malformed. */
    static bool hasReadableStateText (const void* data, int sizeInBytes);

    // MIDI CC mapping, shared with the editor's MIDI learn menu.
    static juce::File getMidiMappingsFile();
    void saveMidiMappingsToFile();
    void loadMidiMappingsFromFile();
    std::optional<int> getMappedController (const juce::String& parameterId) const;
    void removeMidiMapping (const juce::String& parameterId);
    void startMidiLearn (const juce::String& parameterId, std::function<void (int)> callback);
    void cancelMidiLearn();

    std::atomic<float> inputLevelLeft { 0.0f }, inputLevelRight { 0.0f };
    std::atomic<float> outputLevelLeft { 0.0f }, outputLevelRight { 0.0f };

    std::map<juce::String, int> paramToCc;
    std::map<int, juce::StringArray> ccToParams;
    std::atomic<bool> midiLearnActive { false };
    juce::String midiLearnParamId;
    std::function<void (int)> onMidiLearned;
    juce::CriticalSection midiMappingLock;

    RelaxedAtomic<double> currentBpm { 120.0 };
    std::atomic<double> currentPpqPosition { 0.0 };
    double currentSampleRate = 44100.0;

    EnvelopePhaserDsp phaserLeft, phaserRight;

    /** When false, the stages after the stereo phasers always run on their own, one after another:
        a reference for tests and benchmarks. The output is the same either way. */
    bool finishChainInPhasers = true;

    juce::UndoManager undoManager;
    juce::AudioProcessorValueTreeState apvts;
    ProcessorPresetManager presetManager;

private:
    struct RawParameters;
    struct BlockParameters;

    struct Transport
    {
        double bpm = 120.0, position = 0.0;
        bool playing = false;
    };

    // inputPeaks: each input channel's peak, when already known for these samples.
    void processGuardedSlice (juce::AudioBuffer<float>& buffer, int offsetInBlock, const std::array<float, 2>* inputPeaks = nullptr);
    void processSlice (juce::AudioBuffer<float>& buffer, int offsetInBlock, const std::array<float, 2>* inputPeaks);
    Transport readTransport (int offsetInBlock) const;
    void configurePhasers (const BlockParameters& parameters, const Transport& transport, bool filteredPath);
    bool usesStereoPhasers (const juce::AudioBuffer<float>& buffer) const;
    // Returns true when the phasers ran the following stages too (see EnvelopePhaserDsp::processStereo).
    bool runPhasers (juce::AudioBuffer<float>& buffer, WetPathFilters* inputFilters, const EnvelopePhaserDsp::FollowingStages* following);
    void filterWetPath (juce::AudioBuffer<float>& buffer, int numChannels, bool runFilters, bool copyDry);
    void mixFilteredPath (juce::AudioBuffer<float>& buffer, int numChannels, float mixProportion);
    void meterInput (const juce::AudioBuffer<float>& buffer, const std::array<float, 2>* knownPeaks);
    void meterOutput (const juce::AudioBuffer<float>& buffer);
    void resetSignalState();
    void handleControlChange (int controller, int value);
    void applyControlChange (int controller, int value);
    void applyDeferredControlChanges();
    bool captureMidiLearn (int controller);
    void prepareLearnStorage();
    void applyNormalisedValue (juce::StringRef parameterId, float normalised);
    void timerCallback() override;
    void reportParametersToLv2Host();

    WetPathFilters wetPathFilters;
    OutputCompressor outputCompressor;

    juce::AudioBuffer<float> dryBuffer;
    std::unique_ptr<RawParameters> raw;

    // A learn completed on the audio thread; the message thread's timer writes the file and calls back.
    std::function<void (int)> learnedCallback; // guarded by midiMappingLock
    std::atomic<int> learnedController { -1 };

    // The audio thread never waits for midiMappingLock: a control change that finds it held is kept
    // here (latest value per controller) and applied in a later block.
    std::array<int, 128> deferredControlValues;
    bool hasDeferredControlChanges = false;

    // Table entries made on the message thread when a learn starts, so that the capture on the audio
    // thread only links them in; a list it empties waits in retiredControllerNode for the message thread.
    std::map<juce::String, int>::node_type spareParameterNode;
    std::map<int, juce::StringArray>::node_type spareControllerNode, retiredControllerNode;
    // The learning parameter's current controller list without it: removing a name on the audio
    // thread would let the framework's array shrink its storage there.
    std::map<int, juce::StringArray>::node_type replacementControllerNode;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MiregliderAudioProcessor)
};
