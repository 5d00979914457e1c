// SPDX-License-Identifier: MIT
// The notification area's presence: the StatusNotifierWatcher's host over D-Bus, and the owner
// of the X11 system tray selection through the X connection's events.
#include "platform/traywatch.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QGuiApplication>

#ifdef VEXA_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace {

// Doubles as the interface name, both in the property question and in the signal subscriptions.
const QString WatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString WatcherPath = QStringLiteral("/StatusNotifierWatcher");
// Hosts own names under these, as the protocol asks of them.
const QString HostPrefixes[]
    = { QStringLiteral("org.kde.StatusNotifierHost"), QStringLiteral("org.freedesktop.StatusNotifierHost") };
// Long enough for a busy panel, short enough that a hung one does not freeze the menu.
constexpr int FirstAnswerMs = 1000;

QDBusMessage HostQuestion()
{
    QDBusMessage question = QDBusMessage::createMethodCall(WatcherService, WatcherPath,
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    question << WatcherService << QStringLiteral("IsStatusNotifierHostRegistered");
    return question;
}

// An error, a timeout or an empty reply all count as no host. Get wraps the property in a variant,
// hence the unwrapping before toBool().
bool HostAnswer(const QDBusMessage& answer)
{
    return answer.type() == QDBusMessage::ReplyMessage && !answer.arguments().isEmpty()
        && answer.arguments().front().value<QDBusVariant>().variant().toBool();
}

} // namespace

// Subscribes before asking, so a host that comes or goes during the first question still triggers
// another read. OnChange cannot be set yet, so whoever creates the watch reads the starting state
// from NotifierHost() and EmbedTray().
TTrayWatch::TTrayWatch()
    : FBus(QDBusConnection::sessionBus())
{
    if (FBus.isConnected()) {
        // A panel that ends takes its watcher, or its host, with it; a new one brings them.
        auto* owner
            = new QDBusServiceWatcher(WatcherService, FBus, QDBusServiceWatcher::WatchForOwnerChange, this);
        connect(owner, &QDBusServiceWatcher::serviceOwnerChanged, this, &TTrayWatch::ReadNotifierHost);
        FBus.connect(WatcherService, WatcherPath, WatcherService,
            QStringLiteral("StatusNotifierHostRegistered"), this, SLOT(ReadNotifierHost()));
        FBus.connect(WatcherService, WatcherPath, WatcherService,
            QStringLiteral("StatusNotifierHostUnregistered"), this, SLOT(ReadNotifierHost()));
        // The protocol has no signal for a host that goes: its bus name going is the sign.
        FBus.connect(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameOwnerChanged"), this,
            SLOT(NameOwnerChanged(QString, QString, QString)));
        FNotifierHost = HostAnswer(FBus.call(HostQuestion(), QDBus::Block, FirstAnswerMs));
    }
    // Outside the bus check, because the X11 tray can be followed without a session bus.
    StartX11();
}

TTrayWatch::~TTrayWatch()
{
    // FX11 is true only once the filter was installed. The application object must still exist
    // here.
    if (FX11)
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

// Asks without blocking and numbers each question. If signals send questions 4 and 5 in quick
// succession, the answer to 4 finds FHostQuery at 5 and is dropped, so a late reply cannot
// overwrite a newer one.
void TTrayWatch::ReadNotifierHost()
{
    const unsigned query = ++FHostQuery;
    auto* pending = new QDBusPendingCallWatcher(FBus.asyncCall(HostQuestion(), FirstAnswerMs), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, [this, query](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        if (query == FHostQuery)
            SetNotifierHost(HostAnswer(call->reply()));
    });
}

// Runs for every name on the bus that changes hands, and acts only on one left without an owner.
// It asks the watcher again instead of assuming false, since another host may remain.
void TTrayWatch::NameOwnerChanged(const QString& name, const QString&, const QString& newOwner)
{
    if (!newOwner.isEmpty())
        return;
    for (const QString& prefix : HostPrefixes)
        if (name.startsWith(prefix)) {
            ReadNotifierHost();
            return;
        }
}

void TTrayWatch::SetNotifierHost(bool present)
{
    if (present == FNotifierHost)
        return;
    // Stored before the call, because the callback reads NotifierHost() again.
    FNotifierHost = present;
    if (OnChange)
        OnChange();
}

#ifdef VEXA_HAVE_XCB

namespace {

// Null without an application object or when Qt runs on a platform other than X11; callers then
// leave the X11 side alone.
xcb_connection_t* X11Connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

std::uint32_t Atom(xcb_connection_t* connection, const QByteArray& name)
{
    // The 0 creates a missing atom, so the selection has an identifier even before any tray has
    // run. A failed request yields 0, which makes StartX11 give up.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::uint16_t(name.size()), name.constData()), nullptr);
    const std::uint32_t atom = reply ? reply->atom : 0;
    std::free(reply);
    return atom;
}

// Adds to what this connection hears from a window, keeping what Qt asked for.
void Listen(xcb_connection_t* connection, xcb_window_t window, std::uint32_t mask)
{
    xcb_get_window_attributes_reply_t* reply
        = xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr);
    if (!reply)
        return;
    // Setting the mask replaces this client's whole selection of events on the window, so the
    // present bits are merged in first.
    const std::uint32_t events = reply->your_event_mask | mask;
    std::free(reply);
    xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &events);
}

} // namespace

