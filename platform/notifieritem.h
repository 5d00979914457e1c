// SPDX-License-Identifier: MIT
// The program's own StatusNotifierItem on the session bus: its name, icon, tooltip, Activate,
// and its menu both as com.canonical.dbusmenu (for a panel that draws it) and opened by the
// program where ContextMenu(x, y) asks, at that position.
#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>

class QMenu;
class TDBusMenu;

// An icon's picture as the protocol sends it: ARGB32 in network byte order, (iiay).
struct TNotifierImage {
    int Width = 0;
    int Height = 0;
    QByteArray Pixels;
};
using TNotifierImageList = QList<TNotifierImage>;
// (sa(iiay)ss): an icon name, pictures, a title and a text.
struct TNotifierToolTip {
    QString IconName;
    TNotifierImageList Images;
    QString Title;
    QString Text;
};
Q_DECLARE_METATYPE(TNotifierImage)
Q_DECLARE_METATYPE(TNotifierToolTip)

QDBusArgument& operator<<(QDBusArgument& out, const TNotifierImage& image);
const QDBusArgument& operator>>(const QDBusArgument& in, TNotifierImage& image);
QDBusArgument& operator<<(QDBusArgument& out, const TNotifierToolTip& tip);
const QDBusArgument& operator>>(const QDBusArgument& in, TNotifierToolTip& tip);

// The icon's pictures at the sizes panels draw.
TNotifierImageList NotifierImages(const QIcon& icon);

class TNotifierItem : public QObject {
    Q_OBJECT

public:
    TNotifierItem();
    ~TNotifierItem() override;

    // On the bus under a name of its own, registered with the watcher; false where the bus
    // refuses the name or the object.
    bool Show();
    // Off the bus: the watcher drops the item when its name goes.
    void Hide();
    bool Shown() const { return !FService.isEmpty(); }

    void SetToolTip(const QString& text);
    void SetIcon(const QIcon& icon);
    void SetMenu(QMenu* menu);

    // A left click (Activate).
    std::function<void()> OnActivate;

    // What the bus reads.
    QString Title() const;
    QString ToolTipText() const { return FToolTip; }
    const TNotifierImageList& Images() const { return FImages; }
    // Opens the menu at pos, a position on the screen, once the call asking has returned.
    void OpenMenu(const QPoint& pos);
    void Activate();

signals:
    void NewIcon();
    void NewToolTip();

private:
    // Tells the watcher of the item, under its bus name.
    void Register();

    QDBusConnection FBus;
    QString FService;
    QString FToolTip;
    TNotifierImageList FImages;
    TDBusMenu* FMenu;
};
