// SPDX-License-Identifier: MIT
// The scanner and the grammar: precedence, blanks, number forms, error codes, overflow tests.
#include "tests/engine/enginetest.h"

#include "engine/matherror.h"

namespace {

// Each table row gives an expression and the exact value or error code it must produce, and
// GrammarTest evaluates them all in the same way. The tables go from operator order through
// comparisons, structure and number forms to arithmetic limits and names. Many rows fix which
// error wins when several could apply, which depends on the order of the engine's checks. The
// separate tests at the end cover what a row cannot hold: thrown failures, very long literals and
// the position where scanning stopped.
const std::string PiValue = "3.14159265358830452896654605865478515625";

class GrammarTest : public testing::TestWithParam<TOutcomeRow> {
protected:
    TVexaParser Parser; // builds the function table
};

TEST_P(GrammarTest, Evaluates)
{
    EXPECT_EQ(Outcome(GetParam().Text), GetParam().Expected) << GetParam().Text;
}

// A sign belongs to its operand and binds first, then powers, then products, then sums: -2^2 is
// (-2)^2 = 4, but 0-2^2 is 0 - 4. A negative base needs a whole exponent, whose parity gives the
// sign, and the size comes from logarithms, so (-2)^3 misses -8 slightly. A zero base gives 0 for
// the exponents 0 and -1 alike. A power too small for Real48 becomes 0 without an error.
INSTANTIATE_TEST_SUITE_P(Precedence, GrammarTest,
    testing::Values(TOutcomeRow { "ProductBeforeSum", "2+3*4", "14" },
        // Powers go left to right through logarithms: (2^3)^2, not 2^9, and not quite 64.
        TOutcomeRow { "PowerLeftToRight", "2^3^2", "63.9999999998253770172595977783203125" },
        TOutcomeRow { "SignBindsTighterThanPower", "-2^2", "4" }, // (-2)^2
        TOutcomeRow { "BinaryMinusBelowPower", "0-2^2", "-4" },
        TOutcomeRow { "SignedExponent", "2^-1", "0.5" }, TOutcomeRow { "SignedFactor", "2*-3", "-6" },
        TOutcomeRow { "NegativeBaseOddExponent", "(-2)^3", "-7.9999999999927240423858165740966796875" },
        TOutcomeRow { "NegativeBaseFractionalExponent", "(-8)^(1/3)", Error(peNotWhole) },
        TOutcomeRow { "ZeroToTheZero", "0^0", "0" }, TOutcomeRow { "ZeroToNegative", "0^-1", "0" },
        // L = 10 ln 2 rounded to 40 bits falls 1.82e-12 short, so 2^10 falls short too.
        TOutcomeRow { "TwoToTheTen", "2^10", "1023.99999999813735485076904296875" },
        TOutcomeRow { "TenSquared", "10^2", "100.00000000023283064365386962890625" },
        TOutcomeRow { "ThreeCubed", "3^3", "27" }, TOutcomeRow { "TinyPowerIsZero", "10^-50", "0" },
        TOutcomeRow { "DoubleNegation", "--2", "2" }, TOutcomeRow { "MixedSigns", "+-+2", "-2" },
        TOutcomeRow { "DecimalSum", "0.1+0.2", "0.3000000000001818989403545856475830078125" }),
    RowName);

// A comparison gives 1 or 0 and may occur once at each level, so in 1<2<3 the second < is left
// over as unreadable text. Parentheses and argument lists start a new level. In 1=>1 the = is
// already a whole operator, and > cannot begin the operand that must follow.
INSTANTIATE_TEST_SUITE_P(Comparisons, GrammarTest,
    testing::Values(TOutcomeRow { "Less", "1<2", "1" }, TOutcomeRow { "LessFalse", "2<1", "0" },
        TOutcomeRow { "LessOrEqual", "2<=2", "1" }, TOutcomeRow { "NotEqual", "1<>2", "1" },
        TOutcomeRow { "GreaterOrEqual", "2>=1", "1" }, TOutcomeRow { "Greater", "1>2", "0" },
        TOutcomeRow { "Equal", "3=3", "1" }, TOutcomeRow { "BlanksInsideOperator", "1 < = 1", "1" },
        TOutcomeRow { "LessOfEqual", "1<1", "0" }, TOutcomeRow { "GreaterOrEqualOfEqual", "1>=1", "1" },
        TOutcomeRow { "GreaterOfEqual", "1>1", "0" },
        TOutcomeRow { "ReversedGreaterOrEqual", "1=>1", Error(peUnknownName) },
        TOutcomeRow { "ReversedLessOrEqual", "1=<1", Error(peUnknownName) },
        TOutcomeRow { "ComparisonInParentheses", "(1<2)+1", "2" },
        TOutcomeRow { "ComparisonAsArgument", "MAX(1<2, 0)", "1" },
        TOutcomeRow { "SecondComparisonRejected", "1<2<3", Error(peUnknownName) }),
    RowName);

// Parentheses are counted over the whole text before anything is read. 1+) fails that count, while
// )( passes it and fails only when reading meets the first character. 2)+(3 passes too, and the
// error comes when the ) is found after the 2. Blanks are skipped around operators but not between
// a sign and its operand. The NUL row gives its length of 6, so the text after the NUL really
// reaches the engine.
INSTANTIATE_TEST_SUITE_P(Structure, GrammarTest,
    testing::Values(TOutcomeRow { "BlankAfterSign", "- 2", Error(peUnknownName) },
        TOutcomeRow { "Juxtaposition", "2 3", Error(peUnknownName) },
        TOutcomeRow { "NoImplicitProduct", "2(3)", Error(peUnknownName) },
        TOutcomeRow { "NumberThenName", "2PI", Error(peUnknownName) },
        TOutcomeRow { "EmptyText", "", Error(peEmpty) }, TOutcomeRow { "BlanksOnly", "   ", Error(peEmpty) },
        TOutcomeRow { "LeadingAndTrailingBlanks", "  1 + 2  ", "3" },
        TOutcomeRow { "UnclosedParenthesis", "(1", Error(peParenthesis) },
        TOutcomeRow { "UnclosedArgumentList", "SIN(0", Error(peParenthesis) },
        TOutcomeRow { "CommaInParentheses", "(1,2)", Error(peParenthesis) },
        TOutcomeRow { "ReversedParentheses", ")(", Error(peUnknownName) },
        TOutcomeRow { "RestAfterClosingParenthesis", "2)+(3", Error(peParenthesis) },
        TOutcomeRow { "ClosingWithoutOpening", "1+)", Error(peParenthesis) }, // counted before reading
        TOutcomeRow { "RestAfterComma", "1,2", Error(peUnknownName) },
        TOutcomeRow { "EndAfterOperator", "1+", Error(peUnknownName) },
        TOutcomeRow { "UnexpectedCharacter", "1#", Error(peUnknownName) },
        TOutcomeRow { "EmbeddedNulEndsText", std::string("1+2\0+3", 6), "3" }),
    RowName);

// An E straight after digits starts an exponent, which needs at least one digit and takes no
// point: 2EXP(1) is therefore a bad number, not 2 followed by a name. An E with no digits before
// it is the constant. Digits may be missing on either side of the point, and a point alone is 0.
// 1E-39 is below the smallest Real48, about 2.9E-39, and becomes 0 without an error.
INSTANTIATE_TEST_SUITE_P(Numbers, GrammarTest,
    testing::Values(TOutcomeRow { "Tenth", "0.1", "0.1000000000000227373675443232059478759765625" },
        TOutcomeRow { "LeadingPoint", ".5", "0.5" }, TOutcomeRow { "TrailingPoint", "5.", "5" },
        TOutcomeRow { "PointAlone", ".", "0" }, TOutcomeRow { "PointBeforeExponent", "1.E3", "1000" },
        TOutcomeRow { "LowerCaseExponent", "1e3", "1000" },
        TOutcomeRow { "NegativeExponent", "2E-3", "0.001999999999998891553332214243710041046142578125" },
        TOutcomeRow { "SignedExponent", "2E+3", "2000" },
        TOutcomeRow { "BlankEndsNumber", "1 2", Error(peUnknownName) },
        TOutcomeRow { "SecondPoint", "1.2.3", Error(peBadNumber) },
        TOutcomeRow { "SecondPointInLongLiteral", "12345678901234567890.1.2", Error(peBadNumber) },
        TOutcomeRow { "ExponentWithoutDigits", "1E", Error(peBadNumber) },
        TOutcomeRow { "ExponentSignWithoutDigits", "1E+", Error(peBadNumber) },
        TOutcomeRow { "SecondExponent", "1E5E2", Error(peBadNumber) },
        TOutcomeRow { "PointInExponent", "1E5.5", Error(peBadNumber) },
        TOutcomeRow { "ExponentThenName", "2EXP(1)", Error(peBadNumber) },
        TOutcomeRow { "LeadingENamesConstant", "E", "2.71828182846002164296805858612060546875" },
        TOutcomeRow { "BelowSmallestIsZero", "1E-39", "0" },
        // Twenty-five digits take the general conversion, which rounds correctly too.
        TOutcomeRow {
            "LongLiteral", "0.1000000000000000000000000", "0.1000000000000227373675443232059478759765625" },
        TOutcomeRow { "ManyLeadingZeros", "0000000000000000000000000000002.5", "2.5" }),
    RowName);

INSTANTIATE_TEST_SUITE_P(Arithmetic, GrammarTest,
    testing::Values(TOutcomeRow { "DivisionByZero", "1/0", Error(peDivByZero) },
        TOutcomeRow { "ZeroByZero", "0/0", Error(peDivByZero) },
        TOutcomeRow { "FirstErrorStops", "1/0*5", Error(peDivByZero) },
        TOutcomeRow { "ZeroDividend", "0/5", "0" },
        // ln 0 would make these overflow, were zero not taken first.
        TOutcomeRow { "ZeroTimes", "0*5", "0" }, TOutcomeRow { "TimesZero", "5*0", "0" },
        TOutcomeRow { "RoutineErrorPassesThrough", "SQRT(-1)+1", Error(peSqrtDomain) },
        TOutcomeRow { "ErrorInRightOperand", "2*SQRT(-1)", Error(peSqrtDomain) },
        TOutcomeRow { "ProductTooLarge", "1E30*1E30", Error(peOverflow) },
        TOutcomeRow { "ProductTooSmall", "1E-30*1E-30", Error(peOverflow) },
        TOutcomeRow { "QuotientTooLarge", "1E30/1E-30", Error(peOverflow) },
        TOutcomeRow { "QuotientTooSmall", "1E-30/1E30", Error(peOverflow) },
        TOutcomeRow { "ProductInRange", "1E19*1E18", "9999999999997247579694765916372860928" },
        // Binary exponents 63 + 63: above the bound where the logarithm test may be skipped.
        TOutcomeRow { "ProductJustTooLarge", "1.5E19*1E19", Error(peOverflow) },
        // ln x + ln y comes out exactly ln C here: the limit itself is already too large.
        TOutcomeRow { "ProductAtTheLimit", "15000007532754239488*6666663312110911488", Error(peOverflow) },
        // ... and here one unit (2^-57) under it, which still counts as in range.
        TOutcomeRow { "ProductJustUnderTheLimit", "13868747187338346496*7210456615093272576",
            "99999999900028160437767036032419627008" },
        // Each product and quotient is rounded to Real48 before the next step: the exact
        // 3 * (1/3) is 1 - 2^-41 and the extended 1/3 has 24 bits more than the Real48 one.
        TOutcomeRow { "ProductRoundedBeforeTheNextStep", "1/3*3-1", "0" },
        TOutcomeRow {
            "QuotientRoundedBeforeTheNextStep", "1/3-0.3", "0.03333333333330301684327423572540283203125" },
        TOutcomeRow { "SumTooLarge", "1E38+1E38", Error(peOverflow) },
        TOutcomeRow { "SumNearTheLimit", "5E37+4E37", "89999999999946213997582142147162800128" },
        TOutcomeRow { "DifferenceVanishes", "3E-39-2.95E-39", Error(peOverflow) },
        TOutcomeRow { "SumVanishesSilently", "3E-39+-2.95E-39", "0" },
        TOutcomeRow { "EqualDifferenceIsZero", "0.1-0.1", "0" },
        TOutcomeRow { "PowerTooLarge", "10^39", Error(peOverflow) },
        // Parity is exact: 3000000001 is beyond 32 bits but odd, 2^40 and more are even.
        TOutcomeRow { "OddExponentBeyond32Bits", "(-1)^3000000001", "-1" },
        TOutcomeRow { "EvenExponentBeyond32Bits", "(-1)^3000000000", "1" },
        TOutcomeRow { "Largest40BitExponentOdd", "(-1)^1099511627775", "-1" },
        TOutcomeRow { "ExponentOf2To40Even", "(-1)^1099511627776", "1" }),
    RowName);

INSTANTIATE_TEST_SUITE_P(Names, GrammarTest,
    testing::Values(TOutcomeRow { "LowerCase", "pi", PiValue },
        TOutcomeRow { "BlankInsideName", "P I", PiValue }, TOutcomeRow { "EmptyList", "PI()", PiValue },
        TOutcomeRow { "BlanksInsideLongName", "S Q R T(4)", "2" },
        TOutcomeRow { "ArgumentToConstant", "PI(1)", Error(peBadParams) },
        TOutcomeRow { "BlankJoinsDigitToName", "PI 2", Error(peUnknownName) },
        TOutcomeRow { "MissingList", "SIN", Error(peBadParams) },
        TOutcomeRow { "MissingListBeforeOperator", "SIN+1", Error(peBadParams) },
        TOutcomeRow { "TwoArgumentsForOne", "SIN(0,5)", Error(peBadParams) },
        TOutcomeRow { "ListFunctionWithoutList", "MAX", Error(peBadParams) },
        TOutcomeRow { "PairFunctionWithoutList", "XOR", Error(peBadParams) },
        TOutcomeRow { "BlankJoinsArgument", "SIN 0", Error(peUnknownName) }, // the name SIN0
        TOutcomeRow { "ListOfOne", "MAX(5)", Error(peBadParams) },
        TOutcomeRow { "ListOf17", "MAX(1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17)", "17" },
        TOutcomeRow { "ListOf18", "MAX(1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18)", Error(peBadParams) },
        TOutcomeRow { "UnclosedList", "MAX(1,2(", Error(peParenthesis) },
        TOutcomeRow { "UnknownName", "FOO(1)", Error(peUnknownName) },
        TOutcomeRow { "NameWithDigits", "SIN0", Error(peUnknownName) },
        TOutcomeRow { "NameWithSuffix", "SINE(0)", Error(peUnknownName) },
        TOutcomeRow { "NameOf13LettersUnknown", "SINSINSINSINS(0)", Error(peUnknownName) }),
    RowName);

// A two-argument function reads its second argument after an error in its first, and that
// reading may replace the code.
INSTANTIATE_TEST_SUITE_P(SecondArgument, GrammarTest,
    testing::Values(TOutcomeRow { "KeepsFirstError", "XOR(1/0,1)", Error(peDivByZero) },
        TOutcomeRow { "BadNumberReplaces", "XOR(1/0,1.2.3)", Error(peBadNumber) },
        TOutcomeRow { "UnknownNameReplaces", "XOR(1/0,FOO)", Error(peUnknownName) },
        TOutcomeRow { "BadParamsReplaces", "XOR(1/0,SIN)", Error(peBadParams) },
        TOutcomeRow { "MissingSecondArgument", "XOR(1)", Error(peUnknownName) },
        TOutcomeRow { "ThreeArguments", "XOR(1,0,1)", Error(peBadParams) },
        TOutcomeRow { "NoCommaAfterFirst", "XOR(1<2<1)", Error(peBadParams) }),
    RowName);

// Literals are rounded correctly to extended, then to Real48. M = 1 + 2^-40 - 2^-64 lies midway
// between two extended values: the tie goes to the even 1 + 2^-40, which Real48 rounds up to
// 1 + 2^-39; a hair below M, extended gives 1 + 2^-40 - 2^-63, which Real48 rounds down to 1.
TEST(GrammarNumbers, LiteralsRoundCorrectlyAtAMidpoint)
{
    TVexaParser parser;
    const std::string midpoint = "1.0000000000009094946475628196136398173621273599565029144287109375";
    // Lowers the last digit from 5 to 4 and adds 500 nines, which leaves the value below the
    // midpoint only in the last place of a very long literal. A conversion that dropped the tail
    // digits and rounded up would land on the midpoint and give the wrong neighbour.
    const std::string below = midpoint.substr(0, midpoint.size() - 1) + "4" + std::string(500, '9');
    // Above the midpoint by a single 1 after 500 zeros. It must round up on its own account, to
    // the same value that the tie reaches by going to even.
    const std::string above = midpoint + std::string(500, '0') + "1";
    EXPECT_EQ(Outcome(midpoint), "1.000000000001818989403545856475830078125");
    EXPECT_EQ(Outcome(above), "1.000000000001818989403545856475830078125");
    EXPECT_EQ(Outcome(below), "1");
}

TEST(GrammarFailures, LiteralBeyondReal48IsOverflowFailure)
{
    TVexaParser parser;
    EXPECT_THROW_MESSAGE(EvaluateExpression("1E39"), EOverflow, "Floating point overflow");
    // This is beyond even the extended range, which ends near 1.2E4932, and must still give the
    // same failure as 1E39.
    EXPECT_THROW_MESSAGE(EvaluateExpression("1E99999"), EOverflow, "Floating point overflow");
    // The rounded literal only just fits, one unit of the 40th bit more does not.
    EXPECT_EQ(Outcome("170141183460314489226776631181521715200"), "170141183460314489226776631181521715200");
    EXPECT_THROW_MESSAGE(EvaluateExpression("170141183460314489226776631181521715201000"), EOverflow,
        "Floating point overflow");
}

TEST(GrammarFailures, PowerIntermediateBeyondReal48IsOverflowFailure)
{
    TVexaParser parser;
    // L is 1E38 * ln 10, about 2.3E38, which no Real48 can hold, so the failure is thrown before
    // the power's own range check. 10^39 in the Arithmetic table has a small L and gets the error
    // code instead.
    EXPECT_THROW_MESSAGE(EvaluateExpression("10^1E38"), EOverflow, "Floating point overflow");
    EXPECT_EQ(Outcome("0.5^1E38"), "0"); // L is about -6.9e37: inside the range, e^L underflows
}

TEST(GrammarPosition, PointsAtWhereTheScannerStopped)
{
    TVexaParser parser;
    // The position belongs to the latest evaluation, so it must be read before the next one
    // starts.
    EvaluateExpression("1+2");
    EXPECT_EQ(ParserPosition(), 4); // on the NUL after the text
    EvaluateExpression("1+#+2");
    // Positions count from 1, so the # is at 3. Scanning stays on the character that it could not
    // read.
    EXPECT_EQ(ParserPosition(), 3);
    EvaluateExpression("(1");
    EXPECT_EQ(ParserPosition(), 0); // counted before scanning
}

} // namespace
