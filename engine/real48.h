// SPDX-License-Identifier: MIT
// The engine's 6-byte real and its two conversions to and from extended precision.
#pragma once

#include "engine/extended.h"

#include <array>
#include <cmath>
#include <cstdint>

// Byte 0 the exponent biased by 129 (0 means zero), bytes 1..5 the 39 fraction bits
// least significant first, bit 7 of byte 5 the sign: defined by bytes, so the same on
// every byte order.
struct Real48 {
    std::array<std::uint8_t, 6> Bytes {};

    friend bool operator==(const Real48&, const Real48&) = default;
};

// Largest and smallest magnitudes: (2 - 2^-39) * 2^126 and 2^-128.
constexpr TExtended MaxReal48 = TExtended::FromBits(16383 + 126, 0xFFFFFFFFFF000000);
constexpr TExtended MinReal48 = TExtended::FromBits(16383 - 128, std::uint64_t { 1 } << 63);

// Exact; an exponent byte of 0 gives 0.
TExtended Real48ToExtended(Real48 value);

// Rounds the 64-bit significand to 40 bits by adding the first dropped bit; a biased
// exponent of 0 or less gives zero, above 255 (infinities and NaN too) throws EOverflow.
Real48 ExtendedToReal48(TExtended value);

// The value as the platform's long double, exact wherever long double has 40 significant
// bits and the exponent range of 2^+-128 (every platform): for comparisons with the C library.
inline long double Real48ToLongDouble(Real48 value)
{
    const TExtended x = Real48ToExtended(value);
    const long double m = static_cast<long double>(x.Significand >> 24);
    return x.IsZero() ? 0.0L : std::ldexp(x.IsNegative() ? -m : m, x.Exponent() - 39);
}

[[noreturn]] void ThrowReal48Overflow();

// The round trip every kept value of the engine goes through, done on the fields of the
// extended value, because the grammar calls it after every single operation.
inline TExtended RoundToReal48(TExtended value)
{
    int exponent = value.SignExponent & 0x7FFF;
    if (exponent == 0x7FFF)
        ThrowReal48Overflow();
    if (exponent == 0 || !(value.Significand >> 63))
        return {}; // zero and denormals lie far below 2^-128
    std::uint64_t rounded = value.Significand + (std::uint64_t { 1 } << 23);
    if (rounded < value.Significand) { // the carry ran out of the top: 1.11...1 became 10.00...0
        rounded = std::uint64_t { 1 } << 63;
        ++exponent;
    }
    // Real48 exponent = extended exponent - 16383 + 129.
    const int biased = exponent - 16254;
    if (biased <= 0)
        return {};
    if (biased > 255)
        ThrowReal48Overflow();
    return TExtended::FromBits(static_cast<std::uint16_t>((value.SignExponent & 0x8000) | exponent),
        rounded & ~((std::uint64_t { 1 } << 24) - 1));
}
