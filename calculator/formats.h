// SPDX-License-Identifier: MIT
// The result formats: general float, currency, and rounding to a 32-bit integer.
#pragma once

#include "calculator/regional.h"
#include "engine/real48.h"

#include <cstdint>
#include <optional>
#include <string>

// Significant digits of the general format in the main result box, and of the currency
// box's fallback once more than CurrencyMaxIntegerDigits digits stand before the point.
constexpr int GeneralDigits = 15;
constexpr int CurrencyFallbackDigits = 18;
constexpr int CurrencyMaxIntegerDigits = 18;

// Both formats round the exact binary value, halves away from zero.

// 0, or the value to `digits` (12 to 18, the nearer bound for others) significant digits
// without trailing zeros: fixed notation from 0.0001 up to below 10^digits, otherwise
// d.ddE-n (no plus sign, no leading zeros).
std::string FormatGeneral(Real48 value, const TRegionalSettings& regional, int digits = GeneralDigits);

// The amount with the regional decimals, grouping, symbol and sign placement; an amount
// that rounds to zero carries no sign.
std::string FormatCurrency(Real48 value, const TRegionalSettings& regional);

// To the nearest integer, halves to the even neighbour; empty outside the int32 range.
std::optional<std::int32_t> RoundToInt32(Real48 value);
