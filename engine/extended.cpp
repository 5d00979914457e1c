// SPDX-License-Identifier: MIT
// The extended type's arithmetic on its significands, exact before the one rounding.
#include "engine/extended.h"

namespace {

// Adds, subtracts, multiplies, divides, compares and rounds to whole numbers values held as a
// sign-and-exponent word and a 64-bit significand. The arithmetic first settles NaN, infinity and
// zero, because the integer steps after that need finite operands whose top significand bit is
// set. Sums and products are then formed in 128 bits and go through PackWide, while a quotient
// goes straight to PackExtended with its round and sticky bits.
constexpr std::uint64_t TopBit = std::uint64_t { 1 } << 63;

// Rounds a 128-bit significand with its top bit set, plus a sticky flag, to 64 bits.
TExtended PackWide(bool negative, int exponent, TUInt128 sig, bool sticky)
{
    return PackExtended(negative, exponent, sig.Hi, sig.Lo >> 63, sticky || (sig.Lo << 1) != 0);
}

TExtended Signed(TExtended magnitude, bool negative)
{
    // The old sign is replaced, not combined, so Sum can pass b with its own sign still in place.
    magnitude.SignExponent
        = static_cast<std::uint16_t>((magnitude.SignExponent & 0x7FFF) | (negative ? 0x8000 : 0));
    return magnitude;
}

bool MagnitudeLess(TExtended a, TExtended b)
{
    // Comparing exponents first is enough because significands are normalized; NaN must be ruled
    // out beforehand.
    return (a.SignExponent & 0x7FFF) < (b.SignExponent & 0x7FFF)
        || ((a.SignExponent & 0x7FFF) == (b.SignExponent & 0x7FFF) && a.Significand < b.Significand);
}

// a + b with b's sign given apart (flipped for a subtraction).
TExtended Sum(TExtended a, TExtended b, bool negB)
{
    bool negA = a.IsNegative();
    if (a.IsNaN() || b.IsNaN())
        return ExtendedNaN;
    if (!a.IsFinite() || !b.IsFinite()) {
        if (!a.IsFinite() && !b.IsFinite())
            return negA == negB ? a : ExtendedNaN;
        return a.IsFinite() ? Signed(b, negB) : a;
    }
    // Two zeros give -0 only when both count as negative.
    if (b.IsZero())
        return a.IsZero() ? Signed(a, negA && negB) : a;
    if (a.IsZero())
        return Signed(b, negB);
    // The larger magnitude goes first, so the shift is not negative and Sub cannot wrap. The signs
    // are swapped too, since b's effective sign lives in negB.
    if (MagnitudeLess(a, b)) {
        const TExtended t = a;
        a = b;
        b = t;
        const bool n = negA;
        negA = negB;
        negB = n;
    }
    const int shift = a.Exponent() - b.Exponent();
    const TUInt128 x { a.Significand, 0 };
    TUInt128 y { b.Significand, 0 };
    bool sticky = false;
    if (shift >= 128) {
        y = {};
        sticky = true;
    } else if (shift > 0) {
        // Must be read before y is shifted. With a shift of 70, the lowest 6 bits of b's
        // significand drop out, and shifting left by 58 leaves just those to test.
        sticky = !IsZero(ShiftLeft(y, 128 - shift));
        y = ShiftRight(y, shift);
    }
    // The dropped bits of y jammed into its last bit: 64 guard bits keep the rounding exact.
    y.Lo |= sticky;
    int exponent = a.Exponent();
    if (negA == negB) {
        TUInt128 s = Add(x, y);
        // A wrapped sum is smaller than x. For 1 + 1 it wraps to 0; restoring the top bit and
        // raising the exponent to 1 gives 2.
        if (Less(s, x)) { // a carry out of the top
            const bool lost = s.Lo & 1;
            s = ShiftRight(s, 1);
            s.Hi |= TopBit;
            s.Lo |= lost;
            ++exponent;
        }
        return PackWide(negA, exponent, s, false);
    }
    TUInt128 d = Sub(x, y);
    if (IsZero(d))
        return TExtended {}; // exact cancellation is +0
    // For 1 - 0.75 two leading zeros appear, so the exponent falls from 0 to -2, giving 0.25.
    const int zeros = LeadingZeros(d);
    d = ShiftLeft(d, zeros);
    return PackWide(negA, exponent - zeros, d, false);
}

} // namespace

TExtended FromUint64(std::uint64_t value)
{
    if (value == 0)
        return {};
    const int zeros = LeadingZeros(value);
    // Always exact: 5 has 61 leading zeros, so its exponent is 2 and its significand stands for
    // 1.25.
    return TExtended::FromBits(static_cast<std::uint16_t>(TExtended::Bias + 63 - zeros), value << zeros);
}

TExtended FromInt64(std::int64_t value)
{
    // Negating as unsigned keeps the most negative value, -2^63, from overflowing.
    const std::uint64_t magnitude
        = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const TExtended x = FromUint64(magnitude);
    return value < 0 ? -x : x;
}

std::int64_t TruncToInt64(TExtended value)
{
    const int e = value.Exponent();
    if (value.IsZero() || e < 0)
        return 0;
    // From exponent 63 on the significand is taken unshifted, so callers must keep the value
    // within the signed 64-bit range.
    const std::uint64_t magnitude = e >= 63 ? value.Significand : value.Significand >> (63 - e);
    return value.IsNegative() ? static_cast<std::int64_t>(0 - magnitude)
                              : static_cast<std::int64_t>(magnitude);
}

