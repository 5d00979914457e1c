// SPDX-License-Identifier: MIT
// The user's regional settings from the system's locale settings.
#include "calculator/regional.h"

#include <algorithm>
#include <climits>
#include <windows.h>

namespace {

// One of the user's locale settings as UTF-8; empty when the system has none.
std::string LocaleText(LCTYPE type)
{
    wchar_t wide[128];
    const int length = ::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, wide, 128);
    if (length <= 1)
        return {};
    char utf8[512];
    const int bytes
        = ::WideCharToMultiByte(CP_UTF8, 0, wide, length - 1, utf8, sizeof utf8, nullptr, nullptr);
    return bytes > 0 ? std::string(utf8, static_cast<std::size_t>(bytes)) : std::string();
}

// A number setting in 0..limit, or fallback.
int LocaleNumber(LCTYPE type, int limit, int fallback)
{
    DWORD value = 0;
    if (::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type | LOCALE_RETURN_NUMBER,
            reinterpret_cast<LPWSTR>(&value), sizeof value / sizeof(wchar_t))
        == 0)
        return fallback;
    return value <= DWORD(limit) ? int(value) : fallback;
}

// The system's grouping ("3;0": threes throughout, "3;2;0": three, then twos, "3": one group
// of three and no more) in localeconv()'s form ("\3", "\3\2", "\3\x7F").
std::string GroupingOf(const std::string& groups)
{
    std::string grouping;
    bool repeats = false;
    std::size_t start = 0;
    while (start <= groups.size()) {
        const auto end = std::min(groups.find(';', start), groups.size());
        const std::string group = groups.substr(start, end - start);
        start = end + 1;
        if (group == "0") {
            repeats = true;
            break;
        }
        if (group.empty() || group.size() > 1 || group[0] < '1' || group[0] > '9')
            return "\3";
        grouping += char(group[0] - '0');
    }
    if (!repeats)
        grouping += char(CHAR_MAX);
    return grouping;
}

} // namespace

// The system's patterns are those the currency format numbers: 0..3 for a positive amount,
// 0..15 for a negative one.
TRegionalSettings TRegionalSettings::System()
{
    TRegionalSettings settings = Us();
    if (const std::string decimal = LocaleText(LOCALE_SDECIMAL); !decimal.empty())
        settings.DecimalSeparator = decimal;
    settings.ThousandSeparator = LocaleText(LOCALE_SMONTHOUSANDSEP);
    settings.Grouping = GroupingOf(LocaleText(LOCALE_SMONGROUPING));
    settings.CurrencySymbol = LocaleText(LOCALE_SCURRENCY);
    settings.CurrencyDecimals = LocaleNumber(LOCALE_ICURRDIGITS, 9, settings.CurrencyDecimals);
    settings.PositiveCurrencyFormat = LocaleNumber(LOCALE_ICURRENCY, 3, settings.PositiveCurrencyFormat);
    settings.NegativeCurrencyFormat = LocaleNumber(LOCALE_INEGCURR, 15, settings.NegativeCurrencyFormat);
    return settings;
}
