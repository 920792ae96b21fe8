#include "EnvelopePhaserDsp.h"

#include "engine/InstructionSetBuilds.h"
#include "engine/PolynomialMath.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace
{
// Hosts may exceed the announced block size; larger blocks are processed in pieces of this size.
constexpr int minimumCapacity = 8192;

constexpr double vintageLow = 80.0, vintageHigh = 2200.0;
constexpr double modernLow = 300.0, modernHigh = 6000.0;
// Octaves each sweep range spans, worked out once instead of for every block.
const float vintageOctaves = (float) std::log2 (vintageHigh / vintageLow);
const float modernOctaves = (float) std::log2 (modernHigh / modernLow);

// Keeps the stage cut-off below Nyquist at low sample rates, where tan would change sign.
constexpr float maximumStageAngle = 1.5f;

float wrapPhase (float phase)
{
    while (phase >= 1.0f)
        phase -= 1.0f;
    return phase;
}

float triangle (float phase) { return 1.0f - std::abs (2.0f * phase - 1.0f); }

// sin x on [-pi/2, pi/2].
inline float sinPoly (float x)
{
    const float x2 = x * x;
    float p = -1.0f / 6227020800.0f;
    p = p * x2 + 1.0f / 39916800.0f;
    p = p * x2 - 1.0f / 362880.0f;
    p = p * x2 + 1.0f / 5040.0f;
    p = p * x2 - 1.0f / 120.0f;
    p = p * x2 + 1.0f / 6.0f;
    return x - x * x2 * p;
}

// cos x on [0, 1.5].
inline float cosPoly (float x)
{
    const float x2 = x * x;
    float p = 1.0f / 479001600.0f;
    p = p * x2 - 1.0f / 3628800.0f;
    p = p * x2 + 1.0f / 40320.0f;
    p = p * x2 - 1.0f / 720.0f;
    p = p * x2 + 1.0f / 24.0f;
    p = p * x2 - 0.5f;
    return 1.0f + x2 * p;
}

// sin (2 pi q) for q in [0, 1): an odd Taylor polynomial on [-pi, pi), without range folding
// (absolute error below 1e-6, far below what the drift depth can resolve).
inline float sinTwoPi (float q)
{
    const float x = juce::MathConstants<float>::twoPi * (0.5f - q);
    const float x2 = x * x;
    float p = 1.0f / 121645100408832000.0f;
    p = p * x2 - 1.0f / 355687428096000.0f;
    p = p * x2 + 1.0f / 1307674368000.0f;
    p = p * x2 - 1.0f / 6227020800.0f;
    p = p * x2 + 1.0f / 39916800.0f;
    p = p * x2 - 1.0f / 362880.0f;
    p = p * x2 + 1.0f / 5040.0f;
    p = p * x2 - 1.0f / 120.0f;
    p = p * x2 + 1.0f / 6.0f;
    return x - x * x2 * p;
}

// Odd Taylor series below 0.5, 1 - 2 / (e^2|z| + 1) above; beyond |z| = 10 the result rounds to 1.
inline float tanhPoly (float z)
{
    // NaN (input that overflowed) must not reach exp2's integer conversion; it still comes out
    // as NaN below, for the slice guard to see.
    const float magnitude = std::abs (z) < 10.0f ? std::abs (z) : 10.0f;
    const float z2 = z * z;
    float p = 6404582.0f / 10854718875.0f;
    p = p * z2 - 929569.0f / 638512875.0f;
    p = p * z2 + 21844.0f / 6081075.0f;
    p = p * z2 - 1382.0f / 155925.0f;
    p = p * z2 + 62.0f / 2835.0f;
    p = p * z2 - 17.0f / 315.0f;
    p = p * z2 + 2.0f / 15.0f;
    p = p * z2 - 1.0f / 3.0f;
    const float nearZero = z + z * z2 * p;
    const float e = ovalmist::polynomial::exp2 (2.8853900817779268f * magnitude); // e^(2|z|) = 2^(2|z| / ln 2)
    const float away = std::copysign (1.0f - 2.0f / (e + 1.0f), z);
    return magnitude < 0.5f ? nearZero : std::isnan (z) ? z : away;
}

// Round half away from zero, as std::round, without a library call or a branch, so loops using it
// vectorise. Whole floats (from 2^23 on all are), infinity and NaN (which goes on for the slice
// guard to see) come out unchanged.
inline float roundHalfAway (float v)
{
    const float t = std::trunc (v);
    const float d = v - t;
    const float up = d >= 0.5f ? 1.0f : 0.0f;
    const float down = d <= -0.5f ? 1.0f : 0.0f;
    return (t + up) - down;
}

// While a phase stays within one binade [2^e, 2^(e+1)), where floats are spaced s apart, every
// rounded addition of the increment adds the same multiple d of s, unless the increment lies
// exactly halfway between two multiples. The phase after k steps is then p + k d, and that sum
// and k d are multiples of s below 2^(e+1): exact in float. True, with d, when all numSteps
// steps stay within the phase's binade, which also keeps them below 1 (no wrap).
bool hasUniformSteps (float phase, float increment, int numSteps, float& step) noexcept
{
    // Far above zero the spacing and every sum below stay exact in double.
    if (! (phase >= 0x1p-20f && phase < 1.0f && numSteps > 0))
        return false;
    const float bottom = std::bit_cast<float> (std::bit_cast<std::uint32_t> (phase) & 0x7f800000u);
    const double spacing = (double) bottom * 0x1p-23;
    step = (phase + increment) - phase;
    if (! (std::abs ((double) increment - (double) step) < 0.5 * spacing))
        return false;
    const double last = (double) phase + (double) numSteps * (double) step;
    return last >= (double) bottom && last < 2.0 * (double) bottom;
}

// destination[i] = start + (i + firstStep) step, as hasUniformSteps allows.
OVALMIST_WIDE_VECTOR_PASS void fillUniformSteps (float* destination, float start, float step, int firstStep, int numSamples) noexcept
{
    for (int i = 0; i < numSamples; ++i)
        destination[i] = start + (float) (i + firstStep) * step;
}
} // namespace

//==============================================================================
// The loader picks the first build in each clone list that the processor supports; this repeats its choice.
const char* EnvelopePhaserDsp::instructionSetBuilds()
{
#if defined(__GNUC__) && ! defined(__clang__) && defined(__x86_64__) && defined(__linux__)
    __builtin_cpu_init();
    if (__builtin_cpu_supports ("x86-64-v4"))
        return "phaser serial loop, vector passes and output compressor gains x86-64-v4 (AVX-512)";
    if (__builtin_cpu_supports ("avx2"))
        return "phaser serial loop, vector passes and output compressor gains avx2";
    return "every dispatched loop in its default (SSE2) build";
#else
    return "one build for every processor";
#endif
}

float EnvelopePhaserDsp::hyperbolicTangent (float z) noexcept { return tanhPoly (z); }

void EnvelopePhaserDsp::StateVariable::setup (double rate, float cutoff, float resonance)
{
    const float newG = (float) std::tan (juce::MathConstants<double>::pi * (double) cutoff / rate);
    const float r2 = (float) (1.0 / (double) resonance);
    g = newG;
    gR2 = newG + r2;
    h = (float) (1.0 / (1.0 + (double) (r2 * newG) + (double) (newG * newG)));

    const double gd = newG, hd = h, damping = (double) gR2;
    e1 = (float) (2.0 * gd * hd);
    d11 = (float) (2.0 * gd * hd * damping);
    e2 = (float) (2.0 * gd * gd * hd);
    d21 = (float) (2.0 * gd * (1.0 - gd * hd * damping));
}

//==============================================================================
EnvelopePhaserDsp::EnvelopePhaserDsp() { randomEngine.seed (std::random_device {}()); }

