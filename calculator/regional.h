// SPDX-License-Identifier: MIT
// The user's regional number and currency settings, as a small value type.
#pragma once

#include <string>

struct TRegionalSettings {
    std::string DecimalSeparator = ".";
    std::string ThousandSeparator = ",";
    std::string Grouping = "\3"; // group sizes from the right, as localeconv() gives them
    std::string CurrencySymbol = "$";
    int CurrencyDecimals = 2;
    int PositiveCurrencyFormat = 0; // 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $"
    int NegativeCurrencyFormat = 0; // 0 "($1)", 1 "-$1", ... the sixteen placements of a negative amount

    // '.', ',' in groups of three, '$' before the amount, 2 decimals, negatives in parentheses.
    static TRegionalSettings Us();
    // Read from the user's locale.
    static TRegionalSettings System();
};
