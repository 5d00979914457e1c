// SPDX-License-Identifier: MIT
// Radix literals rewritten before evaluation, and integers written in a base.
#include "calculator/radix.h"
#include "tests/support/gtesthelpers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Two tables of named rows drive ConvertRadixLiterals and IntToRadix through GoogleTest's
// parameterised suites, one check per row. A row holds an input and the exact output expected, so
// adding a case means adding a row. Two plain tests cover what a table shows badly: a long
// remainder after a literal, and a very long run of literals.
struct TRewriteCase {
    const char* Name;
    // A std::string, as one row joins its text at run time from "0b" and OnesOf32.
    std::string Text;
    std::string Expected;
};

// GoogleTest finds this by argument-dependent lookup and shows the row's name in a failure;
// without it the struct would print as raw bytes. It must stay in the namespace of the type.
void PrintTo(const TRewriteCase& row, std::ostream* out)
{
    *out << row.Name;
}

class ConvertRadixLiteralsTest : public testing::TestWithParam<TRewriteCase> { };

TEST_P(ConvertRadixLiteralsTest, Rewrites)
{
    EXPECT_EQ(ConvertRadixLiterals(GetParam().Text), GetParam().Expected);
}

// Parentheses matter: with braces the 32 would be taken as a character code, giving a string of
// two characters.
const std::string OnesOf32(32, '1');

// Digits are read up to the first invalid one, and the rest stays as text: "0b102" is 0b10, so 2,
// followed by the untouched "2", giving "22". Only the low 32 bits count, read as signed:
// $123456789 loses its leading 1, and 0x23456789 is 591751049. In "0x0ax5" the 0x0a becomes 10,
// whose 0 joins the x to form 0x5, giving "1" and "5". The last expected text is split in two
// because a hex escape would otherwise swallow the 1.
INSTANTIATE_TEST_SUITE_P(Literals, ConvertRadixLiteralsTest,
    testing::Values(TRewriteCase { "HexAndDollar", "0x1f+$10", "31+16" },
        TRewriteCase { "BinTimesOct", "0b101*0o17", "5*15" },
        TRewriteCase { "LowerCaseDollar", "$ff", "255" },
        TRewriteCase { "NamesUpperCased", "sin(pi)", "SIN(PI)" },
        TRewriteCase { "HexAllOnesIsMinusOne", "$FFFFFFFF", "-1" },
        TRewriteCase { "HexBit31IsIntMin", "$80000000", "-2147483648" },
        TRewriteCase { "HexIntMax", "$7FFFFFFF", "2147483647" },
        TRewriteCase { "NineHexDigitsWrapToZero", "$100000000", "0" },
        TRewriteCase { "NineHexDigitsKeepLow32Bits", "$123456789", "591751049" },
        TRewriteCase { "ThirtyTwoBinaryOnesIsMinusOne", "0b" + OnesOf32, "-1" },
        TRewriteCase { "OctalKeepsLow32Bits", "0o40000000001", "1" }, // 2^32 + 1
        TRewriteCase { "DollarAlone", "$", "0" }, TRewriteCase { "HexPrefixAlone", "0x", "0" },
        TRewriteCase { "BinaryStopsAtTwo", "0b102", "22" },
        TRewriteCase { "OctalStopsAtEight", "0o78", "78" },
        TRewriteCase { "MalformedHexLeftToEvaluator", "0xg", "0G" },
        TRewriteCase { "PrefixInsideName", "A0X1", "A1" }, TRewriteCase { "PrefixAfterDigits", "10X5", "15" },
        TRewriteCase { "HexBeforeBinaryPrefix", "0X0B", "11" },
        // The rewritten 0 and the following X make a new prefix, as a fresh search finds it.
        TRewriteCase { "PrefixFormedByRewrite", "0X0X", "0" },
        TRewriteCase { "PrefixFormedAfterTen", "0x0ax5", "15" },
        TRewriteCase { "NegativeLiteralInSum", "2*$FFFFFFFF", "2*-1" },
        TRewriteCase { "TrailingPlusDropped", "2+", "2" },
        TRewriteCase { "OnlyOneOperatorDropped", "2++", "2+" },
        TRewriteCase { "EachTrailingOperator", "1*", "1" }, TRewriteCase { "TrailingCaret", "2^", "2" },
        TRewriteCase { "TrailingBlankKeepsOperator", "2+ ", "2+ " },
        TRewriteCase { "TrailingCommaKept", "max(1,", "MAX(1," },
        TRewriteCase { "LoneMinusBecomesEmpty", "-", "" },
        TRewriteCase { "LiteralThenOperatorDropped", "$f-", "15" },
        TRewriteCase { "EmptyStaysEmpty", "", "" },
        TRewriteCase { "NonAsciiBytesUntouched", "\xC3\xA9$1",
            "\xC3\xA9"
            "1" }),
    RowName);

