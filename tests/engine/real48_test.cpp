// SPDX-License-Identifier: MIT
// Real48: the byte layout and the two conversions, with their rounding and range limits.
#include "tests/engine/enginetest.h"

#include "engine/matherror.h"

#include <limits>

namespace {

// Checks Real48 conversion in both directions against literal byte patterns. A table row pairs an
// extended value with the expected six bytes as hex text: exponent byte first, then the
// significand from its low byte up, with the sign in the top bit of the last byte. A table for
// rounding and one for range run through the same parameterised test. Plain tests cover overflow,
// the way back to extended and ExactDecimal, which the others use to show or compare a value in
// full.
struct TConversionRow {
    std::string Name;
    TExtended Value;
    std::string Bytes;
};

void PrintTo(const TConversionRow& row, std::ostream* os)
{
    *os << ExactDecimal(row.Value);
}

class ExtendedToReal48Test : public testing::TestWithParam<TConversionRow> { };

TEST_P(ExtendedToReal48Test, StoresBytes)
{
    EXPECT_EQ(Hex(ExtendedToReal48(GetParam().Value)), GetParam().Bytes);
}

// One unit of the 40-bit significand of 1 is 2^-39; the first dropped bit is worth 2^-40.
INSTANTIATE_TEST_SUITE_P(Rounding, ExtendedToReal48Test,
    testing::Values(TConversionRow { "One", Ext(1.0L), "81 00 00 00 00 00" },
        TConversionRow { "MinusOne", -Ext(1.0L), "81 00 00 00 00 80" },
        TConversionRow { "Zero", Ext(0.0L), "00 00 00 00 00 00" },
        TConversionRow { "NegativeZeroDropsSign", -Ext(0.0L), "00 00 00 00 00 00" },
        TConversionRow { "Pi", Ext(3.14159265358979323846L), "82 21 A2 DA 0F 49" },
        TConversionRow { "HalfUnitRoundsAwayFromZero", Ext(1.0L) + Ext(0x1p-40L), "81 01 00 00 00 00" },
        TConversionRow { "NegativeHalfUnitRoundsAway", -(Ext(1.0L) + Ext(0x1p-40L)), "81 01 00 00 00 80" },
        TConversionRow {
            "BelowHalfUnitRoundsDown", Ext(1.0L) + Ext(0x1p-40L) - Ext(0x1p-63L), "81 00 00 00 00 00" },
        TConversionRow { "CarryRaisesExponent", Ext(2.0L) - Ext(0x1p-41L), "82 00 00 00 00 00" }),
    RowName);

// Largest (2 - 2^-39) * 2^126 and smallest 2^-128, and what lies just beyond them.
INSTANTIATE_TEST_SUITE_P(Limits, ExtendedToReal48Test,
    testing::Values(TConversionRow { "Largest", MaxReal48, "FF FF FF FF FF 7F" },
        TConversionRow { "LargestNegative", -MaxReal48, "FF FF FF FF FF FF" },
        TConversionRow {
            "JustBelowHalfUnitAboveLargest", MaxReal48 + Ext(0x1p86L) - Ext(0x1p63L), "FF FF FF FF FF 7F" },
        TConversionRow { "Smallest", MinReal48, "01 00 00 00 00 00" },
        TConversionRow {
            "HalfUnitBelowSmallestRoundsUp", Ext(0x1p-128L) - Ext(0x1p-169L), "01 00 00 00 00 00" },
        TConversionRow { "HalfOfSmallestIsZero", Ext(0x1p-129L), "00 00 00 00 00 00" },
        TConversionRow { "FarBelowIsZero", Ext(0x1p-16000L), "00 00 00 00 00 00" },
        TConversionRow { "NegativeBelowIsZero", -Ext(0x1p-129L), "00 00 00 00 00 00" }),
    RowName);

TEST(ExtendedToReal48Failures, BeyondLargestIsOverflow)
{
    // At the top exponent one unit is 2^(126-39) = 2^87, so adding 2^86 to the largest value makes
    // a tie, which rounds away from zero and carries to 2^127, one exponent too far. NaN has no
    // Real48 form and is expected to raise the same error as the infinities.
    const TExtended beyond[] = { MaxReal48 + Ext(0x1p86L), Ext(0x1p127L), Ext(0x1p200L),
        TExtended::FromBits(0x7FFE, ~std::uint64_t { 0 }), ExtendedInfinity, -ExtendedInfinity, ExtendedNaN };
    for (const TExtended value : beyond)
        EXPECT_THROW_MESSAGE(ExtendedToReal48(value), EOverflow, "Floating point overflow");
}

TEST(Real48ToExtended, IsExact)
{
    // The lowest significand bit is set and worth 2^(1-39) = 2^-38 here, so the exact expansion
    // has 38 decimal places.
    EXPECT_EQ(ExactDecimal(Real48ToExtended(Real48 { { 0x82, 0x21, 0xA2, 0xDA, 0x0F, 0x49 } })),
        "3.14159265358830452896654605865478515625");
    EXPECT_EQ(Real48ToExtended(Real48 { { 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F } }), MaxReal48);
    EXPECT_EQ(Real48ToExtended(Real48 { { 0x01, 0x00, 0x00, 0x00, 0x00, 0x80 } }), -MinReal48);
    // An exponent byte of 0 is zero whatever the other bytes hold.
    EXPECT_EQ(Hex(ExtendedToReal48(Real48ToExtended(Real48 { { 0x00, 0x12, 0x34, 0x56, 0x78, 0xFF } }))),
        "00 00 00 00 00 00");
}

TEST(Real48ToExtended, RoundTripsEveryExponent)
{
    // Starts at 1 because an exponent byte of 0 would come back as six zero bytes. 0xB7 has the
    // top bit set, so the sign makes the trip too.
    for (int exponent = 1; exponent <= 255; ++exponent) {
        const Real48 value { { static_cast<std::uint8_t>(exponent), 0x5A, 0xC3, 0x01, 0xFE, 0xB7 } };
        EXPECT_EQ(ExtendedToReal48(Real48ToExtended(value)), value) << exponent;
    }
}

TEST(ExactDecimal, ExpandsBinaryFractions)
{
    // 0.375 is 1/4 + 1/8; 2^70 has more digits than a 64-bit integer can hold.
    EXPECT_EQ(ExactDecimal(0.375L), "0.375");
    EXPECT_EQ(ExactDecimal(-0x1p-10L), "-0.0009765625");
    EXPECT_EQ(ExactDecimal(0x1p70L), "1180591620717411303424");
}

} // namespace
