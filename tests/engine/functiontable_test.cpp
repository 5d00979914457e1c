// SPDX-License-Identifier: MIT
// The function table: registration checks, capacity, and the lookup through the grammar.
#include "tests/engine/enginetest.h"

#include "engine/functiontable.h"

namespace {

// Ignores its arguments. Seven and Eight return different constants, so a result tells which entry
// the lookup reached.
TExtended Seven(const TExtended*, int)
{
    return FromInt64(7);
}
TExtended Eight(const TExtended*, int)
{
    return FromInt64(8);
}
// Reads args[0] unconditionally, so the tests register it as akOne, which makes the grammar read
// an argument first.
TExtended Twice(const TExtended* args, int)
{
    return FromInt64(2) * args[0];
}
TExtended ArgumentCount(const TExtended*, int last)
{
    // The second parameter is a zero-based index, not a count: for N(1,2) it is 1 and the result
    // is 2.
    return FromInt64(last + 1);
}

class FunctionTableTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Room for exactly four entries; FullTableAddsNothing depends on this number.
        InitFunctionTable(4);
        EvaluateExpression("0"); // clears ParserError
    }
};

TEST_F(FunctionTableTest, UpperCasesAndMatchesAnyCase)
{
    RegisterFunction(Twice, "twice", akOne);
    EXPECT_EQ(ParserError(), peNone);
    EXPECT_EQ(FunctionTable().Entries[0].Name(), "TWICE");
    EXPECT_EQ(Outcome("twice(2)+Twice(3)+TWICE(4)"), "18");
    // A digit continues a name, so this looks up TWICE0 rather than calling TWICE with 0.
    EXPECT_EQ(Outcome("TWICE0"), Error(peUnknownName));
}

TEST_F(FunctionTableTest, BadNameCharactersStillAddTheEntry)
{
    struct {
        const char* Name;
        const char* Stored;
    } const cases[] = { { "1X", "1X" }, { "A-B", "A-B" }, { "_A", "_A" }, { "a b", "A B" } };
    for (const auto& c : cases) {
        // A fresh table per case puts the entry under test at index 0. The evaluation after it
        // clears the previous case's peBadNameChar, which would otherwise satisfy the check below
        // by itself.
        InitFunctionTable(1);
        EvaluateExpression("0");
        RegisterFunction(Seven, c.Name, akNone);
        EXPECT_EQ(ParserError(), peBadNameChar) << c.Name;
        ASSERT_EQ(FunctionTable().Count, 1) << c.Name;
        EXPECT_EQ(std::string(FunctionTable().Entries[0].Name()), c.Stored);
    }
}

TEST_F(FunctionTableTest, FullTableAddsNothing)
{
    for (const char* name : { "A", "B", "C", "D" })
        RegisterFunction(Seven, name, akNone);
    EXPECT_EQ(ParserError(), peNone);
    RegisterFunction(Seven, "E", akNone);
    EXPECT_EQ(ParserError(), peTableFull);
    EXPECT_EQ(FunctionTable().Count, 4);
    // Evaluating sets ParserError anew, so the registration's code has to be checked before this.
    EXPECT_EQ(Outcome("E"), Error(peUnknownName));
}

TEST_F(FunctionTableTest, NamesAreComparedOnTheirFirst12Characters)
{
    RegisterFunction(Seven, "ABCDEFGHIJKL", akNone); // 12: kept whole
    RegisterFunction(Eight, "NOPQRSTUVWXYZ", akNone); // 13: stored as its first 12
    EXPECT_EQ(FunctionTable().Entries[1].Name(), "NOPQRSTUVWXY");
    EXPECT_EQ(Outcome("ABCDEFGHIJKL"), "7");
    EXPECT_EQ(Outcome("ABCDEFGHIJKLM"), "7");
    EXPECT_EQ(Outcome("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), "7");
    // Eleven characters are not enough: the cut at 12 shortens long names but does not make a
    // shorter prefix match.
    EXPECT_EQ(Outcome("ABCDEFGHIJK"), Error(peUnknownName));
    EXPECT_EQ(Outcome("NOPQRSTUVWXYZ"), "8");
    EXPECT_EQ(Outcome("NOPQRSTUVWXY"), "8");
}

TEST_F(FunctionTableTest, EveryMatchingEntryIsCalledInTurn)
{
    // Two entries under one name: the second reads its own arguments from where the first stopped.
    RegisterFunction(Twice, "F", akOne);
    RegisterFunction(Twice, "F", akOne);
    // The first call takes (1) and gives 2, the second takes (5) and gives 10. The last result
    // stands; the two are not combined.
    EXPECT_EQ(Outcome("F(1)(5)"), "10");
}

TEST_F(FunctionTableTest, ListRoutineReceivesTheIndexOfTheLastArgument)
{
    RegisterFunction(ArgumentCount, "N", akList);
    EXPECT_EQ(Outcome("N(1,2)"), "2");
    // Seventeen arguments, so the routine receives 16.
    EXPECT_EQ(Outcome("N(1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17)"), "17");
}

TEST_F(FunctionTableTest, ReinitialisingEmptiesTheTable)
{
    RegisterFunction(Seven, "A", akNone);
    InitFunctionTable(4);
    EXPECT_EQ(FunctionTable().Count, 0);
    EXPECT_EQ(FunctionTable().Capacity, 4);
    EXPECT_EQ(Outcome("A"), Error(peUnknownName));
}

TEST(BuiltinTable, ConstructionRegisters25InGroupOrder)
{
    // A capacity of 2 and a foreign entry make it visible that the parser's constructor replaces
    // the table instead of adding to it.
    InitFunctionTable(2);
    RegisterFunction(Seven, "OLD", akNone);
    TVexaParser parser;
    std::string names;
    for (std::int32_t i = 0; i < FunctionTable().Count; ++i)
        names += std::string(FunctionTable().Entries[i].Name()) + " ";
    // One comparison covers the names, their order and their number; the loop leaves a blank after
    // each name, hence the one at the end.
    EXPECT_EQ(names,
        "ARCTAN COS DEG PI RAD SIN TAN AND FALSE OR TRUE XOR ABS EXP E LN LOG SQR SQRT "
        "FRAC INT MAX MIN ROUND SGN ");
    EXPECT_EQ(FunctionTable().Capacity, 80);
    EXPECT_EQ(Outcome("OLD"), Error(peUnknownName));
}

} // namespace
