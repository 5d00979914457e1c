// SPDX-License-Identifier: MIT
// The application object: the title, the standard error box and the one seam for message boxes.
#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <utility>

class QWidget;

// mkPlain: a box with no icon at all.
enum TMessageKind { mkInformation, mkError, mkPlain };

// Every message box of the program goes through this hook; tests install their own so
// that nothing blocks on a modal loop.
using TMessageBoxHook = std::function<void(TMessageKind kind, const QString& caption, const QString& text)>;

namespace Application {

QString Title(); // "Vexa Calculator"

// True on Wayland, where the compositor places every window and a client's own positions
// (saved ones, offsets from the main window) are ignored.
bool CompositorPlacesWindows();

// The window a message box belongs to, so the compositor puts the box by it: the active
// window, else the first shown top-level window.
QWidget* OwnerWindow();

// Asks for the keyboard for the window, as QWidget::activateWindow does, unless the window
// that has it has lost its native window: a dialog just hidden on Wayland, before the
// compositor has said it left. Qt's request starts from that native window (Qt 6.4 reads
// it without a check and crashes); the compositor, taking the dialog away, hands the
// keyboard on itself.
void ActivateWindow(QWidget* window);

void SetMessageBoxHook(TMessageBoxHook hook);
void ResetMessageBoxHook();

// A modal box with the title as caption and a single OK button.
void MessageBox(TMessageKind kind, const QString& text);

// The standard error box: the message, with the language's full stop added when its last
// character sorts after '.', as letters and digits do, and it is not that full stop.
void ShowException(const std::exception& error);
QString ExceptionText(const QString& message);
// An exception's or the engine's message in the user's language, where it is one of ours.
QString ShownExceptionText(const char* what);

// Runs one event handler; an exception that leaves it is shown in the standard error
// box and the program goes on. Qt must never see an exception unwind through its frames.
void Protect(const std::function<void()>& handler);

// Wraps a handler for connect(): connect(button, &QPushButton::clicked, this, Guard([this] { ... })).
template <class F> auto Guard(F handler)
{
    return [handler = std::move(handler)]() { Protect(handler); };
}

} // namespace Application
