// SPDX-License-Identifier: MIT
// The general float and currency formats, rounding to int32, and the regional presets.
#include "calculator/formats.h"
#include "tests/support/extendedhelpers.h"
#include "tests/support/gtesthelpers.h"
#include "tests/support/testlocale.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <random>
#include <string>

namespace {

// Feeds Real48 values to the general and currency formatters and to the int32 rounding, and
// compares the exact results. The expected texts follow the value a Real48 holds after conversion,
// not the literal in the row, so 1e18 prints as a number below 10^18. Tables of named rows drive
// the parameterized suites, and single tests vary one setting at a time. Two random tests take the
// decimal expansion from snprintf and round its characters, so their expectations do not pass
// through the formatter. The locale tests change LC_ALL for the whole process and must clear it
// again.
Real48 R(TExtended value)
{
    return ExtendedToReal48(value);
}
Real48 R(long double value)
{
    return ExtendedToReal48(Ext(value));
}

// Grouping and the number of decimals stay as Us() sets them; only the separators, the symbol and
// the two patterns differ.
TRegionalSettings CommaPreset()
{
    TRegionalSettings r = TRegionalSettings::Us();
    r.DecimalSeparator = ",";
    r.ThousandSeparator = ".";
    r.CurrencySymbol = "\xE2\x82\xAC"; // the euro sign in UTF-8
    r.PositiveCurrencyFormat = 3; // 1 €
    r.NegativeCurrencyFormat = 8; // -1 €
    return r;
}

// Row type of both the general and the currency suite. The test framework needs names that are
// unique within a suite and made of letters, digits or underscores.
struct TFormatCase {
    const char* Name;
    Real48 Value;
    const char* Expected;
};

// The test framework finds this overload through the argument's type; without it a failing row
// would be shown as raw bytes.
void PrintTo(const TFormatCase& row, std::ostream* out)
{
    *out << row.Name;
}

class FormatGeneralTest : public testing::TestWithParam<TFormatCase> { };

// The digit count is left at its default, which the rows show to be fifteen significant digits.
TEST_P(FormatGeneralTest, Us)
{
    EXPECT_EQ(FormatGeneral(GetParam().Value, TRegionalSettings::Us()), GetParam().Expected);
}

// (2^39 + 1) / 32 is 17179869184.03125 exactly: its 16th digit is a true half.
const Real48 HalfAt16thDigit = R((549755813888.0L + 1) / 32);

// Fixed form lasts while the whole part has at most as many digits as are asked for: 1e14 has 15
// and stays fixed, 1e15 has 16 and turns scientific. Below one it lasts while the first nonzero
// digit is within four decimals: 2^-13 is 0.00012..., but 0.0001 is held as 0.0000999... and turns
// scientific.
INSTANTIATE_TEST_SUITE_P(Values, FormatGeneralTest,
    testing::Values(TFormatCase { "Zero", Real48 {}, "0" },
        TFormatCase {
            "PointOneShowsRounding", R(0.1L), "0.100000000000023" }, // held as 0.10000000000002273...
        TFormatCase { "Pi", R(3.14159265358979323846L), "3.1415926535883" },
        TFormatCase { "E", R(2.71828182845904523536L), "2.71828182846002" },
        TFormatCase { "TenToThe14Fixed", R(1e14L), "100000000000000" },
        TFormatCase { "TwoToThe49FifteenDigitsFixed", R(562949953421312.0L), "562949953421312" },
        TFormatCase { "TenToThe15Scientific", R(1e15L), "1E15" },
        TFormatCase { "TwoToThe50Scientific", R(1125899906842624.0L), "1.12589990684262E15" },
        TFormatCase { "TenThousandthHeldBelow", R(0.0001L), "9.9999999999989E-5" },
        TFormatCase { "KMinus3Fixed", R(0.0001220703125L), "0.0001220703125" }, // 2^-13
        TFormatCase { "KMinus4Scientific", R(0.00006103515625L), "6.103515625E-5" }, // 2^-14
        TFormatCase {
            "NegativeScientificNoPlus", R(-1180591620717411303424.0L), "-1.18059162071741E21" }, // -2^70
        TFormatCase { "NegativeFixed", R(-2.5L), "-2.5" },
        TFormatCase { "HalfRoundsAwayFromZero", HalfAt16thDigit, "17179869184.0313" },
        TFormatCase {
            "NegativeHalfAwayFromZero", R(-Real48ToExtended(HalfAt16thDigit)), "-17179869184.0313" },
        TFormatCase {
            "LargestReal48", Real48 { { 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F } }, "1.70141183460314E38" },
        TFormatCase { "SmallestReal48", Real48 { { 0x01, 0, 0, 0, 0, 0 } }, "2.93873587705572E-39" }),
    RowName);

TEST(FormatGeneral, RegionalDecimalSeparator)
{
    EXPECT_EQ(FormatGeneral(R(0.5L), CommaPreset()), "0,5");
    // The general form does not group digits, so the preset's thousand separator is absent from
    // 1234,5.
    EXPECT_EQ(FormatGeneral(R(-1234.5L), CommaPreset()), "-1234,5");
    EXPECT_EQ(FormatGeneral(R(0.00006103515625L), CommaPreset()), "6,103515625E-5");
}

TEST(FormatGeneral, EighteenDigitsKeepFixedUpTo1E18)
{
    const auto us = TRegionalSettings::Us();
    // 10^17 has 18 digits, just within the limit, and is held exactly, since 5^17 is below 2^40.
    // 2e18 has 19 digits and goes scientific.
    EXPECT_EQ(FormatGeneral(R(1e17L), us, 18), "100000000000000000");
    EXPECT_EQ(FormatGeneral(R(2e18L), us, 18), "1.99999999999947571E18"); // held as 1999999999999475712
}

// Fewer digits would scale the largest values past the exact powers of ten.
TEST(FormatGeneral, DigitsOutsideTwelveToEighteenTakeTheNearerBound)
{
    const auto us = TRegionalSettings::Us();
    // Twelve digits are 1.70141183460, and the trailing zero is dropped, so eleven show.
    EXPECT_EQ(FormatGeneral(R(MaxReal48), us, 1), "1.7014118346E38");
    EXPECT_EQ(FormatGeneral(R(-MaxReal48), us, 0), "-1.7014118346E38");
    EXPECT_EQ(FormatGeneral(R(MinReal48), us, 6), "2.93873587706E-39");
    EXPECT_EQ(FormatGeneral(R(MaxReal48), us, 40), "1.70141183460314489E38");
}

// With twelve digits a 13-digit integer ending in 5 fits in 40 bits and lies halfway at the
// cut: it rounds away from zero as every half does.
TEST(FormatGeneral, TwelveDigitsHalfLeftOfTheUnitsRoundsAwayFromZero)
{
    const auto us = TRegionalSettings::Us();
    // The first twelve digits are 100000000000 and the thirteenth is 5. Rounding to even would
    // leave 1E12, so this row tells the two rules apart.
    EXPECT_EQ(FormatGeneral(R(1000000000005.0L), us, 12), "1.00000000001E12");
    EXPECT_EQ(FormatGeneral(R(-1000000000015.0L), us, 12), "-1.00000000002E12");
    EXPECT_EQ(FormatGeneral(R(1000000000004.0L), us, 12), "1E12");
}

// The value as 0.Digits * 10^Exponent without trailing zeros, read back from a formatted text.
struct TDigits {
    bool Negative = false;
    std::string Digits;
    // 1500 has Digits 15 and Exponent 4; 0.05 has Digits 5 and Exponent -1.
    int Exponent = 0;
    friend bool operator==(const TDigits&, const TDigits&) = default;
};

// Fixed and scientific texts of one value give equal results, so the caller need not know which
// form was chosen. The text must use a point as its separator and hold a nonzero digit: for "0",
// nonZero would be npos and substr would throw.
TDigits ReadFormatted(std::string text)
{
    TDigits d;
    if (text[0] == '-') {
        d.Negative = true;
        text.erase(0, 1);
    }
    int exponent = 0;
    if (const auto e = text.find('E'); e != std::string::npos) {
        exponent = std::atoi(text.c_str() + e + 1);
        text.erase(e);
    }
    // The sign and the exponent are gone by now, so this position is the count of digits before
    // the point.
    const auto point = text.find('.');
    const int integerDigits = int(point == std::string::npos ? text.size() : point);
    if (point != std::string::npos)
        text.erase(point, 1);
    const auto nonZero = text.find_first_not_of('0');
    d.Digits = text.substr(nonZero);
    d.Digits.erase(d.Digits.find_last_not_of('0') + 1);
    // Leading zeros lower the exponent: 0.00012 becomes 000012 with one integer digit and four
    // zeros, giving -3. For 6.1E-5 it is 1 - 0 - 5 = -4.
    d.Exponent = integerDigits - int(nonZero) + exponent;
    return d;
}

// The reference: the C library prints a long double's exact decimal expansion when asked
// for enough digits (a Real48 has at most about 140); that text is rounded by hand here.
TDigits Reference(long double value, int digits)
{
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, "%.160Le", value);
    std::string text(buffer);
    TDigits d;
    if (text[0] == '-') {
        d.Negative = true;
        text.erase(0, 1);
    }
    const auto e = text.find('e');
    // The C library writes d.ddd times a power of ten; adding one fits the 0.Digits form of
    // TDigits.
    int exponent = std::atoi(text.c_str() + e + 1) + 1;
    std::string all = text.substr(0, 1) + text.substr(2, e - 2);
    std::string kept = all.substr(0, std::size_t(digits));
    if (all[std::size_t(digits)] >= '5') { // a half or more, away from zero
        int i = digits - 1;
        // A carry runs left through the nines: 999 followed by 7 becomes 000, then 1000 with the
        // exponent raised by one. The zeros are stripped below.
        while (i >= 0 && kept[std::size_t(i)] == '9')
            kept[std::size_t(i--)] = '0';
        if (i < 0) {
            kept.insert(kept.begin(), '1');
            ++exponent;
        } else
            ++kept[std::size_t(i)];
    }
    kept.erase(kept.find_last_not_of('0') + 1);
    d.Digits = kept;
    d.Exponent = exponent;
    return d;
}

