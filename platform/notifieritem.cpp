// SPDX-License-Identifier: MIT
// TNotifierItem: org.kde.StatusNotifierItem at /StatusNotifierItem and its menu at /MenuBar,
// each through an adaptor that only hands the bus's calls on.
#include "platform/notifieritem.h"

#include "platform/application.h"
#include "platform/dbusmenu.h"
#include "platform/popupmenu.h"

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusServiceWatcher>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QtEndian>

namespace {

const QString ItemPath = QStringLiteral("/StatusNotifierItem");
const QString MenuPath = QStringLiteral("/MenuBar");
const QString WatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");

// The static local is initialised on the first call and skipped on later ones, so the types are
// registered once however many items are made. QtDBus can't marshal a type of the program's own
// before this, so the constructor calls it before it makes the adaptors.
void RegisterTypes()
{
    static const bool registered = [] {
        qDBusRegisterMetaType<TNotifierImage>();
        qDBusRegisterMetaType<TNotifierImageList>();
        qDBusRegisterMetaType<TNotifierToolTip>();
        qDBusRegisterMetaType<TDBusMenuLayout>();
        qDBusRegisterMetaType<TDBusMenuItem>();
        qDBusRegisterMetaType<TDBusMenuItemList>();
        qDBusRegisterMetaType<TDBusMenuItemKeys>();
        qDBusRegisterMetaType<TDBusMenuItemKeysList>();
        qDBusRegisterMetaType<TDBusMenuEvent>();
        qDBusRegisterMetaType<TDBusMenuEventList>();
        return true;
    }();
    Q_UNUSED(registered);
}

// A host gives its point in the screen's own pixels, the menu is placed in the toolkit's,
// which differ by the screen's scale (QT_SCALE_FACTOR, or the desktop's); each screen keeps
// its top left corner in both.
QPoint FromScreenPixels(const QPoint& native)
{
    // Tries each screen's rectangle in native pixels. A 1280 x 720 screen at (1920, 0) with ratio
    // 1.5 covers 1920 x 1080 native pixels from that corner, so the point (2220, 300) is 300, 300
    // into it and becomes (1920 + 200, 200) = (2120, 200). A point on no screen is reckoned by the
    // last one.
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (QScreen* screen : screens) {
        const QRect logical = screen->geometry();
        const qreal ratio = screen->devicePixelRatio();
        if (QRect(logical.topLeft(), (QSizeF(logical.size()) * ratio).toSize()).contains(native)
            || screen == screens.constLast())
            return logical.topLeft() + (native - logical.topLeft()) / ratio;
    }
    // Reached only when there are no screens at all.
    return native;
}

} // namespace

// The item's interface: properties read from the item, calls handed to it.
class TNotifierItemAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ Category)
    Q_PROPERTY(QString Id READ Id)
    Q_PROPERTY(QString Title READ Title)
    Q_PROPERTY(QString Status READ Status)
    Q_PROPERTY(int WindowId READ WindowId)
    Q_PROPERTY(QString IconThemePath READ Empty)
    Q_PROPERTY(QString IconName READ Empty)
    Q_PROPERTY(TNotifierImageList IconPixmap READ IconPixmap)
    Q_PROPERTY(QString OverlayIconName READ Empty)
    Q_PROPERTY(TNotifierImageList OverlayIconPixmap READ NoImages)
    Q_PROPERTY(QString AttentionIconName READ Empty)
    Q_PROPERTY(TNotifierImageList AttentionIconPixmap READ NoImages)
    Q_PROPERTY(QString AttentionMovieName READ Empty)
    Q_PROPERTY(TNotifierToolTip ToolTip READ ToolTip)
    Q_PROPERTY(bool ItemIsMenu READ ItemIsMenu)
    Q_PROPERTY(QDBusObjectPath Menu READ Menu)

