// SPDX-License-Identifier: MIT
// The help viewer: opening at a topic, moving between topics, links, unreadable files, the shipped document.
#include "platform/application.h"
#include "platform/helpviewer.h"
#include "tests/support/qtestfiles.h"

#include <QAccessible>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// Drives the help window from outside through ShowHelp and then inspects it by looking up widgets
// by object name. A generated document with three topics serves the navigation tests, a small
// document rewritten for each row serves the picture tests, and the shipped document is checked
// for broken links and rendered. Message boxes and links handed to the desktop are caught by hooks
// set in initTestCase and collected in lists, which init empties before each test or data row.
// cleanup deletes the window afterwards, so the next row starts without history or loaded
// pictures.
const QString ShippedHelp = QStringLiteral(VEXA_TEST_DATA_DIR "/../../help/vexa_calc.hlp");

// The window is looked up afresh at each call rather than kept, as cleanup and one of the tests
// delete it. Gives null when there is none.
QWidget* Viewer()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("HelpViewer"))
            return widget;
    return nullptr;
}

// Hidden windows count too, because topLevelWidgets lists them as well. The comparison adds 1 for
// a match and 0 otherwise.
int ViewerCount()
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += widget->objectName() == QLatin1String("HelpViewer");
    return count;
}

// Needs an open viewer: the result of Viewer() is used without a null test, so call ShowHelp
// first.
QTextBrowser* Browser()
{
    return Viewer()->findChild<QTextBrowser*>(QStringLiteral("HelpText"));
}

// The heading at the top of the visible part of the text.
QString TopicAtTop()
{
    // The point is in viewport coordinates, a little inside the top left corner. cursorForPosition
    // gives the nearest text position, so it needn't hit a letter.
    return Browser()->cursorForPosition(QPoint(8, 4)).block().text();
}

// Three topics, each followed by enough text that scrolling to the next one is visible.
QString FixtureDocument()
{
    QString filler;
    for (int line = 0; line < 80; ++line)
        filler += QStringLiteral("<p>Filler line %1.</p>\n").arg(line);
    // One arg call fills in all three %1 places, as QString::arg replaces every occurrence of the
    // lowest numbered marker.
    return QStringLiteral("<html><body>"
                          "<h1><a name=\"context-15\">Topic contents</a></h1>"
                          "<p><a href=\"#context-20\">twenty</a> <a href=\"#context-30\">thirty</a></p>%1"
                          "<h2><a name=\"context-20\">Topic twenty</a></h2>%1"
                          "<h2><a name=\"context-30\">Topic thirty</a></h2>%1"
                          "</body></html>")
        .arg(filler);
}

// A picture the document names, as the browser holds it after showing the document.
QImage LoadedImage(const QString& source)
{
    // A document may hold a picture as raw bytes, a pixmap or an image, so all three forms are
    // turned into a QImage. A picture that was not loaded ends as a null image, which is what the
    // caller tests for.
    const QVariant data = Browser()->document()->resource(QTextDocument::ImageResource, QUrl(source));
    if (data.userType() == QMetaType::QByteArray)
        return QImage::fromData(data.toByteArray());
    if (data.userType() == QMetaType::QPixmap)
        return data.value<QPixmap>().toImage();
    return data.value<QImage>();
}

} // namespace

class THelpViewerTest : public QObject {
    Q_OBJECT

public slots:
    // Called by name through QDesktopServices, so it has to be a slot. It is public because Qt
    // Test runs private slots as tests.
    void OpenUrl(const QUrl& url) { FOpenedUrls << url; }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void OpensAtTheContextsTopic_data();
    void OpensAtTheContextsTopic();
    void MovesBetweenTopicsWithLinksListAndHistory();
    void FollowsOnlyLinksIntoTheDocument_data();
    void FollowsOnlyLinksIntoTheDocument();
    void LoadsOnlyRegularFilesFromItsOwnDirectory_data();
    void LoadsOnlyRegularFilesFromItsOwnDirectory();
    void UnreadableFileGivesMessageNamingIt_data();
    void UnreadableFileGivesMessageNamingIt();
    void ShippedDocumentLinksResolveAndRender();
    void ReadByKeysAsADocument();

private:
    void ShowFixture(int context);

    QTemporaryDir FDir;
    QString FFixture;
    QString FPictures; // a document in a directory of its own, naming a picture in or out of it
    // Filled by the message box hook with the kind and the text; the title is dropped.
    QList<QPair<TMessageKind, QString>> FMessages;
    QList<QUrl> FOpenedUrls;
};

