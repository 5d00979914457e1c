// SPDX-License-Identifier: MIT
// The keystroke path through the real engine: typed text to the seven result texts.
#include "calculator/driver.h"

#include "calculator/messages.h"
#include "engine/matherror.h"
#include "tests/support/gtesthelpers.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Calls CalculateResults directly, with no state in between, so a test sees just what one
// evaluation returns or throws.
class DriverTest : public testing::Test {
protected:
    // Returned by value, so a test can keep the texts of one run and compare them with those of
    // the next.
    TResultTexts Run(const std::string& text, TResultFormat format = rfDec, int customBase = 32,
        const TRegionalSettings& regional = TRegionalSettings::Us())
    {
        return CalculateResults(text, Parser, format, customBase, regional);
    }

    // Covers the six small boxes only; Result is left to the caller, since it may hold a message
    // or a value.
    static void ExpectSixErrors(const TResultTexts& t)
    {
        for (const std::string* box : { &t.Bin, &t.Oct, &t.Dec, &t.Hex, &t.Curr, &t.Cust })
            EXPECT_EQ(*box, "Error");
    }

    // A member so that tests can ask it for the expression and the value after a run.
    TVexaParser Parser;
};

TEST_F(DriverTest, BlankTextEmptiesEveryBoxWithoutEvaluating)
{
    // Leaves a known expression in the parser, by which the loop can tell whether a blank text
    // reached it.
    Run("7");
    // The length 6 keeps the final zero byte in the third text. Control characters and zero bytes
    // count as blank just like spaces.
    for (const std::string& blank : { std::string(), std::string("   "), std::string("\t\r\n\x01 \0", 6) }) {
        const TResultTexts t = Run(blank);
        EXPECT_TRUE(t.IsEmpty);
        EXPECT_FALSE(t.IsError);
        // The joined text is empty only if each of the seven is.
        EXPECT_EQ(t.Result + t.Bin + t.Oct + t.Dec + t.Hex + t.Curr + t.Cust, "");
        EXPECT_EQ(Parser.Expression(), "7"); // the evaluator was not touched
    }
}

TEST_F(DriverTest, AllSixBoxesOfOneValue)
{
    // In base 32, 255 is 7 * 32 + 31, and 31 is written V, hence "7V".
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

// Result is the main box in the chosen format. Dec is the decimal box, which shows the value
// rounded to a whole number, so the two differ for fractions.
struct TDisplayCase {
    const char* Name;
    const char* Text;
    TResultFormat Format;
    const char* Result;
    const char* Dec;
};

// GoogleTest finds this through the type's namespace and prints the row's name in place of its raw
// bytes.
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
    // Holds even for the rows whose Dec is "Error": that word in a small box only says that the
    // value does not fit there.
    EXPECT_FALSE(t.IsError);
}

// Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4 and 1234.5 gives 1234. Literals of
// different bases mix freely, so 0b101*0o17 is 5 * 15 = 75, and 0x1f+$10* is 31 + 16 = 47 once the
// dangling operator is gone. Beyond 32 bits, as with 1E14, only the main box has a number.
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
    // 3E9 is above 2147483647, the largest 32-bit value, so no format has digits for it.
    for (const TResultFormat format : { rfBin, rfOct, rfDec, rfHex, rfCurr, rfCust }) {
        const TResultTexts t = Run("3E9", format);
        EXPECT_EQ(t.Result, "3000000000") << format;
        EXPECT_FALSE(t.IsError); // a value, not a failed evaluation: the commit step takes it
        ExpectSixErrors(t);
    }
}

struct TErrorCase {
    const char* Name;
    // A std::string, because the deeply nested text is put together at run time.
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
    // Run in hex to show that a message appears as it is, whatever format is selected.
    const TResultTexts t = Run(GetParam().Text, rfHex);
    EXPECT_TRUE(t.IsError);
    EXPECT_EQ(t.Result, GetParam().Message);
    ExpectSixErrors(t);
}

// A malformed literal such as 0xG gets the message of an unknown name. The nested row has 300
// parentheses on each side, so it is balanced and fails for its depth, not for a missing
// parenthesis.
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
    // Errors in the text come back as messages, but floating-point failures leave CalculateResults
    // as exceptions, and the caller has to catch them.
    EXPECT_THROW_MESSAGE(Run("ROUND(3E9)"), EInvalidOp, "Invalid floating point operation");
    // The largest value the number type holds is about 1.7E38.
    EXPECT_THROW_MESSAGE(Run("1E39"), EOverflow, "Floating point overflow");
    // Run on the same parser that has just thrown twice.
    EXPECT_EQ(Run("1+1").Result, "2"); // the next evaluation starts afresh
}

