// SPDX-License-Identifier: MIT
// The engine's extended type: the 80-bit extended format's fields and rounding, computed with
// integer arithmetic, so every machine gives the same bits.
#pragma once

#include "engine/uint128.h"

#include <cstdint>

// A 64-bit significand with an explicit integer bit and a 15-bit exponent biased by 16383
// beside the sign bit, as the 80-bit format lays them out. Every operation rounds to the
// nearest, ties to even. A result beyond the largest finite value is an infinity; one below
// the smallest normal value (2^-16382) is 0 (the engine turns everything below 2^-128 into
// 0 anyway). Infinity minus infinity, 0 times infinity, 0/0 and infinity/infinity give the
// default NaN; x/0 gives an infinity. Comparisons with a NaN are false, and -0 equals 0.
struct TExtended {
    std::uint64_t Significand = 0;
    std::uint16_t SignExponent = 0;

    static constexpr int Bias = 16383;
    static constexpr int MaxBiased = 0x7FFF;

    constexpr bool IsZero() const { return (SignExponent & 0x7FFF) == 0; }
    constexpr bool IsNegative() const { return SignExponent & 0x8000; }
    constexpr bool IsFinite() const { return (SignExponent & 0x7FFF) != MaxBiased; }
    constexpr bool IsNaN() const { return !IsFinite() && (Significand << 1) != 0; }
    // The unbiased exponent of the integer bit: the value is Significand * 2^(Exponent() - 63).
    constexpr int Exponent() const { return (SignExponent & 0x7FFF) - Bias; }

    static constexpr TExtended FromBits(std::uint16_t signExponent, std::uint64_t significand)
    {
        TExtended x;
        x.Significand = significand;
        x.SignExponent = signExponent;
        return x;
    }
};

constexpr TExtended ExtendedInfinity = TExtended::FromBits(0x7FFF, std::uint64_t { 1 } << 63);
constexpr TExtended ExtendedNaN = TExtended::FromBits(0xFFFF, std::uint64_t { 3 } << 62);
constexpr TExtended ExtendedOne = TExtended::FromBits(0x3FFF, std::uint64_t { 1 } << 63);

// Rounds negative * sig * 2^(exponent - 63) + the two dropped-bit flags to the nearest value.
// sig has its top bit set.
inline TExtended PackExtended(bool negative, int exponent, std::uint64_t sig, bool round, bool sticky)
{
    if (round && (sticky || (sig & 1))) {
        if (++sig == 0) {
            sig = std::uint64_t { 1 } << 63;
            ++exponent;
        }
    }
    const int biased = exponent + TExtended::Bias;
    const std::uint16_t sign = negative ? 0x8000 : 0;
    if (biased >= TExtended::MaxBiased)
        return TExtended::FromBits(sign | 0x7FFF, std::uint64_t { 1 } << 63);
    if (biased <= 0)
        return TExtended::FromBits(sign, 0);
    return TExtended::FromBits(static_cast<std::uint16_t>(sign | biased), sig);
}

TExtended FromInt64(std::int64_t value);
TExtended FromUint64(std::uint64_t value);
// Towards zero; the value must lie inside the type's range.
std::int64_t TruncToInt64(TExtended value);

TExtended operator+(TExtended a, TExtended b);
TExtended operator-(TExtended a, TExtended b);
TExtended MultiplySpecial(TExtended a, TExtended b);

inline TExtended operator*(TExtended a, TExtended b)
{
    const int ea = a.SignExponent & 0x7FFF, eb = b.SignExponent & 0x7FFF;
    if (ea == 0 || eb == 0 || ea == TExtended::MaxBiased || eb == TExtended::MaxBiased)
        return MultiplySpecial(a, b); // zeros, infinities and NaNs
    const bool negative = (a.SignExponent ^ b.SignExponent) & 0x8000;
    TUInt128 p = Multiply(a.Significand, b.Significand);
    int exponent = ea + eb - 2 * TExtended::Bias + 1;
    if (!(p.Hi >> 63)) {
        p = ShiftLeft(p, 1);
        --exponent;
    }
    return PackExtended(negative, exponent, p.Hi, p.Lo >> 63, (p.Lo << 1) != 0);
}
TExtended operator/(TExtended a, TExtended b);

constexpr TExtended operator-(TExtended a)
{
    a.SignExponent ^= 0x8000;
    return a;
}

constexpr TExtended Fabs(TExtended a)
{
    a.SignExponent &= 0x7FFF;
    return a;
}

int CompareSpecial(TExtended a, TExtended b);

// -1, 0 or 1; 2 when either is a NaN.
inline int Compare(TExtended a, TExtended b)
{
    const int ea = a.SignExponent & 0x7FFF, eb = b.SignExponent & 0x7FFF;
    if (ea == TExtended::MaxBiased || eb == TExtended::MaxBiased)
        return CompareSpecial(a, b);
    const bool na = a.SignExponent & 0x8000, nb = b.SignExponent & 0x8000;
    if (ea == 0 || eb == 0) // either is zero, of either sign
        return ea == eb ? 0 : (ea == 0 ? (nb ? 1 : -1) : (na ? -1 : 1));
    if (na != nb)
        return na ? -1 : 1;
    const int magnitude = ea != eb
        ? (ea < eb ? -1 : 1)
        : (a.Significand == b.Significand ? 0 : (a.Significand < b.Significand ? -1 : 1));
    return na ? -magnitude : magnitude;
}

inline bool operator==(TExtended a, TExtended b)
{
    return Compare(a, b) == 0;
}
inline bool operator<(TExtended a, TExtended b)
{
    return Compare(a, b) == -1;
}
inline bool operator>(TExtended a, TExtended b)
{
    return Compare(a, b) == 1;
}
inline bool operator<=(TExtended a, TExtended b)
{
    const int c = Compare(a, b);
    return c == -1 || c == 0;
}
inline bool operator>=(TExtended a, TExtended b)
{
    const int c = Compare(a, b);
    return c == 1 || c == 0;
}

// Whole values: towards zero, towards minus infinity, to the nearest with ties to even.
TExtended Trunc(TExtended a);
TExtended Floor(TExtended a);
TExtended NearbyInt(TExtended a);