public:
    explicit TNotifierItemAdaptor(TNotifierItem* item)
        : QDBusAbstractAdaptor(item)
        , FItem(item)
    {
        // Connects the item's signals to those of the same signature here, which puts them on the
        // bus. The item therefore just emits NewIcon or NewToolTip, and a signal whose signature
        // differs between the two classes would not go out.
        setAutoRelaySignals(true);
    }

    QString Category() const { return QStringLiteral("ApplicationStatus"); }
    QString Id() const { return QCoreApplication::applicationName(); }
    QString Title() const { return FItem->Title(); }
    QString Status() const { return QStringLiteral("Active"); }
    int WindowId() const { return 0; }
    // Shared by the properties that name an icon, a theme path or a movie: the picture goes out
    // only as pixels, through IconPixmap.
    QString Empty() const { return {}; }
    TNotifierImageList IconPixmap() const { return FItem->Images(); }
    TNotifierImageList NoImages() const { return {}; }
    // The tooltip's text fills the third field, the title; the others stay empty.
    TNotifierToolTip ToolTip() const { return { {}, {}, FItem->ToolTipText(), {} }; }
    // A left click activates; the menu is the right click's.
    bool ItemIsMenu() const { return false; }
    QDBusObjectPath Menu() const { return QDBusObjectPath(MenuPath); }

public slots:
    // The click's coordinates are dropped, since activation does not depend on the place.
    void Activate(int, int) { FItem->Activate(); }
    void SecondaryActivate(int, int) { }
    void ContextMenu(int x, int y) { FItem->OpenMenu(FromScreenPixels(QPoint(x, y))); }
    void Scroll(int, const QString&) { }

signals:
    void NewTitle();
    void NewIcon();
    void NewAttentionIcon();
    void NewOverlayIcon();
    void NewToolTip();
    void NewStatus(const QString& status);

private:
    // Also the adaptor's parent, which deletes the adaptor, so the pointer needs no check.
    TNotifierItem* FItem;
};

// com.canonical.dbusmenu over a TDBusMenu.
class TDBusMenuAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
    Q_PROPERTY(uint Version READ Version)
    Q_PROPERTY(QString TextDirection READ TextDirection)
    Q_PROPERTY(QString Status READ Status)
    Q_PROPERTY(QStringList IconThemePath READ IconThemePath)

public:
    explicit TDBusMenuAdaptor(TDBusMenu* menu)
        : QDBusAbstractAdaptor(menu)
        , FMenu(menu)
    {
        setAutoRelaySignals(true);
    }

    uint Version() const { return 3; }
    QString TextDirection() const
    {
        return QGuiApplication::layoutDirection() == Qt::RightToLeft ? QStringLiteral("rtl")
                                                                     : QStringLiteral("ltr");
    }
    QString Status() const { return QStringLiteral("normal"); }
    QStringList IconThemePath() const { return {}; }

public slots:
    // QtDBus sends a slot's return value first and its non-const reference arguments after it, so
    // the reply is the revision, then the layout.
    uint GetLayout(int parentId, int, const QStringList& propertyNames, TDBusMenuLayout& layout)
    {
        layout = FMenu->Layout(parentId, propertyNames);
        return FMenu->Revision();
    }
    TDBusMenuItemList GetGroupProperties(const QList<int>& ids, const QStringList& propertyNames)
    {
        TDBusMenuItemList items;
        for (int id : ids)
            items.append({ id, FMenu->Properties(id, propertyNames) });
        if (ids.isEmpty()) // every item, the root's included
            AppendAll(FMenu->Layout(0, propertyNames), items);
        return items;
    }
    QDBusVariant GetProperty(int id, const QString& name)
    {
        // A property an item leaves out has the protocol's default: shown and enabled for
        // those two, else empty. An invalid variant would make no reply at all.
        const QVariant value = FMenu->Properties(id, { name }).value(name);
        if (value.isValid())
            return QDBusVariant(value);
        if (name == QLatin1String("visible") || name == QLatin1String("enabled"))
            return QDBusVariant(true);
        return QDBusVariant(QString());
    }
    void Event(int id, const QString& eventId, const QDBusVariant&, uint) { FMenu->Event(id, eventId); }
    QList<int> EventGroup(const TDBusMenuEventList& events)
    {
        for (const TDBusMenuEvent& event : events)
            FMenu->Event(event.Id, event.EventId);
        return {};
    }
    // True tells the host to fetch the layout again. Comparing the revision on both sides of the
    // call catches a change made while the menu was being prepared.
    bool AboutToShow(int id)
    {
        const uint before = FMenu->Revision();
        FMenu->AboutToShow(id);
        return FMenu->Revision() != before;
    }
    QList<int> AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors)
    {
        for (int id : ids)
            FMenu->AboutToShow(id);
        idErrors.clear();
        return {};
    }