void EnvelopePhaserDsp::seedVowelOrder (std::uint32_t seed) { randomEngine.seed (seed); }

void EnvelopePhaserDsp::prepare (double newSampleRate, int blockSize)
{
    sampleRate = newSampleRate;
    capacity = juce::jmax (blockSize, minimumCapacity);
    const juce::dsp::ProcessSpec spec { sampleRate, (juce::uint32) capacity, 1 };

    allpassStages.fill (0.0f);
    feedbackHighPassState = 0.0f;

    dryWetMixer.prepare (spec);
    dryWetMixer.setMixingRule (juce::dsp::DryWetMixingRule::linear);
    wetRampRemaining = 0;

    dirtCompressor.prepare (sampleRate);
    dirtCompressor.set (-60.0f, 4.0f, 10.0f, 100.0f);
    dirtLowPass.setup (sampleRate, juce::jmin (20000.0f, (float) (0.49 * sampleRate)), 0.5f);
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
    attackMsInUse = releaseMsInUse = feedbackCutoffInUse = -1.0f;
    vowelTarget = 0.5f;

    for (auto* meter : { &levelMeterFilterIn, &levelMeterFilterOut })
        meter->setup (sampleRate, 80.0f, 0.7071f);
    resetDirt();
    dirtRestartPending = false;

    for (auto* buffer :
         { &positionBuffer, &driftPhaseBuffer, &feedbackBuffer, &manualBuffer, &driftBuffer, &coefficientA, &coefficientB, &coefficientC,
           &feedbackGainBuffer, &cleanBuffer, &gainBuffer, &mixBuffer, &lowPassInputBuffer, &outputEnvelopeBuffer })
        buffer->assign ((size_t) capacity, 0.0f);
    // One more slot: the held values of a block follow the one held from before it.
    dirtyBuffer.assign ((size_t) capacity + 1, 0.0f);
}

bool EnvelopePhaserDsp::isDirtIdle() const noexcept { return ! dirtMixSmoother.isSmoothing() && dirtMixSmoother.getTargetValue() == 0.0f; }

// The DIRT path's running state as after prepare: compressor, meters and low-pass at rest, make-up at 1.
void EnvelopePhaserDsp::resetDirt()
{
    dirtCompressor.reset();
    dirtLowPass.reset();
    levelMeterFilterIn.reset();
    levelMeterFilterOut.reset();
    levelSumIn = levelSumOut = 0.0f;
    smoothedInputLevel = smoothedOutputLevel = 0.0f;
    makeupSmoother.setCurrentAndTargetValue (1.0f);
    holdCounter = 0;
    heldSample = 0.0f;
}

void EnvelopePhaserDsp::reset()
{
    allpassStages.fill (0.0f);
    feedbackHighPassState = 0.0f;
    feedbackState = 0.0f;
    envelopeLevel = 0.0f;

    dryWetMixer.reset();
    wetRampRemaining = 0;
    resetDirt();

    for (auto* smoother : { &feedbackSmoother, &manualSmoother, &driftSmoother, &dirtMixSmoother, &vowelSmoother })
        smoother->setCurrentAndTargetValue (smoother->getTargetValue());
}

void EnvelopePhaserDsp::setCompressorAmount (float amount)
{
    const float d = juce::jlimit (0.0f, 1.0f, amount / 100.0f);
    dirtMixSmoother.setTargetValue (d);
    if (d == dirtAmount || capacity == 0)
        return;

    dirtAmount = d;
    dirtCompressor.set (-30.0f * d, 4.0f, 10.0f, 100.0f);
    bitDepth = 16.0f - 4.0f * d;
    holdLength = (int) (1.0f + 7.0f * d);
    dirtLowPass.setup (sampleRate, juce::jmin (20000.0f - 19500.0f * d, (float) (0.49 * sampleRate)), 0.5f);
    drive = 1.0f + 2.0f * d;
}

void EnvelopePhaserDsp::setSettings (const Settings& newSettings)
{
    if (wasPlaying && ! newSettings.isPlaying)
        lastVowelStep = -1;
    wasPlaying = newSettings.isPlaying;

    settings = newSettings;
    const double rate = sampleRate;
    beatsPerSample = (settings.tempoBpm > 0.0 && rate > 0.0) ? settings.tempoBpm / 60.0 / rate : 0.0;

    // One-pole coefficients for time constants in ms: exp (-1 / (time x sample rate)), worked out
    // again only when a time changes (small blocks would otherwise pay for the exp every time).
    auto coefficient = [rate] (float milliseconds) { return (float) std::exp (-1.0 / ((double) milliseconds * 0.001 * rate)); };
    if (settings.attackMs != attackMsInUse)
    {
        attackMsInUse = settings.attackMs;
        attackCoefficient = coefficient (attackMsInUse);
    }
    if (settings.releaseMs != releaseMsInUse)
    {
        releaseMsInUse = settings.releaseMs;
        releaseCoefficient = coefficient (releaseMsInUse);
    }

    manualSmoother.setTargetValue (settings.manualPositionTarget);
    feedbackSmoother.setTargetValue (settings.feedbackTarget);
    driftSmoother.setTargetValue (juce::jlimit (-2.0f, 2.0f, settings.driftTarget));
    setWetProportion (settings.wetProportion);
    setCompressorAmount (settings.compressorAmount);
}

void EnvelopePhaserDsp::setWetProportion (float proportion)
{
    const float wet = juce::jlimit (0.0f, 1.0f, proportion);
    if (wet != wetProportion)
    {
        // The mixer ramps its gains over 50 ms after every change.
        wetProportion = wet;
        wetRampRemaining = (int) std::floor (0.05 * sampleRate);
    }
    dryWetMixer.setWetMixProportion (wet);
}

float EnvelopePhaserDsp::nextRandom() { return (float) ((double) randomEngine() * 0x1.0p-32); }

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

void EnvelopePhaserDsp::fillFromSmoother (Smoother& smoother, float* destination, int numSamples)
{
    if (! smoother.isSmoothing())
    {
        std::fill (destination, destination + numSamples, smoother.getTargetValue());
        return;
    }

    // A local copy keeps the ramp's value in a register: the stores could otherwise alias it.
    Smoother ramp = smoother;
    for (int i = 0; i < numSamples; ++i)
        destination[i] = ramp.getNextValue();
    smoother = ramp;
}

//==============================================================================
void EnvelopePhaserDsp::processBlock (const float* input, float* output, int numSamples, float channel)
{
    if (settings.bypassed || capacity == 0)
    {
        if (input != output && numSamples > 0)
            std::copy (input, input + numSamples, output);
        return;
    }

    channelOffset = wrapPhase (0.5f * channel - std::floor (0.5f * channel));
    for (int offset = 0; offset < numSamples; offset += capacity)
        processChunk<1> ({ this }, { input + offset }, { output + offset }, juce::jmin (capacity, numSamples - offset), offset);
}

bool EnvelopePhaserDsp::processStereo (EnvelopePhaserDsp& left, EnvelopePhaserDsp& right, float* leftSamples, float* rightSamples,
                                       int numSamples, WetPathFilters* inputFilters, const FollowingStages* following)
{
    jassert (&left != &right);

    // Chunks must line up; a bypassed or unprepared side has nothing to share.
    if (! sharesChunks (left, right))
    {
        if (inputFilters != nullptr)
            inputFilters->process (leftSamples, rightSamples, numSamples);
        left.processBlock (leftSamples, leftSamples, numSamples, 0.0f);
        right.processBlock (rightSamples, rightSamples, numSamples, 1.0f);
        return false;
    }

    left.channelOffset = 0.0f;
    right.channelOffset = 0.5f;
    // A dry signal read from the samples must still be there when the last loop reads it.
    jassert (following == nullptr || (following->dry[0] != leftSamples && following->dry[1] != rightSamples)
             || keepsInputForFollowingStages (left, right, numSamples));
    if (! runsFollowingStages (left, right, numSamples))
        following = nullptr;
    bool followingDone = false;
    for (int offset = 0; offset < numSamples; offset += left.capacity)
        followingDone = processChunk<2> ({ &left, &right }, { leftSamples + offset, rightSamples + offset },
                                         { leftSamples + offset, rightSamples + offset }, juce::jmin (left.capacity, numSamples - offset),
                                         offset, inputFilters, following);
    return followingDone;
}

