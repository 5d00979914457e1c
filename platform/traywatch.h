// SPDX-License-Identifier: MIT
// Whether the desktop has a notification area now: a StatusNotifier host on the session bus,
// an X11 system tray, followed as panels come and go.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QDBusConnection>
#include <QObject>

#include <cstdint>
#include <functional>

class TTrayWatch : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    TTrayWatch();
    ~TTrayWatch() override;

    // The session bus's StatusNotifierWatcher is owned and says a host is registered on it.
    bool NotifierHost() const { return FNotifierHost; }
    // The X11 screen's system tray selection has an owner.
    bool EmbedTray() const { return FEmbedOwner != 0; }

    // Called whenever either of the two changes.
    std::function<void()> OnChange;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private slots:
    void ReadNotifierHost();
    void NameOwnerChanged(const QString& name, const QString& oldOwner, const QString& newOwner);

private:
    void SetNotifierHost(bool present);
    void StartX11();
    void ReadEmbedOwner();

    QDBusConnection FBus;
    bool FNotifierHost = false;
    unsigned FHostQuery = 0; // the newest question asked; older answers are stale
    bool FX11 = false;
    std::uint32_t FTraySelection = 0;
    std::uint32_t FManager = 0;
    std::uint32_t FEmbedOwner = 0;
};
