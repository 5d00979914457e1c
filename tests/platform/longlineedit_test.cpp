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
    int SelectionStart;
    QString Selected;
    bool operator==(const TState&) const = default;
};

TState StateOf(const QLineEdit* edit)
{
    return { edit->text(), edit->cursorPosition(), edit->selectionStart(), edit->selectedText() };
}

char* toString(const TState& state)
{
    return QTest::toString(QStringLiteral("\"%1\" cursor %2 selection %3 \"%4\"")
                               .arg(state.Text.right(40))
                               .arg(state.Cursor)
                               .arg(state.SelectionStart)
                               .arg(state.Selected));
}

QString LongText(int length)
{
    QString text;
    while (text.size() < length)
        text += QStringLiteral("12+sin(3)*");
    return text.left(length);
}

// A key given as its sequence, or as a printable character.
void Press(QWidget* widget, const QString& key)
{
    if (key.size() == 1) {
        QTest::keyClick(widget, key.at(0).toLatin1());
        return;
    }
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
        // Whole-pixel advances, so that a view scrolled by whole pixels draws alike.
        QFont font = FWindow->font();
        font.setHintingPreference(QFont::PreferFullHinting);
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
                event.ignore();
                QApplication::sendEvent(Both()[i], &event);
                claimed[i] = event.isAccepted();
            }
            QVERIFY2(claimed[1] == claimed[0], key);
        }
    }

    void copiesAndCuts()
    {
        FLong->setText(QStringLiteral("12+34"));
        Focus(FLong);
        FLong->setSelection(3, 2);
        Press(FLong, QStringLiteral("Ctrl+C"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("34"));
        FLong->setSelection(0, 2);
        Press(FLong, QStringLiteral("Ctrl+X"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12"));
        QCOMPARE(FLong->text(), QStringLiteral("+34"));
        Press(FLong, QStringLiteral("End"));
        Press(FLong, QStringLiteral("Ctrl+V"));
        QCOMPARE(FLong->text(), QStringLiteral("+3412"));
    }

    // Its own context menu, where one is shown, copies and undoes as a QLineEdit's does.
    void contextMenuCopies()
    {
        FLong->setText(QStringLiteral("12+34"));
        FLong->setSelection(3, 2);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 11), FLong->mapToGlobal(QPoint(5, 11)));
        QApplication::sendEvent(FLong, &event);
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
        QAction* copy = nullptr;
        for (QAction* action : menu->actions())
            if (action->text().startsWith(QLatin1String("&Copy")))
                copy = action;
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

    // Clicks, a drag, a click with Shift and a double click reach the same places.
    void mouseAsQLineEdit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("short") << QStringLiteral("12+sin(30)*4 + cos(45)");
        QTest::newRow("end of a long text") << LongText(4000);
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
            QRandomGenerator random(20261222);
            edit->setText(LongText(300));
            Focus(edit);
            edit->repaint();
            for (int step = 0; step < 600; ++step) {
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
        for (int step = 0; step < states[0].size(); ++step)
            QCOMPARE(states[1].at(step), states[0].at(step));
    }

    // An input method's pending text is drawn underlined at the cursor, and its commit lands
    // there, as in a QLineEdit.
    void inputMethodAsQLineEdit()
    {
        QGuiApplication::styleHints()->setCursorFlashTime(0);
        std::array<QImage, 2> pending;
        std::array<TState, 2> states;
        for (int i = 0; i < 2; ++i) {
            QLineEdit* edit = Both()[i];
            edit->setText(QStringLiteral("12+34"));
            Focus(edit);
            edit->setCursorPosition(3);
            QInputMethodEvent compose(QStringLiteral("sin"),
                { { QInputMethodEvent::TextFormat, 0, 3,
                      [] {
                          QTextCharFormat format;
                          format.setFontUnderline(true);
                          return format;
                      }() },
                    { QInputMethodEvent::Cursor, 3, 1, QVariant() } });
            QApplication::sendEvent(edit, &compose);
            edit->repaint();
            pending[i] = edit->grab().toImage();
            QInputMethodEvent commit;
            commit.setCommitString(QStringLiteral("sin"));
            QApplication::sendEvent(edit, &commit);
            states[i] = StateOf(edit);
        }
        QCOMPARE(pending[1], pending[0]);
        QCOMPARE(states[1], states[0]);
        QCOMPARE(states[1].Text, QStringLiteral("12+sin34"));
    }

    // While an input method's text is pending, the positions reported (the characters'
    // places, the caret, the position at a point) are those of the text with the pending
    // part in it, mapped back to the edit's own text: a point over the pending part is the
    // cursor. The long text has its view scrolled, so the view's start counts too.
    void positionsWithPendingInputMethodText()
    {
        const QString text = LongText(400);
        const int cursor = 390;
        const QString pending = QStringLiteral("sin");
        const int size = int(pending.size());
        TLongLineEdit composed(FWindow);
        composed.setFont(FLong->font());
        composed.setFrame(false);
        composed.setMaxLength(1 << 20);
        composed.setGeometry(0, 60, 200, 22);
        composed.show();
        FWindow->resize(220, 90);
        // Both views scroll from the start to their cursor, which lies past the right edge.
        composed.setText(QString(text).insert(cursor, pending));
        composed.setCursorPosition(0);
        composed.repaint();
        composed.setCursorPosition(cursor + 1); // the input method's cursor after its "s"
        composed.repaint();
        Focus(FLong);
        FLong->setText(text);
        FLong->setCursorPosition(0);
        FLong->repaint();
        FLong->setCursorPosition(cursor);
        QInputMethodEvent compose(pending, { { QInputMethodEvent::Cursor, 1, 1, QVariant() } });
        QApplication::sendEvent(FLong, &compose);
        FLong->repaint();
        QVERIFY(FLong->FirstVisiblePosition() > 0);
        QCOMPARE(FLong->FirstVisiblePosition(), composed.FirstVisiblePosition());
        QCOMPARE(FLong->CaretRect(), composed.CaretRect());
        for (int p = FLong->FirstVisiblePosition(); p < text.size(); ++p)
            QCOMPARE(FLong->CharacterRect(p), composed.CharacterRect(p < cursor ? p : p + size));
        for (int q = composed.FirstVisiblePosition(); q < composed.text().size(); ++q) {
            const QPoint at
                = composed.CharacterRect(q).center() - QPoint(composed.CharacterRect(q).width() / 4, 0);
            const int expected = q <= cursor ? q : q < cursor + size ? cursor : q - size;
            QCOMPARE(FLong->PositionAt(at), expected);
        }
    }

    // Text dropped on the box lands where it is dropped, as in a QLineEdit.
    void dropAsQLineEdit()
    {
        std::array<TState, 2> states;
        for (int i = 0; i < 2; ++i) {
            QLineEdit* edit = Both()[i];
            edit->setText(LongText(400));
            edit->repaint();
            QMimeData data;
            data.setText(QStringLiteral("99"));
            const QPointF at(101, 11);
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
    }

private:
    std::array<QLineEdit*, 2> Both() const { return { FPlain, FLong }; }
    static void Focus(QLineEdit* edit)
    {
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
    }

    QWidget* FWindow = nullptr;
    QLineEdit* FPlain = nullptr;
    TLongLineEdit* FLong = nullptr;
};

QTEST_MAIN(TLongLineEditTest)
#include "longlineedit_test.moc"
