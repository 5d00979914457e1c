// SPDX-License-Identifier: MIT
// TLongLineEdit: a line edit that lays out and draws only the part of its text in view.
#pragma once

#include <QBasicTimer>
#include <QLineEdit>
#include <QPoint>
#include <QPointF>
#include <QTextLayout>

class QKeyEvent;

// QLineEdit lays out its whole text again at every change, measures it at every paint and
// draws every glyph, in view or not: at 10,000 characters a key cost over 2 ms. This one
// keeps QLineEdit's text, cursor, selection, undo, validator and signals, but gives QLineEdit
// no text to lay out (it runs in NoEcho mode) and lays out only the part in view itself, for
// painting, for the mouse, for drops and for input methods. What QLineEdit would do with its
// own layout (the cursor keys, Delete, undo, copy) runs with the layout restored for that one
// step, which costs one layout of the whole text, as a plain QLineEdit pays at every key; its
// context menu keeps the layout while it is open. A text with characters written right to
// left is laid out whole, as QLineEdit does, since a piece of it can be ordered otherwise than
// the whole. Its direction, and its text's, is left to right whatever the window's or the first
// letter's; tabs are drawn as spaces; only left-aligned text is drawn; text is not dragged out
// of the box.
class TLongLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TLongLineEdit(QWidget* parent = nullptr);

    // What an input method asks, answered from the box's own layout; with a point as the
    // argument of ImCursorPosition, the text position there.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    Q_INVOKABLE QVariant inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const;

    // The text position nearest the point, in the widget's coordinates.
    int PositionAt(const QPoint& point) const;
    // Where the character at the position is drawn, in the widget's coordinates; an empty
    // rectangle for a position out of view.
    QRect CharacterRect(int position) const;
    // The caret's rectangle, in the widget's coordinates.
    QRect CaretRect() const;
    // Replaces the characters from start to end as typing over a selection of them would:
    // through the validator and the length limit, into the undo history, with textEdited.
    // Nothing in a read-only box; positions out of the text are clamped to it.
    void ReplaceAsTyped(int start, int end, const QString& text);
    // A modifier or lock key pressed alone: it changes no text, no cursor and no view.
    static bool IsModifierKey(const QKeyEvent& key);
    // The first position in view.
    int FirstVisiblePosition() const { return int(FFirst); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    class TFullLayout;

    // The text as shown: the edit's text with the input method's pending text at the cursor.
    QString ShownText() const;
    int ShownCursor() const;
    // The area the text is drawn in.
    QRect LineRect() const;
    // Moves the view so that the cursor is in it, as QLineEdit scrolls.
    void ScrollToCursor(const QString& shown, int lineWidth) const;
    // The shown text laid out for the view, after scrolling to the cursor: from a character
    // left of FFirst, so that what it reaches into the view is drawn, to past the right edge.
    struct TView {
        int Start; // the shown position the layout starts at
        QPointF Origin; // where its top left is drawn
    };
    TView LayOutView(QTextLayout& layout) const;
    // The same for a text with characters written right to left, laid out whole.
    TView LayOutWhole(QTextLayout& layout, const QString& shown, const QRect& line) const;
    // The input method's formats for the pending text, in a piece of the shown text.
    QList<QTextLayout::FormatRange> PreeditFormats(int start, int count) const;
    int ShownToText(int shown) const;
    int ShownPositionAt(const QPoint& point) const;
    // Where in the pending text the point is, or -1 off it or with none pending.
    int PendingOffsetAt(const QPoint& point) const;
    // Ends the input method's composition with its text where it stands.
    void CommitPending();
    // Drops the pending text, here and in the input method.
    void DropPending();
    // The caret's rectangle at a shown position.
    QRect CaretRectAt(int shown) const;
    // Where the cursor is at a shown position, as the input method is told.
    QRect InputMethodRect(int shown) const;
    // Switches QLineEdit's echo mode, keeping the input method hints.
    void SetEcho(QLineEdit::EchoMode mode);
    void SelectTo(int position);
    void RestartCaret();

    // The view: the first shown character in it, and where it starts, left of the line's
    // left edge when it is cut.
    mutable qsizetype FFirst = 0;
    mutable qreal FFirstX = 0;
    // For a text laid out whole: how far its start is left of the line's left edge.
    mutable int FScroll = 0;
    Qt::InputMethodHints FHints;
    bool FSwitching = false; // in SetEcho
    bool FTyping = false; // in a key from the keyboard or an input method's event
    bool FDropping = false; // while the box resets the input method itself
    bool FRightToLeft = false; // the text may hold characters written right to left
    QString FPreedit;
    int FPreeditCursor = 0;
    QList<QTextLayout::FormatRange> FPreeditFormats; // from the pending text's start
    bool FCaretHidden = false; // the input method hides the caret in its pending text
    int FAnchor = -1; // where a mouse selection started
    bool FCaretOn = false;
    QBasicTimer FCaretTimer;
    QBasicTimer FTripleClick;
    QPoint FTripleClickAt; // where the double click was
};
