// SPDX-License-Identifier: MIT
// The notification-area icon over QSystemTrayIcon, made only when first needed.
#include "platform/trayicon.h"

#include <QSystemTrayIcon>

namespace {

// Shows a tray icon through a replaceable backend. TTrayIcon keeps the hint, icon and menu itself;
// Backend() creates the backend on first use and hands them over, and from then on the setters
// forward changes directly. A click travels the other way, from QSystemTrayIcon through OnTrigger
// to OnClick.
class TSystemTrayBackend : public TTrayBackend {
public:
    TSystemTrayBackend()
    {
        QObject::connect(
            &FIcon, &QSystemTrayIcon::activated, [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger && OnTrigger)
                    OnTrigger();
            });
    }
    bool Available() const override { return QSystemTrayIcon::isSystemTrayAvailable(); }
    void SetVisible(bool visible) override { FIcon.setVisible(visible); }
    void SetToolTip(const QString& text) override { FIcon.setToolTip(text); }
    void SetIcon(const QIcon& icon) override { FIcon.setIcon(icon); }
    void SetMenu(QMenu* menu) override { FIcon.setContextMenu(menu); }

private:
    QSystemTrayIcon FIcon;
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
        // Values set before the backend existed were only stored, so they are replayed here.
        FBackend->SetToolTip(FHint);
        FBackend->SetIcon(FIcon);
        FBackend->SetMenu(FMenu);
        // OnClick is looked up at each click, so the owner may set or replace it after the backend
        // is made.
        FBackend->OnTrigger = [this] {
            if (OnClick)
                OnClick();
        };
    }
    return *FBackend;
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
