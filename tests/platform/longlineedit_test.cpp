// SPDX-License-Identifier: MIT
// Tests of TLongLineEdit against QLineEdit: the same keys, clicks and drags give the same
// text, cursor and selection, a short text is drawn to the same pixels, and a long one shows
// the part a QLineEdit would show; assistive technology reads its text.
#include "platform/longlineedit.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QRandomGenerator>
#include <QStyleHints>
#include <QTest>
#include <QTextCharFormat>
#include <QWidget>

#include <array>

namespace {

// What the user can see of an edit's editing state; taken before the focus leaves it, which
// clears the selection.
struct TState {
    QString Text;
    int Cursor;
    // QLineEdit reports -1 here when nothing is selected, so a state with no selection differs
    // from one whose selection begins at 0.
    int SelectionStart;
    QString Selected;
    bool operator==(const TState&) const = default;
};

// Reads through the base class pointer, so the plain and the long edit are asked in exactly the
// same way. Call it while the edit still has the focus.
TState StateOf(const QLineEdit* edit)
{
    return { edit->text(), edit->cursorPosition(), edit->selectionStart(), edit->selectedText() };
}

// QCOMPARE finds this overload through the namespace of TState and uses it to print both sides of
// a failed comparison. The returned buffer is allocated by QTest::toString and is freed by the
// caller, which here is QCOMPARE.
char* toString(const TState& state)
{
    // Only the last 40 characters of the text are printed, which keeps a 5000-character state
    // readable. Two states that differ further left still compare unequal, though their printed
    // texts look alike.
    return QTest::toString(QStringLiteral("\"%1\" cursor %2 selection %3 \"%4\"")
                               .arg(state.Text.right(40))
                               .arg(state.Cursor)
                               .arg(state.SelectionStart)
                               .arg(state.Selected));
}

// Builds a text of exactly the given length by repeating a ten-character piece. LongText(300) is
// 30 pieces, so it ends in "*"; the mix of digits, letters and signs gives word moves places to
// stop.
QString LongText(int length)
{
    QString text;
    while (text.size() < length)
        text += QStringLiteral("12+sin(3)*");
    // The loop may overshoot by up to nine characters when the length is no multiple of ten; this
    // cuts the text back, so callers can use the length as the end position of the cursor.
    return text.left(length);
}

// A key given as its sequence, or as a printable character.
void Press(QWidget* widget, const QString& key)
{
    // A one-character string is typed as text, so "9" or "(" goes in as that character. It has to
    // fit in Latin-1. Longer strings such as "Home" or "Ctrl+Z" are parsed as key sequences below.
    if (key.size() == 1) {
        QTest::keyClick(widget, key.at(0).toLatin1());
        return;
    }
    // Only the first chord of the sequence is sent: "Ctrl+Shift+Z" becomes the key Z with the
    // Control and Shift modifiers.
    const QKeyCombination combination = QKeySequence(key)[0];
    QTest::keyClick(widget, combination.key(), combination.keyboardModifiers());
}

} // namespace

class TLongLineEditTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        FWindow = new QWidget;
        FPlain = new QLineEdit(FWindow);
        FLong = new TLongLineEdit(FWindow);
        // Whole-pixel advances, so that a view scrolled by whole pixels draws alike; no
        // shaping, as the window asks for its expression box.
        QFont font = FWindow->font();
        font.setHintingPreference(QFont::PreferFullHinting);
        font.setStyleStrategy(QFont::PreferNoShaping);
        // The box keeps to left to right, in a mirrored window too (run with -reverse).
        // and so does its text: a QLineEdit takes the direction of the text's first letter
        // unless told otherwise by the key that sets it.
        FPlain->setLayoutDirection(Qt::LeftToRight);
        QTest::keyClick(FPlain, Qt::Key_Direction_L);
        for (QLineEdit* edit : Both()) {
            edit->setFont(font);
            edit->setFrame(false);
            edit->setMaxLength(1 << 20);
        }
        FPlain->setGeometry(0, 0, 200, 22);
        FLong->setGeometry(0, 30, 200, 22);
        FWindow->resize(220, 60);
        FWindow->show();
        QVERIFY(QTest::qWaitForWindowActive(FWindow));
    }
    void cleanup()
    {
        delete FWindow;
        QGuiApplication::styleHints()->setCursorFlashTime(1000);
    }

    void keysAsQLineEdit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QStringList>("keys");
        const QString expression = QStringLiteral("12+sin(30) * 4^2");
        QTest::newRow("left, delete, type")
            << expression << 16 << QStringList { "Left", "Left", "Delete", "7" };
        QTest::newRow("backspace") << expression << 6 << QStringList { "Backspace", "Backspace" };
        QTest::newRow("word moves and deletes")
            << expression << 16 << QStringList { "Ctrl+Left", "Ctrl+Left", "Ctrl+Backspace", "Ctrl+Delete" };
        QTest::newRow("select to start, type over") << expression << 5 << QStringList { "Shift+Home", "9" };
        QTest::newRow("select a character, delete")
            << expression << 3 << QStringList { "Shift+Right", "Delete" };
        QTest::newRow("undo and redo")
            << expression << 16 << QStringList { "1", "2", "Backspace", "Ctrl+Z", "Ctrl+Z", "Ctrl+Shift+Z" };
        QTest::newRow("select all, type") << expression << 0 << QStringList { "Ctrl+A", "5" };
        QTest::newRow("end and home") << expression << 4 << QStringList { "End", "1", "Home", "2" };
        QTest::newRow("long text, left from the end")
            << LongText(5000) << 5000 << QStringList { "Left", "Left", "Shift+Left", "Delete", "Ctrl+Z" };
        // Left to right, though the first letter is Hebrew.
        QTest::newRow("Hebrew first")
            << QStringLiteral("\u05E9\u05DC\u05D5\u05DD+12") << 2
            << QStringList { "Left", "Right", "Right", "Shift+Left", "Delete", "Home", "Right", "Backspace" };
        QTest::newRow("pair of code units")
            << QStringLiteral("1+\U0001D70B+2") << 4 << QStringList { "Left", "Delete", "Backspace" };
    }
    void keysAsQLineEdit()
    {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(QStringList, keys);
        std::array<TState, 2> states;
        for (int i = 0; i < 2; ++i) {
            QLineEdit* edit = Both()[i];
            edit->setText(text);
            edit->setCursorPosition(cursor);
            Focus(edit);
            for (const QString& key : keys)
                Press(edit, key);
            states[i] = StateOf(edit);
        }
        QCOMPARE(states[1], states[0]);
    }

    void leftToRightInAMirroredWindow()
    {
        FWindow->setLayoutDirection(Qt::RightToLeft);
        QCOMPARE(FLong->layoutDirection(), Qt::LeftToRight);
        FLong->setText(LongText(4000));
        Focus(FLong);
        FLong->repaint();
        QTest::mouseClick(FLong, Qt::LeftButton, {}, QPoint(3, 11));
        QVERIFY2(FLong->cursorPosition() > 3900, QByteArray::number(FLong->cursorPosition()));
    }

    // The keys it claims before the window's shortcuts see them are a QLineEdit's.
    void claimsTheKeysQLineEditClaims()
    {
        FPlain->setText(QStringLiteral("12+34"));
        FLong->setText(QStringLiteral("12+34"));
        for (const char* key :
            { "Ctrl+C", "Ctrl+X", "Ctrl+V", "Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+A", "Left", "Home", "Delete",
                "Ctrl+Left", "Shift+Left", "Ctrl+Backspace", "Alt+O", "Ctrl+1", "F1", "Escape" }) {
            const QKeyCombination combination = QKeySequence(QString::fromLatin1(key))[0];
            std::array<bool, 2> claimed;
            for (int i = 0; i < 2; ++i) {
                QKeyEvent event(QEvent::ShortcutOverride, combination.key(), combination.keyboardModifiers());
                // Starts the event as not accepted, so that only an accept() during its handling
                // counts as a claim.
                event.ignore();
                // Sent straight to the edit, so neither the focus nor a shortcut of the window has
                // a part in the answer.
                QApplication::sendEvent(Both()[i], &event);
                claimed[i] = event.isAccepted();
            }
            // The key's name is the failure message, since two bare booleans would not tell which
            // key differs.
            QVERIFY2(claimed[1] == claimed[0], key);
        }
    }

    void copiesAndCuts()
    {
        FLong->setText(QStringLiteral("12+34"));
        Focus(FLong);
        // The arguments are start and length: 3 and 2 select "34", the last two characters.
        FLong->setSelection(3, 2);
        Press(FLong, QStringLiteral("Ctrl+C"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("34"));
        FLong->setSelection(0, 2);
        Press(FLong, QStringLiteral("Ctrl+X"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12"));
        QCOMPARE(FLong->text(), QStringLiteral("+34"));
        // The cut leaves the cursor at 0, where a paste would give "12+34" again. Moving to the
        // end first makes the result "+3412", which differs from the starting text.
        Press(FLong, QStringLiteral("End"));
        Press(FLong, QStringLiteral("Ctrl+V"));
        QCOMPARE(FLong->text(), QStringLiteral("+3412"));
    }

    // Its own context menu, where one is shown, copies and undoes as a QLineEdit's does.
    void contextMenuCopies()
    {
        FLong->setText(QStringLiteral("12+34"));
        FLong->setSelection(3, 2);
        // The event carries the position twice, relative to the edit and on the screen, as a real
        // right click does.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 11), FLong->mapToGlobal(QPoint(5, 11)));
        QApplication::sendEvent(FLong, &event);
        QMenu* menu = nullptr;
        // The menu is reached only as the active popup, so this retries until one is open. The
        // inner parentheses make the assignment part of the tested expression and keep the pointer
        // for use below.
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
        QAction* copy = nullptr;
        // Matches the start of the text only, because Qt may append the shortcut to an action's
        // text. The label is the English one, so the test counts on untranslated menus.
        for (QAction* action : menu->actions())
            if (action->text().startsWith(QLatin1String("&Copy")))
                copy = action;
        // Copy is enabled only with a selection, so this also shows that opening the menu kept
        // "34" selected.
        QVERIFY(copy && copy->isEnabled());
        copy->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("34"));
        menu->close();
        QTRY_VERIFY(!QApplication::activePopupWidget());
        // The box has its own layout again: typing costs no layout of the whole text.
        QTRY_COMPARE(FLong->echoMode(), QLineEdit::NoEcho);
    }

    // The same pixels as a QLineEdit with the focus and a steady caret: a text that fits, a
    // selection, the end of a long text, a view moved back by the cursor.
    void drawsAsQLineEdit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("selectionLength");
        QTest::addColumn<QStringList>("keys");
        const QString expression = QStringLiteral("12+sin(30)*4");
        QTest::newRow("empty") << QString() << 0 << 0 << QStringList();
        QTest::newRow("short") << expression << 12 << 0 << QStringList();
        QTest::newRow("caret inside") << expression << 5 << 0 << QStringList();
        QTest::newRow("selection") << expression << 3 << 4 << QStringList();
        QTest::newRow("end of a long text") << LongText(3000) << 3000 << 0 << QStringList();
        QTest::newRow("selection at the end of a long text")
            << LongText(3000) << 3000 << -12 << QStringList();
        QTest::newRow("back to the start and on")
            << LongText(2000) << 2000 << 0 << QStringList { "Home", "Ctrl+Right", "Ctrl+Right", "Right" };
        QTest::newRow("middle of a long text")
            << LongText(2000) << 1000 << 0 << QStringList { "Left", "Left", "Left" };
        QTest::newRow("end, after deleting the end")
            << LongText(300) << 300 << 0 << QStringList { "Ctrl+Shift+Left", "Ctrl+Shift+Left", "Delete" };
        const QString hebrew = QStringLiteral("12+\u05E9\u05DC\u05D5\u05DD+");
        QTest::newRow("Hebrew that fits") << hebrew << 5 << 0 << QStringList();
        QTest::newRow("Hebrew, a selection") << hebrew << 1 << 5 << QStringList();
        QStringList sixtyLefts;
        for (int i = 0; i < 60; ++i)
            sixtyLefts << QStringLiteral("Left");
        QTest::newRow("Hebrew, long, from the end")
            << hebrew.repeated(80) << int(hebrew.size()) * 80 << 0 << sixtyLefts;
        QTest::newRow("Hebrew, long, the start") << hebrew.repeated(80) << 0 << 0 << QStringList { "Right" };
    }
    void drawsAsQLineEdit()
    {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(int, selectionLength);
        QFETCH(QStringList, keys);
        QGuiApplication::styleHints()->setCursorFlashTime(0);
        std::array<QImage, 2> images;
        for (int i = 0; i < 2; ++i) {
            QLineEdit* edit = Both()[i];
            edit->setText(text);
            Focus(edit);
            edit->setCursorPosition(text.size());
            edit->repaint(); // a QLineEdit moves its view when it paints
            if (selectionLength)
                edit->setSelection(cursor, selectionLength);
            else
                edit->setCursorPosition(cursor);
            edit->repaint();
            for (const QString& key : keys) {
                Press(edit, key);
                edit->repaint();
            }
            images[i] = edit->grab().toImage();
        }
        if (images[0] != images[1]) {
            images[0].save(QStringLiteral(VEXA_SCREENSHOT_DIR "/longlineedit-plain.png"));
            images[1].save(QStringLiteral(VEXA_SCREENSHOT_DIR "/longlineedit-drawn.png"));
        }
        QCOMPARE(images[1], images[0]);
    }

    // Tabs are drawn alike from wherever the view starts: the text stands still while the
    // caret moves inside the view.
    void tabsStandStillAsTheCaretMoves()
    {
        FLong->setText(QStringLiteral("1\t+\t23+").repeated(300) + QStringLiteral("4\t+\t56"));
        FLong->resize(160, 22); // where tab stops set by each piece moved the text
        std::array<QImage, 2> views;
        for (int i = 0; i < 2; ++i) {
            Focus(FLong);
            Press(FLong, QStringLiteral("End"));
            for (int step = 0; step < 6 * i; ++step) {
                Press(FLong, QStringLiteral("Left"));
                FLong->repaint();
            }
            // Without the focus, no caret is drawn.
            Focus(FPlain);
            views[i] = FLong->grab().toImage();
        }
        QCOMPARE(views[1], views[0]);
    }

    // Through text of both directions the caret stays in view, drawn, and the view moves only
    // when a key moves it.
    void caretInViewThroughMixedDirections()
    {
        QGuiApplication::styleHints()->setCursorFlashTime(0);
        FLong->setText(QStringLiteral("12+\u05E9\u05DC\u05D5\u05DD+").repeated(80));
        Focus(FLong);
        Press(FLong, QStringLiteral("End"));
        for (int step = 0; step < 60; ++step) {
            Press(FLong, QStringLiteral("Left"));
            FLong->repaint();
            const QImage frame = FLong->grab().toImage();
            const QString at = QStringLiteral("after %1 presses of Left").arg(step + 1);
            QCOMPARE(FLong->grab().toImage(), frame);
            const QRect caret = FLong->CaretRect();
            QVERIFY2(FLong->contentsRect().contains(caret), qPrintable(at));
            // The caret's column differs from the same frame without it.
            Focus(FPlain);
            QVERIFY2(FLong->grab().toImage().copy(caret) != frame.copy(caret), qPrintable(at));
            Focus(FLong);
        }
    }

    // Clicks, a drag, a click with Shift and a double click reach the same places.
    void mouseAsQLineEdit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("short") << QStringLiteral("12+sin(30)*4 + cos(45)");
        QTest::newRow("end of a long text") << LongText(4000);
        QTest::newRow("Hebrew") << QStringLiteral("12+\u05E9\u05DC\u05D5\u05DD+").repeated(80);
    }
    void mouseAsQLineEdit()
    {
        QFETCH(QString, text);
        std::array<QList<TState>, 2> states;
        for (int i = 0; i < 2; ++i) {
            QLineEdit* edit = Both()[i];
            edit->setText(text);
            Focus(edit);
            edit->repaint();
            for (int x : { 3, 20, 57, 101, 150, 198 }) {
                QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(x, 11));
                states[i] << StateOf(edit);
            }
            QTest::mousePress(edit, Qt::LeftButton, {}, QPoint(150, 11));
            QTest::mouseMove(edit, QPoint(40, 11));
            QTest::mouseRelease(edit, Qt::LeftButton, {}, QPoint(40, 11));
            states[i] << StateOf(edit);
            QTest::mouseClick(edit, Qt::LeftButton, Qt::ShiftModifier, QPoint(190, 11));
            states[i] << StateOf(edit);
            QTest::mouseDClick(edit, Qt::LeftButton, {}, QPoint(101, 11));
            states[i] << StateOf(edit);
        }
        QCOMPARE(states[1], states[0]);
        QVERIFY(!states[1].at(6).Selected.isEmpty());
    }

    // A double click selects the word under the pointer however long it is; a click soon
    // after selects everything only near the double click, as in a QLineEdit.
    void wordsAndTripleClicksAsQLineEdit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("then"); // where the click after the double click goes
        const QString word = QStringLiteral("1+") + QString(1000, QLatin1Char('a')) + QStringLiteral("+2");
        QTest::newRow("long word, its start in view") << word << 0 << 101;
        QTest::newRow("long word, its end in view") << word << int(word.size()) << 101;
        QTest::newRow("long word, the middle in view") << word << 500 << 101;
        QTest::newRow("click far from the double click") << LongText(400) << 400 << 131;
        QTest::newRow("click beside the double click") << LongText(400) << 400 << 102;
    }
    void wordsAndTripleClicksAsQLineEdit()
    {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(int, then);
        std::array<QList<TState>, 2> states;
        for (int i = 0; i < 2; ++i) {
            QLineEdit* edit = Both()[i];
            edit->setText(text);
            Focus(edit);
            edit->setCursorPosition(cursor);
            edit->repaint();
            QTest::qWait(QApplication::doubleClickInterval() + 50);
            QTest::mouseDClick(edit, Qt::LeftButton, {}, QPoint(101, 11));
            states[i] << StateOf(edit);
            QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(then, 11));
            states[i] << StateOf(edit);
        }
        QCOMPARE(states[1], states[0]);
    }

    // A long run of random keys and clicks, the same for both, with the view scrolling both
    // ways: after every step the two agree.
    void randomEditsAsQLineEdit()
    {
        const QStringList keys { "1", "+", "(", "s", " ", "Backspace", "Delete", "Left", "Right", "Home",
            "End", "Shift+Left", "Shift+Right", "Ctrl+Left", "Ctrl+Right", "Ctrl+Z", "Shift+Home",
            "Shift+End" };
        std::array<QList<TState>, 2> states;
        for (int i = 0; i < 2; ++i) {
            QLineEdit* edit = Both()[i];
            // Created anew with the same seed for each edit. The number of draws in a step depends
            // only on the values drawn and not on the edit, so both get the same 600 steps.
            QRandomGenerator random(20261222);
            edit->setText(LongText(300));
            Focus(edit);
            edit->repaint();
            for (int step = 0; step < 600; ++step) {
                // There are 18 keys, so the draw gives 0 to 19: below 18 it is a key, 18 is a
                // plain click and 19 a click with Shift.
                const int what = int(random.bounded(keys.size() + 2));
                if (what < keys.size()) {
                    Press(edit, keys.at(what));
                } else {
                    const QPoint at(int(random.bounded(200)), 11);
                    QTest::mouseClick(
                        edit, Qt::LeftButton, what == keys.size() ? Qt::NoModifier : Qt::ShiftModifier, at);
                }
                edit->repaint();
                states[i] << StateOf(edit);
            }
        }
        // Compares step by step, so the first disagreement ends the test and prints the two states
        // at that step.
        for (int step = 0; step < states[0].size(); ++step)
            QCOMPARE(states[1].at(step), states[0].at(step));
    }

    // An input method's pending text is drawn at the cursor in the formats the input method
    // gives, with or without the caret, and its commit lands there, as in a QLineEdit.
    void inputMethodAsQLineEdit_data()
    {
        QTest::addColumn<QList<QInputMethodEvent::Attribute>>("attributes");
        QTextCharFormat underlined;
        underlined.setFontUnderline(true);
        QTextCharFormat marked;
        marked.setBackground(Qt::darkBlue);
        marked.setForeground(Qt::white);
        QTest::newRow("underlined, caret at its end")
            << QList<QInputMethodEvent::Attribute> { { QInputMethodEvent::TextFormat, 0, 3, underlined },
                   { QInputMethodEvent::Cursor, 3, 1, QVariant() } };
        QTest::newRow("a marked part, caret hidden")
            << QList<QInputMethodEvent::Attribute> { { QInputMethodEvent::TextFormat, 0, 1, underlined },
                   { QInputMethodEvent::TextFormat, 1, 2, marked },
                   { QInputMethodEvent::Cursor, 1, 0, QVariant() } };
        QTest::newRow("no format, caret inside")
            << QList<QInputMethodEvent::Attribute> { { QInputMethodEvent::Cursor, 1, 1, QVariant() } };
        // As a conversion with segments comes: the underline runs under the highlighted one too.
        QTextCharFormat segment = underlined;
        segment.setBackground(Qt::darkBlue);
        QTest::newRow("an underlined segment highlighted")
            << QList<QInputMethodEvent::Attribute> { { QInputMethodEvent::TextFormat, 0, 1, segment },
                   { QInputMethodEvent::TextFormat, 1, 2, underlined },
                   { QInputMethodEvent::Cursor, 0, 1, QVariant() } };
    }
    void inputMethodAsQLineEdit()
    {
        QFETCH(QList<QInputMethodEvent::Attribute>, attributes);
        QGuiApplication::styleHints()->setCursorFlashTime(0);
        std::array<QImage, 2> pending;
        std::array<TState, 2> states;
        // Where the input method is told the cursor is: its candidate window goes below.
        std::array<QList<QRect>, 2> told;
        for (int i = 0; i < 2; ++i) {
            QLineEdit* edit = Both()[i];
            edit->setText(QStringLiteral("12+34"));
            Focus(edit);
            edit->setCursorPosition(3);
            QInputMethodEvent compose(QStringLiteral("sin"), attributes);
            QApplication::sendEvent(edit, &compose);
            edit->repaint();
            pending[i] = edit->grab().toImage();
            for (const Qt::InputMethodQuery query : { Qt::ImCursorRectangle, Qt::ImAnchorRectangle })
                told[i] << edit->inputMethodQuery(query).toRect();
            QInputMethodEvent commit;
            commit.setCommitString(QStringLiteral("sin"));
            QApplication::sendEvent(edit, &commit);
            states[i] = StateOf(edit);
        }
        if (pending[0] != pending[1]) {
            pending[0].save(QStringLiteral(VEXA_SCREENSHOT_DIR "/longlineedit-pending-plain.png"));
            pending[1].save(QStringLiteral(VEXA_SCREENSHOT_DIR "/longlineedit-pending-drawn.png"));
        }
        QCOMPARE(pending[1], pending[0]);
        QCOMPARE(told[1], told[0]);
        QCOMPARE(states[1], states[0]);
        QCOMPARE(states[1].Text, QStringLiteral("12+sin34"));
    }

    // A change of the text by the program (a function button's setText, the keypad's key,
    // an insertion, clearing it) drops the pending text: none is drawn, and the box is as one
    // that never had any.
    void programChangesDropPendingText_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<QString>("expected");
        QTest::newRow("setText") << 0 << QStringLiteral("Sin(12+34)");
        QTest::newRow("a key the program sends") << 1 << QStringLiteral("12+734");
        QTest::newRow("insert") << 2 << QStringLiteral("12+734");
        QTest::newRow("clear") << 3 << QString();
    }
    void programChangesDropPendingText()
    {
        QFETCH(int, change);
        QFETCH(QString, expected);
        QGuiApplication::styleHints()->setCursorFlashTime(0);
        FLong->setText(QStringLiteral("12+34"));
        Focus(FLong);
        FLong->setCursorPosition(3);
        QInputMethodEvent compose(QStringLiteral("sin"), { { QInputMethodEvent::Cursor, 3, 1, QVariant() } });
        QApplication::sendEvent(FLong, &compose);
        QKeyEvent key(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
        switch (change) {
        case 0:
            FLong->setText(QStringLiteral("Sin(") + FLong->text() + QStringLiteral(")"));
            break;
        case 1:
            QApplication::sendEvent(FLong, &key);
            break;
        case 2:
            FLong->insert(QStringLiteral("7"));
            break;
        default:
            FLong->clear();
        }
        QCOMPARE(FLong->text(), expected);
        FLong->repaint();
        const QImage changed = FLong->grab().toImage();
        const QRect caret = FLong->CaretRect();
        // As an input method ends its composition with nothing committed.
        QInputMethodEvent end;
        QApplication::sendEvent(FLong, &end);
        FLong->repaint();
        QCOMPARE(FLong->text(), expected);
        QCOMPARE(changed, FLong->grab().toImage());
        QCOMPARE(caret, FLong->CaretRect());
    }

    // Text dropped on the box lands where it is dropped, as in a QLineEdit.
    void dropAsQLineEdit()
    {
        std::array<TState, 2> states;
        for (int i = 0; i < 2; ++i) {
            QLineEdit* edit = Both()[i];
            edit->setText(LongText(400));
            // Scrolls the view to the cursor, which setText left at the end, before a point is
            // turned into a text position.
            edit->repaint();
            QMimeData data;
            data.setText(QStringLiteral("99"));
            const QPointF at(101, 11);
            // Enter, move and drop are sent in the order of a real drag; the mime data lives until
            // all three are handled.
            QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(edit, &enter);
            QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(edit, &move);
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(edit, &drop);
            QVERIFY2(drop.isAccepted(), i ? "long" : "plain");
            states[i] = StateOf(edit);
        }
        QCOMPARE(states[1], states[0]);
    }

    // Screen readers read the text, the cursor and the selection, as of any line edit, and
    // hear no password field.
    void readByAssistiveTechnology()
    {
        FLong->setText(QStringLiteral("12+34"));
        FLong->setSelection(1, 3);
        QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(FLong);
        QVERIFY(edit);
        QCOMPARE(edit->role(), QAccessible::EditableText);
        QVERIFY(!edit->state().passwordEdit);
        QCOMPARE(edit->text(QAccessible::Value), QStringLiteral("12+34"));
        QAccessibleTextInterface* text = edit->textInterface();
        QVERIFY(text);
        QCOMPARE(text->characterCount(), 5);
        QCOMPARE(text->text(0, 5), QStringLiteral("12+34"));
        QCOMPARE(text->cursorPosition(), 4);
        int start = -1, end = -1;
        text->selection(0, &start, &end);
        QCOMPARE(start, 1);
        QCOMPARE(end, 4);
        QVERIFY(text->characterRect(2).width() > 0);
        QCOMPARE(text->offsetAtPoint(text->characterRect(2).topLeft() + QPoint(1, 2)), 2);
        edit->editableTextInterface()->insertText(5, QStringLiteral("*2"));
        QCOMPARE(FLong->text(), QStringLiteral("12+34*2"));
        // A character written right to left is where it is drawn too.
        FLong->setText(QStringLiteral("12+\u05E9\u05DC\u05D5\u05DD+3"));
        QList<QRect> boxes;
        for (int offset = 0; offset < 9; ++offset) {
            const QRect box = text->characterRect(offset);
            QVERIFY2(box.width() > 0, QByteArray::number(offset));
            for (const QRect& other : boxes)
                QVERIFY2(!other.intersects(box), QByteArray::number(offset));
            boxes << box;
        }
    }

    // Edits by assistive technology go as typing does: the edit signal, the undo history, the
    // length limit.
    void editedByAssistiveTechnologyAsTyped_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after");
        QTest::newRow("insert") << "insert" << 2 << 2 << "*5"
                                << "12*5+34";
        QTest::newRow("insert past the end") << "insert" << 99 << 99 << "-1"
                                             << "12+34-1";
        QTest::newRow("delete") << "delete" << 1 << 3 << ""
                                << "134";
        QTest::newRow("delete backwards") << "delete" << 3 << 1 << ""
                                          << "12+34";
        QTest::newRow("replace") << "replace" << 3 << 5 << "sin2"
                                 << "12+sin2";
        QTest::newRow("set") << "set" << 0 << 0 << "7*7"
                             << "7*7";
        QTest::newRow("cut at the length limit") << "insert" << 5 << 5 << "123456"
                                                 << "12+34123";
    }
    void editedByAssistiveTechnologyAsTyped()
    {
        QFETCH(QString, edit);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, text);
        QFETCH(QString, after);
        FLong->setMaxLength(8);
        FLong->setText(QStringLiteral("12+34"));
        FLong->setCursorPosition(0);
        QStringList edited;
        connect(FLong, &QLineEdit::textEdited, this, [&](const QString& now) { edited << now; });
        QAccessibleEditableTextInterface* editable
            = QAccessible::queryAccessibleInterface(FLong)->editableTextInterface();
        if (edit == QLatin1String("insert"))
            editable->insertText(start, text);
        else if (edit == QLatin1String("delete"))
            editable->deleteText(start, end);
        else if (edit == QLatin1String("replace"))
            editable->replaceText(start, end, text);
        else
            QAccessible::queryAccessibleInterface(FLong)->setText(QAccessible::Value, text);
        QCOMPARE(FLong->text(), after);
        QCOMPARE(edited, after == QLatin1String("12+34") ? QStringList() : QStringList { after });
        Press(FLong, QStringLiteral("Ctrl+Z"));
        QCOMPARE(FLong->text(), QStringLiteral("12+34"));
        FLong->setReadOnly(true);
        editable->insertText(0, QStringLiteral("9"));
        QCOMPARE(FLong->text(), QStringLiteral("12+34"));
    }

private:
    // The order matters: index 0 is the reference and index 1 the edit under test. Callers see
    // both as QLineEdit pointers.
    std::array<QLineEdit*, 2> Both() const { return { FPlain, FLong }; }
    static void Focus(QLineEdit* edit)
    {
        // Sets the focus without a Tab reason, for which a QLineEdit would select all its text; a
        // cursor set before this call stays where it is.
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
    }

    QWidget* FWindow = nullptr;
    QLineEdit* FPlain = nullptr;
    TLongLineEdit* FLong = nullptr;
};

// Supplies main with a QApplication and runs the private slots. The generated moc file is included
// after it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TLongLineEditTest)
#include "longlineedit_test.moc"
