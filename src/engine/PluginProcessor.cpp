#include "engine/PluginProcessor.h"
#include "presets/AtomicFileWriter.h"

#include "engine/ParameterSet.h"

#include "editor/PluginEditor.h"

#include "engine/InstructionSetBuilds.h"
#include "engine/NonFiniteGuard.h"
#include "engine/NumberText.h"
#include "engine/Utf8Text.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace
{
using Apvts = juce::AudioProcessorValueTreeState;
namespace ParameterId = ovalmist::ParameterId;
namespace ParameterRange = ovalmist::ParameterRange;

juce::ParameterID pid (const char* id) { return { id, 0 }; }

std::unique_ptr<juce::AudioParameterFloat> makeFloat (const char* id, const char* name, float start, float end, float interval, float skew,
                                                      float defaultValue, const char* label)
{
    return std::make_unique<juce::AudioParameterFloat> (
        pid (id), name, juce::NormalisableRange<float> (start, end, interval, skew, false), defaultValue,
        juce::AudioParameterFloatAttributes().withLabel (label).withValueFromStringFunction (
            // Text a host or the window passes on from the user.
            [] (const juce::String& text) { return (float) numberFromText (text); }));
}

std::unique_ptr<juce::AudioParameterFloat> makeFloat (const char* id, const char* name, ovalmist::ValueRange range, float interval,
                                                      float skew, float defaultValue, const char* label)
{
    return makeFloat (id, name, range.start, range.end, interval, skew, defaultValue, label);
}

std::unique_ptr<juce::AudioParameterInt> makeInt (const char* id, const char* name, int minimum, int maximum, int defaultValue,
                                                  const char* label)
{
    return std::make_unique<juce::AudioParameterInt> (pid (id), name, minimum, maximum, defaultValue,
                                                      juce::AudioParameterIntAttributes().withLabel (label));
}

float gainFromDecibels (float dB) { return juce::Decibels::decibelsToGain (dB); }

// Decimal with optional leading white space and one sign; 0 when no digit follows. Saturates well
// above the controller range, so an overlong number never wraps round into it.
int parseControllerNumber (const juce::String& text)
{
    auto p = text.getCharPointer().findEndOfWhitespace();
    const bool negative = *p == '-';
    if (negative || *p == '+')
        ++p;

    int value = 0;
    for (; p.isDigit(); ++p)
        value = juce::jmin (value * 10 + (int) (*p - '0'), 100000);
    return negative ? -value : value;
}

// The largest magnitude of the samples. Without the sign bit, the bits of floats (infinity and NaN
// included) order as integers do, so one integer maximum finds it, in a loop that vectorises.
OVALMIST_WIDE_VECTOR_PASS float peakMagnitude (const float* samples, int numSamples) noexcept
{
    std::int32_t largest = 0;
    for (int i = 0; i < numSamples; ++i)
        largest = std::max (largest, std::bit_cast<std::int32_t> (samples[i]) & 0x7fffffff);
    return std::bit_cast<float> (largest);
}

float peakOf (const juce::AudioBuffer<float>& buffer, int channel)
{
    return peakMagnitude (buffer.getReadPointer (channel), buffer.getNumSamples());
}
} // namespace

// The parameters' raw values, looked up by ID once.
struct MiregliderAudioProcessor::RawParameters
{
    explicit RawParameters (Apvts& state)
    {
        auto get = [&state] (const char* id)
        {
            auto* value = state.getRawParameterValue (id);
            jassert (value != nullptr);
            return value;
        };
        bypass = get (ParameterId::bypass);
        color = get (ParameterId::color);
        mode = get (ParameterId::mode);
        tempoSync = get (ParameterId::tempoSync);
        lfoFrequency = get (ParameterId::lfoFrequency);
        syncRate = get (ParameterId::syncRate);
        attack = get (ParameterId::attack);
        release = get (ParameterId::release);
        phasePosition = get (ParameterId::phasePosition);
        feedbackDepth = get (ParameterId::feedbackDepth);
        feedbackHpfCutoff = get (ParameterId::feedbackHpfCutoff);
        mix = get (ParameterId::mix);
        stereoDrift = get (ParameterId::stereoDrift);
        compressorAmount = get (ParameterId::compressorAmount);
        inputGain = get (ParameterId::inputGain);
        outputGain = get (ParameterId::outputGain);
        hpFilter = get (ParameterId::hpFilter);
        lpFilter = get (ParameterId::lpFilter);
        outputComp = get (ParameterId::outputComp);
    }

