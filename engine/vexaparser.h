// SPDX-License-Identifier: MIT
// The evaluator object: one expression text in, a Real48 value or an error code out.
#pragma once

#include "engine/real48.h"

#include <cstdint>
#include <functional>
#include <string>

// Error codes left in ParserError and copied into ErrorCode. Expression errors are
// codes, never exceptions; only floating-point failures throw (engine/matherror.h).
enum TParseError : std::uint8_t {
    peNone = 0,
    peBadNumber = 1, // a number literal of the wrong form: "1.2.3", "1E", "1E5.5"
    peUnknownName = 2, // an unknown name or a character that cannot start an operand: "FOO(1)", "2 3"
    peParenthesis = 3, // unequal '(' and ')', or a group not closed by ')': "(1", "(1,2)"
    peNotWhole = 4, // a negative base with a fractional exponent: "(-8)^(1/3)"
    peTanInfinite = 5, // TAN where the cosine is exactly 0: "TAN(1E19)"
    peEmpty = 6, // nothing but blanks: "   "
    peLogDomain = 7, // LN or LOG of a value not above 0: "LN(0)"
    peSqrtDomain = 8, // SQRT of a negative value: "SQRT(-1)"
    peDivByZero = 9, // "1/0"
    peTableFull = 10, // a registration into a full function table
    peOverflow = 11, // a result too large or (for * / -) too small: "1E30*1E30"
    peBadNameChar = 12, // a registered name with a character other than A-Z, 0-9, '_'
    // 13 is used by nothing.
    peNotBoolean = 14, // a logical function given a value other than 0 or 1: "AND(1,2)"
    peBadParams = 15, // a malformed argument list: "SIN", "MAX(5)", "PI(1)"
    peTooDeep = 16, // more nested factors than MaxNestingDepth: 256 '(' around a number
};

// The engine's module-level state is shared by every evaluator; evaluation is not reentrant.
std::uint8_t ParserError();

// Where the scanner stood when the last evaluation stopped: the 1-based index of the
// current character in the expression text (one past its end at the end of the text);
// 0 when the text was rejected for unequal parentheses before any scanning.
std::int32_t ParserPosition();

// Evaluates one text; clears ParserError first and returns 0 when it ends with an error.
Real48 EvaluateExpression(const std::string& text);

// The engine has no GUI: the information message ("Set Active property to False") goes
// through this hook, which the window layer installs. Without a hook it is dropped.
using TInfoMessageHook = std::function<void(const std::string& text)>;
void SetInfoMessageHook(TInfoMessageHook hook);

class TVexaParser {
public:
    using TNotifyEvent = std::function<void(TVexaParser& sender)>;

    // Rebuilds the shared function table with the 25 built-ins.
    TVexaParser();

    bool Active() const { return FActive; }
    // Switching on from inactive evaluates Expression; a floating-point failure passes
    // out of here and leaves the evaluator inactive with ErrorCode 0 and Value unchanged.
    void SetActive(bool state);

    const std::string& Expression() const { return FExpression; }
    void SetExpression(const std::string& text);

    const TNotifyEvent& OnCalculate() const { return FOnCalculate; }
    void SetOnCalculate(TNotifyEvent handler) { FOnCalculate = std::move(handler); }

    Real48 Value() const { return FValue; }
    std::int32_t ErrorCode() const { return FErrorCode; }

private:
    bool FActive = false;
    std::string FExpression;
    TNotifyEvent FOnCalculate;
    Real48 FValue;
    std::int32_t FErrorCode = peNone;
};
