// SPDX-License-Identifier: MIT
// The about box: picture, name and version, credit line, the two links and the mail line.
#include "tools/about.h"

#include "platform/application.h"
#include "platform/appicon.h"
#include "platform/clickfilter.h"
#include "platform/colours.h"
#include "platform/keyboardlink.h"
#include "platform/mirror.h"
#include "platform/shadowlabel.h"
#include "platform/fonts.h"
#include "version.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>

// Builds a fixed-size modal dialog from hand-placed controls and passes clicks on its picture,
// home page caption and mail line to GoToWeb1. ShowAboutBox keeps the box on the stack, and the
// constructor creates the controls before it connects them, because the click filters need
// existing labels. The two page links carry their address in the tool tip, which the click
// handlers read back, so changing a tool tip changes the page opened. The page and mail paths both
// ask for a browser first and show the same message when there is none.
const QString TAboutBox::MakerAddress = QStringLiteral("vexa@example.org");
const QString TAboutBox::ProgramAddress = QStringLiteral("calc@example.org");
const QString TAboutBox::MakerHomePage = QStringLiteral("https://www.example.org/");
const QString TAboutBox::ProgramPage = QStringLiteral("https://www.example.org/calculator/");

namespace {

// The panel ends at 10 + 375 = 385 across and 8 + 140 = 148 down, and the button ends at 158 + 26
// = 184, so both fit inside these limits.
constexpr int ClientWidth = 396;
constexpr int ClientHeight = 191;
// Layout units of the picture, not image pixels. The label shows it at 198 by 90, nearly the same
// proportions, so the scaling does not visibly distort it.
constexpr int PictureWidth = 243;
constexpr int PictureHeight = 110;

// The macro only marks the text for the translation tools. The lookup happens where the message is
// shown, and must name the same context, TAboutBox.
const char* const NoBrowserMessage = QT_TRANSLATE_NOOP("TAboutBox", "Error: Not found any HTML browser !");

// A panel framed by a lowered outer and a raised inner bevel, one pixel each: the outer
// one dark at the top and left and light at the bottom and right, the inner one the other
// way round. The colours are the classic grey and white, not the style's own, whose dark
// and light on the near-white face of current styles read as one faint grey line.
class TBevelPanel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        static const QColor Shadow(128, 128, 128), Highlight(255, 255, 255);
        QPainter painter(this);
        // The bottom and right lines come second, so the bottom left and top right corner pixels
        // take their colour. QRect corners are inclusive, which keeps the lines inside the widget.
        const auto bevel = [&](QRect r, const QColor& topLeft, const QColor& bottomRight) {
            painter.setPen(topLeft);
            painter.drawLine(r.topLeft(), r.topRight());
            painter.drawLine(r.topLeft(), r.bottomLeft());
            painter.setPen(bottomRight);
            painter.drawLine(r.bottomLeft(), r.bottomRight());
            painter.drawLine(r.topRight(), r.bottomRight());
        };
        bevel(rect(), Shadow, Highlight);
        bevel(rect().adjusted(1, 1, -1, -1), Highlight, Shadow);
    }
};

QIcon CheckMarkIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 128, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // With y growing downwards, the short arm falls to (6.5, 12) and the long one rises to (13,
    // 4). The pen reaches 1.25 beyond the points, so the mark stays inside the 16 pixels.
    painter.drawPolyline(QPolygonF({ { 3, 8.5 }, { 6.5, 12 }, { 13, 4 } }));
    return QIcon(pixmap);
}

// Returns the label it was given, so that it can wrap the creating call. The handlers of both page
// links read the target back from the tool tip.
QLabel* MakeLink(QLabel* label, const QString& target)
{
    label->setCursor(Qt::PointingHandCursor);
    label->setToolTip(target);
    label->setAccessibleDescription(target);
    return label;
}

// The captions with their colons (':' or the full-width one) lined up in the font: each gets
// as many blanks before the blank next to its colon as bring the colon closest to the one
// furthest right. The English captions come lined up and keep their own blanks.
QStringList LinedUpColons(QStringList captions, const QFontMetrics& metrics)
{
    const auto colonAt = [](const QString& caption) {
        for (qsizetype i = 0; i < caption.size(); ++i)
            if (caption[i] == QLatin1Char(':') || caption[i] == QChar(0xFF1A))
                return i;
        return qsizetype(-1);
    };
    int furthest = 0;
    for (const QString& caption : captions)
        if (colonAt(caption) >= 0)
            furthest = std::max(furthest, metrics.horizontalAdvance(caption.left(colonAt(caption))));
    const int blank = std::max(1, metrics.horizontalAdvance(QLatin1Char(' ')));
    for (QString& caption : captions) {
        const qsizetype colon = colonAt(caption);
        if (colon < 0)
            continue;
        const int width = metrics.horizontalAdvance(caption.left(colon));
        const qsizetype blanks = (furthest - width + blank / 2) / blank;
        const qsizetype at = colon > 0 && caption[colon - 1].isSpace() ? colon - 1 : colon;
        caption.insert(at, QString(blanks, QLatin1Char(' ')));
    }
    return captions;
}

