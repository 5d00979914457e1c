// The keystroke path through the real engine: typed text to the seven result texts.
#include "calculator/driver.h"

#include "calculator/messages.h"
#include "engine/matherror.h"
#include "tests/support/gtesthelpers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class DriverTest : public testing::Test {
protected:
    TResultTexts Run(const std::string& text, TResultFormat format = rfDec, int customBase = 32,
        const TRegionalSettings& regional = TRegionalSettings::Us())
    {
        return CalculateResults(text, Parser, format, customBase, regional);
    }

    static void ExpectSixErrors(const TResultTexts& t)
    {
        for (const std::string* box : { &t.Bin, &t.Oct, &t.Dec, &t.Hex, &t.Curr, &t.Cust })
            EXPECT_EQ(*box, "Error");
    }

    TVexaParser Parser;
};

TEST_F(DriverTest, BlankTextEmptiesEveryBoxWithoutEvaluating)
{
    Run("7");
    for (const std::string& blank : { std::string(), std::string("   "), std::string("\t\r\n\x01 \0", 6) }) {
        const TResultTexts t = Run(blank);
        EXPECT_TRUE(t.IsEmpty);
        EXPECT_FALSE(t.IsError);
        EXPECT_EQ(t.Result + t.Bin + t.Oct + t.Dec + t.Hex + t.Curr + t.Cust, "");
        EXPECT_EQ(Parser.Expression(), "7"); // the evaluator was not touched
    }
}

TEST_F(DriverTest, AllSixBoxesOfOneValue)
{
    const TResultTexts t = Run("255", rfDec, 32);
    EXPECT_FALSE(t.IsError);
    EXPECT_FALSE(t.IsEmpty);
    EXPECT_EQ(t.Result, "255");
    EXPECT_EQ(t.Bin, "11111111");
    EXPECT_EQ(t.Oct, "377");
    EXPECT_EQ(t.Dec, "255");
    EXPECT_EQ(t.Hex, "FF");
    EXPECT_EQ(t.Curr, "$255.00");
    EXPECT_EQ(t.Cust, "7V");
}

struct TDisplayCase {
    const char* Name;
    const char* Text;
    TResultFormat Format;
    const char* Result;
    const char* Dec;
};

void PrintTo(const TDisplayCase& row, std::ostream* out)
{
    *out << row.Name;
}

class DriverDisplayTest : public DriverTest, public testing::WithParamInterface<TDisplayCase> { };

TEST_P(DriverDisplayTest, Shows)
{
    const TResultTexts t = Run(GetParam().Text, GetParam().Format);
    EXPECT_EQ(t.Result, GetParam().Result);
    EXPECT_EQ(t.Dec, GetParam().Dec);
    EXPECT_FALSE(t.IsError);
}

INSTANTIATE_TEST_SUITE_P(Values, DriverDisplayTest,
    testing::Values(TDisplayCase { "PointOneRoundingVisible", "0.1", rfDec, "0.100000000000023", "0" },
        TDisplayCase { "Pi", "PI", rfDec, "3.1415926535883", "3" },
        TDisplayCase { "E", "E", rfDec, "2.71828182846002", "3" },
        TDisplayCase { "TenToThe14", "1E14", rfDec, "100000000000000", "Error" },
        TDisplayCase { "TenToThe15", "1E15", rfDec, "1E15", "Error" },
        TDisplayCase { "TenThousandthHeldBelow", "0.0001", rfDec, "9.9999999999989E-5", "0" },
        TDisplayCase { "HalfDownToEven", "2.5", rfDec, "2.5", "2" },
        TDisplayCase { "HalfUpToEven", "3.5", rfDec, "3.5", "4" },
        TDisplayCase { "NegativeHalfToEven", "-2.5", rfDec, "-2.5", "-2" },
        TDisplayCase { "HexFormat", "255", rfHex, "FF", "255" },
        TDisplayCase { "HexFormatNegative", "-1", rfHex, "-1", "-1" },
        TDisplayCase { "BinFormat", "0b101*0o17", rfBin, "1001011", "75" },
        TDisplayCase { "OctFormat", "$ff", rfOct, "377", "255" },
        TDisplayCase { "CurrFormat", "1234.5", rfCurr, "$1,234.50", "1234" },
        TDisplayCase { "CurrNegative", "-1234.5", rfCurr, "($1,234.50)", "-1234" },
        TDisplayCase { "CustFormat", "35", rfCust, "13", "35" },
        TDisplayCase { "LiteralsAndDanglingOperator", "0x1f+$10*", rfDec, "47", "47" },
        TDisplayCase { "UntrimmedTextEvaluated", "  1+2  ", rfDec, "3", "3" },
        TDisplayCase { "NoSelectionKeepsFloat", "255", static_cast<TResultFormat>(7), "255", "255" }),
    RowName);

