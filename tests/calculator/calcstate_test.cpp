// SPDX-License-Identifier: MIT
// The calculator state: the error flag and position, the commit rule and the history it keeps.
#include "calculator/calcstate.h"

#include "engine/matherror.h"
#include "engine/vexaparser.h"
#include "tests/support/testfiles.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// GoogleTest builds a new fixture for each test and each parameter, so a test starts with an empty
// history and no earlier error.
class CalcStateTest : public testing::Test {
protected:
    // Evaluates as a keystroke would, without committing: only Commit or AddToHistory changes the
    // history. The custom base is fixed at 32 and the formats are the US ones.
    const TResultTexts& Run(const std::string& typed, TResultFormat format = rfDec)
    {
        return State.Recalculate(typed, Parser, format, 32, TRegionalSettings::Us());
    }

    // Shared by all runs of one test, so a failed evaluation is followed by the next one on the
    // same parser.
    TVexaParser Parser;
    TCalcState State;
};

// Name becomes part of the test's name, so it has to be unique within the suite and made of
// letters and digits. PrintTo puts it into failure messages in place of a dump of the fields.
struct TPositionCase {
    const char* Name;
    const char* Typed;
    // Counted from one in the typed text. In "1+foo(2)" the name takes places 3 to 5 and the
    // position is 6, just behind it; in "1+sin(1,2)" it is 9, just behind the comma. No value
    // means that there is no place to point to.
    std::optional<int> Position;
    friend void PrintTo(const TPositionCase& row, std::ostream* out) { *out << row.Name; }
};

class ErrorPositionTest : public CalcStateTest, public testing::WithParamInterface<TPositionCase> { };

TEST_P(ErrorPositionTest, PointsIntoTheTypedText)
{
    Run(GetParam().Typed);
    EXPECT_EQ(State.ErrorPosition(), GetParam().Position);
}

// The last two rows are texts without an error; the two before them fail, but still have no
// position to give.
INSTANTIATE_TEST_SUITE_P(Rules, ErrorPositionTest,
    testing::Values(TPositionCase { "UnknownName", "1+foo(2)", 6 },
        TPositionCase { "LowerCaseKeepsThePlaces", "1+sin(1,2)", 9 },
        // The dangling operator dropped before evaluation moves nothing before it.
        TPositionCase { "TrailingOperatorDropped", "foo+", 4 },
        TPositionCase { "RadixLiteralMovedTheText", "$ff+foo", std::nullopt },
        // Unequal parentheses are found before any scanning: there is no character to name.
        TPositionCase { "UnequalParentheses", "(1", std::nullopt },
        TPositionCase { "NoError", "1+2", std::nullopt }, TPositionCase { "Blank", "  ", std::nullopt }),
    [](const testing::TestParamInfo<TPositionCase>& info) { return std::string(info.param.Name); });

struct TCommitCase {
    const char* Name;
    const char* Typed;
    // An int and not a TResultFormat, because -1 stands for no format selected.
    int Format;
    const char* Result; // what the result box holds at the commit
    bool Done;
    // The text that replaces the typed one after the commit; empty when nothing was committed or
    // the text was blank.
    const char* Expression;
    friend void PrintTo(const TCommitCase& row, std::ostream* out) { *out << row.Name; }
};

class CommitTest : public CalcStateTest, public testing::WithParamInterface<TCommitCase> { };

TEST_P(CommitTest, TakesTheResult)
{
    const auto& row = GetParam();
    // Without a selection the text is evaluated in decimals, while Commit below still receives the
    // -1 itself.
    Run(row.Typed, row.Format < 0 ? rfDec : TResultFormat(row.Format));
    // The box text comes from the row and not from the run, which lets a row pass a result the
    // user has edited.
    const TCommit commit = State.Commit(row.Typed, row.Result, row.Format, 32);
    EXPECT_EQ(commit.Done, row.Done);
    EXPECT_EQ(commit.Expression, row.Expression);
    // The history takes what was typed, not the result, and only when the commit was done. A blank
    // text counts as done, so " " becomes an entry.
    EXPECT_EQ(State.History(), row.Done ? THistory { row.Typed } : THistory {});
}