bool EnvelopePhaserDsp::sharesChunks (const EnvelopePhaserDsp& left, const EnvelopePhaserDsp& right) noexcept
{
    return ! left.settings.bypassed && ! right.settings.bypassed && left.capacity > 0 && left.capacity == right.capacity;
}

// They take the DIRT blend's output, so they need the DIRT path running and neither phaser's own
// mixer, which would come between; and they run only in one piece, so the caller has either all
// or none of them left.
bool EnvelopePhaserDsp::runsFollowingStages (const EnvelopePhaserDsp& left, const EnvelopePhaserDsp& right, int numSamples) noexcept
{
    return sharesChunks (left, right) && numSamples > 0 && numSamples <= left.capacity && (! left.isDirtIdle() || ! right.isDirtIdle())
        && ! left.mixesNextChunk() && ! right.mixesNextChunk();
}

bool EnvelopePhaserDsp::keepsInputForFollowingStages (const EnvelopePhaserDsp& left, const EnvelopePhaserDsp& right,
                                                      int numSamples) noexcept
{
    // With the DIRT path running, the serial loop writes the clean buffers, not the samples.
    return runsFollowingStages (left, right, numSamples) && ! left.readsInputBeforeSerialLoop() && ! right.readsInputBeforeSerialLoop();
}

template <size_t numChannels>
bool EnvelopePhaserDsp::processChunk (const Instances<numChannels>& dsps, const Inputs<numChannels>& inputs,
                                      const Outputs<numChannels>& outputs, int numSamples, int sampleOffset, WetPathFilters* inputFilters,
                                      const FollowingStages* following)
{
    // The input filters run inside the serial loop unless something before it reads the input;
    // then they filter the samples in place (the outputs are the inputs here) first.
    if (inputFilters != nullptr)
    {
        bool beforeLoop = numChannels != 2;
        for (auto* dsp : dsps)
            beforeLoop = beforeLoop || dsp->readsInputBeforeSerialLoop();
        if (beforeLoop)
        {
            jassert (inputs[0] == outputs[0] && inputs[numChannels - 1] == outputs[numChannels - 1]);
            inputFilters->process (outputs[0], numChannels > 1 ? outputs[numChannels - 1] : nullptr, numSamples);
            inputFilters = nullptr;
        }
    }

    // Two free oscillators with the same phases sweep alike: the right channel takes the left's
    // sweep, and differs only by its drift.
    bool sharesSweep = false;
    if constexpr (numChannels == 1)
        dsps[0]->advancePhases (numSamples);
    else
        sharesSweep = advancePhases (*dsps[0], *dsps[1], numSamples) && sweepAlike (*dsps[0], *dsps[1]);
    for (size_t c = 0; c < numChannels; ++c)
        dsps[c]->prepareChunk (inputs[c], numSamples, sampleOffset, sharesSweep && c == 0,
                               sharesSweep && c > 0 ? dsps[0]->positionBuffer.data() : nullptr);

    // With the DIRT blend at 0 and settled, the output is the clean signal exactly; the DIRT path
    // then does not run (or, beside a channel that needs it, runs without being heard), and it
    // starts afresh when the blend moves again. Each channel thus sounds as it would alone.
    bool anyDirt = false;
    for (auto* dsp : dsps)
    {
        if (dsp->isDirtIdle())
        {
            dsp->dirtRestartPending = true;
            continue;
        }
        anyDirt = true;
        if (std::exchange (dsp->dirtRestartPending, false))
            dsp->resetDirt();
    }

    auto runSerial = [&] (bool withDirt)
    {
        if constexpr (numChannels == 1)
            runPhaserAndCompressor (dsps, inputs, outputs, withDirt, numSamples);
        else
            runPhaserAndCompressor (dsps, inputs, outputs, withDirt, numSamples, inputFilters);
    };

    bool followingDone = false;
    if (! anyDirt)
    {
        runSerial (false);
    }
    else
    {
        runSerial (true);

        for (auto* dsp : dsps)
            dsp->prepareDirt (numSamples);

        if constexpr (numChannels == 2)
        {
            // As runsFollowingStages foresaw.
            jassert (following == nullptr || (! dsps[0]->mixingChunk && ! dsps[1]->mixingChunk));
            followingDone = following != nullptr;
            if (followingDone)
                runDirtAndFollowingStages (dsps, outputs, numSamples, *following);
        }
        if (! followingDone)
            runDirtLowPassAndBlend (dsps, outputs, numSamples);
    }

    for (size_t c = 0; c < numChannels; ++c)
        dsps[c]->finishChunk (outputs[c], numSamples);
    return followingDone;
}

// The envelope follower and the dry/wet mixer take the input ahead of the serial loop.
bool EnvelopePhaserDsp::readsInputBeforeSerialLoop() const noexcept
{
    return settings.mode == ovalmist::SweepSource::envelope || mixesNextChunk();
}

// Fully wet with settled gains, the mixer would return the wet block unchanged.
bool EnvelopePhaserDsp::mixesNextChunk() const noexcept { return wetProportion != 1.0f || wetRampRemaining > 0; }

void EnvelopePhaserDsp::prepareChunk (const float* input, int numSamples, int sampleOffset, bool keepSweep, const float* sweep)
{
    mixingChunk = mixesNextChunk();
    if (mixingChunk)
        dryWetMixer.pushDrySamples (juce::dsp::AudioBlock<const float> (&input, 1, (size_t) numSamples));

    // A settled smoother's value is a constant: its buffer is filled only where a loop reads it.
    // A ramping one is always run, so it moves on as it would.
    const bool readsManual = settings.mode == ovalmist::SweepSource::manual && ! followsTempo();
    if (readsManual || manualSmoother.isSmoothing())
        fillFromSmoother (manualSmoother, manualBuffer.data(), numSamples);
    const bool driftRamps = driftSmoother.isSmoothing();
    if (driftRamps)
        fillFromSmoother (driftSmoother, driftBuffer.data(), numSamples);

    const bool positionsArePhases = computePositions (input, numSamples, sampleOffset);
    computeCoefficients (numSamples, positionsArePhases, driftRamps, keepSweep, sweep);

    if (settings.feedbackHighPassCutoff != feedbackCutoffInUse)
    {
        feedbackCutoffInUse = settings.feedbackHighPassCutoff;
        const double feedbackAngle = juce::MathConstants<double>::pi * juce::jlimit (1.0, 0.49 * sampleRate, (double) feedbackCutoffInUse)
            / sampleRate;
        const double gh = std::tan (feedbackAngle);
        feedbackHighPassG = (float) (gh / (1.0 + gh));
    }
    const float highPassG = feedbackHighPassG;
    feedbackHighPassTwoG = 2.0f * highPassG;

    // Feedback amount times the high-pass gain (1 - G), ahead of the serial loop.
    const float highPassOneMinusG = 1.0f - highPassG;
    float* feedbackGain = feedbackGainBuffer.data();
    if (! feedbackSmoother.isSmoothing())
    {
        std::fill (feedbackGain, feedbackGain + numSamples, feedbackSmoother.getTargetValue() * highPassOneMinusG);
        return;
    }
    fillFromSmoother (feedbackSmoother, feedbackBuffer.data(), numSamples);
    const float* feedbackAmount = feedbackBuffer.data();
    for (int i = 0; i < numSamples; ++i)
        feedbackGain[i] = feedbackAmount[i] * highPassOneMinusG;
}

