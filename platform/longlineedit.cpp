// SPDX-License-Identifier: MIT
// TLongLineEdit: a line edit that lays out and draws only the part of its text in view.
#include "platform/longlineedit.h"

#include "platform/accessible.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGlyphRun>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTextLayout>

#include <algorithm>

namespace {

// The margins QLineEdit keeps between its contents rectangle and the text.
constexpr int HorizontalMargin = 2;

// Lays out a piece of the text on one line, with the characters QLineEdit shows as spaces
// replaced, so that no font draws boxes for them. A tab is drawn as a space too: a piece's
// tab stops would fall where that piece starts, and the text would move as the view does.
// The formats, from the piece's start, are the input method's for its pending text: laid out
// with the text, as QLineEdit lays them out, an underline runs under a highlighted segment too.
QTextLine LayOut(QTextLayout& layout, QString text, const QWidget* widget,
    const QList<QTextLayout::FormatRange>& formats = {})
{
    for (QChar& c : text)
        if (c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    layout.setText(text);
    layout.setFont(widget->font());
    layout.setFormats(formats);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    return line;
}

// A view never starts inside a character made of several code units.
qsizetype CharacterStart(const QString& text, qsizetype at)
{
    while (at > 0 && at < text.size()
        && (text.at(at).isLowSurrogate() || text.at(at).category() == QChar::Mark_NonSpacing
            || text.at(at).category() == QChar::Mark_Enclosing
            || text.at(at).category() == QChar::Mark_SpacingCombining))
        --at;
    return at;
}

// A printable key, Backspace or a modifier pressed alone, which QLineEdit handles without its
// layout. (Which keys it claims before shortcuts see them does not hang on its layout or its
// echo mode.)
bool NeedsNoLayout(const QKeyEvent* key)
{
    if (TLongLineEdit::IsModifierKey(*key))
        return true;
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    return (!key->text().isEmpty() && key->text().at(0).isPrint()) || key->key() == Qt::Key_Backspace;
}

// Whether the text may hold a character written right to left (or a mark that makes one).
// In text of both directions a piece of it can be ordered otherwise than the whole: a number
// between two Hebrew words belongs to their run, so a run may reach from the first such word
// to the last, its logical end drawn at its left.
bool MayHoldRightToLeft(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x0590
            && ((u <= 0x08FF) || (u >= 0xFB1D && u <= 0xFDFF) || (u >= 0xFE70 && u <= 0xFEFF) || u == 0x200F
                || u == 0x202B || u == 0x202E || u == 0x2067 || (u >= 0xD802 && u <= 0xD803)
                || (u >= 0xD83A && u <= 0xD83B)))
            return true;
    }
    return false;
}

qreal Width(const QString& text, qsizetype from, qsizetype to, const QWidget* widget)
{
    QTextLayout layout;
    return LayOut(layout, text.mid(from, to - from), widget).cursorToX(int(to - from));
}

} // namespace

void TLongLineEdit::SetEcho(QLineEdit::EchoMode mode)
{
    // QLineEdit marks a hidden text as sensitive for input methods; this text is not hidden,
    // and an input method asking meanwhile hears the hints as they stay.
    FHints = inputMethodHints();
    FSwitching = true;
    setEchoMode(mode);
    setInputMethodHints(FHints);
    FSwitching = false;
}

// For one step, QLineEdit has its whole text to lay out again, as it needs for its own
// cursor movement, deletion, undo and copying.
class TLongLineEdit::TFullLayout {
public:
    explicit TFullLayout(TLongLineEdit* edit)
        : FEdit(edit)
    {
        edit->SetEcho(QLineEdit::Normal);
    }
    ~TFullLayout()
    {
        if (FEdit)
            FEdit->SetEcho(QLineEdit::NoEcho);
    }
    TFullLayout(const TFullLayout&) = delete;
    TFullLayout& operator=(const TFullLayout&) = delete;

private:
    QPointer<TLongLineEdit> FEdit;
};

