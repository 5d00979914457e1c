// SPDX-License-Identifier: MIT
// Conversions between Real48 and the 80-bit extended type.
#include "engine/real48.h"

#include "engine/matherror.h"

namespace {

constexpr int ExtendedBias = 16383;
constexpr int Real48Bias = 129;

} // namespace

void ThrowReal48Overflow()
{
    throw EOverflow();
}

TExtended Real48ToExtended(Real48 value)
{
    const auto& b = value.Bytes;
    if (b[0] == 0)
        return {};
    std::uint64_t fraction = b[5] & 0x7F;
    for (int i = 4; i >= 1; --i)
        fraction = (fraction << 8) | b[i];
    // The 39 fraction bits sit right below the explicit integer bit of the extended significand.
    return TExtended::FromBits(
        static_cast<std::uint16_t>((b[5] & 0x80 ? 0x8000 : 0) | (b[0] - Real48Bias + ExtendedBias)),
        (std::uint64_t { 1 } << 63) | (fraction << 24));
}

Real48 ExtendedToReal48(TExtended value)
{
    const TExtended bits = RoundToReal48(value);
    Real48 result;
    if (bits.IsZero())
        return result; // the single zero: all six bytes 0, sign dropped
    const std::uint64_t fraction = (bits.Significand >> 24) & ((std::uint64_t { 1 } << 39) - 1);
    result.Bytes[0] = static_cast<std::uint8_t>((bits.SignExponent & 0x7FFF) - ExtendedBias + Real48Bias);
    for (int i = 1; i <= 4; ++i)
        result.Bytes[i] = static_cast<std::uint8_t>(fraction >> (8 * (i - 1)));
    result.Bytes[5] = static_cast<std::uint8_t>((fraction >> 32) | (bits.SignExponent & 0x8000 ? 0x80 : 0));
    return result;
}
