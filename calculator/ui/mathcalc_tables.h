// SPDX-License-Identifier: MIT
// The tables behind the main window's function rows, keypad and result formats.
#pragma once

#include "calculator/ui/mathcalc.h"

#include <QString>

#include <array>

struct TMathCalcDlg::TFunctionButton {
    const char* Name;
    const char* Caption;
    const char* Hint;
    // The new text is Before, the whole old text, then After.
    const char* Before;
    const char* After;
    bool Recalculates;
    int Row;
};

namespace MathCalcTables {

// The longest text the user may type or paste into the expression box (the toolkit alone
// would cut at 32,767). A full history of such entries, 255 of them at three bytes a
// character at most, is 50 MB and stays within the history file's 64 MiB cap, so every
// entry is read back whole. A longer insertion is refused whole, never cut; a longer text
// the program sets (a history entry from a hand-written file) is kept and evaluated whole.
inline constexpr int MaxExpressionLength = 65536;

inline constexpr std::array<TMathCalcDlg::TFunctionButton, 25> FunctionButtons = { {
    { "ArcTanBtn", "ArcTan", "ArcTan(X)", "ArcTan(", ")", true, 0 },
    { "CosBtn", "Cos", "Cos(X)", "Cos(", ")", true, 0 },
    { "DegBtn", "Deg", "Deg(X)", "Deg(", ")", true, 0 },
    { "PiBtn", "Pi", "3.141592...", "", " +Pi", true, 0 },
    { "RadBtn", "Rad", "Rad(X)", "Rad(", ")", true, 0 },
    { "SinBtn", "Sin", "Sin(X)", "Sin(", ")", true, 0 },
    { "TanBtn", "Tan", "Tan(X)", "Tan(", ")", true, 0 },
    { "AbsBtn", "Abs", "Abs(X)", "Abs(", ")", true, 1 },
    { "ExpBtn", "Exp", "Exp(X)", "Exp(", ")", true, 1 },
    { "E_Btn", "E", "2.718281...", "", " +E", true, 1 },
    { "LnBtn", "Ln", "Ln(X)", "Ln(", ")", true, 1 },
    { "LogBtn", "Log", "Log(X)", "Log(", ")", true, 1 },
    { "SqrBtn", "Sqr", "Sqr(X) == X*X", "Sqr(", ")", true, 1 },
    { "SqrtBtn", "Sqrt", "Sqrt(X)", "Sqrt(", ")", true, 1 },
    { "FracBtn", "Frac", "Frac(X)", "Frac(", ")", true, 2 },
    { "IntBtn", "Int", "Int(X)", "Int(", ")", true, 2 },
    { "MaxBtn", "Max", "Max(x1,x2,x3...)", "Max(", ")", true, 2 },
    { "MinBtn", "Min", "Min(x1,x2,x3...)", "Min(", ")", true, 2 },
    { "RoundBtn", "Round", "Round(X)", "Round(", ")", true, 2 },
    { "SgnBtn", "Sgn", "Sgn(X)", "Sgn(", ")", true, 2 },
    // The logical row leaves the result boxes alone until the next change.
    { "AndBtn", "And", "And(bool1,bool2,bool3...)", "AND(", ")", false, 3 },
    { "FalseBtn", "False", "False==0", "", " False", false, 3 },
    { "OrBtn", "Or", "Or(bool1,bool2,bool3...)", "OR(", ")", false, 3 },
    { "TrueBtn", "True", "True==1", "", " True", false, 3 },
    { "XorBtn", "Xor", "Xor(bool1,bool2)", "XOR(", ")", false, 3 },
} };

// SpeedButton2 .. SpeedButton17, row by row.
inline constexpr std::array<const char*, 16> KeypadCaptions = {
    "7",
    "8",
    "9",
    "+",
    "4",
    "5",
    "6",
    "-",
    "1",
    "2",
    "3",
    "*",
    "0",
    ".",
    "<-",
    "/",
};

struct TResultFormatItem {
    const char* RadioCaption;
    const char* MenuName;
    const char* MenuCaption;
    const char* BoxName;
    const char* BoxHint;
    int BoxTop;
};

inline constexpr std::array<TResultFormatItem, 6> ResultFormats = { {
    //: Radio button of the binary result format: an abbreviation of at most about 4 letters (52 pixels)
    { QT_TRANSLATE_NOOP("TMathCalcDlg", "Bin"), "Binary1", QT_TRANSLATE_NOOP("TMathCalcDlg", "Binary"),
        "ResultBin", QT_TRANSLATE_NOOP("TMathCalcDlg", "Binary"), 84 },
    //: Radio button of the octal result format: a short abbreviation
    { QT_TRANSLATE_NOOP("TMathCalcDlg", "Oct"), "Octal1", QT_TRANSLATE_NOOP("TMathCalcDlg", "Octal"),
        "ResultOct", QT_TRANSLATE_NOOP("TMathCalcDlg", "Octal"), 100 },
    //: Radio button of the decimal result format: a short abbreviation
    { QT_TRANSLATE_NOOP("TMathCalcDlg", "Dec"), "Decimal1",
        QT_TRANSLATE_NOOP("TMathCalcDlg", "Decimal (Float)"), "ResultDec",
        QT_TRANSLATE_NOOP("TMathCalcDlg", "Decimal"), 118 },
    //: Radio button of the hexadecimal result format: a short abbreviation
    { QT_TRANSLATE_NOOP("TMathCalcDlg", "Hex"), "Hexadecimal1",
        QT_TRANSLATE_NOOP("TMathCalcDlg", "Hexadecimal"), "ResultHex",
        QT_TRANSLATE_NOOP("TMathCalcDlg", "Hexadecimal"), 136 },
    //: Radio button of the currency result format (two decimals): a short abbreviation
    { QT_TRANSLATE_NOOP("TMathCalcDlg", "Curr"), "Currency1", QT_TRANSLATE_NOOP("TMathCalcDlg", "Currency"),
        "ResultCurr", QT_TRANSLATE_NOOP("TMathCalcDlg", "Currency"), 152 },
    //: Radio button of the result in the numeral system of the base chosen in the options: a
    //: short abbreviation
    { QT_TRANSLATE_NOOP("TMathCalcDlg", "Cust"), "Custom1", QT_TRANSLATE_NOOP("TMathCalcDlg", "Custom"),
        "ResultCust", QT_TRANSLATE_NOOP("TMathCalcDlg", "Custom"), 169 },
} };

inline constexpr int InitialFormat = 2; // "Dec", checked at start

// The texts of the calculator core that the result boxes show (calculator/messages.cpp and
// "Error" of the small boxes), listed for the translation tools; the window looks each one
// up in this context as it writes it.
inline constexpr std::array<const char*, 16> ResultBoxTexts = {
    QT_TRANSLATE_NOOP("TMathCalcDlg", "Error in expression"),
    QT_TRANSLATE_NOOP("TMathCalcDlg", "Undefinite function or parameter"),
    QT_TRANSLATE_NOOP("TMathCalcDlg", "Need \")\" or \"(\""),
    QT_TRANSLATE_NOOP("TMathCalcDlg", "Must be whole number"),
    QT_TRANSLATE_NOOP("TMathCalcDlg", "TAN((2n+1)*PI/2) is infinity"),
    QT_TRANSLATE_NOOP("TMathCalcDlg", "Empty expression"),
    QT_TRANSLATE_NOOP("TMathCalcDlg", "Argument LN(x) or LOG(x) must be > 0"),
    QT_TRANSLATE_NOOP("TMathCalcDlg", "Argument SQRT(x) must be >= 0"),
    QT_TRANSLATE_NOOP("TMathCalcDlg", "Division by 0"),
    QT_TRANSLATE_NOOP("TMathCalcDlg", "Overflow or Underflow"),
    QT_TRANSLATE_NOOP("TMathCalcDlg", "Illegal char in function name"),
    QT_TRANSLATE_NOOP("TMathCalcDlg", "Must be boolean expression"),
    QT_TRANSLATE_NOOP("TMathCalcDlg", "Invalid function parameters"),
    QT_TRANSLATE_NOOP("TMathCalcDlg", "Expression nested too deeply"),
    //: A text holding the character of code zero, which no expression can hold; NUL is that
    //: character's name
    QT_TRANSLATE_NOOP("TMathCalcDlg", "NUL character in expression"),
    //: Shown in a small result box when the value has no form in that format
    QT_TRANSLATE_NOOP("TMathCalcDlg", "Error"),
};

} // namespace MathCalcTables
