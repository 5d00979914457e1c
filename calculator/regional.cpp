// SPDX-License-Identifier: MIT
// The regional presets: fixed United States settings; the user's own come from each platform's file.
#include "calculator/regional.h"

TRegionalSettings TRegionalSettings::Us()
{
    TRegionalSettings us;
    us.DecimalSeparator = ".";
    us.ThousandSeparator = ",";
    us.Grouping = "\3";
    us.CurrencySymbol = "$";
    us.CurrencyDecimals = 2;
    us.PositiveCurrencyFormat = 0; // $1,234.50
    us.NegativeCurrencyFormat = 0; // ($1,234.50)
    return us;
}