    std::atomic<float>* bypass;
    std::atomic<float>* color;
    std::atomic<float>* mode;
    std::atomic<float>* tempoSync;
    std::atomic<float>* lfoFrequency;
    std::atomic<float>* syncRate;
    std::atomic<float>* attack;
    std::atomic<float>* release;
    std::atomic<float>* phasePosition;
    std::atomic<float>* feedbackDepth;
    std::atomic<float>* feedbackHpfCutoff;
    std::atomic<float>* mix;
    std::atomic<float>* stereoDrift;
    std::atomic<float>* compressorAmount;
    std::atomic<float>* inputGain;
    std::atomic<float>* outputGain;
    std::atomic<float>* hpFilter;
    std::atomic<float>* lpFilter;
    std::atomic<float>* outputComp;
};

// One slice's raw values, each read once, so every stage of the slice sees the same settings.
struct MiregliderAudioProcessor::BlockParameters
{
    explicit BlockParameters (const RawParameters& p)
        : bypass (p.bypass->load()),
          color (p.color->load()),
          mode (p.mode->load()),
          tempoSync (p.tempoSync->load()),
          lfoFrequency (p.lfoFrequency->load()),
          syncRate (p.syncRate->load()),
          attack (p.attack->load()),
          release (p.release->load()),
          phasePosition (p.phasePosition->load()),
          feedbackDepth (p.feedbackDepth->load()),
          feedbackHpfCutoff (p.feedbackHpfCutoff->load()),
          mix (p.mix->load()),
          stereoDrift (p.stereoDrift->load()),
          compressorAmount (p.compressorAmount->load()),
          inputGain (p.inputGain->load()),
          outputGain (p.outputGain->load()),
          hpFilter (p.hpFilter->load()),
          lpFilter (p.lpFilter->load()),
          outputComp (p.outputComp->load())
    {
    }

    bool isBypassed() const noexcept { return bypass > 0.5f; }

    float bypass, color, mode, tempoSync, lfoFrequency, syncRate, attack, release, phasePosition, feedbackDepth, feedbackHpfCutoff, mix,
        stereoDrift, compressorAmount, inputGain, outputGain, hpFilter, lpFilter, outputComp;
};

Apvts::ParameterLayout MiregliderAudioProcessor::createParameterLayout()
{
    Apvts::ParameterLayout layout;
    layout.add (std::make_unique<juce::AudioParameterBool> (pid (ParameterId::bypass), "Bypass", false));
    layout.add (std::make_unique<juce::AudioParameterBool> (pid (ParameterId::color), "Color", true));
    layout.add (std::make_unique<juce::AudioParameterChoice> (pid (ParameterId::mode), "Mode",
                                                              juce::StringArray { "Oscillator", "Envelope", "Manual" }, 0));
    layout.add (std::make_unique<juce::AudioParameterBool> (pid (ParameterId::tempoSync), "Tempo Sync", true));
    layout.add (makeFloat (ParameterId::lfoFrequency, "LFO Frequency", 0.01f, 5.0f, 0.01f, 0.3f, 0.2f, "Hz"));
    layout.add (std::make_unique<juce::AudioParameterChoice> (
        pid (ParameterId::syncRate), "Sync Rate", juce::StringArray { "1/4", "1/2", "1 Bar", "2 Bars", "4 Bars", "8 Bars", "16 Bars" }, 3));
    layout.add (makeFloat (ParameterId::attack, "Attack", ParameterRange::attackMs, 0.1f, 0.3f, 98.5f, "ms"));
    layout.add (makeFloat (ParameterId::release, "Release", ParameterRange::releaseMs, 0.1f, 0.3f, 14.4f, "ms"));
    layout.add (makeFloat (ParameterId::phasePosition, "Phase Position", 0.0f, 100.0f, 0.1f, 1.0f, 68.0f, "%"));
    layout.add (makeInt (ParameterId::feedbackDepth, "Feedback Depth", 0, 99, 81, "%"));
    layout.add (
        makeFloat (ParameterId::feedbackHpfCutoff, "Feedback HPF Cutoff", ParameterRange::feedbackHpfCutoffHz, 1.0f, 0.3f, 10.0f, "Hz"));
    layout.add (makeInt (ParameterId::mix, "Mix", 0, 100, 100, "%"));
    layout.add (makeInt (ParameterId::stereoDrift, "Stereo Drift", 0, 100, 50, "%"));
    layout.add (makeInt (ParameterId::compressorAmount, "Dirt", 0, 100, 0, "%"));
    layout.add (makeFloat (ParameterId::inputGain, "Input Gain", -24.0f, 24.0f, 0.1f, 1.0f, 0.0f, "dB"));
    layout.add (makeFloat (ParameterId::outputGain, "Output Gain", -24.0f, 24.0f, 0.1f, 1.0f, 0.0f, "dB"));
    layout.add (makeFloat (ParameterId::hpFilter, "HP Filter", 20.0f, 500.0f, 1.0f, 0.3f, 20.0f, "Hz"));
    layout.add (makeFloat (ParameterId::lpFilter, "LP Filter", 5000.0f, 20000.0f, 10.0f, 0.3f, 20000.0f, "Hz"));
    layout.add (makeFloat (ParameterId::outputComp, "Output Compressor", 0.0f, 100.0f, 1.0f, 1.0f, 0.0f, "%"));
    return layout;
}