// Rounding leaves the 32-bit range: the main box keeps the float text in every format.
TEST_F(DriverTest, OutOfInt32RangeErrorsInSixBoxes)
{
    for (const TResultFormat format : { rfBin, rfOct, rfDec, rfHex, rfCurr, rfCust }) {
        const TResultTexts t = Run("3E9", format);
        EXPECT_EQ(t.Result, "3000000000") << format;
        EXPECT_FALSE(t.IsError); // a value, not a failed evaluation: the commit step takes it
        ExpectSixErrors(t);
    }
}

struct TErrorCase {
    const char* Name;
    std::string Text;
    const char* Message;
};

void PrintTo(const TErrorCase& row, std::ostream* out)
{
    *out << row.Name;
}

class DriverErrorTest : public DriverTest, public testing::WithParamInterface<TErrorCase> { };

TEST_P(DriverErrorTest, ShowsMessage)
{
    const TResultTexts t = Run(GetParam().Text, rfHex);
    EXPECT_TRUE(t.IsError);
    EXPECT_EQ(t.Result, GetParam().Message);
    ExpectSixErrors(t);
}

INSTANTIATE_TEST_SUITE_P(Values, DriverErrorTest,
    testing::Values(
        TErrorCase { "LonePlusIsEmpty", "+", "Empty expression" }, // the operator is dropped first
        TErrorCase { "DivisionByZero", "1/0", "Division by 0" },
        TErrorCase { "UnknownName", "FOO", "Undefinite function or parameter" },
        TErrorCase { "MalformedHexLiteral", "0xG", "Undefinite function or parameter" },
        TErrorCase { "Parenthesis", "(1", "Need \")\" or \"(\"" },
        TErrorCase { "BadNumber", "1.2.3", "Error in expression" },
        TErrorCase { "NestedTooDeeply", std::string(300, '(') + "1" + std::string(300, ')'),
            "Expression nested too deeply" }),
    RowName);

TEST_F(DriverTest, FloatingPointFailuresPassOut)
{
    EXPECT_THROW_MESSAGE(Run("ROUND(3E9)"), EInvalidOp, "Invalid floating point operation");
    EXPECT_THROW_MESSAGE(Run("1E39"), EOverflow, "Floating point overflow");
    EXPECT_EQ(Run("1+1").Result, "2"); // the next evaluation starts afresh
}

TEST_F(DriverTest, CustomBaseBroughtIntoRange)
{
    EXPECT_EQ(Run("35", rfCust, 0).Cust, "100011"); // below 2: base 2
    EXPECT_EQ(Run("35", rfCust, -7).Cust, "100011");
    EXPECT_EQ(Run("35", rfCust, 36).Cust, "13"); // above 32: base 32
    EXPECT_EQ(Run("35", rfCust, 1000).Cust, "13");
    EXPECT_EQ(Run("35", rfCust, 16).Result, "23");
}

TEST_F(DriverTest, RegionalDecimalSeparator)
{
    TRegionalSettings comma = TRegionalSettings::Us();
    comma.DecimalSeparator = ",";
    comma.ThousandSeparator = ".";
    EXPECT_EQ(Run("1/2", rfDec, 32, comma).Result, "0,5");
    EXPECT_EQ(Run("1234.5", rfCurr, 32, comma).Result, "$1.234,50");
    // The shown text is no expression: the language reads only the point.
    EXPECT_TRUE(Run("0,5", rfDec, 32, comma).IsError);
}

TEST(ErrorMessage, EveryCode)
{
    const char* const expected[] = {
        "Error in expression",
        "Error in expression",
        "Undefinite function or parameter",
        "Need \")\" or \"(\"",
        "Must be whole number",
        "TAN((2n+1)*PI/2) is infinity",
        "Empty expression",
        "Argument LN(x) or LOG(x) must be > 0",
        "Argument SQRT(x) must be >= 0",
        "Division by 0",
        "Error in expression",
        "Overflow or Underflow",
        "Illegal char in function name",
        "Error in expression",
        "Must be boolean expression",
        "Invalid function parameters",
        "Expression nested too deeply",
        "Error in expression",
        "Error in expression",
    };
    for (int code = 0; code <= 18; ++code)
        EXPECT_EQ(ErrorMessage(code), expected[code]) << code;
    EXPECT_EQ(ErrorMessage(-1), "Error in expression");
    EXPECT_EQ(ErrorMessage(255), "Error in expression");
}

} // namespace