// Byte 0 is the exponent, and the other five take the fraction, with the sign in the top bit of
// the last, so both signs occur. minExponent must be at least 1, since an exponent byte of 0 means
// zero, and maxExponent at most 255 to fit the byte.
Real48 RandomReal48(std::mt19937_64& random, int minExponent, int maxExponent)
{
    Real48 value;
    const std::uint64_t bits = random();
    for (int i = 1; i <= 5; ++i)
        value.Bytes[std::size_t(i)] = std::uint8_t(bits >> (8 * i));
    value.Bytes[0] = std::uint8_t(minExponent + int(bits % std::uint64_t(maxExponent - minExponent + 1)));
    return value;
}

TEST(FormatGeneral, MatchesExactDecimalExpansionOverRandomValues)
{
    // The fixed seed repeats the same values in every run, so a failure can be reproduced.
    std::mt19937_64 random(20261222);
    const auto us = TRegionalSettings::Us();
    for (int i = 0; i < 50000; ++i) {
        const Real48 value = RandomReal48(random, 1, 255);
        for (const int digits : { 15, 18 }) {
            const std::string text = FormatGeneral(value, us, digits);
            ASSERT_EQ(ReadFormatted(text), Reference(Real48ToLongDouble(value), digits)) << text;
        }
    }
}