// Prefixes go behind the sign, so -255 in hex gives "-0xFF". Currency loses its symbol and
// thousands separator, "$1,234.50" becoming "1234.50", and a custom-base text such as "V" for 31
// gets no prefix.
INSTANTIATE_TEST_SUITE_P(Rules, CommitTest,
    testing::Values(TCommitCase { "Binary", "5", rfBin, "101", true, "0b101" },
        TCommitCase { "Octal", "8", rfOct, "10", true, "0o10" },
        TCommitCase { "Decimal", "1/4", rfDec, "0.25", true, "0.25" },
        TCommitCase { "Hex", "255", rfHex, "FF", true, "0xFF" },
        TCommitCase { "NegativeHex", "-255", rfHex, "-FF", true, "-0xFF" },
        TCommitCase { "Currency", "1234.5", rfCurr, "$1,234.50", true, "1234.50" },
        TCommitCase { "Custom", "31", rfCust, "V", true, "V" },
        TCommitCase { "NoFormatSelected", "255", -1, "255", true, "255" },
        // The box is editable: what it holds now is taken as it stands, with the prefix.
        TCommitCase { "EditedResultBox", "2", rfHex, "7", true, "0x7" },
        // Outside the 32-bit range is no failed evaluation; the value is taken in decimals.
        TCommitCase { "BeyondInt32", "3E9", rfHex, "3000000000", true, "3000000000" },
        TCommitCase { "FailedEvaluation", "1/0", rfDec, "Division by 0", false, "" },
        TCommitCase { "BlankText", " ", rfDec, "", true, "" }),
    [](const testing::TestParamInfo<TCommitCase>& info) { return std::string(info.param.Name); });

TEST_F(CalcStateTest, FloatingPointFailureIsTheNewTextsError)
{
    struct TFailure {
        const char* Typed;
        const char* Message;
    };
    // One predecessor fails and the other succeeds, so neither an old message nor an old value may
    // show through after the new failure.
    for (const char* before : { "1/0", "6*7" })
        for (const TFailure failure : { TFailure { "7*1E50", "Floating point overflow" },
                 TFailure { "ROUND(3E9)", "Invalid floating point operation" } }) {
            Run(before);
            // The exception passes out of Recalculate, yet the state must already describe the new
            // text: the results read below are those of the failed run.
            EXPECT_THROW(Run(failure.Typed), EMathError);
            const TResultTexts& results = State.Results();
            EXPECT_EQ(results.Result, failure.Message) << before << " then " << failure.Typed;
            EXPECT_TRUE(results.IsError);
            for (const std::string* small :
                { &results.Bin, &results.Oct, &results.Dec, &results.Hex, &results.Curr, &results.Cust })
                EXPECT_EQ(*small, "Error");
            // "1/0" and "6*7" are both followed by the same answer: a floating-point failure names
            // no place in the text.
            EXPECT_EQ(State.ErrorPosition(), std::nullopt);
            // The error flag blocks the commit even though the box holds a text, and a refused
            // commit leaves the history alone.
            EXPECT_FALSE(State.Commit(failure.Typed, failure.Message, rfDec, 32).Done);
            EXPECT_TRUE(State.History().empty());
        }
}

TEST_F(CalcStateTest, ErrorFlagClearedByAValueOrABlankText)
{
    // Each pass first sets the flag again with "1/0" and proves it by a refused commit, so the
    // second commit succeeds only because the new text cleared it.
    for (const char* next : { "7", "" }) {
        Run("1/0");
        EXPECT_FALSE(State.Commit("1/0", "Division by 0", rfDec, 32).Done);
        Run(next);
        EXPECT_TRUE(State.Commit(next, State.Results().Result, rfDec, 32).Done);
    }
}

// Capacity is the longest the list may be after the call. The two flags are independent: either
// can be set without the other.
struct THistoryCase {
    const char* Name;
    THistory Before;
    const char* Text;
    std::size_t Capacity;
    bool Appended;
    bool DroppedOldest;
    friend void PrintTo(const THistoryCase& row, std::ostream* out) { *out << row.Name; }
};

class HistoryChangeTest : public CalcStateTest, public testing::WithParamInterface<THistoryCase> { };