void THelpViewerTest::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(FDir.isValid());
    FFixture = FDir.filePath(QStringLiteral("vexa_calc.hlp"));
    QVERIFY(WriteFileBytes(FFixture, FixtureDocument().toUtf8()));

    // FDir/outside.png, FDir/help2/x.png, and in FDir/help/ the document, a good picture, a link to it, a
    // link out, a FIFO and a picture padded past the size cap.
    QImage picture(12, 7, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString help = FDir.filePath(QStringLiteral("help"));
    QVERIFY(QDir().mkpath(help));
    QVERIFY(picture.save(FDir.filePath(QStringLiteral("outside.png"))));
    QVERIFY(picture.save(help + "/good.png"));
    QVERIFY(QDir().mkpath(help + "2"));
    QVERIFY(picture.save(help + "2/x.png"));
    QVERIFY(QFile::link(help + "/good.png", help + "/alias.png"));
    QVERIFY(QFile::link(FDir.filePath(QStringLiteral("outside.png")), help + "/linkout.png"));
    QCOMPARE(::mkfifo(QFile::encodeName(help + "/fifo.png").constData(), 0600), 0);
    QVERIFY(QFile::copy(help + "/good.png", help + "/big.png"));
    QVERIFY(WriteFileBytes(help + "/notapicture.png", "text"));
    QFile big(help + "/big.png");
    QVERIFY(big.resize(8 * 1024 * 1024 + 1)); // the picture stays readable: the padding follows its end
    FPictures = help + "/pictures.hlp";
    // Were /dev/zero read, the test would fail at this bound instead of taking the machine's memory.
#if !defined(__SANITIZE_ADDRESS__)
    const rlimit memory { rlim_t(4) << 30, rlim_t(4) << 30 };
    QCOMPARE(::setrlimit(RLIMIT_AS, &memory), 0);
#endif

    Application::SetMessageBoxHook([this](TMessageKind kind, const QString&, const QString& text) {
        FMessages.append({ kind, text });
    });
    for (const char* scheme : { "http", "https", "mailto" })
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "OpenUrl");
}

void THelpViewerTest::cleanupTestCase()
{
    for (const char* scheme : { "http", "https", "mailto" })
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    Application::ResetMessageBoxHook();
}

void THelpViewerTest::init()
{
    FMessages.clear();
    FOpenedUrls.clear();
}

void THelpViewerTest::cleanup()
{
    // Also right for a test that opened no window, since deleting a null pointer does nothing.
    delete Viewer();
}

void THelpViewerTest::ShowFixture(int context)
{
    ShowHelp(FFixture, context, nullptr);
    QVERIFY(Viewer());
    // Text positions and scrolling mean something only once the window is laid out and shown, so
    // the tests wait for that before they look at the top topic.
    QVERIFY(QTest::qWaitForWindowExposed(Viewer()));
}

void THelpViewerTest::OpensAtTheContextsTopic_data()
{
    QTest::addColumn<int>("context");
    QTest::addColumn<QString>("anchor");
    QTest::addColumn<QString>("topic");
    QTest::newRow("contents") << 15 << "context-15"
                              << "Topic contents";
    QTest::newRow("middle topic") << 20 << "context-20"
                                  << "Topic twenty";
    // The fixture has no anchor context-999, so the viewer has to fall back to context-15.
    QTest::newRow("unknown context shows contents") << 999 << "context-15"
                                                    << "Topic contents";
}

void THelpViewerTest::OpensAtTheContextsTopic()
{
    QFETCH(int, context);
    QFETCH(QString, anchor);
    QFETCH(QString, topic);
    ShowFixture(context);
    QCOMPARE(Viewer()->windowTitle(), QStringLiteral("Vexa Calculator Help"));
    QVERIFY(Viewer()->isVisible());
    QCOMPARE(Browser()->source().fragment(), anchor);
    QTRY_COMPARE(TopicAtTop(), topic);
    auto* topics = Viewer()->findChild<QListWidget*>(QStringLiteral("HelpTopics"));
    QCOMPARE(topics->count(), 3);
    QCOMPARE(topics->selectedItems().size(), 1);
    QCOMPARE(topics->selectedItems().first()->text(), topic);
}

