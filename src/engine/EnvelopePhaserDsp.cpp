#include "EnvelopePhaserDsp.h"

#include <cmath>

namespace
{
// Hosts may exceed the announced block size; larger blocks are processed in pieces of this size.
constexpr int minimumCapacity = 8192;

constexpr float vintageLow = 80.0f, vintageHigh = 2200.0f;
constexpr float modernLow = 300.0f, modernHigh = 6000.0f;

float wrapPhase (float phase)
{
    while (phase >= 1.0f)
        phase -= 1.0f;
    return phase;
}
} // namespace

EnvelopePhaserDsp::EnvelopePhaserDsp()
{
    for (int i = 0; i < 4; ++i)
    {
        auto* stage = allpassStages.add (new juce::dsp::FirstOrderTPTFilter<float>());
        stage->setType (juce::dsp::FirstOrderTPTFilterType::allpass);
    }

    randomEngine.seed (std::random_device {}());
}

double EnvelopePhaserDsp::oscillatorBeats (int index)
{
    return juce::isPositiveAndBelow (index, (int) oscillatorBeatsTable.size()) ? oscillatorBeatsTable[(size_t) index] : 4.0;
}

double EnvelopePhaserDsp::vowelStepBeats (int index)
{
    return juce::isPositiveAndBelow (index, (int) vowelStepBeatsTable.size()) ? vowelStepBeatsTable[(size_t) index] : 0.5;
}

void EnvelopePhaserDsp::prepare (double newSampleRate, int blockSize)
{
    sampleRate = newSampleRate;
    capacity = juce::jmax (blockSize, minimumCapacity);
    const juce::dsp::ProcessSpec spec { sampleRate, (juce::uint32) capacity, 1 };

    for (auto* stage : allpassStages)
    {
        stage->prepare (spec);
        stage->reset();
    }
    feedbackHighPass.prepare (spec);
    feedbackHighPass.reset();
    feedbackHighPass.setType (juce::dsp::FirstOrderTPTFilterType::highpass);

    dryWetMixer.prepare (spec);
    dryWetMixer.setMixingRule (juce::dsp::DryWetMixingRule::linear);

    dirtCompressor.prepare (spec);
    dirtLowPass.prepare (spec);
    dirtLowPass.setType (juce::dsp::StateVariableTPTFilterType::lowpass);
    dirtLowPass.setCutoffFrequency (20000.0f);
    dirtLowPass.setResonance (0.5f);
    dirtCompressor.setAttack (10.0f);
    dirtCompressor.setRelease (100.0f);
    dirtCompressor.setThreshold (-60.0f);
    dirtCompressor.setRatio (4.0f);
    dirtAmount = -1.0f;

    auto resetSmoother = [this] (Smoother& smoother, float value, double rampSeconds)
    {
        smoother.reset (sampleRate, rampSeconds);
        smoother.setCurrentAndTargetValue (value);
    };
    resetSmoother (feedbackSmoother, 0.75f, 0.02);
    resetSmoother (manualSmoother, 0.5f, 0.03);
    resetSmoother (driftSmoother, 0.0f, 0.02);
    resetSmoother (dirtMixSmoother, 0.0f, 0.03);
    resetSmoother (makeupSmoother, 1.0f, 0.05);
    resetSmoother (vowelSmoother, 0.5f, 0.0002);
    envelopeLevel = 0.0f;
    attackCoefficient = 0.99f;
    releaseCoefficient = 0.999f;
    vowelTarget = 0.5f;

    for (auto* meter : { &levelMeterFilterIn, &levelMeterFilterOut })
    {
        meter->prepare (spec);
        meter->setType (juce::dsp::StateVariableTPTFilterType::highpass);
        meter->setCutoffFrequency (80.0f);
        meter->setResonance (0.7071f);
    }

    cleanBuffer.assign ((size_t) capacity, 0.0f);
}

