// SPDX-License-Identifier: MIT
// From the typed text to the seven result texts, as one pure function.
#pragma once

#include "calculator/regional.h"
#include "engine/vexaparser.h"

#include <string>

enum TResultFormat : int { rfBin = 0, rfOct = 1, rfDec = 2, rfHex = 3, rfCurr = 4, rfCust = 5 };

struct TResultTexts {
    std::string Result; // ResultEdit1
    std::string Bin, Oct, Dec, Hex, Curr, Cust;
    std::string Commit; // what the commit step puts into the expression box (CommitText)
    bool IsError = false; // Result holds an error message: the commit step does nothing
    bool IsEmpty = false; // the text was blank: every box is emptied, the evaluator untouched
};

// The prefix that reads a whole number back in the format's base ("0b", "0o", "0x"), or the
// empty text for the other formats and for no format (below 0).
const char* RadixPrefix(int format);

// The result as the commit step takes it into the expression box: the value of the result
// box written in the expression language, so that evaluating it gives the same value and the
// same box texts. The point as decimal separator and no grouping; Bin, Oct and Hex as a
// literal of the rounded value with the sign before the prefix (-0xFF), and -2^31 as the
// literal with bit 31 set (0x80000000), since -0x80000000 would be minus a negative number;
// Curr as the plain amount to the regional decimals (-1234.50); outside the 32-bit range,
// where the small boxes say "Error", the float text in every format. Cust has no literal in
// the expression language and is taken as it stands.
std::string CommitText(Real48 value, TResultFormat format, int customBase, const TRegionalSettings& regional);

// What the boxes show after a floating-point failure: its message as the result and "Error"
// in the small boxes, flagged as an error, as for an expression error.
TResultTexts FailureResults(const std::string& message);

// Which texts a caller reads: the window every one; a command line the main result box,
// with or without the six small boxes. Texts not asked for stay empty; those asked for are
// the same whichever is asked.
enum class TWantedTexts { All, ResultAndBoxes, Result };

// Runs the evaluator on the text and returns what the window writes. A floating-point
// failure inside the evaluation passes out as EMathError, as the window needs.
TResultTexts CalculateResults(const std::string& text, TVexaParser& parser, TResultFormat format,
    int customBase, const TRegionalSettings& regional, TWantedTexts wanted = TWantedTexts::All);
