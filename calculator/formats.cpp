// SPDX-License-Identifier: MIT
// The general float and currency formats, worked on the exact binary value of a Real48.
#include "calculator/formats.h"

#include "engine/uint128.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <string_view>
#include <vector>

namespace {

#ifdef __SIZEOF_INT128__
__extension__ typedef unsigned __int128 TNative128;
#else
// 32-bit targets have no 128-bit integer: the operations used below, on two words.
class TNative128 {
public:
    constexpr TNative128(std::uint64_t value = 0)
        : V { 0, value }
    {
    }
    constexpr TNative128(TUInt128 value)
        : V(value)
    {
    }
    explicit constexpr operator std::uint64_t() const { return V.Lo; }

    friend TNative128 operator+(TNative128 a, TNative128 b) { return Add(a.V, b.V); }
    friend TNative128 operator-(TNative128 a, TNative128 b) { return Sub(a.V, b.V); }
    friend TNative128 operator*(TNative128 a, std::uint64_t b)
    {
        const TUInt128 low = Multiply(a.V.Lo, b);
        return TUInt128 { low.Hi + a.V.Hi * b, low.Lo };
    }
    friend TNative128 operator|(TNative128 a, TNative128 b)
    {
        return TUInt128 { a.V.Hi | b.V.Hi, a.V.Lo | b.V.Lo };
    }
    friend TNative128 operator<<(TNative128 a, int n) { return n >= 128 ? TUInt128 {} : ShiftLeft(a.V, n); }
    friend TNative128 operator>>(TNative128 a, int n) { return n >= 128 ? TUInt128 {} : ShiftRight(a.V, n); }
    TNative128& operator<<=(int n) { return *this = *this << n; }
    friend bool operator==(TNative128 a, TNative128 b) { return a.V == b.V; }
    friend bool operator<(TNative128 a, TNative128 b) { return Less(a.V, b.V); }
    friend bool operator>=(TNative128 a, TNative128 b) { return !Less(a.V, b.V); }
    // Restoring division, a bit at a time.
    static void Divide(TNative128 a, TNative128 b, TNative128& quotient, TNative128& remainder)
    {
        TUInt128 q {}, r {};
        for (int i = 127; i >= 0; --i) {
            r = ShiftLeft(r, 1);
            r.Lo |= (i >= 64 ? a.V.Hi >> (i - 64) : a.V.Lo >> i) & 1;
            q = ShiftLeft(q, 1);
            if (!Less(r, b.V)) {
                r = Sub(r, b.V);
                q.Lo |= 1;
            }
        }
        quotient = q;
        remainder = r;
    }
    friend TNative128 operator/(TNative128 a, TNative128 b)
    {
        TNative128 q, r;
        Divide(a, b, q, r);
        return q;
    }
    friend TNative128 operator%(TNative128 a, TNative128 b)
    {
        TNative128 q, r;
        Divide(a, b, q, r);
        return r;
    }

private:
    TUInt128 V;
};
#endif

// |value| = Significand * 2^Exponent, the significand 40 bits wide with its top bit set.
struct TDecoded {
    std::uint64_t Significand = 0;
    int Exponent = 0;
    bool Negative = false;
};

TDecoded Decode(Real48 value)
{
    const auto& b = value.Bytes;
    TDecoded d;
    d.Significand = std::uint64_t(1) << 39 | std::uint64_t(b[5] & 0x7F) << 32;
    for (int i = 4; i >= 1; --i)
        d.Significand |= std::uint64_t(b[i]) << (8 * (i - 1));
    d.Exponent = b[0] - 129 - 39;
    d.Negative = (b[5] & 0x80) != 0;
    return d;
}

bool IsZero(Real48 value)
{
    return value.Bytes[0] == 0;
}

// 5^0 .. 5^27: 5^27 is the largest power of five below 2^64.
constexpr auto Pow5 = [] {
    std::array<std::uint64_t, 28> p {};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 5;
    return p;
}();

constexpr auto Pow10 = [] {
    std::array<std::uint64_t, 20> p {};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 10;
    return p;
}();

// floor(x * log10(2)) for |x| up to well over a thousand: 78913 / 2^18 is log10(2) to
// seven digits, close enough that no x in the range lands on the wrong side of an integer.
int FloorLog10Pow2(int x)
{
    return (x * 78913) >> 18;
}

// Three 64-bit words, least significant first: room for a 40-bit significand times 5^57.
struct TWide {
    std::uint64_t W[3];

