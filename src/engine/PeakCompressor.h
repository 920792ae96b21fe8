#pragma once

#include <JuceHeader.h>

#include "engine/FloatLanes.h"

#include <cmath>

/** Peak compressor with the ballistics and gain law of juce::dsp::Compressor (same arithmetic,
    so the same output), kept inline so that per-sample loops can interleave it with other work. */
class PeakCompressor
{
public:
    void prepare (double sampleRate);
    void set (float thresholdDb, float ratio, float attackMs, float releaseMs);
    void reset() { envelope = 0.0f; }

    float process (float x) noexcept
    {
        const float level = std::abs (x);
        const float cte = level > envelope ? attackCte : releaseCte;
        envelope = level + cte * (envelope - level);
        return envelope < threshold ? x : x * std::pow (envelope * thresholdInverse, gainExponent);
    }

    /** The envelope step of process alone, returning the new envelope. */
    float followEnvelope (float x) noexcept { return envelopeStep (x, envelope, attackCte, releaseCte); }

    /** processAtRatioFour's gain applied to x, for envelopes that followEnvelope worked out before:
        the square roots and the division then need not wait in the envelope's recursion. Works on
        floats or on lanes (each lane with its own threshold). */
    template <typename Value>
    static Value applyRatioFourGain (Value x, Value envelope, Value threshold, Value thresholdInverse) noexcept
    {
        const Value root = squareRoot (envelope * thresholdInverse);
        return envelope < threshold ? x : x / (root * squareRoot (root));
    }

    float getThreshold() const noexcept { return threshold; }
    float getThresholdInverse() const noexcept { return thresholdInverse; }
    float getGainExponent() const noexcept { return gainExponent; }

    /** process for a ratio of 4, where the gain (envelope / threshold)^-3/4 is 1 / (sqrt v sqrt sqrt v):
        correctly rounded square roots instead of powf, equal to it within a few float ulps. */
    float processAtRatioFour (float x) noexcept { return ratioFourStep (x, envelope, attackCte, releaseCte, threshold, thresholdInverse); }

    /** Two compressors in lanes 0 and 1, running processAtRatioFour's arithmetic on each lane. */
    class LanePair
    {
    public:
        LanePair (const PeakCompressor& left, const PeakCompressor& right) noexcept
            : attackCte (lanePair (left.attackCte, right.attackCte)),
              releaseCte (lanePair (left.releaseCte, right.releaseCte)),
              threshold (lanePair (left.threshold, right.threshold)),
              thresholdInverse (lanePair (left.thresholdInverse, right.thresholdInverse)),
              envelope (lanePair (left.envelope, right.envelope))
        {
        }

        FloatLanes processAtRatioFour (FloatLanes x) noexcept
        {
            return ratioFourStep (x, envelope, attackCte, releaseCte, threshold, thresholdInverse);
        }

        /** The envelope step of processAtRatioFour alone, returning the new envelopes. */
        FloatLanes followEnvelope (FloatLanes x) noexcept { return envelopeStep (x, envelope, attackCte, releaseCte); }

        FloatLanes getThreshold() const noexcept { return threshold; }
        FloatLanes getThresholdInverse() const noexcept { return thresholdInverse; }

        void storeInto (PeakCompressor& left, PeakCompressor& right) const noexcept
        {
            right.envelope = envelope[1];
            left.envelope = envelope[0];
        }

    private:
        FloatLanes attackCte, releaseCte, threshold, thresholdInverse, envelope;
    };

private:
    template <typename Value>
    static Value envelopeStep (Value x, Value& envelope, Value attackCte, Value releaseCte) noexcept
    {
        const Value level = absolute (x);
        const Value cte = level > envelope ? attackCte : releaseCte;
        envelope = level + cte * (envelope - level);
        return envelope;
    }

    template <typename Value>
    static Value ratioFourStep (Value x, Value& envelope, Value attackCte, Value releaseCte, Value threshold,
                                Value thresholdInverse) noexcept
    {
        return applyRatioFourGain (x, envelopeStep (x, envelope, attackCte, releaseCte), threshold, thresholdInverse);
    }

    double expFactor = -2.0 * juce::MathConstants<double>::pi * 1000.0 / 44100.0;
    float threshold = 1.0f, thresholdInverse = 1.0f, gainExponent = 0.0f;
    float attackCte = 0.0f, releaseCte = 0.0f, envelope = 0.0f;
};