TEST_F(DriverTest, CustomBaseBroughtIntoRange)
{
    // 35 is 100011 in base 2 and 1 * 32 + 3, so "13", in base 32; the digits tell which base was
    // really used.
    EXPECT_EQ(Run("35", rfCust, 0).Cust, "100011"); // below 2: base 2
    EXPECT_EQ(Run("35", rfCust, -7).Cust, "100011");
    EXPECT_EQ(Run("35", rfCust, 36).Cust, "13"); // above 32: base 32
    EXPECT_EQ(Run("35", rfCust, 1000).Cust, "13");
    // A base inside the range is used unchanged: 35 is 2 * 16 + 3. With the custom format
    // selected, the main box shows the same digits.
    EXPECT_EQ(Run("35", rfCust, 16).Result, "23");
}

TEST_F(DriverTest, RegionalDecimalSeparator)
{
    // Only the separators change here, so the dollar sign stays in front of the amount, unlike in
    // Comma() below.
    TRegionalSettings comma = TRegionalSettings::Us();
    comma.DecimalSeparator = ",";
    comma.ThousandSeparator = ".";
    // The separators affect only the text shown; the expression is typed with a point in both
    // locales.
    EXPECT_EQ(Run("1/2", rfDec, 32, comma).Result, "0,5");
    EXPECT_EQ(Run("1234.5", rfCurr, 32, comma).Result, "$1.234,50");
    // The shown text is no expression: the language reads only the point.
    EXPECT_TRUE(Run("0,5", rfDec, 32, comma).IsError);
}

// A comma locale with the amount before a blank and the euro sign: "1.234,50 €", "-1.234,50 €".
TRegionalSettings Comma()
{
    TRegionalSettings comma = TRegionalSettings::Us();
    comma.DecimalSeparator = ",";
    comma.ThousandSeparator = ".";
    comma.CurrencySymbol = "\u20ac";
    // Both formats put the symbol behind the amount and a blank; the negative one has the minus in
    // front.
    comma.PositiveCurrencyFormat = 3;
    comma.NegativeCurrencyFormat = 8;
    return comma;
}

// One expression with the text the box shows for it and the text a commit puts in its place. The
// two differ by base prefix, separators and currency symbol.
struct TCommitCase {
    const char* Name;
    const char* Text;
    TResultFormat Format;
    bool CommaLocale;
    const char* Shown; // ResultEdit1
    // Written in the expression language, so it has a decimal point in each locale.
    const char* Commit;
    bool SameValue; // false where the box shows the value rounded: to a whole number, to cents
};

void PrintTo(const TCommitCase& row, std::ostream* out)
{
    *out << row.Name;
}

class DriverCommitTest : public DriverTest, public testing::WithParamInterface<TCommitCase> { };

// The committed text, evaluated again in the same format, shows the same result and reads
// back as itself; where the box shows the value itself, it gives the same Real48 and so the
// same seven texts.
TEST_P(DriverCommitTest, ReadsBackAsShown)
{
    const TCommitCase& row = GetParam();
    const TRegionalSettings regional = row.CommaLocale ? Comma() : TRegionalSettings::Us();
    const TResultTexts shown = Run(row.Text, row.Format, 32, regional);
    // Taken before the second run, which replaces the parser's value.
    const Real48 value = Parser.Value();
    EXPECT_EQ(shown.Result, row.Shown);
    EXPECT_EQ(shown.Commit, row.Commit);
    // The text built directly from the value has to equal the one that came with the whole set, so
    // the two ways cannot drift apart.
    EXPECT_EQ(CommitText(value, row.Format, 32, regional), row.Commit);
    if (row.Format == rfCust)
        return; // taken as it stands: custom digits read as decimal digits and names
    const TResultTexts again = Run(shown.Commit, row.Format, 32, regional);
    // Stops here on an error, as the comparisons below would only repeat it.
    ASSERT_FALSE(again.IsError) << again.Result;
    EXPECT_EQ(again.Result, shown.Result);
    EXPECT_EQ(again.Commit, shown.Commit);
    // A rounded row ends here: 2.5 in hex commits as 0x2, which shows the same digits but is
    // another number.
    if (!row.SameValue)
        return;
    // Compares the stored bytes, so a difference too small to show in the text would still be
    // found.
    EXPECT_EQ(Parser.Value().Bytes, value.Bytes);
    // The blanks keep the boxes apart, so digits moving from one box to the next cannot go
    // unnoticed.
    EXPECT_EQ(
        again.Bin + " " + again.Oct + " " + again.Dec + " " + again.Hex + " " + again.Curr + " " + again.Cust,
        shown.Bin + " " + shown.Oct + " " + shown.Dec + " " + shown.Hex + " " + shown.Curr + " "
            + shown.Cust);
}

