// SPDX-License-Identifier: MIT
// The help window: one reused browser over the help document, a topic list and back/forward.
#include "platform/helpviewer.h"

#include "platform/accessible.h"
#include "platform/accessibledocument.h"
#include "platform/application.h"
#include "platform/core/safefile.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QKeySequence>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QString>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVariant>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>
#include <optional>

namespace {

// The document marks each topic with <a name="context-N">; N is the number the program asks for.
const QString ContextPrefix = QStringLiteral("context-");
constexpr int ContentsContext = 15;

// The most the viewer reads of the document or of any picture or style sheet it names: the
// shipped document is 40 KB, so this is ample, yet a huge file cannot exhaust memory.
constexpr std::size_t MaxHelpFileBytes = 8u << 20;

QString ContextAnchor(int context)
{
    return ContextPrefix + QString::number(context);
}

// The bytes of a regular file of at most MaxHelpFileBytes; a larger one is refused whole
// rather than cut. A FIFO or a device is never opened, so it cannot hang the program.
std::optional<QByteArray> ReadHelpBytes(const QString& fileName)
{
    const auto bytes = ReadDocumentFile(QFile::encodeName(fileName).toStdString(), MaxHelpFileBytes + 1);
    if (!bytes || bytes->size() > MaxHelpFileBytes)
        return std::nullopt;
    return QByteArray(bytes->data(), qsizetype(bytes->size()));
}

// Reads the document, or returns false with the message for the user.
bool ReadHelpFile(const QString& fileName, QString& text, QString& problem)
{
    const QFileInfo info(fileName);
    if (!info.exists()) {
        problem = QCoreApplication::translate("THelpViewer",
            "The help file \"%1\" was not found. Put %2 beside the program "
            "or reinstall the program.")
                      .arg(fileName, info.fileName());
        return false;
    }
    const auto bytes = ReadHelpBytes(fileName);
    if (!bytes) {
        problem = QCoreApplication::translate("THelpViewer", "The help file \"%1\" cannot be read.")
                      .arg(fileName);
        return false;
    }
    text = QString::fromUtf8(*bytes);
    return true;
}

// The browser loads the document, its pictures and style sheets only from the document's
// own directory (and the directories below it): regular files, each at most
// MaxHelpFileBytes, whose real path after every link and ".." lies in that directory.
// Nothing remote, no device, no FIFO: a refused resource shows as nothing. It gets a
// placeholder of its kind (a transparent pixel, an empty style sheet): for an empty result
// Qt would open the name itself, relative to the working directory, and block on a FIFO.
class THelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    void SetDocumentFile(const QString& fileName) { FDirectory = QFileInfo(fileName).canonicalPath(); }

    // Puts the caret at the start of the anchor's paragraph, where reading the topic begins.
    void MoveCaretToAnchor(const QString& name)
    {
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().anchorNames().contains(name)) {
                    QTextCursor cursor(block);
                    setTextCursor(cursor);
                    return;
                }
    }

    QVariant loadResource(int type, const QUrl& name) override
    {
        const QUrl url = source().resolved(name);
        if (url.isLocalFile() && !FDirectory.isEmpty()) {
            const QString path = QFileInfo(url.toLocalFile()).canonicalFilePath();
            if (path.startsWith(FDirectory + QLatin1Char('/')))
                if (const auto bytes = ReadHelpBytes(path))
                    if (type != QTextDocument::ImageResource || !QImage::fromData(*bytes).isNull())
                        return *bytes;
        }
        // A value, never an empty one: for a null value the document reads the file itself,
        // and for a picture that decodes to nothing the image handler does.
        if (type == QTextDocument::ImageResource) {
            QImage pixel(1, 1, QImage::Format_ARGB32);
            pixel.fill(Qt::transparent);
            return pixel;
        }
        if (type == QTextDocument::StyleSheetResource)
            return QString();
        return QByteArray();
    }