signals:
    void LayoutUpdated(uint revision, int parent);
    void ItemsPropertiesUpdated(
        const TDBusMenuItemList& updatedProps, const TDBusMenuItemKeysList& removedProps);
    void ItemActivationRequested(int id, uint timestamp);

private:
    // Flattens the tree with a parent ahead of its children: a root 0 with items 1 and 2, where 1
    // holds 3, gives 0, 1, 3, 2.
    static void AppendAll(const TDBusMenuLayout& layout, TDBusMenuItemList& items)
    {
        items.append({ layout.Id, layout.Properties });
        for (const TDBusMenuLayout& child : layout.Children)
            AppendAll(child, items);
    }

    TDBusMenu* FMenu;
};

// The order of the fields is the wire format, so the reader below must take them in the same
// order. Without beginStructure and endStructure they would go out as separate values instead of
// one structure.
QDBusArgument& operator<<(QDBusArgument& out, const TNotifierImage& image)
{
    out.beginStructure();
    out << image.Width << image.Height << image.Pixels;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, TNotifierImage& image)
{
    in.beginStructure();
    in >> image.Width >> image.Height >> image.Pixels;
    in.endStructure();
    return in;
}

QDBusArgument& operator<<(QDBusArgument& out, const TNotifierToolTip& tip)
{
    out.beginStructure();
    out << tip.IconName << tip.Images << tip.Title << tip.Text;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, TNotifierToolTip& tip)
{
    in.beginStructure();
    in >> tip.IconName >> tip.Images >> tip.Title >> tip.Text;
    in.endStructure();
    return in;
}

// Gives one image for each size the icon can be drawn at; a null icon gives an empty list.
TNotifierImageList NotifierImages(const QIcon& icon)
{
    TNotifierImageList images;
    for (int side : { 16, 22, 24, 32, 48 }) {
        // The ratio 1.0 keeps the pixel count at the side asked for, whatever the screen's scale.
        // An icon may still return a smaller picture, so the sizes below are read from the picture
        // and not from side.
        const QImage picture
            = icon.pixmap(QSize(side, side), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        if (picture.isNull())
            continue;
        TNotifierImage image { picture.width(), picture.height(), {} };
        // Four bytes a pixel with no padding between rows: 22 x 22 takes 1936 bytes.
        image.Pixels.resize(qsizetype(picture.width()) * picture.height() * 4);
        auto* pixels = reinterpret_cast<uchar*>(image.Pixels.data());
        // The output pointer runs on from row to row, while each source row is looked up by its
        // own scan line.
        for (int y = 0; y < picture.height(); ++y) {
            const auto* line = reinterpret_cast<const quint32*>(picture.constScanLine(y));
            // A Format_ARGB32 pixel is a number in the machine's byte order; written big-endian,
            // its bytes are alpha, red, green, blue on any machine. 0xFF336699 becomes FF 33 66
            // 99.
            for (int x = 0; x < picture.width(); ++x, pixels += 4)
                qToBigEndian(line[x], pixels);
        }
        images.append(image);
    }
    return images;
}

TNotifierItem::TNotifierItem()
    : FBus(QDBusConnection::sessionBus())
    , FMenu(new TDBusMenu(this))
{
    RegisterTypes();
    // Each adaptor is a child of the object it serves, which owns it. ExportAdaptors in Show
    // exports the adaptors found there, so they must exist by then.
    new TNotifierItemAdaptor(this);
    new TDBusMenuAdaptor(FMenu);
    // A panel started anew, or one that takes over the watcher's name, brings a watcher that
    // knows no item yet.
    if (FBus.isConnected()) {
        auto* watcher
            = new QDBusServiceWatcher(WatcherService, FBus, QDBusServiceWatcher::WatchForOwnerChange, this);
        connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& newOwner) {
                // An empty new owner means the watcher has left the bus, so there is nobody to
                // tell. A hidden item is left out, as it has no service name to give.
                if (Shown() && !newOwner.isEmpty())
                    Register();
            });
    }
}

