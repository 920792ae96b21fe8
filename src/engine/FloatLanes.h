#pragma once

#include <cmath>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

/** Four floats in one SIMD register. The phaser runs its left and right channels in lanes 0 and 1
    (the level meters in all four), so one pass of each per-sample recursion serves both channels.
    Element-wise operators keep each lane's arithmetic identical to the same expression on floats. */
using FloatLanes = float __attribute__ ((vector_size (16)));
using IntLanes = std::int32_t __attribute__ ((vector_size (16)));

/** Eight floats: one AVX register, or two SSE registers in builds without AVX. */
using EightLanes = float __attribute__ ((vector_size (32)));

inline FloatLanes lanePair (float left, float right) noexcept
{
#if defined(__SSE2__)
    // One shuffle; the initialiser list would also clear lanes 2 and 3 with a further instruction.
    return _mm_unpacklo_ps (_mm_set_ss (left), _mm_set_ss (right));
#else
    return FloatLanes { left, right, 0.0f, 0.0f };
#endif
}

// The same helpers for floats and lanes let one template serve a single filter and several in lanes.
inline float absolute (float x) noexcept { return std::abs (x); }
inline FloatLanes absolute (FloatLanes x) noexcept { return (FloatLanes) ((IntLanes) x & 0x7fffffff); }

inline float squareRoot (float x) noexcept { return std::sqrt (x); }
inline FloatLanes squareRoot (FloatLanes x) noexcept
{
#if defined(__SSE2__)
    return _mm_sqrt_ps (x);
#else
    return FloatLanes { std::sqrt (x[0]), std::sqrt (x[1]), std::sqrt (x[2]), std::sqrt (x[3]) };
#endif
}

// Element by element, so each build's vectoriser picks its widest square root (the sources using
// this are compiled without errno for maths functions, so std::sqrt is the plain instruction).
// Always inlined: the compiler's note that eight-lane arguments pass differently with and without AVX does not apply.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"
__attribute__ ((always_inline)) inline EightLanes squareRoot (EightLanes x) noexcept
{
    EightLanes root {};
    for (int lane = 0; lane < 8; ++lane)
        root[lane] = std::sqrt (x[lane]);
    return root;
}
#pragma GCC diagnostic pop

/** True when every lane of x is below limit (false for NaN). */
inline bool allLanesBelow (FloatLanes x, float limit) noexcept
{
#if defined(__SSE2__)
    return _mm_movemask_ps ((__m128) (x < limit)) == 0xf;
#else
    const IntLanes below = x < limit;
    return (below[0] & below[1] & below[2] & below[3]) != 0;
#endif
}

/** Writes the four lanes to destination, which needs no particular alignment. */
inline void storeFour (float* destination, FloatLanes values) noexcept { __builtin_memcpy (destination, &values, sizeof (values)); }

// Lanes 0 and 1 of a, then lanes 0 and 1 of b.
inline FloatLanes lowerHalves (FloatLanes a, FloatLanes b) noexcept { return __builtin_shufflevector (a, b, 0, 1, 4, 5); }