MiregliderAudioProcessor::MiregliderAudioProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                          .withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      apvts (*this, &undoManager, "Parameters", createParameterLayout()),
      presetManager (*this, apvts)
{
    raw = std::make_unique<RawParameters> (apvts);
    deferredControlValues.fill (-1);
    loadMidiMappingsFromFile();
    undoManager.setMaxNumberOfStoredUnits (30, 30);
    MiregliderAudioProcessorEditor::prepareForOpening (wrapperType);

    // Picks up learns completed on the audio thread, which must not post messages itself (posting
    // takes the message queue's lock and may allocate).
    startTimer (10);
}

MiregliderAudioProcessor::~MiregliderAudioProcessor()
{
    // A learn captured just before the instance goes must still reach the mapping file; its callback
    // belongs to an editor that is already gone.
    stopTimer();
    if (learnedController.exchange (-1) >= 0)
        saveMidiMappingsToFile();
}

juce::AudioProcessorParameter* MiregliderAudioProcessor::getBypassParameter() const
{
    // VST3 hosts get our switch as their bypass instead of a second one from the wrapper. The LV2
    // wrapper would instead overwrite a bypass parameter from its "enabled" port on every block,
    // so there it stays an ordinary parameter.
    return wrapperType == wrapperType_VST3 ? apvts.getParameter ("bypass") : nullptr;
}

bool MiregliderAudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto& output = layouts.getMainOutputChannelSet();
    if (output != juce::AudioChannelSet::mono() && output != juce::AudioChannelSet::stereo())
        return false;
    return layouts.getMainInputChannelSet() == output;
}

void MiregliderAudioProcessor::prepareToPlay (double sampleRate, int samplesPerBlock)
{
    currentSampleRate = sampleRate;
    phaserLeft.prepare (sampleRate, samplesPerBlock);
    phaserRight.prepare (sampleRate, samplesPerBlock);
    wetPathFilters.prepare (sampleRate);
    outputCompressor.prepare (sampleRate);
    dryBuffer.setSize (2, juce::jmax (1, samplesPerBlock), false, true, false);

    // The LV2 wrapper prepares once, right after it has started listening to the parameters.
    reportParametersToLv2Host();
}

void MiregliderAudioProcessor::reportParametersToLv2Host()
{
    // The LV2 wrapper tells the host about a parameter only when it hears of a change, so a host
    // that never moved a control would show none of the real values. Repeat every current value
    // without touching it; other wrappers read the values themselves.
    if (wrapperType != wrapperType_LV2)
        return;

    for (auto* parameter : getParameters())
        parameter->sendValueChangedMessageToListeners (parameter->getValue());
}

void MiregliderAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midiMessages)
{
    juce::ScopedNoDenormals noDenormals;

    applyDeferredControlChanges();
    for (const auto metadata : midiMessages)
    {
        const auto message = metadata.getMessage();
        if (message.isController())
            handleControlChange (message.getControllerNumber(), message.getControllerValue());
    }

    // NaN or infinity from the host becomes silence before any state sees it. A channel's peak is
    // finite exactly when all its samples are, so the peaks find them, and serve the input meters
    // of a block that runs in one slice where the input trim leaves the samples as they are.
    std::array<float, 2> inputPeaks {};
    bool allInputFinite = true;
    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
    {
        const float peak = peakOf (buffer, channel);
        if (channel < 2)
            inputPeaks[(size_t) channel] = peak;
        allInputFinite = allInputFinite && std::isfinite (peak);
    }
    if (! allInputFinite)
        NonFiniteGuard::silenceNonFinite (buffer, buffer.getNumSamples());

    // A host may send more samples than it announced; such a block runs in slices that fit the
    // buffers sized in prepareToPlay, and the meters show the loudest slice.
    const int capacity = dryBuffer.getNumSamples();
    if (capacity == 0)
        return; // not prepared yet: the audio passes untouched

    if (buffer.getNumSamples() <= capacity)
    {
        processGuardedSlice (buffer, 0, allInputFinite ? &inputPeaks : nullptr);
        return;
    }

    float levels[4] {};
    for (int start = 0; start < buffer.getNumSamples(); start += capacity)
    {
        juce::AudioBuffer<float> slice (buffer.getArrayOfWritePointers(), buffer.getNumChannels(), start,
                                        juce::jmin (capacity, buffer.getNumSamples() - start));
        processGuardedSlice (slice, start);

        const float sliceLevels[] { inputLevelLeft.load(), inputLevelRight.load(), outputLevelLeft.load(), outputLevelRight.load() };
        for (int i = 0; i < 4; ++i)
            levels[i] = juce::jmax (levels[i], sliceLevels[i]);
    }
    inputLevelLeft.store (levels[0]);
    inputLevelRight.store (levels[1]);
    outputLevelLeft.store (levels[2]);
    outputLevelRight.store (levels[3]);
}

