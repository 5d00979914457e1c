// SPDX-License-Identifier: MIT
// The engine's extended type: rounding of each operation, the range's ends, and the
// elementary functions; on x86-64, whose long double is the 80-bit type, both compared
// bit for bit with it.
#include "tests/engine/enginetest.h"

#include "engine/extmath.h"

#include <cfloat>
#include <cstring>
#include <random>

namespace {

constexpr std::uint64_t Top = std::uint64_t { 1 } << 63;

TExtended Bits(std::uint16_t signExponent, std::uint64_t significand)
{
    return TExtended::FromBits(signExponent, significand);
}

std::string Show(TExtended x)
{
    char text[40];
    std::snprintf(
        text, sizeof text, "%04X:%016llX", x.SignExponent, static_cast<unsigned long long>(x.Significand));
    return text;
}

// 1 + 2^-63 is the neighbour above 1; halfway between them lies 1 + 2^-64.
TEST(ExtendedArithmetic, RoundsToNearestTiesToEven)
{
    const TExtended one = ExtendedOne, halfUlp = Bits(0x3FFF - 64, Top), ulp = Bits(0x3FFF - 63, Top);
    EXPECT_EQ(Show(one + halfUlp), Show(one)); // a tie goes to the even 1
    EXPECT_EQ(Show((one + ulp) + halfUlp), Show(one + ulp + ulp)); // to the even 1 + 2^-62
    EXPECT_EQ(Show(one + (halfUlp + Bits(0x3FFF - 120, Top))), Show(Bits(0x3FFF, Top | 1))); // past the tie
    EXPECT_EQ(Show(one - Bits(0x3FFF - 65, Top)), Show(one)); // 1 - 2^-65: a tie below 1
    EXPECT_EQ(Show(one - Bits(0x3FFF - 64, Top)), Show(Bits(0x3FFE, ~std::uint64_t { 0 })));
    // (2^64 - 1)^2 / 2^126 and (1/3): the product's and the quotient's dropped bits.
    const TExtended all = Bits(0x3FFF, ~std::uint64_t { 0 });
    EXPECT_EQ(Show(all * all), Show(Bits(0x4000, ~std::uint64_t { 0 } - 1)));
    EXPECT_EQ(Show(one / FromInt64(3)), Show(Bits(0x3FFD, 0xAAAAAAAAAAAAAAAB)));
    EXPECT_EQ(Show(FromInt64(2) / FromInt64(3)), Show(Bits(0x3FFE, 0xAAAAAAAAAAAAAAAB)));
    EXPECT_EQ(Show(FromInt64(1) / FromInt64(10)), Show(Bits(0x3FFB, 0xCCCCCCCCCCCCCCCD)));
}

TEST(ExtendedArithmetic, RangeEndsAndInvalidOperations)
{
    const TExtended largest = Bits(0x7FFE, ~std::uint64_t { 0 });
    EXPECT_EQ(Show(largest * FromInt64(2)), Show(ExtendedInfinity));
    EXPECT_EQ(Show(-largest - largest), Show(-ExtendedInfinity));
    EXPECT_EQ(Show(Bits(1, Top) * Bits(0x3FFE, Top)), Show(TExtended {})); // below the normal range: 0
    EXPECT_TRUE((ExtendedInfinity - ExtendedInfinity).IsNaN());
    EXPECT_TRUE((ExtendedInfinity * TExtended {}).IsNaN());
    EXPECT_TRUE((TExtended {} / TExtended {}).IsNaN());
    EXPECT_EQ(Show(ExtendedOne / -TExtended {}), Show(-ExtendedInfinity));
    EXPECT_FALSE(ExtendedNaN == ExtendedNaN);
    EXPECT_FALSE(ExtendedNaN < ExtendedOne || ExtendedNaN >= ExtendedOne);
    EXPECT_TRUE(-TExtended {} == TExtended {});
    EXPECT_EQ(Show(FromInt64(5) - FromInt64(5)), Show(TExtended {})); // exact cancellation is +0
}

TEST(ExtendedArithmetic, WholeValues)
{
    struct {
        long double X, Trunc, Floor, Nearest;
    } const rows[] = {
        { 2.5L, 2, 2, 2 },
        { 3.5L, 3, 3, 4 },
        { -2.5L, -2, -3, -2 },
        { 0.5L, 0, 0, 0 },
        { -0.75L, 0, -1, -1 },
        { 0x1p62L + 1, 0x1p62L + 1, 0x1p62L + 1, 0x1p62L + 1 },
        { 1e30L, 1e30L, 1e30L, 1e30L },
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Trunc(Ext(row.X)), Ext(row.Trunc)) << ExactDecimal(row.X);
        EXPECT_EQ(Floor(Ext(row.X)), Ext(row.Floor)) << ExactDecimal(row.X);
        EXPECT_EQ(NearbyInt(Ext(row.X)), Ext(row.Nearest)) << ExactDecimal(row.X);
    }
    EXPECT_EQ(TruncToInt64(Ext(-2147483648.75L)), -2147483648LL);
}