TLongLineEdit::TLongLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
    InstallAccessibleInterfaces();
    // An expression reads left to right in every language: the window around the box may
    // mirror, the box does not.
    setLayoutDirection(Qt::LeftToRight);
    // QLineEdit takes its text's direction from the first letter (so that Left moves the
    // cursor forward in a text that begins with a Hebrew word) unless the direction key sets
    // it; it is set once here, and that key is not passed on after.
    QKeyEvent direction(QEvent::KeyPress, Qt::Key_Direction_L, Qt::NoModifier);
    QLineEdit::keyPressEvent(&direction);
    SetEcho(QLineEdit::NoEcho);
    // QLineEdit repaints only what its own (empty) layout says has changed.
    const auto changed = [this] { RestartCaret(); };
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        FRightToLeft = MayHoldRightToLeft(text);
        // QLineEdit in NoEcho mode leaves the input method composing when the program sets
        // its text: any change but one typed or committed drops what is pending, here and in
        // the input method.
        if (!FPreedit.isEmpty() && !FTyping)
            DropPending();
        RestartCaret();
    });
    connect(this, &QLineEdit::cursorPositionChanged, this, changed);
    connect(this, &QLineEdit::selectionChanged, this, changed);
}

bool TLongLineEdit::IsModifierKey(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Mode_switch:
        return key.text().isEmpty();
    default:
        return false;
    }
}

void TLongLineEdit::ReplaceAsTyped(int start, int end, const QString& text)
{
    if (isReadOnly())
        return;
    const int size = int(this->text().size());
    start = std::clamp(start, 0, size);
    end = std::clamp(end, start, size);
    if (start == end && text.isEmpty())
        return;
    setSelection(start, end - start);
    if (start == end)
        setCursorPosition(start);
    insert(text);
}

QString TLongLineEdit::ShownText() const
{
    QString shown = text();
    if (!FPreedit.isEmpty())
        shown.insert(cursorPosition(), FPreedit);
    return shown;
}

int TLongLineEdit::ShownCursor() const
{
    return cursorPosition() + (FPreedit.isEmpty() ? 0 : FPreeditCursor);
}

int TLongLineEdit::ShownToText(int shown) const
{
    const int cursor = cursorPosition();
    if (shown <= cursor)
        return shown;
    return std::max(cursor, shown - int(FPreedit.size()));
}

QRect TLongLineEdit::LineRect() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect r
        = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
    const int height = fontMetrics().height();
    return QRect(r.x() + HorizontalMargin, r.y() + (r.height() - height + 1) / 2,
        r.width() - 2 * HorizontalMargin, height);
}

// QLineEdit's scrolling, with widths measured over the part in view only: a text that fits
// starts at the left edge; a cursor right of the view comes to its right edge, one left of
// it to its left edge; an end of the text left of the right edge, with text cut off on the
// left, moves to the right edge.
void TLongLineEdit::ScrollToCursor(const QString& shown, int lineWidth) const
{
    const qsizetype end = shown.size();
    const qsizetype cursor = ShownCursor();
    const int width = std::max(1, lineWidth);
    // Taking no character as narrower than a pixel, this many reach past the right edge;
    // zero-width characters at most scroll the view a little early.
    const qsizetype reach = width;

    // Puts the shown position at x in the view.
    const auto placeAt = [&](qsizetype position, qreal x) {
        qsizetype count = std::min(position, reach / 4 + 16);
        for (;;) {
            QTextLayout layout;
            const QTextLine line = LayOut(layout, shown.mid(position - count, count), this);
            const qreal before = line.cursorToX(int(count));
            if (before >= x || count == position) {
                const qreal left = before - x;
                if (left <= 0) {
                    FFirst = 0;
                    FFirstX = 0;
                    return;
                }
                int k = line.xToCursor(left, QTextLine::CursorBetweenCharacters);
                if (line.cursorToX(k) > left && k > 0)
                    k = layout.previousCursorPosition(k);
                FFirst = position - count + k;
                FFirstX = line.cursorToX(k) - left;
                return;
            }
            count = std::min(position, count * 2);
        }
    };

    if (end <= reach && Width(shown, 0, end, this) + 1 <= width) {
        FFirst = 0;
        FFirstX = 0;
        return;
    }
    FFirst = CharacterStart(shown, std::min(FFirst, end));
    if (FFirst == 0)
        FFirstX = std::min<qreal>(FFirstX, 0);
    if (cursor < FFirst) {
        FFirst = CharacterStart(shown, cursor);
        FFirstX = 0;
        return;
    }
    const qreal cursorX = cursor - FFirst <= reach ? FFirstX + Width(shown, FFirst, cursor, this) : width;
    if (cursorX >= width) {
        placeAt(cursor, width - 1);
        return;
    }
    if (cursorX < 0) {
        FFirst = CharacterStart(shown, cursor);
        FFirstX = 0;
        return;
    }
    if (FFirst > 0 && end - FFirst <= reach && FFirstX + Width(shown, FFirst, end, this) + 1 < width)
        placeAt(end, width - 2);
}