class FormatCurrencyTest : public testing::TestWithParam<TFormatCase> { };

TEST_P(FormatCurrencyTest, Us)
{
    EXPECT_EQ(FormatCurrency(GetParam().Value, TRegionalSettings::Us()), GetParam().Expected);
}

// The sign is decided after rounding, so -0.001 prints as plain $0.00. Exact halves go away from
// zero: 0.125 gives 0.13. An amount with more than 18 integer digits falls back to the general
// form with 18 digits, which has no symbol and shows a minus instead of parentheses.
INSTANTIATE_TEST_SUITE_P(Values, FormatCurrencyTest,
    testing::Values(TFormatCase { "Positive", R(1234.5L), "$1,234.50" },
        TFormatCase { "NegativeInParentheses", R(-1234.5L), "($1,234.50)" },
        TFormatCase { "Zero", Real48 {}, "$0.00" }, TFormatCase { "Small", R(123.0L), "$123.00" },
        TFormatCase { "TwoGroups", R(1234567.0L), "$1,234,567.00" },
        TFormatCase { "TinyNegativeHasNoSign", R(-0.001L), "$0.00" },
        TFormatCase { "ExactHalfCentAwayFromZero", R(0.125L), "$0.13" },
        TFormatCase { "NegativeHalfCentAwayFromZero", R(-0.125L), "($0.13)" },
        TFormatCase { "BinaryValueDecides", R(2.675L), "$2.67" }, // held as 2.67499999999927...
        TFormatCase { "HalfCentHeldAbove", R(0.005L), "$0.01" }, // held as 0.00500000000000255...
        TFormatCase { "EighteenDigitsStayCurrency", R(1e18L), "$999,999,999,999,737,856.00" }, // below 10^18
        TFormatCase { "NineteenDigitsGeneral18", R(2e18L), "1.99999999999947571E18" },
        TFormatCase { "NegativeNineteenDigits", R(-1e20L), "-9.99999999999486198E19" }),
    RowName);