// Values every machine must give alike: exact results, and the functions' known points.
TEST(ExtendedFunctions, ExactAndKnownValues)
{
    EXPECT_EQ(Show(ExtSqrt(FromInt64(144))), Show(FromInt64(12)));
    EXPECT_EQ(Show(ExtSqrt(FromInt64(2))), Show(Bits(0x3FFF, 0xB504F333F9DE6484)));
    EXPECT_EQ(Show(ExtExp2(FromInt64(-3))), Show(Bits(0x3FFC, Top)));
    EXPECT_EQ(Show(ExtLog(ExtendedOne)), Show(TExtended {}));
    EXPECT_EQ(Show(ExtLog(FromInt64(10))), Show(Bits(0x4000, 0x935D8DDDAAA8AC17)));
    EXPECT_EQ(Show(ExtExp(ExtendedOne)), Show(Bits(0x4000, 0xADF85458A2BB4A9B)));
    EXPECT_EQ(Show(ExtAtan(ExtendedOne)), Show(Bits(0x3FFE, 0xC90FDAA22168C235))); // pi/4
    EXPECT_EQ(Show(ExtCos(TExtended {})), Show(ExtendedOne));
    EXPECT_EQ(Show(ExtSin(Ext(0x1p-70L))), Show(Ext(0x1p-70L)));
    // sin(2^62) = -0.7029224436192088764...: the reduction needs 2/pi far past 64 bits.
    EXPECT_EQ(Show(ExtSin(Bits(0x3FFF + 62, Top))), Show(Bits(0xBFFE, 0xB3F2B9AAF80A3946)));
    EXPECT_TRUE(ExtSqrt(-ExtendedOne).IsNaN());
    EXPECT_TRUE(ExtLog(-ExtendedOne).IsNaN());
    EXPECT_EQ(Show(ExtLog(TExtended {})), Show(-ExtendedInfinity));
    EXPECT_EQ(Show(ExtExp(FromInt64(-20000))), Show(TExtended {}));
    EXPECT_EQ(Show(ExtExp2(FromInt64(20000))), Show(ExtendedInfinity));
}

#if LDBL_MANT_DIG == 64 && defined(__x86_64__)
long double Native(TExtended x)
{
    long double v = 0.0L;
    std::memcpy(&v, &x.Significand, 8);
    std::memcpy(reinterpret_cast<char*>(&v) + 8, &x.SignExponent, 2);
    return v;
}

// Random operands of every magnitude the engine meets: the four operations bit for bit,
// the functions after the rounding to Real48 that every engine result goes through.
TEST(ExtendedAgainstNative, SameBitsAsThe80BitType)
{
    std::mt19937_64 random(28);
    const auto operand = [&random](int low, int high, bool real48) {
        const int e = low + static_cast<int>(random() % static_cast<std::uint64_t>(high - low));
        std::uint64_t significand = random() | Top;
        if (real48)
            significand &= ~((std::uint64_t { 1 } << 24) - 1);
        return Bits(static_cast<std::uint16_t>((random() & 1 ? 0x8000 : 0) | (0x3FFF + e)), significand);
    };
#ifdef __GLIBC__
    const auto real48 = [](TExtended x, std::string& out) {
        try {
            out = Hex(ExtendedToReal48(x));
        } catch (const std::exception& e) {
            out = e.what();
        }
    };
#endif
    for (int i = 0; i < 20000; ++i) {
        const TExtended a = operand(-140, 140, false), b = operand(-140, 140, false);
        const long double x = Native(a), y = Native(b);
        ASSERT_EQ(Show(a + b), Show(Ext(x + y)));
        ASSERT_EQ(Show(a - b), Show(Ext(x - y)));
        ASSERT_EQ(Show(a * b), Show(Ext(x * y)));
        ASSERT_EQ(Show(a / b), Show(Ext(x / y)));
        ASSERT_EQ(a < b, x < y);

#ifdef __GLIBC__
        // The functions against glibc's, those of the build the engine's results were
        // recorded from; MinGW's take the x87's own sine, which is off for large arguments.
        const TExtended r = operand(-60, 60, true), positive = Fabs(r), small = operand(-40, 7, true);
        const long double n = Native(r), p = Native(positive), s = Native(small);
        std::string mine, theirs;
        const auto same = [&](TExtended m, long double t) {
            real48(m, mine);
            real48(Ext(t), theirs);
            return mine == theirs;
        };
        ASSERT_TRUE(same(ExtSin(r), std::sin(n))) << ExactDecimal(n);
        ASSERT_TRUE(same(ExtCos(r), std::cos(n))) << ExactDecimal(n);
        ASSERT_TRUE(same(ExtAtan(r), std::atan(n))) << ExactDecimal(n);
        ASSERT_TRUE(same(ExtLog(positive), std::log(p))) << ExactDecimal(p);
        ASSERT_TRUE(same(ExtSqrt(positive), std::sqrt(p))) << ExactDecimal(p);
        ASSERT_TRUE(same(ExtExp(small), std::exp(s))) << ExactDecimal(s);
        ASSERT_TRUE(same(ExtExp2(small), std::exp2(s))) << ExactDecimal(s);
#endif
    }
}
#endif

} // namespace