void EnvelopePhaserDsp::finishChunk (float* output, int numSamples)
{
    if (mixingChunk)
    {
        dryWetMixer.mixWetSamples (juce::dsp::AudioBlock<float> (&output, 1, (size_t) numSamples));
        wetRampRemaining = juce::jmax (0, wetRampRemaining - numSamples);
    }
}

// Tempo sync counts only with a tempo from the host.
bool EnvelopePhaserDsp::followsTempo() const noexcept { return settings.tempoSync && settings.tempoBpm > 0.0; }

float EnvelopePhaserDsp::oscillatorIncrement() const noexcept
{
    namespace SyncRate = ovalmist::SyncRate;
    double rate = settings.oscillatorRate;
    if (settings.mode == ovalmist::SweepSource::oscillator && followsTempo())
        rate = settings.tempoBpm / 60.0
            / SyncRate::beatsAt (SyncRate::oscillatorBeatsTable, settings.syncRateIndex, SyncRate::engineFallbackOscillatorBeats);
    return (float) (rate / sampleRate);
}

float EnvelopePhaserDsp::driftIncrement() const noexcept { return (float) (driftRate / sampleRate); }

// Both phases advance every sample in every mode; their recursions run in a loop of their own, so
// the other per-sample work vectorises. The oscillator's phase before each step goes to the
// position buffer (for the free oscillator), the drift phase after each step to its own buffer.
void EnvelopePhaserDsp::advancePhases (int numSamples)
{
    const float lfoIncrement = oscillatorIncrement(), phaseIncrement = driftIncrement();
    float* position = positionBuffer.data();
    float* driftQ = driftPhaseBuffer.data();
    float lfo = lfoPhase, drift = driftPhase;
    for (int i = 0; i < numSamples; ++i)
    {
        position[i] = lfo;
        lfo = wrapPhase (lfo + lfoIncrement);
        drift += phaseIncrement;
        drift = drift >= 1.0f ? drift - 1.0f : drift;
        driftQ[i] = drift;
    }
    lfoPhase = lfo;
    driftPhase = drift;
}

// The four phase recursions of two channels in the lanes of one register. A step wraps at most
// once when every phase is below 1 and both increments are, which the single-channel loop then
// does as well; any other case takes that loop.
bool EnvelopePhaserDsp::advancePhases (EnvelopePhaserDsp& left, EnvelopePhaserDsp& right, int numSamples)
{
    const FloatLanes increments { left.oscillatorIncrement(), right.oscillatorIncrement(), left.driftIncrement(), right.driftIncrement() };
    FloatLanes phases { left.lfoPhase, right.lfoPhase, left.driftPhase, right.driftPhase };
    // The same start and step give the same values in either lane.
    const bool sameOscillator = phases[0] == phases[1] && increments[0] == increments[1];
    if (! allLanesBelow (phases, 1.0f) || ! allLanesBelow (increments, 1.0f))
    {
        left.advancePhases (numSamples);
        right.advancePhases (numSamples);
        return sameOscillator;
    }

    float* positionLeft = left.positionBuffer.data();
    float* positionRight = right.positionBuffer.data();
    float* driftLeft = left.driftPhaseBuffer.data();
    float* driftRight = right.driftPhaseBuffer.data();

    // Nearly always every phase keeps its binade for the whole chunk: the same values then come
    // from vector passes instead of a recursion that waits for each addition.
    std::array<float, 4> steps {};
    bool uniform = true;
    for (int lane = 0; lane < 4; ++lane)
        uniform = uniform && hasUniformSteps (phases[lane], increments[lane], numSamples, steps[(size_t) lane]);
    if (uniform)
    {
        // The oscillator's phase before each step, the drift phase after it.
        fillUniformSteps (positionLeft, phases[0], steps[0], 0, numSamples);
        fillUniformSteps (positionRight, phases[1], steps[1], 0, numSamples);
        fillUniformSteps (driftLeft, phases[2], steps[2], 1, numSamples);
        fillUniformSteps (driftRight, phases[3], steps[3], 1, numSamples);
        const float count = (float) numSamples;
        left.lfoPhase = phases[0] + count * steps[0];
        right.lfoPhase = phases[1] + count * steps[1];
        left.driftPhase = phases[2] + count * steps[2];
        right.driftPhase = phases[3] + count * steps[3];
        return sameOscillator;
    }
    auto step = [&phases, increments ]() __attribute__ ((always_inline))
    {
        phases += increments;
        // Rare: a phase reached 1.
        if (! allLanesBelow (phases, 1.0f))
            phases = phases >= 1.0f ? phases - 1.0f : phases;
        return phases;
    };

    // Four steps at a time, written as four vectors (one per buffer) instead of sixteen single
    // values, so the loop runs at the speed of the phase additions.
    int i = 0;
    for (; i + 4 <= numSamples; i += 4)
    {
        const FloatLanes p0 = phases, p1 = step(), p2 = step(), p3 = step(), p4 = step();
        const FloatLanes early = __builtin_shufflevector (p0, p1, 0, 4, 1, 5), late = __builtin_shufflevector (p2, p3, 0, 4, 1, 5);
        storeFour (positionLeft + i, __builtin_shufflevector (early, late, 0, 1, 4, 5));
        storeFour (positionRight + i, __builtin_shufflevector (early, late, 2, 3, 6, 7));
        const FloatLanes driftEarly = __builtin_shufflevector (p1, p2, 2, 6, 3, 7),
                         driftLate = __builtin_shufflevector (p3, p4, 2, 6, 3, 7);
        storeFour (driftLeft + i, __builtin_shufflevector (driftEarly, driftLate, 0, 1, 4, 5));
        storeFour (driftRight + i, __builtin_shufflevector (driftEarly, driftLate, 2, 3, 6, 7));
    }
    for (; i < numSamples; ++i)
    {
        positionLeft[i] = phases[0];
        positionRight[i] = phases[1];
        step();
        driftLeft[i] = phases[2];
        driftRight[i] = phases[3];
    }
    left.lfoPhase = phases[0];
    right.lfoPhase = phases[1];
    left.driftPhase = phases[2];
    right.driftPhase = phases[3];
    return sameOscillator;
}

// The oscillator runs free of the host's position: the positions are its phases (see computePositions).
bool EnvelopePhaserDsp::sweepsFreely() const noexcept
{
    using ovalmist::SweepSource;
    return settings.mode != SweepSource::envelope && settings.mode != SweepSource::manual && ! (followsTempo() && settings.isPlaying);
}

// Equal oscillator phases give both the same sweep, before the drift.
bool EnvelopePhaserDsp::sweepAlike (const EnvelopePhaserDsp& left, const EnvelopePhaserDsp& right) noexcept
{
    return left.sweepsFreely() && right.sweepsFreely() && left.settings.vintageRange == right.settings.vintageRange
        && left.sampleRate == right.sampleRate;
}

