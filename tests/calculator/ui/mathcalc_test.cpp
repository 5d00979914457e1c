// SPDX-License-Identifier: MIT
// The main window driven as a user does: typing, the result formats, committing, the
// function rows, the keypad, the history list and the result menu.
#include "mathcalc_fixture.h"

#include "calculator/ui/mathcalc_tables.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>

class TMathCalcTest : public QObject, TMathCalcFixture {
    Q_OBJECT

private:
    // The order is binary, octal, decimal, hexadecimal, currency, custom, and the expected lists
    // in the tests rely on it. 14 gives 1110, 16, 14, E, $14.00, E. Standing under plain private,
    // not private slots, keeps the helper from being run as a test.
    QStringList SmallBoxes() const
    {
        return { Text("ResultBin"), Text("ResultOct"), Text("ResultDec"), Text("ResultHex"),
            Text("ResultCurr"), Text("ResultCust") };
    }
    // Triggers the action directly, so a format can be chosen without opening its menu.
    void Choose(const char* menuItem) { Find<QAction>(menuItem)->trigger(); }

private slots:
    void initTestCase() { Setup(); }
    void init()
    {
        // The directory must exist before Start(), which reads the settings and history files.
        // Tests that need certain files write them afterwards and call Start() a second time.
        NewDataDir();
        Start();
        Window->move(40, 40);
        Window->show();
        // Keyboard focus exists only in an active window, so the focus checks would fail without
        // this wait. A failure here makes Qt Test skip the test function itself.
        QVERIFY(QTest::qWaitForWindowActive(Window.get()));
    }
    void cleanup() { Stop(); }

    void StartsEmptyWithTheFocusInTheExpressionBox()
    {
        // The window has to give the expression box the focus by itself; nothing has been clicked
        // or typed yet.
        QCOMPARE(QApplication::focusWidget(), Formula());
        QCOMPARE(Text("ResultEdit1"), QString());
        QCOMPARE(Formula()->count(), 0);
    }

    void TypingFillsEveryBox()
    {
        // Type() replaces whatever the box held and lets the evaluation finish, so the results can
        // be compared straight away.
        Type(QStringLiteral("2+3*4"));
        QCOMPARE(Text("ResultEdit1"), QStringLiteral("14"));
        QCOMPARE(SmallBoxes(), QStringList({ "1110", "16", "14", "E", "$14.00", "E" }));
        // Blanks only empty every box again.
        Type(QStringLiteral("   "));
        QCOMPARE(Text("ResultEdit1"), QString());
        QCOMPARE(SmallBoxes(), QStringList({ "", "", "", "", "", "" }));
    }

    // The take-the-result button, reached by Tab, shows that it has the focus.
    void TakeTheResultShowsItsFocus()
    {
        auto* button = Find<QPushButton>("RecalcBtn");
        const QImage unfocused = button->grab().toImage();
        button->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(button->hasFocus());
        const QImage focused = button->grab().toImage();
        QVERIFY(focused != unfocused);
    }