TEST(FormatCurrency, CommaDecimalPreset)
{
    const auto preset = CommaPreset();
    EXPECT_EQ(FormatCurrency(R(1234.5L), preset), "1.234,50 \xE2\x82\xAC");
    // The .125 is exact in binary, so this is a true half cent and rounds to ,13.
    EXPECT_EQ(FormatCurrency(R(-1234567.125L), preset), "-1.234.567,13 \xE2\x82\xAC");
    EXPECT_EQ(FormatCurrency(R(-0.001L), preset), "0,00 \xE2\x82\xAC");
}

TEST(FormatCurrency, PlacementPatterns)
{
    auto r = TRegionalSettings::Us();
    struct TRow {
        int Positive, Negative;
        const char* Plus;
        const char* Minus;
    };
    // Positive patterns run from 0 to 3 and negative ones from 0 to 15. The amount 1.5 needs no
    // rounding, so the rows differ by placement alone.
    for (const TRow row : { TRow { 1, 1, "1.50$", "-$1.50" }, TRow { 2, 8, "$ 1.50", "-1.50 $" },
             TRow { 3, 14, "1.50 $", "($ 1.50)" }, TRow { 0, 15, "$1.50", "(1.50 $)" },
             TRow { 0, 12, "$1.50", "$ -1.50" }, TRow { 0, 13, "$1.50", "1.50- $" },
             TRow { 4, 16, "$1.50", "($1.50)" }, // one past the last: the first pattern
             TRow { 9, 99, "$1.50", "($1.50)" } }) {
        r.PositiveCurrencyFormat = row.Positive;
        r.NegativeCurrencyFormat = row.Negative;
        EXPECT_EQ(FormatCurrency(R(1.5L), r), row.Plus) << row.Positive;
        EXPECT_EQ(FormatCurrency(R(-1.5L), r), row.Minus) << row.Negative;
    }
}