void MiregliderAudioProcessor::processGuardedSlice (juce::AudioBuffer<float>& buffer, int offsetInBlock,
                                                    const std::array<float, 2>* inputPeaks)
{
    processSlice (buffer, offsetInBlock, inputPeaks);

    // Finite input can still overflow a state (a sample near the float limit, times the gains).
    // Such a slice leaves as silence, and the chain starts again from rest. The output meters have
    // just taken the peaks of their channels, which are finite exactly when the samples are.
    const int numOutputs = getTotalNumOutputChannels();
    const float outputPeaks[] { outputLevelLeft.load(), outputLevelRight.load() };
    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
    {
        const bool finite = channel < juce::jmin (2, numOutputs)
            ? std::isfinite (outputPeaks[channel])
            : NonFiniteGuard::allFinite (buffer.getReadPointer (channel), buffer.getNumSamples());
        if (! finite)
        {
            buffer.clear();
            resetSignalState();
            outputLevelLeft.store (0.0f);
            outputLevelRight.store (0.0f);
            // The input trim itself may have overflowed: the input meters show the largest level.
            for (auto* level : { &inputLevelLeft, &inputLevelRight })
                if (! std::isfinite (level->load()))
                    level->store (std::numeric_limits<float>::max());
            return;
        }
    }
}

void MiregliderAudioProcessor::resetSignalState()
{
    phaserLeft.reset();
    phaserRight.reset();
    wetPathFilters.reset();
    outputCompressor.reset();
}

void MiregliderAudioProcessor::processSlice (juce::AudioBuffer<float>& buffer, int offsetInBlock, const std::array<float, 2>* inputPeaks)
{
    const int numInputs = getTotalNumInputChannels();
    for (int channel = numInputs; channel < getTotalNumOutputChannels(); ++channel)
        buffer.clear (channel, 0, buffer.getNumSamples());

    const BlockParameters parameters (*raw);
    const bool bypassed = parameters.isBypassed();
    wetPathFilters.setCutoffs (parameters.hpFilter, parameters.lpFilter);

    // The buffer skips a gain of exactly 1.
    const float inputGain = gainFromDecibels (parameters.inputGain);
    if (! bypassed && buffer.getNumChannels() > 0)
        buffer.applyGain (inputGain);
    meterInput (buffer, bypassed || inputGain == 1.0f ? inputPeaks : nullptr);

    // The wet-path filters, their mix and the output compressor work on the input channels, at most two.
    // With a wet-path filter in use, the processor mixes the filtered wet signal with the dry one itself.
    const int wetChannels = juce::jmin (numInputs, 2, buffer.getNumChannels());
    const bool filteredPath = ! bypassed && wetPathFilters.isActive();
    // On the stereo path the phasers run the wet-path filters themselves, beside their own recursions.
    const bool phasersFilter = filteredPath && wetChannels == 2 && usesStereoPhasers (buffer);
    configurePhasers (parameters, readTransport (offsetInBlock), filteredPath);

    // The stereo phasers may finish the slice themselves: the filtered path's mix and the output
    // compressor then run in their last per-sample loop. Where they also leave the samples as they
    // came until then, the samples are the dry signal, and no copy is needed.
    const float filteredMix = parameters.mix / 100.0f;
    const bool compressing = ! bypassed && OutputCompressor::isActive (parameters.outputComp) && numInputs > 0;
    const bool handsOnFollowing = finishChainInPhasers && (filteredPath || compressing);
    const bool dryInPlace = phasersFilter && handsOnFollowing
        && EnvelopePhaserDsp::keepsInputForFollowingStages (phaserLeft, phaserRight, buffer.getNumSamples());
    if (filteredPath)
        filterWetPath (buffer, wetChannels, ! phasersFilter, ! dryInPlace);

    EnvelopePhaserDsp::FollowingStages following;
    if (filteredPath && wetChannels == 2)
    {
        const auto& dry = dryInPlace ? buffer : dryBuffer;
        following.dry = { dry.getReadPointer (0), dry.getReadPointer (1) };
        following.wetProportion = filteredMix;
    }
    if (compressing)
    {
        following.outputCompressor = &outputCompressor;
        following.outputCompressorAmount = parameters.outputComp;
    }
    const bool followingDone = runPhasers (buffer, phasersFilter ? &wetPathFilters : nullptr, handsOnFollowing ? &following : nullptr);

    if (filteredPath && ! followingDone)
        mixFilteredPath (buffer, wetChannels, filteredMix);

    if (compressing && ! followingDone)
        outputCompressor.process (parameters.outputComp, buffer.getWritePointer (0), wetChannels > 1 ? buffer.getWritePointer (1) : nullptr,
                                  buffer.getNumSamples());

    if (! bypassed && buffer.getNumChannels() > 0)
        buffer.applyGain (gainFromDecibels (parameters.outputGain));
    meterOutput (buffer);
}

