// SPDX-License-Identifier: MIT
// Tests of TOptionsDlg: filling, cancelling, accepting, typed values, layout and the save error.
#include "settings/ui/options.h"

#include "platform/spinedit.h"
#include "settings/globals.h"
#include "tests/support/qtestfiles.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// The seven settings as they must stand in the file after a save, in storage order.
QByteArray ExpectedKeys(const TGlobals& g)
{
    // Each arg call fills the lowest marker still open, so the calls must stay in the order of the
    // keys. The flags go through int, so they are expected as digits: AutoSave on gives
    // AutoSave=1.
    return QStringLiteral("CustomBase=%1\nWeekStart=%2\nMaxHistorySize=%3\nAutoSave=%4\nMinToTray=%5\n"
                          "AlwaysRecalc=%6\nCalculatorSize=%7\n")
        .arg(g.CustomBase)
        .arg(g.WeekStart)
        .arg(g.MaxHistorySize)
        .arg(int(g.AutoSave))
        .arg(int(g.MinToTray))
        .arg(int(g.AlwaysRecalc))
        .arg(g.CalculatorSize)
        .toUtf8();
}

// Line endings aside, so a store that writes CR LF passes too.
QByteArray Normalised(QByteArray bytes)
{
    // The parameter is a copy, so the caller's bytes stay as read.
    return bytes.replace("\r\n", "\n");
}

// Compares the settings that ExpectedKeys lists and leaves the directories out. A setting added to
// TGlobals has to be added here and there, or these tests will not notice it changing.
bool SameSettings(const TGlobals& a, const TGlobals& b)
{
    return a.AutoSave == b.AutoSave && a.MinToTray == b.MinToTray && a.AlwaysRecalc == b.AlwaysRecalc
        && a.CalculatorSize == b.CalculatorSize && a.CustomBase == b.CustomBase && a.WeekStart == b.WeekStart
        && a.MaxHistorySize == b.MaxHistorySize;
}

} // namespace