TLongLineEdit::TView TLongLineEdit::LayOutView(QTextLayout& layout) const
{
    const QString shown = ShownText();
    const QRect r = LineRect();
    if (FRightToLeft || (!FPreedit.isEmpty() && MayHoldRightToLeft(FPreedit)))
        return LayOutWhole(layout, shown, r);
    ScrollToCursor(shown, r.width());
    const qsizetype start = CharacterStart(shown, std::max<qsizetype>(FFirst - 1, 0));
    const qreal left = FFirstX - Width(shown, start, FFirst, this);
    const qreal needed = r.width() - left;
    qsizetype count = std::min(shown.size() - start, qsizetype(std::max<qreal>(needed, 0) / 4) + 16);
    for (;;) {
        const QTextLine line
            = LayOut(layout, shown.mid(start, count), this, PreeditFormats(int(start), int(count)));
        if (line.naturalTextWidth() >= needed || start + count >= shown.size())
            return { int(start),
                QPointF(r.left() + left, r.top() - (qRound(line.ascent()) - fontMetrics().ascent())) };
        count = std::min(shown.size() - start, count * 2);
    }
}

// The whole text laid out and scrolled as QLineEdit does: the view keeps its place unless
// the cursor leaves it, and the end of a text that no longer fills it comes to its right edge.
TLongLineEdit::TView TLongLineEdit::LayOutWhole(
    QTextLayout& layout, const QString& shown, const QRect& r) const
{
    const QTextLine line = LayOut(layout, shown, this, PreeditFormats(0, int(shown.size())));
    const int cursorX = qRound(line.cursorToX(ShownCursor()));
    const int used = qRound(line.naturalTextWidth()) + 1;
    const int width = std::max(1, r.width());
    if (used <= width)
        FScroll = 0;
    else if (cursorX - FScroll >= width)
        FScroll = cursorX - width + 1;
    else if (cursorX - FScroll < 0 && FScroll < used)
        FScroll = cursorX;
    else if (used - FScroll < width)
        FScroll = used - width + 1;
    else
        FScroll = std::max(0, FScroll);
    FFirst = line.xToCursor(FScroll);
    FFirstX = 0;
    return { 0, QPointF(r.left() - FScroll, r.top() - (qRound(line.ascent()) - fontMetrics().ascent())) };
}

QList<QTextLayout::FormatRange> TLongLineEdit::PreeditFormats(int start, int count) const
{
    QList<QTextLayout::FormatRange> formats;
    if (FPreedit.isEmpty())
        return formats;
    for (const QTextLayout::FormatRange& range : FPreeditFormats) {
        const int from = std::max(cursorPosition() + range.start - start, 0);
        const int to = std::min(cursorPosition() + range.start + range.length - start, count);
        if (from < to)
            formats.append({ from, to - from, range.format });
    }
    return formats;
}

int TLongLineEdit::ShownPositionAt(const QPoint& point) const
{
    QTextLayout layout;
    const TView view = LayOutView(layout);
    return view.Start
        + layout.lineAt(0).xToCursor(point.x() - view.Origin.x(), QTextLine::CursorBetweenCharacters);
}

int TLongLineEdit::PositionAt(const QPoint& point) const
{
    return ShownToText(ShownPositionAt(point));
}

int TLongLineEdit::PendingOffsetAt(const QPoint& point) const
{
    if (FPreedit.isEmpty())
        return -1;
    const int offset = ShownPositionAt(point) - cursorPosition();
    return offset >= 0 && offset <= int(FPreedit.size()) ? offset : -1;
}