void MiregliderAudioProcessor::meterInput (const juce::AudioBuffer<float>& buffer, const std::array<float, 2>* knownPeaks)
{
    const int numInputs = getTotalNumInputChannels();
    auto peak = [&] (int channel) { return knownPeaks != nullptr ? (*knownPeaks)[(size_t) channel] : peakOf (buffer, channel); };
    inputLevelLeft.store (numInputs > 0 ? peak (0) : 0.0f);
    inputLevelRight.store (numInputs > 1 ? peak (1) : 0.0f);
}

void MiregliderAudioProcessor::meterOutput (const juce::AudioBuffer<float>& buffer)
{
    const int numOutputs = getTotalNumOutputChannels();
    outputLevelLeft.store (numOutputs > 0 ? peakOf (buffer, 0) : 0.0f);
    outputLevelRight.store (numOutputs > 1 ? peakOf (buffer, 1) : 0.0f);
}

// The dry copy is taken after the input trim and before the filters, which act on the wet path only.
void MiregliderAudioProcessor::filterWetPath (juce::AudioBuffer<float>& buffer, int numChannels, bool runFilters, bool copyDry)
{
    if (numChannels <= 0)
        return;

    if (copyDry)
        for (int channel = 0; channel < numChannels; ++channel)
            dryBuffer.copyFrom (channel, 0, buffer, channel, 0, buffer.getNumSamples());
    if (runFilters)
        wetPathFilters.process (buffer.getWritePointer (0), numChannels > 1 ? buffer.getWritePointer (1) : nullptr, buffer.getNumSamples());
}

// Linear and unsmoothed; the phasers' own mixers were set fully wet for this slice.
void MiregliderAudioProcessor::mixFilteredPath (juce::AudioBuffer<float>& buffer, int numChannels, float mixProportion)
{
    const float wet = mixProportion;
    for (int channel = 0; channel < numChannels; ++channel)
    {
        auto* out = buffer.getWritePointer (channel);
        const auto* dry = dryBuffer.getReadPointer (channel);
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            out[i] = WetPathFilters::mixWithDry (out[i], dry[i], wet);
    }
}

// A slice further into a long block starts later on the timeline, but only while the transport runs.
MiregliderAudioProcessor::Transport MiregliderAudioProcessor::readTransport (int offsetInBlock) const
{
    Transport transport;
    if (auto* hostPlayHead = getPlayHead())
    {
        if (const auto info = hostPlayHead->getPosition())
        {
            transport.bpm = info->getBpm().orFallback (120.0);
            transport.position = info->getPpqPosition().orFallback (0.0);
            transport.playing = info->getIsPlaying();
        }
    }
    if (transport.playing && offsetInBlock > 0 && currentSampleRate > 0.0)
        transport.position += offsetInBlock / currentSampleRate * transport.bpm / 60.0;
    return transport;
}

// Publishes the transport for the window and hands both phasers the slice's settings.
void MiregliderAudioProcessor::configurePhasers (const BlockParameters& p, const Transport& transport, bool filteredPath)
{
    currentBpm.store (transport.bpm);
    currentPpqPosition.store (transport.position);

    EnvelopePhaserDsp::Settings settings;
    settings.bypassed = p.isBypassed();
    settings.vintageRange = p.color > 0.5f;
    settings.mode = ovalmist::sweepSourceForMode ((int) p.mode);
    settings.tempoSync = p.tempoSync > 0.5f;
    settings.syncRateIndex = (int) p.syncRate;
    settings.tempoBpm = transport.bpm;
    settings.hostPosition = transport.position;
    settings.isPlaying = transport.playing;
    settings.oscillatorRate = p.lfoFrequency;
    settings.attackMs = p.attack;
    settings.releaseMs = p.release;
    settings.manualPositionTarget = juce::jlimit (0.0f, 1.0f, p.phasePosition / 100.0f);
    settings.feedbackTarget = juce::jlimit (0.0f, 0.99f, p.feedbackDepth / 100.0f);
    settings.feedbackHighPassCutoff = p.feedbackHpfCutoff;
    settings.driftTarget = p.stereoDrift / 100.0f;
    settings.wetProportion = filteredPath ? 1.0f : juce::jlimit (0.0f, 1.0f, p.mix / 100.0f);
    settings.compressorAmount = p.compressorAmount;

    phaserLeft.setSettings (settings);
    phaserRight.setSettings (settings);
}

