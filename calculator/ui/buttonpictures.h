// SPDX-License-Identifier: MIT
// The small pictures of the main window's picture buttons, drawn in code so they stay sharp at any scale.
#pragma once

#include <QtGlobal>

#include <array>

class QIcon;
class QImage;
class QPainter;
class QRect;

enum TButtonPicture {
    bpMiniSize,
    bpMidiSize,
    bpMaxiSize,
    bpHelp,
    bpAbout,
    bpOptions,
    bpCalendar,
    bpCharsMap,
    bpRecalc,
    bpMenu,
    bpCopy,
    bpWeb,
};
inline constexpr int ButtonPictureCount = bpWeb + 1;

QIcon ButtonPicture(TButtonPicture picture);

// The picture in the middle of the rectangle, as large as its shorter side; a disabled
// button's picture faded.
void PaintButtonPicture(QPainter& painter, const QRect& rect, TButtonPicture picture, bool disabled);
// The picture alone on a transparent square, premultiplied ARGB.
QImage DrawButtonPicture(TButtonPicture picture, int side, bool disabled);

// The squares the window asks for (its picture buttons' icon size and the push buttons'
// default one), drawn at build time by DrawButtonPicture, normal and disabled.
inline constexpr std::array<int, 2> PrebuiltPictureSides { 13, 16 };
struct TPrebuiltPicture {
    TButtonPicture Picture;
    int Side;
    bool Disabled;
    const quint32* Pixels; // Side rows of Side pixels
};
extern const std::array<TPrebuiltPicture, ButtonPictureCount * PrebuiltPictureSides.size() * 2>
    PrebuiltPictures;