void TLongLineEdit::CommitPending()
{
    if (FPreedit.isEmpty())
        return;
    // The input method commits its own text where it can at once. Where it cannot, or drops
    // the text instead, the box commits what it showed: Qt 6.8's IBus client drops it
    // for an engine whose text is cleared when the keyboard leaves the box (the Japanese
    // and Chinese engines' default), and a stock QLineEdit then loses it. A click beside
    // the text is no such move: what the user typed stays, under every version of Qt.
    const QString pending = FPreedit;
    const QString before = text();
    QGuiApplication::inputMethod()->commit();
    if (FPreedit.isEmpty() && text() != before)
        return;
    QInputMethodEvent commit;
    commit.setCommitString(pending);
    inputMethodEvent(&commit);
    // A method that commits what it had on a reset would commit it twice.
    const QScopedValueRollback dropping(FDropping, true);
    QGuiApplication::inputMethod()->reset();
}

void TLongLineEdit::DropPending()
{
    FPreedit.clear();
    FPreeditFormats.clear();
    // In an editable combo box the combo has the keyboard and passes the input method's
    // events on to the box.
    const QObject* focus = QGuiApplication::focusObject();
    const auto* combo = qobject_cast<const QComboBox*>(focus);
    if (focus == this || (combo && combo->lineEdit() == this)) {
        // A method that commits what it had on a reset would put it into the new text.
        const QScopedValueRollback dropping(FDropping, true);
        QGuiApplication::inputMethod()->reset();
    }
}

QRect TLongLineEdit::CharacterRect(int position) const
{
    QTextLayout layout;
    const TView view = LayOutView(layout);
    const int k = (position < cursorPosition() ? position : position + int(FPreedit.size())) - view.Start;
    if (k < 0 || k >= layout.text().size())
        return QRect();
    const QTextLine line = layout.lineAt(0);
    // Where its glyphs are: in text of both directions the cursor positions on either side of
    // a character need not be its edges.
    QRectF glyphs;
    for (const QGlyphRun& run : line.glyphRuns(k, 1))
        glyphs |= run.boundingRect();
    const QRect r = LineRect();
    if (glyphs.width() <= 0) // a blank
        glyphs.setCoords(std::min(line.cursorToX(k), line.cursorToX(k + 1)), 0,
            std::max(line.cursorToX(k), line.cursorToX(k + 1)), 0);
    return QRectF(view.Origin.x() + glyphs.left(), r.top(), glyphs.width(), r.height()).toRect();
}

QRect TLongLineEdit::CaretRect() const
{
    return CaretRectAt(ShownCursor());
}

QRect TLongLineEdit::CaretRectAt(int shown) const
{
    QTextLayout layout;
    const TView view = LayOutView(layout);
    const int x = qRound(view.Origin.x()
        + layout.lineAt(0).cursorToX(std::clamp(shown - view.Start, 0, int(layout.text().size()))));
    const QRect r = LineRect();
    return QRect(
        x, r.top(), std::max(1, style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this)), r.height());
}

// As QLineEdit tells an input method where its cursor is: a few pixels either side of the
// caret and the laid-out line's full height and one more, so that a candidate window the
// method puts below it clears the pending text's underline.
QRect TLongLineEdit::InputMethodRect(int shown) const
{
    QTextLayout layout;
    const TView view = LayOutView(layout);
    const QTextLine line = layout.lineAt(0);
    const int x = qRound(
        view.Origin.x() + line.cursorToX(std::clamp(shown - view.Start, 0, int(layout.text().size()))));
    const int width = style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
    return QRect(x - 5, qRound(view.Origin.y()), width + 9, int(line.height()) + 1);
}

void TLongLineEdit::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    painter.setClipRect(
        style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins()));

    QTextLayout layout;
    const TView view = LayOutView(layout);
    const QPalette colours = palette();

    QList<QTextLayout::FormatRange> formats;
    const int count = int(layout.text().size());
    const auto add = [&](int from, int to, const QTextCharFormat& format) {
        from = std::max(from - view.Start, 0);
        to = std::min(to - view.Start, count);
        if (from < to)
            formats.append({ from, to - from, format });
    };
    if (hasSelectedText()) {
        QTextCharFormat selected;
        selected.setBackground(colours.brush(QPalette::Highlight));
        selected.setForeground(colours.brush(QPalette::HighlightedText));
        const int start = selectionStart();
        const int stop = selectionEnd();
        const int shift = int(FPreedit.size());
        add(start + (start > cursorPosition() ? shift : 0), stop + (stop >= cursorPosition() ? shift : 0),
            selected);
    }
    painter.setPen(colours.text().color());
    layout.draw(&painter, view.Origin, formats);
    if (FCaretOn && hasFocus() && !isReadOnly() && !(FCaretHidden && !FPreedit.isEmpty()))
        layout.drawCursor(&painter, view.Origin, ShownCursor() - view.Start,
            style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this));
}

void TLongLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Direction_L || event->key() == Qt::Key_Direction_R) {
        event->ignore();
        return;
    }
    // A key from the keyboard, which the input method has seen first, edits as typing does; one
    // the program sends (a keypad button's) is the program's change.
    const QScopedValueRollback typing(FTyping, event->spontaneous());
    if (NeedsNoLayout(event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const TFullLayout full(this);
    QLineEdit::keyPressEvent(event);
}

void TLongLineEdit::SelectTo(int position)
{
    if (FAnchor < 0)
        FAnchor = !hasSelectedText()               ? cursorPosition()
            : cursorPosition() == selectionStart() ? selectionEnd()
                                                   : selectionStart();
    setSelection(FAnchor, position - FAnchor);
}

void TLongLineEdit::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        return;
    if (event->button() == Qt::LeftButton && FTripleClick.isActive()
        && (event->position().toPoint() - FTripleClickAt).manhattanLength()
            < QApplication::startDragDistance()) {
        FTripleClick.stop();
        selectAll();
        return;
    }
    // A click on the pending text is the input method's; one elsewhere commits it where it
    // stands and then places the caret.
    if (PendingOffsetAt(event->position().toPoint()) >= 0)
        return;
    CommitPending();
    const int position = PositionAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ShiftModifier)) {
        SelectTo(position);
        return;
    }
    FAnchor = position;
    setCursorPosition(position);
}

void TLongLineEdit::mouseMoveEvent(QMouseEvent* event)
{
    if ((event->buttons() & Qt::LeftButton) && FPreedit.isEmpty())
        SelectTo(PositionAt(event->position().toPoint()));
}

void TLongLineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    if (const int offset = PendingOffsetAt(event->position().toPoint()); offset >= 0) {
        if (event->button() == Qt::LeftButton)
            QGuiApplication::inputMethod()->invokeAction(QInputMethod::Click, offset);
        return;
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection()) {
        if (event->button() == Qt::LeftButton && hasSelectedText())
            clipboard->setText(selectedText(), QClipboard::Selection);
        else if (event->button() == Qt::MiddleButton && !isReadOnly()
            && rect().contains(event->position().toPoint())) {
            deselect();
            insert(clipboard->text(QClipboard::Selection));
        }
    }
    FAnchor = -1;
}

void TLongLineEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || PendingOffsetAt(event->position().toPoint()) >= 0)
        return;
    // The word under the pointer, found in the text around it: as much of it as holds the
    // whole word, so that its bounds are the text's own and not the piece's.
    const int position = PositionAt(event->position().toPoint());
    const QString all = text();
    const int size = int(all.size());
    for (int around = 256;; around *= 2) {
        const int from = std::max(0, position - around);
        const int to = std::min(size, position + around);
        QTextLayout layout;
        LayOut(layout, all.mid(from, to - from), this);
        const int next = layout.nextCursorPosition(position - from, QTextLayout::SkipWords);
        const int start = layout.previousCursorPosition(next, QTextLayout::SkipWords);
        int stop = layout.nextCursorPosition(start, QTextLayout::SkipWords);
        if ((from > 0 && start == 0) || (to < size && next >= to - from))
            continue;
        while (stop > position - from && all.at(from + stop - 1).isSpace())
            --stop;
        setSelection(from + start, stop - start);
        break;
    }
    FAnchor = -1;
    FTripleClick.start(QApplication::doubleClickInterval(), this);
    FTripleClickAt = event->position().toPoint();
}

void TLongLineEdit::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu's commands run after this returns, while it is open: QLineEdit has its whole
    // text to lay out until the menu is gone.
    SetEcho(QLineEdit::Normal);
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Queued: a chosen command runs after the menu hides.
    connect(
        menu, &QMenu::aboutToHide, this, [this] { SetEcho(QLineEdit::NoEcho); }, Qt::QueuedConnection);
    menu->popup(event->globalPos());
}

