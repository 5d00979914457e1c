// SPDX-License-Identifier: MIT
// The evaluator object: the Active switch, Expression while active, and failures passing out.
#include "tests/engine/enginetest.h"

#include "engine/matherror.h"
#include "tests/support/testlocale.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>

namespace {

// Drives a parser object through its Active switch and checks what value, error code and state
// each step leaves behind. Evaluation happens on the change from off to on, so the tests set the
// text while the parser is off and then switch it on. Errors in the expression end as a code with
// the parser off, whereas floating point failures leave as exceptions. The fixture collects the
// messages the parser shows, and a separate test covers number literals under a locale with a
// decimal comma.
class VexaParserTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The handler captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        SetInfoMessageHook([this](const std::string& text) { Messages.push_back(text); });
    }
    void TearDown() override { SetInfoMessageHook(nullptr); }

    void Evaluate(const std::string& text)
    {
        // Switching off must come first: an active parser refuses new text, and switching on one
        // that is already on evaluates nothing.
        Parser.SetActive(false);
        Parser.SetExpression(text);
        Parser.SetActive(true);
    }

    TVexaParser Parser;
    std::vector<std::string> Messages;
};

TEST_F(VexaParserTest, StartsInactiveWithZero)
{
    EXPECT_FALSE(Parser.Active());
    EXPECT_EQ(Parser.ErrorCode(), peNone);
    EXPECT_EQ(Hex(Parser.Value()), "00 00 00 00 00 00");
    EXPECT_EQ(Parser.Expression(), "");
}

TEST_F(VexaParserTest, SuccessLeavesActiveWithValue)
{
    Evaluate("2+3*4");
    EXPECT_TRUE(Parser.Active());
    EXPECT_EQ(Parser.ErrorCode(), peNone);
    // 14 is 1.75 * 2^3: the exponent byte is 0x81 + 3 = 0x84, and the fraction .75 fills the two
    // bits below the sign, giving 0x60.
    EXPECT_EQ(Hex(Parser.Value()), "84 00 00 00 00 60"); // 14
}

TEST_F(VexaParserTest, ErrorLeavesInactiveWithExactZero)
{
    Evaluate("2");
    // The earlier result 2 makes this meaningful: the zero below must have replaced it.
    Evaluate("   ");
    EXPECT_FALSE(Parser.Active());
    EXPECT_EQ(Parser.ErrorCode(), peEmpty);
    EXPECT_EQ(Hex(Parser.Value()), "00 00 00 00 00 00");
}

TEST_F(VexaParserTest, SwitchingOnAgainDoesNotEvaluate)
{
    Evaluate("1");
    int calls = 0;
    // Installed after the first evaluation, so the count covers the second switch alone.
    Parser.SetOnCalculate([&calls](TVexaParser&) { ++calls; });
    Parser.SetActive(true);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Hex(Parser.Value()), "81 00 00 00 00 00");
}

TEST_F(VexaParserTest, AfterAFailureSwitchingOnEvaluatesAgain)
{
    Evaluate("1/0");
    int calls = 0;
    Parser.SetOnCalculate([&calls](TVexaParser&) { ++calls; });
    Parser.SetActive(false); // already off: nothing happens
    EXPECT_EQ(Parser.ErrorCode(), peDivByZero);
    Parser.SetActive(true);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Parser.ErrorCode(), peDivByZero);
}

TEST_F(VexaParserTest, SwitchingOffKeepsValueAndCode)
{
    Evaluate("2");
    Parser.SetActive(false);
    EXPECT_EQ(Hex(Parser.Value()), "82 00 00 00 00 00");
    EXPECT_EQ(Parser.ErrorCode(), peNone);
}

TEST_F(VexaParserTest, OnCalculateSeesTheNewValueBeforeTheOutcome)
{
    struct {
        bool Active;
        std::int32_t Code;
        std::string Value;
    } seen {};
    Parser.SetOnCalculate([&seen](TVexaParser& sender) {
        seen = { sender.Active(), sender.ErrorCode(), Hex(sender.Value()) };
    });
    Evaluate("2");
    // The evaluation succeeds, yet the parser turns active only once the handler has returned.
    EXPECT_FALSE(seen.Active);
    EXPECT_EQ(seen.Value, "82 00 00 00 00 00");
    Evaluate("SIN");
    EXPECT_EQ(seen.Code, peNone); // the code arrives after the handler
    EXPECT_EQ(Parser.ErrorCode(), peBadParams);
}

TEST_F(VexaParserTest, ExpressionWhileActiveShowsMessageAndKeepsText)
{
    Evaluate("1");
    Parser.SetExpression("2");
    EXPECT_EQ(Parser.Expression(), "1");
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0], "Set Active property to False");
}

TEST_F(VexaParserTest, FloatingPointFailureLeavesValueUnchanged)
{
    Evaluate("5");
    Parser.SetActive(false);
    // The largest Real48 is just under 2^127, about 1.7E38, so 1E39 cannot be stored.
    Parser.SetExpression("1E39");
    EXPECT_THROW_MESSAGE(Parser.SetActive(true), EOverflow, "Floating point overflow");
    EXPECT_FALSE(Parser.Active());
    EXPECT_EQ(Parser.ErrorCode(), peNone);
    EXPECT_EQ(Hex(Parser.Value()), "83 00 00 00 00 20"); // still 5
    // The failure must not leave the object stuck; 6 is 1.5 * 2^2, hence 83 and 40.
    Evaluate("6");
    EXPECT_TRUE(Parser.Active());
    EXPECT_EQ(Hex(Parser.Value()), "83 00 00 00 00 40");
}

TEST_F(VexaParserTest, FailuresOfEachKindPassOut)
{
    Evaluate("1");
    Parser.SetActive(false);
    // 1E10 fits a Real48 easily, so it is ROUND that fails here and not the literal.
    Parser.SetExpression("ROUND(1E10)");
    EXPECT_THROW_MESSAGE(Parser.SetActive(true), EInvalidOp, "Invalid floating point operation");
    EXPECT_FALSE(Parser.Active());
    EXPECT_EQ(Parser.ErrorCode(), peNone);
}

// Qt's application object sets the C locale from the environment; literals keep their point.
TEST(VexaParserLocale, LiteralsIgnoreACommaLocale)
{
    {
        const TTestLocale german("de_DE.UTF-8");
        // setlocale returns null if the locale cannot be set. Going on in the C locale would prove
        // nothing, so the test is skipped.
        if (!german.Available() || !std::setlocale(LC_ALL, "de_DE.UTF-8"))
            GTEST_SKIP() << "no de_DE.UTF-8 locale, and localedef could not build one";
    }
    TVexaParser parser;
    // The three results are taken under the German locale and compared after the return to C.
    const std::string fast = Outcome("1.5+0.25");
    // The 1 in the 26th decimal place is far below half a unit of a Real48, so the result is plain
    // 1.5.
    const std::string general = Outcome("1.50000000000000000000000001");
    const std::string comma = Outcome("1,5");
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(fast, "1.75");
    EXPECT_EQ(general, "1.5");
    EXPECT_EQ(comma, Error(peUnknownName));
}

} // namespace
