// SPDX-License-Identifier: MIT
// Tests of TGoToWeb: finding the opener on PATH, the mail link, and the start itself with
// the address as one argument.
#include "platform/urllauncher.h"
#include "tests/support/qtestfiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Runs each test against a PATH that holds nothing but a fresh temporary folder, where the test
// writes the fake openers it needs, and with a starter that records the command line instead of
// starting it. The last test puts the real starter back to see what a started program receives.
class TGoToWebTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        FSavedPath = qgetenv("PATH");
        FDir = std::make_unique<QTemporaryDir>();
        QVERIFY(FDir->isValid());
        // PATH is replaced, not extended, so an opener installed on the machine cannot be found
        // and change the result.
        qputenv("PATH", FDir->path().toLocal8Bit());
        // The starter belongs to the class, not to one object, and this one captures the test
        // object, so cleanup() must take it out again. Returning true reports a successful start.
        TGoToWeb::SetStarter([this](const QString& program, const QStringList& arguments) {
            FStarted << (QStringList(program) + arguments);
            return true;
        });
    }

    // Qt Test calls this after each data row, also after a failed one, so the changed PATH and the
    // recorder do not leak into the next.
    void cleanup()
    {
        qputenv("PATH", FSavedPath);
        TGoToWeb::ResetStarter();
        FStarted.clear();
        FDir.reset();
    }

    // The leading column holds the arguments that come before the address: gio needs its
    // subcommand open, the other two take the address directly.
    void openerFoundOnPath_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("leading");
        QTest::newRow("xdg-open first") << QStringList { "gio", "xdg-open" } << "xdg-open" << QStringList();
        QTest::newRow("gio open") << QStringList { "gio", "x-www-browser" } << "gio"
                                  << QStringList { "open" };
        QTest::newRow("browser alternative")
            << QStringList { "x-www-browser" } << "x-www-browser" << QStringList();
    }

    void openerFoundOnPath()
    {
        QFETCH(QStringList, installed);
        QFETCH(QString, program);
        QFETCH(QStringList, leading);
        for (const QString& name : installed)
            QVERIFY(WriteFakeOpener(FDir->path(), name, FDir->filePath("unused")));

        TGoToWeb web;
        QVERIFY(web.HasBrowser());
        web.SetUrl("https://www.example.org/a page");
        QVERIFY(web.OpenUrl());
        QCOMPARE(FStarted.size(), 1);
        // The program is expected with its full path, and the blank in the address as %20, so the
        // address remains one argument.
        QCOMPARE(FStarted[0],
            QStringList(FDir->filePath(program)) + leading
                + QStringList { "https://www.example.org/a%20page" });
    }

    // Both addresses are well formed, so the refusal can only come from the missing opener.
    void nothingOnPathStartsNothing()
    {
        TGoToWeb web;
        QVERIFY(!web.HasBrowser());
        web.SetUrl("https://www.example.org/");
        web.SetEMail("a@example.org");
        QVERIFY(!web.OpenUrl());
        QVERIFY(!web.OpenEMail());
        QVERIFY(FStarted.isEmpty());
    }

    // An opener would read a relative address as a file, and one starting with '-' as an option.
    void relativeAddressRefused_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("option") << "--help";
        QTest::newRow("file name") << "index.html";
        QTest::newRow("empty") << "";
    }

    void relativeAddressRefused()
    {
        QFETCH(QString, address);
        // With an opener present, a refusal must be due to the address.
        QVERIFY(WriteFakeOpener(FDir->path(), "xdg-open", FDir->filePath("unused")));
        TGoToWeb web;
        web.SetUrl(address);
        QVERIFY(!web.OpenUrl());
        QVERIFY(FStarted.isEmpty());
    }

    // Commas and semicolons both part recipients, blanks around them are dropped and empty pieces
    // skipped, so " a,,b; " gives a,b. An empty subject adds no query. In the last row, an
    // unencoded question mark would start the query and turn the rest into a cc field.
    void mailtoLink_data()
    {
        QTest::addColumn<QString>("recipients");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("link");
        QTest::newRow("semicolon and blank") << "a@example.org; b@example.org"
                                             << ""
                                             << "mailto:a@example.org,b@example.org";
        QTest::newRow("commas, stray separators") << " a@example.org,,b@example.org; "
                                                  << ""
                                                  << "mailto:a@example.org,b@example.org";
        QTest::newRow("subject encoded") << "a@example.org"
                                         << "Hi & bye?"
                                         << "mailto:a@example.org?subject=Hi%20%26%20bye%3F";
        QTest::newRow("query characters in an address encoded") << "a?cc=x@example.org"
                                                                << ""
                                                                << "mailto:a%3Fcc%3Dx@example.org";
    }

    void mailtoLink()
    {
        QFETCH(QString, recipients);
        QFETCH(QString, subject);
        QFETCH(QString, link);
        QCOMPARE(TGoToWeb::MailtoLink(recipients, subject), link);
    }

    // The real start: the address reaches the program as one argument, untouched by a shell.
    void startsDetachedWithOneArgument()
    {
        // Drops the recorder that init() has set, so that OpenEMail really starts the fake opener,
        // which leaves its arguments in the file.
        TGoToWeb::ResetStarter();
        const QString out = FDir->filePath("arguments.txt");
        QVERIFY(WriteFakeOpener(FDir->path(), "xdg-open", out));
        TGoToWeb web;
        // A shell would run the $(id) part; here it must arrive as plain text, percent-encoded as
        // %24%28id%29.
        web.SetEMail("a@example.org; b$(id)@example.org");
        QVERIFY(web.OpenEMail());
        // The program runs detached and OpenEMail does not wait for it, so the test polls for its
        // file.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out), 10000);
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()),
            QStringLiteral("mailto:a@example.org,b%24%28id%29@example.org\n"));
    }

private:
    QByteArray FSavedPath;
    std::unique_ptr<QTemporaryDir> FDir;
    // One entry for each start, the program first and its arguments after it.
    QList<QStringList> FStarted;
};

QTEST_GUILESS_MAIN(TGoToWebTest)
#include "urllauncher_test.moc"
