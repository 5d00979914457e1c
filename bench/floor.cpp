// SPDX-License-Identifier: MIT
// The floor evaluator: one pass over the characters, five levels, a small name table.
#include "bench/floor.h"

#include <charconv>
#include <cmath>

namespace {

// Evaluates an expression straight from its characters, with no tokens or tree: each precedence
// level is a method that calls the next tighter one and folds the values as they return. The
// levels share a cursor, P, which only moves forward to End, so the order of calls is the parse.
// Nothing reports an error: a missing or unknown operand counts as 0, and text that no level takes
// is left unread. The object points into the caller's text, which must outlive it.
class TFloor {
public:
    explicit TFloor(std::string_view text)
        : P(text.data())
        , End(text.data() + text.size())
    {
    }

    // Yields 1 or 0 when an operator follows the first sum. Only one comparison is taken per call:
    // "1<2<3" gives 1 and leaves "<3" unread.
    long double Comparison()
    {
        const long double x = Sum();
        Skip();
        if (P == End || (*P != '<' && *P != '=' && *P != '>'))
            return x;
        const char op = *P++;
        const char next = P != End ? *P : 0;
        // The comma operator moves P past the second character before Sum reads the right side.
        if (op == '<' && next == '=')
            return ++P, x <= Sum();
        if (op == '<' && next == '>')
            return ++P, x != Sum();
        if (op == '>' && next == '=')
            return ++P, x >= Sum();
        const long double y = Sum();
        return op == '<' ? x < y : op == '>' ? x > y : x == y;
    }

private:
    void Skip()
    {
        while (P != End && *P == ' ')
            ++P;
    }

    bool Take(char c)
    {
        Skip();
        if (P != End && *P == c) {
            ++P;
            return true;
        }
        return false;
    }

    long double Sum()
    {
        long double x = Term();
        for (;;) {
            if (Take('+'))
                x += Term();
            else if (Take('-'))
                x -= Term();
            else
                return x;
        }
    }

    long double Term()
    {
        long double x = Power();
        for (;;) {
            if (Take('*'))
                x *= Power();
            else if (Take('/'))
                x /= Power();
            else
                return x;
        }
    }

    long double Power()
    {
        long double x = Factor();
        // Folds from the left, so 2^3^2 is 8^2 = 64. Signs belong to Factor and bind tighter: -2^2
        // is 4.
        while (Take('^'))
            x = std::pow(x, Factor());
        return x;
    }

    long double Factor()
    {
        Skip();
        // "5+" therefore gives 5, and "5*" gives 0.
        if (P == End)
            return 0;
        const char c = *P;
        if (c == '(') {
            ++P;
            const long double v = Comparison();
            // The result is ignored, so "(1+2" still gives 3.
            Take(')');
            return v;
        }
        if (c == '-')
            return ++P, -Factor();
        if (c == '+')
            return ++P, Factor();
        if ((c >= '0' && c <= '9') || c == '.') {
            double v = 0;
            P = std::from_chars(P, End, v).ptr;
            // For a lone "." from_chars leaves P and v alone; this step moves past the dot and the
            // value stays 0.
            if (P != End && *P == '.') // from_chars reads no "5." nor ".5": take the rest by hand
                ++P;
            return v;
        }
        return Name();
    }

    long double Name()
    {
        char name[8] = {};
        int length = 0;
        while (
            P != End && ((*P >= 'A' && *P <= 'Z') || (*P >= 'a' && *P <= 'z') || (*P >= '0' && *P <= '9'))) {
            // Further letters are skipped but not stored, which keeps the buffer in bounds.
            if (length < 7)
                name[length++] = static_cast<char>(*P & ~0x20);
            ++P;
        }
        const std::string_view n(name, length);
        long double args[17] = {};
        int count = 0;
        if (Take('(')) {
            if (!Take(')')) {
                do
                    args[count++ % 17] = Comparison();
                while (Take(','));
                Take(')');
            }
        }
        const long double x = args[0];
        if (n == "SIN")
            return std::sin(x);
        if (n == "COS")
            return std::cos(x);
        if (n == "TAN")
            return std::tan(x);
        if (n == "ABS")
            return std::fabs(x);
        if (n == "SQRT")
            return std::sqrt(x);
        if (n == "LN")
            return std::log(x);
        if (n == "LOG")
            return std::log10(x);
        if (n == "EXP")
            return std::exp(x);
        if (n == "PI")
            return 3.14159265358979323846L;
        if (n == "E")
            return 2.71828182845904523536L;
        if (n == "MIN" || n == "MAX") {
            long double m = x;
            // MAX(2,5): 5 < 2 is false, which equals the false of n == "MIN", so 5 is taken.
            for (int i = 1; i < count && i < 17; ++i)
                m = (n == "MIN") == (args[i] < m) ? args[i] : m;
            return m;
        }
        return 0;
    }

    const char* P;
    const char* End;
};

} // namespace

long double FloorEvaluate(std::string_view text)
{
    return TFloor(text).Comparison();
}