// The text after a literal is kept whole however long it is; only the one trailing
// operator rule still applies at its end.
TEST(ConvertRadixLiterals, KeepsTheWholeRestOfALongText)
{
    // The final plus is the trailing operator that goes; the plus before the 1 and the 250 blanks
    // must survive.
    const std::string rest = "+1" + std::string(250, ' ') + "+";
    const std::string converted = ConvertRadixLiterals("$1" + rest);
    std::string expected = "1+1"; // appended, not prefixed: GCC 12 sees a false -Wrestrict in that at -O3
    expected.append(250, ' ');
    EXPECT_EQ(converted, expected);
}

// A run of a hundred thousand literals is one walk, not a search from the start per literal.
TEST(ConvertRadixLiterals, LongRunOfLiterals)
{
    std::string text;
    for (int i = 0; i < 100000; ++i)
        text += "$F+";
    const std::string converted = ConvertRadixLiterals(text);
    // Each "$F+" becomes the three characters "15+", and the last plus is dropped: 299999 in all.
    ASSERT_EQ(converted.size(), 100000u * 3 - 1);
    EXPECT_EQ(converted.substr(0, 6), "15+15+");
}

struct TRadixCase {
    const char* Name;
    std::int32_t Value;
    std::uint8_t Base;
    const char* Expected;
};

void PrintTo(const TRadixCase& row, std::ostream* out)
{
    *out << row.Name;
}

class IntToRadixTest : public testing::TestWithParam<TRadixCase> { };

TEST_P(IntToRadixTest, Writes)
{
    EXPECT_EQ(IntToRadix(GetParam().Value, GetParam().Base), GetParam().Expected);
}

// The digits are those of the magnitude, with a minus in front. The lowest value is the hard one,
// as its magnitude 2147483648 does not fit in 32 signed bits; it is written as -2147483647 - 1
// because the literal 2147483648 does not fit in an int either. In base 32 that magnitude is 2 *
// 32^6, hence "-2000000", and 35 is 1 * 32 + 3, hence "13".
INSTANTIATE_TEST_SUITE_P(Bases, IntToRadixTest,
    testing::Values(TRadixCase { "ZeroBase2", 0, 2, "0" }, TRadixCase { "ZeroBase36", 0, 36, "0" },
        TRadixCase { "Hex255", 255, 16, "FF" }, TRadixCase { "HexDigitTen", 2730, 16, "AAA" },
        TRadixCase { "HexMinus255", -255, 16, "-FF" }, TRadixCase { "Binary255", 255, 2, "11111111" },
        TRadixCase { "Base32Digit31", 31, 32, "V" }, TRadixCase { "Base32Of35", 35, 32, "13" },
        TRadixCase { "Base36Digit35", 35, 36, "Z" }, TRadixCase { "MinusOneNotTwosComplement", -1, 16, "-1" },
        TRadixCase { "IntMaxBase2", 2147483647, 2, "1111111111111111111111111111111" },
        TRadixCase { "IntMaxBase10", 2147483647, 10, "2147483647" },
        TRadixCase { "IntMaxBase16", 2147483647, 16, "7FFFFFFF" },
        TRadixCase { "IntMaxBase32", 2147483647, 32, "1VVVVVV" },
        TRadixCase { "IntMinBase2", -2147483647 - 1, 2, "-10000000000000000000000000000000" },
        TRadixCase { "IntMinBase10", -2147483647 - 1, 10, "-2147483648" },
        TRadixCase { "IntMinBase16", -2147483647 - 1, 16, "-80000000" },
        TRadixCase { "IntMinBase32", -2147483647 - 1, 32, "-2000000" },
        // Outside 2..36 the nearer bound is used, never a division by 0 or 1.
        TRadixCase { "BaseZeroTakenAsTwo", 5, 0, "101" }, TRadixCase { "BaseOneTakenAsTwo", 5, 1, "101" },
        TRadixCase { "Base37TakenAs36", 35, 37, "Z" }),
    RowName);

} // namespace