TExtended operator+(TExtended a, TExtended b)
{
    return Sum(a, b, b.IsNegative());
}

TExtended operator-(TExtended a, TExtended b)
{
    return Sum(a, b, !b.IsNegative());
}

// Takes ordinary finite operands as well as the special ones.
TExtended MultiplySpecial(TExtended a, TExtended b)
{
    const bool negative = a.IsNegative() != b.IsNegative();
    if (a.IsNaN() || b.IsNaN())
        return ExtendedNaN;
    if (!a.IsFinite() || !b.IsFinite())
        return a.IsZero() || b.IsZero() ? ExtendedNaN : Signed(ExtendedInfinity, negative);
    if (a.IsZero() || b.IsZero())
        return TExtended::FromBits(negative ? 0x8000 : 0, 0);
    TUInt128 p = Multiply(a.Significand, b.Significand);
    // The product of two normalized significands has its top bit at 127 or 126. The +1 assumes
    // 127, as in 1.5 * 1.5; for 1 * 1 the shift below takes it back.
    int exponent = a.Exponent() + b.Exponent() + 1;
    if (!(p.Hi & TopBit)) {
        p = ShiftLeft(p, 1);
        --exponent;
    }
    return PackWide(negative, exponent, p, false);
}

TExtended operator/(TExtended a, TExtended b)
{
    const bool negative = a.IsNegative() != b.IsNegative();
    if (a.IsNaN() || b.IsNaN())
        return ExtendedNaN;
    if (!a.IsFinite())
        return b.IsFinite() ? Signed(ExtendedInfinity, negative) : ExtendedNaN;
    if (!b.IsFinite())
        return TExtended::FromBits(negative ? 0x8000 : 0, 0);
    if (b.IsZero())
        return a.IsZero() ? ExtendedNaN : Signed(ExtendedInfinity, negative);
    if (a.IsZero())
        return TExtended::FromBits(negative ? 0x8000 : 0, 0);
    // (a << 63) / b, or (a << 64) / b when a's significand is the smaller: a 64-bit quotient
    // with its top bit set; the remainder says whether anything below the round bit is left.
    int exponent = a.Exponent() - b.Exponent();
    // Halving a keeps the high word below the divisor, so the quotient fits 64 bits.
    TUInt128 n { a.Significand >> 1, a.Significand << 63 };
    if (a.Significand < b.Significand) {
        n = { a.Significand, 0 };
        --exponent;
    }
    std::uint64_t remainder = 0;
    const std::uint64_t q = Divide(n, b.Significand, remainder);
    // The round bit: 2 * remainder against the divisor, without overflowing a word.
    const bool round = remainder >= b.Significand - remainder;
    // An exact tie leaves sticky clear, so PackExtended can tell it from a value above the half.
    const bool sticky = round ? remainder != b.Significand - remainder : remainder != 0;
    return PackExtended(negative, exponent, q, round, sticky);
}

int CompareSpecial(TExtended a, TExtended b)
{
    // 2 means unordered, distinct from the -1, 0 and 1 of ordered operands.
    if (a.IsNaN() || b.IsNaN())
        return 2;
    if (a.IsZero() && b.IsZero())
        return 0;
    if (a.IsNegative() != b.IsNegative())
        return a.IsNegative() ? -1 : 1;
    const int magnitude = MagnitudeLess(a, b) ? -1 : (MagnitudeLess(b, a) ? 1 : 0);
    return a.IsNegative() ? -magnitude : magnitude;
}

TExtended Trunc(TExtended a)
{
    const int e = a.Exponent();
    if (!a.IsFinite() || a.IsZero() || e >= 63)
        return a;
    // The sign survives, so -0.5 becomes -0.
    if (e < 0)
        return TExtended::FromBits(a.SignExponent & 0x8000, 0);
    // Clears the bits below the unit bit: 5.75 has exponent 2, so bits 60 to 0 go and 5 remains.
    a.Significand &= ~((TopBit >> e) - 1) | (TopBit >> e);
    return a;
}

TExtended Floor(TExtended a)
{
    const TExtended t = Trunc(a);
    // Truncation moves negative fractions up, so -2.5 gives -2 and needs one less, -3.
    return a.IsNegative() && t != a ? t - ExtendedOne : t;
}

TExtended NearbyInt(TExtended a)
{
    // From exponent 63 on there are no fraction bits, and returning here keeps the shifts below in
    // range.
    const int e = a.Exponent();
    if (!a.IsFinite() || a.IsZero() || e >= 63)
        return a;
    const bool negative = a.IsNegative();
    // The whole part and the fraction's first bit and rest.
    std::uint64_t whole = 0;
    bool half = false, rest = false;
    if (e >= 0) {
        whole = a.Significand >> (63 - e);
        const std::uint64_t fraction = a.Significand << (e + 1);
        half = fraction >> 63;
        rest = (fraction << 1) != 0;
    } else if (e == -1) {
        // In [0.5, 1) the significand's top bit is itself the half.
        half = true;
        rest = (a.Significand << 1) != 0;
    } else {
        rest = true;
    }
    // Ties go to even: 2.5 stays 2, 3.5 becomes 4, and 0.5 becomes 0.
    if (half && (rest || (whole & 1)))
        ++whole;
    const TExtended r = FromUint64(whole);
    return Signed(r, negative);
}