bool MiregliderAudioProcessor::usesStereoPhasers (const juce::AudioBuffer<float>& buffer) const
{
    return getTotalNumOutputChannels() >= 2 && getTotalNumInputChannels() >= 2 && buffer.getNumChannels() >= 2;
}

bool MiregliderAudioProcessor::runPhasers (juce::AudioBuffer<float>& buffer, WetPathFilters* inputFilters,
                                           const EnvelopePhaserDsp::FollowingStages* following)
{
    const int numInputs = getTotalNumInputChannels();
    const int numOutputs = getTotalNumOutputChannels();
    const int numSamples = buffer.getNumSamples();

    bool followingDone = false;
    if (usesStereoPhasers (buffer))
    {
        followingDone = EnvelopePhaserDsp::processStereo (phaserLeft, phaserRight, buffer.getWritePointer (0), buffer.getWritePointer (1),
                                                          numSamples, inputFilters, following);
    }
    else if (numInputs > 0)
    {
        auto* left = buffer.getWritePointer (0);
        phaserLeft.processBlock (left, left, numSamples, 0.0f);
    }

    // A mono input feeds both outputs.
    if (numOutputs >= 2 && numInputs == 1 && numSamples > 0 && ! buffer.hasBeenCleared())
        buffer.copyFrom (1, 0, buffer, 0, 0, numSamples);
    return followingDone;
}

juce::AudioProcessorEditor* MiregliderAudioProcessor::createEditor() { return new MiregliderAudioProcessorEditor (*this); }

void MiregliderAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    destData.reset();
    if (auto xml = apvts.copyState().createXml())
        copyXmlToBinary (*xml, destData);
}

bool MiregliderAudioProcessor::hasReadableStateText (const void* data, int sizeInBytes)
{
    // The layout of copyXmlToBinary: magic number, text length, text.
    if (data == nullptr || sizeInBytes <= 8)
        return true;
    const auto* bytes = static_cast<const char*> (data);
    const auto storedLength = (int) juce::ByteOrder::littleEndianInt (bytes + 4);
    const int length = juce::jmin (sizeInBytes - 8, storedLength);
    return length <= 0 || isSafeXmlText (bytes + 8, (std::size_t) length);
}

void MiregliderAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    if (! hasReadableStateText (data, sizeInBytes))
        return;

    auto xml = getXmlFromBinary (data, sizeInBytes);
    if (xml == nullptr || ! xml->getTagName().equalsIgnoreCase (apvts.state.getType().toString()))
        return;

    auto newState = juce::ValueTree::fromXml (*xml);

    // Values are read from the text here, once, and stored as numbers, so the framework never reads
    // the text itself (its reader overflows on some damaged values). A value that is not a finite
    // number ("nan", "inf" in a damaged block) keeps the current value; the framework would pass it
    // straight into the parameter and on into the signal chain. The framework takes a parameter's
    // value from any child carrying its id, whatever the child's name, so every child is looked at.
    for (auto child : newState)
    {
        // An unknown parameter's value travels on as it came: nothing reads it.
        const auto* current = apvts.getRawParameterValue (child.getProperty ("id").toString());
        if (! child.hasProperty ("value") || current == nullptr)
            continue;

        const double value = numberFromVar (child.getProperty ("value"));
        child.setProperty ("value", std::isfinite (value) ? value : (double) current->load(), nullptr);
    }

    // A parameter the block does not list keeps its current value (the framework alone would reset it).
    for (const auto* parameter : getParameters())
    {
        const auto* withId = dynamic_cast<const juce::AudioProcessorParameterWithID*> (parameter);
        if (withId == nullptr)
            continue;

        bool listed = false;
        for (const auto& child : newState)
            listed = listed || (child.hasType ("PARAM") && child.getProperty ("id").toString() == withId->paramID);

        if (! listed)
            newState.appendChild (
                juce::ValueTree ("PARAM", { { "id", withId->paramID }, { "value", apvts.getRawParameterValue (withId->paramID)->load() } }),
                nullptr);
    }

    apvts.replaceState (newState);
    undoManager.clearUndoHistory();
    reportParametersToLv2Host();
}