TEST(FormatCurrency, GroupingAndDecimals)
{
    auto r = TRegionalSettings::Us();
    r.Grouping = "\3\2"; // three, then twos
    // Groups are counted from the right and the last size repeats: 678, then 45, then 23, then the
    // remaining 1.
    EXPECT_EQ(FormatCurrency(R(12345678.0L), r), "$1,23,45,678.00");
    // The length is passed explicitly, because a plain literal would end at the 0 byte and repeat
    // the case above.
    r.Grouping = std::string("\3\2\0", 3); // a 0 byte repeats the group before it
    EXPECT_EQ(FormatCurrency(R(12345678.0L), r), "$1,23,45,678.00");
    r.Grouping = std::string("\3") + char(CHAR_MAX); // one group of three, then none
    EXPECT_EQ(FormatCurrency(R(12345678.0L), r), "$12345,678.00");
    r.Grouping = "";
    EXPECT_EQ(FormatCurrency(R(12345678.0L), r), "$12345678.00");
    r.Grouping = "\3";
    r.CurrencyDecimals = 0;
    // With no decimals the separator goes as well, and the half rounds up to 3, where rounding to
    // even would give 2.
    EXPECT_EQ(FormatCurrency(R(2.5L), r), "$3");
    r.CurrencyDecimals = 3;
    EXPECT_EQ(FormatCurrency(R(1.0625L), r), "$1.063");
    r.CurrencyDecimals = 40; // more than any currency has: capped at nine
    EXPECT_EQ(FormatCurrency(R(0.5L), r), "$0.500000000");
}

TEST(FormatCurrency, MatchesExactDecimalExpansionOverRandomValues)
{
    auto plain = TRegionalSettings::Us();
    plain.CurrencySymbol = plain.ThousandSeparator = "";
    plain.NegativeCurrencyFormat = 1; // -N
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        // An exponent byte of 129 stands for 2^0, so magnitudes run from 2^-45 to just under 2^60.
        // The top of that range is above 10^18, where the general form takes over, hence the skip
        // below.
        const Real48 value = RandomReal48(random, 129 - 45, 129 + 59);
        const long double v = Real48ToLongDouble(value);
        if (v >= 1e18L || v <= -1e18L)
            continue;
        char buffer[256];
        // The magnitude is printed without its sign, which is added only once the rounded text is
        // known.
        std::snprintf(buffer, sizeof buffer, "%.160Lf", v < 0 ? -v : v);
        std::string text(buffer);
        const auto point = text.find('.');
        // The amount as a whole number of cents, cut after two decimals: 9.996 gives 999. The
        // third decimal, 6, then carries through the nines to 1000, which is split into 10.00.
        std::string cents = text.substr(0, point) + text.substr(point + 1, 2);
        if (text[point + 3] >= '5') {
            int j = int(cents.size()) - 1;
            while (j >= 0 && cents[std::size_t(j)] == '9')
                cents[std::size_t(j--)] = '0';
            if (j < 0)
                cents.insert(cents.begin(), '1');
            else
                ++cents[std::size_t(j)];
        }
        cents.erase(0, std::min(cents.find_first_not_of('0'), cents.size() - 3));
        // At least one digit stands before the point in the C library's text, so cents has three
        // or more characters and 005 becomes 0.05.
        std::string expected = cents.substr(0, cents.size() - 2) + "." + cents.substr(cents.size() - 2);
        if (v < 0 && expected != "0.00")
            expected.insert(expected.begin(), '-');
        ASSERT_EQ(FormatCurrency(value, plain), expected) << buffer;
    }
}

struct TRoundCase {
    const char* Name;
    long double Value;
    // Empty when the rounded value does not fit an int32.
    std::optional<std::int32_t> Expected;
};

void PrintTo(const TRoundCase& row, std::ostream* out)
{
    *out << row.Name;
}

class RoundToInt32Test : public testing::TestWithParam<TRoundCase> { };

TEST_P(RoundToInt32Test, HalvesToEven)
{
    EXPECT_EQ(RoundToInt32(R(GetParam().Value)), GetParam().Expected);
}

