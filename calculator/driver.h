// From the typed text to the seven result texts, as one pure function.
#pragma once

#include "calculator/regional.h"
#include "engine/vexaparser.h"

#include <string>

enum TResultFormat : int { rfBin = 0, rfOct = 1, rfDec = 2, rfHex = 3, rfCurr = 4, rfCust = 5 };

struct TResultTexts {
    std::string Result; // ResultEdit1
    std::string Bin, Oct, Dec, Hex, Curr, Cust;
    bool IsError = false; // Result holds an error message: the commit step does nothing
    bool IsEmpty = false; // the text was blank: every box is emptied, the evaluator untouched
};

// Runs the evaluator on the text and returns what the window writes. A floating-point
// failure inside the evaluation passes out as EMathError, as the window needs.
TResultTexts CalculateResults(const std::string& text, TVexaParser& parser, TResultFormat format,
    int customBase, const TRegionalSettings& regional);