// The change reported is what a list shown elsewhere has to do to stay equal.
TEST_P(HistoryChangeTest, ReportsWhatChanged)
{
    const auto& row = GetParam();
    State.SetHistory(row.Before);
    // Starts equal to the state's list and is changed only by what the reported flags say.
    THistory mirror = row.Before;
    const THistoryChange change = State.AddToHistory(row.Text, row.Capacity);
    EXPECT_EQ(change.Appended, row.Appended);
    EXPECT_EQ(change.DroppedOldest, row.DroppedOldest);
    // Appending comes before dropping, and at most one entry goes: { a, b, c } with "d" and
    // capacity 3 becomes { a, b, c, d } and then { b, c, d }.
    if (change.Appended)
        mirror.push_back(row.Text);
    if (change.DroppedOldest)
        mirror.erase(mirror.begin());
    EXPECT_EQ(mirror, State.History());
}

// An entry equal to the newest is not repeated, and the empty text is not added to an empty list.
INSTANTIATE_TEST_SUITE_P(Rules, HistoryChangeTest,
    testing::Values(THistoryCase { "Appended", { "a" }, "b", 3, true, false },
        THistoryCase { "SameAsNewest", { "a" }, "a", 3, false, false },
        THistoryCase { "FullList", { "a", "b", "c" }, "d", 3, true, true },
        THistoryCase { "FullListSameAsNewest", { "a", "b", "c" }, "c", 3, false, false },
        // A capacity lowered below the length drops one even when nothing is appended.
        THistoryCase { "LoweredCapacitySameAsNewest", { "a", "b", "c" }, "c", 2, false, true },
        THistoryCase { "EmptyTextOnEmptyList", {}, "", 3, false, false }),
    [](const testing::TestParamInfo<THistoryCase>& info) { return std::string(info.param.Name); });

// A commit of the text the history already ends with appends nothing, so it leaves nothing
// unsaved: the next save of that copy keeps what another copy saved meanwhile and adds no
// second entry of its own.
TEST(CalcStateHistory, RepeatedCommitLeavesNothingToSave)
{
    TTempDir dir;
    const std::string file = dir / "vexa_calc.hst";
    WriteBytes(file, "old\r\n");
    TVexaParser parser;
    // Two states on one file act as two running copies of the program.
    TCalcState a, b;
    // Evaluates before committing, because Commit relies on the error state the last evaluation
    // left.
    const auto commit = [&](TCalcState& state, const std::string& typed) {
        state.Recalculate(typed, parser, rfDec, 32, TRegionalSettings::Us());
        return state.Commit(typed, state.Results().Result, rfDec, 32);
    };
    // SaveHistory works on a copy of the list and may merge in entries from the file, so the copy
    // has to go back into the state afterwards.
    const auto save = [&](TCalcState& state) {
        THistory list = state.History();
        const bool saved = SaveHistory(list, state.HistorySync(), file, 32);
        state.SetHistory(list);
        return saved;
    };
    // Both load before either saves, so each knows only "old" and learns of the other's entry
    // through a later save.
    for (TCalcState* state : { &a, &b }) {
        THistory list;
        ASSERT_TRUE(LoadHistory(list, state->HistorySync(), file, 32));
        state->SetHistory(list);
    }
    EXPECT_TRUE(commit(a, "1+1").History.Appended);
    ASSERT_TRUE(save(a));
    // The text equals the newest entry, so nothing is appended and the count of unsaved entries
    // stays at zero.
    EXPECT_FALSE(commit(a, "1+1").History.Appended);
    EXPECT_EQ(a.HistorySync().Unsaved, 0u);
    EXPECT_TRUE(commit(b, "2*3").History.Appended);
    ASSERT_TRUE(save(b));
    // This save has nothing of its own to add. It must keep the "2*3" that b has written and take
    // it into a's list, without writing "1+1" a second time.
    ASSERT_TRUE(save(a));
    EXPECT_EQ(ReadBytes(file), "old\r\n1+1\r\n2*3\r\n");
    EXPECT_EQ(a.History(), (THistory { "old", "1+1", "2*3" }));
}

} // namespace
