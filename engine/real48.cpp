// Conversions between Real48 and the 80-bit extended type.
#include "engine/real48.h"

#include "engine/matherror.h"

#include <cmath>

namespace {

constexpr int ExponentBias = 129;
constexpr std::uint64_t HiddenBit = std::uint64_t { 1 } << 39;

} // namespace

long double Real48ToExtended(Real48 value)
{
    const auto& b = value.Bytes;
    if (b[0] == 0)
        return 0.0L;
    std::uint64_t fraction = std::uint64_t(b[5] & 0x7F);
    for (int i = 4; i >= 1; --i)
        fraction = (fraction << 8) | b[i];
    // (1 + fraction / 2^39) * 2^(e - 129) is the 40-bit integer (2^39 + fraction) scaled by 2^(e - 129 - 39).
    const long double magnitude = std::ldexp(static_cast<long double>(HiddenBit | fraction), b[0] - ExponentBias - 39);
    return (b[5] & 0x80) ? -magnitude : magnitude;
}

Real48 ExtendedToReal48(long double value)
{
    if (std::isnan(value) || std::isinf(value))
        throw EOverflow();
    Real48 result;
    if (value == 0.0L)
        return result;
    int exponent = 0;
    const long double mantissa = std::frexp(std::fabs(value), &exponent); // in [0.5, 1)
    // mantissa * 2^64 is exact: it is the 64-bit significand with its top bit set.
    const auto significand = static_cast<std::uint64_t>(std::ldexp(mantissa, 64));
    std::uint64_t rounded = (significand >> 24) + ((significand >> 23) & 1);
    if (rounded >> 40) { // the carry ran out of the top: 1.111...1 became 10.000...0
        rounded >>= 1;
        ++exponent;
    }
    // |value| = rounded / 2^39 * 2^(exponent - 1), so the biased exponent is exponent - 1 + 129.
    const int biased = exponent - 1 + ExponentBias;
    if (biased <= 0)
        return result;
    if (biased > 255)
        throw EOverflow();
    const std::uint64_t fraction = rounded - HiddenBit;
    result.Bytes[0] = static_cast<std::uint8_t>(biased);
    for (int i = 1; i <= 4; ++i)
        result.Bytes[i] = static_cast<std::uint8_t>(fraction >> (8 * (i - 1)));
    result.Bytes[5] = static_cast<std::uint8_t>(((fraction >> 32) & 0x7F) | (std::signbit(value) ? 0x80 : 0));
    return result;
}
