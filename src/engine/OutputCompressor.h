#pragma once

#include "engine/PeakCompressor.h"

/** The compressor at the end of the chain, one per channel, set by one amount in percent: from a
    gentle -6 dB, 1:1, 20 ms / 150 ms just above 0 % to -24 dB, 8:1, 5 ms / 50 ms at 100 %. */
class OutputCompressor
{
public:
    void prepare (double sampleRate);

    /** Brings both envelopes to rest, keeping the settings. */
    void reset() noexcept
    {
        outputCompressorLeft.reset();
        outputCompressorRight.reset();
    }

    /** At or below this amount the compressors do not run and keep their state. */
    static constexpr float activeAbovePercent = 0.5f;

    static bool isActive (float amountPercent) noexcept { return amountPercent > activeAbovePercent; }

    /** Compresses the samples in place at the given amount; right may be null for a single channel. */
    void process (float amountPercent, float* left, float* right, int numSamples) noexcept;

    /** process on two channels in three steps, for a per-sample loop elsewhere that produces the
        samples and follows their envelopes beside its own recursion: startFollowing sets the
        compressors for the amount and hands out both envelope followers in lanes 0 and 1; the loop
        keeps the envelope of every sample (followEnvelope) and hands the followers back with
        finishFollowing; applyGains then compresses the samples in place. The hand-overs are inline, so
        the caller's followers stay a local whose address never escapes: the loop's stores cannot
        alias them, and the envelopes stay in a register. */
    PeakCompressor::LanePair startFollowing (float amountPercent) noexcept
    {
        setAmount (amountPercent);
        return { outputCompressorLeft, outputCompressorRight };
    }

    void finishFollowing (const PeakCompressor::LanePair& followers) noexcept
    {
        followers.storeInto (outputCompressorLeft, outputCompressorRight);
    }

    void applyGains (const float* leftEnvelopes, const float* rightEnvelopes, float* left, float* right, int numSamples) const noexcept;

    // Each setting moves linearly with the amount a = percent / 100: value at 0 plus change per a.
    static constexpr float thresholdDb = -6.0f, thresholdDbPerAmount = -18.0f;
    static constexpr float ratio = 1.0f, ratioPerAmount = 7.0f;
    static constexpr float attackMs = 20.0f, attackMsPerAmount = -15.0f;
    static constexpr float releaseMs = 150.0f, releaseMsPerAmount = -100.0f;

private:
    void setAmount (float amountPercent) noexcept;

    PeakCompressor outputCompressorLeft, outputCompressorRight;
    float amountInUse = -1.0f; // the amount the compressors are set for; -1 before the first block
};