// Qt Test runs the private slots: init and cleanup surround each data row, and a slot ending in
// _data supplies the rows of its namesake. A test sets FGlobals, shows the dialog through Run with
// a lambda playing the user, then checks FGlobals and the settings file. The helpers sit outside
// the slots section so that they are not run as tests.
class TOptionsDlgTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the first dialog is built, so the machine's regional settings do not
    // decide the default locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void init()
    {
        FDir = std::make_unique<QTemporaryDir>();
        QVERIFY(FDir->isValid());
        // One object serves all tests, so the settings left by the previous row must be
        // overwritten here.
        FGlobals = TGlobals();
        // Both directories lie in the temporary one, which keeps the saves of a test away from a
        // user's real settings.
        FGlobals.ProgramDir = FGlobals.DataDir = FDir->path().toStdString() + "/";
        FDialog = std::make_unique<TOptionsDlg>(FGlobals);
    }

    void cleanup()
    {
        // The dialog goes before the directory. Without these resets the next init would remove
        // the old directory while the old dialog still existed.
        FDialog.reset();
        FDir.reset();
    }

    void ClosingWithoutOkChangesNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Esc in a spin edit") << "esc";
        QTest::newRow("Cancel button") << "cancel";
        QTest::newRow("close box") << "close";
    }
    void ClosingWithoutOkChangesNothing()
    {
        QFETCH(QString, how);
        FGlobals.AutoSave = false;
        FGlobals.CustomBase = 16;
        FGlobals.MaxHistorySize = 50;
        FGlobals.WeekStart = 3;
        const TGlobals before = FGlobals;
        // The comment line and the absent keys make a rewrite visible: a save that put back equal
        // values would still change these bytes.
        const QByteArray fileBefore = "[Environ]\nCustomBase=16\n; kept as it is\n";
        QVERIFY(WriteFileBytes(SettingsFile(), fileBefore));

        const bool accepted = Run([&] {
            // AutoSave was set to false above, so this click ticks its box. The tray box starts
            // ticked, as the second showing confirms, so the next click clears it.
            QTest::mouseClick(Check("AutoSaveChk"), Qt::LeftButton);
            QTest::mouseClick(Check("ToTrayChk"), Qt::LeftButton);
            TypeInto("MaxHistorySpin", QStringLiteral("7"));
            TypeInto("WeekStartSpin", QStringLiteral("0"));
            // The key goes to the spin edit, not to the dialog, so the row also checks that the
            // edit does not keep Esc to itself.
            if (how == "esc")
                QTest::keyClick(Spin("WeekStartSpin"), Qt::Key_Escape);
            else if (how == "cancel")
                QTest::mouseClick(Button("BitBtn2"), Qt::LeftButton);
            else
                FDialog->close();
        });
        QVERIFY(!accepted);
        QVERIFY(SameSettings(FGlobals, before));
        // Compared byte for byte, without Normalised, since the file must not have been written at
        // all.
        QCOMPARE(ReadFileBytes(SettingsFile()), fileBefore);

        // The next showing starts again from the settings, not from the abandoned edits.
        Run([&] {
            QVERIFY(!Check("AutoSaveChk")->isChecked());
            QVERIFY(Check("ToTrayChk")->isChecked());
            QCOMPARE(Spin("MaxHistorySpin")->text(), QStringLiteral("50"));
            QCOMPARE(Spin("WeekStartSpin")->text(), QStringLiteral("3"));
            FDialog->reject();
        });
    }

    void AcceptingWithoutChangesRewritesTheFile_data()
    {
        QTest::addColumn<bool>("alwaysRecalc");
        QTest::newRow("defaults") << true;
        QTest::newRow("recalc off stays off") << false;
    }
    void AcceptingWithoutChangesRewritesTheFile()
    {
        QFETCH(bool, alwaysRecalc);
        FGlobals.AlwaysRecalc = alwaysRecalc;
        const TGlobals before = FGlobals;
        // The file starts with a single key; the comparison at the end demands the full set in
        // storage order.
        QVERIFY(WriteFileBytes(SettingsFile(), "[Environ]\nCustomBase=32\n"));

        const bool accepted = Run([&] {
            QCheckBox* recalc = Check("AutoRecalcChk");
            QVERIFY(!recalc->isEnabled());
            QCOMPARE(recalc->isChecked(), alwaysRecalc);
            QTest::mouseClick(recalc, Qt::LeftButton); // a disabled box ignores the click
            // A check box does not act on Return itself, so the key travels up to the dialog,
            // which must accept without BitBtn1 being clicked.
            QTest::keyClick(Check("AutoSaveChk"), Qt::Key_Return);
        });
        QVERIFY(accepted);
        QVERIFY(SameSettings(FGlobals, before));
        // The expected text comes from the copy taken before the showing, so a setting altered on
        // the way cannot vouch for itself.
        QCOMPARE(Normalised(ReadFileBytes(SettingsFile())), "[Environ]\n" + ExpectedKeys(before));
    }

    void StoredValueOutOfRangeShowsTheNearerBound_data()
    {
        // The spin column holds an object name that both findChild and Field compare letter by
        // letter, so its spelling must match the dialog's. The stored values have to fit in a
        // byte, which is why none exceeds 255.
        QTest::addColumn<QByteArray>("spin");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("bound");
        QTest::newRow("base 40") << QByteArray("CutomBaseSpin") << 40 << 32;
        QTest::newRow("base 0") << QByteArray("CutomBaseSpin") << 0 << 2;
        QTest::newRow("base 1") << QByteArray("CutomBaseSpin") << 1 << 2;
        QTest::newRow("history 150") << QByteArray("MaxHistorySpin") << 150 << 99;
        QTest::newRow("history 1") << QByteArray("MaxHistorySpin") << 1 << 2;
        QTest::newRow("week start 7") << QByteArray("WeekStartSpin") << 7 << 6;
        QTest::newRow("week start 255") << QByteArray("WeekStartSpin") << 255 << 6;
    }
    void StoredValueOutOfRangeShowsTheNearerBound()
    {
        QFETCH(QByteArray, spin);
        QFETCH(int, stored);
        QFETCH(int, bound);
        *Field(spin) = static_cast<std::uint8_t>(stored);
        const bool accepted = Run([&] {
            QCOMPARE(Spin(spin)->text(), QString::number(bound));
            QTest::mouseClick(Button("BitBtn1"), Qt::LeftButton);
        });
        QVERIFY(accepted);
        // Accepting stores what was shown, even though nobody typed: a base of 40 appears as 32
        // and is 32 afterwards.
        QCOMPARE(int(*Field(spin)), bound);
    }

    void TypedValueIsStoredWithinTheRange_data()
    {
        QTest::addColumn<QByteArray>("spin");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("finish");
        // Checked only in the "tab" rows. With "enter" the dialog closes from within the box, so
        // those rows leave it empty.
        QTest::addColumn<QString>("shownAfterLeaving");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("refused");
        // Return is pressed while the box still has the focus, so the limit must be applied on
        // accepting too, not just on leaving the box.
        QTest::newRow("history 150, Enter at once") << QByteArray("MaxHistorySpin") << "150"
                                                    << "enter"
                                                    << "" << 99 << 0;
        QTest::newRow("history 150, leaving the box") << QByteArray("MaxHistorySpin") << "150"
                                                      << "tab"
                                                      << "99" << 99 << 0;
        QTest::newRow("history 05") << QByteArray("MaxHistorySpin") << "05"
                                    << "enter"
                                    << "" << 5 << 0;
        // An empty box counts as the lower bound, here 2.
        QTest::newRow("base emptied") << QByteArray("CutomBaseSpin") << ""
                                      << "enter"
                                      << "" << 2 << 0;
        QTest::newRow("base emptied, leaving the box") << QByteArray("CutomBaseSpin") << ""
                                                       << "tab"
                                                       << "2" << 2 << 0;
        QTest::newRow("base lone minus") << QByteArray("CutomBaseSpin") << "-"
                                         << "enter"
                                         << "" << 2 << 0;
        // The x is turned away with one Refused signal while the digits around it stay, so the box
        // holds 16.
        QTest::newRow("base letter refused") << QByteArray("CutomBaseSpin") << "1x6"
                                             << "enter"
                                             << "" << 16 << 1;
        QTest::newRow("week start 9") << QByteArray("WeekStartSpin") << "9"
                                      << "enter"
                                      << "" << 6 << 0;
        // The minus sign may be typed, hence no refusal; the value is raised to 0 on leaving the
        // box.
        QTest::newRow("week start -1") << QByteArray("WeekStartSpin") << "-1"
                                       << "tab"
                                       << "0" << 0 << 0;
    }
    void TypedValueIsStoredWithinTheRange()
    {
        QFETCH(QByteArray, spin);
        QFETCH(QString, typed);
        QFETCH(QString, finish);
        QFETCH(QString, shownAfterLeaving);
        QFETCH(int, stored);
        QFETCH(int, refused);
        // Attached before the showing, so it counts every refusal from the first keystroke on.
        QSignalSpy refusals(Spin(spin), &TSpinEdit::Refused);
        const bool accepted = Run([&] {
            TypeInto(spin, typed);
            if (finish == "enter") {
                QTest::keyClick(Spin(spin), Qt::Key_Return);
                // Leaves only the lambda; Run then finds the dialog closed, or cancels it.
                return;
            }
            QTest::keyClick(Spin(spin), Qt::Key_Tab);
            // The corrected text is due once the focus has gone, so the check waits for that
            // first.
            QTRY_VERIFY(!Spin(spin)->hasFocus());
            QCOMPARE(Spin(spin)->text(), shownAfterLeaving);
            QTest::mouseClick(Button("BitBtn1"), Qt::LeftButton);
        });
        QVERIFY(accepted);
        QCOMPARE(int(*Field(spin)), stored);
        QCOMPARE(refusals.count(), refused);
    }

    void FailedSaveKeepsTheNewValuesAndPassesTheErrorOut()
    {
        // A regular file where the settings directory should be: unwritable, even for root.
        const QString blocker = FDir->filePath(QStringLiteral("blocker"));
        QVERIFY(WriteFileBytes(blocker, "x"));
        // The path runs through a regular file, so the directory sub cannot be created and the
        // save has to fail.
        FGlobals.DataDir = blocker.toStdString() + "/sub/";
        FDialog = std::make_unique<TOptionsDlg>(FGlobals);
        // Stays empty if nothing is thrown, and the comparison below then fails.
        QString message;
        try {
            Run([&] {
                TypeInto("CutomBaseSpin", QStringLiteral("16"));
                QTest::keyClick(Spin("CutomBaseSpin"), Qt::Key_Return);
            });
        } catch (const ESettingsWriteError& error) {
            message = QString::fromStdString(error.what());
        }
        QCOMPARE(message, QString::fromStdString("Unable to write to " + FGlobals.SettingsFileName()));
        // The failed write does not roll back the accepted value in memory.
        QCOMPARE(int(FGlobals.CustomBase), 16);
    }

    void TabOrderAndLayout()
    {
        Run([&] {
            QScreen* screen = FDialog->screen();
            // One pixel of slack for the rounding of odd sizes under a scale factor.
            QVERIFY(
                (FDialog->frameGeometry().center() - screen->availableGeometry().center()).manhattanLength()
                <= 2);
            QCOMPARE(FDialog->size(), QSize(429, 220));
            // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
            QCOMPARE(FDialog->minimumSize(), FDialog->maximumSize());
            QVERIFY(
                !(FDialog->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
            QCOMPARE(FDialog->windowTitle(), QStringLiteral("Options"));

            // The disabled recalc box is skipped; the base box comes before the history box above it.
            const QList<QByteArray> order = { "AutoSaveChk", "ToTrayChk", "CutomBaseSpin", "MaxHistorySpin",
                "WeekStartSpin", "BitBtn1", "BitBtn2", "AutoSaveChk" };
            QCOMPARE(QApplication::focusWidget(), Check("AutoSaveChk"));
            // Entry 0 was checked just above. The list ends with the first box again, so the last
            // of the seven Tab presses proves that the order wraps round.
            for (qsizetype i = 1; i < order.size(); ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QWidget* focus = QApplication::focusWidget();
                // The spin edits hand their focus to their inner line edit.
                if (qobject_cast<QLineEdit*>(focus) && focus->parentWidget()->inherits("TSpinEdit"))
                    focus = focus->parentWidget();
                // With no focus widget the name is empty, which fails the comparison instead of
                // dereferencing null.
                QCOMPARE(focus ? focus->objectName().toLatin1() : QByteArray(), order[i]);
            }

            // Every caption fits its control, and nothing a user can reach goes unnamed.
            for (QWidget* w : FDialog->findChildren<QWidget*>()) {
                if (auto* button = qobject_cast<QAbstractButton*>(w))
                    QVERIFY2(button->sizeHint().width() <= button->width() + 2, qPrintable(w->objectName()));
                // Names beginning with qt_ belong to children that Qt creates inside its own
                // widgets, so they are exempt.
                if (w->focusPolicy() != Qt::NoFocus && !w->objectName().startsWith(QLatin1String("qt_")))
                    QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
            }
            // Positions are relative to the parent widget, so these comparisons mean something
            // only while the controls compared share a parent.
            QVERIFY(Label("Label2")->geometry().right() < Spin("WeekStartSpin")->x());
            for (const char* name : { "Label1", "Label2", "Label3", "Label4" })
                QVERIFY2(Label(name)->geometry().right()
                        < FDialog->findChild<QWidget*>("Bevel1")->geometry().right(),
                    name);

            const qreal ratio = FDialog->devicePixelRatioF();
            const QString suffix = ratio == 1 ? QString() : QStringLiteral("@%1x").arg(ratio);
            // Saving does not create the directory; it must exist beforehand or the test fails.
            QVERIFY(FDialog->grab().save(QString(VEXA_SCREENSHOT_DIR) + "/options" + suffix + ".png"));
            FDialog->reject();
        });
    }

private:
    // Runs Execute with the event loop of its modal showing driving `drive`; a dialog
    // that drive leaves open is cancelled, so a failed check never hangs the test.
    bool Run(const std::function<void()>& drive)
    {
        // Queued before Execute blocks, so it fires inside the modal loop. A failed QVERIFY in
        // drive returns from that lambda only: the dialog is then closed and the test goes on
        // after Run.
        QTimer::singleShot(0, FDialog.get(), [this, drive] {
            // Keystrokes and focus checks depend on an active window, so drive waits for it.
            if (QTest::qWaitForWindowActive(FDialog.get()))
                drive();
            else
                QTest::qFail("the dialog never became active", __FILE__, __LINE__);
            if (FDialog->isVisible())
                FDialog->reject();
        });
        return FDialog->Execute();
    }

    // Replaces the spin edit's text by keystrokes, as a user would after selecting it all.
    void TypeInto(const char* name, const QString& text)
    {
        TSpinEdit* spin = Spin(name);
        spin->setFocus();
        QTRY_VERIFY(spin->hasFocus());
        spin->selectAll();
        // Deletes the selection on its own, so an empty text leaves the box empty.
        QTest::keyClick(spin, Qt::Key_Delete);
        QTest::keyClicks(spin, text);
    }

    // Points into FGlobals itself, so tests can both plant a raw value and read the result. Any
    // name other than the two compared here yields WeekStart.
    std::uint8_t* Field(const QByteArray& spin)
    {
        if (spin == "CutomBaseSpin")
            return &FGlobals.CustomBase;
        if (spin == "MaxHistorySpin")
            return &FGlobals.MaxHistorySize;
        return &FGlobals.WeekStart;
    }

    // Worked out on each call, so it follows a change of the directories.
    QString SettingsFile() const { return QString::fromStdString(FGlobals.SettingsFileName()); }
    // Like the three lookups below, finds a child by object name and type and gives null when none
    // matches; renaming a control in the dialog means renaming it here.
    TSpinEdit* Spin(const char* name) const { return FDialog->findChild<TSpinEdit*>(name); }
    QCheckBox* Check(const char* name) const { return FDialog->findChild<QCheckBox*>(name); }
    QPushButton* Button(const char* name) const { return FDialog->findChild<QPushButton*>(name); }
    QLabel* Label(const char* name) const { return FDialog->findChild<QLabel*>(name); }

    std::unique_ptr<QTemporaryDir> FDir;
    TGlobals FGlobals;
    std::unique_ptr<TOptionsDlg> FDialog;
};

// Creates the QApplication that widgets need before the test object. The moc include below is
// required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TOptionsDlgTest)
#include "options_test.moc"
