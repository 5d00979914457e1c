// SPDX-License-Identifier: MIT
// The input the window system has already sent, handled before a modal box blocks the window
// it was typed into, and the keys held back from before the box passed on while it is shown.
#include "platform/sentinput.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#ifdef VEXA_HAVE_XCB
#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QEventLoop>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#endif

namespace {

#ifdef VEXA_HAVE_XCB

// The message comes back at once unless the connection is broken; a loaded machine may take
// a while to pass it on.
constexpr int MarkerWaitMs = 2000;

// Waits for the marker sent for one call; earlier calls' markers that came too late are
// dropped too.
class TMarker : public QAbstractNativeEventFilter {
public:
    TMarker(std::uint32_t type, std::uint32_t serial, QEventLoop& loop)
        : FType(type)
        , FSerial(serial)
        , FLoop(loop)
    {
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto* client = static_cast<const xcb_client_message_event_t*>(message);
        if (client->type != FType)
            return false;
        if (client->data.data32[0] == FSerial)
            FLoop.quit();
        return true;
    }

private:
    std::uint32_t FType;
    std::uint32_t FSerial;
    QEventLoop& FLoop;
};

std::uint32_t MarkerType(xcb_connection_t* connection)
{
    static const std::uint32_t type = [connection] {
        const QByteArray name = QByteArrayLiteral("_VEXA_SENT_INPUT");
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection,
            xcb_intern_atom(connection, 0, std::uint16_t(name.size()), name.constData()), nullptr);
        const std::uint32_t atom = reply ? reply->atom : 0;
        std::free(reply);
        return atom;
    }();
    return type;
}

// Sends a message to the window through the server and handles events until it is back: the
// server sends it after every event it sent the program before. False off X11.
bool HandleUpToMarker(QWidget& window)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return false;
    xcb_connection_t* connection = x11->connection();
    const std::uint32_t type = MarkerType(connection);
    if (type == 0)
        return false;
    static std::uint32_t serial = 0;
    QEventLoop loop;
    TMarker marker(type, ++serial, loop);
    qGuiApp->installNativeEventFilter(&marker);
    xcb_client_message_event_t event {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(window.winId());
    event.type = type;
    event.data.data32[0] = serial;
    // With no event mask, the server hands the message to the window's own client: this one.
    xcb_send_event(
        connection, 0, event.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    xcb_flush(connection);
    QTimer::singleShot(MarkerWaitMs, &loop, &QEventLoop::quit);
    loop.exec();
    qGuiApp->removeNativeEventFilter(&marker);
    return true;
}

#endif

} // namespace

void HandleSentInput(QWidget& window)
{
#ifdef VEXA_HAVE_XCB
    if (HandleUpToMarker(window)) {
        // The keys read in the same pass as the marker wait as the window system's events.
        QCoreApplication::processEvents();
        return;
    }
#else
    (void)window;
#endif
    QGuiApplication::sync();
}

TLateKeys::TLateKeys(QWidget& window)
    : FWindow(window)
{
    QCoreApplication::instance()->installEventFilter(this);
}

TLateKeys::~TLateKeys()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool TLateKeys::eventFilter(QObject* watched, QEvent* event)
{
    // Sent again, they are no longer the window system's own.
    if ((event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) || event->spontaneous()
        || watched != FWindow.windowHandle())
        return false;
    QWidget* focus = FWindow.focusWidget();
    if (!focus)
        return false;
    QCoreApplication::sendEvent(focus, event);
    return true;
}
