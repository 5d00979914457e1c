// The 25 built-ins: results compared exactly, error codes, and the failures they raise.
#include "tests/engine/enginetest.h"

#include "engine/matherror.h"

namespace {

struct TBuiltinRow {
    std::string Name;
    std::string Text;
    std::string Expected; // the exact value, or "error N"
};

void PrintTo(const TBuiltinRow& row, std::ostream* os) { *os << '"' << row.Text << '"'; }

const std::string PiValue = "3.14159265358830452896654605865478515625";

class BuiltinTest : public testing::TestWithParam<TBuiltinRow> {
protected:
    TVexaParser Parser;
};

TEST_P(BuiltinTest, Evaluates) { EXPECT_EQ(Outcome(GetParam().Text), GetParam().Expected) << GetParam().Text; }

// Expected values are the Real48 roundings of the exact results of the Real48 arguments.
INSTANTIATE_TEST_SUITE_P(Trigonometry, BuiltinTest, testing::Values(
    TBuiltinRow { "Pi", "PI", PiValue },
    TBuiltinRow { "DegreesOfPi", "DEG(PI)", "180" },
    TBuiltinRow { "RadiansOf180", "RAD(180)", PiValue },
    TBuiltinRow { "ArctanOfOne", "ARCTAN(1)", "0.7853981633970761322416365146636962890625" },
    TBuiltinRow { "SinOfOne", "SIN(1)", "0.8414709848075290210545063018798828125" },
    TBuiltinRow { "CosOfOne", "COS(1)", "0.5403023058679536916315555572509765625" },
    // Cosine of the Real48 nearest pi/2 is about 7.4e-13, not 0.
    TBuiltinRow { "TanNearPole", "TAN(PI/2)", "1343445450736" },
    TBuiltinRow { "SinAt2To63IsZero", "SIN(9223372036854775808)", "0" },
    TBuiltinRow { "SinFarPastIsZero", "SIN(1E19)", "0" },
    TBuiltinRow { "CosFarPastIsZero", "COS(-1E19)", "0" },
    TBuiltinRow { "TanWhereCosIsZero", "TAN(1E19)", "error 5" },
    TBuiltinRow { "TinyRadiansBecomeZero", "RAD(1E-38)", "0" }),
    RowName<TBuiltinRow>);

INSTANTIATE_TEST_SUITE_P(Logic, BuiltinTest, testing::Values(
    TBuiltinRow { "AndAllOnes", "AND(1,1,1)", "1" },
    TBuiltinRow { "AndWithZero", "AND(1,0,1)", "0" },
    TBuiltinRow { "AndOfConstants", "AND(TRUE,FALSE)", "0" },
    TBuiltinRow { "OrAllZeros", "OR(0,0)", "0" },
    TBuiltinRow { "OrWithOne", "OR(0,1,0)", "1" },
    TBuiltinRow { "XorSame", "XOR(1,1)", "0" },
    TBuiltinRow { "XorDifferent", "XOR(0,1)", "1" },
    TBuiltinRow { "AndNotBoolean", "AND(1,2)", "error 14" },
    TBuiltinRow { "AndChecksBeforeFolding", "AND(0,2)", "error 14" },
    TBuiltinRow { "OrNotBoolean", "OR(0.5,1)", "error 14" },
    TBuiltinRow { "XorNotBoolean", "XOR(2,0)", "error 14" },
    TBuiltinRow { "AndOfOne", "AND(1)", "error 15" },
    TBuiltinRow { "TrueAndFalse", "TRUE+FALSE()", "1" }),
    RowName<TBuiltinRow>);

INSTANTIATE_TEST_SUITE_P(Exponentials, BuiltinTest, testing::Values(
    TBuiltinRow { "Euler", "E", "2.71828182846002164296805858612060546875" },
    TBuiltinRow { "ExpNearLimit", "EXP(87.49)", "99180026892098747998918092270686175232" },
    TBuiltinRow { "ExpTooLarge", "EXP(87.5)", "error 11" },
    TBuiltinRow { "ExpTooSmall", "EXP(-87.5)", "error 11" },
    TBuiltinRow { "Abs", "ABS(-2.5)", "2.5" },
    TBuiltinRow { "LnOfTwo", "LN(2)", "0.693147180560117703862488269805908203125" },
    TBuiltinRow { "LogOfTwo", "LOG(2)", "0.301029995664066518656909465789794921875" },
    TBuiltinRow { "LogOfThousand", "LOG(1000)", "3" },
    TBuiltinRow { "LnOfZero", "LN(0)", "error 7" },
    TBuiltinRow { "LogOfZero", "LOG(0)", "error 7" },
    TBuiltinRow { "LogOfNegative", "LOG(-1)", "error 7" },
    TBuiltinRow { "SquareOfNegative", "SQR(-3)", "9" },
    TBuiltinRow { "SquareOfZero", "SQR(0)", "0" },
    TBuiltinRow { "SquareTooLarge", "SQR(1E19)", "error 11" },
    TBuiltinRow { "SquareTooSmall", "SQR(1E-20)", "error 11" },
    TBuiltinRow { "SqrtOfTwo", "SQRT(2)", "1.41421356237333384342491626739501953125" },
    TBuiltinRow { "SqrtOfZero", "SQRT(0)", "0" },
    TBuiltinRow { "SqrtOfNegative", "SQRT(-1)", "error 8" }),
    RowName<TBuiltinRow>);

INSTANTIATE_TEST_SUITE_P(RoundingAndSelection, BuiltinTest, testing::Values(
    TBuiltinRow { "IntTruncates", "INT(-2.7)", "-2" },
    TBuiltinRow { "FracKeepsSign", "FRAC(-2.75)", "-0.75" },
    TBuiltinRow { "FracOfDecimal", "FRAC(2.7)", "0.70000000000072759576141834259033203125" },
    TBuiltinRow { "RoundHalfToEvenDown", "ROUND(2.5)", "2" },
    TBuiltinRow { "RoundHalfToEvenUp", "ROUND(3.5)", "4" },
    TBuiltinRow { "RoundNegativeHalf", "ROUND(-2.5)", "-2" },
    TBuiltinRow { "RoundNegativeHalfUp", "ROUND(-3.5)", "-4" },
    TBuiltinRow { "RoundAtUpperBound", "ROUND(2147483647.4)", "2147483647" },
    TBuiltinRow { "RoundAtLowerBound", "ROUND(-2147483648.5)", "-2147483648" }, // the tie goes to even
    TBuiltinRow { "SignOfZero", "SGN(0)", "1" },
    TBuiltinRow { "SignOfNegative", "SGN(-0.5)", "-1" },
    TBuiltinRow { "Max", "MAX(3,7,2)", "7" },
    TBuiltinRow { "Min", "MIN(3,7,2)", "2" },
    TBuiltinRow { "MaxOfOne", "MAX(5)", "error 15" }),
    RowName<TBuiltinRow>);

TEST(BuiltinFailures, RoundBeyond32BitsIsInvalidOperation)
{
    TVexaParser parser;
    for (const char* text : { "ROUND(2147483647.5)", "ROUND(2147483648)", "ROUND(-2147483648.6)", "ROUND(-2147483649)",
                              "ROUND(1E30)" })
        EXPECT_THROW_MESSAGE(EvaluateExpression(text), EInvalidOp, "Invalid floating point operation");
}

TEST(BuiltinFailures, DegreesBeyondReal48IsOverflow)
{
    TVexaParser parser;
    EXPECT_EQ(ParserError(), peNone);
    EvaluateExpression("DEG(2.9E36)");
    EXPECT_EQ(ParserError(), peNone);
    for (const char* text : { "DEG(3E36)", "DEG(-1E38)" })
        EXPECT_THROW_MESSAGE(EvaluateExpression(text), EOverflow, "Floating point overflow");
}

} // namespace