// Modulation position per sample, one loop per source, from the phases advancePhases left. The free
// oscillator's positions stay phases: computeCoefficients takes its triangle in its own loop, which
// saves a pass over the buffer (true then).
bool EnvelopePhaserDsp::computePositions (const float* input, int numSamples, int sampleOffset)
{
    using ovalmist::SweepSource;
    namespace SyncRate = ovalmist::SyncRate;
    const double oscillatorBeats = SyncRate::beatsAt (SyncRate::oscillatorBeatsTable, settings.syncRateIndex,
                                                      SyncRate::engineFallbackOscillatorBeats);
    const float lfoIncrement = oscillatorIncrement();

    float* position = positionBuffer.data();

    if (settings.mode == SweepSource::envelope)
    {
        const float attack = attackCoefficient, release = releaseCoefficient;
        float level = envelopeLevel;
        for (int i = 0; i < numSamples; ++i)
        {
            const float a = std::abs (input[i]);
            const float c = a > level ? attack : release;
            level = c * level + (1.0f - c) * a;
            position[i] = juce::jlimit (0.0f, 1.0f, 15.0f * level);
        }
        envelopeLevel = level;
    }
    else if (settings.mode == SweepSource::manual && followsTempo())
    {
        const double stepBeats = SyncRate::beatsAt (SyncRate::vowelStepBeatsTable, settings.syncRateIndex,
                                                    SyncRate::engineFallbackVowelStepBeats);
        for (int i = 0; i < numSamples; ++i)
        {
            const double beats = settings.hostPosition + (double) (sampleOffset + i) * beatsPerSample;
            const double stepValue = std::floor (beats / stepBeats);
            const int step = (int) juce::jlimit (-2147483647.0, 2147483647.0, stepValue);
            if (step != lastVowelStep && settings.isPlaying)
            {
                lastVowelStep = step;
                if (! vowelBagFilled)
                    reshuffleVowelBag (-1);
                const int indexBefore = vowelBagIndex++;
                const int v = vowelBag[(size_t) juce::jmin (indexBefore, 4)];
                if (indexBefore >= 4)
                    reshuffleVowelBag (v);
                currentVowelIndex.store (v);
                vowelTarget = vowelPositions[(size_t) v];
                vowelSmoother.setTargetValue (vowelTarget);
            }
            position[i] = vowelSmoother.getNextValue();
        }
        const float p = position[numSamples - 1];
        vowelWeight.store (juce::jlimit (0.0f, 1.0f, 1.0f - 5.0f * std::abs (p - vowelTarget)));
    }
    else if (settings.mode == SweepSource::manual)
    {
        const float* manual = manualBuffer.data();
        int i0 = 0, i1 = 1;
        float frac = 0.0f;
        for (int i = 0; i < numSamples; ++i)
        {
            const float s = 5.0f * manual[i];
            const int whole = (int) s;
            i0 = whole % 5;
            i1 = (i0 + 1) % 5;
            frac = s - (float) whole;
            position[i] = vowelPositions[(size_t) i0] + (vowelPositions[(size_t) i1] - vowelPositions[(size_t) i0]) * frac;
        }
        currentVowelIndex.store (i0);
        nextVowelIndex.store (i1);
        vowelWeight.store (1.0f - frac);
    }
    else if (! sweepsFreely())
    {
        // Locked to the host: the block's start position holds for the whole block.
        const auto locked = (float) std::fmod (settings.hostPosition / oscillatorBeats, 1.0);
        std::fill (position, position + numSamples, triangle (locked));
        lfoPhase = wrapPhase (locked + lfoIncrement);
    }
    else
    {
        sweepPosition.store (triangle (position[numSamples - 1]));
        return true;
    }

    sweepPosition.store (position[numSamples - 1]);
    return false;
}

// Stage coefficients for every sample. With w = pi c / fs and g = tan w, a first-order TPT
// all-pass is out = kA x + kB s, s' = kC x - kA s, where kA = (g - 1) / (g + 1),
// kB = 2 / (1 + g) and kC = 2g / (1 + g); tan w = sin w / cos w gives them with one division.
// positionsArePhases: the positions are the free oscillator's phases, still to become its triangle.
// keepSweep (with such phases): the angles before the drift replace the positions, for sweep, which
// the other channel of a pair then passes instead of working out the same values again.
// driftRamps: the drift depth is in its buffer; otherwise it is the settled smoother's value.
// The channel's offset of the drift phase is added here too.
// Each element is a long chain of dependent steps, and the processor keeps only a few iterations
// in flight: three loops with a third of the chain each finish sooner than one loop with all of it.
OVALMIST_WIDE_VECTOR_PASS void EnvelopePhaserDsp::computeCoefficients (int numSamples, bool positionsArePhases, bool driftRamps,
                                                                       bool keepSweep, const float* sweep)
{
    const double low = settings.vintageRange ? vintageLow : modernLow;
    const auto angleAtLow = (float) (juce::MathConstants<double>::pi * low / sampleRate);
    const float octaves = settings.vintageRange ? vintageOctaves : modernOctaves;

    // Positions stay within (-2, 1] and the drift depth within [-2, 2], so the angle is positive
    // and can only pass the limit at very low sample rates. The minimum with infinity changes nothing.
    const float angleLimit = angleAtLow * std::exp2 (octaves) * 1.5f > maximumStageAngle ? maximumStageAngle
                                                                                         : std::numeric_limits<float>::infinity();

    float* __restrict position = positionBuffer.data();
    const float* __restrict sharedSweep = sweep;
    // The drift phases become the drift's modulation of the cut-off, in place.
    float* __restrict driftModulation = driftPhaseBuffer.data();
    const float* __restrict depths = driftBuffer.data();
    const float settledDepth = driftSmoother.getTargetValue();
    const float offset = channelOffset;
    float* __restrict kA = coefficientA.data();
    float* __restrict kB = coefficientB.data();
    float* __restrict kC = coefficientC.data();

    auto modulate = [&]<bool rampingDepth>() __attribute__ ((always_inline))
    {
        for (int i = 0; i < numSamples; ++i)
        {
            const float q = driftModulation[i] + offset;
            const float wrapped = q >= 1.0f ? q - 1.0f : q;
            const float depth = rampingDepth ? depths[i] : settledDepth;
            driftModulation[i] = 1.0f + depth * 0.25f * sinTwoPi (wrapped);
        }
    };
    if (driftRamps)
        modulate.template operator()<true>();
    else
        modulate.template operator()<false>();

    auto angles = [&]<bool fromPhases, bool keep>() __attribute__ ((always_inline))
    {
        for (int i = 0; i < numSamples; ++i)
        {
            const float p = fromPhases ? triangle (position[i]) : position[i];
            const float swept = angleAtLow * ovalmist::polynomial::exp2 (octaves * p);
            if (keep)
                position[i] = swept;
            kA[i] = std::min (swept * driftModulation[i], angleLimit);
        }
    };
    if (sharedSweep != nullptr)
        for (int i = 0; i < numSamples; ++i)
            kA[i] = std::min (sharedSweep[i] * driftModulation[i], angleLimit);
    else if (keepSweep)
        angles.template operator()<true, true>();
    else if (positionsArePhases)
        angles.template operator()<true, false>();
    else
        angles.template operator()<false, false>();

    for (int i = 0; i < numSamples; ++i)
    {
        const float w = kA[i];
        const float s = sinPoly (w), c = cosPoly (w);
        const float norm = 1.0f / (s + c);
        kA[i] = (s - c) * norm;
        kB[i] = 2.0f * c * norm;
        kC[i] = 2.0f * s * norm;
    }
}

