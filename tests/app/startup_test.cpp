// SPDX-License-Identifier: MIT
// The program's start with odd settings and history files, and the real program started once.
#include "app/startup.h"
#include "tests/app/apptest.h"

#include "platform/application.h"
#include "platform/trayicon.h"
#include "settings/globals.h"
#include "tests/support/qtestfiles.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

#include <algorithm>
#include <iterator>
#include <memory>

#include <sys/stat.h>
#include <sys/syscall.h>

namespace {

// The bytes follow from size and seed alone, so a failing row fails the same way on the next run.
// With seed 1, byte 0 is 17, byte 1 is 148 and byte 8 is 1066 % 256 = 42. The i >> 3 term shifts
// the pattern after each eight bytes, so it does not simply repeat after 256.
QByteArray Garbage(int size, int seed)
{
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes += char((i * 131 + seed * 17 + (i >> 3)) % 256);
    return bytes;
}

// Whether a line of /proc/PID/syscall shows the thread blocked in one of the calls an event
// loop waits for its next event in: which of them depends on the C library and the toolkit.
bool WaitsForEvents(const QByteArray& syscall)
{
    // The guards follow the kernel headers: newer architectures such as arm64 define no poll,
    // select or epoll_wait, only the variants listed before them, and older headers lack
    // epoll_pwait2.
    static const long waits[] = {
        SYS_ppoll,
        SYS_pselect6,
        SYS_epoll_pwait,
#ifdef SYS_poll
        SYS_poll,
        SYS_select,
        SYS_epoll_wait,
#endif
#ifdef SYS_epoll_pwait2
        SYS_epoll_pwait2,
#endif
    };
    bool isNumber = false;
    // The call number stands before the first blank. A thread that is not blocked shows the word
    // "running" instead, which is no number; the flag is needed because a failed conversion
    // returns 0, and 0 is itself a valid call number.
    const long number = syscall.left(syscall.indexOf(' ')).toLong(&isNumber);
    return isNumber && std::find(std::begin(waits), std::end(waits), number) != std::end(waits);
}

// What a file should hold before the start: bytes, or a directory or a FIFO in its place.
const QByteArray AsDirectory = "<directory>";
// Place compares both markers by value, so a row cannot use these exact bytes as real file
// content.
const QByteArray AsFifo = "<fifo>";

// The program started from a fresh directory of its own, with no files beside it.
struct TFreshStart : TProgramDir {
    // A member of the derived struct goes before its base, so the windows are destroyed while the
    // Globals they were built from still exist.
    std::unique_ptr<TProgramWindows> Windows;

    TFreshStart()
    {
        // Built in the constructor body because it needs the finished base, whose Globals it
        // takes.
        Windows = std::make_unique<TProgramWindows>(Globals);
        Windows->Show();
    }
};

} // namespace

// Qt Test runs initTestCase first and then the other private slots; a slot ending in _data
// supplies the rows for the slot of the same name. One object serves the whole run, so its fields
// carry over from test to test.
class TStartupTest : public QObject {
    Q_OBJECT

private:
    // Filled by the hook that initTestCase installs. Nothing empties it between tests, so a test
    // that counts messages has to clear it first.
    QStringList FMessages;

