// SPDX-License-Identifier: MIT
// The 25 built-ins: results compared exactly, error codes, and the failures they raise.
#include "tests/engine/enginetest.h"

#include "engine/matherror.h"

namespace {

// Table rows pair an expression with its exact decimal value or its error code, and BuiltinTest
// passes each through Outcome and compares the texts. Evaluation uses free functions and a shared
// function table, which constructing a TVexaParser fills, so each test has a parser alive before
// it evaluates. Errors that set a code fit in the tables. Failures are thrown as exceptions, so
// the two tests at the end check those by type and message.
const std::string PiValue = "3.14159265358830452896654605865478515625";

class BuiltinTest : public testing::TestWithParam<TOutcomeRow> {
protected:
    // Not used by name: its construction registers the built-ins that the rows call.
    TVexaParser Parser;
};

TEST_P(BuiltinTest, Evaluates)
{
    // Comparing full decimal expansions means a difference of one unit in the last bit fails the
    // test. No tolerance is applied.
    EXPECT_EQ(Outcome(GetParam().Text), GetParam().Expected) << GetParam().Text;
}

// Expected values are the Real48 roundings of the exact results of the Real48 arguments.
INSTANTIATE_TEST_SUITE_P(Trigonometry, BuiltinTest,
    testing::Values(TOutcomeRow { "Pi", "PI", PiValue }, TOutcomeRow { "DegreesOfPi", "DEG(PI)", "180" },
        TOutcomeRow { "RadiansOf180", "RAD(180)", PiValue },
        // With the Real48 pi in place of the extended one, this comes out one unit lower.
        TOutcomeRow { "RadiansOfNine", "RAD(9)", "0.157079632679597125388681888580322265625" },
        TOutcomeRow { "ArctanOfOne", "ARCTAN(1)", "0.7853981633970761322416365146636962890625" },
        TOutcomeRow { "SinOfOne", "SIN(1)", "0.8414709848075290210545063018798828125" },
        TOutcomeRow { "CosOfOne", "COS(1)", "0.5403023058679536916315555572509765625" },
        // Cosine of the Real48 nearest pi/2 is about 7.4e-13, not 0.
        TOutcomeRow { "TanNearPole", "TAN(PI/2)", "1343445450736" },
        TOutcomeRow { "SinAt2To63IsZero", "SIN(9223372036854775808)", "0" },
        TOutcomeRow { "SinFarPastIsZero", "SIN(1E19)", "0" },
        TOutcomeRow { "CosFarPastIsZero", "COS(-1E19)", "0" },
        TOutcomeRow { "TanWhereCosIsZero", "TAN(1E19)", Error(peTanInfinite) },
        TOutcomeRow { "TinyRadiansBecomeZero", "RAD(1E-38)", "0" }),
    RowName);

// Arguments must be exactly 0 or 1, and all are checked before the result is formed: AND(0,2) is
// an error although the 0 alone would settle it. A list needs at least two arguments. Constants
// work with or without empty parentheses, so TRUE+FALSE() is 1 + 0.
INSTANTIATE_TEST_SUITE_P(Logic, BuiltinTest,
    testing::Values(TOutcomeRow { "AndAllOnes", "AND(1,1,1)", "1" },
        TOutcomeRow { "AndWithZero", "AND(1,0,1)", "0" },
        TOutcomeRow { "AndOfConstants", "AND(TRUE,FALSE)", "0" },
        TOutcomeRow { "OrAllZeros", "OR(0,0)", "0" }, TOutcomeRow { "OrWithOne", "OR(0,1,0)", "1" },
        TOutcomeRow { "XorSame", "XOR(1,1)", "0" }, TOutcomeRow { "XorDifferent", "XOR(0,1)", "1" },
        TOutcomeRow { "AndNotBoolean", "AND(1,2)", Error(peNotBoolean) },
        TOutcomeRow { "AndChecksBeforeFolding", "AND(0,2)", Error(peNotBoolean) },
        TOutcomeRow { "OrNotBoolean", "OR(0.5,1)", Error(peNotBoolean) },
        TOutcomeRow { "XorNotBoolean", "XOR(2,0)", Error(peNotBoolean) },
        TOutcomeRow { "XorSecondNotBoolean", "XOR(1,2)", Error(peNotBoolean) },
        TOutcomeRow { "AndOfOne", "AND(1)", Error(peBadParams) },
        TOutcomeRow { "TrueAndFalse", "TRUE+FALSE()", "1" }),
    RowName);

// EXP reports overflow on both sides, at 87.5 and at -87.5. The upper bound lies below the Real48
// maximum of about 1.7E38: SQR(1E19) would be 1E38, which the format could hold, but it is
// refused. Zero is a separate case: SQR and SQRT accept it, while LN and LOG do not.
INSTANTIATE_TEST_SUITE_P(Exponentials, BuiltinTest,
    testing::Values(TOutcomeRow { "Euler", "E", "2.71828182846002164296805858612060546875" },
        TOutcomeRow { "ExpNearLimit", "EXP(87.49)", "99180026892098747998918092270686175232" },
        TOutcomeRow { "ExpTooLarge", "EXP(87.5)", Error(peOverflow) },
        TOutcomeRow { "ExpTooSmall", "EXP(-87.5)", Error(peOverflow) },
        TOutcomeRow { "Abs", "ABS(-2.5)", "2.5" },
        TOutcomeRow { "LnOfTwo", "LN(2)", "0.693147180560117703862488269805908203125" },
        TOutcomeRow { "LogOfTwo", "LOG(2)", "0.301029995664066518656909465789794921875" },
        TOutcomeRow { "LogOfThousand", "LOG(1000)", "3" },
        TOutcomeRow { "LnOfZero", "LN(0)", Error(peLogDomain) },
        TOutcomeRow { "LogOfZero", "LOG(0)", Error(peLogDomain) },
        TOutcomeRow { "LogOfNegative", "LOG(-1)", Error(peLogDomain) },
        TOutcomeRow { "SquareOfNegative", "SQR(-3)", "9" }, TOutcomeRow { "SquareOfZero", "SQR(0)", "0" },
        TOutcomeRow { "SquareTooLarge", "SQR(1E19)", Error(peOverflow) },
        TOutcomeRow { "SquareTooSmall", "SQR(1E-20)", Error(peOverflow) },
        TOutcomeRow { "SqrtOfTwo", "SQRT(2)", "1.41421356237333384342491626739501953125" },
        TOutcomeRow { "SqrtOfZero", "SQRT(0)", "0" },
        TOutcomeRow { "SqrtOfNegative", "SQRT(-1)", Error(peSqrtDomain) }),
    RowName);

// INT cuts towards zero and FRAC keeps the sign, so -2.75 gives -0.75. FRAC(2.7) shows more of the
// representation error because the leading bits are gone. ROUND takes ties to the even neighbour,
// and its limits apply to the rounded value: 2147483647.4 still fits in 32 bits. SGN has no zero
// result and gives 1 for 0.
INSTANTIATE_TEST_SUITE_P(RoundingAndSelection, BuiltinTest,
    testing::Values(TOutcomeRow { "IntTruncates", "INT(-2.7)", "-2" },
        TOutcomeRow { "FracKeepsSign", "FRAC(-2.75)", "-0.75" },
        TOutcomeRow { "FracOfDecimal", "FRAC(2.7)", "0.70000000000072759576141834259033203125" },
        TOutcomeRow { "RoundHalfToEvenDown", "ROUND(2.5)", "2" },
        TOutcomeRow { "RoundHalfToEvenUp", "ROUND(3.5)", "4" },
        TOutcomeRow { "RoundNegativeHalf", "ROUND(-2.5)", "-2" },
        TOutcomeRow { "RoundNegativeHalfUp", "ROUND(-3.5)", "-4" },
        TOutcomeRow { "RoundAtUpperBound", "ROUND(2147483647.4)", "2147483647" },
        TOutcomeRow { "RoundAtLowerBound", "ROUND(-2147483648.5)", "-2147483648" }, // the tie goes to even
        TOutcomeRow { "SignOfZero", "SGN(0)", "1" }, TOutcomeRow { "SignOfNegative", "SGN(-0.5)", "-1" },
        TOutcomeRow { "Max", "MAX(3,7,2)", "7" }, TOutcomeRow { "Min", "MIN(3,7,2)", "2" },
        TOutcomeRow { "MaxOfOne", "MAX(5)", Error(peBadParams) }),
    RowName);

TEST(BuiltinFailures, RoundBeyond32BitsIsInvalidOperation)
{
    TVexaParser parser;
    // The first value is a tie that goes to the even 2147483648, one above the 32-bit maximum.
    // -2147483648.6 rounds to -2147483649, one below the minimum.
    for (const char* text : { "ROUND(2147483647.5)", "ROUND(2147483648)", "ROUND(-2147483648.6)",
             "ROUND(-2147483649)", "ROUND(1E30)" })
        EXPECT_THROW_MESSAGE(EvaluateExpression(text), EInvalidOp, "Invalid floating point operation");
}

TEST(BuiltinFailures, DegreesBeyondReal48IsOverflow)
{
    TVexaParser parser;
    EXPECT_EQ(ParserError(), peNone);
    // 2.9E36 * 180/pi is about 1.66E38 and still fits below the Real48 maximum of about 1.70E38.
    // 3E36 below gives about 1.72E38 and does not.
    EvaluateExpression("DEG(2.9E36)");
    EXPECT_EQ(ParserError(), peNone);
    for (const char* text : { "DEG(3E36)", "DEG(-1E38)" })
        EXPECT_THROW_MESSAGE(EvaluateExpression(text), EOverflow, "Floating point overflow");
}

} // namespace
