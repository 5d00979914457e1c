// Decimal literal conversion: an exact fast path and a correctly rounded general one.
#include "engine/decimal.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// 10^0 .. 10^27 are exact in extended precision (5^27 < 2^64).
constexpr int MaxExactPower = 27;
constexpr long double PowersOfTen[] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
    1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L,
};

// Every midpoint between neighbouring extended values at magnitudes from 1e-60 to 1e60 has
// fewer significant decimal digits than this, so cutting the digits here and standing a '1'
// for whatever nonzero rest was cut keeps the rounding decision. Outside those magnitudes
// the value only has to land beyond the Real48 range on the right side.
constexpr int KeptDigits = 400;
constexpr std::int64_t ExponentCap = 1'000'000'000'000;
constexpr std::int64_t ExtendedRangeDigits = 5000; // 10^5000 is beyond extended either way

} // namespace

// The general conversion: any number of digits, any exponent.
static bool ConvertGeneral(const char* begin, const char* end, long double& value)
{
    const char* p = begin;
    // Significant digits: leading zeros dropped, at most KeptDigits kept.
    char digits[KeptDigits + 2];
    int kept = 0;
    bool cutNonzero = false;
    std::int64_t scale = 0; // value = 0.digits... scaled: int(digits) * 10^scale
    bool point = false;
    for (; p != end; ++p) {
        const char c = *p;
        if (c == '.') {
            if (point)
                return false;
            point = true;
            continue;
        }
        if (!IsDigit(c))
            break;
        if (kept == 0 && c == '0') {
            if (point)
                --scale;
            continue;
        }
        if (kept < KeptDigits) {
            digits[kept++] = c;
            if (point)
                --scale;
        } else {
            cutNonzero |= c != '0';
            if (!point)
                ++scale;
        }
    }
    // A lone '.' stands for 0: "." and ".E3" are 0.
    std::int64_t exponent = 0;
    if (p != end) {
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
    }
    if (kept == 0) {
        value = 0.0L;
        return true;
    }
    scale += exponent;
    // Trailing zeros move into the scale, which widens the exact path ("1E30" written out).
    while (kept > 1 && digits[kept - 1] == '0' && !cutNonzero) {
        --kept;
        ++scale;
    }
    if (kept <= 19 && !cutNonzero && scale >= -MaxExactPower && scale <= MaxExactPower) {
        std::uint64_t m = 0;
        for (int i = 0; i < kept; ++i)
            m = m * 10 + static_cast<std::uint64_t>(digits[i] - '0');
        const long double x = static_cast<long double>(m);
        value = scale >= 0 ? x * PowersOfTen[scale] : x / PowersOfTen[-scale];
        return true;
    }
    const std::int64_t magnitude = kept + scale; // the value lies in [10^(magnitude-1), 10^magnitude)
    if (magnitude > ExtendedRangeDigits) {
        value = std::numeric_limits<long double>::infinity();
        return true;
    }
    if (magnitude < -ExtendedRangeDigits) {
        value = 0.0L;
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
    const auto result = std::from_chars(text, text + length, x);
    if (result.ec == std::errc::result_out_of_range)
        x = magnitude > 0 ? std::numeric_limits<long double>::infinity() : 0.0L;
    value = x;
    return true;
}

bool ConvertDecimal(const char* begin, const char* end, long double& value)
{
    // Up to 19 significant digits fit a 64-bit integer exactly; with a power of ten of at most
    // 10^27 one correctly rounded multiplication or division gives the result. Typed numbers
    // take this path; everything else goes the general way.
    std::uint64_t m = 0;
    int significant = 0;
    std::int64_t scale = 0;
    bool point = false;
    const char* p = begin;
    for (; p != end; ++p) {
        const char c = *p;
        if (IsDigit(c)) {
            if (significant == 19)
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
    if (p != end) {
        if (*p != 'E' && *p != 'e')
            return false;
        ++p;
        bool negative = false;
        if (p != end && (*p == '+' || *p == '-'))
            negative = *p++ == '-';
        if (p == end)
            return false;
        int exponent = 0;
        for (; p != end; ++p) {
            if (!IsDigit(*p))
                return false;
            if (exponent > 100000)
                return ConvertGeneral(begin, end, value);
            exponent = exponent * 10 + (*p - '0');
        }
        scale += negative ? -exponent : exponent;
    }
    if (m == 0) {
        value = 0.0L;
        return true;
    }
    if (scale < -MaxExactPower || scale > MaxExactPower)
        return ConvertGeneral(begin, end, value);
    const long double x = static_cast<long double>(m);
    value = scale >= 0 ? x * PowersOfTen[scale] : x / PowersOfTen[-scale];
    return true;
}
