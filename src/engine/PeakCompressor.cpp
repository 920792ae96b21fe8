/*
 * Turns the sample rate and settings into the threshold, gain exponent and ballistic coefficients
 * that process uses; set reads the expFactor that prepare last stored.
 */
#include "PeakCompressor.h"

void PeakCompressor::prepare (double sampleRate)
{
    expFactor = -2.0 * juce::MathConstants<double>::pi * 1000.0 / sampleRate;
    envelope = 0.0f;
}

void PeakCompressor::set (float thresholdDb, float ratio, float attackMs, float releaseMs)
{
    // A time under a microsecond gives a coefficient of 0, so the envelope jumps straight to each
    // sample's level.
    auto coefficient = [this] (float timeMs) { return timeMs < 1.0e-3f ? 0.0f : (float) std::exp (expFactor / (double) timeMs); };
    threshold = juce::Decibels::decibelsToGain (thresholdDb, -200.0f);
    thresholdInverse = 1.0f / threshold;
    gainExponent = 1.0f / ratio - 1.0f;
    attackCte = coefficient (attackMs);
    releaseCte = coefficient (releaseMs);
}