// The range is checked after rounding, not before: 2147483647.5 goes to the even 2^31 and is out,
// while -2147483648.5 goes to the even -2^31 and is in, though it starts below the smallest int32.
INSTANTIATE_TEST_SUITE_P(Values, RoundToInt32Test,
    testing::Values(TRoundCase { "TwoPointFiveDown", 2.5L, 2 }, TRoundCase { "ThreePointFiveUp", 3.5L, 4 },
        TRoundCase { "MinusTwoPointFive", -2.5L, -2 }, TRoundCase { "JustAboveHalf", 2.5000001L, 3 },
        TRoundCase { "PointOne", 0.1L, 0 }, TRoundCase { "IntMax", 2147483647.0L, 2147483647 },
        TRoundCase { "BelowIntMaxHalf", 2147483647.25L, 2147483647 },
        TRoundCase { "IntMaxHalfRoundsOut", 2147483647.5L, std::nullopt }, // to the even 2^31
        TRoundCase { "IntMinHalfRoundsIn", -2147483648.5L, -2147483647 - 1 },
        TRoundCase { "BelowIntMinRoundsOut", -2147483648.75L, std::nullopt },
        TRoundCase { "ThreeBillion", 3e9L, std::nullopt }),
    RowName);

// The user's settings as the C library's locales give them; Windows keeps its own.
#ifndef _WIN32
// Runs with the named locale in the environment; false when it is not installed here.
bool WithLocale(const char* name, TRegionalSettings& settings)
{
    // The object lives until the function returns, so it spans the reading of the settings. When
    // the locale is not available, settings stays untouched.
    const TTestLocale locale(name);
    if (!locale.Available())
        return false;
    // LC_ALL overrides LANG and the other LC_ variables, so the outcome does not depend on the
    // environment the tests start in.
    setenv("LC_ALL", name, 1);
    settings = TRegionalSettings::System();
    unsetenv("LC_ALL");
    return true;
}

TEST(RegionalSettings, CLocaleGivesTheUsForm)
{
    TRegionalSettings settings;
    // The C locale names no currency symbol and no monetary separators, so the dollar form must
    // come from the defaults in System().
    ASSERT_TRUE(WithLocale("C", settings));
    EXPECT_EQ(FormatGeneral(R(0.5L), settings), "0.5");
    EXPECT_EQ(FormatCurrency(R(-1234.5L), settings), "($1,234.50)");
}

TEST(RegionalSettings, MissingLocaleGivesTheUsForm)
{
    // Set directly, because WithLocale would return false for a missing locale before System() was
    // called.
    setenv("LC_ALL", "xx_NOWHERE.UTF-8", 1);
    const auto settings = TRegionalSettings::System();
    unsetenv("LC_ALL");
    EXPECT_EQ(FormatCurrency(R(-1234.5L), settings), "($1,234.50)");
}

TEST(RegionalSettings, GermanLocale)
{
    TRegionalSettings settings;
    if (!WithLocale("de_DE.UTF-8", settings))
        GTEST_SKIP() << "no de_DE.UTF-8 locale, and localedef could not build one";
    EXPECT_EQ(FormatGeneral(R(0.5L), settings), "0,5");
    EXPECT_EQ(FormatCurrency(R(1234.5L), settings), "1.234,50 \xE2\x82\xAC");
    // The minus goes in front and the symbol behind, as with negative pattern 8 in CommaPreset.
    EXPECT_EQ(FormatCurrency(R(-1234.5L), settings), "-1.234,50 \xE2\x82\xAC");
}

TEST(RegionalSettings, UnitedStatesLocale)
{
    TRegionalSettings settings;
    if (!WithLocale("en_US.UTF-8", settings))
        GTEST_SKIP() << "no en_US.UTF-8 locale, and localedef could not build one";
    EXPECT_EQ(FormatCurrency(R(1234.5L), settings), "$1,234.50");
    // Us() would give ($1,234.50) here, so the leading minus shows that the locale was really
    // read; the positive amount looks the same either way.
    EXPECT_EQ(FormatCurrency(R(-1234.5L), settings), "-$1,234.50");
}
#endif

} // namespace
