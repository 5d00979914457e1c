// SPDX-License-Identifier: MIT
// Conversion of a number literal to extended precision, independent of the process locale.
#pragma once

#include "engine/extended.h"

// Converts [begin, end) when it has the accepted form: digits with at most one '.' (either
// side may be empty: ".5", "5.", "."), then optionally 'E' or 'e', an optional sign and at
// least one digit. The result is correctly rounded to extended; from 10^60 on it is an
// infinity, below 10^-60 it is 0. Returns false, leaving value alone, for any other form.
bool ConvertDecimal(const char* begin, const char* end, TExtended& value);
