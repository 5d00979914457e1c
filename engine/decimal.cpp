// SPDX-License-Identifier: MIT
// Decimal literal conversion: an exact fast path and a correctly rounded general one.
#include "engine/decimal.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// 10^0 .. 10^27 are exact in extended precision (5^27 < 2^64), so each product below is too.
constexpr int MaxExactPower = 27;
constexpr auto PowersOfTen = [] {
    std::array<long double, MaxExactPower + 1> p {};
    p[0] = 1.0L;
    for (std::size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 10.0L;
    return p;
}();
constexpr int MaxExactDigits = 19; // any 19 digits fit a 64-bit integer

// Every midpoint between neighbouring extended values at magnitudes from 1e-60 to 1e60 has
// fewer significant decimal digits than this, so cutting the digits here and standing a '1'
// for whatever nonzero rest was cut keeps the rounding decision. Outside those magnitudes
// the value only has to land beyond the Real48 range on the right side.
constexpr int KeptDigits = 400;
constexpr std::int64_t ExponentCap = 1'000'000'000'000;
constexpr std::int64_t ExtendedRangeDigits = 5000; // 10^5000 is beyond extended either way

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
long double ScaleExactly(std::uint64_t digits, std::int64_t scale)
{
    const long double x = static_cast<long double>(digits);
    return scale >= 0 ? x * PowersOfTen[std::size_t(scale)] : x / PowersOfTen[std::size_t(-scale)];
}

// Any number of digits, any exponent: the significant digits, cut with a sticky digit,
// go to from_chars, which rounds correctly in the C locale whatever the process locale.
bool ConvertGeneral(const char* begin, const char* end, long double& value)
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
        value = 0.0L;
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
    if (magnitude > ExtendedRangeDigits || magnitude < -ExtendedRangeDigits) {
        value = magnitude > 0 ? std::numeric_limits<long double>::infinity() : 0.0L;
        return true;
    }
    if (cutNonzero) {
        digits[kept++] = '1';
        --scale;
    }
    char text[KeptDigits + 32];
    int length = 0;
    for (int i = 0; i < kept; ++i)
        text[length++] = digits[i];
    text[length++] = 'e';
    length = static_cast<int>(std::to_chars(text + length, text + sizeof text, scale).ptr - text);
    long double x = 0.0L;
    if (std::from_chars(text, text + length, x).ec == std::errc::result_out_of_range)
        x = magnitude > 0 ? std::numeric_limits<long double>::infinity() : 0.0L;
    value = x;
    return true;
}

} // namespace

bool ConvertDecimal(const char* begin, const char* end, long double& value)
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
        value = 0.0L;
        return true;
    }
    scale += exponent;
    if (scale < -MaxExactPower || scale > MaxExactPower)
        return ConvertGeneral(begin, end, value);
    value = ScaleExactly(m, scale);
    return true;
}
