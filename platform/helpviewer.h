// SPDX-License-Identifier: MIT
// Our help viewer: shows the help document at the topic of a context number.
#pragma once

class QString;
class QWidget;

// Opens (or raises) the viewer on the topic with the given context number; a missing or
// unreadable file gives a clear message naming it, through the application object. The
// document marks each topic with <a name="context-N">; a number it does not hold opens the
// contents (context 15). One window serves the whole run; it is a window of owner's.
void ShowHelp(const QString& helpFileName, int context, QWidget* owner);
