#pragma once

#include <array>

/** The parameter IDs and the fixed tables that the engine, the window, the tools and the tests share,
    so that none of them keeps its own copy. IDs are stored in hosts' projects, presets and the MIDI
    mapping file: never rename one. */
namespace ovalmist
{
namespace ParameterId
{
inline constexpr char bypass[] = "bypass";
inline constexpr char color[] = "color";
inline constexpr char mode[] = "mode";
inline constexpr char tempoSync[] = "tempo_sync";
inline constexpr char lfoFrequency[] = "lfo_frequency";
inline constexpr char syncRate[] = "sync_rate";
inline constexpr char attack[] = "attack";
inline constexpr char release[] = "release";
inline constexpr char phasePosition[] = "phase_position";
inline constexpr char feedbackDepth[] = "feedback_depth";
inline constexpr char feedbackHpfCutoff[] = "feedback_hpf_cutoff";
inline constexpr char mix[] = "mix";
inline constexpr char stereoDrift[] = "stereo_drift";
inline constexpr char compressorAmount[] = "compressor_amount";
inline constexpr char inputGain[] = "inputGain";
inline constexpr char outputGain[] = "outputGain";
inline constexpr char hpFilter[] = "hpFilter";
inline constexpr char lpFilter[] = "lpFilter";
inline constexpr char outputComp[] = "outputComp";
} // namespace ParameterId

/** All nineteen, in the order the layout creates them and hosts list them. */
inline constexpr std::array<const char*, 19> parameterIds { ParameterId::bypass,
                                                            ParameterId::color,
                                                            ParameterId::mode,
                                                            ParameterId::tempoSync,
                                                            ParameterId::lfoFrequency,
                                                            ParameterId::syncRate,
                                                            ParameterId::attack,
                                                            ParameterId::release,
                                                            ParameterId::phasePosition,
                                                            ParameterId::feedbackDepth,
                                                            ParameterId::feedbackHpfCutoff,
                                                            ParameterId::mix,
                                                            ParameterId::stereoDrift,
                                                            ParameterId::compressorAmount,
                                                            ParameterId::inputGain,
                                                            ParameterId::outputGain,
                                                            ParameterId::hpFilter,
                                                            ParameterId::lpFilter,
                                                            ParameterId::outputComp };

/** What moves the sweep; the values are the `mode` parameter's choice indices. */
enum class SweepSource
{
    oscillator = 0,
    envelope = 1,
    manual = 2
};

/** How the engine reads a `mode` value: 1 and 2 pick their sources, anything else the oscillator. */
constexpr SweepSource sweepSourceForMode (int mode) noexcept
{
    return mode == 1 ? SweepSource::envelope : mode == 2 ? SweepSource::manual : SweepSource::oscillator;
}

/** A parameter's range in its own units, for the places that scale a value by it. */
struct ValueRange
{
    float start, end;

    constexpr float length() const noexcept { return end - start; }
};

namespace ParameterRange
{
inline constexpr ValueRange attackMs { 0.1f, 500.0f };
inline constexpr ValueRange releaseMs { 10.0f, 2000.0f };
inline constexpr ValueRange feedbackHpfCutoffHz { 10.0f, 5000.0f };
} // namespace ParameterRange

/** The `sync_rate` index, 0 to 6, as a length in beats (quarter notes). */
namespace SyncRate
{
inline constexpr int numRates = 7;

/** Beats per oscillator cycle: 1/4 note up to 16 bars. */
inline constexpr std::array<double, numRates> oscillatorBeatsTable { 1.0, 2.0, 4.0, 8.0, 16.0, 32.0, 64.0 };

/** Beats per vowel step: 1/16 up to one bar; the triplets are the decimal constants the sound was tuned with. */
inline constexpr std::array<double, numRates> vowelStepBeatsTable { 0.25, 0.3333, 0.5, 0.6667, 1.0, 2.0, 4.0 };

// An index outside the tables: the engine falls back to one bar per cycle and an eighth note per step,
// while the display animates at four bars per cycle.
inline constexpr double engineFallbackOscillatorBeats = 4.0;
inline constexpr double engineFallbackVowelStepBeats = 0.5;
inline constexpr double displayFallbackOscillatorBeats = 16.0;

constexpr double beatsAt (const std::array<double, numRates>& table, int index, double fallback) noexcept
{
    return index >= 0 && index < numRates ? table[(std::size_t) index] : fallback;
}
} // namespace SyncRate
} // namespace ovalmist
