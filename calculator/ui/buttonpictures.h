// SPDX-License-Identifier: MIT
// The small pictures of the main window's picture buttons, drawn in code so they stay sharp at any scale.
#pragma once

class QIcon;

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

QIcon ButtonPicture(TButtonPicture picture);