namespace
{
using LaneFilter = EnvelopePhaserDsp::StateVariableFilter<FloatLanes>;

using Filter = EnvelopePhaserDsp::StateVariable;

// Four filters in the four lanes.
LaneFilter joinLanes (const Filter& f0, const Filter& f1, const Filter& f2, const Filter& f3)
{
    auto lanes = [&] (float Filter::*member) { return FloatLanes { f0.*member, f1.*member, f2.*member, f3.*member }; };
    return { .g = lanes (&Filter::g),
             .h = lanes (&Filter::h),
             .gR2 = lanes (&Filter::gR2),
             .s1 = lanes (&Filter::s1),
             .s2 = lanes (&Filter::s2),
             .e1 = lanes (&Filter::e1),
             .d11 = lanes (&Filter::d11),
             .e2 = lanes (&Filter::e2),
             .d21 = lanes (&Filter::d21) };
}

void storeLanes (const LaneFilter& lanes, Filter& f0, Filter& f1, Filter& f2, Filter& f3)
{
    int lane = 0;
    for (auto* filter : { &f0, &f1, &f2, &f3 })
    {
        filter->s1 = lanes.s1[lane];
        filter->s2 = lanes.s2[lane];
        ++lane;
    }
}

// One channel's value in a float, or two channels' in lanes 0 and 1.
template <size_t numChannels>
using ChannelValue = std::conditional_t<numChannels == 1, float, FloatLanes>;

template <size_t numChannels>
inline ChannelValue<numChannels> join (const std::array<float, numChannels>& values) noexcept
{
    if constexpr (numChannels == 1)
        return values[0];
    else
        return lanePair (values[0], values[1]);
}

template <size_t numChannels>
inline ChannelValue<numChannels> load (const std::array<const float*, numChannels>& samples, int i) noexcept
{
    if constexpr (numChannels == 1)
        return samples[0][i];
    else
        return lanePair (samples[0][i], samples[1][i]);
}

template <size_t numChannels>
inline void store (ChannelValue<numChannels> value, const std::array<float*, numChannels>& samples, int i) noexcept
{
    if constexpr (numChannels == 1)
        samples[0][i] = value;
    else
        for (size_t c = 0; c < numChannels; ++c)
            samples[c][i] = value[c];
}

inline float laneOf (float value, size_t) noexcept { return value; }
inline float laneOf (FloatLanes value, size_t lane) noexcept { return value[lane]; }

// The DIRT compressor's gains are worked out for groups of samples that fill eight lanes: four
// samples of two channels ([0L, 0R, 1L, 1R, ...]) or eight of one. The square roots and the division
// of eight lanes take the divider no longer than those of four.
template <size_t numChannels>
constexpr int groupSize = 8 / (int) numChannels;

template <size_t numChannels>
using Group = std::array<ChannelValue<numChannels>, (size_t) groupSize<numChannels>>;

template <size_t numChannels>
inline EightLanes packGroup (const Group<numChannels>& values) noexcept
{
    if constexpr (numChannels == 1)
        return EightLanes { values[0], values[1], values[2], values[3], values[4], values[5], values[6], values[7] };
    else
        return __builtin_shufflevector (lowerHalves (values[0], values[1]), lowerHalves (values[2], values[3]), 0, 1, 2, 3, 4, 5, 6, 7);
}

// Sample j of a group for the level meters: its clean values, then its compressed ones.
template <size_t numChannels, int j>
inline FloatLanes meterInput (EightLanes clean, EightLanes compressed) noexcept
{
    if constexpr (numChannels == 1)
        return lanePair (clean[j], compressed[j]);
    else
        return __builtin_shufflevector (clean, compressed, 2 * j, 2 * j + 1, 8 + 2 * j, 9 + 2 * j);
}

template <size_t numChannels>
inline void storeGroup (EightLanes values, const std::array<float*, numChannels>& samples, int i) noexcept
{
    // One store, or one shuffle and a half-register store per channel, instead of one per value.
    if constexpr (numChannels == 1)
    {
        __builtin_memcpy (samples[0] + i, &values, sizeof (values));
    }
    else
    {
        const EightLanes byChannel = __builtin_shufflevector (values, values, 0, 2, 4, 6, 1, 3, 5, 7);
        __builtin_memcpy (samples[0] + i, &byChannel, 4 * sizeof (float));
        __builtin_memcpy (samples[1] + i, reinterpret_cast<const float*> (&byChannel) + 4, 4 * sizeof (float));
    }
}
} // namespace

