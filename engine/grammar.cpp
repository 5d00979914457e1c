// SPDX-License-Identifier: MIT
// The scanner and the five grammar levels: each level computes its value while it reads.
#include "engine/vexaparser.h"

#include "engine/builtins.h"
#include "engine/decimal.h"
#include "engine/extmath.h"
#include "engine/functiontable.h"

#include <cstdint>
#include <cstring>

namespace {

// More active ParseFactor calls than this is peTooDeep, so no input can exhaust the stack:
// 255 parentheses around a number still evaluate, 256 do not.
constexpr int MaxNestingDepth = 256;

// A sum or difference is tested as |x*0.1 +- y*0.1| < SumLimit, which cannot overflow itself.
// 0.1, 9.99999999e36 and log2(e), each rounded to the 64-bit significand.
constexpr TExtended Tenth = TExtended::FromBits(0x3FFB, 0xCCCCCCCCCCCCCCCD);
constexpr TExtended SumLimit = TExtended::FromBits(0x4079, 0xF0BDC216B14F0F58);
constexpr TExtended Log2E = TExtended::FromBits(0x3FFF, 0xB8AA3B295C17F0BC);

// A product's or quotient's magnitude lies within a factor of 4 of 2^(ex + ey) or 2^(ex - ey);
// inside these exponent bounds it stays below 2^124, whose logarithm (85.95) is safely under
// ln C (87.498), so the logarithm test cannot fire and is skipped.
constexpr int SafeProductExponent = 122;
constexpr int SafeQuotientExponent = 123;
constexpr int SafeSumExponent = 120;

// Whole exponents of this magnitude and more are even: a Real48 holds 40 significant bits.
constexpr TExtended EvenExponentLimit = TExtended::FromBits(16383 + 40, std::uint64_t { 1 } << 63);
constexpr TExtended Zero {};

std::uint8_t GError = peNone;
const char* GText = nullptr; // the text being evaluated, with its terminating NUL
const char* GCur = nullptr; // the current character; the NUL at the end is never passed
const char* GLast = nullptr; // that NUL
char GCh = 0; // the current character, upper-cased
int GDepth = 0;
TExtended GLnC = Zero;

char Upper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - ('a' - 'A')) : c;
}
bool IsLetter(char c)
{
    return c >= 'A' && c <= 'Z';
}
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}
bool IsNameChar(char c)
{
    return IsLetter(c) || IsDigit(c) || c == '_';
}
bool IsNumberChar(char c)
{
    return IsDigit(c) || c == '.' || c == 'E';
}

void NextChar()
{
    if (GCur < GLast)
        ++GCur;
    GCh = Upper(*GCur);
}

// Always consumes at least the current character.
void NextNonBlank()
{
    do
        NextChar();
    while (GCh == ' ');
}

int BinaryExponent(TExtended x)
{
    return x.Exponent();
}

TExtended ParseComparison();
TExtended ParseFactor();

// number = digits ['.' digits] ['E' ['+'|'-'] digits], read greedily over digits, '.' and 'E'
TExtended ParseNumber()
{
    const char* begin = GCur;
    NextChar();
    while (IsNumberChar(GCh)) {
        if (GCh == 'E') {
            NextChar();
            if (GCh == '+' || GCh == '-')
                NextChar();
        } else {
            NextChar();
        }
    }
    const char* end = GCur;
    // Blanks end a number and are skipped after it.
    while (*GCur == ' ')
        ++GCur;
    GCh = Upper(*GCur);
    TExtended value = Zero;
    if (!ConvertDecimal(begin, end, value))
        GError = peBadNumber;
    // A literal beyond the largest Real48 ("1E39") is the overflow failure; one below the
    // smallest ("1E-39") becomes 0.
    value = RoundToReal48(value);
    return GError ? Zero : value;
}

// Reads the argument list of kind into args; returns the index of the last argument.
int ReadArguments(TArgKind kind, TExtended* args)
{
    switch (kind) {
    case akNone:
        if (GCh == '(') {
            NextNonBlank();
            if (GCh != ')')
                GError = peBadParams;
            NextNonBlank();
        }
        return 0;
    case akOne:
        if (GCh != '(') {
            GError = peBadParams;
            return 0;
        }
        NextNonBlank();
        args[0] = ParseComparison();
        if (!GError && GCh != ')')
            GError = peBadParams;
        NextNonBlank();
        return 0;
    case akTwo:
        if (GCh != '(') {
            GError = peBadParams;
            return 0;
        }
        NextNonBlank();
        args[0] = ParseComparison();
        if (!GError && GCh != ',')
            GError = peBadParams;
        NextNonBlank();
        // Read even after an error in the first argument, so "XOR(1)" ends as peUnknownName.
        args[1] = ParseComparison();
        if (!GError && GCh != ')')
            GError = peBadParams;
        NextNonBlank();
        return 1;
    case akList: {
        if (GCh != '(') {
            GError = peBadParams;
            return 0;
        }
        int last = 0;
        NextNonBlank();
        args[0] = ParseComparison();
        if (!GError && GCh != ',') {
            GError = peBadParams; // a list takes at least two arguments: "MAX(5)"
        } else {
            while (!GError && GCh == ',' && last < MaxListArguments - 1) {
                NextNonBlank();
                args[++last] = ParseComparison();
            }
            if (!GError && GCh != ')')
                GError = peBadParams; // also an 18th argument
        }
        NextNonBlank();
        return last;
    }
    }
    return 0;
}

