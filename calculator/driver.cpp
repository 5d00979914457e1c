// SPDX-License-Identifier: MIT
// The keystroke path: typed text -> radix literals -> evaluator -> the seven result texts.
#include "calculator/driver.h"

#include "calculator/formats.h"
#include "calculator/messages.h"
#include "calculator/radix.h"
#include "settings/ranges.h"

#include <algorithm>
#include <cstdint>

namespace {

const std::string ErrorText = "Error";

bool IsBlank(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) <= 32; });
}

void SetSmallBoxes(TResultTexts& texts, const std::string& text)
{
    texts.Bin = texts.Oct = texts.Dec = texts.Hex = texts.Curr = texts.Cust = text;
}

// The regional settings with the expression language's number form: point, no grouping,
// no symbol, a leading minus sign. (The point is moved in as a new string: GCC 12 at -O3
// takes a copy of the literal over the old text for an overlapping one.)
TRegionalSettings PlainNumbers(const TRegionalSettings& regional)
{
    TRegionalSettings plain = regional;
    plain.DecimalSeparator = std::string(1, '.');
    plain.ThousandSeparator.clear();
    plain.CurrencySymbol.clear();
    plain.PositiveCurrencyFormat = 0; // "SN"
    plain.NegativeCurrencyFormat = 1; // "-SN"
    return plain;
}

// A hand-edited settings file may hold any base.
std::uint8_t CustomBaseInRange(int customBase)
{
    return static_cast<std::uint8_t>(ClampedCustomBase(customBase));
}

// Built by appending, which GCC 12 at -O3 does not mistake for an overlapping copy.
std::string RadixLiteral(std::int32_t value, std::uint8_t base, const char* prefix)
{
    // The magnitude of INT32_MIN has no positive literal: the wrapping one stands for it.
    const bool minus = value < 0 && value != INT32_MIN;
    const std::string digits = IntToRadix(minus ? -value : value, base);
    std::string literal(minus ? 1 : 0, '-');
    literal.append(prefix);
    literal.append(digits, value == INT32_MIN ? 1 : 0);
    return literal;
}

} // namespace

const char* RadixPrefix(int format)
{
    switch (format) {
    case rfBin:
        return "0b";
    case rfOct:
        return "0o";
    case rfHex:
        return "0x";
    default:
        return "";
    }
}

std::string CommitText(Real48 value, TResultFormat format, int customBase, const TRegionalSettings& regional)
{
    const TRegionalSettings plain = PlainNumbers(regional);
    const auto rounded = RoundToInt32(value);
    if (!rounded)
        return FormatGeneral(value, plain);
    switch (format) {
    case rfBin:
        return RadixLiteral(*rounded, 2, RadixPrefix(rfBin));
    case rfOct:
        return RadixLiteral(*rounded, 8, RadixPrefix(rfOct));
    case rfHex:
        return RadixLiteral(*rounded, 16, RadixPrefix(rfHex));
    case rfCurr:
        return FormatCurrency(value, plain);
    case rfCust:
        return IntToRadix(*rounded, CustomBaseInRange(customBase));
    default:
        return FormatGeneral(value, plain);
    }
}

namespace {

// An error's texts: its message in the main box and, where they are wanted, "Error" in the six.
TResultTexts ErrorResults(const std::string& message, bool boxes)
{
    TResultTexts texts;
    texts.Result = message;
    texts.IsError = true;
    if (boxes)
        SetSmallBoxes(texts, ErrorText);
    return texts;
}

// The text of one small box for a value inside the 32-bit range.
std::string BoxText(
    TResultFormat box, Real48 value, std::int32_t rounded, int customBase, const TRegionalSettings& regional)
{
    switch (box) {
    case rfBin:
        return IntToRadix(rounded, 2);
    case rfOct:
        return IntToRadix(rounded, 8);
    case rfDec:
        return IntToRadix(rounded, 10);
    case rfHex:
        return IntToRadix(rounded, 16);
    case rfCurr:
        return FormatCurrency(value, regional);
    default:
        return IntToRadix(rounded, CustomBaseInRange(customBase));
    }
}

} // namespace

TResultTexts FailureResults(const std::string& message)
{
    return ErrorResults(message, true);
}

TResultTexts CalculateResults(const std::string& text, TVexaParser& parser, TResultFormat format,
    int customBase, const TRegionalSettings& regional, TWantedTexts wanted)
{
    TResultTexts texts;
    if (IsBlank(text)) {
        texts.IsEmpty = true;
        return texts;
    }
    const bool boxes = wanted != TWantedTexts::Result;
    // The evaluator would take a NUL for the end of the text and evaluate what precedes it.
    if (text.find('\0') != std::string::npos)
        return ErrorResults(NulCharacterMessage, boxes);
    parser.SetActive(false);
    parser.SetExpression(ConvertRadixLiterals(text)); // untrimmed: the evaluator reports what it sees
    parser.SetActive(true); // a floating-point failure leaves from here

    if (parser.ErrorCode() != peNone)
        return ErrorResults(ErrorMessage(parser.ErrorCode()), boxes);
    const Real48 value = parser.Value();
    if (wanted == TWantedTexts::All)
        texts.Commit = CommitText(value, format, customBase, regional);
    // Rounding is one step for all six boxes: outside the 32-bit range every box says
    // "Error", the currency box too, and the main box keeps the float text in every format.
    const auto rounded = RoundToInt32(value);
    // Dec, or no selection: the main box holds the float text.
    const bool floatResult = !rounded || format < rfBin || format > rfCust || format == rfDec;
    if (floatResult)
        texts.Result = FormatGeneral(value, regional);
    if (!rounded) {
        if (boxes)
            SetSmallBoxes(texts, ErrorText);
        return texts;
    }
    if (!boxes) {
        if (!floatResult)
            texts.Result = BoxText(format, value, *rounded, customBase, regional);
        return texts;
    }
    texts.Bin = BoxText(rfBin, value, *rounded, customBase, regional);
    texts.Oct = BoxText(rfOct, value, *rounded, customBase, regional);
    texts.Dec = BoxText(rfDec, value, *rounded, customBase, regional);
    texts.Hex = BoxText(rfHex, value, *rounded, customBase, regional);
    texts.Curr = BoxText(rfCurr, value, *rounded, customBase, regional);
    texts.Cust = BoxText(rfCust, value, *rounded, customBase, regional);
    if (!floatResult) {
        const std::string* const inFormatOrder[]
            = { &texts.Bin, &texts.Oct, &texts.Dec, &texts.Hex, &texts.Curr, &texts.Cust };
        texts.Result = *inFormatOrder[format];
    }
    return texts;
}
