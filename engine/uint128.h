// SPDX-License-Identifier: MIT
// A 128-bit unsigned integer of two 64-bit words: the compiler's own 128-bit type where it
// has one, 32-bit partial products where not (32-bit targets), with the same results.
#pragma once

#include <cstdint>

struct TUInt128 {
    std::uint64_t Hi = 0;
    std::uint64_t Lo = 0;

    friend constexpr bool operator==(const TUInt128&, const TUInt128&) = default;
};

constexpr bool IsZero(TUInt128 a)
{
    return (a.Hi | a.Lo) == 0;
}

constexpr bool Less(TUInt128 a, TUInt128 b)
{
    return a.Hi < b.Hi || (a.Hi == b.Hi && a.Lo < b.Lo);
}

constexpr TUInt128 Add(TUInt128 a, TUInt128 b)
{
    const std::uint64_t lo = a.Lo + b.Lo;
    return { a.Hi + b.Hi + (lo < a.Lo), lo };
}

constexpr TUInt128 Sub(TUInt128 a, TUInt128 b)
{
    return { a.Hi - b.Hi - (a.Lo < b.Lo), a.Lo - b.Lo };
}

// 0 <= n < 128
constexpr TUInt128 ShiftRight(TUInt128 a, int n)
{
    if (n == 0)
        return a;
    if (n >= 64)
        return { 0, a.Hi >> (n - 64) };
    return { a.Hi >> n, (a.Lo >> n) | (a.Hi << (64 - n)) };
}

constexpr TUInt128 ShiftLeft(TUInt128 a, int n)
{
    if (n == 0)
        return a;
    if (n >= 64)
        return { a.Lo << (n - 64), 0 };
    return { (a.Hi << n) | (a.Lo >> (64 - n)), a.Lo << n };
}

// Leading zero bits of a nonzero word.
constexpr int LeadingZeros(std::uint64_t a)
{
#if defined(__GNUC__)
    return __builtin_clzll(a);
#endif
    int n = 0;
    for (int step = 32; step > 0; step /= 2)
        if (a < (std::uint64_t { 1 } << (64 - step))) {
            n += step;
            a <<= step;
        }
    return n;
}

constexpr int LeadingZeros(TUInt128 a)
{
    return a.Hi ? LeadingZeros(a.Hi) : 64 + LeadingZeros(a.Lo);
}

// The full product of two words.
constexpr TUInt128 Multiply(std::uint64_t a, std::uint64_t b)
{
#ifdef __SIZEOF_INT128__
    __extension__ using Native = unsigned __int128;
    const Native p = Native(a) * b;
    return { std::uint64_t(p >> 64), std::uint64_t(p) };
#else
    const std::uint64_t a0 = a & 0xFFFFFFFF, a1 = a >> 32, b0 = b & 0xFFFFFFFF, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t middle = (p00 >> 32) + (p01 & 0xFFFFFFFF) + (p10 & 0xFFFFFFFF);
    return { p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & 0xFFFFFFFF) };
#endif
}

// The upper 128 bits of the 256-bit product, the lower partial products' carries included.
constexpr TUInt128 MultiplyHigh(TUInt128 a, TUInt128 b)
{
    const TUInt128 hh = Multiply(a.Hi, b.Hi);
    const TUInt128 hl = Multiply(a.Hi, b.Lo);
    const TUInt128 lh = Multiply(a.Lo, b.Hi);
    const TUInt128 ll = Multiply(a.Lo, b.Lo);
    const TUInt128 middle = Add(Add(TUInt128 { 0, hl.Lo }, TUInt128 { 0, lh.Lo }), TUInt128 { 0, ll.Hi });
    return Add(Add(hh, TUInt128 { 0, hl.Hi }), Add(TUInt128 { 0, lh.Hi }, TUInt128 { 0, middle.Hi }));
}

// a / d and the remainder, for a.Hi < d (so the quotient fits a word).
constexpr std::uint64_t Divide(TUInt128 a, std::uint64_t d, std::uint64_t& remainder)
{
#ifdef __SIZEOF_INT128__
    __extension__ using Native = unsigned __int128;
    const Native n = (Native(a.Hi) << 64) | a.Lo;
    remainder = std::uint64_t(n % d);
    return std::uint64_t(n / d);
#else
    std::uint64_t r = a.Hi, q = 0;
    for (int i = 63; i >= 0; --i) {
        const bool carry = r >> 63;
        r = (r << 1) | ((a.Lo >> i) & 1);
        if (carry || r >= d) {
            r -= d;
            q |= std::uint64_t { 1 } << i;
        }
    }
    remainder = r;
    return q;
#endif
}