// name = letter {letter | digit | '_'} [arguments], blanks inside skipped: "S Q R T(4)"
TExtended ParseName()
{
    alignas(8) char key[16] = {};
    int length = 0;
    key[length++] = GCh;
    NextNonBlank();
    while (IsNameChar(GCh)) {
        if (length < MaxNameLength)
            key[length++] = GCh;
        NextNonBlank();
    }
    key[15] = static_cast<char>(length);
    std::uint64_t k0 = 0, k1 = 0;
    std::memcpy(&k0, key, 8);
    std::memcpy(&k1, key + 8, 8);

    // Every matching entry has its arguments read and its routine called; names are unique
    // in practice, so that is one.
    const TFunctionTable& table = FunctionTable();
    bool found = false;
    TExtended v = Zero;
    for (std::int32_t i = 0; i < table.Count; ++i) {
        const TFunctionEntry& entry = table.Entries[i];
        std::uint64_t e0 = 0, e1 = 0;
        std::memcpy(&e0, entry.Key, 8);
        std::memcpy(&e1, entry.Key + 8, 8);
        if (e0 != k0 || e1 != k1)
            continue;
        found = true;
        TExtended args[MaxListArguments];
        const int last = ReadArguments(entry.Kind, args);
        if (!GError)
            v = RoundToReal48(entry.Proc(args, last));
    }
    if (!found)
        GError = peUnknownName;
    return v;
}

// factor = '(' comparison ')' | '+' factor | '-' factor | number | name
// No blank may follow a unary sign: "- 2" is peUnknownName.
TExtended ParseFactor()
{
    if (GDepth >= MaxNestingDepth) {
        GError = peTooDeep;
        return Zero;
    }
    ++GDepth;
    TExtended v = Zero;
    switch (GCh) {
    case '(':
        NextNonBlank();
        v = ParseComparison();
        if (!GError && GCh != ')')
            GError = peParenthesis; // "(1,2)"
        NextNonBlank();
        break;
    case '+':
        NextChar();
        v = ParseFactor();
        break;
    case '-':
        NextChar();
        v = -ParseFactor();
        break;
    default:
        if (IsDigit(GCh) || GCh == '.')
            v = ParseNumber();
        else if (IsLetter(GCh))
            v = ParseName();
        else
            GError = peUnknownName; // also NUL, ')' and a blank
        break;
    }
    --GDepth;
    return GError ? Zero : v;
}

// power = factor {'^' factor}, left to right: 2^3^2 is (2^3)^2, -2^2 is (-2)^2.
// b^y is e^L with L = ln|b| * y rounded to Real48, taken as 2^(L * log2 e). The rounding of
// L to 40 bits makes powers seldom exact: 10 ln 2 = 6.9314718055995 falls 1.82e-12 short in
// Real48, so 2^10 is 1024 * e^-1.82e-12 = 1023.99999999813735485076904296875.
TExtended ParsePower()
{
    TExtended x = ParseFactor();
    while (!GError && GCh == '^') {
        NextNonBlank();
        const TExtended y = ParseFactor();
        const TExtended b = x;
        if (GError)
            break;
        if (b == Zero) {
            x = Zero; // 0^0 and 0^-1 are 0
            continue;
        }
        const TExtended l = RoundToReal48(ExtLog(Fabs(b)) * y); // "10^1E38" fails here
        if (l > GLnC) {
            GError = peOverflow;
            break;
        }
        x = RoundToReal48(ExtExp2(l * Log2E)); // only growth is tested: 10^-50 is 0
        if (b < Zero) {
            if (Trunc(y) != y)
                GError = peNotWhole; // "(-8)^(1/3)"
            else if (Fabs(y) < EvenExponentLimit && (TruncToInt64(y) & 1))
                x = -x;
        }
    }
    return GError ? Zero : x;
}

