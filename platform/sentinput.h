// SPDX-License-Identifier: MIT
// The input the window system has already sent, handled before a modal box blocks the window
// it was typed into.
#pragma once

class QWidget;

// Handles every event the window system sent before this call. On X11 that is every event up
// to a message the program sends itself through the server, which comes after every key the
// server sent first; elsewhere what the platform's own synchronisation brings in. window is a
// shown top-level window of the program.
void HandleSentInput(QWidget& window);
