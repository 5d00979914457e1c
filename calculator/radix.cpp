// SPDX-License-Identifier: MIT
// Rewriting radix literals to decimal before evaluation, and writing integers in a base.
#include "calculator/radix.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace {

struct TRadixPrefix {
    std::string_view Text;
    std::uint32_t Base;
};

// In this order: a hexadecimal literal is rewritten before its digits could be taken for
// a 0B or 0O prefix, so 0X0B is eleven, not a binary literal.
constexpr TRadixPrefix RadixPrefixes[] = { { "$", 16 }, { "0X", 16 }, { "0O", 8 }, { "0B", 2 } };

constexpr std::string_view TrailingOperators = "*+-/^";

// The digit's value, or 36 (no digit of any base) for anything else; the text is upper case.
std::uint32_t DigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return std::uint32_t(c - '0');
    if (c >= 'A' && c <= 'Z')
        return std::uint32_t(c - 'A' + 10);
    return 36;
}

// One prefix over the whole text. Rewriting each leftmost occurrence and searching the new
// text again from its start comes to one left-to-right walk: the decimal text put in holds
// no prefix, and the text before it held none, so the next occurrence can only begin at
// the last character put in (a 0 before an X, O or B of the rest: 0X0X is 0X, then 0) or
// further on. Walking once keeps a long run of literals linear instead of quadratic.
void RewritePrefix(std::string& text, const TRadixPrefix& prefix)
{
    std::size_t from = text.find(prefix.Text);
    if (from == std::string::npos)
        return;
    std::string out;
    out.reserve(text.size() + 16);
    out.append(text, 0, from);
    std::size_t next = from + prefix.Text.size();
    for (;;) {
        std::uint32_t v = 0; // wraps modulo 2^32 by design: only the low 32 bits count
        while (next < text.size() && DigitValue(text[next]) < prefix.Base)
            v = v * prefix.Base + DigitValue(text[next++]);
        char digits[12];
        const auto written = std::to_chars(digits, digits + sizeof digits, static_cast<std::int32_t>(v)).ptr;
        std::string_view decimal(digits, std::size_t(written - digits));
        if (prefix.Text.size() == 2 && decimal.back() == prefix.Text[0] && next < text.size()
            && text[next] == prefix.Text[1]) {
            out.append(decimal.substr(0, decimal.size() - 1));
            ++next;
            continue;
        }
        out.append(decimal);
        from = text.find(prefix.Text, next);
        if (from == std::string::npos) {
            out.append(text, next);
            break;
        }
        out.append(text, next, from - next);
        next = from + prefix.Text.size();
    }
    text = std::move(out);
}

} // namespace

std::string ConvertRadixLiterals(const std::string& text)
{
    std::string result = text;
    for (char& c : result)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    for (const auto& prefix : RadixPrefixes)
        RewritePrefix(result, prefix);
    if (!result.empty() && TrailingOperators.find(result.back()) != std::string_view::npos)
        result.pop_back();
    return result;
}

std::string IntToRadix(std::int32_t value, std::uint8_t base)
{
    const std::uint32_t radix = std::clamp<std::uint32_t>(base, 2, 36);
    // Unsigned negation keeps the magnitude of -2147483648, which no int32 can hold.
    std::uint32_t magnitude
        = value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
    char buffer[33]; // a sign and 32 binary digits
    char* p = buffer + sizeof buffer;
    do {
        const std::uint32_t digit = magnitude % radix;
        *--p = char(digit < 10 ? '0' + digit : 'A' + digit - 10);
        magnitude /= radix;
    } while (magnitude != 0);
    if (value < 0)
        *--p = '-';
    return std::string(p, std::size_t(buffer + sizeof buffer - p));
}
