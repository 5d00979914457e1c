// SPDX-License-Identifier: MIT
// The 25 built-in functions and constants of the expression language.
#pragma once

#include "engine/extended.h"

// ln(9.99999999e37) in extended precision: the bound on the logarithm of every product,
// quotient, power, EXP and SQR result (about 87.4982335328).
TExtended LnOfLimit();

// Registers the built-ins into the function table, in their four groups.
void RegisterBuiltins();