void EnvelopePhaserDsp::setCompressorAmount (float amount)
{
    const float d = juce::jlimit (0.0f, 1.0f, amount / 100.0f);
    dirtMixSmoother.setTargetValue (d);
    if (d == dirtAmount)
        return;

    dirtAmount = d;
    dirtCompressor.setThreshold (-30.0f * d);
    bitDepth = 16.0f - 4.0f * d;
    holdLength = (int) (1.0f + 7.0f * d);
    dirtLowPass.setCutoffFrequency (20000.0f - 19500.0f * d);
    drive = 1.0f + 2.0f * d;
}

void EnvelopePhaserDsp::setManualPositionTarget (float target) { manualSmoother.setTargetValue (target); }
void EnvelopePhaserDsp::setFeedbackTarget (float target) { feedbackSmoother.setTargetValue (target); }
void EnvelopePhaserDsp::setDriftTarget (float target) { driftSmoother.setTargetValue (target); }
void EnvelopePhaserDsp::setWetProportion (float proportion) { dryWetMixer.setWetMixProportion (proportion); }

float EnvelopePhaserDsp::nextRandom()
{
    return (float) ((double) randomEngine() * 0x1.0p-32);
}

void EnvelopePhaserDsp::reshuffleVowelBag (int avoid)
{
    vowelBag = { 0, 1, 2, 3, 4 };
    vowelBagFilled = true;

    for (int i = 4; i >= 1; --i)
    {
        const int j = juce::jlimit (0, i, (int) (nextRandom() * (float) (i + 1)));
        std::swap (vowelBag[(size_t) i], vowelBag[(size_t) j]);
    }

    if (avoid >= 0 && vowelBag[0] == avoid)
    {
        const int k = juce::jmin (3, (int) (nextRandom() * 4.0f)) + 1;
        std::swap (vowelBag[0], vowelBag[(size_t) k]);
    }

    vowelBagIndex = 0;
}

void EnvelopePhaserDsp::processBlock (const float* input, float* output, int numSamples, float channel)
{
    if (bypassed || capacity == 0)
    {
        if (input != output && numSamples > 0)
            std::copy (input, input + numSamples, output);
        return;
    }

    for (int offset = 0; offset < numSamples; offset += capacity)
        processChunk (input + offset, output + offset, juce::jmin (capacity, numSamples - offset), 0.5f * channel, offset);
}

