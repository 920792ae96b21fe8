#pragma once

#include <bit>
#include <cstdint>

/** exp2 and log2 without branches or library calls, so block loops that use them vectorise. Plain
    multiplies and adds in a fixed order: every instruction-set build rounds them alike. */
namespace ovalmist::polynomial
{
/** 2^y for |y| < 100, accurate to a few float ulps. */
inline float exp2 (float y) noexcept
{
    const int n = (int) (y + 128.5f) - 128;
    const float r = (y - (float) n) * 0.69314718f;
    float p = 1.0f / 5040.0f;
    p = p * r + 1.0f / 720.0f;
    p = p * r + 1.0f / 120.0f;
    p = p * r + 1.0f / 24.0f;
    p = p * r + 1.0f / 6.0f;
    p = p * r + 0.5f;
    p = p * r + 1.0f;
    p = p * r + 1.0f;
    return p * std::bit_cast<float> ((std::int32_t) ((n + 127) << 23));
}

/** log2 v for normal positive v, within a few float ulps of the exponent plus log2 of the mantissa
    taken in [sqrt 1/2, sqrt 2): 2 atanh s / ln 2 with s = (m - 1) / (m + 1), |s| < 0.172. */
inline float log2 (float v) noexcept
{
    const auto bits = std::bit_cast<std::int32_t> (v);
    const std::int32_t mantissaBits = (bits & 0x007fffff) | 0x3f800000;
    const float m = std::bit_cast<float> (mantissaBits);
    const bool high = m > 1.41421356f;
    const float folded = high ? 0.5f * m : m;
    const float exponent = (float) (((bits >> 23) & 0xff) - 127) + (high ? 1.0f : 0.0f);
    const float s = (folded - 1.0f) / (folded + 1.0f);
    const float s2 = s * s;
    float p = 1.0f / 9.0f;
    p = p * s2 + 1.0f / 7.0f;
    p = p * s2 + 1.0f / 5.0f;
    p = p * s2 + 1.0f / 3.0f;
    p = p * s2 + 1.0f;
    return exponent + 2.88539008f * (s * p);
}
} // namespace ovalmist::polynomial
