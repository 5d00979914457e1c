// SPDX-License-Identifier: MIT
// Tests of TSpinEdit: reading the text, typing rules, stepping, leaving the box, Enter and Esc.
#include "platform/spinedit.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>

// Drives a spin edit with the range 2 to 99 inside a live dialog, mostly through synthetic key and
// mouse events, and compares the text and value it then shows. Before each test function, and each
// row of its data, init builds a new dialog with the box focused; cleanup deletes it, so no typed
// text carries over. Edit() reaches the inner line edit where a test must set or clear text
// without typing it.
class TSpinEditTest : public QObject {
    Q_OBJECT

private slots:
    // The default locale is fixed before a box is made, so the expected texts do not depend on the
    // machine's own locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void init()
    {
        FDialog = new QDialog;
        FSpin = new TSpinEdit(2, 99, FDialog);
        FSpin->setGeometry(10, 10, 48, 21);
        FOther = new QPushButton(QStringLiteral("OK"), FDialog);
        FOther->setGeometry(70, 10, 60, 25);
        // An Enter that the box passes on makes the dialog click its default button, and the
        // connection below turns that click into Accepted.
        FOther->setDefault(true);
        connect(FOther, &QPushButton::clicked, FDialog, &QDialog::accept);
        FDialog->show();
        // A widget has the focus only while its window is active, so the activation is waited for
        // before the focus is asked for.
        QVERIFY(QTest::qWaitForWindowActive(FDialog));
        FSpin->setFocus();
        QTRY_VERIFY(FSpin->hasFocus());
    }

    // The box and the button are children of the dialog and go with it; both pointers are stale
    // until the next init.
    void cleanup() { delete FDialog; }

