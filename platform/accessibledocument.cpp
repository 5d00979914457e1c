// SPDX-License-Identifier: MIT
// The document interface of a read-only text view: its text, caret and selection.
#include "platform/accessibledocument.h"

#include "platform/accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextEdit>
#include <QVariant>

#include <algorithm>

namespace {

// Gives a marked QTextEdit an accessible interface that exposes its text, caret and selection.
// ReadAsDocument installs the factory and sets this property on the view; when Qt next asks for
// the view's interface, DocumentFactory sees the property and builds a TAccessibleDocument. That
// object keeps no text or position of its own: queries read the view's live document and cursor,
// and changes go back through setTextCursor. Offsets are document positions throughout, so text,
// caret, selection and line ranges agree with one another.
constexpr char DocumentProperty[] = "vexaReadAsDocument";

class TAccessibleDocument : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TAccessibleDocument(QTextEdit* view)
        : QAccessibleWidget(view, QAccessible::Document)
    {
    }

    // The cast holds because the constructor accepts nothing but a QTextEdit.
    QTextEdit* View() const { return static_cast<QTextEdit*>(widget()); }
    QTextDocument* Document() const { return View()->document(); }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // The explicit cast matters: the text interface is the second base, so its address differs
        // from that of the object, and a void pointer carries no type to correct it later.
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    // One character a position of the document, the end of each paragraph a line break.
    QString text(int start, int end) const override
    {
        const int count = characterCount();
        start = std::clamp(start, 0, count);
        // A negative end means up to the end of the text, and an end before start gives an empty
        // string: text(4, 2) on five characters clamps end to 4.
        end = end < 0 ? count : std::clamp(end, start, count);
        QTextCursor cursor(Document());
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        // selectedText marks paragraph ends with U+2029. Each replacement swaps one character for
        // one, so indexes in the string still match document positions.
        return cursor.selectedText()
            .replace(QChar::ParagraphSeparator, QLatin1Char('\n'))
            .replace(QChar::LineSeparator, QLatin1Char('\n'))
            .replace(QChar::Nbsp, QLatin1Char(' '));
    }
    // QTextDocument also counts the final paragraph's end, so "abc" counts 4 there and 3 here, and
    // an empty document gives 0. The result is also the last valid cursor position, which is why
    // the clamps use it.
    int characterCount() const override { return Document()->characterCount() - 1; }
    int cursorPosition() const override { return View()->textCursor().position(); }
    void setCursorPosition(int position) override
    {
        QTextCursor cursor = View()->textCursor();
        cursor.setPosition(std::clamp(position, 0, characterCount()));
        View()->setTextCursor(cursor);
    }
    void selection(int index, int* start, int* end) const override
    {
        const QTextCursor cursor = View()->textCursor();
        *start = *end = 0;
        if (index == 0 && cursor.hasSelection()) {
            *start = cursor.selectionStart();
            *end = cursor.selectionEnd();
        }
    }
    int selectionCount() const override { return View()->textCursor().hasSelection() ? 1 : 0; }
    // The view has a single selection, so adding one replaces whatever was selected.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index != 0)
            return;
        QTextCursor cursor = View()->textCursor();
        cursor.clearSelection();
        View()->setTextCursor(cursor);
    }
    void setSelection(int index, int start, int end) override
    {
        if (index != 0)
            return;
        // textCursor returns a copy, so nothing changes in the view until setTextCursor. The
        // anchor goes to start and the caret to end.
        QTextCursor cursor = View()->textCursor();
        cursor.setPosition(std::clamp(start, 0, characterCount()));
        cursor.setPosition(std::clamp(end, 0, characterCount()), QTextCursor::KeepAnchor);
        View()->setTextCursor(cursor);
    }
    QRect characterRect(int offset) const override
    {
        QTextCursor cursor(Document());
        cursor.setPosition(std::clamp(offset, 0, characterCount()));
        const QRect r = View()->cursorRect(cursor);
        // cursorRect answers in viewport coordinates, while assistive technology expects screen
        // coordinates.
        return QRect(View()->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return View()->cursorForPosition(View()->viewport()->mapFromGlobal(point)).position();
    }
    void scrollToSubstring(int start, int) override
    {
        // A fresh cursor has no selection, so scrolling here moves the caret to start and drops
        // any selection.
        QTextCursor cursor(Document());
        cursor.setPosition(std::clamp(start, 0, characterCount()));
        View()->setTextCursor(cursor);
        View()->ensureCursorVisible();
    }
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = *end = offset;
        return QString();
    }

    // Lines as the view lays them out; the other units as the interface finds them in the
    // text, as every text does.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, type, start, end);
        LineAt(offset, start, end);
        return text(*start, *end);
    }
    QString textBeforeOffset(
        int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, type, start, end);
        LineAt(offset, start, end);
        if (*start == 0) {
            *end = 0;
            return QString();
        }
        // The position just before this line belongs to the previous one, whether that ended in a
        // break or was wrapped.
        LineAt(*start - 1, start, end);
        return text(*start, *end);
    }
    QString textAfterOffset(
        int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, type, start, end);
        LineAt(offset, start, end);
        if (*end >= characterCount()) {
            *start = *end = characterCount();
            return QString();
        }
        // The end is exclusive, so it is already the first position of the next line.
        LineAt(*end, start, end);
        return text(*start, *end);
    }

private:
    // The laid-out line that holds the offset, with the line break that ends it.
    void LineAt(int offset, int* start, int* end) const
    {
        // Layout lines count from their block's start, hence the subtraction below and the
        // addition afterwards. In "ab", "cd" as two paragraphs, offset 1 gives 0 to 3, break
        // included; offset 4 gives 3 to 5, as the limit cuts off the final paragraph's end.
        const QTextBlock block = Document()->findBlock(std::clamp(offset, 0, characterCount()));
        const QTextLayout* layout = block.layout();
        const QTextLine line = layout ? layout->lineForTextPosition(offset - block.position()) : QTextLine();
        // Without a laid-out line at the offset, the whole paragraph stands in for it.
        if (!line.isValid()) {
            *start = block.position();
            *end = block.position() + block.length();
            return;
        }
        *start = block.position() + line.textStart();
        *end = std::min(*start + line.textLength() + (line.lineNumber() == layout->lineCount() - 1 ? 1 : 0),
            characterCount());
    }
};

// Returning null for other objects lets Qt go on to the other factories and its own interfaces.
QAccessibleInterface* DocumentFactory(const QString&, QObject* object)
{
    auto* view = qobject_cast<QTextEdit*>(object);
    return view && view->property(DocumentProperty).toBool() ? new TAccessibleDocument(view) : nullptr;
}

} // namespace

void ReadAsDocument(QTextEdit* view)
{
    // The static initialiser runs once, so further views do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(DocumentFactory);
        return true;
    }();
    (void)installed;
    // The property must be set before the interface is next requested, since the factory reads it
    // only then.
    view->setProperty(DocumentProperty, true);
    ForgetAccessibleInterface(view);
}