    // The window may mirror; the expression reads left to right.
    void ExpressionBoxLeftToRightInAMirroredWindow()
    {
        Window->setLayoutDirection(Qt::RightToLeft);
        QCOMPARE(Formula()->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(Formula()->lineEdit()->layoutDirection(), Qt::LeftToRight);
        Type(QStringLiteral("12+3"));
        QCOMPARE(Text("ResultEdit1"), QStringLiteral("15"));
    }

    void FormatFromRadioAndPopup()
    {
        Type(QStringLiteral("255"));
        Click("HexItem");
        // The format is changed after the text, so the click alone must bring the result up to
        // date: 255 becomes FF, and the menu action then turns it back.
        QCOMPARE(Text("ResultEdit1"), QStringLiteral("FF"));
        Choose("Decimal1");
        QCOMPARE(Text("ResultEdit1"), QStringLiteral("255"));
        // The popup's check marks follow the group.
        Find<QMenu>("PopupMenu2")->popup(Window->mapToGlobal(QPoint(470, 40)));
        // popup() returns at once, unlike exec(), so the check marks can be read while the menu is
        // open. It is hidden afterwards because an open popup would take the input meant for the
        // window.
        QVERIFY(Find<QAction>("Decimal1")->isChecked());
        QVERIFY(!Find<QAction>("Hexadecimal1")->isChecked());
        Find<QMenu>("PopupMenu2")->hide();
        // Choosing the format already selected does not evaluate again.
        Find<QLineEdit>("ResultEdit1")->setText(QStringLiteral("untouched"));
        Choose("Decimal1");
        QCOMPARE(Text("ResultEdit1"), QStringLiteral("untouched"));
        // Hexadecimal shows a sign and a magnitude: -1 stays -1 and does not become the two's
        // complement FFFFFFFF.
        Type(QStringLiteral("-1"));
        Choose("Hexadecimal1");
        QCOMPARE(Text("ResultEdit1"), QStringLiteral("-1"));
    }

    void OutOfIntegerRangeShowsTheFloat()
    {
        Click("HexItem");
        Type(QStringLiteral("3E9"));
        // 3,000,000,000 lies above the signed 32-bit maximum of 2,147,483,647, though an unsigned
        // 32-bit number would hold it. The main box therefore falls back to decimal digits
        // although hexadecimal is selected, while the small boxes, currency included, show Error.
        QCOMPARE(Text("ResultEdit1"), QStringLiteral("3000000000"));
        QCOMPARE(SmallBoxes(), QStringList({ "Error", "Error", "Error", "Error", "Error", "Error" }));
        // No failed evaluation: the commit takes it, as the decimal number it is (a hex
        // literal of these digits would wrap to 32 bits).
        Enter();
        QCOMPARE(Formula()->currentText(), QStringLiteral("3000000000"));
        QCOMPARE(History(), QStringList({ "3E9" }));
    }

    void FloatingPointFailureIsShownAsTheResult()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        Type(QStringLiteral("7*1E5"));
        QCOMPARE(Text("ResultEdit1"), QStringLiteral("700000"));
        // Pasted in one piece, so no part of it is evaluated on the way.
        QGuiApplication::clipboard()->setText(typed);
        Formula()->lineEdit()->selectAll();
        QTest::keySequence(Formula(), QKeySequence::Paste);
        Settle();
        QCOMPARE(Formula()->currentText(), typed);
        QCOMPARE(int(Messages().size()), 1);
        QCOMPARE(Messages()[0].Kind, mkError);
        QCOMPARE(Messages()[0].Text, message + QLatin1Char('.'));
        QCOMPARE(Text("ResultEdit1"), message);
        QCOMPARE(SmallBoxes(), QStringList({ "Error", "Error", "Error", "Error", "Error", "Error" }));
        // As after an expression error: Enter takes nothing, Copy takes what the box shows.
        Enter();
        QCOMPARE(Formula()->currentText(), typed);
        QCOMPARE(Formula()->count(), 0);
        Click("CopyBtn");
        QCOMPARE(QGuiApplication::clipboard()->text(), message);
        // The program goes on: the next change evaluates again.
        Type(QStringLiteral("1+1"));
        QCOMPARE(Text("ResultEdit1"), QStringLiteral("2"));
        QCOMPARE(SmallBoxes(), QStringList({ "10", "2", "2", "2", "$2.00", "2" }));
    }
    void FloatingPointFailureIsShownAsTheResult_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("overflow") << QStringLiteral("7*1E50") << QStringLiteral("Floating point overflow");
        QTest::newRow("invalid") << QStringLiteral("ROUND(3E9)")
                                 << QStringLiteral("Invalid floating point operation");
    }

    void FailedEvaluationCommitsNothing()
    {
        Type(QStringLiteral("1/0"));
        QCOMPARE(Text("ResultEdit1"), QStringLiteral("Division by 0"));
        QCOMPARE(SmallBoxes(), QStringList({ "Error", "Error", "Error", "Error", "Error", "Error" }));
        // A commit after a failed evaluation leaves the expression in place for correction and
        // adds no history row. Otherwise the error text itself could end up as the next
        // expression.
        Enter();
        QCOMPARE(Formula()->currentText(), QStringLiteral("1/0"));
        QCOMPARE(Formula()->count(), 0);
    }

    void QueuedEditsEvaluateOnlyTheNewestText()
    {
        // Keys handled in one go: ROUND(3E9) on the way would raise the failure box if every
        // edit were evaluated.
        QTest::keyClicks(Formula(), QStringLiteral("ROUND(3E9)"));
        // The backspace arrives before the event loop has run, so the complete call is never the
        // newest text when the evaluation starts. Calling Settle() between the two lines would
        // bring up the failure box and defeat the test.
        QTest::keyClick(Formula(), Qt::Key_Backspace);
        Settle();
        QVERIFY(Messages().empty());
        QCOMPARE(Text("ResultEdit1"), QStringLiteral("Need \")\" or \"(\""));
    }

    void KeysQueuedBeforeAFailureBoxReachTheExpressionBox()
    {
        // Each box as it comes up, with the expression box's text at that moment.
        QStringList shown;
        Application::SetMessageBoxHook([&](TMessageKind, const QString&, const QString& text) {
            shown << text + QStringLiteral(" over ") + Formula()->currentText();
        });
        const auto restore = qScopeGuard([] { Setup(); });
        const QString tooLarge(45, QLatin1Char('1'));
        QTest::keyClicks(Formula(), tooLarge);
        // Typed behind Enter, still waiting when its evaluation fails.
        for (const QChar key : QStringLiteral("+2"))
            for (const QEvent::Type type : { QEvent::KeyPress, QEvent::KeyRelease })
                QCoreApplication::postEvent(
                    Formula()->lineEdit(), new QKeyEvent(type, key.unicode(), Qt::NoModifier, key));
        Enter();
        Settle();
        QCOMPARE(shown, QStringList({ QStringLiteral("Floating point overflow. over ") + tooLarge + "+2" }));
        QCOMPARE(Text("ResultEdit1"), QStringLiteral("Floating point overflow"));
        QCOMPARE(Formula()->count(), 0);
    }

    void KeysHandledInOneGoKeepTheirOrder()
    {
        // As the desktop delivers them, to the line edit; nothing runs in between, so the
        // characters wait and every other key must still come after them.
        QLineEdit* edit = Formula()->lineEdit();
        // Traced with | as the caret: 12|, Left gives 1|2, then 1+3|2, Home and 4* give 4*|1+32,
        // End and Backspace remove the 2. What remains is 4*1+3 = 7. Were a caret key to overtake
        // the waiting characters, the text would come out differently.
        QTest::keyClicks(edit, QStringLiteral("12"));
        QTest::keyClick(edit, Qt::Key_Left);
        QTest::keyClicks(edit, QStringLiteral("+3"));
        QTest::keyClick(edit, Qt::Key_Home);
        QTest::keyClicks(edit, QStringLiteral("4*"));
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClick(edit, Qt::Key_Backspace);
        Settle();
        QCOMPARE(Formula()->currentText(), QStringLiteral("4*1+3"));
        QCOMPARE(Text("ResultEdit1"), QStringLiteral("7"));
        // Typed over a selection, and cut at the box's length limit, as key by key.
        edit->setMaxLength(8);
        // Selects the 1 in 4*1+3. Replacing it leaves four characters, 4*+3, so under the limit of
        // eight only the first four typed ones, (2+2, find room and the rest is dropped. The
        // closing bracket is among the lost ones, hence the error text.
        edit->setSelection(2, 1);
        QTest::keyClicks(edit, QStringLiteral("(2+2)+100"));
        Settle();
        QCOMPARE(Formula()->currentText(), QStringLiteral("4*(2+2+3"));
        QCOMPARE(Text("ResultEdit1"), QStringLiteral("Need \")\" or \"(\""));
    }

    void CommandsQueuedBehindKeysSeeTheTypedText()
    {
        QTest::keyClicks(Formula(), QStringLiteral("2+3"));
        // Enter must first put the waiting characters into the box and evaluate them, or it would
        // commit an older text. After the commit the caret stands behind the 5, which is why /0
        // then makes 5/0.
        Enter();
        QCOMPARE(History(), QStringList({ "2+3" }));
        QCOMPARE(Formula()->currentText(), QStringLiteral("5"));
        QTest::keyClicks(Formula(), QStringLiteral("/0"));
        Enter();
        QCOMPARE(History(), QStringList({ "2+3" }));
        QCOMPARE(Formula()->currentText(), QStringLiteral("5/0"));
        // The logical row keeps the result of the text before the click.
        Type(QStringLiteral("1"));
        // The waiting ,0 has to be inserted and evaluated before the button wraps the text. The
        // result shown is therefore the error of 1,0 by itself, not the value of AND(1,0).
        QTest::keyClicks(Formula(), QStringLiteral(",0"));
        Click("AndBtn");
        QCOMPARE(Formula()->currentText(), QStringLiteral("AND(1,0)"));
        QCOMPARE(Text("ResultEdit1"), QStringLiteral("Undefinite function or parameter"));
    }

    void ErrorPositionInTheToolTip_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("tip");
        // Counted from 1, the sixth character of 1+foo(2) is the opening bracket, so the position
        // given is the one just behind the unknown name.
        QTest::newRow("unknown name") << "1+foo(2)"
                                      << "at character 6";
        QTest::newRow("radix literal moved the text") << "$ff+foo"
                                                      << "";
        QTest::newRow("no error") << "1+2"
                                  << "";
    }
    void ErrorPositionInTheToolTip()
    {
        QFETCH(QString, expression);
        QFETCH(QString, tip);
        Type(expression);
        QCOMPARE(Find<QLineEdit>("ResultEdit1")->toolTip(), tip);
        // An empty tip is expected both for a valid expression and for the radix literal row, so
        // the error text is compared only where a position is expected.
        if (!tip.isEmpty())
            QCOMPARE(Text("ResultEdit1"), QStringLiteral("Undefinite function or parameter"));
    }

    // The taken text must be readable as an expression, so it differs from the shown one: a radix
    // prefix is added behind any sign, as in -0xFF, and currency loses its symbol and its thousand
    // separators but keeps two decimals. Custom gets no prefix; 31 is the single digit V.
    void CommitTakesTheResult_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("taken");
        QTest::newRow("hex") << "255"
                             << "HexItem"
                             << "0xFF";
        QTest::newRow("negative hex") << "-255"
                                      << "HexItem"
                                      << "-0xFF";
        QTest::newRow("binary") << "5"
                                << "BinItem"
                                << "0b101";
        QTest::newRow("octal") << "8"
                               << "OctItem"
                               << "0o10";
        QTest::newRow("decimal float") << "1/4"
                                       << "DecItem"
                                       << "0.25";
        QTest::newRow("currency") << "1234.5"
                                  << "CurrItem"
                                  << "1234.50";
        QTest::newRow("custom") << "31"
                                << "CustItem"
                                << "V";
    }
    void CommitTakesTheResult()
    {
        QFETCH(QString, expression);
        QFETCH(QString, format);
        QFETCH(QString, taken);
        // The byte array made by toLatin1() lives until the end of this statement, so its pointer
        // may be passed to the call but must not be stored in a variable for later use.
        Click(format.toLatin1().constData());
        Type(expression);
        // Read before the commit, since afterwards the two boxes differ: the result box must still
        // show FF while the expression box holds 0xFF.
        const QString shown = Text("ResultEdit1");
        Enter();
        QCOMPARE(Formula()->currentText(), taken);
        QCOMPARE(History(), QStringList({ expression }));
        // Set by the program: no evaluation until the user changes the text.
        QCOMPARE(Text("ResultEdit1"), shown);
    }

    // In a comma locale the boxes keep the regional text, and the taken text, edited once,
    // evaluates back to the same boxes.
    void TakenResultReadsBack_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("taken");
        QTest::newRow("decimal comma") << "1/2"
                                       << "DecItem"
                                       << "0,5"
                                       << "0.5";
        QTest::newRow("negative hex") << "-255"
                                      << "HexItem"
                                      << "-FF"
                                      << "-0xFF";
        QTest::newRow("currency") << "1234.5"
                                  << "CurrItem"
                                  << "$1.234,50"
                                  << "1234.50";
    }
    void TakenResultReadsBack()
    {
        QFETCH(QString, expression);
        QFETCH(QString, format);
        QFETCH(QString, shown);
        QFETCH(QString, taken);
        TRegionalSettings comma = TRegionalSettings::Us();
        // New strings moved in: GCC 12 at -O3 takes a literal assigned over the old text for
        // an overlapping copy.
        comma.DecimalSeparator = std::string(1, ',');
        comma.ThousandSeparator = std::string(1, '.');
        Window->SetRegionalSettings(comma);
        Click(format.toLatin1().constData());
        Type(expression);
        QCOMPARE(Text("ResultEdit1"), shown);
        const QStringList boxes = { Text("ResultBin"), Text("ResultOct"), Text("ResultDec"),
            Text("ResultHex"), Text("ResultCurr"), Text("ResultCust") };
        Enter();
        QCOMPARE(Formula()->currentText(), taken);
        QTest::keyClick(Formula(), Qt::Key_End);
        QTest::keyClicks(Formula(), QStringLiteral(" "));
        Settle();
        QCOMPARE(Text("ResultEdit1"), shown);
        QCOMPARE(QStringList({ Text("ResultBin"), Text("ResultOct"), Text("ResultDec"), Text("ResultHex"),
                     Text("ResultCurr"), Text("ResultCust") }),
            boxes);
    }

    // A text the user wrote into the result box is taken as it stands, with the prefix.
    void TakesWhatTheUserWroteIntoTheResultBox()
    {
        Click("HexItem");
        Type(QStringLiteral("255"));
        auto* result = Find<QLineEdit>("ResultEdit1");
        result->selectAll();
        // Types over the selected FF. The commit then goes by the text in the result box and the
        // selected format, not by the last value: it takes 0x1F, which is 31, although the
        // expression was 255.
        QTest::keyClicks(result, QStringLiteral("1F"));
        Enter();
        QCOMPARE(Formula()->currentText(), QStringLiteral("0x1F"));
    }

    // Function buttons wrap the whole text, and constants are appended with a blank and a plus
    // sign, even to an empty box, hence the leading blank in " +Pi". The results are compared as
    // text and so pin the evaluator's own constants: 2*3 +E must give 6 + 2.71828182846366, and
    // the library's M_E or M_PI would not yield the same digits.
    void FunctionButtons_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("result");
        QTest::newRow("sin on empty") << "" << QStringList { "SinBtn" } << "Sin()"
                                      << "Undefinite function or parameter";
        QTest::newRow("pi on empty") << "" << QStringList { "PiBtn" } << " +Pi"
                                     << "3.1415926535883";
        QTest::newRow("sin twice") << "0.5" << QStringList { "SinBtn", "SinBtn" } << "Sin(Sin(0.5))"
                                   << "0.461269555033141";
        QTest::newRow("e appended") << "2*3" << QStringList { "E_Btn" } << "2*3 +E"
                                    << "8.71828182846366";
        QTest::newRow("sqrt") << "16" << QStringList { "SqrtBtn" } << "Sqrt(16)"
                              << "4";
        // The logic buttons leave the result of the text before them: AND(1,0) would be 0.
        QTest::newRow("and") << "1,0" << QStringList { "AndBtn" } << "AND(1,0)"
                             << "Undefinite function or parameter";
        // Appended without an operator. The 1 is the result of the text before the click, as with
        // the other logic buttons.
        QTest::newRow("true appended") << "1" << QStringList { "TrueBtn" } << "1 True"
                                       << "1";
        QTest::newRow("xor") << "1,1" << QStringList { "XorBtn" } << "XOR(1,1)"
                             << "Undefinite function or parameter";
    }
    void FunctionButtons()
    {
        QFETCH(QString, before);
        QFETCH(QStringList, buttons);
        QFETCH(QString, after);
        QFETCH(QString, result);
        // Puts a known result on display first. In the rows that start empty, clearing the box is
        // then a real change, and a leftover 7 would show up in the result.
        Type(QStringLiteral("7"));
        Type(before);
        // A selection plays no part: the whole text is wrapped.
        Formula()->lineEdit()->setSelection(0, 1);
        for (const auto& button : buttons)
            Click(button.toLatin1().constData());
        QCOMPARE(Formula()->currentText(), after);
        QCOMPARE(Text("ResultEdit1"), result);
        // A click must hand the focus back, so that the user can go on typing in the expression.
        QCOMPARE(QApplication::focusWidget(), Formula());
    }

    void FunctionButtonResults()
    {
        Type(QStringLiteral("16"));
        Click("SqrtBtn");
        QCOMPARE(Text("ResultEdit1"), QStringLiteral("4"));
        // The box is cleared because the button appends: after Sqrt(16) it would otherwise add Pi
        // to the 4.
        Type(QString());
        Click("PiBtn");
        QCOMPARE(Text("ResultEdit1"), QStringLiteral("3.1415926535883"));
    }

    void KeypadTypesAtTheCaret()
    {
        Type(QStringLiteral("12345"));
        QLineEdit* edit = Formula()->lineEdit();
        // With a selection the backspace key removes just that: 12345 becomes 145 with the caret
        // behind the 1. The plus and the 2 then go in at the caret, giving 1+245 = 246, not 145+2.
        edit->setSelection(1, 2); // "23"
        Click("SpeedButton16"); // "<-"
        QCOMPARE(Formula()->currentText(), QStringLiteral("145"));
        QCOMPARE(Text("ResultEdit1"), QStringLiteral("145"));
        Click("SpeedButton5"); // "+"
        Click("SpeedButton11"); // "2"
        QCOMPARE(Formula()->currentText(), QStringLiteral("1+245"));
        QCOMPARE(Text("ResultEdit1"), QStringLiteral("246"));
        // At the start of the text, with nothing selected, the backspace key has nothing to remove
        // and must leave the text as it is.
        edit->setCursorPosition(0);
        Click("SpeedButton16");
        QCOMPARE(Formula()->currentText(), QStringLiteral("1+245"));
        QCOMPARE(QApplication::focusWidget(), Formula());
    }

    void PastedLineBreaksAndTabsBecomeBlanks()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("1+\r\n2\n*3\t+\t4"));
        QTest::keySequence(Formula(), QKeySequence::Paste);
        Settle();
        QCOMPARE(Formula()->currentText(), QStringLiteral("1+ 2 *3 + 4"));
        QCOMPARE(Text("ResultEdit1"), QStringLiteral("11"));
    }

    // An edit by assistive technology is evaluated, can be undone, and keeps to the limit.
    void EditedByAssistiveTechnology()
    {
        Type(QStringLiteral("2+3"));
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(Formula()->lineEdit());
        QVERIFY(box && box->editableTextInterface());
        box->editableTextInterface()->insertText(3, QStringLiteral("*4"));
        Settle();
        QCOMPARE(Formula()->currentText(), QStringLiteral("2+3*4"));
        QCOMPARE(Text("ResultEdit1"), QStringLiteral("14"));
        box->setText(QAccessible::Value, QStringLiteral("7-1"));
        Settle();
        QCOMPARE(Text("ResultEdit1"), QStringLiteral("6"));
        QTest::keySequence(Formula()->lineEdit(), QKeySequence::Undo);
        Settle();
        QCOMPARE(Formula()->currentText(), QStringLiteral("2+3*4"));
        QCOMPARE(Text("ResultEdit1"), QStringLiteral("14"));
        box->editableTextInterface()->insertText(
            0, QStringLiteral("1").repeated(MathCalcTables::MaxExpressionLength));
        Settle();
        QCOMPARE(Formula()->currentText(), QStringLiteral("2+3*4"));
        QTRY_COMPARE(Messages().size(), size_t(1));
        QVERIFY(Messages().front().Text.contains(QString::number(MathCalcTables::MaxExpressionLength)));
    }

    // Past the toolkit's 32,767 characters a text pasted or chosen with Up is evaluated and
    // kept whole. A paste that would pass the box's limit is refused whole, with a message.
    void LongTextsStayWhole()
    {
        // 1+1+...+1 as far as the limit allows: cut anywhere, it would sum to less.
        const QString pasted = QStringLiteral("1")
            + QStringLiteral("+1").repeated(MathCalcTables::MaxExpressionLength / 2 - 1);
        // With an even limit this text is one character short of it, and its value is half the
        // limit. For a limit of 10 it would be 1+1+1+1+1: nine characters, sum 5.
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keySequence(Formula(), QKeySequence::Paste);
        Settle();
        QCOMPARE(Formula()->currentText(), pasted);
        QCOMPARE(Text("ResultEdit1"), QString::number(MathCalcTables::MaxExpressionLength / 2));
        Enter();
        QCOMPARE(History(), QStringList { pasted });
        QCOMPARE(ReadFile("vexa_calc.hst"), pasted.toUtf8() + "\r\n");

        Type(QStringLiteral("2"));
        // The pasted text alone just reaches an even limit; together with the 2 already in the box
        // it is one character too long. It has to be refused because of the combined length, not
        // its own.
        QGuiApplication::clipboard()->setText(
            QStringLiteral("+1").repeated(MathCalcTables::MaxExpressionLength / 2));
        QTest::keySequence(Formula(), QKeySequence::Paste);
        Settle();
        QCOMPARE(Formula()->currentText(), QStringLiteral("2"));
        QCOMPARE(Text("ResultEdit1"), QStringLiteral("2"));
        // The message may come only after the event loop has run again, so this waits for it
        // instead of comparing once.
        QTRY_COMPARE(Messages().size(), size_t(1));
        QVERIFY(Messages().front().Text.contains(QString::number(MathCalcTables::MaxExpressionLength)));

        // A hand-written history may hold a longer line than one can paste: it comes back whole.
        const QString stored
            = QStringLiteral("0") + QStringLiteral("+0").repeated(40000) + QStringLiteral("+2");
        // The line has 1 + 80,000 + 2 = 80,003 characters and the value 2. That value comes from
        // the last two characters, so a text cut short would give 0.
        WriteFile("vexa_calc.hst", stored.toUtf8() + "\r\n");
        Start();
        // Drops the refusal message collected above, which would otherwise spoil the final check
        // that no new one appeared.
        Messages().clear();
        Type(QStringLiteral("7"));
        QTest::keyClick(Formula(), Qt::Key_Up);
        Settle();
        QCOMPARE(Formula()->currentText(), stored);
        QCOMPARE(Text("ResultEdit1"), QStringLiteral("2"));
        QTest::keyClick(Formula(), Qt::Key_End);
        QTest::keyClicks(Formula(), QStringLiteral("+1")); // editing it is no insertion past the limit
        Settle();
        QCOMPARE(Text("ResultEdit1"), QStringLiteral("3"));
        // Gives a late message the chance to arrive before the list is checked for being empty.
        QCoreApplication::processEvents();
        QVERIFY(Messages().empty());
    }

    void CommitsBuildTheHistory()
    {
        // Set while the list is still empty, so the new limit holds from the first commit. A list
        // that is already longer keeps its length, as LoweredCapacityKeepsTheLengthUntilRestart
        // shows.
        Globals.MaxHistorySize = 3;
        for (const char* expression : { "1+1", "1+1", "2+2", "1+1", "3+3" }) {
            Type(QLatin1String(expression));
            Enter();
        }
        // Five commits into three rows leave the last three, oldest first. The file holds the same
        // rows in the same order, each ended by a carriage return and a line feed.
        QCOMPARE(History(), QStringList({ "2+2", "1+1", "3+3" }));
        QCOMPARE(ReadFile("vexa_calc.hst"), QByteArray("2+2\r\n1+1\r\n3+3\r\n"));
    }

    void ChoosingAnEntryEvaluatesIt()
    {
        for (const char* expression : { "6*7", "5*5" }) {
            Type(QLatin1String(expression));
            Enter();
        }
        Type(QStringLiteral("1"));
        // The arrow keys in the closed box step through the list, Up from the newest.
        QTest::keyClick(Formula(), Qt::Key_Up);
        Settle();
        QCOMPARE(Formula()->currentText(), QStringLiteral("5*5"));
        QCOMPARE(Text("ResultEdit1"), QStringLiteral("25"));
        QTest::keyClick(Formula(), Qt::Key_Up);
        Settle();
        QCOMPARE(Formula()->currentText(), QStringLiteral("6*7"));
        QCOMPARE(Text("ResultEdit1"), QStringLiteral("42"));
        // The keypad's Up with Num Lock off carries the keypad modifier, and fetches alike.
        Type(QStringLiteral("1"));
        QTest::keyClick(Formula(), Qt::Key_Up, Qt::KeypadModifier);
        Settle();
        QCOMPARE(Formula()->currentText(), QStringLiteral("5*5"));
        QCOMPARE(Text("ResultEdit1"), QStringLiteral("25"));
        // The drop-down list's rows are 16 pixels high, not the font's line height.
        QCOMPARE(Formula()->view()->sizeHintForRow(0), 16);
    }

    void CommitWithTheOldestEntryChosen()
    {
        Globals.MaxHistorySize = 2;
        for (const char* expression : { "1+1", "2+2" }) {
            Type(QLatin1String(expression));
            Enter();
        }
        // After a commit no row is chosen, so Down enters the list at its oldest end, here 1+1.
        QTest::keyClick(Formula(), Qt::Key_Down);
        Settle();
        QCOMPARE(Formula()->currentText(), QStringLiteral("1+1"));
        // Its row is the one the full list drops.
        Enter();
        // With room for two, committing 1+1 again removes its old first row and puts it last. The
        // expression must survive the removal of the row it was chosen from, and Up must find it
        // again as the newest entry.
        QCOMPARE(History(), QStringList({ "2+2", "1+1" }));
        QCOMPARE(Formula()->currentText(), QStringLiteral("2"));
        QTest::keyClick(Formula(), Qt::Key_Up);
        Settle();
        QCOMPARE(Formula()->currentText(), QStringLiteral("1+1"));
    }

    void HistoryFromTheFile_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<QStringList>("entries");
        // Only neighbouring repeats are merged: a, a, b, b, a becomes a, b, a, and the last a
        // stays although it occurred before.
        QTest::newRow("repeats") << QByteArray("a\r\na\r\nb\r\nb\r\na\r\n") << 32
                                 << QStringList { "a", "b", "a" };
        // The empty first line gives no entry, but the one between a and b does. The last line
        // counts even without a line break behind it.
        QTest::newRow("empty lines") << QByteArray("\r\na\r\n\r\nb") << 32 << QStringList { "a", "", "b" };
        // Over the limit, the oldest lines are the ones given up.
        QTest::newRow("capacity") << QByteArray("1\r\n2\r\n3\r\n") << 2 << QStringList { "2", "3" };
        // A lone byte 0x80 is not valid UTF-8; read as Windows-1252 it is the euro sign. The blank
        // before the 5 also ends the hex escape, which would otherwise swallow the digit.
        QTest::newRow("ansi") << QByteArray("\x80 5\r\n") << 32
                              << QStringList { QString::fromUtf8("\u20AC 5") };
    }
    void HistoryFromTheFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, capacity);
        QFETCH(QStringList, entries);
        QVERIFY(WriteFile("vexa_calc.hst", file));
        QVERIFY(WriteFile(
            "vexa_calc.ini", "[Environ]\r\nMaxHistorySize=" + QByteArray::number(capacity) + "\r\n"));
        // The window started by init() has already read the directory as it was, so a new start is
        // needed to load the two files just written.
        Start();
        QCOMPARE(History(), entries);
        QCOMPARE(Formula()->currentText(), QString());
    }

    void HistoryOffWithoutAutoSave()
    {
        QVERIFY(WriteFile("vexa_calc.hst", "a\r\n"));
        QVERIFY(WriteFile("vexa_calc.ini", "[Environ]\r\nAutoSave=0\r\n"));
        Start();
        // Switching AutoSave off works both ways: the existing file is not loaded, and the commit
        // below must leave it unchanged.
        QCOMPARE(Formula()->count(), 0);
        Type(QStringLiteral("1+1"));
        Enter();
        QCOMPARE(ReadFile("vexa_calc.hst"), QByteArray("a\r\n"));
    }

    void MissingFileThenFirstCommitCreatesIt()
    {
        QCOMPARE(Formula()->count(), 0);
        // A missing history file is the normal state of a new data directory, so it must not raise
        // a message.
        QVERIFY(Messages().empty());
        Type(QStringLiteral("1+1"));
        Enter();
        QCOMPARE(ReadFile("vexa_calc.hst"), QByteArray("1+1\r\n"));
    }

    // A NUL cannot be typed, but a history file may hold one: the entry is refused as the
    // command line refuses it, and Enter keeps it out of the history again.
    void NulInAnEntryIsRefused()
    {
        QVERIFY(WriteFile("vexa_calc.hst", QByteArray("1+0\r\n4\0+4\r\n", 11)));
        Start();
        QTest::keyClick(Formula(), Qt::Key_Up);
        Settle();
        QCOMPARE(Text("ResultEdit1"), QStringLiteral("NUL character in expression"));
        QCOMPARE(SmallBoxes(), QStringList({ "Error", "Error", "Error", "Error", "Error", "Error" }));
        const QString shown = Formula()->currentText();
        Enter();
        QCOMPARE(Formula()->currentText(), shown);
        QCOMPARE(ReadFile("vexa_calc.hst"), QByteArray("1+0\r\n4\0+4\r\n", 11));
    }

    // What a person removed from the file stays removed, and nothing is written twice.
    void AnEntryRemovedByHandStaysRemoved()
    {
        QVERIFY(WriteFile("vexa_calc.hst", "1+0\r\n2+0\r\n3+0\r\n4+0\r\n"));
        Start();
        QVERIFY(WriteFile("vexa_calc.hst", "1+0\r\n3+0\r\n4+0\r\n"));
        Type(QStringLiteral("9+9"));
        Enter();
        QCOMPARE(ReadFile("vexa_calc.hst"), QByteArray("1+0\r\n3+0\r\n4+0\r\n9+9\r\n"));
        QCOMPARE(History(), QStringList({ "1+0", "3+0", "4+0", "9+9" }));
    }

    // The history's saves are silent, but for the first that fails in a run; a later save
    // that succeeds writes every commit made since.
    void TheFirstFailedSaveSaysSoOnce()
    {
        const QString file = QString::fromStdString(File("vexa_calc.hst"));
        QVERIFY(QDir().mkdir(file));
        for (const char* expression : { "1+1", "2+2" }) {
            Type(QLatin1String(expression));
            Enter();
        }
        QCOMPARE(int(Messages().size()), 1);
        QCOMPARE(Messages().front().Text, QStringLiteral("Unable to write to %1.").arg(file));
        QVERIFY(QDir().rmdir(file));
        Type(QStringLiteral("3+3"));
        Enter();
        QCOMPARE(ReadFile("vexa_calc.hst"), QByteArray("1+1\r\n2+2\r\n3+3\r\n"));
        QCOMPARE(int(Messages().size()), 1);
    }

    // What no save could write yet goes when the window closes.
    void UnsavedCommitsAreSavedAtClose()
    {
        const QString file = QString::fromStdString(File("vexa_calc.hst"));
        QVERIFY(QDir().mkdir(file));
        Type(QStringLiteral("1+1"));
        Enter();
        QVERIFY(QDir().rmdir(file));
        Window->close();
        QCOMPARE(ReadFile("vexa_calc.hst"), QByteArray("1+1\r\n"));
    }

    void LoweredCapacityKeepsTheLengthUntilRestart()
    {
        QByteArray file;
        for (int i = 1; i <= 32; ++i)
            file += QByteArray::number(i) + "\r\n";
        QVERIFY(WriteFile("vexa_calc.hst", file));
        Start();
        QCOMPARE(Formula()->count(), 32);
        Globals.MaxHistorySize = 5; // as the options dialog would leave it
        Type(QStringLiteral("5*5"));
        Enter();
        // The commit still adds its row and drops the oldest, 1, so the count stays at 32 and the
        // list now begins with 2. The lowered limit does not cut the list while the window runs.
        QCOMPARE(Formula()->count(), 32);
        QCOMPARE(History().front(), QStringLiteral("2"));
        QCOMPARE(History().back(), QStringLiteral("5*5"));
        // The limit set in Globals was only in memory, so the settings file is written for the
        // next start to read. That start keeps the last five lines of the history file: 29 to 32
        // and the new 5*5.
        QVERIFY(WriteFile("vexa_calc.ini", "[Environ]\r\nMaxHistorySize=5\r\n"));
        Start();
        QCOMPARE(History(), QStringList({ "29", "30", "31", "32", "5*5" }));
    }

    void MenusOpenAtTheirPoints()
    {
        Window->move(100, 100);
        Click("MenuBtn");
        auto* menu1 = Find<QMenu>("PopupMenu1");
        QTRY_VERIFY(menu1->isVisible());
        // The sums are the window position, the control's place in the window, and the menu's
        // distance from it. They come to (162, 347) here and (591, 132) below, so moving a control
        // in the layout means changing them.
        QCOMPARE(menu1->pos(), QPoint(100 + 42 + 20, 100 + 207 + 40));
        menu1->hide();
        QTest::mouseClick(Find<QWidget>("ResultLabel"), Qt::LeftButton);
        auto* menu2 = Find<QMenu>("PopupMenu2");
        QTRY_VERIFY(menu2->isVisible());
        QCOMPARE(menu2->pos(), QPoint(100 + 471 + 20, 100 + 12 + 20));
        menu2->hide();
    }

    void HelpButtonsNameAMissingHelpFile()
    {
        for (const char* button : { "HelpBtn", "SpeedButton20" }) {
            // Cleared for each button, so that the count of one below applies to this click alone.
            Messages().clear();
            Click(button);
            QCOMPARE(int(Messages().size()), 1);
            QVERIFY(Messages()[0].Text.contains(QString::fromStdString(Globals.HelpFileName)));
        }
    }

    // F1 opens the help as the Help buttons do, and Ctrl+Q closes the window as Exit does,
    // with the focus in the expression box.
    void DesktopKeys()
    {
        QTest::keyClick(Formula(), Qt::Key_F1);
        QCOMPARE(int(Messages().size()), 1);
        QVERIFY(Messages()[0].Text.contains(QString::fromStdString(Globals.HelpFileName)));
        QTest::keyClick(Formula(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!Window->isVisible());
    }

    // Tab into the group lands on the checked item, the arrows change the format, and Tab
    // leaves the group after that one item.
    void ResultFormatIsOneRadioGroup()
    {
        Type(QStringLiteral("255"));
        auto* recalc = Find<QWidget>("RecalcBtn");
        recalc->setFocus();
        QWidget* next = recalc;
        for (int i = 0;
             i < 30 && QApplication::focusWidget()->parentWidget() != Find<QWidget>("ResultFormat"); ++i) {
            // Tabs on from the focused widget until the focus is inside the group. The limit of 30
            // steps ends the loop if the group is never reached, and the comparison after it then
            // fails instead of the test hanging.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            next = QApplication::focusWidget();
        }
        QCOMPARE(next, Find<QWidget>("DecItem"));
        // Down moves from decimal to hexadecimal, and two Ups lead back past decimal to octal.
        // Moving the focus also checks the item and evaluates again: 255 is FF, then 377, as 3*64
        // + 7*8 + 7.
        QTest::keyClick(next, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>("HexItem"));
        QVERIFY(Find<QAbstractButton>("HexItem")->isChecked());
        QCOMPARE(Text("ResultEdit1"), QStringLiteral("FF"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QVERIFY(Find<QAbstractButton>("OctItem")->isChecked());
        QCOMPARE(Text("ResultEdit1"), QStringLiteral("377"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>("MenuBtn"));
        // A format chosen from the menu becomes the group's stop.
        Choose("Binary1");
        // Going back from the button behind the group must land on the binary item, though the
        // focus was last on the octal one.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>("BinItem"));
    }

    // Up after an edit starts again from the newest entry, not from the one chosen before.
    void UpAfterAnEditStartsFromTheNewest()
    {
        for (const char* text : { "1", "2", "3" }) {
            Type(QLatin1String(text));
            Enter();
        }
        Type(QString());
        QTest::keyClick(Formula(), Qt::Key_Up);
        QTest::keyClick(Formula(), Qt::Key_Up);
        // Read without Settle(): choosing an entry changes the text at once, and only the
        // evaluation waits.
        QCOMPARE(Formula()->currentText(), QStringLiteral("2"));
        QTest::keyClicks(Formula(), QStringLiteral("+1"));
        // The text is now 2+1, which is no entry any more. Continuing from the row chosen before
        // would give 1; starting afresh gives the newest, 3.
        QTest::keyClick(Formula(), Qt::Key_Up);
        Settle();
        QCOMPARE(Formula()->currentText(), QStringLiteral("3"));
        QCOMPARE(Text("ResultEdit1"), QStringLiteral("3"));
        QTest::keyClicks(Formula(), QStringLiteral("0"));
        QTest::keyClick(Formula(), Qt::Key_Up); // the newest again, though it is the one chosen
        QCOMPARE(Formula()->currentText(), QStringLiteral("3"));
        QTest::keyClick(Formula(), Qt::Key_Up);
        QCOMPARE(Formula()->currentText(), QStringLiteral("2"));
    }

    void EveryControlHasAnAccessibleName()
    {
        for (auto* widget : Window->findChildren<QWidget*>()) {
            // Runs before anything is typed, because the text property of a line edit is its
            // content and could pass for a name. A combo box has no such property, so it needs an
            // accessible name of its own.
            const bool control = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget)
                || qobject_cast<QComboBox*>(widget);
            // The line edit inside the expression box is skipped, as it is presented through the
            // box, which carries the name.
            if (!control || widget->parentWidget() == Formula())
                continue;
            const QString name = widget->accessibleName().isEmpty() ? widget->property("text").toString()
                                                                    : widget->accessibleName();
            QVERIFY2(!name.isEmpty(), qPrintable(widget->objectName()));
        }
        Type(QStringLiteral("6*7"));
        // The expression box keeps its name; its text is its value.
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(Formula());
        QCOMPARE(box->role(), QAccessible::ComboBox);
        QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Expression"));
        QCOMPARE(box->text(QAccessible::Value), QStringLiteral("6*7"));
        // Qt presents a combo box as its list followed by its line edit, so child 1 is the edit
        // field.
        QCOMPARE(box->childCount(), 2);
        QCOMPARE(box->child(1)->object(), Formula()->lineEdit());
        // The result boxes offer their current value as the description, so it has to be renewed
        // with the evaluation: 42 in decimal, 2A in hexadecimal.
        QCOMPARE(Find<QLineEdit>("ResultEdit1")->accessibleDescription(), QStringLiteral("42"));
        QCOMPARE(Find<QLineEdit>("ResultHex")->accessibleDescription(), QStringLiteral("2A"));
    }
};

// Supplies main() with the application object and runs the slots. The generated .moc file has to
// be included behind it because a class with Q_OBJECT is defined in a source file, not in a
// header.
QTEST_MAIN(TMathCalcTest)
#include "mathcalc_test.moc"