// The serial part: four all-pass stages, the feedback high-pass, the DIRT compressor and the two
// level meters share one loop so their recursions overlap.
// Inlined into each build of the two callers below, so every build compiles it for its own instruction set.
template <size_t numChannels, bool withDirt, EnvelopePhaserDsp::InputFilters inputFilterSet>
__attribute__ ((always_inline)) inline void
EnvelopePhaserDsp::runSerialLoop (const Instances<numChannels>& dsps, const Inputs<numChannels>& inputs,
                                  const Outputs<numChannels>& outputs, int numSamples, [[maybe_unused]] WetPathFilters* inputFilters)
{
    auto buffers = [&dsps] (std::vector<float> EnvelopePhaserDsp::*member)
    {
        std::array<float*, numChannels> pointers;
        for (size_t c = 0; c < numChannels; ++c)
            pointers[c] = (dsps[c]->*member).data();
        return pointers;
    };
    auto readOnly = [] (const std::array<float*, numChannels>& pointers)
    {
        std::array<const float*, numChannels> result;
        std::copy (pointers.begin(), pointers.end(), result.begin());
        return result;
    };
    auto gather = [&dsps] (auto&& get)
    {
        std::array<float, numChannels> values;
        for (size_t c = 0; c < numChannels; ++c)
            values[c] = get (*dsps[c]);
        return join<numChannels> (values);
    };

    const auto kA = readOnly (buffers (&EnvelopePhaserDsp::coefficientA));
    const auto kB = readOnly (buffers (&EnvelopePhaserDsp::coefficientB));
    const auto kC = readOnly (buffers (&EnvelopePhaserDsp::coefficientC));
    const auto fb = readOnly (buffers (&EnvelopePhaserDsp::feedbackGainBuffer));
    // Without DIRT the clean signal is the output.
    const auto clean = withDirt ? buffers (&EnvelopePhaserDsp::cleanBuffer) : outputs;
    const auto compressed = buffers (&EnvelopePhaserDsp::dirtyBuffer);

    using Value = ChannelValue<numChannels>;
    auto stageState = [&gather] (size_t stage) { return gather ([stage] (const EnvelopePhaserDsp& d) { return d.allpassStages[stage]; }); };
    Value s0 = stageState (0), s1 = stageState (1), s2 = stageState (2), s3 = stageState (3);
    Value sh = gather ([] (const EnvelopePhaserDsp& d) { return d.feedbackHighPassState; });
    Value feedback = gather ([] (const EnvelopePhaserDsp& d) { return d.feedbackState; });
    const Value highPassTwoG = gather ([] (const EnvelopePhaserDsp& d) { return d.feedbackHighPassTwoG; });

    // Both level meters of every channel in one filter: input meters in the lower lanes, output
    // meters in the lanes after them; unused lanes stay silent.
    Filter unused;
    auto& first = *dsps[0];
    auto& last = *dsps[numChannels - 1];
    auto meters = numChannels == 1
        ? joinLanes (first.levelMeterFilterIn, first.levelMeterFilterOut, unused, unused)
        : joinLanes (first.levelMeterFilterIn, last.levelMeterFilterIn, first.levelMeterFilterOut, last.levelMeterFilterOut);
    auto compressor = [&]
    {
        if constexpr (numChannels == 1)
            return first.dirtCompressor;
        else
            return PeakCompressor::LanePair (first.dirtCompressor, last.dirtCompressor);
    }();
    FloatLanes levelSums {};

    // Two channels' input filters; in the other cases an unused placeholder.
    constexpr bool filterInputs = inputFilterSet != InputFilters::none;
    auto inputLanes = [&]
    {
        if constexpr (filterInputs)
            return WetPathFilters::StereoLanes<inputFilterSet != InputFilters::lowPass, inputFilterSet != InputFilters::highPass> (
                *inputFilters, inputs[0], inputs[numChannels - 1], numSamples);
        else
            return 0;
    }();

    // The grouped DIRT path stores the clean values a group at a time.
    auto phaserStep = [&](int i, bool storeClean = true) __attribute__ ((always_inline))
    {
        // The chain's output is y3 = a^4 u + r3, where r3 collects the stage states; splitting the
        // part that depends on this sample's input u keeps the feedback recursion short.
        const Value a = load<numChannels> (kA, i), b = load<numChannels> (kB, i), c = load<numChannels> (kC, i);
        const Value a2 = a * a, a3 = a2 * a;
        const Value ab = a * b, a2b = a2 * b, a3b = a3 * b;
        const Value r0 = b * s0;
        const Value r1 = ab * s0 + b * s1;
        const Value r2 = (a2b * s0 + ab * s1) + b * s2;
        const Value r3 = (a3b * s0 + a2b * s1) + (ab * s2 + b * s3);

        Value input;
        if constexpr (filterInputs)
            input = inputLanes.next (i);
        else
            input = load<numChannels> (inputs, i);
        const Value u = input - feedback;
        const Value y3 = (a3 * a) * u + r3;
        s0 = c * u - a * s0;
        s1 = (c * a) * u + (c * r0 - a * s1);
        s2 = (c * a2) * u + (c * r1 - a * s2);
        s3 = (c * a3) * u + (c * r2 - a * s3);

        // First-order TPT high-pass: x - y = (1 - G)(x - s), s' = s + 2G (x - s).
        const Value d = y3 - sh;
        sh += highPassTwoG * d;
        feedback = load<numChannels> (fb, i) * d;

        if (storeClean)
            store<numChannels> (y3, clean, i);
        return y3;
    };
    auto measure = [&meters, &levelSums ](FloatLanes input) __attribute__ ((always_inline))
    {
        const FloatLanes measured = meters.highPass (input);
        levelSums += measured * measured;
    };

    if constexpr (! withDirt)
    {
        for (int i = 0; i < numSamples; ++i)
            phaserStep (i);
    }
    else
    {
        // The compressor's envelope follows every sample at once. Its gains (two square roots and a
        // division per sample) wait for a group of samples that fills the four lanes, so they cost
        // a quarter of the divider's time, and the level meters take each group during the next
        // one, when its gains are long known: the meters' recursion then runs beside the phaser's
        // instead of after the divider. The same arithmetic per sample throughout.
        constexpr int group = groupSize<numChannels>;
        EightLanes threshold, thresholdInverse;
        if constexpr (numChannels == 1)
        {
            threshold = EightLanes {} + compressor.getThreshold();
            thresholdInverse = EightLanes {} + compressor.getThresholdInverse();
        }
        else
        {
            auto everyPair = [] (FloatLanes pair) { return __builtin_shufflevector (pair, pair, 0, 1, 0, 1, 0, 1, 0, 1); };
            threshold = everyPair (compressor.getThreshold());
            thresholdInverse = everyPair (compressor.getThresholdInverse());
        }

        EightLanes pendingClean {}, pendingCompressed {};
        auto runGroup = [&]<int... j> (int start, bool measurePending, std::integer_sequence<int, j...>) __attribute__ ((always_inline))
        {
            Group<numChannels> fresh, envelope;
            (
                [&]() __attribute__ ((always_inline)) {
                    fresh[j] = phaserStep (start + j, false);
                    envelope[j] = compressor.followEnvelope (fresh[j]);
                    if (measurePending)
                        measure (meterInput<numChannels, j> (pendingClean, pendingCompressed));
                }(),
                ...);
            pendingClean = packGroup<numChannels> (fresh);
            storeGroup<numChannels> (pendingClean, clean, start);
            pendingCompressed = PeakCompressor::applyRatioFourGain (pendingClean, packGroup<numChannels> (envelope), threshold,
                                                                    thresholdInverse);
            storeGroup<numChannels> (pendingCompressed, compressed, start);
        };
        constexpr auto groupIndices = std::make_integer_sequence<int, group> {};

        int i = 0;
        if (numSamples >= group)
        {
            runGroup (0, false, groupIndices);
            for (i = group; i + group <= numSamples; i += group)
                runGroup (i, true, groupIndices);
            [&]<int... j> (std::integer_sequence<int, j...>) __attribute__ ((always_inline))
            {
                (measure (meterInput<numChannels, j> (pendingClean, pendingCompressed)), ...);
            }
            (groupIndices);
        }

        for (; i < numSamples; ++i)
        {
            const Value y3 = phaserStep (i);
            const Value squeezed = compressor.processAtRatioFour (y3);
            store<numChannels> (squeezed, compressed, i);
            if constexpr (numChannels == 1)
                measure (lanePair (y3, squeezed));
            else
                measure (lowerHalves (y3, squeezed));
        }
    }

    if constexpr (filterInputs)
        inputLanes.storeInto (*inputFilters);
    for (size_t c = 0; c < numChannels; ++c)
    {
        auto& dsp = *dsps[c];
        dsp.allpassStages = { laneOf (s0, c), laneOf (s1, c), laneOf (s2, c), laneOf (s3, c) };
        dsp.feedbackHighPassState = laneOf (sh, c);
        dsp.feedbackState = laneOf (feedback, c);
        dsp.levelSumIn = levelSums[c];
        dsp.levelSumOut = levelSums[c + numChannels];
    }
    if constexpr (! withDirt)
        return;
    if constexpr (numChannels == 1)
    {
        storeLanes (meters, first.levelMeterFilterIn, first.levelMeterFilterOut, unused, unused);
        first.dirtCompressor = compressor;
    }
    else
    {
        storeLanes (meters, first.levelMeterFilterIn, last.levelMeterFilterIn, first.levelMeterFilterOut, last.levelMeterFilterOut);
        compressor.storeInto (first.dirtCompressor, last.dirtCompressor);
    }
}

OVALMIST_SERIAL_LOOP
void EnvelopePhaserDsp::runPhaserAndCompressor (const Instances<1>& dsps, const Inputs<1>& inputs, const Outputs<1>& outputs, bool withDirt,
                                                int numSamples)
{
    if (withDirt)
        runSerialLoop<1, true, InputFilters::none> (dsps, inputs, outputs, numSamples, nullptr);
    else
        runSerialLoop<1, false, InputFilters::none> (dsps, inputs, outputs, numSamples, nullptr);
}

OVALMIST_SERIAL_LOOP
void EnvelopePhaserDsp::runPhaserAndCompressor (const Instances<2>& dsps, const Inputs<2>& inputs, const Outputs<2>& outputs, bool withDirt,
                                                int numSamples, WetPathFilters* inputFilters)
{
    const auto filterSet = inputFilters == nullptr || ! inputFilters->isActive() ? InputFilters::none
        : ! inputFilters->isLowPassActive()                                      ? InputFilters::highPass
        : ! inputFilters->isHighPassActive()                                     ? InputFilters::lowPass
                                                                                 : InputFilters::both;
    auto run = [&]<InputFilters set> (std::integral_constant<InputFilters, set>) __attribute__ ((always_inline))
    {
        if (withDirt)
            runSerialLoop<2, true, set> (dsps, inputs, outputs, numSamples, inputFilters);
        else
            runSerialLoop<2, false, set> (dsps, inputs, outputs, numSamples, inputFilters);
    };
    switch (filterSet)
    {
        case InputFilters::none: run (std::integral_constant<InputFilters, InputFilters::none> {}); break;
        case InputFilters::highPass: run (std::integral_constant<InputFilters, InputFilters::highPass> {}); break;
        case InputFilters::lowPass: run (std::integral_constant<InputFilters, InputFilters::lowPass> {}); break;
        case InputFilters::both: run (std::integral_constant<InputFilters, InputFilters::both> {}); break;
    }
}

