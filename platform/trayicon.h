// SPDX-License-Identifier: MIT
// The notification-area icon: a tooltip, an icon, a menu, and a click of the left button.
#pragma once

#include <QIcon>
#include <QString>

#include <functional>
#include <memory>

class QMenu;

// What the icon needs from the desktop; the real one wraps QSystemTrayIcon, tests put a
// double in its place with TTrayIcon::SetBackendFactory.
class TTrayBackend {
public:
    virtual ~TTrayBackend() = default;
    // False when the desktop offers no notification area now: panels come and go.
    virtual bool Available() const = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetToolTip(const QString& text) = 0;
    virtual void SetIcon(const QIcon& icon) = 0;
    virtual void SetMenu(QMenu* menu) = 0;

    // Raised by the backend for a left click; a right click opens the menu instead.
    std::function<void()> OnTrigger;
    // Raised by the backend whenever Available() may have changed.
    std::function<void()> OnAvailabilityChanged;
};

class TTrayIcon {
public:
    using TBackendFactory = std::function<std::unique_ptr<TTrayBackend>()>;

    TTrayIcon();
    ~TTrayIcon();
    TTrayIcon(const TTrayIcon&) = delete;
    TTrayIcon& operator=(const TTrayIcon&) = delete;

    // Whether the icon can be shown at all on this desktop.
    bool Available();

    // Shown in the notification area. Switching on where there is none leaves it off.
    bool Active() const { return FActive; }
    void SetActive(bool active);

    void SetHint(const QString& text);
    void SetIcon(const QIcon& icon);
    void SetPopupMenu(QMenu* menu);

    std::function<void()> OnClick;
    // The notification area went away while the icon was shown: the icon is off, and whatever
    // was hidden behind it has no way back but this.
    std::function<void()> OnLost;

    // The factory used by icons created from now on; an empty one restores the real backend.
    static void SetBackendFactory(TBackendFactory factory);

private:
    // Made on first use, so a program that never minimises never talks to the tray.
    TTrayBackend& Backend();
    void AvailabilityChanged();

    std::unique_ptr<TTrayBackend> FBackend;
    bool FActive = false;
    QString FHint;
    QIcon FIcon;
    QMenu* FMenu = nullptr;
};