void THelpViewerTest::MovesBetweenTopicsWithLinksListAndHistory()
{
    ShowFixture(15);
    auto* back = Viewer()->findChild<QPushButton*>(QStringLiteral("BackBtn"));
    auto* forward = Viewer()->findChild<QPushButton*>(QStringLiteral("ForwardBtn"));
    auto* topics = Viewer()->findChild<QListWidget*>(QStringLiteral("HelpTopics"));
    QVERIFY(!back->isEnabled());

    emit Browser()->anchorClicked(QUrl(QStringLiteral("#context-30")));
    QTRY_COMPARE(TopicAtTop(), QStringLiteral("Topic thirty"));
    QCOMPARE(topics->selectedItems().first()->text(), QStringLiteral("Topic thirty"));

    QTest::mouseClick(back, Qt::LeftButton);
    QTRY_COMPARE(TopicAtTop(), QStringLiteral("Topic contents"));
    QVERIFY(forward->isEnabled());
    QTest::mouseClick(forward, Qt::LeftButton);
    QTRY_COMPARE(TopicAtTop(), QStringLiteral("Topic thirty"));

    QListWidgetItem* twenty = topics->item(1);
    QTest::mouseClick(topics->viewport(), Qt::LeftButton, {}, topics->visualItemRect(twenty).center());
    QTRY_COMPARE(TopicAtTop(), QStringLiteral("Topic twenty"));

    // A second request reuses the one window and moves it to the asked topic.
    ShowHelp(FFixture, 15, nullptr);
    QCOMPARE(ViewerCount(), 1);
    QTRY_COMPARE(TopicAtTop(), QStringLiteral("Topic contents"));
}

void THelpViewerTest::FollowsOnlyLinksIntoTheDocument_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("handedToDesktop");
    QTest::newRow("web page") << "https://example.org/calc" << true;
    QTest::newRow("plain web page") << "http://example.org/" << true;
    QTest::newRow("mail") << "mailto:someone@example.org" << true;
    // A link with no scheme that names another file is dropped: the page stays and the desktop
    // isn't asked.
    QTest::newRow("other local file") << "other.html" << false;
    QTest::newRow("other scheme") << "ftp://example.org/file" << false;
}

void THelpViewerTest::FollowsOnlyLinksIntoTheDocument()
{
    QFETCH(QString, link);
    QFETCH(bool, handedToDesktop);
    // Starting at topic twenty and not at the contents makes an unwanted jump to the top of the
    // document visible.
    ShowFixture(20);
    const QUrl before = Browser()->source();
    emit Browser()->anchorClicked(QUrl(link));
    QCOMPARE(Browser()->source(), before);
    QCOMPARE(TopicAtTop(), QStringLiteral("Topic twenty"));
    // The exact count also catches a link that is handed over twice.
    QCOMPARE(FOpenedUrls.size(), handedToDesktop ? 1 : 0);
    if (handedToDesktop)
        QCOMPARE(FOpenedUrls.first(), QUrl(link));
}

void THelpViewerTest::LoadsOnlyRegularFilesFromItsOwnDirectory_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("loads");
    QTest::newRow("picture beside the document") << "good.png" << true;
    QTest::newRow("link to a picture beside it") << "alias.png" << true;
    QTest::newRow("link out of the directory") << "linkout.png" << false;
    QTest::newRow("over the size cap") << "big.png" << false;
    QTest::newRow("dot-dot out of the directory") << "../outside.png" << false;
    QTest::newRow("sibling directory sharing the name's start") << "../help2/x.png" << false;
    QTest::newRow("absolute path outside")
        << QUrl::fromLocalFile(FDir.filePath("outside.png")).toString() << false;
    QTest::newRow("remote") << "http://127.0.0.1:9/remote.png" << false;
    QTest::newRow("device") << "file:///dev/zero" << false;
    QTest::newRow("FIFO") << "fifo.png" << false;
    // The working directory holds outside.png: were the refused name opened there, it
    // would be the picture shown.
    QTest::newRow("picture only in the working directory") << "outside.png" << false;
    QTest::newRow("no picture in it") << "notapicture.png" << false;
}