// The rows cover both ends of the 32-bit range, the largest and smallest numbers of the type, and
// each format with and without a sign. An amount of -0.001 rounds to zero cents and must lose its
// minus, giving "0.00".
INSTANTIATE_TEST_SUITE_P(Formats, DriverCommitTest,
    testing::Values(TCommitCase { "DecHalfInCommaLocale", "1/2", rfDec, true, "0,5", "0.5", true },
        TCommitCase {
            "DecThirdInCommaLocale", "1/3", rfDec, true, "0,333333333333485", "0.333333333333485", true },
        TCommitCase {
            "DecSmallScientific", "1.5E-5", rfDec, true, "1,50000000000011E-5", "1.50000000000011E-5", true },
        TCommitCase { "DecNegativeScientific", "-2.5E20", rfDec, false, "-2.49999999999872E20",
            "-2.49999999999872E20", true },
        TCommitCase { "DecLargestReal48", "1.70141183460314E38", rfDec, false, "1.70141183460314E38",
            "1.70141183460314E38", true },
        TCommitCase { "DecSmallestReal48", "2.93873587705572E-39", rfDec, true, "2,93873587705572E-39",
            "2.93873587705572E-39", true },
        TCommitCase { "HexPositive", "255", rfHex, false, "FF", "0xFF", true },
        TCommitCase { "HexSignBeforePrefix", "-255", rfHex, false, "-FF", "-0xFF", true },
        TCommitCase { "HexLargestInt32", "2147483647", rfHex, false, "7FFFFFFF", "0x7FFFFFFF", true },
        // -0x80000000 would read as minus the negative literal: bit 31 set stands for -2^31.
        TCommitCase { "HexSmallestInt32", "-2147483648", rfHex, false, "-80000000", "0x80000000", true },
        TCommitCase { "BinSmallestInt32", "-2147483648", rfBin, false, "-10000000000000000000000000000000",
            "0b10000000000000000000000000000000", true },
        TCommitCase {
            "OctSmallestInt32", "-2147483648", rfOct, false, "-20000000000", "0o20000000000", true },
        TCommitCase { "BinNegative", "-5", rfBin, false, "-101", "-0b101", true },
        TCommitCase { "OctNegative", "-8", rfOct, true, "-10", "-0o10", true },
        TCommitCase { "HexTakesTheRoundedValue", "2.5", rfHex, false, "2", "0x2", false },
        // Beyond 32 bits the small boxes say "Error" and the result box the float text.
        TCommitCase { "HexBeyond32BitsTakesTheFloat", "3E9", rfHex, false, "3000000000", "3000000000", true },
        TCommitCase { "BinBeyond32BitsInCommaLocale", "-1.5E15", rfBin, true, "-1,5E15", "-1.5E15", true },
        TCommitCase { "CurrBeyond32Bits", "2.5E10", rfCurr, true, "25000000000", "25000000000", true },
        TCommitCase { "CurrUs", "1234.5", rfCurr, false, "$1,234.50", "1234.50", true },
        TCommitCase { "CurrUsNegative", "-1234.5", rfCurr, false, "($1,234.50)", "-1234.50", true },
        TCommitCase { "CurrCommaLocale", "-1234.5", rfCurr, true, "-1.234,50 \u20ac", "-1234.50", true },
        TCommitCase { "CurrTakesTheCents", "1/3", rfCurr, false, "$0.33", "0.33", false },
        TCommitCase { "CurrRoundedToZeroHasNoSign", "-0.001", rfCurr, false, "$0.00", "0.00", false },
        TCommitCase { "CustTakenAsShown", "-255", rfCust, false, "-7V", "-7V", true }),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(DriverTest, CommitOfErrorsAndBlanksIsEmpty)
{
    // Neither a message nor a blank may replace the typed text, so there is nothing to commit.
    EXPECT_EQ(Run("1/0", rfHex).Commit, "");
    EXPECT_EQ(Run("  ", rfHex).Commit, "");
}

// A few texts users read, pinned; for the rest the rule: every code reads a message, and
// each one that is not the general message belongs to that code alone.
TEST_F(DriverTest, TextsAskedForAreThoseOfTheWholeSet)
{
    // A caller asking for fewer texts gets those it asked for as the window gets them, in
    // every format (6 is no selection) and for values inside and outside the 32-bit range.
    const TRegionalSettings us = TRegionalSettings::Us();
    // Separators and symbol all differ from the US ones, so a text made with the wrong settings
    // would show.
    const TRegionalSettings german = [] {
        TRegionalSettings r = TRegionalSettings::Us();
        r.DecimalSeparator = ",";
        r.ThousandSeparator = ".";
        r.CurrencySymbol = "EUR";
        return r;
    }();
    // Whole and fractional values, one beyond 32 bits, the smallest 32-bit value, a literal,
    // failing texts and a blank. The length 2 keeps the zero byte behind the 1.
    const std::string texts[]
        = { "255", "-2.5", "1E12", "-2147483648", "$FF", "1/0", "2,", std::string("1\0", 2), " " };
    for (const std::string& typed : texts)
        for (int format = rfBin; format <= 6; ++format)
            for (const TRegionalSettings* regional : { &us, &german }) {
                const auto f = static_cast<TResultFormat>(format);
                // The full set is the reference for the two shorter requests, which get the same
                // text, format, base and locale.
                const TResultTexts all = CalculateResults(typed, Parser, f, 7, *regional);
                const TResultTexts boxes
                    = CalculateResults(typed, Parser, f, 7, *regional, TWantedTexts::ResultAndBoxes);
                const TResultTexts result
                    = CalculateResults(typed, Parser, f, 7, *regional, TWantedTexts::Result);
                // Names the text and the format in a failure, which the nested loops would
                // otherwise hide.
                SCOPED_TRACE(typed + " in format " + std::to_string(format));
                EXPECT_EQ(boxes.Result, all.Result);
                EXPECT_EQ(result.Result, all.Result);
                // Compared as lists, so a failure shows which box differs.
                EXPECT_EQ(std::vector<std::string>(
                              { boxes.Bin, boxes.Oct, boxes.Dec, boxes.Hex, boxes.Curr, boxes.Cust }),
                    std::vector<std::string>({ all.Bin, all.Oct, all.Dec, all.Hex, all.Curr, all.Cust }));
                // What was not asked for stays empty: the six boxes when only the result is
                // wanted, and the commit text in both shorter requests.
                EXPECT_EQ(result.Bin + result.Oct + result.Dec + result.Hex + result.Curr + result.Cust
                        + boxes.Commit + result.Commit,
                    "");
                // The error flag does not depend on how many texts are wanted.
                EXPECT_EQ(std::tuple(boxes.IsError, result.IsError), std::tuple(all.IsError, all.IsError));
            }
}

TEST(ErrorMessage, TextsUsersReadAndOneMessagePerCode)
{
    // Codes outside the known range, here -1 and 255, get the general message, the same one as
    // peBadNumber.
    const std::pair<std::int32_t, const char*> pinned[]
        = { { peDivByZero, "Division by 0" }, { peParenthesis, "Need \")\" or \"(\"" },
              { peOverflow, "Overflow or Underflow" }, { peBadNumber, "Error in expression" },
              { -1, "Error in expression" }, { 255, "Error in expression" } };
    for (const auto& [code, text] : pinned)
        EXPECT_EQ(ErrorMessage(code), text) << code;
    std::set<std::string> own;
    // Walks the codes as plain integers, so a new code is covered as long as it lies between these
    // two.
    for (std::int32_t code = peNone; code <= peTooDeep; ++code) {
        const std::string& message = ErrorMessage(code);
        EXPECT_FALSE(message.empty()) << code;
        // Several codes may share the general message, so only the specific ones are held to be
        // unique.
        if (message != ErrorMessage(-1)) {
            // insert reports false when the text is already in the set, which means that an
            // earlier code uses it too.
            EXPECT_TRUE(own.insert(message).second) << code << " shares " << message;
        }
    }
}

} // namespace