//==============================================================================
juce::File MiregliderAudioProcessor::getMidiMappingsFile()
{
    return ProcessorPresetManager::defaultPresetsFolder().getChildFile ("MidiMappings.xml");
}

void MiregliderAudioProcessor::loadMidiMappingsFromFile()
{
    const auto file = getMidiMappingsFile();
    if (! file.existsAsFile())
        return;

    juce::MemoryBlock bytes;
    if (! file.loadFileAsData (bytes) || ! isSafeXmlText (bytes.getData(), bytes.getSize()))
        return;

    auto xml = juce::parseXML (bytes.toString());
    if (xml == nullptr || ! xml->getTagName().equalsIgnoreCase ("OvalMistMidiMappings"))
        return;

    const juce::ScopedLock lock (midiMappingLock);
    paramToCc.clear();
    ccToParams.clear();
    for (auto* entry : xml->getChildIterator())
    {
        if (! entry->getTagName().equalsIgnoreCase ("Map"))
            continue;
        const auto id = entry->getStringAttribute ("param");
        const int cc = parseControllerNumber (entry->getStringAttribute ("cc"));
        if (id.isEmpty() || cc < 0 || cc > 127)
            continue;
        paramToCc[id] = cc;
        ccToParams[cc].add (id);
    }
}

void MiregliderAudioProcessor::saveMidiMappingsToFile()
{
    juce::XmlElement root ("OvalMistMidiMappings");
    {
        const juce::ScopedLock lock (midiMappingLock);
        for (const auto& [id, cc] : paramToCc)
        {
            auto* entry = root.createNewChildElement ("Map");
            entry->setAttribute ("param", id);
            entry->setAttribute ("cc", cc);
        }
    }

    const auto file = getMidiMappingsFile();
    file.getParentDirectory().createDirectory();
    AtomicFileWriter::replace (file,
                               [&root] (juce::OutputStream& stream)
                               {
                                   root.writeTo (stream);
                                   return true;
                               });
}

std::optional<int> MiregliderAudioProcessor::getMappedController (const juce::String& parameterId) const
{
    const juce::ScopedLock lock (midiMappingLock);
    if (const auto found = paramToCc.find (parameterId); found != paramToCc.end())
        return found->second;
    return std::nullopt;
}

void MiregliderAudioProcessor::removeMidiMapping (const juce::String& parameterId)
{
    {
        const juce::ScopedLock lock (midiMappingLock);
        const auto found = paramToCc.find (parameterId);
        if (found == paramToCc.end())
            return;

        const int cc = found->second;
        if (auto list = ccToParams.find (cc); list != ccToParams.end())
        {
            list->second.removeString (parameterId);
            if (list->second.isEmpty())
                ccToParams.erase (list);
        }
        paramToCc.erase (found);
    }
    saveMidiMappingsToFile();
}

void MiregliderAudioProcessor::startMidiLearn (const juce::String& parameterId, std::function<void (int)> callback)
{
    const juce::ScopedLock lock (midiMappingLock);
    midiLearnParamId = parameterId;
    onMidiLearned = std::move (callback);
    prepareLearnStorage();
    midiLearnActive.store (true);
}

void MiregliderAudioProcessor::prepareLearnStorage()
{
    if (spareParameterNode.empty())
    {
        std::map<juce::String, int> scratch { { {}, 0 } };
        spareParameterNode = scratch.extract (scratch.begin());
    }
    spareParameterNode.key() = midiLearnParamId;

    if (spareControllerNode.empty())
    {
        std::map<int, juce::StringArray> scratch { { 0, {} } };
        spareControllerNode = scratch.extract (scratch.begin());
    }
    spareControllerNode.mapped().clear();
    spareControllerNode.mapped().ensureStorageAllocated (1);

    // Room for one more name on every controller, whichever one the capture meets.
    for (auto& [controller, ids] : ccToParams)
        ids.ensureStorageAllocated (ids.size() + 1);

    replacementControllerNode = {};
    if (const auto previous = paramToCc.find (midiLearnParamId); previous != paramToCc.end())
    {
        if (const auto list = ccToParams.find (previous->second); list != ccToParams.end())
        {
            std::map<int, juce::StringArray> scratch { { previous->second, list->second } };
            replacementControllerNode = scratch.extract (scratch.begin());
            replacementControllerNode.mapped().removeString (midiLearnParamId);
            replacementControllerNode.mapped().ensureStorageAllocated (list->second.size() + 1);
        }
    }
}

