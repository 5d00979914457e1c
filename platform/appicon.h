// SPDX-License-Identifier: MIT
// The program's own icon, drawn in code so every size stays sharp.
#pragma once

#include <QtGlobal>

#include <array>

class QIcon;
class QImage;

QIcon AppIcon();
QImage RenderAppIcon(int size);

// The sizes a window manager is handed for the title bar and the task switcher.
inline constexpr std::array<int, 6> WindowIconSizes { 16, 24, 32, 48, 64, 128 };

// One of those sizes as RenderAppIcon draws it, premultiplied ARGB32 row by row: the build
// draws them into the program (appicon_pixels.cpp, written by rendericons --source).
struct TIconPixels {
    int Size;
    const quint32* Pixels;
};
extern const std::array<TIconPixels, WindowIconSizes.size()> WindowIconPixels;
