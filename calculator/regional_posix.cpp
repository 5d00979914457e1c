// SPDX-License-Identifier: MIT
// The user's regional settings from the C library's locale.
#include "calculator/regional.h"

#include <climits>
#include <clocale>
#include <cstring>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

namespace {

// localeconv() gives its texts in the locale's character set; the windows and the terminal
// take UTF-8. What does not convert is dropped rather than shown as broken bytes.
std::string ToUtf8(const char* text, const char* codeset)
{
    std::string in(text ? text : "");
    bool ascii = true;
    for (const unsigned char c : in)
        ascii = ascii && c < 0x80;
    if (ascii || std::strcmp(codeset, "UTF-8") == 0)
        return in;
    std::string out;
    iconv_t cd = iconv_open("UTF-8", codeset);
    if (cd != reinterpret_cast<iconv_t>(-1)) {
        char buffer[64];
        char* src = in.data();
        std::size_t srcLeft = in.size();
        char* dst = buffer;
        std::size_t dstLeft = sizeof buffer;
        if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) != std::size_t(-1))
            out.assign(buffer, std::size_t(dst - buffer));
        iconv_close(cd);
    }
    return out;
}

// The placement of the symbol and the sign, from localeconv()'s three switches to the
// indexes of the patterns that the currency format knows.
int PositivePattern(char csPrecedes, char sepBySpace)
{
    const bool space = sepBySpace == 1 || sepBySpace == 2;
    if (csPrecedes == 0)
        return space ? 3 : 1;
    return space ? 2 : 0;
}

int NegativePattern(char csPrecedes, char sepBySpace, char signPosition)
{
    const bool space = sepBySpace == 1 || sepBySpace == 2;
    // Rows: the sign position 0 (parentheses), 1 before all, 2 after all, 3 right before
    // the symbol, 4 right after it. Columns: symbol first without and with a blank, then
    // symbol last without and with a blank.
    static constexpr int Patterns[5][4] = {
        { 0, 14, 4, 15 },
        { 1, 9, 5, 8 },
        { 3, 11, 7, 10 },
        { 1, 9, 6, 13 },
        { 2, 12, 7, 10 },
    };
    // The C library's "unspecified" is CHAR_MAX, whether char is signed or not.
    const int position = static_cast<unsigned char>(signPosition);
    const int row = position <= 4 ? position : 1;
    const int column = (csPrecedes == 0 ? 2 : 0) + (space ? 1 : 0);
    return Patterns[row][column];
}

} // namespace

// The user's locale is read from the environment (LC_ALL, LC_NUMERIC, LC_MONETARY, LANG)
// through the C library: newlocale(..., "", ...) resolves those variables as every program
// of the session does, so the window (Qt reads the same variables) and vexa_eval, which has
// no Qt, agree. The locale object is made current only on this thread and only while
// localeconv() is read, so the process's global locale, which printf and the streams of
// the rest of the program go by, stays "C".
TRegionalSettings TRegionalSettings::System()
{
    TRegionalSettings settings = Us();
    locale_t locale = newlocale(LC_CTYPE_MASK | LC_NUMERIC_MASK | LC_MONETARY_MASK, "", locale_t(0));
    if (locale == locale_t(0)) // a variable names a locale that is not installed
        return settings;
    const locale_t previous = uselocale(locale);
    const lconv* lc = localeconv();
    const char* codeset = nl_langinfo_l(CODESET, locale);

    const std::string decimal = ToUtf8(lc->decimal_point, codeset);
    if (!decimal.empty())
        settings.DecimalSeparator = decimal;
    // The C and POSIX locales define no currency at all (frac_digits is CHAR_MAX); the
    // currency box then keeps the United States form rather than a bare number.
    if (lc->frac_digits != CHAR_MAX) {
        settings.ThousandSeparator = ToUtf8(lc->mon_thousands_sep, codeset);
        settings.Grouping = lc->mon_grouping ? lc->mon_grouping : "";
        settings.CurrencySymbol = ToUtf8(lc->currency_symbol, codeset);
        settings.CurrencyDecimals = lc->frac_digits;
        settings.PositiveCurrencyFormat = PositivePattern(lc->p_cs_precedes, lc->p_sep_by_space);
        settings.NegativeCurrencyFormat
            = NegativePattern(lc->n_cs_precedes, lc->n_sep_by_space, lc->n_sign_posn);
    }
    uselocale(previous);
    freelocale(locale);
    return settings;
}