// Make-up gain, saturation with decimation and bit reduction, into the low-pass's input per sample.
OVALMIST_WIDE_VECTOR_PASS void EnvelopePhaserDsp::prepareDirt (int numSamples)
{
    const float rmsIn = std::sqrt (levelSumIn / (float) numSamples);
    const float rmsOut = std::sqrt (levelSumOut / (float) numSamples);
    smoothedInputLevel += (rmsIn - smoothedInputLevel) * 0.1f;
    smoothedOutputLevel += (rmsOut - smoothedOutputLevel) * 0.1f;

    float makeup = 1.0f;
    if (smoothedInputLevel > 0.0001f && smoothedOutputLevel > 0.0001f)
        makeup = juce::jlimit (0.1f, 3.0f, smoothedInputLevel / smoothedOutputLevel);
    makeupSmoother.setTargetValue (makeup);

    float* dirty = dirtyBuffer.data();
    float* gain = gainBuffer.data();
    fillFromSmoother (makeupSmoother, gain, numSamples);
    fillFromSmoother (dirtMixSmoother, mixBuffer.data(), numSamples);

    const float levels = std::exp2 (bitDepth) / 2.0f;
    const float driveNormal = tanhPoly (drive);
    const float driveAmount = drive;

    float* saturated = feedbackGainBuffer.data();
    float* lowPassInput = lowPassInputBuffer.data();

    if (holdLength <= 1 && holdCounter >= holdLength)
    {
        // Every sample takes a new value.
        for (int i = 0; i < numSamples; ++i)
            saturated[i] = tanhPoly (driveAmount * (dirty[i] * gain[i])) / driveNormal;
        for (int i = 0; i < numSamples; ++i)
            lowPassInput[i] = roundHalfAway (saturated[i] * levels) / levels;
        heldSample = saturated[numSamples - 1];
        holdCounter = 1;
        return;
    }

    // Which samples take a new value depends only on the hold counter: every holdLength-th
    // sample from the first one due. Saturation and bit reduction run as vectorised passes
    // over just those; value 0 is the one held from before this block.
    const int firstFresh = juce::jmax (0, holdLength - holdCounter);
    const int numStarts = firstFresh < numSamples ? (numSamples - firstFresh + holdLength - 1) / holdLength : 0;
    for (int k = 0; k < numStarts; ++k)
    {
        const int i = firstFresh + k * holdLength;
        saturated[k] = driveAmount * (dirty[i] * gain[i]);
    }
    for (int k = 0; k < numStarts; ++k)
        saturated[k] = tanhPoly (saturated[k]) / driveNormal;

    float* quantised = dirty;
    quantised[0] = roundHalfAway (heldSample * levels) / levels;
    for (int k = 0; k < numStarts; ++k)
        quantised[k + 1] = roundHalfAway (saturated[k] * levels) / levels;
    if (numStarts > 0)
    {
        heldSample = saturated[numStarts - 1];
        holdCounter = numSamples - (firstFresh + (numStarts - 1) * holdLength);
    }
    else
    {
        holdCounter += numSamples;
    }

    // Each value holds until the next one is due.
    std::fill (lowPassInput, lowPassInput + std::min (firstFresh, numSamples), quantised[0]);
    // Runs of at most eight: each is one eight-value store, whose excess the next run overwrites
    // (past the chunk's end nothing reads it), rather than a fill of a length known only here.
    constexpr int runWidth = 8;
    const int room = capacity - runWidth - firstFresh;
    const int wholeRuns = holdLength <= runWidth && room >= 0 ? std::min (numStarts, room / holdLength + 1) : 0;
    for (int k = 0; k < wholeRuns; ++k)
    {
        const EightLanes run = EightLanes {} + quantised[k + 1];
        __builtin_memcpy (lowPassInput + firstFresh + k * holdLength, &run, sizeof (run));
    }
    for (int k = wholeRuns; k < numStarts; ++k)
    {
        const int start = firstFresh + k * holdLength;
        std::fill (lowPassInput + start, lowPassInput + std::min (start + holdLength, numSamples), quantised[k + 1]);
    }
}

// The DIRT low-pass and the blend with the clean signal; two channels run in lanes 0 and 1. With
// mixesDry and followsOutput the same loop goes on with the following stages' per-sample parts, so
// the low-pass's recursion and the output compressor's envelopes overlap.
// Inlined into its callers, so each instruction-set build of them compiles it for its own.
template <size_t numChannels, bool mixesDry, bool followsOutput>
__attribute__ ((always_inline)) inline void EnvelopePhaserDsp::runDirtLowPassAndBlend (const Instances<numChannels>& dsps,
                                                                                       const Outputs<numChannels>& outputs, int numSamples,
                                                                                       [[maybe_unused]] const FollowingStages* following)
{
    std::array<const float*, numChannels> in, mix, clean;
    for (size_t c = 0; c < numChannels; ++c)
    {
        in[c] = dsps[c]->lowPassInputBuffer.data();
        mix[c] = dsps[c]->mixBuffer.data();
        clean[c] = dsps[c]->cleanBuffer.data();
    }

    auto& first = *dsps[0];
    auto& last = *dsps[numChannels - 1];
    // Lanes 2 and 3 stay silent; a decaying copy there would pass through denormals when they are not flushed.
    Filter unused;
    auto lowPass = [&]
    {
        if constexpr (numChannels == 1)
            return StateVariableFilter<float> (first.dirtLowPass);
        else
            return joinLanes (first.dirtLowPass, last.dirtLowPass, unused, unused);
    }();

    // Locals, which the stores below cannot alias.
    [[maybe_unused]] const float wetProportion = mixesDry ? following->wetProportion : 1.0f;
    [[maybe_unused]] std::array<const float*, numChannels> dry {};
    [[maybe_unused]] std::array<float*, numChannels> envelopes {};
    [[maybe_unused]] auto followers = [&]
    {
        if constexpr (followsOutput)
            return following->outputCompressor->startFollowing (following->outputCompressorAmount);
        else
            return 0;
    }();
    for (size_t c = 0; c < numChannels; ++c)
    {
        if constexpr (mixesDry)
            dry[c] = following->dry[c];
        if constexpr (followsOutput)
            envelopes[c] = dsps[c]->outputEnvelopeBuffer.data();
    }

    for (int i = 0; i < numSamples; ++i)
    {
        const auto k = load<numChannels> (mix, i);
        auto out = k * lowPass.lowPass (load<numChannels> (in, i)) + (1.0f - k) * load<numChannels> (clean, i);
        if constexpr (mixesDry)
            out = WetPathFilters::mixWithDry (out, load<numChannels> (dry, i), wetProportion);
        if constexpr (followsOutput)
            store<numChannels> (followers.followEnvelope (out), envelopes, i);
        store<numChannels> (out, outputs, i);
    }

    if constexpr (followsOutput)
        following->outputCompressor->finishFollowing (followers);
    if constexpr (numChannels == 1)
    {
        first.dirtLowPass.s1 = lowPass.s1;
        first.dirtLowPass.s2 = lowPass.s2;
    }
    else
    {
        storeLanes (lowPass, first.dirtLowPass, last.dirtLowPass, unused, unused);
    }
}

// Its own instruction-set builds: with AVX-512's registers 16 to 31, the low-pass's coefficients and
// the followers' constants all stay in registers.
OVALMIST_SERIAL_LOOP
void EnvelopePhaserDsp::runDirtAndFollowingStages (const Instances<2>& dsps, const Outputs<2>& outputs, int numSamples,
                                                   const FollowingStages& following)
{
    auto* compressor = following.outputCompressor;
    const bool mixesDry = following.dry[0] != nullptr && following.dry[1] != nullptr;
    if (mixesDry && compressor != nullptr)
        runDirtLowPassAndBlend<2, true, true> (dsps, outputs, numSamples, &following);
    else if (mixesDry)
        runDirtLowPassAndBlend<2, true, false> (dsps, outputs, numSamples, &following);
    else if (compressor != nullptr)
        runDirtLowPassAndBlend<2, false, true> (dsps, outputs, numSamples, &following);
    else
        runDirtLowPassAndBlend (dsps, outputs, numSamples);

    if (compressor != nullptr)
        compressor->applyGains (dsps[0]->outputEnvelopeBuffer.data(), dsps[1]->outputEnvelopeBuffer.data(), outputs[0], outputs[1],
                                numSamples);
}
