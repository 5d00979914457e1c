// SPDX-License-Identifier: MIT
// Decimal literal conversion: an exact fast path and a correctly rounded general one.
#include "engine/decimal.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// 10^0 .. 10^27 are exact in extended precision (5^27 < 2^64), so each product below is too.
constexpr int MaxExactPower = 27;
constexpr auto PowersOfTen = [] {
    std::array<TExtended, MaxExactPower + 1> p {};
    std::uint64_t five = 1;
    for (std::size_t i = 0; i < p.size(); ++i, five *= 5) {
        int zeros = 0;
        while (!((five << zeros) >> 63))
            ++zeros;
        p[i] = TExtended::FromBits(
            static_cast<std::uint16_t>(TExtended::Bias + 63 - zeros + int(i)), five << zeros);
    }
    return p;
}();
constexpr int MaxExactDigits = 19; // any 19 digits fit a 64-bit integer

// Every midpoint between neighbouring extended values at magnitudes from 1e-60 to 1e60 has
// fewer significant decimal digits than this, so cutting the digits here and standing a '1'
// for whatever nonzero rest was cut keeps the rounding decision. Outside those magnitudes
// the value only has to land beyond the Real48 range on the right side.
constexpr int KeptDigits = 400;
constexpr std::int64_t ExponentCap = 1'000'000'000'000;
// Values from 10^60 on are given as infinity, those below 10^-60 as 0: both lie far beyond
// the Real48 range, where the engine makes them the overflow failure and 0.
constexpr std::int64_t RangeDigits = 60;

// A natural number in 32-bit words, least significant first; only what the conversion needs.
struct TBig {
    std::vector<std::uint32_t> W;

    void MulAdd(std::uint32_t factor, std::uint32_t add)
    {
        std::uint64_t carry = add;
        for (auto& w : W) {
            carry += std::uint64_t(w) * factor;
            w = std::uint32_t(carry);
            carry >>= 32;
        }
        if (carry)
            W.push_back(std::uint32_t(carry));
    }
    int Bits() const
    {
        if (W.empty())
            return 0;
        int n = 32 * int(W.size() - 1);
        for (std::uint32_t top = W.back(); top; top >>= 1)
            ++n;
        return n;
    }
    bool Bit(int i) const
    {
        return i >= 0 && i / 32 < int(W.size()) && ((W[std::size_t(i / 32)] >> (i % 32)) & 1);
    }
    bool AnyBelow(int n) const
    {
        for (int i = 0; i < n && i / 32 < int(W.size()); i += 32)
            if (n - i >= 32 ? W[std::size_t(i / 32)] != 0
                            : (W[std::size_t(i / 32)] & ((1u << (n - i)) - 1)) != 0)
                return true;
        return false;
    }
    void ShiftLeft(int n)
    {
        W.insert(W.begin(), std::size_t(n / 32), 0);
        if (n % 32) {
            std::uint32_t carry = 0;
            for (auto& w : W) {
                const std::uint32_t next = w >> (32 - n % 32);
                w = (w << (n % 32)) | carry;
                carry = next;
            }
            if (carry)
                W.push_back(carry);
        }
    }
    void ShiftRightOne()
    {
        for (std::size_t i = 0; i < W.size(); ++i)
            W[i] = (W[i] >> 1) | (i + 1 < W.size() ? W[i + 1] << 31 : 0);
        while (!W.empty() && W.back() == 0)
            W.pop_back();
    }
    bool Less(const TBig& b) const
    {
        if (W.size() != b.W.size())
            return W.size() < b.W.size();
        for (std::size_t i = W.size(); i-- > 0;)
            if (W[i] != b.W[i])
                return W[i] < b.W[i];
        return false;
    }
    void Subtract(const TBig& b) // b <= *this
    {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < W.size(); ++i) {
            std::int64_t d = std::int64_t(W[i]) - (i < b.W.size() ? b.W[i] : 0) - borrow;
            borrow = d < 0;
            W[i] = std::uint32_t(d + (borrow << 32));
        }
        while (!W.empty() && W.back() == 0)
            W.pop_back();
    }
    // The value's top 64 bits, the next bit and whether any lower bit is set, times 2^exponent.
    TExtended Round(bool sticky, int exponentOffset) const
    {
        const int n = Bits();
        std::uint64_t sig = 0;
        for (int i = 0; i < 64; ++i)
            sig = (sig << 1) | Bit(n - 1 - i);
        return PackExtended(false, n - 1 + exponentOffset, sig, Bit(n - 65), sticky || AnyBelow(n - 65));
    }
};

