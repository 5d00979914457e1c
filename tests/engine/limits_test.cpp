// SPDX-License-Identifier: MIT
// Inputs at and past the engine's limits: nesting depth and very long texts, also on a small stack.
#include "tests/engine/enginetest.h"

#include "engine/decimal.h"
#include "engine/matherror.h"

#include <pthread.h>

#include <functional>

namespace {

std::string Repeat(const std::string& piece, std::size_t count)
{
    std::string text;
    text.reserve(piece.size() * count);
    for (std::size_t i = 0; i < count; ++i)
        text += piece;
    return text;
}

std::string Nested(std::size_t depth)
{
    return Repeat("(", depth) + "1" + Repeat(")", depth);
}
std::string Calls(std::size_t depth)
{
    return Repeat("ABS(", depth) + "1" + Repeat(")", depth);
}
std::string Lists(std::size_t depth)
{
    return Repeat("MAX(1,", depth) + "2" + Repeat(")", depth);
}
std::string Signs(std::size_t count)
{
    return Repeat("-", count) + "1";
}

// Runs body on a thread with the given stack, the size of a Windows main thread's.
void RunOnStack(std::size_t stackBytes, const std::function<void()>& body)
{
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    ASSERT_EQ(pthread_attr_setstacksize(&attributes, stackBytes), 0);
    pthread_t thread;
    auto call = [](void* arg) -> void* {
        (*static_cast<const std::function<void()>*>(arg))();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attributes, call, const_cast<std::function<void()>*>(&body)), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

constexpr std::size_t WindowsMainStack = 1 << 20;

// At most 256 factors may be active: n parentheses around a number make n + 1 of them.
void CheckNesting()
{
    TVexaParser parser;
    struct {
        const char* Name;
        std::string Text;
        std::string Expected;
    } const rows[] = {
        { "Parentheses255", Nested(255), "1" },
        { "Parentheses256", Nested(256), Error(peTooDeep) },
        { "Parentheses257", Nested(257), Error(peTooDeep) },
        { "Parentheses100000", Nested(100000), Error(peTooDeep) },
        { "Calls255", Calls(255), "1" },
        { "Calls256", Calls(256), Error(peTooDeep) },
        { "Lists255", Lists(255), "2" },
        { "Lists256", Lists(256), Error(peTooDeep) },
        { "Signs255", Signs(255), "-1" },
        { "Signs256", Signs(256), Error(peTooDeep) },
        { "Signs100000", Signs(100000), Error(peTooDeep) },
        { "Exponents", "2^" + Signs(300), Error(peTooDeep) },
        // The second argument of XOR is read after an error, and is bounded all the same.
        { "AfterAnError", "XOR(1/0," + Nested(100000) + ")", Error(peTooDeep) },
        { "UnbalancedIsCountedFirst", Repeat("(", 100000) + "1", Error(peParenthesis) },
    };
    for (const auto& row : rows)
        EXPECT_EQ(Outcome(row.Text), row.Expected) << row.Name;
}

TEST(EngineLimits, NestingDepth)
{
    CheckNesting();
}

TEST(EngineLimits, NestingDepthOnAWindowsSizedStack)
{
    RunOnStack(WindowsMainStack, CheckNesting);
}

TEST(EngineLimits, MillionCharacterTexts)
{
    TVexaParser parser;
    constexpr std::size_t million = 1000000;
    struct {
        const char* Name;
        std::string Text;
        std::string Expected;
    } const rows[] = {
        { "LongSum", Repeat("1+", million / 2 - 1) + "1", "500000" },
        { "LongProduct", Repeat("1*", million / 2 - 1) + "1", "1" },
        { "LongFraction", "0." + Repeat("0", million - 3) + "1", "0" },
        { "LongName", Repeat("A", million), Error(peUnknownName) },
        { "LongBlanks", Repeat(" ", million - 1) + "7", "7" },
        { "LongGarbage", Repeat("#", million), Error(peUnknownName) },
        { "LongList", "MAX(" + Repeat("1,", million / 2 - 3) + "1)", Error(peBadParams) },
    };
    for (const auto& row : rows)
        EXPECT_EQ(Outcome(row.Text), row.Expected) << row.Name;
    std::string tooLarge(million, '0'); // 1E999999 written out
    tooLarge.front() = '1';
    EXPECT_THROW_MESSAGE(EvaluateExpression(tooLarge), EOverflow, "Floating point overflow");
    // A digit string of a million digits still rounds correctly: 0.1 followed by zeros and a 1.
    EXPECT_EQ(
        Outcome("0.1" + Repeat("0", million - 4) + "1"), "0.1000000000000227373675443232059478759765625");
}

// Past the 400 digits kept, whatever nonzero digits were cut stand as one sticky 1. 1 + 2^-40
// + 2^-64 lies halfway between two extended values: alone it ties to the even one, and a 1
// some 400 zeros further on must round it up. (The grammar's Real48 rounding cannot show the
// difference, so the conversion is tested on its own.)
TEST(EngineLimits, DigitsPastTheKeptOnesStillRound)
{
    const std::string halfway = "1.0000000000009094947559830368621902607628726400434970855712890625";
    const std::string above = halfway + std::string(400, '0') + "1";
    TExtended value;
    ASSERT_TRUE(ConvertDecimal(halfway.data(), halfway.data() + halfway.size(), value));
    EXPECT_EQ(ExactDecimal(value), "1.0000000000009094947017729282379150390625");
    ASSERT_TRUE(ConvertDecimal(above.data(), above.data() + above.size(), value));
    EXPECT_EQ(ExactDecimal(value), "1.000000000000909494810193145486465482463245280086994171142578125");
}

} // namespace
