// SPDX-License-Identifier: MIT
// A read-only text view that assistive technology reads as a document with a caret.
#pragma once

class QTextEdit;

// From now on the view is a document to assistive technology, with its text, caret and
// selection: a screen reader reads it line by line as the caret moves. Qt describes a
// read-only text view as a label, which screen readers skip as a whole.
void ReadAsDocument(QTextEdit* view);