TBig PowerOfTen(int n)
{
    TBig p { { 1 } };
    for (; n >= 9; n -= 9)
        p.MulAdd(1'000'000'000, 0);
    for (; n > 0; --n)
        p.MulAdd(10, 0);
    return p;
}

// digits * 10^scale rounded once to the 64-bit significand, for |value| within 10^+-60.
TExtended RoundDecimal(const char* digits, int count, int scale)
{
    TBig n;
    for (int i = 0; i < count; ++i)
        n.MulAdd(10, std::uint32_t(digits[i] - '0'));
    if (scale >= 0) {
        const TBig p = PowerOfTen(scale);
        TBig product;
        product.W.assign(n.W.size() + p.W.size(), 0);
        for (std::size_t i = 0; i < n.W.size(); ++i) {
            std::uint64_t carry = 0;
            for (std::size_t j = 0; j < p.W.size(); ++j) {
                carry += std::uint64_t(n.W[i]) * p.W[j] + product.W[i + j];
                product.W[i + j] = std::uint32_t(carry);
                carry >>= 32;
            }
            product.W[i + p.W.size()] = std::uint32_t(carry);
        }
        while (!product.W.empty() && product.W.back() == 0)
            product.W.pop_back();
        return product.Round(false, 0);
    }
    // n * 2^k / 10^-scale with a quotient of at least 66 bits, by shift and subtract.
    TBig d = PowerOfTen(-scale);
    const int k = std::max(0, 68 + d.Bits() - n.Bits());
    n.ShiftLeft(k);
    const int quotientBits = n.Bits() - d.Bits() + 1;
    d.ShiftLeft(quotientBits - 1);
    TBig q;
    for (int i = quotientBits - 1; i >= 0; --i) {
        q.ShiftLeft(1);
        if (q.W.empty())
            q.W.push_back(0);
        if (!n.Less(d)) {
            n.Subtract(d);
            q.W[0] |= 1;
        }
        d.ShiftRightOne();
    }
    while (!q.W.empty() && q.W.back() == 0)
        q.W.pop_back();
    return q.Round(!n.W.empty(), -k);
}

// Reads what follows the digits: nothing, or 'E' with an optional sign and at least one digit.
// Huge exponents saturate; they lie far beyond the extended range anyway.
bool ReadExponent(const char* p, const char* end, std::int64_t& exponent)
{
    exponent = 0;
    if (p == end)
        return true;
    if (*p != 'E' && *p != 'e')
        return false;
    ++p;
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-'))
        negative = *p++ == '-';
    if (p == end)
        return false;
    for (; p != end; ++p) {
        if (!IsDigit(*p))
            return false;
        if (exponent < ExponentCap)
            exponent = exponent * 10 + (*p - '0');
    }
    if (negative)
        exponent = -exponent;
    return true;
}

// int(digits) * 10^scale, with one correctly rounded operation on exact operands.
TExtended ScaleExactly(std::uint64_t digits, std::int64_t scale)
{
    const TExtended x = FromUint64(digits);
    return scale >= 0 ? x * PowersOfTen[std::size_t(scale)] : x / PowersOfTen[std::size_t(-scale)];
}

// Any number of digits, any exponent: the significant digits, cut with a sticky digit,
// rounded once with integer arithmetic.
bool ConvertGeneral(const char* begin, const char* end, TExtended& value)
{
    char digits[KeptDigits + 2];
    int kept = 0;
    bool cutNonzero = false;
    std::int64_t scale = 0; // value = int(digits) * 10^scale
    bool point = false;
    const char* p = begin;
    for (; p != end; ++p) {
        const char c = *p;
        if (c == '.') {
            if (point)
                return false;
            point = true;
        } else if (!IsDigit(c)) {
            break;
        } else if (kept == 0 && c == '0') {
            scale -= point; // a leading zero
        } else if (kept < KeptDigits) {
            digits[kept++] = c;
            scale -= point;
        } else {
            cutNonzero |= c != '0';
            scale += !point;
        }
    }
    std::int64_t exponent = 0;
    if (!ReadExponent(p, end, exponent))
        return false;
    if (kept == 0) { // also a lone '.': "." and ".E3" are 0
        value = {};
        return true;
    }
    scale += exponent;
    // Trailing zeros move into the scale, which may open the exact path ("1E30" written out).
    while (kept > 1 && digits[kept - 1] == '0' && !cutNonzero) {
        --kept;
        ++scale;
    }
    if (kept <= MaxExactDigits && !cutNonzero && scale >= -MaxExactPower && scale <= MaxExactPower) {
        std::uint64_t m = 0;
        for (int i = 0; i < kept; ++i)
            m = m * 10 + static_cast<std::uint64_t>(digits[i] - '0');
        value = ScaleExactly(m, scale);
        return true;
    }
    const std::int64_t magnitude = kept + scale; // the value lies in [10^(magnitude-1), 10^magnitude)
    if (magnitude > RangeDigits || magnitude < -RangeDigits) {
        value = magnitude > 0 ? ExtendedInfinity : TExtended {};
        return true;
    }
    if (cutNonzero) {
        digits[kept++] = '1';
        --scale;
    }
    value = RoundDecimal(digits, kept, static_cast<int>(scale));
    return true;
}

} // namespace

bool ConvertDecimal(const char* begin, const char* end, TExtended& value)
{
    // Typed numbers have at most 19 significant digits and a small exponent: read them in one
    // scan into a 64-bit integer. Everything else goes the general way.
    std::uint64_t m = 0;
    int significant = 0;
    std::int64_t scale = 0;
    bool point = false;
    const char* p = begin;
    for (; p != end; ++p) {
        const char c = *p;
        if (IsDigit(c)) {
            if (significant == MaxExactDigits)
                return ConvertGeneral(begin, end, value);
            if (m != 0 || c != '0') {
                m = m * 10 + static_cast<std::uint64_t>(c - '0');
                ++significant;
            }
            scale -= point;
        } else if (c == '.') {
            if (point)
                return false;
            point = true;
        } else {
            break;
        }
    }
    std::int64_t exponent = 0;
    if (!ReadExponent(p, end, exponent))
        return false;
    if (m == 0) {
        value = {};
        return true;
    }
    scale += exponent;
    if (scale < -MaxExactPower || scale > MaxExactPower)
        return ConvertGeneral(begin, end, value);
    value = ScaleExactly(m, scale);
    return true;
}
