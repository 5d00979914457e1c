// SPDX-License-Identifier: MIT
// The notification-area icon: the program's own StatusNotifierItem where a host is on the
// session bus, QSystemTrayIcon's X11 tray icon where there is only an X11 system tray.
#include "platform/trayicon.h"

#include "platform/notifieritem.h"
#include "platform/traywatch.h"

#include <QMenu>
#include <QSystemTrayIcon>

namespace {

// The way in is chosen each time the icon is shown, from what the desktop offers then, and
// while it is shown that way's presence, as TTrayWatch follows it, is the availability.
// QSystemTrayIcon is made only once there is an X11 tray and no StatusNotifier host: it
// settles once, when the first one is made, whether it docks in the X11 tray or speaks to a
// host, and would speak to a host present then for the rest of the run.
class TSystemTrayBackend : public TTrayBackend {
public:
    TSystemTrayBackend()
    {
        FWatch.OnChange = [this] {
            if (OnAvailabilityChanged)
                OnAvailabilityChanged();
        };
        FItem.OnActivate = [this] {
            if (OnTrigger)
                OnTrigger();
        };
    }
    bool Available() const override
    {
        switch (FWay) {
        case twNotifier:
            return FWatch.NotifierHost();
        case twEmbed:
            return FWatch.EmbedTray();
        case twNone:
            break;
        }
        return FWatch.NotifierHost() || FWatch.EmbedTray();
    }
    void SetVisible(bool visible) override
    {
        if (!visible) {
            FItem.Hide();
            if (FIcon)
                FIcon->setVisible(false);
            FWay = twNone;
            return;
        }
        if (FWay != twNone)
            return;
        if (FWatch.NotifierHost() && FItem.Show()) {
            FWay = twNotifier;
        } else if (FWatch.EmbedTray()) {
            if (!FIcon)
                MakeIcon();
            FIcon->setVisible(true);
            FWay = twEmbed;
        }
    }
    void SetToolTip(const QString& text) override
    {
        FToolTip = text;
        FItem.SetToolTip(text);
        if (FIcon)
            FIcon->setToolTip(text);
    }
    void SetIcon(const QIcon& icon) override
    {
        FPicture = icon;
        FItem.SetIcon(icon);
        if (FIcon)
            FIcon->setIcon(icon);
    }
    void SetMenu(QMenu* menu) override
    {
        FMenu = menu;
        FItem.SetMenu(menu);
        if (FIcon)
            FIcon->setContextMenu(menu);
    }

private:
    enum TTrayWay { twNone, twNotifier, twEmbed };

    // The X11 tray opens the menu itself, at the pointer, on a right click.
    void MakeIcon()
    {
        FIcon = std::make_unique<QSystemTrayIcon>(FPicture);
        FIcon->setToolTip(FToolTip);
        FIcon->setContextMenu(FMenu);
        QObject::connect(
            FIcon.get(), &QSystemTrayIcon::activated, [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger && OnTrigger)
                    OnTrigger();
            });
    }

    TTrayWatch FWatch;
    TNotifierItem FItem;
    TTrayWay FWay = twNone;
    std::unique_ptr<QSystemTrayIcon> FIcon;
    QString FToolTip;
    QIcon FPicture;
    QMenu* FMenu = nullptr;
};

TTrayIcon::TBackendFactory& Factory()
{
    // Empty until SetBackendFactory is called, which makes Backend() choose the real tray.
    static TTrayIcon::TBackendFactory factory;
    return factory;
}

} // namespace

TTrayIcon::TTrayIcon() = default;
TTrayIcon::~TTrayIcon() = default;

void TTrayIcon::SetBackendFactory(TBackendFactory factory)
{
    Factory() = std::move(factory);
}

TTrayBackend& TTrayIcon::Backend()
{
    if (!FBackend) {
        FBackend = Factory() ? Factory()() : std::make_unique<TSystemTrayBackend>();
        FBackend->SetToolTip(FHint);
        FBackend->SetIcon(FIcon);
        FBackend->SetMenu(FMenu);
        FBackend->OnTrigger = [this] {
            if (OnClick)
                OnClick();
        };
        FBackend->OnAvailabilityChanged = [this] { AvailabilityChanged(); };
    }
    return *FBackend;
}

void TTrayIcon::AvailabilityChanged()
{
    if (!FActive || FBackend->Available())
        return;
    FActive = false;
    FBackend->SetVisible(false);
    if (OnLost)
        OnLost();
}

bool TTrayIcon::Available()
{
    return Backend().Available();
}

void TTrayIcon::SetActive(bool active)
{
    // Availability is checked only when switching on, so an icon can still be hidden after the
    // notification area has gone. Switching off an inactive icon returns before any backend is
    // created.
    if (active == FActive || (active && !Available()))
        return;
    FActive = active;
    Backend().SetVisible(active);
}

void TTrayIcon::SetHint(const QString& text)
{
    FHint = text;
    if (FBackend)
        FBackend->SetToolTip(text);
}

void TTrayIcon::SetIcon(const QIcon& icon)
{
    FIcon = icon;
    if (FBackend)
        FBackend->SetIcon(icon);
}

void TTrayIcon::SetPopupMenu(QMenu* menu)
{
    FMenu = menu;
    if (FBackend)
        FBackend->SetMenu(menu);
}