// term = power {('*' | '/') power}
// A product or quotient whose magnitude would be about 1e38 or more, or 1e-38 or less, is
// peOverflow: |ln|x| +- ln|y|| >= ln C.
TExtended ParseTerm()
{
    TExtended x = ParsePower();
    while (!GError && (GCh == '*' || GCh == '/')) {
        const bool multiply = GCh == '*';
        NextNonBlank();
        const TExtended y = ParsePower();
        if (GError)
            break;
        if (multiply) {
            if (x == Zero || y == Zero) {
                x = Zero;
                continue;
            }
            const int e = BinaryExponent(x) + BinaryExponent(y);
            if ((e < -SafeProductExponent || e > SafeProductExponent)
                && Fabs(ExtLog(Fabs(x)) + ExtLog(Fabs(y))) >= GLnC) {
                GError = peOverflow; // "1E30*1E30", "1E-30*1E-30"
                break;
            }
            x = RoundToReal48(x * y);
        } else {
            if (y == Zero) {
                GError = peDivByZero; // "1/0", "0/0"
                break;
            }
            if (x == Zero)
                continue;
            const int e = BinaryExponent(x) - BinaryExponent(y);
            if ((e < -SafeQuotientExponent || e > SafeQuotientExponent)
                && Fabs(ExtLog(Fabs(x)) - ExtLog(Fabs(y))) >= GLnC) {
                GError = peOverflow;
                break;
            }
            x = RoundToReal48(x / y);
        }
    }
    return GError ? Zero : x;
}

bool EndsSum(char c)
{
    return c == 0 || c == ')' || c == ',' || c == '<' || c == '=' || c == '>';
}

// sum = term {('+' | '-') term}
TExtended ParseSum()
{
    TExtended x = ParseTerm();
    while (!GError && (GCh == '+' || GCh == '-')) {
        const bool add = GCh == '+';
        NextNonBlank();
        const TExtended x0 = x;
        const TExtended y = ParseTerm();
        if (GError)
            break;
        // Below 2^120 (1.3e36) both, the tenths' sum stays below 2.7e35: no test needed.
        if ((BinaryExponent(x) >= SafeSumExponent || BinaryExponent(y) >= SafeSumExponent)
            && Fabs(add ? x * Tenth + y * Tenth : x * Tenth - y * Tenth) >= SumLimit) {
            GError = peOverflow; // "1E38+1E38"
            break;
        }
        x = RoundToReal48(add ? x + y : x - y);
        // Two unequal values whose difference vanished in Real48: "3E-39-2.95E-39". A sum that
        // vanishes the same way ("3E-39+-2.95E-39") passes as 0.
        if (!add && x == Zero && y != x0) {
            GError = peOverflow;
            break;
        }
    }
    if (!GError && !EndsSum(GCh))
        GError = peUnknownName; // "2 3", "2(3)", "2PI"
    return GError ? Zero : x;
}

// comparison = sum [('<' | '<=' | '<>' | '=' | '>=' | '>') sum], yielding 1 or 0.
// Blanks may stand inside the two-character operators: "1 < = 2" is 1; "1=>1" is not one.
TExtended ParseComparison()
{
    const TExtended x = ParseSum();
    if (GError || (GCh != '<' && GCh != '=' && GCh != '>'))
        return GError ? Zero : x;
    bool holds = false;
    const char op = GCh;
    NextNonBlank();
    if (op == '<' && GCh == '=') {
        NextNonBlank();
        holds = x <= ParseSum();
    } else if (op == '<' && GCh == '>') {
        NextNonBlank();
        holds = x != ParseSum();
    } else if (op == '<') {
        holds = x < ParseSum();
    } else if (op == '=') {
        holds = x == ParseSum();
    } else if (GCh == '=') {
        NextNonBlank();
        holds = x >= ParseSum();
    } else {
        holds = x > ParseSum();
    }
    return GError ? Zero : (holds ? ExtendedOne : Zero);
}

} // namespace

std::uint8_t ParserError()
{
    return GError;
}

void SetParserError(std::uint8_t code)
{
    GError = code;
}

// Taken from the addresses, since the text of the last evaluation may be gone by now.
std::int32_t ParserPosition()
{
    if (GText == nullptr)
        return 0;
    return static_cast<std::int32_t>(
        reinterpret_cast<std::uintptr_t>(GCur) - reinterpret_cast<std::uintptr_t>(GText) + 1);
}

Real48 EvaluateExpression(const std::string& text)
{
    GError = peNone;
    GDepth = 0;
    GLnC = LnOfLimit();
    // Only the total counts, so ")(" passes here and fails in the grammar.
    std::ptrdiff_t balance = 0;
    for (const char c : text)
        balance += (c == '(') - (c == ')');
    if (balance != 0) {
        GError = peParenthesis; // "(1", "SIN(0"
        GText = GCur = GLast = nullptr;
        return {};
    }
    GText = GCur = text.c_str();
    GLast = GText + text.size();
    GCh = Upper(*GCur);
    while (GCh == ' ')
        NextChar();
    TExtended value = Zero;
    if (GCh == 0) {
        GError = peEmpty; // "", "   "
    } else {
        value = ParseComparison();
        // Text after the top-level comparison is rejected: "2)+(3", "1,2", "1<2<3".
        if (!GError && GCh != 0)
            GError = GCh == ')' ? peParenthesis : peUnknownName;
    }
    return GError ? Real48 {} : ExtendedToReal48(value);
}
