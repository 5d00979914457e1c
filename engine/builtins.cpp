// SPDX-License-Identifier: MIT
// The built-in routines, computed in extended precision; the grammar rounds their results to Real48.
#include "engine/builtins.h"

#include "engine/extmath.h"
#include "engine/functiontable.h"
#include "engine/matherror.h"
#include "engine/vexaparser.h"

#include <cstdint>

namespace {

// Extended constants of the angle conversions: 1/pi and pi rounded to the 64-bit
// significand, and 1/180 as the division gives it.
constexpr TExtended InvPi = TExtended::FromBits(0x3FFD, 0xA2F9836E4E44152A);
constexpr TExtended Pi = TExtended::FromBits(0x4000, 0xC90FDAA22168C235);
constexpr TExtended Inv180 = TExtended::FromBits(0x3FF7, 0xB60B60B60B60B60B);
constexpr TExtended Value180 = TExtended::FromBits(0x4006, 0xB400000000000000);

// The Real48 nearest to pi, bytes 82 21 A2 DA 0F 49: 3.14159265358830452896...
constexpr TExtended Real48Pi = TExtended::FromBits(0x4000, 0xC90FDAA221000000);

// e and ln 10 rounded to the 64-bit significand.
constexpr TExtended EValue = TExtended::FromBits(0x4000, 0xADF85458A2BB4A9B);
constexpr TExtended Ln10 = TExtended::FromBits(0x4000, 0x935D8DDDAAA8AC17);

// ln(9.99999999e37) as the extended logarithm gives it: 87.4982335327...
constexpr TExtended LnLimit = TExtended::FromBits(0x4005, 0xAEFF187732114667);

constexpr TExtended Zero {};
constexpr TExtended One = ExtendedOne;
constexpr TExtended Two = TExtended::FromBits(0x4000, std::uint64_t { 1 } << 63);

// Sine and cosine give 0 from 2^63 on, as the 80-bit library did.
constexpr TExtended TrigLimit = TExtended::FromBits(16383 + 63, std::uint64_t { 1 } << 63);

TExtended Fail(std::uint8_t code)
{
    SetParserError(code);
    return Zero;
}

bool IsBoolean(TExtended x)
{
    return x == Zero || x == One;
}

TExtended Cosine(TExtended x)
{
    return Fabs(x) >= TrigLimit ? Zero : ExtCos(x);
}
TExtended Sine(TExtended x)
{
    return Fabs(x) >= TrigLimit ? Zero : ExtSin(x);
}

// ---- trigonometry
TExtended Arctan(const TExtended* a, int)
{
    return ExtAtan(a[0]);
}
TExtended Cos(const TExtended* a, int)
{
    return Cosine(a[0]);
}
TExtended Deg(const TExtended* a, int)
{
    return a[0] * InvPi * Value180;
}
TExtended PiConst(const TExtended*, int)
{
    return Real48Pi;
}
TExtended Rad(const TExtended* a, int)
{
    return a[0] * Inv180 * Pi;
}
TExtended Sin(const TExtended* a, int)
{
    return Sine(a[0]);
}

// The cosine is tested before dividing; at the Real48 neighbours of odd multiples of pi/2
// it is small but not 0, so TAN(PI/2) is about 1.3434e12.
TExtended Tan(const TExtended* a, int)
{
    const TExtended c = Cosine(a[0]);
    if (c == Zero)
        return Fail(peTanInfinite);
    return Sine(a[0]) / c;
}

// ---- logic: every argument is checked before the fold
TExtended And(const TExtended* a, int last)
{
    for (int i = 0; i <= last; ++i)
        if (!IsBoolean(a[i]))
            return Fail(peNotBoolean);
    bool acc = a[0] == One;
    for (int i = 1; i <= last; ++i)
        acc = acc && a[i] == One;
    return acc ? One : Zero;
}

TExtended False(const TExtended*, int)
{
    return Zero;
}

TExtended Or(const TExtended* a, int last)
{
    for (int i = 0; i <= last; ++i)
        if (!IsBoolean(a[i]))
            return Fail(peNotBoolean);
    bool acc = a[0] == One;
    for (int i = 1; i <= last; ++i)
        acc = acc || a[i] == One;
    return acc ? One : Zero;
}

TExtended True(const TExtended*, int)
{
    return One;
}

TExtended Xor(const TExtended* a, int)
{
    if (!IsBoolean(a[0]) || !IsBoolean(a[1]))
        return Fail(peNotBoolean);
    return (a[0] == One) != (a[1] == One) ? One : Zero;
}

// ---- exponentials
TExtended Abs(const TExtended* a, int)
{
    return Fabs(a[0]);
}

// |x| = L is already rejected, so results that would be too small count as overflow too.
TExtended Exp(const TExtended* a, int)
{
    if (Fabs(a[0]) >= LnOfLimit())
        return Fail(peOverflow);
    return ExtExp(a[0]);
}

TExtended EConst(const TExtended*, int)
{
    return EValue;
}

TExtended Ln(const TExtended* a, int)
{
    if (a[0] <= Zero)
        return Fail(peLogDomain);
    return ExtLog(a[0]);
}

TExtended Log(const TExtended* a, int)
{
    if (a[0] <= Zero)
        return Fail(peLogDomain);
    return ExtLog(a[0]) / Ln10;
}

// Squared through logarithms, e^(2 ln|x|), so it shares the range test of EXP.
TExtended Sqr(const TExtended* a, int)
{
    if (a[0] == Zero)
        return Zero;
    const TExtended twiceLn = Two * ExtLog(Fabs(a[0]));
    if (Fabs(twiceLn) >= LnOfLimit())
        return Fail(peOverflow);
    return ExtExp(twiceLn);
}

TExtended Sqrt(const TExtended* a, int)
{
    if (a[0] < Zero)
        return Fail(peSqrtDomain);
    return ExtSqrt(a[0]);
}

// ---- rounding and selection
TExtended Frac(const TExtended* a, int)
{
    return a[0] - Trunc(a[0]);
}
TExtended Int(const TExtended* a, int)
{
    return Trunc(a[0]);
}

TExtended Max(const TExtended* a, int last)
{
    TExtended m = a[0];
    for (int i = 1; i <= last; ++i)
        if (a[i] > m)
            m = a[i];
    return m;
}

TExtended Min(const TExtended* a, int last)
{
    TExtended m = a[0];
    for (int i = 1; i <= last; ++i)
        if (a[i] < m)
            m = a[i];
    return m;
}

// Halves go to the even neighbour (the default rounding mode); the result must fit a
// signed 32-bit integer, or the conversion is an invalid operation.
TExtended Round(const TExtended* a, int)
{
    const TExtended r = NearbyInt(a[0]);
    if (!(r >= FromInt64(-2147483648LL) && r <= FromInt64(2147483647LL)))
        throw EInvalidOp();
    return r;
}

TExtended Sgn(const TExtended* a, int)
{
    return a[0] < Zero ? -One : One;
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

TExtended LnOfLimit()
{
    return LnLimit;
}

void RegisterBuiltins()
{
    for (const TBuiltin& b : Builtins)
        RegisterFunction(b.Proc, b.Name, b.Kind);
}
