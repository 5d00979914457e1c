// SPDX-License-Identifier: MIT
// Helpers of the engine tests: exact decimal expansions, Real48 bytes in hex, one-line evaluation.
#pragma once

#include "engine/real48.h"
#include "engine/vexaparser.h"
#include "tests/support/extendedhelpers.h"
#include "tests/support/gtesthelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// The exact value of x in decimal: every binary fraction has a finite decimal expansion,
// so "0.1" comes out as 0.1000000000000227373675443232059478759765625 once held as Real48.
inline std::string ExactDecimal(TExtended x)
{
    if (x.IsZero())
        return "0";
    if (!x.IsFinite())
        return x.IsNaN() ? "nan" : (x.IsNegative() ? "-inf" : "inf");
    std::uint64_t significand = x.Significand;
    int binaryExponent = x.Exponent() - 63; // |x| = significand * 2^binaryExponent
    // A big integer in base 10^9, least significant limb first.
    std::vector<std::uint32_t> limbs { static_cast<std::uint32_t>(significand % 1000000000u),
        static_cast<std::uint32_t>(significand / 1000000000u % 1000000000u),
        static_cast<std::uint32_t>(significand / 1000000000000000000u) };
    auto multiply = [&limbs](std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (auto& limb : limbs) {
            const std::uint64_t product = std::uint64_t { limb } * factor + carry;
            limb = static_cast<std::uint32_t>(product % 1000000000u);
            carry = product / 1000000000u;
        }
        if (carry)
            limbs.push_back(static_cast<std::uint32_t>(carry));
    };
    int fractionDigits = 0;
    for (; binaryExponent > 0; --binaryExponent)
        multiply(2);
    for (; binaryExponent < 0; ++binaryExponent, ++fractionDigits)
        multiply(5); // n / 2^k = n * 5^k / 10^k
    std::string digits;
    for (auto it = limbs.rbegin(); it != limbs.rend(); ++it) {
        char chunk[16];
        std::snprintf(chunk, sizeof chunk, digits.empty() ? "%u" : "%09u", *it);
        digits += chunk;
    }
    if (static_cast<int>(digits.size()) <= fractionDigits)
        digits.insert(0, fractionDigits - digits.size() + 1, '0');
    std::string text = digits.substr(0, digits.size() - fractionDigits);
    std::string fraction = digits.substr(digits.size() - fractionDigits);
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    if (!fraction.empty())
        text += "." + fraction;
    return (x.IsNegative() ? "-" : "") + text;
}

inline std::string ExactDecimal(long double x)
{
    return ExactDecimal(Ext(x));
}

inline std::string Hex(Real48 value)
{
    std::string text;
    for (const auto b : value.Bytes) {
        char pair[4];
        std::snprintf(pair, sizeof pair, text.empty() ? "%02X" : " %02X", b);
        text += pair;
    }
    return text;
}

// The outcome of one evaluation in a comparable form: the exact value, or "error N".
inline std::string Outcome(const std::string& text)
{
    const Real48 value = EvaluateExpression(text);
    if (ParserError() != peNone)
        return "error " + std::to_string(ParserError());
    return ExactDecimal(Real48ToExtended(value));
}

// One row of an evaluation table: the text and its exact value, or "error N".
struct TOutcomeRow {
    std::string Name;
    std::string Text;
    std::string Expected;
};

inline void PrintTo(const TOutcomeRow& row, std::ostream* os)
{
    *os << '"' << row.Text << '"';
}

inline std::string Error(TParseError code)
{
    return "error " + std::to_string(code);
}
