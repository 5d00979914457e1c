// SPDX-License-Identifier: MIT
// Fuzzes the whole keystroke path: radix literals, evaluation and the seven result texts.
// Byte 0 picks the result format, byte 1 the custom base (as a signed byte, so hand-edited
// values outside 2..32 come too), byte 2 the regional preset; the rest is the typed text.
#include "calculator/driver.h"
#include "calculator/formats.h"
#include "calculator/messages.h"
#include "calculator/radix.h"
#include "engine/matherror.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

// The rewrite done the slow way: every replacement followed by a new search from the start.
std::string ReferenceConvert(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    const struct {
        const char* Prefix;
        std::uint32_t Base;
    } passes[] = { { "$", 16 }, { "0X", 16 }, { "0O", 8 }, { "0B", 2 } };
    for (const auto& pass : passes) {
        const std::string prefix = pass.Prefix;
        for (auto p = text.find(prefix); p != std::string::npos; p = text.find(prefix)) {
            std::size_t next = p + prefix.size();
            std::uint32_t v = 0;
            for (;; ++next) {
                const char c = next < text.size() ? text[next] : '\0';
                const std::uint32_t d = c >= '0' && c <= '9' ? std::uint32_t(c - '0')
                    : c >= 'A' && c <= 'F'                   ? std::uint32_t(c - 'A' + 10)
                                                             : 99;
                if (d >= pass.Base)
                    break;
                v = v * pass.Base + d;
            }
            text = text.substr(0, p) + std::to_string(static_cast<std::int32_t>(v)) + text.substr(next);
        }
    }
    if (!text.empty() && std::string("*+-/^").find(text.back()) != std::string::npos)
        text.pop_back();
    return text;
}

TRegionalSettings Preset(std::uint8_t choice)
{
    // Whole structures rather than assignments of literals to members, which set off a false
    // -Wrestrict in GCC 12 at -O3.
    switch (choice % 3) {
    case 1: // comma decimal, symbol after the amount
        return { .DecimalSeparator = ",",
            .ThousandSeparator = ".",
            .CurrencySymbol = "\xE2\x82\xAC",
            .PositiveCurrencyFormat = 3,
            .NegativeCurrencyFormat = 8 };
    case 2: // separators of several bytes, uneven grouping, patterns out of range
        return { .DecimalSeparator = "\xD9\xAB",
            .ThousandSeparator = "\xE2\x80\xAF",
            .Grouping = "\3\2\1",
            .CurrencyDecimals = choice,
            .PositiveCurrencyFormat = choice - 100,
            .NegativeCurrencyFormat = choice };
    default:
        return TRegionalSettings::Us();
    }
}

bool IsBlank(const std::string& text)
{
    for (const char c : text)
        if (static_cast<unsigned char>(c) > 32)
            return false;
    return true;
}

std::int32_t ReadInt(const std::string& text, int base)
{
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    Check(ec == std::errc() && end == text.data() + text.size());
    return value;
}

TVexaParser& Parser()
{
    static TVexaParser parser;
    return parser;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const auto format = static_cast<TResultFormat>(data[0] % 8);
    const int customBase = static_cast<std::int8_t>(data[1]);
    const TRegionalSettings regional = Preset(data[2]);
    const std::string text(reinterpret_cast<const char*>(data) + 3, size - 3);

    const std::string converted = ConvertRadixLiterals(text);
    if (text.size() <= 512)
        Check(converted == ReferenceConvert(text));

    TVexaParser& parser = Parser();
    TResultTexts t;
    try {
        t = CalculateResults(text, parser, format, customBase, regional);
    } catch (const EMathError&) {
        Check(!parser.Active() && parser.ErrorCode() == peNone);
        return 0;
    }
    Check(t.IsEmpty == IsBlank(text));
    if (t.IsEmpty) {
        Check((t.Result + t.Bin + t.Oct + t.Dec + t.Hex + t.Curr + t.Cust).empty());
        return 0;
    }
    const auto boxesSayError = [&t] {
        for (const std::string* box : { &t.Bin, &t.Oct, &t.Dec, &t.Hex, &t.Curr, &t.Cust })
            Check(*box == "Error");
    };
    // Refused before the evaluator, which would stop at it: the parser keeps its last state.
    if (text.find('\0') != std::string::npos) {
        Check(t.IsError && t.Result == NulCharacterMessage);
        boxesSayError();
        return 0;
    }
    Check(t.IsError == (parser.ErrorCode() != peNone));
    if (t.IsError) {
        Check(t.Result == ErrorMessage(parser.ErrorCode()));
        boxesSayError();
        return 0;
    }
    const Real48 value = parser.Value();
    const auto rounded = RoundToInt32(value);
    if (!rounded) {
        Check(t.Dec == "Error" && t.Curr == "Error" && t.Result == FormatGeneral(value, regional));
        return 0;
    }
    // Every radix box reads back as the same integer in its base.
    Check(ReadInt(t.Bin, 2) == *rounded && ReadInt(t.Oct, 8) == *rounded && ReadInt(t.Dec, 10) == *rounded
        && ReadInt(t.Hex, 16) == *rounded);
    Check(ReadInt(t.Cust, customBase < 2 ? 2 : customBase > 32 ? 32 : customBase) == *rounded);
    if (format == rfDec) {
        const std::string general = FormatGeneral(value, TRegionalSettings::Us());
        // Fifteen digits put the text within half a unit of the 15th digit of the value.
        const long double shown = std::strtold(general.c_str(), nullptr), exact = Real48ToLongDouble(value);
        Check(shown == exact || std::abs(shown - exact) <= std::abs(exact) * 5.1e-15L);
        if (regional.DecimalSeparator == ".")
            Check(t.Result == general);
    }
    return 0;
}
