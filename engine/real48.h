// The engine's 6-byte real and its two conversions to and from extended precision.
#pragma once

#include <array>
#include <cstdint>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the 80-bit extended type with a 64-bit significand");

// Byte 0 the exponent biased by 129 (0 means zero), bytes 1..5 the 39 fraction bits
// least significant first, bit 7 of byte 5 the sign.
struct Real48 {
    std::array<std::uint8_t, 6> Bytes {};

    friend bool operator==(const Real48&, const Real48&) = default;
};

// Exact; an exponent byte of 0 gives 0.
long double Real48ToExtended(Real48 value);

// Rounds the 64-bit significand to 40 bits by adding the first dropped bit; a biased
// exponent of 0 or less gives zero, above 255 (infinities and NaN too) throws EOverflow.
Real48 ExtendedToReal48(long double value);

// The round trip every kept value of the engine goes through.
inline long double RoundToReal48(long double value) { return Real48ToExtended(ExtendedToReal48(value)); }