void THelpViewerTest::LoadsOnlyRegularFilesFromItsOwnDirectory()
{
    QFETCH(QString, source);
    QFETCH(bool, loads);
    QFile document(FPictures);
    QVERIFY(document.open(QIODevice::WriteOnly | QIODevice::Truncate));
    document.write(
        QStringLiteral("<html><body><h1><a name=\"context-15\">Picture</a></h1><p><img src=\"%1\"></p>"
                       "</body></html>")
            .arg(source)
            .toUtf8());
    document.close();
    const QString workingDirectory = QDir::currentPath();
    QVERIFY(QDir::setCurrent(FDir.path()));
    ShowHelp(FPictures, 15, nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(Viewer()));
    // Laid out and painted: every picture looked up, and what was opened is on screen.
    const QImage shot = Viewer()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(QDir::setCurrent(workingDirectory));
    bool red = false;
    for (int y = 0; y < shot.height() && !red; ++y)
        for (int x = 0; x < shot.width() && !red; ++x)
            red = shot.pixel(x, y) == qRgb(255, 0, 0);
    QCOMPARE(red, loads);
    QVERIFY(FMessages.isEmpty());
    // A refused picture shows as a transparent pixel at most.
    const QImage image = LoadedImage(source);
    QCOMPARE(image.size() == QSize(12, 7), loads);
    if (!loads && !image.isNull())
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
}

void THelpViewerTest::UnreadableFileGivesMessageNamingIt_data()
{
    QTest::addColumn<QString>("fileName");
    // Path of a directory to create before the call, or empty when the row needs none.
    QTest::addColumn<QString>("makeDirectory");
    const QString dir = FDir.path();
    QTest::newRow("missing") << dir + "/absent/vexa_calc.hlp" << QString();
    QTest::newRow("directory in its place") << dir + "/dir/vexa_calc.hlp" << dir + "/dir/vexa_calc.hlp";
    // The fixture is a regular file, so nothing can stand below it; this holds for root too.
    QTest::newRow("parent is a file") << FFixture + "/vexa_calc.hlp" << QString();
}

void THelpViewerTest::UnreadableFileGivesMessageNamingIt()
{
    QFETCH(QString, fileName);
    QFETCH(QString, makeDirectory);
    if (!makeDirectory.isEmpty())
        QVERIFY(QDir().mkpath(makeDirectory));
    ShowHelp(fileName, 15, nullptr);
    QCOMPARE(FMessages.size(), 1);
    QCOMPARE(FMessages.first().first, mkError);
    QVERIFY2(FMessages.first().second.contains(fileName), qPrintable(FMessages.first().second));
    // Both outcomes are accepted after a failure: no window at all, or one that isn't shown.
    QVERIFY(!Viewer() || !Viewer()->isVisible());
}

void THelpViewerTest::ShippedDocumentLinksResolveAndRender()
{
    QFile file(ShippedHelp);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // Collects the anchor names in a set first, so that a link may point forwards or backwards in
    // the text. Names that occur twice count once, which matters for the comparison with the topic
    // list below.
    QSet<QString> names;
    for (const auto& match : QRegularExpression(QStringLiteral("name=\"([^\"]+)\"")).globalMatch(text))
        names << match.captured(1);
    QVERIFY(names.contains(QStringLiteral("context-15")));
    for (const auto& match : QRegularExpression(QStringLiteral("href=\"#([^\"]+)\"")).globalMatch(text))
        QVERIFY2(names.contains(match.captured(1)), qPrintable("broken link #" + match.captured(1)));

    ShowHelp(ShippedHelp, 15, nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(Viewer()));
    QVERIFY(FMessages.isEmpty());
    auto* topics = Viewer()->findChild<QListWidget*>(QStringLiteral("HelpTopics"));
    // Every distinct name attribute must have its entry in the list, so a new anchor in the
    // document that isn't a topic would fail here.
    QCOMPARE(topics->count(), names.size());
    QVERIFY(Viewer()->grab().save(QStringLiteral(VEXA_SCREENSHOT_DIR "/help.png")));
    // The window is still open from the first call and is moved to context-40, so the second
    // picture shows another topic.
    ShowHelp(ShippedHelp, 40, nullptr);
    QTRY_COMPARE(Browser()->source().fragment(), QStringLiteral("context-40"));
    QVERIFY(Viewer()->grab().save(QStringLiteral(VEXA_SCREENSHOT_DIR "/help_operators.png")));

    // Under a dark desktop palette the page keeps its dark text on white.
    delete Viewer();
    const QPalette saved = QApplication::palette();
    QPalette dark(QColor(50, 50, 50), QColor(30, 30, 30));
    dark.setColor(QPalette::Base, QColor(25, 25, 25));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    QApplication::setPalette(dark);
    ShowHelp(ShippedHelp, 15, nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(Viewer()));
    QVERIFY(Viewer()->grab().save(QStringLiteral(VEXA_SCREENSHOT_DIR "/help_dark_palette.png")));
    QImage page(Browser()->viewport()->size(), QImage::Format_RGB32);
    Browser()->viewport()->render(&page);
    // The palette belongs to the whole application. It is put back before the comparisons, since a
    // failed QCOMPARE returns at once and would leave the dark colours behind.
    QApplication::setPalette(saved);
    // Takes a pixel 5 in from the bottom right corner, near the edge of the page, to read the
    // background colour. The dark palette's base would give 25, 25, 25 here.
    QCOMPARE(QColor(page.pixel(page.width() - 5, page.height() - 5)), QColor(Qt::white));
    // Lightness runs from 0 to 255. The dark palette's text colour has 230 and would fail the
    // bound of 80.
    QCOMPARE(Browser()->palette().color(QPalette::Text).lightness() < 80, true);
}

