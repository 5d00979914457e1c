// SPDX-License-Identifier: MIT
// The notification-area icon over QSystemTrayIcon, made only once there is a tray to show it in.
#include "platform/trayicon.h"

#include "platform/popupmenu.h"
#include "platform/traywatch.h"

#include <QCursor>
#include <QMenu>
#include <QSystemTrayIcon>

namespace {

// QSystemTrayIcon settles once, when the first icon is made, whether it speaks to a
// StatusNotifier host or docks in an X11 tray, and its own availability is read once as well.
// So the icon is made only once there is somewhere to show it, in the way that is there then,
// and from then on that way's presence, as TTrayWatch follows it, is the availability.
class TSystemTrayBackend : public TTrayBackend {
public:
    TSystemTrayBackend()
    {
        FWatch.OnChange = [this] {
            if (OnAvailabilityChanged)
                OnAvailabilityChanged();
        };
    }
    bool Available() const override
    {
        switch (FWay) {
        case twNotifier:
            return FWatch.NotifierHost();
        case twEmbed:
            return FWatch.EmbedTray();
        case twUnsettled:
            break;
        }
        return FWatch.NotifierHost() || FWatch.EmbedTray();
    }
    void SetVisible(bool visible) override
    {
        if (visible && !FIcon && Available())
            MakeIcon();
        if (FIcon)
            FIcon->setVisible(visible);
    }
    void SetToolTip(const QString& text) override
    {
        FToolTip = text;
        if (FIcon)
            FIcon->setToolTip(text);
    }
    void SetIcon(const QIcon& icon) override
    {
        FPicture = icon;
        if (FIcon)
            FIcon->setIcon(icon);
    }
    void SetMenu(QMenu* menu) override
    {
        FMenu = menu;
        if (FIcon)
            FIcon->setContextMenu(menu);
    }

private:
    enum TTrayWay { twUnsettled, twNotifier, twEmbed };

    void MakeIcon()
    {
        FWay = FWatch.NotifierHost() ? twNotifier : twEmbed;
        FIcon = std::make_unique<QSystemTrayIcon>(FPicture);
        FIcon->setToolTip(FToolTip);
        FIcon->setContextMenu(FMenu);
        QObject::connect(
            FIcon.get(), &QSystemTrayIcon::activated, [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger && OnTrigger)
                    OnTrigger();
                if (reason == QSystemTrayIcon::Context && FWay == twNotifier && FMenu)
                    PopUpMenu(FMenu, QCursor::pos());
            });
    }

    TTrayWatch FWatch;
    TTrayWay FWay = twUnsettled;
    std::unique_ptr<QSystemTrayIcon> FIcon;
    QString FToolTip;
    QIcon FPicture;
    QMenu* FMenu = nullptr;
};

TTrayIcon::TBackendFactory& Factory()
{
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
