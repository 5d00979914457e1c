// SPDX-License-Identifier: MIT
// The built-in routines, computed in extended precision; the grammar rounds their results to Real48.
#include "engine/builtins.h"

#include "engine/functiontable.h"
#include "engine/matherror.h"
#include "engine/vexaparser.h"

#include <cmath>
#include <cstdint>

namespace {

// Extended-precision constants of the angle conversions.
constexpr long double InvPi = 0.31830988618379067154L;
constexpr long double Pi = 3.1415926535897932385L;
constexpr long double Inv180 = 1.0L / 180.0L;

// The Real48 nearest to pi, bytes 82 21 A2 DA 0F 49: 3.14159265358830452896...
constexpr long double Real48Pi = 0x1.921fb54442p1L;

// The platform's sine and cosine give 0 from this magnitude on.
constexpr long double TrigLimit = 0x1p63L;

long double Fail(std::uint8_t code)
{
    SetParserError(code);
    return 0.0L;
}

bool IsBoolean(long double x)
{
    return x == 0.0L || x == 1.0L;
}

long double Cosine(long double x)
{
    return std::fabs(x) >= TrigLimit ? 0.0L : std::cos(x);
}
long double Sine(long double x)
{
    return std::fabs(x) >= TrigLimit ? 0.0L : std::sin(x);
}

// ---- trigonometry
long double Arctan(const long double* a, int)
{
    return std::atan(a[0]);
}
long double Cos(const long double* a, int)
{
    return Cosine(a[0]);
}
long double Deg(const long double* a, int)
{
    return a[0] * InvPi * 180.0L;
}
long double PiConst(const long double*, int)
{
    return Real48Pi;
}
long double Rad(const long double* a, int)
{
    return a[0] * Inv180 * Pi;
}
long double Sin(const long double* a, int)
{
    return Sine(a[0]);
}

// The cosine is tested before dividing; at the Real48 neighbours of odd multiples of pi/2
// it is small but not 0, so TAN(PI/2) is about 1.3434e12.
long double Tan(const long double* a, int)
{
    const long double c = Cosine(a[0]);
    if (c == 0.0L)
        return Fail(peTanInfinite);
    return Sine(a[0]) / c;
}

// ---- logic: every argument is checked before the fold
long double And(const long double* a, int last)
{
    for (int i = 0; i <= last; ++i)
        if (!IsBoolean(a[i]))
            return Fail(peNotBoolean);
    bool acc = a[0] == 1.0L;
    for (int i = 1; i <= last; ++i)
        acc = acc && a[i] == 1.0L;
    return acc ? 1.0L : 0.0L;
}

long double False(const long double*, int)
{
    return 0.0L;
}

long double Or(const long double* a, int last)
{
    for (int i = 0; i <= last; ++i)
        if (!IsBoolean(a[i]))
            return Fail(peNotBoolean);
    bool acc = a[0] == 1.0L;
    for (int i = 1; i <= last; ++i)
        acc = acc || a[i] == 1.0L;
    return acc ? 1.0L : 0.0L;
}

long double True(const long double*, int)
{
    return 1.0L;
}

long double Xor(const long double* a, int)
{
    if (!IsBoolean(a[0]) || !IsBoolean(a[1]))
        return Fail(peNotBoolean);
    return (a[0] == 1.0L) != (a[1] == 1.0L) ? 1.0L : 0.0L;
}

// ---- exponentials
long double Abs(const long double* a, int)
{
    return std::fabs(a[0]);
}

// |x| = L is already rejected, so results that would be too small count as overflow too.
long double Exp(const long double* a, int)
{
    if (std::fabs(a[0]) >= LnOfLimit())
        return Fail(peOverflow);
    return std::exp(a[0]);
}

long double EConst(const long double*, int)
{
    static const long double e = std::exp(1.0L);
    return e;
}

long double Ln(const long double* a, int)
{
    if (a[0] <= 0.0L)
        return Fail(peLogDomain);
    return std::log(a[0]);
}

long double Log(const long double* a, int)
{
    if (a[0] <= 0.0L)
        return Fail(peLogDomain);
    static const long double ln10 = std::log(10.0L);
    return std::log(a[0]) / ln10;
}

// Squared through logarithms, e^(2 ln|x|), so it shares the range test of EXP.
long double Sqr(const long double* a, int)
{
    if (a[0] == 0.0L)
        return 0.0L;
    const long double twiceLn = 2.0L * std::log(std::fabs(a[0]));
    if (std::fabs(twiceLn) >= LnOfLimit())
        return Fail(peOverflow);
    return std::exp(twiceLn);
}

long double Sqrt(const long double* a, int)
{
    if (a[0] < 0.0L)
        return Fail(peSqrtDomain);
    return std::sqrt(a[0]);
}

// ---- rounding and selection
long double Frac(const long double* a, int)
{
    return a[0] - std::trunc(a[0]);
}
long double Int(const long double* a, int)
{
    return std::trunc(a[0]);
}

long double Max(const long double* a, int last)
{
    long double m = a[0];
    for (int i = 1; i <= last; ++i)
        if (a[i] > m)
            m = a[i];
    return m;
}

long double Min(const long double* a, int last)
{
    long double m = a[0];
    for (int i = 1; i <= last; ++i)
        if (a[i] < m)
            m = a[i];
    return m;
}

// Halves go to the even neighbour (the default rounding mode); the result must fit a
// signed 32-bit integer, or the conversion is an invalid operation.
long double Round(const long double* a, int)
{
    const long double r = std::nearbyint(a[0]);
    if (r < -2147483648.0L || r > 2147483647.0L)
        throw EInvalidOp();
    return static_cast<long double>(static_cast<std::int32_t>(r));
}

long double Sgn(const long double* a, int)
{
    return a[0] < 0.0L ? -1.0L : 1.0L;
}

struct TBuiltin {
    const char* Name;
    TFunctionProc Proc;
    TArgKind Kind;
};

// Registration order is table order: trigonometry, logic, exponentials, rounding and selection.
constexpr TBuiltin Builtins[] = {
    { "ARCTAN", Arctan, akOne },
    { "COS", Cos, akOne },
    { "DEG", Deg, akOne },
    { "PI", PiConst, akNone },
    { "RAD", Rad, akOne },
    { "SIN", Sin, akOne },
    { "TAN", Tan, akOne },

    { "AND", And, akList },
    { "FALSE", False, akNone },
    { "OR", Or, akList },
    { "TRUE", True, akNone },
    { "XOR", Xor, akTwo },

    { "ABS", Abs, akOne },
    { "EXP", Exp, akOne },
    { "E", EConst, akNone },
    { "LN", Ln, akOne },
    { "LOG", Log, akOne },
    { "SQR", Sqr, akOne },
    { "SQRT", Sqrt, akOne },

    { "FRAC", Frac, akOne },
    { "INT", Int, akOne },
    { "MAX", Max, akList },
    { "MIN", Min, akList },
    { "ROUND", Round, akOne },
    { "SGN", Sgn, akOne },
};

} // namespace

long double LnOfLimit()
{
    // volatile keeps the compiler from folding the logarithm at build time.
    static const long double lnLimit = [] {
        volatile long double limit = 9.99999999e37L;
        return std::log(limit);
    }();
    return lnLimit;
}

void RegisterBuiltins()
{
    for (const TBuiltin& b : Builtins)
        RegisterFunction(b.Proc, b.Name, b.Kind);
}