    void MulSmall(std::uint64_t factor)
    {
        std::uint64_t carry = 0;
        for (auto& w : W) {
            const TNative128 product = TNative128(w) * factor + carry;
            w = std::uint64_t(product);
            carry = std::uint64_t(product >> 64);
        }
    }
    bool Bit(int n) const { return (W[n / 64] >> (n % 64)) & 1; }
    // The low 128 bits of the value shifted right by n (0 < n < 192).
    TNative128 ShiftedRight(int n) const
    {
        std::uint64_t r[3] = { 0, 0, 0 };
        const int words = n / 64, bits = n % 64;
        for (int i = 0; i + words < 3; ++i) {
            r[i] = W[i + words] >> bits;
            if (bits != 0 && i + words + 1 < 3)
                r[i] |= W[i + words + 1] << (64 - bits);
        }
        return TNative128(r[1]) << 64 | r[0];
    }
};

// significand * 2^exponent * 10^scale rounded to an integer, halves away from zero, exactly.
// The callers keep the result below 2^128 and -scale at most 27, which every Real48 allows:
// the general format scales by at most 10^-24, the currency format never by a negative power.
TNative128 ScaleRounded(std::uint64_t significand, int exponent, int scale)
{
    // v * 10^s = m * 5^s * 2^(e + s): the five goes into the integer, the two into a shift.
    const int shift = exponent + scale;
    if (scale >= 0) {
        TWide n { { significand, 0, 0 } };
        for (int left = scale; left > 0; left -= 27)
            n.MulSmall(Pow5[std::size_t(std::min(left, 27))]);
        if (shift >= 0)
            return (TNative128(n.W[1]) << 64 | n.W[0]) << shift;
        if (-shift >= 192) // n < 2^173, so the quotient is far below one half
            return 0;
        // Away from zero: a remainder of half or more, that is the highest dropped bit, rounds up.
        return n.ShiftedRight(-shift) + (n.Bit(-shift - 1) ? 1 : 0);
    }
    // v * 10^s = m * 2^(e + s) / 5^-s.
    TNative128 numerator = significand, divisor = Pow5[std::size_t(-scale)];
    if (shift >= 0)
        numerator <<= shift;
    else if (-shift > 64) // the divisor passes 2^64 > 2m: the quotient is below one half
        return 0;
    else
        divisor <<= -shift;
    const TNative128 quotient = numerator / divisor, remainder = numerator % divisor;
    return quotient + (remainder >= divisor - remainder ? 1 : 0);
}

void AppendUnsigned(std::string& out, std::uint64_t value)
{
    char digits[20];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

// Separators between groups counted from the right, sizes as localeconv() gives them: each
// byte one group, the last repeated (so is a 0 byte), CHAR_MAX or more stops the grouping.
std::string GroupDigits(std::string_view digits, const std::string& grouping, const std::string& separator)
{
    if (grouping.empty() || separator.empty())
        return std::string(digits);
    std::vector<std::string_view> groups;
    std::size_t size = 0, next = 0;
    for (;;) {
        if (next < grouping.size()) {
            const unsigned char g = static_cast<unsigned char>(grouping[next]);
            if (g == 0)
                next = grouping.size();
            else {
                size = g >= CHAR_MAX ? 0 : g;
                ++next;
            }
        }
        if (size == 0 || digits.size() <= size)
            break;
        groups.push_back(digits.substr(digits.size() - size));
        digits.remove_suffix(size);
    }
    std::string out(digits);
    for (auto g = groups.rbegin(); g != groups.rend(); ++g)
        out.append(separator).append(*g);
    return out;
}

// S the symbol, N the number; the rest stands as written.
constexpr std::string_view PositiveCurrencyPatterns[] = { "SN", "NS", "S N", "N S" };
constexpr std::string_view NegativeCurrencyPatterns[] = {
    "(SN)",
    "-SN",
    "S-N",
    "SN-",
    "(NS)",
    "-NS",
    "N-S",
    "NS-",
    "-N S",
    "-S N",
    "N S-",
    "S N-",
    "S -N",
    "N- S",
    "(S N)",
    "(N S)",
};

template <std::size_t N> std::string_view PickPattern(const std::string_view (&patterns)[N], int index)
{
    return patterns[index >= 0 && std::size_t(index) < N ? std::size_t(index) : 0];
}

} // namespace

std::string FormatGeneral(Real48 value, const TRegionalSettings& regional, int digits)
{
    if (IsZero(value))
        return "0";
    // Twelve digits is the fewest for which the largest Real48 needs no power of ten below
    // 10^-27, the last one ScaleRounded divides by exactly.
    digits = std::clamp(digits, 12, 18);
    const TDecoded d = Decode(value);
    // |v| lies in [2^(e+39), 2^(e+40)), so its first digit stands at 10^first or 10^(first+1).
    int first = FloorLog10Pow2(d.Exponent + 39);
    TNative128 scaled = ScaleRounded(d.Significand, d.Exponent, digits - 1 - first);
    if (scaled >= Pow10[std::size_t(digits)]) {
        ++first;
        scaled = ScaleRounded(d.Significand, d.Exponent, digits - 1 - first);
    }
    if (scaled == Pow10[std::size_t(digits)]) { // 9.99...96 rounded up to 10.0
        ++first;
        scaled = Pow10[std::size_t(digits) - 1];
    }
    char buffer[20];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::uint64_t(scaled)).ptr;
    std::string_view mantissa(buffer, std::size_t(end - buffer));
    while (mantissa.size() > 1 && mantissa.back() == '0')
        mantissa.remove_suffix(1);