void TLongLineEdit::dragEnterEvent(QDragEnterEvent* event)
{
    // QLineEdit's own would place the drop cursor by its (empty) layout.
    dragMoveEvent(event);
}

void TLongLineEdit::dragMoveEvent(QDragMoveEvent* event)
{
    if (isReadOnly() || !event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    setCursorPosition(PositionAt(event->position().toPoint()));
}

void TLongLineEdit::dropEvent(QDropEvent* event)
{
    const QString dropped = event->mimeData()->text();
    if (isReadOnly() || dropped.isNull()) {
        event->ignore();
        return;
    }
    setCursorPosition(PositionAt(event->position().toPoint()));
    event->acceptProposedAction();
    insert(dropped);
    setFocus(Qt::MouseFocusReason);
}

void TLongLineEdit::inputMethodEvent(QInputMethodEvent* event)
{
    if (FDropping) {
        event->accept();
        return;
    }
    const QScopedValueRollback typing(FTyping, true);
    if (!isReadOnly()) {
        FPreedit = event->preeditString();
        FPreeditCursor = int(FPreedit.size());
        FPreeditFormats.clear();
        FCaretHidden = false;
        for (const QInputMethodEvent::Attribute& a : event->attributes()) {
            if (a.type == QInputMethodEvent::Cursor) {
                FPreeditCursor = std::clamp(a.start, 0, int(FPreedit.size()));
                FCaretHidden = a.length == 0;
            } else if (a.type == QInputMethodEvent::TextFormat) {
                const QTextCharFormat format = qvariant_cast<QTextFormat>(a.value).toCharFormat();
                if (format.isValid())
                    FPreeditFormats.append({ a.start, a.length, format });
            }
        }
    }
    QLineEdit::inputMethodEvent(event);
    update();
}

QVariant TLongLineEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    return inputMethodQuery(query, QVariant());
}

QVariant TLongLineEdit::inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const
{
    switch (query) {
    case Qt::ImCursorRectangle:
        return QRectF(InputMethodRect(ShownCursor()));
    case Qt::ImAnchorRectangle:
        // The other end of the selection, or the cursor (in the pending text, if any).
        if (!hasSelectedText())
            return QRectF(InputMethodRect(ShownCursor()));
        return QRectF(
            InputMethodRect(cursorPosition() == selectionStart() ? selectionEnd() : selectionStart()));
    case Qt::ImCursorPosition:
        if (!argument.toPointF().isNull())
            return PositionAt(argument.toPointF().toPoint());
        break;
    case Qt::ImHints:
        // Not the hints of the echo mode the box passes through for a key.
        if (FSwitching)
            return int(FHints);
        break;
    default:
        break;
    }
    return QLineEdit::inputMethodQuery(query, argument);
}

void TLongLineEdit::RestartCaret()
{
    FCaretOn = true;
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    if (hasFocus() && flash >= 2)
        FCaretTimer.start(flash / 2, this);
    update();
}

void TLongLineEdit::changeEvent(QEvent* event)
{
    // A combo box hands its own direction to its line edit.
    if (event->type() == QEvent::LayoutDirectionChange && layoutDirection() != Qt::LeftToRight)
        setLayoutDirection(Qt::LeftToRight);
    QLineEdit::changeEvent(event);
}

void TLongLineEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    RestartCaret();
}

void TLongLineEdit::focusOutEvent(QFocusEvent* event)
{
    // The application resets the input method when the keyboard moves on, but for a popup;
    // what was pending here is gone from it.
    if (event->reason() != Qt::PopupFocusReason) {
        FPreedit.clear();
        FPreeditFormats.clear();
    }
    QLineEdit::focusOutEvent(event);
    FCaretTimer.stop();
    FCaretOn = false;
    update();
}

void TLongLineEdit::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == FCaretTimer.timerId()) {
        FCaretOn = !FCaretOn;
        update();
    } else if (event->timerId() == FTripleClick.timerId()) {
        FTripleClick.stop();
    } else {
        QLineEdit::timerEvent(event);
    }
}
