// SPDX-License-Identifier: MIT
// A QMenu offered over D-Bus as com.canonical.dbusmenu, for a panel that draws a tray item's
// menu itself: its actions, one level deep, with their labels, states and separators.
#pragma once

#include <QDBusArgument>
#include <QDBusVariant>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

class QAction;
class QMenu;

// An item with its properties and, below it, its children: (ia{sv}av).
struct TDBusMenuLayout {
    int Id = 0;
    QVariantMap Properties;
    QList<TDBusMenuLayout> Children;
};
// An item's properties alone: (ia{sv}).
struct TDBusMenuItem {
    int Id = 0;
    QVariantMap Properties;
};
// Properties an item no longer has: (ias).
struct TDBusMenuItemKeys {
    int Id = 0;
    QStringList Names;
};
// One of a group of events: (isvu).
struct TDBusMenuEvent {
    int Id = 0;
    QString EventId;
    QDBusVariant Data;
    uint Timestamp = 0;
};
using TDBusMenuItemList = QList<TDBusMenuItem>;
using TDBusMenuItemKeysList = QList<TDBusMenuItemKeys>;
using TDBusMenuEventList = QList<TDBusMenuEvent>;

Q_DECLARE_METATYPE(TDBusMenuLayout)
Q_DECLARE_METATYPE(TDBusMenuItem)
Q_DECLARE_METATYPE(TDBusMenuItemKeys)
Q_DECLARE_METATYPE(TDBusMenuEvent)

QDBusArgument& operator<<(QDBusArgument& out, const TDBusMenuLayout& layout);
const QDBusArgument& operator>>(const QDBusArgument& in, TDBusMenuLayout& layout);
QDBusArgument& operator<<(QDBusArgument& out, const TDBusMenuItem& item);
const QDBusArgument& operator>>(const QDBusArgument& in, TDBusMenuItem& item);
QDBusArgument& operator<<(QDBusArgument& out, const TDBusMenuItemKeys& keys);
const QDBusArgument& operator>>(const QDBusArgument& in, TDBusMenuItemKeys& keys);
QDBusArgument& operator<<(QDBusArgument& out, const TDBusMenuEvent& event);
const QDBusArgument& operator>>(const QDBusArgument& in, TDBusMenuEvent& event);

// A label as the protocol writes it: the mnemonic marked with "_", a literal "_" doubled,
// Qt's "&&" a plain "&".
QString DBusMenuLabel(const QString& text);

class TDBusMenu : public QObject {
    Q_OBJECT

public:
    explicit TDBusMenu(QObject* parent = nullptr);

    // The menu offered; its actions are read afresh whenever a panel asks.
    void SetMenu(QMenu* menu);
    QMenu* Menu() const;

    uint Revision() const { return FRevision; }
    TDBusMenuLayout Layout(int parentId, const QStringList& names);
    QVariantMap Properties(int id, const QStringList& names);
    // "clicked" on an item triggers its action, once this call has returned.
    void Event(int id, const QString& eventId);
    // The menu is about to open: its owner brings it up to date.
    void AboutToShow(int id);

signals:
    void LayoutUpdated(uint revision, int parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int IdOf(QAction* action);
    QAction* ActionOf(int id) const;

    QPointer<QMenu> FMenu;
    QHash<QAction*, int> FIds;
    int FLastId = 0;
    uint FRevision = 1;
    bool FUpdateDue = false;
};