void EnvelopePhaserDsp::processChunk (const float* input, float* output, int numSamples, float channelOffset, int sampleOffset)
{
    dryWetMixer.pushDrySamples (juce::dsp::AudioBlock<const float> (&input, 1, (size_t) numSamples));

    double rate = oscillatorRate;
    if (mode == 0 && tempoSync && tempoBpm > 0.0)
        rate = tempoBpm / 60.0 / oscillatorBeats (syncRateIndex);
    const auto lfoIncrement = (float) (rate / sampleRate);
    const auto driftIncrement = (float) (driftRate / sampleRate);

    const float low = vintageRange ? vintageLow : modernLow;
    const float high = vintageRange ? vintageHigh : modernHigh;
    const float logLow = std::log (low);
    const float logRange = std::log (high) - logLow;

    for (int i = 0; i < numSamples; ++i)
    {
        const float x = input[i];
        const float fb = feedbackSmoother.getNextValue();
        const float manual = manualSmoother.getNextValue();
        const float dr = driftSmoother.getNextValue();

        float p;
        if (mode == 1)
        {
            const float a = std::abs (x);
            const float c = a > envelopeLevel ? attackCoefficient : releaseCoefficient;
            envelopeLevel = c * envelopeLevel + (1.0f - c) * a;
            p = juce::jlimit (0.0f, 1.0f, 15.0f * envelopeLevel);
        }
        else if (mode == 2)
        {
            if (tempoSync && tempoBpm > 0.0)
            {
                const double beats = hostPosition + (double) (sampleOffset + i) * beatsPerSample;
                const int step = (int) std::floor (beats / vowelStepBeats (syncRateIndex));
                if (step != lastVowelStep && isPlaying)
                {
                    lastVowelStep = step;
                    if (! vowelBagFilled)
                        reshuffleVowelBag (-1);
                    const int v = vowelBag[(size_t) vowelBagIndex];
                    const int indexBefore = vowelBagIndex++;
                    if (indexBefore >= 4)
                        reshuffleVowelBag (v);
                    currentVowelIndex = v;
                    vowelTarget = vowelPositions[(size_t) v];
                    vowelSmoother.setTargetValue (vowelTarget);
                }
                p = vowelSmoother.getNextValue();
                vowelWeight = juce::jlimit (0.0f, 1.0f, 1.0f - 5.0f * std::abs (p - vowelTarget));
            }
            else
            {
                const float s = 5.0f * manual;
                const int whole = (int) s;
                const int i0 = whole % 5;
                const float frac = s - (float) whole;
                const int i1 = (i0 + 1) % 5;
                p = vowelPositions[(size_t) i0] + (vowelPositions[(size_t) i1] - vowelPositions[(size_t) i0]) * frac;
                currentVowelIndex = i0;
                nextVowelIndex = i1;
                vowelWeight = 1.0f - frac;
            }
        }
        else
        {
            if (tempoSync && tempoBpm > 0.0 && isPlaying)
                lfoPhase = (float) std::fmod (hostPosition / oscillatorBeats (syncRateIndex), 1.0);
            p = 1.0f - std::abs (2.0f * lfoPhase - 1.0f);
        }

        lfoPhase = wrapPhase (lfoPhase + lfoIncrement);
        driftPhase = wrapPhase (driftPhase + driftIncrement);
        sweepPosition = p;

        const float f = std::exp (logLow + logRange * p);
        const float q = wrapPhase (driftPhase + channelOffset);
        const float m = 1.0f + dr * 0.25f * std::sin (juce::MathConstants<float>::twoPi * q);
        const float cutoff = f * m;

        for (auto* stage : allpassStages)
            stage->setCutoffFrequency (cutoff);
        feedbackHighPass.setCutoffFrequency (feedbackHighPassCutoff);

        float a = x - feedbackState;
        for (auto* stage : allpassStages)
            a = stage->processSample (0, a);

        feedbackState = fb * feedbackHighPass.processSample (0, a);
        output[i] = a;
    }

    processDirt (output, numSamples);

    dryWetMixer.mixWetSamples (juce::dsp::AudioBlock<float> (&output, 1, (size_t) numSamples));
}

void EnvelopePhaserDsp::processDirt (float* block, int numSamples)
{
    std::copy (block, block + numSamples, cleanBuffer.data());

    auto measure = [numSamples] (juce::dsp::StateVariableTPTFilter<float>& meter, const float* samples)
    {
        double sum = 0.0;
        for (int i = 0; i < numSamples; ++i)
        {
            const float y = meter.processSample (0, samples[i]);
            sum += (double) y * y;
        }
        return (float) std::sqrt (sum / numSamples);
    };

    smoothedInputLevel += (measure (levelMeterFilterIn, block) - smoothedInputLevel) * 0.1f;

    for (int i = 0; i < numSamples; ++i)
        block[i] = dirtCompressor.processSample (0, block[i]);

    smoothedOutputLevel += (measure (levelMeterFilterOut, block) - smoothedOutputLevel) * 0.1f;

    float makeup = 1.0f;
    if (smoothedInputLevel > 0.0001f && smoothedOutputLevel > 0.0001f)
        makeup = juce::jlimit (0.1f, 3.0f, smoothedInputLevel / smoothedOutputLevel);
    makeupSmoother.setTargetValue (makeup);

    const float levels = std::pow (2.0f, bitDepth) / 2.0f;
    const float driveNormal = std::tanh (drive);

    for (int i = 0; i < numSamples; ++i)
    {
        float y = block[i] * makeupSmoother.getNextValue();

        if (holdCounter < holdLength)
        {
            y = heldSample;
            ++holdCounter;
        }
        else
        {
            heldSample = std::tanh (drive * y) / driveNormal;
            y = heldSample;
            holdCounter = 1;
        }

        y = std::round (y * levels) / levels;
        y = dirtLowPass.processSample (0, y);

        const float k = dirtMixSmoother.getNextValue();
        block[i] = k * y + (1.0f - k) * cleanBuffer[(size_t) i];
    }
}