    const int k = first + 1; // value = 0.d1d2d3... * 10^k
    const int count = int(mantissa.size());
    std::string out;
    out.reserve(std::size_t(count) + 24);
    if (d.Negative)
        out.push_back('-');
    if (k >= -3 && k <= digits) {
        if (k <= 0) {
            out.push_back('0');
            out.append(regional.DecimalSeparator);
            out.append(std::size_t(-k), '0');
            out.append(mantissa);
        } else if (count <= k) {
            out.append(mantissa);
            out.append(std::size_t(k - count), '0');
        } else {
            out.append(mantissa.substr(0, std::size_t(k)));
            out.append(regional.DecimalSeparator);
            out.append(mantissa.substr(std::size_t(k)));
        }
    } else {
        out.push_back(mantissa[0]);
        if (count > 1) {
            out.append(regional.DecimalSeparator);
            out.append(mantissa.substr(1));
        }
        out.push_back('E');
        if (k - 1 < 0)
            out.push_back('-');
        AppendUnsigned(out, std::uint64_t(std::abs(k - 1)));
    }
    return out;
}

std::string FormatCurrency(Real48 value, const TRegionalSettings& regional)
{
    // 10^18 is exact in extended precision, so the test is exact too.
    if (Fabs(Real48ToExtended(value)) >= FromUint64(Pow10[CurrencyMaxIntegerDigits]))
        return FormatGeneral(value, regional, CurrencyFallbackDigits);
    const int decimals = std::clamp(regional.CurrencyDecimals, 0, 9);
    const TDecoded d = Decode(value);
    const TNative128 scaled = IsZero(value) ? 0 : ScaleRounded(d.Significand, d.Exponent, decimals);
    const std::uint64_t unit = Pow10[std::size_t(decimals)];

    std::string integer;
    AppendUnsigned(integer, std::uint64_t(scaled / unit));
    std::string number = GroupDigits(integer, regional.Grouping, regional.ThousandSeparator);
    if (decimals > 0) {
        std::string fraction;
        AppendUnsigned(fraction, std::uint64_t(scaled % unit));
        number.append(regional.DecimalSeparator);
        number.append(std::size_t(decimals) - fraction.size(), '0');
        number.append(fraction);
    }
    // The sign follows the rounded amount: -0.001 is $0.00, not ($0.00).
    const bool negative = d.Negative && scaled != 0;
    const std::string_view pattern = negative
        ? PickPattern(NegativeCurrencyPatterns, regional.NegativeCurrencyFormat)
        : PickPattern(PositiveCurrencyPatterns, regional.PositiveCurrencyFormat);
    std::string out;
    for (const char c : pattern) {
        if (c == 'S')
            out.append(regional.CurrencySymbol);
        else if (c == 'N')
            out.append(number);
        else
            out.push_back(c);
    }
    return out;
}

std::optional<std::int32_t> RoundToInt32(Real48 value)
{
    // Every Real48 is exact in extended precision; halves go to the even neighbour.
    const TExtended rounded = NearbyInt(Real48ToExtended(value));
    if (rounded < FromInt64(-2147483648LL) || rounded > FromInt64(2147483647LL))
        return std::nullopt;
    return static_cast<std::int32_t>(TruncToInt64(rounded));
}
