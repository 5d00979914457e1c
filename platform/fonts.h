// SPDX-License-Identifier: MIT
// Fonts of this system that stand in for the fonts the windows were laid out in.
#pragma once

#include <QFont>

#include <limits>

enum TLayoutFont {
    lfSansSerif, // the dialog font, "MS Sans Serif"
    lfSystem, // the window font of the about box, "System"
    lfTerminal, // the fixed-pitch font of the character map, "Terminal"
    lfTimesNewRoman, // the serif captions of the about box
};

// An installed family of the same kind, at the layout's character height in pixels; behind it
// the family fontconfig prefers for the language of the windows, for the characters it lacks.
QFont StandInFont(TLayoutFont layoutFont, int pixelSize);

// A name QFontDatabase::families() lists, without the foundry it appends, as "Family
// [Foundry]", to a family several foundries offer.
QString FamilyName(QString listed);

// The font made smaller, one pixel at a time, until the text fits the width and its line
// the height.
QFont FitFont(QFont font, const QString& text, int width, int height = std::numeric_limits<int>::max());

// The font drawn narrower, in steps down to extra-condensed, then smaller, until the text fits
// the width: for a translated caption wider than the place laid out for the English one.
QFont NarrowedFont(QFont font, const QString& text, int width);