// The height of the text's line, with the fallback fonts its characters are drawn in.
int LineHeight(const QFont& font, const QString& text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return qCeil(line.height());
}

} // namespace

void ShowAboutBox(QWidget* parent)
{
    TAboutBox box(parent);
    // The available geometry leaves out task bars and docks. Without a screen the box is not moved
    // and the window system places it.
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        box.move(screen->availableGeometry().center() - box.rect().center());
    // Blocks until the box closes. The result is ignored because the box offers no choice, and the
    // box is destroyed on return.
    box.exec();
}

// CustomizeWindowHint switches off the default title bar extras, so only the title and the close
// button asked for here remain.
TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
            | Qt::MSWindowsFixedSizeDialogHint)
{
    CreateControls();
    ConnectHandlers();
}

QImage TAboutBox::RenderPicture(qreal scale)
{
    // Rounded up so that a fractional scale loses no edge: 1.25 gives 303.75 by 137.5, hence 304
    // by 138 pixels.
    QImage picture(
        qCeil(PictureWidth * scale), qCeil(PictureHeight * scale), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // From here on coordinates are layout units, so the numbers below hold for whatever scale is
    // passed.
    painter.scale(scale, scale);
    QLinearGradient sky(0, 0, 0, PictureHeight);
    sky.setColorAt(0, Colours::Blue);
    sky.setColorAt(1, Colours::Navy);
    // This rectangle is in image pixels and gets scaled again: at scale 2 it overshoots and is
    // clipped at the image edge, while the gradient still spans the 110 layout units.
    painter.fillRect(picture.rect(), sky);
    // Requested at the final pixel size, 176 at scale 2, so drawing it into 88 units does not
    // enlarge it.
    const QImage icon = RenderAppIcon(qCeil(88 * scale));
    painter.drawImage(QRectF(10, 11, 88, 88), icon);

    QFont title = StandInFont(lfSansSerif, 38);
    title.setBold(true);
    painter.setFont(title);
    // The dark copy lies two units right of and below the bright one. It must be drawn first to
    // appear as its shadow.
    painter.setPen(QColor(0, 0, 64));
    painter.drawText(QRect(110, 14, 130, 50), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Vexa"));
    painter.setPen(QColor(0, 255, 255));
    painter.drawText(QRect(108, 12, 130, 50), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Vexa"));
    // The text measured here must be the one drawn below. The limit of 128 leaves two units spare
    // in the rectangle of 130.
    painter.setFont(
        //: Drawn under "Vexa" in the About box's picture, at most 128 pixels wide
        FitFont(StandInFont(lfSansSerif, 20), QCoreApplication::translate("TAboutBox", "Calculator"), 128));
    painter.setPen(Qt::white);
    painter.drawText(QRect(110, 62, 130, 30), Qt::AlignLeft | Qt::AlignVCenter,
        QCoreApplication::translate("TAboutBox", "Calculator"));
    return picture;
}

void TAboutBox::CreateControls()
{
    setWindowTitle(QCoreApplication::translate("TAboutBox", "Vexa Calculator  Version %1")
                       .arg(QStringLiteral(VEXA_VERSION)));
    setFixedSize(ClientWidth, ClientHeight);
    setFont(StandInFont(lfSystem, 13));

    Panel1 = new TBevelPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(10, 8, 375, 140);

    ProgramIcon = MakeLink(new QLabel(Panel1), MakerHomePage);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(9, 8, 198, 90);
    ProgramIcon->setScaledContents(true);
    // Drawn larger than the control and scaled down by the label, so it stays sharp also
    // where one pixel of the layout is two of the screen.
    ProgramIcon->setPixmap(QPixmap::fromImage(RenderPicture(std::max(2.0, devicePixelRatioF()))));
    ProgramIcon->setAccessibleName(QCoreApplication::translate("TAboutBox", "Vexa Soft home page"));

    const QString credit
        = QCoreApplication::translate("TAboutBox", "Free software by Vexa Soft, made with Qt");
    rxLabel7 = new QLabel(credit, Panel1);
    rxLabel7->setObjectName(QStringLiteral("rxLabel7"));
    rxLabel7->setGeometry(10, 101, 351, 16);
    rxLabel7->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont creditFont = StandInFont(lfSystem, 13);
    creditFont.setUnderline(true);
    rxLabel7->setFont(FitFont(creditFont, credit, rxLabel7->width()));
    QPalette creditColours = rxLabel7->palette();
    creditColours.setColor(QPalette::WindowText, Colours::Navy);
    rxLabel7->setPalette(creditColours);

    const QString mail
        //: %1 and %2 are two e-mail addresses
        = QCoreApplication::translate("TAboutBox", "e-mail : %1 ,   %2").arg(MakerAddress, ProgramAddress);
    rxLabel1 = new TShadowLabel(mail, Panel1);
    rxLabel1->setObjectName(QStringLiteral("rxLabel1"));
    rxLabel1->setGeometry(13, 120, 348, 13);
    rxLabel1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont mailFont = StandInFont(lfSansSerif, 11);
    mailFont.setBold(true);
    rxLabel1->setFont(FitFont(mailFont, mail, rxLabel1->width() - TShadowLabel::ShadowSize));
    // A line with characters of a taller fallback font (Chinese, Korean) is taller than the
    // sans font's own: the label grows down into the panel's margin to hold it whole.
    if (const int line = LineHeight(rxLabel1->font(), mail); line > rxLabel1->height())
        rxLabel1->resize(rxLabel1->width(), std::min(line, Panel1->height() - 2 - rxLabel1->y()));
    rxLabel1->setCursor(Qt::PointingHandCursor);
    rxLabel1->setToolTip(QCoreApplication::translate("TAboutBox", "Send letter to me .."));
    rxLabel1->setAccessibleName(mail);
    rxLabel1->setAccessibleDescription(rxLabel1->toolTip());

    // One serif size for the three captions, the largest at which the widest fits the panel
    // with the colons lined up.
    //: A link to the program's home page, beside the picture: about 155 pixels
    const QString homeCaption = QCoreApplication::translate("TAboutBox", "Home Page : ...click me ");
    //: One of three lines beside the picture; the program lines up their colons
    const QString programCaption = QCoreApplication::translate("TAboutBox", "Programm   : Calculator");
    //: %1 is the version number
    const QString versionCaption
        = QCoreApplication::translate("TAboutBox", "Version       : %1").arg(QStringLiteral(VEXA_VERSION));
    QFont serif = StandInFont(lfTimesNewRoman, 13);
    QStringList captions;
    for (;;) {
        const QFontMetrics metrics(serif);
        captions = { programCaption, versionCaption, homeCaption };
        if (programCaption != QLatin1String("Programm   : Calculator"))
            captions = LinedUpColons(captions, metrics);
        const int widest = std::max({ metrics.horizontalAdvance(captions[0]),
            metrics.horizontalAdvance(captions[1]), metrics.horizontalAdvance(captions[2]) });
        if (widest <= Panel1->width() - 216 - 4 || serif.pixelSize() <= 6)
            break;
        serif.setPixelSize(serif.pixelSize() - 1);
    }
    const auto makeCaption = [this, &serif](const char* name, const QString& caption, int top) {
        auto* label = new QLabel(caption, Panel1);
        label->setObjectName(QString::fromLatin1(name));
        label->setTextFormat(Qt::PlainText);
        label->setFont(serif);
        label->move(216, top);
        label->adjustSize();
        return label;
    };
    Label1 = makeCaption("Label1", captions[0], 16);
    Label2 = makeCaption("Label2", captions[1], 32);
    Label3 = MakeLink(makeCaption("Label3", captions[2], 52), ProgramPage);
    Label3->setAccessibleName(QCoreApplication::translate("TAboutBox", "Home Page"));

    //: The button that closes the About box
    BitBtn1 = new QPushButton(CheckMarkIcon(), QCoreApplication::translate("TAboutBox", "OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(74, 158, 103, 26);
    BitBtn1->setDefault(true);
    BitBtn1->setFocus();

    GoToWeb1.SetBrowserState(gwMaximized);
    setWindowModality(Qt::ApplicationModal);
    Mirror::MirrorPlaces(this);
}

void TAboutBox::ConnectHandlers()
{
    // The links follow a click, and Enter or Space once Tab has reached them.
    new TClickFilter(ProgramIcon, [this] { ProgramIconClick(); });
    new TClickFilter(Label3, [this] { Label3Click(); });
    new TClickFilter(rxLabel1, [this] { rxLabel1Click(); });
    new TKeyboardLink(ProgramIcon, [this] { ProgramIconClick(); });
    new TKeyboardLink(Label3, [this] { Label3Click(); });
    new TKeyboardLink(rxLabel1, [this] { rxLabel1Click(); });
    // From OK on through the links as they are read: the picture, the home page, the mail.
    setTabOrder(BitBtn1, ProgramIcon);
    setTabOrder(ProgramIcon, Label3);
    setTabOrder(Label3, rxLabel1);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

// Each link opens the very address its tool tip shows.
void TAboutBox::ProgramIconClick()
{
    OpenPage(ProgramIcon->toolTip());
}
void TAboutBox::Label3Click()
{
    OpenPage(Label3->toolTip());
}

void TAboutBox::OpenPage(const QString& address)
{
    if (!GoToWeb1.HasBrowser()) {
        Application::MessageBox(mkPlain, QCoreApplication::translate("TAboutBox", NoBrowserMessage));
        return;
    }
    // OpenUrl takes no argument, so the address has to be stored first.
    GoToWeb1.SetUrl(address);
    GoToWeb1.OpenUrl();
}

void TAboutBox::rxLabel1Click()
{
    if (!GoToWeb1.HasBrowser()) {
        Application::MessageBox(mkPlain, QCoreApplication::translate("TAboutBox", NoBrowserMessage));
        return;
    }
    // Both addresses go into one string, parted by a semicolon, so one letter is addressed to
    // both.
    GoToWeb1.SetEMail(MakerAddress + QStringLiteral("; ") + ProgramAddress);
    GoToWeb1.OpenEMail();
}