// Needs FService set. The call does not wait and its reply is not read; if no watcher is running,
// the owner change handler calls this again when one appears.
void TNotifierItem::Register()
{
    QDBusMessage call
        = QDBusMessage::createMethodCall(WatcherService, QStringLiteral("/StatusNotifierWatcher"),
            WatcherService, QStringLiteral("RegisterStatusNotifierItem"));
    call << FService;
    FBus.asyncCall(call);
}

TNotifierItem::~TNotifierItem()
{
    // Runs while FMenu still exists, since child objects are deleted only later, in QObject's
    // destructor.
    Hide();
}

QString TNotifierItem::Title() const
{
    return Application::Title();
}

bool TNotifierItem::Show()
{
    if (Shown())
        return true;
    if (!FBus.isConnected())
        return false;
    // Counts over the whole process, so each attempt gets a name of its own, also when an item is
    // hidden and shown again: process 4321 uses org.kde.StatusNotifierItem-4321-1, then -2.
    static int count = 0;
    const QString service = QStringLiteral("org.kde.StatusNotifierItem-%1-%2")
                                .arg(QCoreApplication::applicationPid())
                                .arg(++count);
    // The objects go on the bus before the service name, so whoever sees the name finds them
    // already there. The path is fixed and the session connection shared, so this fails while
    // another item of the process holds the path.
    if (!FBus.registerObject(ItemPath, this, QDBusConnection::ExportAdaptors))
        return false;
    if (!FBus.registerObject(MenuPath, FMenu, QDBusConnection::ExportAdaptors)
        || !FBus.registerService(service)) {
        // FService is still unset here, so a later Show starts again from the beginning.
        FBus.unregisterObject(MenuPath);
        FBus.unregisterObject(ItemPath);
        return false;
    }
    // Set only once everything is registered, and before Register, which sends it.
    FService = service;
    Register();
    return true;
}

void TNotifierItem::Hide()
{
    if (!Shown())
        return;
    // The name goes first, so hosts see the item leave before its objects vanish. FService is
    // cleared last because it is needed here; the icon and the tooltip are kept for the next Show.
    FBus.unregisterService(FService);
    FBus.unregisterObject(MenuPath);
    FBus.unregisterObject(ItemPath);
    FService.clear();
}

void TNotifierItem::SetToolTip(const QString& text)
{
    // Stored before the signal, because a host answers the signal by reading the property.
    FToolTip = text;
    emit NewToolTip();
}

void TNotifierItem::SetIcon(const QIcon& icon)
{
    // The icon is converted once here, and each read of IconPixmap returns the stored images.
    FImages = NotifierImages(icon);
    emit NewIcon();
}

void TNotifierItem::SetMenu(QMenu* menu)
{
    FMenu->SetMenu(menu);
}

void TNotifierItem::OpenMenu(const QPoint& pos)
{
    // The menu may be deleted before the timer fires; the QPointer is null then and nothing opens.
    QPointer<QMenu> menu = FMenu->Menu();
    // Waits for the next turn of the event loop, so the bus call that asked can return before the
    // menu opens. With this as the context, the timer's call is dropped if the item is destroyed
    // first.
    QTimer::singleShot(0, this, [menu, pos] {
        if (menu)
            PopUpMenu(menu, pos);
    });
}

void TNotifierItem::Activate()
{
    // Deferred for the same reason as in OpenMenu. OnActivate is tested when the timer fires, so a
    // handler set or cleared in between counts.
    QTimer::singleShot(0, this, [this] {
        if (OnActivate)
            OnActivate();
    });
}

#include "notifieritem.moc"