protected:
    // Tab selects the next link, Shift+Tab the one before, and past the last (or the first)
    // the focus goes on to the next control: Qt's own search starts again at the other end,
    // so Tab never left the text. An anchor that only names a place is passed over.
    // Qt tells assistive technology nothing of the link selected, so it is told here, as a
    // move of the caret, on which a screen reader reads what the selection has become. Not as
    // a change of the selection: Orca 48 skips that after a key it does not know to select
    // text, yet keeps the selection as it stands by then, so after a quick second Tab it found
    // nothing new to read at the caret's move.
    bool focusNextPrevChild(bool next) override
    {
        if (!hasFocus())
            return QTextBrowser::focusNextPrevChild(next);
        const QTextCursor before = textCursor();
        for (;;) {
            const int from = textCursor().position();
            if (!QTextBrowser::focusNextPrevChild(next) || !hasFocus()
                || (next ? textCursor().selectionStart() < from : textCursor().selectionEnd() > from)) {
                setTextCursor(before);
                return QWidget::focusNextPrevChild(next);
            }
            // The link's own first character: a cursor's format is that of the character
            // before its position, which going backwards is the one before the link.
            QTextCursor first(document());
            first.setPosition(textCursor().selectionStart() + 1);
            if (!first.charFormat().anchorHref().isEmpty())
                break;
        }
        if (QAccessible::isActive()) {
            QAccessibleTextCursorEvent caret(this, textCursor().position());
            QAccessible::updateAccessibility(&caret);
        }
        return true;
    }

private:
    QString FDirectory;
};

// Makes the list's marked item its current one when the list takes the focus, and tells
// assistive technology of it: Qt tells only of the list, and a screen reader says "list with
// 13 items" and not where in it.
class TCurrentItemTeller : public QObject {
public:
    explicit TCurrentItemTeller(QListWidget* list)
        : QObject(list)
    {
        list->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::FocusIn)
            return false;
        auto* list = static_cast<QListWidget*>(watched);
        const QList<QListWidgetItem*> marked = list->selectedItems();
        // After Qt has told of the list itself taking the focus.
        QMetaObject::invokeMethod(
            list,
            [list, row = marked.isEmpty() ? -1 : list->row(marked.first())] {
                if (!list->hasFocus())
                    return;
                if (row >= 0 && row < list->count() && list->currentRow() != row) {
                    list->setCurrentRow(row);
                    return; // which Qt tells itself, the list having the focus
                }
                if (!QAccessible::isActive() || list->currentRow() < 0)
                    return;
                QAccessibleEvent focus(list, QAccessible::Focus);
                focus.setChild(list->currentRow());
                QAccessible::updateAccessibility(&focus);
            },
            Qt::QueuedConnection);
        return false;
    }
};

class THelpViewer : public QWidget {
public:
    explicit THelpViewer(QWidget* owner);

    // text is the document as read just now; a context it does not hold shows the contents.
    void ShowTopic(const QString& fileName, const QString& text, int context);

private:
    void CreateControls();
    void ConnectHandlers();

    void BrowserAnchorClicked(const QUrl& url);
    void BrowserSourceChanged(const QUrl& url);
    void TopicsItemClicked(QListWidgetItem* item);
    void GoToContext(int context);
    void FillTopics();

    QPushButton* BackBtn = nullptr;
    QPushButton* ForwardBtn = nullptr;
    QPushButton* ContentsBtn = nullptr;
    QListWidget* Topics = nullptr;
    THelpBrowser* Browser = nullptr;
    QString FFileName;
    std::unique_ptr<TAnnouncer> FAnnouncer;
};

THelpViewer::THelpViewer(QWidget* owner)
    : QWidget(owner, Qt::Window)
{
    CreateControls();
    ConnectHandlers();
}