void MiregliderAudioProcessor::cancelMidiLearn()
{
    const juce::ScopedLock lock (midiMappingLock);
    midiLearnActive.store (false);
    midiLearnParamId.clear();
    onMidiLearned = nullptr;
}

void MiregliderAudioProcessor::handleControlChange (int controller, int value)
{
    const juce::ScopedTryLock lock (midiMappingLock);
    if (! lock.isLocked())
    {
        // The message thread is changing the tables; this value follows in a later block.
        deferredControlValues[(size_t) controller] = value;
        hasDeferredControlChanges = true;
        return;
    }
    applyControlChange (controller, value);
}

void MiregliderAudioProcessor::applyDeferredControlChanges()
{
    if (! hasDeferredControlChanges)
        return;

    const juce::ScopedTryLock lock (midiMappingLock);
    if (! lock.isLocked())
        return;

    hasDeferredControlChanges = false;
    for (int controller = 0; controller < (int) deferredControlValues.size(); ++controller)
        if (const int value = std::exchange (deferredControlValues[(size_t) controller], -1); value >= 0)
            applyControlChange (controller, value);
}

// Called with midiMappingLock held.
void MiregliderAudioProcessor::applyControlChange (int controller, int value)
{
    if (midiLearnActive.load() && captureMidiLearn (controller))
        return;

    const float normalised = (float) value / 127.0f;

    bool mapped = false;
    if (auto list = ccToParams.find (controller); list != ccToParams.end())
    {
        mapped = true;
        for (const auto& id : list->second)
            applyNormalisedValue (id, normalised);
    }

    if (! mapped && controller == 1)
    {
        const bool synced = raw->tempoSync->load() > 0.5f;
        using ovalmist::SweepSource;
        const auto source = ovalmist::sweepSourceForMode ((int) raw->mode->load());
        const char* target = source == SweepSource::envelope ? ParameterId::attack
            : source == SweepSource::manual                  ? (synced ? ParameterId::syncRate : ParameterId::phasePosition)
                                                             : (synced ? ParameterId::syncRate : ParameterId::lfoFrequency);
        applyNormalisedValue (target, normalised);
    }
}

// Called with midiMappingLock held, on the audio thread: it only relinks the entries that
// startMidiLearn made, so nothing is allocated here.
bool MiregliderAudioProcessor::captureMidiLearn (int controller)
{
    const auto id = midiLearnParamId;
    if (id.isEmpty())
        return true;

    if (auto previous = paramToCc.find (id); previous != paramToCc.end())
    {
        if (auto list = ccToParams.find (previous->second); list != ccToParams.end())
        {
            const bool replacementFits = ! replacementControllerNode.empty() && replacementControllerNode.key() == previous->second
                && replacementControllerNode.mapped().size() + 1 == list->second.size();
            if (replacementFits)
            {
                retiredControllerNode = ccToParams.extract (list);
                if (! replacementControllerNode.mapped().isEmpty())
                    ccToParams.insert (std::move (replacementControllerNode));
            }
            else
            {
                // The tables changed since the learn started; the message thread prepares nothing then.
                list->second.removeString (id);
                if (list->second.isEmpty())
                    retiredControllerNode = ccToParams.extract (list);
            }
        }
        previous->second = controller;
    }
    else if (! spareParameterNode.empty())
    {
        spareParameterNode.mapped() = controller;
        paramToCc.insert (std::move (spareParameterNode));
    }

    if (auto list = ccToParams.find (controller); list != ccToParams.end())
    {
        list->second.add (id);
    }
    else if (! spareControllerNode.empty())
    {
        spareControllerNode.key() = controller;
        spareControllerNode.mapped().add (id);
        ccToParams.insert (std::move (spareControllerNode));
    }

    learnedCallback = std::exchange (onMidiLearned, nullptr);
    midiLearnActive.store (false);
    learnedController.store (controller);
    return true;
}

void MiregliderAudioProcessor::applyNormalisedValue (juce::StringRef parameterId, float normalised)
{
    if (auto* parameter = apvts.getParameter (parameterId))
        parameter->setValueNotifyingHost (normalised);
}

void MiregliderAudioProcessor::timerCallback()
{
    const int controller = learnedController.exchange (-1);
    if (controller < 0)
        return;

    saveMidiMappingsToFile();

    std::function<void (int)> callback;
    std::map<int, juce::StringArray>::node_type retired;
    {
        const juce::ScopedLock lock (midiMappingLock);
        callback = std::exchange (learnedCallback, nullptr);
        retired = std::move (retiredControllerNode);
    }
    if (callback)
        callback (controller);
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter() { return new MiregliderAudioProcessor(); }
