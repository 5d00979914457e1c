// SPDX-License-Identifier: MIT
// The input the window system has already sent, handled before a modal box blocks the window
// it was typed into, and the keys held back from before the box passed on while it is shown.
#pragma once

#include <QObject>

class QEvent;
class QWidget;

// Handles every event the window system sent before this call. On X11 that is every event up
// to a message the program sends itself through the server, which comes after every key the
// server sent first; elsewhere what the platform's own synchronisation brings in. window is a
// shown top-level window of the program.
void HandleSentInput(QWidget& window);

// While it lives, keys that come to the window after a modal box blocked it go to the window's
// focus widget, as they would have come before. Keys the window system sent while the window
// was blocked never come; these are keys it had before the box, held back meanwhile: the
// accessibility bridge holds each key until the screen readers have had it, then sends it again.
class TLateKeys : public QObject {
public:
    explicit TLateKeys(QWidget& window);
    ~TLateKeys() override;
    TLateKeys(const TLateKeys&) = delete;
    TLateKeys& operator=(const TLateKeys&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& FWindow;
};