void THelpViewer::CreateControls()
{
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QCoreApplication::translate("THelpViewer", "Vexa Calculator Help"));
    setAccessibleName(windowTitle());
    resize(820, 580);

    BackBtn = new QPushButton(QCoreApplication::translate("THelpViewer", "< &Back"), this);
    BackBtn->setObjectName(QStringLiteral("BackBtn"));
    //: Name for assistive technology of the "< Back" button
    BackBtn->setAccessibleName(QCoreApplication::translate("THelpViewer", "Back"));
    BackBtn->setToolTip(QCoreApplication::translate("THelpViewer", "Back to the previous topic (Alt+Left)"));
    BackBtn->setEnabled(false);

    ForwardBtn = new QPushButton(QCoreApplication::translate("THelpViewer", "&Forward >"), this);
    ForwardBtn->setObjectName(QStringLiteral("ForwardBtn"));
    ForwardBtn->setAccessibleName(QCoreApplication::translate("THelpViewer", "Forward"));
    ForwardBtn->setToolTip(
        QCoreApplication::translate("THelpViewer", "Forward to the next topic (Alt+Right)"));
    ForwardBtn->setEnabled(false);

    ContentsBtn = new QPushButton(QCoreApplication::translate("THelpViewer", "&Contents"), this);
    ContentsBtn->setObjectName(QStringLiteral("ContentsBtn"));
    //: Name for assistive technology of the "Contents" button
    ContentsBtn->setAccessibleName(QCoreApplication::translate("THelpViewer", "Contents"));
    ContentsBtn->setToolTip(QCoreApplication::translate("THelpViewer", "The list of all topics"));

    Topics = new QListWidget(this);
    Topics->setObjectName(QStringLiteral("HelpTopics"));
    Topics->setAccessibleName(QCoreApplication::translate("THelpViewer", "Help topics"));
    new TCurrentItemTeller(Topics);
    FAnnouncer = std::make_unique<TAnnouncer>(this);

    Browser = new THelpBrowser(this);
    Browser->setObjectName(QStringLiteral("HelpText"));
    Browser->setAccessibleName(QCoreApplication::translate("THelpViewer", "Help text"));
    // Every click comes to BrowserAnchorClicked, which decides what may be followed here.
    Browser->setOpenLinks(false);
    // A caret, as in a document: the arrows move it line by line and a screen reader reads
    // the line it comes to; Tab still goes from link to link and Enter follows one.
    Browser->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    ReadAsDocument(Browser);
    // The page is dark text on white; under a dark desktop palette the list marks, the
    // links and whatever the style sheet leaves to the palette would turn light on white.
    {
        QPalette page = Browser->palette();
        for (const auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
            page.setColor(group, QPalette::Base, Qt::white);
            page.setColor(group, QPalette::Text, QColor(26, 26, 26));
            page.setColor(group, QPalette::Link, Qt::blue);
            page.setColor(group, QPalette::LinkVisited, Qt::magenta);
        }
        Browser->setPalette(page);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BackBtn);
    buttons->addWidget(ForwardBtn);
    buttons->addWidget(ContentsBtn);
    buttons->addStretch();

    auto* splitter = new QSplitter(this);
    splitter->addWidget(Topics);
    splitter->addWidget(Browser);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({ 210, 610 });
    splitter->setChildrenCollapsible(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(buttons);
    layout->addWidget(splitter, 1);
}

void THelpViewer::ConnectHandlers()
{
    connect(BackBtn, &QPushButton::clicked, Browser, &QTextBrowser::backward);
    connect(ForwardBtn, &QPushButton::clicked, Browser, &QTextBrowser::forward);
    connect(ContentsBtn, &QPushButton::clicked, this, [this] { GoToContext(ContentsContext); });
    connect(Browser, &QTextBrowser::backwardAvailable, BackBtn, &QPushButton::setEnabled);
    connect(Browser, &QTextBrowser::forwardAvailable, ForwardBtn, &QPushButton::setEnabled);
    connect(Browser, &QTextBrowser::anchorClicked, this, &THelpViewer::BrowserAnchorClicked);
    connect(Browser, &QTextBrowser::sourceChanged, this, &THelpViewer::BrowserSourceChanged);
    connect(Topics, &QListWidget::itemClicked, this, &THelpViewer::TopicsItemClicked);
    connect(Topics, &QListWidget::itemActivated, this, &THelpViewer::TopicsItemClicked);

    connect(new QShortcut(QKeySequence::Back, this), &QShortcut::activated, Browser, &QTextBrowser::backward);
    connect(
        new QShortcut(QKeySequence::Forward, this), &QShortcut::activated, Browser, &QTextBrowser::forward);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
}