    // A null array leaves the path absent, while an empty one that is not null creates an empty
    // file. A failed check in here returns from Place only: the test is marked as failed, but its
    // caller runs on.
    static void Place(const QString& path, const QByteArray& content)
    {
        if (content == AsDirectory) {
            QVERIFY(QDir().mkpath(path));
        } else if (content == AsFifo) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (!content.isNull()) {
            QVERIFY(WriteFileBytes(path, content));
        }
    }

private slots:
    // Process-wide setup that the later tests rely on: the number and date formats, the
    // configuration directory, the message hook and the tray backend.
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Static, so the directory stays until the process ends and the path put into the
        // environment remains valid for all tests.
        static QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        // Texts are recorded here so that tests can compare them.
        Application::SetMessageBoxHook(
            [this](TMessageKind, const QString&, const QString& text) { FMessages << text; });
        TTrayIcon::SetBackendFactory([] { return std::make_unique<TNoTray>(); });
    }

    void StartsWithOddFiles_data()
    {
        // Rows stream their values in the order of these columns, and QFETCH finds each one by its
        // name and type, so a renamed or retyped column has to change in the test as well.
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QByteArray>("history");
        QTest::addColumn<bool>("unwritableSettings");
        QTest::addColumn<QStringList>("readable"); // history entries that must survive a commit

        // 1 << 20 is 1048576, so this history line is one megabyte of sevens.
        const QByteArray hugeLine(1 << 20, '7');
        // Valid entries stand on both sides of the garbage, but the row only claims that the one
        // after it survives.
        QTest::newRow("garbage") << Garbage(5000, 1)
                                 << QByteArray("1+1\r\n" + Garbage(3000, 2) + "\r\n2*3\r\n") << false
                                 << QStringList { "2*3" };
        // The lengths are given because the data holds zero bytes, at which a plain literal would
        // end. The history is 3 bytes, a line break, "1-1" and a line break: 3 + 2 + 3 + 2 = 10.
        QTest::newRow("binary bytes")
            << QByteArray("\0\0\xff\xfe[Environ]\0\r\nCustomBase=\xff\r\n", 28)
            << QByteArray("\0\x01\x02\r\n1-1\r\n", 10) << false << QStringList { "1-1" };
        // The number in WeekStart has 200000 digits, far beyond any integer type, and the long
        // history line has to come back from the file uncut.
        QTest::newRow("huge lines") << QByteArray("[Environ]\r\nWeekStart=" + QByteArray(200000, '5')
            + "\r\n") << QByteArray("1\r\n" + hugeLine + "\r\n")
                                    << false << QStringList { "1", QString::fromLatin1(hugeLine) };
        // Too big to be read whole, so it is not rewritten either: it stays as it was.
        QTest::newRow("settings file beyond the bound")
            << QByteArray("[Other]\r\n" + QByteArray(2 << 20, 'x') + "\r\n") << QByteArray() << true
            << QStringList {};
        // Neither file can be written here, yet the test expects a single message, the one about
        // the settings.
        QTest::newRow("directories in place of the files")
            << AsDirectory << AsDirectory << true << QStringList {};
        // Opening a FIFO for reading normally blocks until a writer comes, so a start that simply
        // opened the history would hang in this row. The null settings value means that no
        // settings file is placed.
        QTest::newRow("fifo in place of the history") << QByteArray() << AsFifo << false << QStringList {};
        QTest::newRow("no files") << QByteArray() << QByteArray() << false << QStringList {};
    }
    void StartsWithOddFiles()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QByteArray, history);
        QFETCH(bool, unwritableSettings);
        QFETCH(QStringList, readable);

        QTemporaryDir dir;
        const QString programFile = dir.filePath(QStringLiteral("vexa_calc"));
        // An empty file stands in for the program. The literal "" gives an array that is empty but
        // not null, so Place does create it.
        Place(programFile, "");
        Place(dir.filePath(QStringLiteral("vexa_calc.ini")), ini);
        Place(dir.filePath(QStringLiteral("vexa_calc.hst")), history);
        // Messages of the previous row would otherwise be counted in this one.
        FMessages.clear();

        TGlobals globals;
        // The files have to be in place by now, as the windows below are built from what this call
        // finds.
        InitGlobals(globals, programFile.toStdString());
        // The canonical path is compared because the temporary directory may be reached through a
        // symbolic link.
        QCOMPARE(
            QString::fromStdString(globals.DataDir), QDir(dir.path()).canonicalPath() + QLatin1Char('/'));
        TProgramWindows windows(globals);
        windows.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&windows.MainWindow));
        // The accessors return the windows without showing them, so all three have to be hidden
        // right after the start.
        QVERIFY(!windows.Options().isVisible());
        QVERIFY(!windows.Calendar().isVisible());
        QVERIFY(!windows.Chars().isVisible());

        const QString settingsFile = QString::fromStdString(globals.SettingsFileName());
        if (unwritableSettings) {
            // Exactly one message, naming the full path. The whole list is compared, so a second
            // message would fail here too.
            QCOMPARE(FMessages, QStringList { QStringLiteral("Unable to write to %1.").arg(settingsFile) });
            // A directory has no bytes to compare; a file that was too big must still hold exactly
            // what the row put there.
            if (ini != AsDirectory)
                QCOMPARE(ReadFileBytes(settingsFile), ini);
        } else {
            // Joined into one text so that a failure prints the unexpected messages themselves.
            QCOMPARE(FMessages.join(QLatin1Char('|')), QString());
            // The start alone writes the settings, even where no file existed before: nothing has
            // been typed or clicked yet.
            QVERIFY(ReadFileBytes(settingsFile).contains("CalculatorSize=1"));
        }
        // The same size in all rows, so odd settings must not change the window.
        QCOMPARE(windows.MainWindow.size(), QSize(588, 244));

        // It works: an expression is evaluated and committed.
        auto* formula = windows.MainWindow.findChild<QComboBox*>(QStringLiteral("FormulaEdit1"));
        QTest::keyClicks(formula, QStringLiteral("6*7"));
        // Delivers the queued calls at once, without running an event loop; reading the result
        // before this would find the old text.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); // the evaluation waits for it
        QCOMPARE(windows.MainWindow.findChild<QLineEdit*>(QStringLiteral("ResultEdit1"))->text(),
            QStringLiteral("42"));
        // Return commits: the result replaces the typed text, and the expression becomes the last
        // item of the list, which is where the newest entry stands.
        QTest::keyClick(formula, Qt::Key_Return);
        QCOMPARE(formula->currentText(), QStringLiteral("42"));
        QCOMPARE(formula->itemText(formula->count() - 1), QStringLiteral("6*7"));
        // The commit adds no message of its own, not even where the history could not be written.
        QCOMPARE(FMessages.size(), unwritableSettings ? 1 : 0);

        const QString historyFile = QString::fromStdString(globals.HistoryFileName());
        if (history == AsDirectory) {
            QVERIFY(QFileInfo(historyFile).isDir());
        } else if (history == AsFifo) {
            // Whatever another program reads from it is no history to replace.
            struct stat st { };
            // lstat only looks at the directory entry. Opening the FIFO to check it could block
            // the test.
            QCOMPARE(::lstat(historyFile.toLocal8Bit().constData(), &st), 0);
            QVERIFY(S_ISFIFO(st.st_mode));
        } else {
            // Undecodable bytes become replacement characters, which does not affect the ASCII
            // entries looked for.
            const QStringList lines
                = QString::fromUtf8(ReadFileBytes(historyFile)).split(QStringLiteral("\r\n"));
            // Only the first 20 characters go into the failure text, since one of the entries is a
            // megabyte long.
            for (const auto& entry : readable)
                QVERIFY2(lines.contains(entry), qPrintable(entry.left(20)));
            // The file ends with a line break, so splitting leaves an empty last element:
            // "2*3\r\n6*7\r\n" gives "2*3", "6*7" and "", and the newest entry is the last but
            // one.
            QCOMPARE(lines.at(lines.size() - 2), QStringLiteral("6*7"));
        }
    }

    // The secondary windows are built when first asked for, and the calendar still shows
    // the month of the program start.
    void SecondaryWindowsAreBuiltOnFirstUse()
    {
        TFreshStart start;
        TProgramWindows& windows = *start.Windows;
        QVERIFY(QTest::qWaitForWindowExposed(&windows.MainWindow));
        // These searches have to come before any accessor call, as asking for a window is enough
        // to build it.
        QVERIFY(windows.MainWindow.findChildren<TYearForm*>().isEmpty());
        QVERIFY(windows.MainWindow.findChildren<TOptionsDlg*>().isEmpty());

        QTest::mouseClick(
            windows.MainWindow.findChild<QWidget*>(QStringLiteral("SpeedButton23")), Qt::LeftButton);
        // The accessor returns the calendar the click built: there is still only one child of that
        // type, and it is already visible, which the accessor alone would not make it.
        TYearForm& calendar = windows.Calendar();
        QCOMPARE(windows.MainWindow.findChildren<TYearForm*>().size(), 1);
        QVERIFY(calendar.isVisible());
        QCOMPARE(calendar.pos(), windows.MainWindow.pos() + QPoint(30, 30));
        QCOMPARE(calendar.findChild<QLabel*>(QStringLiteral("YearLabel"))->text(),
            QStringLiteral("Year %1").arg(QDate::currentDate().year()));
        // Counted before Chars() is called, so the form exists by now without having been shown.
        QCOMPARE(windows.MainWindow.findChildren<TCharsForm*>().size(), 1);
        QVERIFY(!windows.Chars().isVisible());
    }

    // The options command runs the dialog; only OK saves the settings.
    void OptionsCommandSavesOnlyOnOk()
    {
        TFreshStart start;
        TProgramWindows& windows = *start.Windows;
        QVERIFY(QTest::qWaitForWindowExposed(&windows.MainWindow));
        const QString ini = QString::fromStdString(start.Globals.SettingsFileName());
        auto* optionsBtn = windows.MainWindow.findChild<QWidget*>(QStringLiteral("OptionsBtn"));
        // The start has already written the file, so it must be removed before each pass to tell
        // whether the dialog saved.
        QVERIFY(QFile::exists(ini));
        for (const bool ok : { false, true }) {
            QFile::remove(ini);
            // Set up before the click, because the click does not return until the modal dialog
            // closes. The zero timer fires inside the dialog's own event loop and closes it from
            // there.
            QTimer::singleShot(0, [&windows, ok] {
                QVERIFY(QApplication::activeModalWidget() == &windows.Options());
                ok ? windows.Options().accept() : windows.Options().reject();
            });
            QTest::mouseClick(optionsBtn, Qt::LeftButton);
            // Cancelling leaves the file missing, and accepting writes it again.
            QCOMPARE(QFile::exists(ini), ok);
        }
        // After the dialog the focus is back in the formula, ready for typing.
        QCOMPARE(windows.MainWindow.focusWidget(),
            windows.MainWindow.findChild<QWidget*>(QStringLiteral("FormulaEdit1")));
    }

    // --help and --version answer without a display; the toolkit's own options still work,
    // and what is left over is a usage error.
    void CommandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("display");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        // An empty out or err is no demand for silence in itself; the checks at the end of
        // CommandLine define what it means.
        QTest::addColumn<QString>("err");
        QTest::newRow("help without a display")
            << QStringList { "--help" } << false << 0 << "Usage: vexa_calc [OPTION]..."
            << "";
        QTest::newRow("version without a display")
            << QStringList { "--version" } << false << 0 << "vexa_calc (Vexa Calculator) 1.02\n"
            << "";
        // The toolkit takes "-platform offscreen" out of the arguments first, so --version is
        // still recognised behind it.
        QTest::newRow("version after a toolkit option")
            << QStringList { "-platform", "offscreen", "--version" } << false << 0 << "1.02"
            << "";
        // The expected text spans two lines: the usage has to follow the complaint directly.
        QTest::newRow("unknown option") << QStringList { "--bogus" } << true << 2 << ""
                                        << "vexa_calc: unknown option --bogus\nUsage: vexa_calc [OPTION]...";
        QTest::newRow("unknown after a toolkit option")
            << QStringList { "-platform", "offscreen", "-x" } << false << 2 << ""
            << "unknown option -x";
        QTest::newRow("argument") << QStringList { "1+1" } << true << 2 << ""
                                  << "unexpected argument 1+1";
    }
    void CommandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, display);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QTemporaryDir dir;
        QProcess process;
        // Built from nothing instead of from the system environment, so no display variable of the
        // test's own session reaches the program. Only rows with display set get a platform to run
        // on.
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("HOME"), dir.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        if (display)
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(VEXA_BIN_DIR "/vexa_calc"), arguments);
        // A program that accepted a wrong argument and opened its window would stay up and fail
        // here after ten seconds.
        QVERIFY(process.waitForFinished(10000));
        // Checked first because the exit code means nothing after a crash.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), status);
        const QString stdOut = QString::fromUtf8(process.readAllStandardOutput());
        const QString stdErr = QString::fromUtf8(process.readAllStandardError());
        // Where standard output is expected, standard error has to stay empty. An empty out is
        // contained in any text, so error rows pass this check unexamined.
        QVERIFY2(stdOut.contains(out) && (out.isEmpty() || stdErr.isEmpty()), qPrintable(stdOut + stdErr));
        // Without an expected error the program must have printed something; otherwise the error
        // text has to appear on standard error.
        QVERIFY2(err.isEmpty() ? stdOut.size() > 0 : stdErr.contains(err), qPrintable(stdErr));
    }

    // The real program, started as a user would, stays up and writes its settings beside itself.
    void ProgramStarts()
    {
        QTemporaryDir dir;
        const QString program = dir.filePath(QStringLiteral("vexa_calc"));
        // Run from a copy, as the settings are written beside the program and would otherwise land
        // in the build directory.
        QVERIFY(QFile::copy(QStringLiteral(VEXA_BIN_DIR "/vexa_calc"), program));
        QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
        QProcess process;
        // Unlike CommandLine, this keeps the system environment, as a user's start would, and
        // redirects only the platform and the two configuration paths.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("HOME"), dir.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        process.setProcessEnvironment(environment);
        process.start(program, {});
        QVERIFY(process.waitForStarted());
        const QString ini = dir.filePath(QStringLiteral("vexa_calc.ini"));
        // The file appears before the program is necessarily idle, so its content is read only
        // after the wait below.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(ini), 10000);
        // Up and idle: its main thread waits in its event loop.
        const QString syscall = QStringLiteral("/proc/%1/syscall").arg(process.processId());
        QTRY_VERIFY_WITH_TIMEOUT(WaitsForEvents(ReadFileBytes(syscall)), 10000);
        // A program that wrote its settings and then exited would have passed the file check, but
        // not this one.
        QCOMPARE(process.state(), QProcess::Running);
        QVERIFY(ReadFileBytes(ini).contains("CalculatorSize=1"));
        // Sends SIGTERM. Only the end within five seconds is checked, not the exit status.
        process.terminate();
        QVERIFY(process.waitForFinished(5000));
    }
};

// Creates the application object and runs the slots. The include after it brings in the moc
// output, which a class with Q_OBJECT declared in a source file needs.
QTEST_MAIN(TStartupTest)
#include "startup_test.moc"
