// SPDX-License-Identifier: MIT
// The engine's 6-byte real and its two conversions to and from extended precision.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
    "long double must be the 80-bit extended type with a 64-bit significand");

// Byte 0 the exponent biased by 129 (0 means zero), bytes 1..5 the 39 fraction bits
// least significant first, bit 7 of byte 5 the sign.
struct Real48 {
    std::array<std::uint8_t, 6> Bytes {};

    friend bool operator==(const Real48&, const Real48&) = default;
};

// Largest and smallest magnitudes: (2 - 2^-39) * 2^126 and 2^-128.
constexpr long double MaxReal48 = 0x1.fffffffffep126L;
constexpr long double MinReal48 = 0x1p-128L;

// Exact; an exponent byte of 0 gives 0.
long double Real48ToExtended(Real48 value);

// Rounds the 64-bit significand to 40 bits by adding the first dropped bit; a biased
// exponent of 0 or less gives zero, above 255 (infinities and NaN too) throws EOverflow.
Real48 ExtendedToReal48(long double value);

[[noreturn]] void ThrowReal48Overflow();

// The round trip every kept value of the engine goes through, done on the bits of the
// extended value (64-bit significand with explicit integer bit, 15-bit exponent biased
// by 16383, sign), because the grammar calls it after every single operation.
inline long double RoundToReal48(long double value)
{
    struct {
        std::uint64_t Significand;
        std::uint16_t SignExponent;
    } bits;
    std::memcpy(&bits, &value, 10);
    int exponent = bits.SignExponent & 0x7FFF;
    if (exponent == 0x7FFF)
        ThrowReal48Overflow();
    if (exponent == 0 || !(bits.Significand >> 63))
        return 0.0L; // zero and denormals lie far below 2^-128
    std::uint64_t rounded = bits.Significand + (std::uint64_t { 1 } << 23);
    if (rounded < bits.Significand) { // the carry ran out of the top: 1.11...1 became 10.00...0
        rounded = std::uint64_t { 1 } << 63;
        ++exponent;
    }
    // Real48 exponent = extended exponent - 16383 + 129.
    const int biased = exponent - 16254;
    if (biased <= 0)
        return 0.0L;
    if (biased > 255)
        ThrowReal48Overflow();
    bits.Significand = rounded & ~((std::uint64_t { 1 } << 24) - 1);
    bits.SignExponent = static_cast<std::uint16_t>((bits.SignExponent & 0x8000) | exponent);
    long double result = 0.0L;
    std::memcpy(&result, &bits, 10);
    return result;
}