void THelpViewer::ShowTopic(const QString& fileName, const QString& text, int context)
{
    if (fileName != FFileName) {
        FFileName = fileName;
        Browser->SetDocumentFile(fileName);
        Browser->clearHistory();
        Topics->clear();
    }
    if (!text.contains(QStringLiteral("name=\"%1\"").arg(ContextAnchor(context))))
        context = ContentsContext;
    GoToContext(context);
    if (Topics->count() == 0)
        FillTopics();
    // The reader starts in the text, at the topic asked for.
    Browser->setFocus(Qt::OtherFocusReason);
    show();
    raise();
    Application::ActivateWindow(this);
}

void THelpViewer::GoToContext(int context)
{
    QUrl url = QUrl::fromLocalFile(FFileName);
    url.setFragment(ContextAnchor(context));
    Browser->setSource(url, QTextDocument::HtmlResource);
}

void THelpViewer::FillTopics()
{
    // A block is one topic entry, named by its first context anchor, whatever else it carries.
    for (QTextBlock block = Browser->document()->begin(); block.isValid(); block = block.next()) {
        QString anchor;
        for (auto it = block.begin(); !it.atEnd() && anchor.isEmpty(); ++it) {
            for (const QString& name : it.fragment().charFormat().anchorNames()) {
                if (name.startsWith(ContextPrefix)) {
                    anchor = name;
                    break;
                }
            }
        }
        if (anchor.isEmpty())
            continue;
        auto* item = new QListWidgetItem(block.text().trimmed(), Topics);
        item->setData(Qt::UserRole, anchor);
    }
    BrowserSourceChanged(Browser->source());
}

void THelpViewer::BrowserAnchorClicked(const QUrl& url)
{
    const QUrl target = Browser->source().resolved(url);
    const QString scheme = target.scheme();
    if (scheme == QLatin1String("file")) {
        // Only topics of this document are shown here; other local files are not opened.
        if (target.adjusted(QUrl::RemoveFragment) == QUrl::fromLocalFile(FFileName))
            Browser->setSource(target, QTextDocument::HtmlResource);
        return;
    }
    // Web pages and mail links belong to the user's own programs, never to this window.
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")
        || scheme == QLatin1String("mailto"))
        QDesktopServices::openUrl(target);
}

// The topic shown is marked in the list; it becomes the list's current item only once the
// list has the focus (TCurrentItemTeller): Qt tells assistive technology that a list's new
// current item has the focus even while the list has none, and a screen reader then follows
// the list and leaves the text that is being read.
void THelpViewer::BrowserSourceChanged(const QUrl& url)
{
    const QString anchor = url.fragment();
    Browser->MoveCaretToAnchor(anchor);
    const QSignalBlocker blocker(Topics);
    Topics->clearSelection();
    for (int row = 0; row < Topics->count(); ++row) {
        if (Topics->item(row)->data(Qt::UserRole).toString() == anchor) {
            if (Topics->hasFocus()) {
                Topics->setCurrentRow(row);
            } else {
                Topics->item(row)->setSelected(true);
                // Followed from the text or by a button: the caret moved without a key that
                // moves it, and a screen reader says nothing of it by itself.
                if (isActiveWindow())
                    FAnnouncer->Announce(Topics->item(row)->text());
            }
            Topics->scrollToItem(Topics->item(row));
            break;
        }
    }
}

void THelpViewer::TopicsItemClicked(QListWidgetItem* item)
{
    QUrl url = QUrl::fromLocalFile(FFileName);
    url.setFragment(item->data(Qt::UserRole).toString());
    Browser->setSource(url, QTextDocument::HtmlResource);
}

} // namespace

void ShowHelp(const QString& helpFileName, int context, QWidget* owner)
{
    const QString fileName = QFileInfo(helpFileName).absoluteFilePath();
    QString text;
    QString problem;
    if (!ReadHelpFile(fileName, text, problem)) {
        Application::MessageBox(mkError, problem);
        return;
    }
    // One window for the whole run; it goes with its owner, so a later call makes a new one.
    static QPointer<THelpViewer> viewer;
    QWidget* const window = owner ? owner->window() : nullptr;
    if (viewer && viewer->parentWidget() != window)
        delete viewer;
    if (!viewer)
        viewer = new THelpViewer(window);
    viewer->ShowTopic(fileName, text, context);
}
