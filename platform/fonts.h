// Fonts of this system that stand in for the fonts the windows were designed with.
#pragma once

#include <QFont>

#include <limits>

enum TDesignFont {
    dfSansSerif, // the dialog font, "MS Sans Serif"
    dfSystem, // the window font of the about box, "System"
    dfTerminal, // the fixed-pitch font of the character map, "Terminal"
    dfTimesNewRoman, // the serif captions of the about box
};

// An installed family of the same kind, at the design's character height in pixels.
QFont StandInFont(TDesignFont design, int pixelSize);

// The font made smaller, one pixel at a time, until the text fits the width and its line
// the height.
QFont FitFont(QFont font, const QString& text, int width, int height = std::numeric_limits<int>::max());