void TTrayWatch::StartX11()
{
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return;
    int screenNumber = 0;
    char* host = nullptr;
    int display = 0;
    // A null name means the DISPLAY variable: ":0.1" gives screen 1, ":0" gives screen 0.
    if (!xcb_parse_display(nullptr, &host, &display, &screenNumber))
        screenNumber = 0;
    std::free(host);
    xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // Stopping at rem 1 keeps screen.data valid: asked for screen 3 of two, the loop ends on the
    // last one.
    for (int i = 0; i < screenNumber && screen.rem > 1; ++i)
        xcb_screen_next(&screen);
    FTraySelection = Atom(connection, "_NET_SYSTEM_TRAY_S" + QByteArray::number(screenNumber));
    FManager = Atom(connection, "MANAGER");
    if (!FTraySelection || !FManager)
        return;
    // A new tray announces itself to the root window with a MANAGER message.
    Listen(connection, screen.data->root, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
    FX11 = true;
    QCoreApplication::instance()->installNativeEventFilter(this);
    // Read only after listening to the root window, so a tray starting in between is still
    // announced.
    ReadEmbedOwner();
}

void TTrayWatch::ReadEmbedOwner()
{
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return;
    xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, FTraySelection), nullptr);
    const std::uint32_t owner = reply ? reply->owner : 0;
    std::free(reply);
    // The owner's window going is the tray going, however its program ended.
    if (owner)
        Listen(connection, owner, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
    // The Listen request may still sit in the output buffer, and without it reaching the server
    // the tray's end would go unnoticed.
    xcb_flush(connection);
    // Only presence counts: one tray window replacing another updates FEmbedOwner silently, while
    // going to or from 0 raises OnChange.
    const bool changed = (owner != 0) != (FEmbedOwner != 0);
    FEmbedOwner = owner;
    if (changed && OnChange)
        OnChange();
}

// Returns false on every path, so Qt still handles each event itself.
bool TTrayWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks events sent by another client, as MANAGER messages are: type 33 arrives as
    // 161 and is masked back to 33.
    switch (event->response_type & 0x7f) {
    case XCB_CLIENT_MESSAGE: {
        const auto* client = static_cast<const xcb_client_message_event_t*>(message);
        // The second data word names the selection taken, so managers of other selections or
        // screens are ignored.
        if (client->type == FManager && client->data.data32[1] == FTraySelection)
            ReadEmbedOwner();
        break;
    }
    case XCB_DESTROY_NOTIFY:
        // The server drops a selection whose owner window is destroyed, so reading again finds 0
        // or a successor already in place.
        if (FEmbedOwner && static_cast<const xcb_destroy_notify_event_t*>(message)->window == FEmbedOwner)
            ReadEmbedOwner();
        break;
    default:
        break;
    }
    return false;
}

#else

// Without XCB, FEmbedOwner stays 0 and EmbedTray() false, leaving the bus side to decide alone.
void TTrayWatch::StartX11() { }
void TTrayWatch::ReadEmbedOwner() { }
bool TTrayWatch::nativeEventFilter(const QByteArray&, void*, qintptr*)
{
    return false;
}

#endif
