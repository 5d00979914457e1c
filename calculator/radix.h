// SPDX-License-Identifier: MIT
// Radix literals in the typed text, and integers written in any base.
#pragma once

#include <cstdint>
#include <string>

// Upper-cases the text, rewrites every $, 0X, 0O and 0B literal into the decimal text of
// its value (an unsigned 32-bit accumulator, wrapping, read back as signed) and drops one
// trailing * + - / ^. The rest of the text is kept whole; the empty text stays empty.
std::string ConvertRadixLiterals(const std::string& text);

// The value in the base (2..36, digits 0-9 then A-Z): a minus sign and the digits of the
// magnitude, no leading zeros, no grouping. A base outside 2..36 is taken as the nearer bound.
std::string IntToRadix(std::int32_t value, std::uint8_t base);