    void Interpret_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("in range") << "17" << 17;
        QTest::newRow("leading zeros") << "007" << 7;
        QTest::newRow("plus sign") << "+5" << 5;
        QTest::newRow("above the range") << "150" << 99;
        QTest::newRow("below the range") << "-3" << 2;
        // Text that is no number gives the lower bound, not an error: an empty text, a lone sign
        // and a misplaced sign all become 2.
        QTest::newRow("empty is the lower bound") << "" << 2;
        QTest::newRow("lone minus is the lower bound") << "-" << 2;
        QTest::newRow("lone plus is the lower bound") << "+" << 2;
        QTest::newRow("two signs are no number") << "--5" << 2;
        QTest::newRow("sign after digits is no number") << "5-" << 2;
        // Overflow is told apart from unreadable text: thirty digits do not fit 64 bits, yet they
        // give 99, and with a minus in front 2.
        QTest::newRow("beyond 64 bits is the upper bound") << "123456789012345678901234567890" << 99;
        QTest::newRow("far below is the lower bound") << "-123456789012345678901234567890" << 2;
    }
    void Interpret()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(TSpinEdit::Interpret(text, 2, 99), value);
    }

    void TypingAcceptsOnlyDigitsAndSigns_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("refused");
        QTest::newRow("digits") << "42"
                                << "42" << 0;
        // Signs pass in any place while typing; that "+-" is no number matters only when the text
        // is interpreted.
        QTest::newRow("signs") << "+-"
                               << "+-" << 0;
        // One refusal is counted for each dropped character: "1a2" loses one, "3.,5" loses two.
        QTest::newRow("letter") << "1a2"
                                << "12" << 1;
        QTest::newRow("point and comma") << "3.,5"
                                         << "35" << 2;
        QTest::newRow("blank") << "4 "
                               << "4" << 1;
        // U+0663 is a digit to Unicode, so a filter built on QChar::isDigit would let it in; only
        // 0 to 9 may pass.
        QTest::newRow("digit of another script") << QString::fromUtf8("7\u0663") << "7" << 1;
    }
    void TypingAcceptsOnlyDigitsAndSigns()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, refused);
        QSignalSpy refusals(FSpin, &TSpinEdit::Refused);
        Edit()->clear();
        // Key events with their text, as a keyboard of any layout sends them.
        for (QChar c : typed)
            QTest::sendKeyEvent(QTest::Click, FSpin, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QCOMPARE(FSpin->text(), shown);
        QCOMPARE(refusals.count(), refused);
    }

    void PastedLettersAreRefused()
    {
        FSpin->SetValue(12);
        Edit()->selectAll();
        // Inserting over a selection replaces it only if the result is valid, so the refused "x7"
        // must also leave the selected 12 standing.
        Edit()->insert(QStringLiteral("x7"));
        QCOMPARE(FSpin->text(), QStringLiteral("12"));
    }

    void LeavingTheBoxBringsTheTextIntoRange_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("above") << "150"
                               << "99";
        QTest::newRow("below") << "1"
                               << "2";
        QTest::newRow("empty") << ""
                               << "2";
        QTest::newRow("lone sign") << "-"
                                   << "2";
        // The text is rewritten even when its value is in range: "+08" is 8 and loses its sign and
        // zero.
        QTest::newRow("in range with sign") << "+08"
                                            << "8";
    }
    void LeavingTheBoxBringsTheTextIntoRange()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Edit()->clear();
        QTest::keyClicks(FSpin, typed);
        // Tab moves the focus to the button, and losing the focus is what corrects the text.
        QTest::keyClick(FSpin, Qt::Key_Tab);
        QTRY_VERIFY(FOther->hasFocus());
        QCOMPARE(FSpin->text(), shown);
    }

    void ArrowKeysStepByOneWithinTheRange()
    {
        FSpin->SetValue(98);
        QTest::keyClick(FSpin, Qt::Key_Up);
        QCOMPARE(FSpin->text(), QStringLiteral("99"));
        QTest::keyClick(FSpin, Qt::Key_Up);
        QCOMPARE(FSpin->text(), QStringLiteral("99"));
        QTest::keyClick(FSpin, Qt::Key_Down);
        QCOMPARE(FSpin->Value(), 98);
        FSpin->SetValue(2);
        QTest::keyClick(FSpin, Qt::Key_Down);
        QCOMPARE(FSpin->text(), QStringLiteral("2"));
        // A typed value out of range is brought in before the step.
        Edit()->setText(QStringLiteral("150"));
        // 150 becomes 99 and then 98; stepping first would give 149 and end at 99.
        QTest::keyClick(FSpin, Qt::Key_Down);
        QCOMPARE(FSpin->text(), QStringLiteral("98"));
    }

    void ButtonsStepByOne()
    {
        QStyleOptionSpinBox option;
        // The style computes the arrow rectangles from this option, so its frame and symbols must
        // match the box's own or the clicks miss.
        option.initFrom(FSpin);
        option.subControls = QStyle::SC_All;
        option.buttonSymbols = QAbstractSpinBox::UpDownArrows;
        option.frame = true;
        const QRect up
            = FSpin->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, FSpin);
        const QRect down
            = FSpin->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxDown, FSpin);
        FSpin->SetValue(10);
        QTest::mouseClick(FSpin, Qt::LeftButton, {}, up.center());
        QCOMPARE(FSpin->Value(), 11);
        QTest::mouseClick(FSpin, Qt::LeftButton, {}, down.center());
        QTest::mouseClick(FSpin, Qt::LeftButton, {}, down.center());
        QCOMPARE(FSpin->Value(), 9);
    }

    void SetValueShowsTheNearerBound()
    {
        FSpin->SetValue(150);
        QCOMPARE(FSpin->text(), QStringLiteral("99"));
        FSpin->SetValue(-5);
        QCOMPARE(FSpin->text(), QStringLiteral("2"));
    }

    void EnterAndEscReachTheDialog_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        QTest::newRow("Enter accepts") << int(Qt::Key_Return) << int(QDialog::Accepted);
        QTest::newRow("keypad Enter accepts") << int(Qt::Key_Enter) << int(QDialog::Accepted);
        QTest::newRow("Esc cancels") << int(Qt::Key_Escape) << int(QDialog::Rejected);
    }
    void EnterAndEscReachTheDialog()
    {
        QFETCH(int, key);
        QFETCH(int, result);
        // Rejected is 0, which is also the result of a new dialog; -1 shows that the key really
        // set it.
        FDialog->setResult(-1);
        QTest::keyClicks(FSpin, QStringLiteral("5"));
        QTest::keyClick(FSpin, Qt::Key(key));
        QVERIFY(!FDialog->isVisible());
        QCOMPARE(FDialog->result(), result);
    }

private:
    // Looked up anew on each call, since each test has another box.
    QLineEdit* Edit() const { return FSpin->findChild<QLineEdit*>(); }

    QDialog* FDialog = nullptr;
    TSpinEdit* FSpin = nullptr;
    QPushButton* FOther = nullptr;
};

// Widgets need a QApplication, which this main creates.
QTEST_MAIN(TSpinEditTest)
#include "spinedit_test.moc"
