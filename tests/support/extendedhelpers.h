// SPDX-License-Identifier: MIT
// Test literals as the engine's extended type.
#pragma once

#include "engine/extended.h"

#include <cmath>
#include <cstdint>

// A long double (a test's literal) as the engine's extended type, rounded to 64 significant
// bits where the platform's long double has more; exact where it has 64 or fewer.
inline TExtended Ext(long double x)
{
    if (std::isnan(x))
        return ExtendedNaN;
    if (std::isinf(x))
        return x < 0 ? -ExtendedInfinity : ExtendedInfinity;
    if (x == 0.0L)
        return std::signbit(x) ? -TExtended {} : TExtended {};
    int exponent = 0;
    const long double scaled = std::ldexp(std::frexp(std::fabs(x), &exponent), 64);
    const long double whole = std::floor(scaled);
    const long double rest = scaled - whole;
    const std::uint64_t significand = static_cast<std::uint64_t>(whole);
    return PackExtended(x < 0, exponent - 1, significand, rest >= 0.5L, rest != 0.5L);
}
