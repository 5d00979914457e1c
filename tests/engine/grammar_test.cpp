// The scanner and the grammar: precedence, blanks, number forms, error codes, overflow tests.
#include "tests/engine/enginetest.h"

#include "engine/matherror.h"

namespace {

struct TGrammarRow {
    std::string Name;
    std::string Text;
    std::string Expected; // the exact value, or "error N"
};

void PrintTo(const TGrammarRow& row, std::ostream* os) { *os << '"' << row.Text << '"'; }

std::string Error(TParseError code) { return "error " + std::to_string(code); }

const std::string PiValue = "3.14159265358830452896654605865478515625";

class GrammarTest : public testing::TestWithParam<TGrammarRow> {
protected:
    TVexaParser Parser; // builds the function table
};

TEST_P(GrammarTest, Evaluates) { EXPECT_EQ(Outcome(GetParam().Text), GetParam().Expected) << GetParam().Text; }

INSTANTIATE_TEST_SUITE_P(Precedence, GrammarTest, testing::Values(
    TGrammarRow { "ProductBeforeSum", "2+3*4", "14" },
    // Powers go left to right through logarithms: (2^3)^2, not 2^9, and not quite 64.
    TGrammarRow { "PowerLeftToRight", "2^3^2", "63.9999999998253770172595977783203125" },
    TGrammarRow { "SignBindsTighterThanPower", "-2^2", "4" }, // (-2)^2
    TGrammarRow { "BinaryMinusBelowPower", "0-2^2", "-4" },
    TGrammarRow { "SignedExponent", "2^-1", "0.5" },
    TGrammarRow { "SignedFactor", "2*-3", "-6" },
    TGrammarRow { "NegativeBaseOddExponent", "(-2)^3", "-7.9999999999927240423858165740966796875" },
    TGrammarRow { "NegativeBaseFractionalExponent", "(-8)^(1/3)", Error(peNotWhole) },
    TGrammarRow { "ZeroToTheZero", "0^0", "0" },
    TGrammarRow { "ZeroToNegative", "0^-1", "0" },
    // L = ln 2 * 10 rounded to 40 bits falls 1.9e-12 short, so 2^10 does too.
    TGrammarRow { "TwoToTheTen", "2^10", "1023.99999999813735485076904296875" },
    TGrammarRow { "TenSquared", "10^2", "100.00000000023283064365386962890625" },
    TGrammarRow { "ThreeCubed", "3^3", "27" },
    TGrammarRow { "TinyPowerIsZero", "10^-50", "0" },
    TGrammarRow { "DoubleNegation", "--2", "2" },
    TGrammarRow { "MixedSigns", "+-+2", "-2" },
    TGrammarRow { "DecimalSum", "0.1+0.2", "0.3000000000001818989403545856475830078125" }),
    RowName<TGrammarRow>);

INSTANTIATE_TEST_SUITE_P(Comparisons, GrammarTest, testing::Values(
    TGrammarRow { "Less", "1<2", "1" },
    TGrammarRow { "LessFalse", "2<1", "0" },
    TGrammarRow { "LessOrEqual", "2<=2", "1" },
    TGrammarRow { "NotEqual", "1<>2", "1" },
    TGrammarRow { "GreaterOrEqual", "2>=1", "1" },
    TGrammarRow { "Greater", "1>2", "0" },
    TGrammarRow { "Equal", "3=3", "1" },
    TGrammarRow { "BlanksInsideOperator", "1 < = 1", "1" },
    TGrammarRow { "ReversedGreaterOrEqual", "1=>1", Error(peUnknownName) },
    TGrammarRow { "ReversedLessOrEqual", "1=<1", Error(peUnknownName) },
    TGrammarRow { "ComparisonInParentheses", "(1<2)+1", "2" },
    TGrammarRow { "ComparisonAsArgument", "MAX(1<2, 0)", "1" },
    TGrammarRow { "SecondComparisonRejected", "1<2<3", Error(peUnknownName) }),
    RowName<TGrammarRow>);

INSTANTIATE_TEST_SUITE_P(Structure, GrammarTest, testing::Values(
    TGrammarRow { "BlankAfterSign", "- 2", Error(peUnknownName) },
    TGrammarRow { "Juxtaposition", "2 3", Error(peUnknownName) },
    TGrammarRow { "NoImplicitProduct", "2(3)", Error(peUnknownName) },
    TGrammarRow { "NumberThenName", "2PI", Error(peUnknownName) },
    TGrammarRow { "EmptyText", "", Error(peEmpty) },
    TGrammarRow { "BlanksOnly", "   ", Error(peEmpty) },
    TGrammarRow { "LeadingAndTrailingBlanks", "  1 + 2  ", "3" },
    TGrammarRow { "UnclosedParenthesis", "(1", Error(peParenthesis) },
    TGrammarRow { "UnclosedArgumentList", "SIN(0", Error(peParenthesis) },
    TGrammarRow { "CommaInParentheses", "(1,2)", Error(peParenthesis) },
    TGrammarRow { "ReversedParentheses", ")(", Error(peUnknownName) },
    TGrammarRow { "RestAfterClosingParenthesis", "2)+(3", Error(peParenthesis) },
    TGrammarRow { "RestAfterComma", "1,2", Error(peUnknownName) },
    TGrammarRow { "EndAfterOperator", "1+", Error(peUnknownName) },
    TGrammarRow { "UnexpectedCharacter", "1#", Error(peUnknownName) },
    TGrammarRow { "EmbeddedNulEndsText", std::string("1+2\0+3", 6), "3" }),
    RowName<TGrammarRow>);

INSTANTIATE_TEST_SUITE_P(Numbers, GrammarTest, testing::Values(
    TGrammarRow { "Tenth", "0.1", "0.1000000000000227373675443232059478759765625" },
    TGrammarRow { "LeadingPoint", ".5", "0.5" },
    TGrammarRow { "TrailingPoint", "5.", "5" },
    TGrammarRow { "PointAlone", ".", "0" },
    TGrammarRow { "PointBeforeExponent", "1.E3", "1000" },
    TGrammarRow { "LowerCaseExponent", "1e3", "1000" },
    TGrammarRow { "NegativeExponent", "2E-3", "0.001999999999998891553332214243710041046142578125" },
    TGrammarRow { "SignedExponent", "2E+3", "2000" },
    TGrammarRow { "BlankEndsNumber", "1 2", Error(peUnknownName) },
    TGrammarRow { "SecondPoint", "1.2.3", Error(peBadNumber) },
    TGrammarRow { "ExponentWithoutDigits", "1E", Error(peBadNumber) },
    TGrammarRow { "ExponentSignWithoutDigits", "1E+", Error(peBadNumber) },
    TGrammarRow { "SecondExponent", "1E5E2", Error(peBadNumber) },
    TGrammarRow { "PointInExponent", "1E5.5", Error(peBadNumber) },
    TGrammarRow { "ExponentThenName", "2EXP(1)", Error(peBadNumber) },
    TGrammarRow { "LeadingENamesConstant", "E", "2.71828182846002164296805858612060546875" },
    TGrammarRow { "BelowSmallestIsZero", "1E-39", "0" },
    // Twenty-five digits take the general conversion, which rounds correctly too.
    TGrammarRow { "LongLiteral", "0.1000000000000000000000000", "0.1000000000000227373675443232059478759765625" },
    TGrammarRow { "ManyLeadingZeros", "0000000000000000000000000000002.5", "2.5" }),
    RowName<TGrammarRow>);

INSTANTIATE_TEST_SUITE_P(Arithmetic, GrammarTest, testing::Values(
    TGrammarRow { "DivisionByZero", "1/0", Error(peDivByZero) },
    TGrammarRow { "ZeroByZero", "0/0", Error(peDivByZero) },
    TGrammarRow { "FirstErrorStops", "1/0*5", Error(peDivByZero) },
    TGrammarRow { "ZeroDividend", "0/5", "0" },
    TGrammarRow { "RoutineErrorPassesThrough", "SQRT(-1)+1", Error(peSqrtDomain) },
    TGrammarRow { "ProductTooLarge", "1E30*1E30", Error(peOverflow) },
    TGrammarRow { "ProductTooSmall", "1E-30*1E-30", Error(peOverflow) },
    TGrammarRow { "QuotientTooLarge", "1E30/1E-30", Error(peOverflow) },
    TGrammarRow { "QuotientTooSmall", "1E-30/1E30", Error(peOverflow) },
    TGrammarRow { "ProductInRange", "1E19*1E18", "9999999999997247579694765916372860928" },
    TGrammarRow { "SumTooLarge", "1E38+1E38", Error(peOverflow) },
    TGrammarRow { "DifferenceVanishes", "3E-39-2.95E-39", Error(peOverflow) },
    TGrammarRow { "SumVanishesSilently", "3E-39+-2.95E-39", "0" },
    TGrammarRow { "EqualDifferenceIsZero", "0.1-0.1", "0" },
    TGrammarRow { "PowerTooLarge", "10^39", Error(peOverflow) },
    // Parity is exact: 3000000001 is beyond 32 bits but odd, 2^40 and more are even.
    TGrammarRow { "OddExponentBeyond32Bits", "(-1)^3000000001", "-1" },
    TGrammarRow { "EvenExponentBeyond32Bits", "(-1)^3000000000", "1" },
    TGrammarRow { "Largest40BitExponentOdd", "(-1)^1099511627775", "-1" },
    TGrammarRow { "ExponentOf2To40Even", "(-1)^1099511627776", "1" }),
    RowName<TGrammarRow>);

INSTANTIATE_TEST_SUITE_P(Names, GrammarTest, testing::Values(
    TGrammarRow { "LowerCase", "pi", PiValue },
    TGrammarRow { "BlankInsideName", "P I", PiValue },
    TGrammarRow { "EmptyList", "PI()", PiValue },
    TGrammarRow { "BlanksInsideLongName", "S Q R T(4)", "2" },
    TGrammarRow { "ArgumentToConstant", "PI(1)", Error(peBadParams) },
    TGrammarRow { "BlankJoinsDigitToName", "PI 2", Error(peUnknownName) },
    TGrammarRow { "MissingList", "SIN", Error(peBadParams) },
    TGrammarRow { "MissingListBeforeOperator", "SIN+1", Error(peBadParams) },
    TGrammarRow { "BlankJoinsArgument", "SIN 0", Error(peUnknownName) }, // the name SIN0
    TGrammarRow { "ListOfOne", "MAX(5)", Error(peBadParams) },
    TGrammarRow { "ListOf17", "MAX(1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17)", "17" },
    TGrammarRow { "ListOf18", "MAX(1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18)", Error(peBadParams) },
    TGrammarRow { "UnclosedList", "MAX(1,2(", Error(peParenthesis) },
    TGrammarRow { "UnknownName", "FOO(1)", Error(peUnknownName) },
    TGrammarRow { "NameWithDigits", "SIN0", Error(peUnknownName) },
    TGrammarRow { "NameWithSuffix", "SINE(0)", Error(peUnknownName) },
    TGrammarRow { "NameOf13LettersUnknown", "SINSINSINSINS(0)", Error(peUnknownName) }),
    RowName<TGrammarRow>);

// A two-argument function reads its second argument after an error in its first, and that
// reading may replace the code.
INSTANTIATE_TEST_SUITE_P(SecondArgument, GrammarTest, testing::Values(
    TGrammarRow { "KeepsFirstError", "XOR(1/0,1)", Error(peDivByZero) },
    TGrammarRow { "BadNumberReplaces", "XOR(1/0,1.2.3)", Error(peBadNumber) },
    TGrammarRow { "UnknownNameReplaces", "XOR(1/0,FOO)", Error(peUnknownName) },
    TGrammarRow { "BadParamsReplaces", "XOR(1/0,SIN)", Error(peBadParams) },
    TGrammarRow { "MissingSecondArgument", "XOR(1)", Error(peUnknownName) }),
    RowName<TGrammarRow>);

TEST(GrammarFailures, LiteralBeyondReal48IsOverflowFailure)
{
    TVexaParser parser;
    EXPECT_THROW_MESSAGE(EvaluateExpression("1E39"), EOverflow, "Floating point overflow");
    EXPECT_THROW_MESSAGE(EvaluateExpression("1E99999"), EOverflow, "Floating point overflow");
    // The rounded literal only just fits, one unit of the 40th bit more does not.
    EXPECT_EQ(Outcome("170141183460314489226776631181521715200"), "170141183460314489226776631181521715200");
    EXPECT_THROW_MESSAGE(EvaluateExpression("170141183460314489226776631181521715201000"), EOverflow,
                         "Floating point overflow");
}

TEST(GrammarFailures, PowerIntermediateBeyondReal48IsOverflowFailure)
{
    TVexaParser parser;
    EXPECT_THROW_MESSAGE(EvaluateExpression("10^1E38"), EOverflow, "Floating point overflow");
    EXPECT_EQ(Outcome("0.5^1E38"), "0"); // L is about -6.9e37: inside the range, e^L underflows
}

TEST(GrammarPosition, PointsAtWhereTheScannerStopped)
{
    TVexaParser parser;
    EvaluateExpression("1+2");
    EXPECT_EQ(ParserPosition(), 4); // on the NUL after the text
    EvaluateExpression("1+#+2");
    EXPECT_EQ(ParserPosition(), 3);
    EvaluateExpression("(1");
    EXPECT_EQ(ParserPosition(), 0); // counted before scanning
}

} // namespace
