// SPDX-License-Identifier: MIT
// The elementary functions of the extended type, computed in 128-bit fixed point and rounded
// once to the 64-bit significand, so they give the same bits on every machine.
#pragma once

#include "engine/extended.h"

// Each result is the exact value's nearest extended value except where the exact value lies
// within the stated error of a midpoint between two neighbours; the bounds below are on the
// 128-bit value before that single rounding. The 80-bit format's own library is off by a unit
// of the last place now and then; after the engine's rounding to Real48, 40 bits, the two
// agree except where a value lies within that unit of a Real48 rounding boundary.

// Correctly rounded: the integer square root of the significand with its remainder.
// Negative arguments give the default NaN.
TExtended ExtSqrt(TExtended x);

// For x > 0 (else NaN, -infinity for 0) with |exponent| < 2^14: x = 2^e * m, m = c * (1 + t)
// with c from a table of 64 reciprocals of 20 bits, so that 0 <= t < 2^-6 exactly; ln(1 + t)
// by its series to the 20th power in Q1.127, then scaled by ln 2 rounded to 64 bits over
// ln 2 (the base-2 logarithm times the 64-bit ln 2, as the 80-bit format's logarithm
// instructions form it). Error below 2^-110 absolute, which is also below 2^-70 relative
// since |ln x| >= 2^-40 for a Real48 x other than 1.
TExtended ExtLog(TExtended x);

// 2^y: y = k + j/32 + g with 0 <= g < 1/32, 2^(j/32) from a table, e^(g ln 2) by its series
// to the 16th power. Relative error below 2^-100. Beyond the type's range: infinity or 0.
TExtended ExtExp2(TExtended y);

// e^x as 2^(x / ln 2), the quotient formed in 128 bits; relative error below 2^-100.
TExtended ExtExp(TExtended x);

// For |x| < 2^63: x * 2/pi reduced modulo 4 with 2/pi to 320 bits, the remainder r in
// [-pi/4, pi/4] to 2^-126 absolute; r = j/16 + d with sin and cos of j/16 from tables and of
// d by their series to the 20th power. Error below 2^-100 absolute, and below 2^-100
// relative for |x| < 1/16, where the sine is x times a series in x^2.
TExtended ExtSin(TExtended x);
TExtended ExtCos(TExtended x);

// For |x| > 1 the complement pi/2 - arctan(1/x); y = j/16 + rest with arctan(j/16) from a
// table and arctan((y - j/16) / (1 + y j/16)) by its series to the 31st power. Error below
// 2^-100 absolute, and below 2^-100 relative for |x| < 1/16.
TExtended ExtAtan(TExtended x);