QTEST_MAIN(THelpViewerTest)
#include "helpviewer_test.moc"

// Opened, the text has the focus with its caret at the topic, and a screen reader reads it as
// a document, line by line; Tab goes from link to link and Enter follows one, the caret at
// its topic. The topic shown becomes the list's current item once the list has the focus.
void THelpViewerTest::ReadByKeysAsADocument()
{
    ShowFixture(20);
    Viewer()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Viewer()));
    QTextBrowser* browser = Browser();
    QCOMPARE(QApplication::focusWidget(), browser);
    QAccessibleInterface* document = QAccessible::queryAccessibleInterface(browser);
    QCOMPARE(document->role(), QAccessible::Document);
    QAccessibleTextInterface* text = document->textInterface();
    QVERIFY(text);
    int start = -1;
    int end = -1;
    QCOMPARE(text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end),
        QStringLiteral("Topic twenty\n"));
    QTest::keyClick(browser, Qt::Key_Down);
    QCOMPARE(text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end),
        QStringLiteral("Filler line 0.\n"));
    QCOMPARE(text->textAfterOffset(start, QAccessible::LineBoundary, &start, &end),
        QStringLiteral("Filler line 1.\n"));
    QCOMPARE(text->textBeforeOffset(start, QAccessible::LineBoundary, &start, &end),
        QStringLiteral("Filler line 0.\n"));

    auto* topics = Viewer()->findChild<QListWidget*>(QStringLiteral("HelpTopics"));
    topics->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(topics->currentRow(), 1);
    QTest::keyClick(topics, Qt::Key_Down);
    QTest::keyClick(topics, Qt::Key_Return);
    QTRY_COMPARE(TopicAtTop(), QStringLiteral("Topic thirty"));

    // A paragraph wider than the view is read as the lines it is laid out in.
    browser->setPlainText(QString(40, QLatin1Char('x')).append(QLatin1Char(' ')).repeated(20));
    const QString first = text->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
    QCOMPARE(start, 0);
    QVERIFY(end > 0 && end < text->characterCount());
    QCOMPARE(first, text->text(0, end));
    QVERIFY(!first.contains(QLatin1Char('\n')));
    delete Viewer();

    ShowFixture(15);
    Viewer()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Viewer()));
    browser = Browser();
    QTest::keyClick(browser, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), browser);
    QCOMPARE(browser->textCursor().selectedText(), QStringLiteral("twenty"));
    QTest::keyClick(browser, Qt::Key_Tab);
    QCOMPARE(browser->textCursor().selectedText(), QStringLiteral("thirty"));
    QTest::keyClick(browser, Qt::Key_Return);
    QTRY_COMPARE(TopicAtTop(), QStringLiteral("Topic thirty"));
    QCOMPARE(QApplication::focusWidget(), browser);
    // The caret moved by no key of its own: the topic is said.
    QCOMPARE(Viewer()->findChild<QWidget*>(QStringLiteral("Announcer"))->accessibleName(),
        QStringLiteral("Topic thirty"));
    QCOMPARE(browser->textCursor().block().text(), QStringLiteral("Topic thirty"));
    // No link follows, nor a heading's name: Tab leaves the text instead of starting over.
    QTest::keyClick(browser, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("BackBtn"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), browser);
    // Backwards it stops at links only, and leaves the text before the first.
    QStringList stops;
    for (int key = 0; key < 4 && QApplication::focusWidget() == browser; ++key) {
        QTest::keyClick(browser, Qt::Key_Backtab, Qt::ShiftModifier);
        if (QApplication::focusWidget() == browser)
            stops << browser->textCursor().selectedText();
    }
    QVERIFY(QApplication::focusWidget() != browser);
    // Every link on the way, those that do not start their paragraph too.
    QCOMPARE(stops, QStringList({ "thirty", "twenty" }));
}
