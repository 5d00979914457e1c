// SPDX-License-Identifier: MIT
// TDBusMenu: a QMenu's actions as com.canonical.dbusmenu items, the ids kept per action.
#include "platform/dbusmenu.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QMenu>
#include <QMetaType>
#include <QTimer>

namespace {

// The properties a panel asks for when it names none.
const QStringList AllProperties
    = { QStringLiteral("type"), QStringLiteral("label"), QStringLiteral("enabled"), QStringLiteral("visible"),
          QStringLiteral("toggle-type"), QStringLiteral("toggle-state"), QStringLiteral("children-display") };

} // namespace

// Writes the struct (ia{sv}av). A D-Bus signature cannot contain itself, so each child travels
// inside a variant, and wrapping a child brings this operator into play again for the next level.
QDBusArgument& operator<<(QDBusArgument& out, const TDBusMenuLayout& layout)
{
    out.beginStructure();
    out << layout.Id << layout.Properties;
    // The element type is named up front so that an item without children still sends a properly
    // typed empty array.
    out.beginArray(QMetaType::fromType<QDBusVariant>());
    for (const TDBusMenuLayout& child : layout.Children)
        out << QDBusVariant(QVariant::fromValue(child));
    out.endArray();
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, TDBusMenuLayout& layout)
{
    in.beginStructure();
    in >> layout.Id >> layout.Properties;
    // A layout that is reused must not keep the children of an earlier read.
    layout.Children.clear();
    in.beginArray();
    while (!in.atEnd()) {
        QDBusVariant child;
        in >> child;
        // The variant holds the child still marshalled; the cast unpacks it through this same
        // operator, level by level.
        layout.Children.append(qdbus_cast<TDBusMenuLayout>(child.variant()));
    }
    in.endArray();
    in.endStructure();
    return in;
}

// The order of the fields is the wire format, so the reading operator below must take them in the
// same order.
QDBusArgument& operator<<(QDBusArgument& out, const TDBusMenuItem& item)
{
    out.beginStructure();
    out << item.Id << item.Properties;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, TDBusMenuItem& item)
{
    in.beginStructure();
    in >> item.Id >> item.Properties;
    in.endStructure();
    return in;
}

QDBusArgument& operator<<(QDBusArgument& out, const TDBusMenuItemKeys& keys)
{
    out.beginStructure();
    out << keys.Id << keys.Names;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, TDBusMenuItemKeys& keys)
{
    in.beginStructure();
    in >> keys.Id >> keys.Names;
    in.endStructure();
    return in;
}

// The fields go out as (isvu); Data stays a QDBusVariant so that it is sent as a variant whatever
// it holds.
QDBusArgument& operator<<(QDBusArgument& out, const TDBusMenuEvent& event)
{
    out.beginStructure();
    out << event.Id << event.EventId << event.Data << event.Timestamp;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, TDBusMenuEvent& event)
{
    in.beginStructure();
    in >> event.Id >> event.EventId >> event.Data >> event.Timestamp;
    in.endStructure();
    return in;
}

// Walks the text once: "&Save_As && Quit" becomes "_Save__As & Quit". A lone "&" at the very end
// marks no letter and is dropped.
QString DBusMenuLabel(const QString& text)
{
    QString label;
    label.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('&')) {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&')) {
                label += QLatin1Char('&');
                // Steps over the second "&", which would otherwise be read as the mark of the next
                // letter.
                ++i;
            } else if (i + 1 < text.size()) {
                label += QLatin1Char('_');
            }
        } else if (c == QLatin1Char('_')) {
            label += QStringLiteral("__");
        } else {
            label += c;
        }
    }
    return label;
}

TDBusMenu::TDBusMenu(QObject* parent)
    : QObject(parent)
{
}

// The revision rises and the signal goes out at once, even when menu is null. FIds is kept:
// actions of the former menu hold their ids, but ActionOf searches the current menu alone.
void TDBusMenu::SetMenu(QMenu* menu)
{
    if (FMenu)
        FMenu->removeEventFilter(this);
    FMenu = menu;
    if (FMenu)
        FMenu->installEventFilter(this);
    ++FRevision;
    emit LayoutUpdated(FRevision, 0);
}

QMenu* TDBusMenu::Menu() const
{
    return FMenu;
}

bool TDBusMenu::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == FMenu && !FUpdateDue
        && (type == QEvent::ActionAdded || type == QEvent::ActionChanged || type == QEvent::ActionRemoved)) {
        // A new revision at once, so that AboutToShow and GetLayout, asked in the same pass,
        // tell of it; the signal once for all the changes of the pass (a menu brought up to
        // date changes several).
        FUpdateDue = true;
        ++FRevision;
        // With this as the context the call is dropped if the object dies first. The lambda reads
        // FRevision when it runs, so a SetMenu in between is told with its newer number.
        QTimer::singleShot(0, this, [this] {
            FUpdateDue = false;
            emit LayoutUpdated(FRevision, 0);
        });
    }
    // The event is only observed; the menu still has to handle it itself.
    return QObject::eventFilter(watched, event);
}

// Gives an action its id on first sight and the same one afterwards. Counting starts at 1, because
// 0 stands for the menu itself. Without the removal on destruction, a new action allocated at the
// same address would inherit the old id.
int TDBusMenu::IdOf(QAction* action)
{
    auto found = FIds.constFind(action);
    if (found != FIds.constEnd())
        return *found;
    const int id = ++FLastId;
    FIds.insert(action, id);
    // An action deleted takes its id with it; ids are never given again.
    connect(action, &QObject::destroyed, this, [this, action] { FIds.remove(action); });
    return id;
}

QAction* TDBusMenu::ActionOf(int id) const
{
    // FIds.value gives 0 for an action without an id, so an id of 0 let through here would match
    // the first such action.
    if (!FMenu || id <= 0)
        return nullptr;
    for (QAction* action : FMenu->actions())
        if (FIds.value(action) == id)
            return action;
    return nullptr;
}

// An id that matches no action of the current menu gives an empty map, not an error.
QVariantMap TDBusMenu::Properties(int id, const QStringList& names)
{
    const QStringList& wanted = names.isEmpty() ? AllProperties : names;
    QVariantMap all;
    if (id == 0) {
        all.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
    } else if (QAction* action = ActionOf(id)) {
        // Only what differs from the protocol's defaults (a visible, enabled, standard item).
        if (action->isSeparator())
            all.insert(QStringLiteral("type"), QStringLiteral("separator"));
        else
            all.insert(QStringLiteral("label"), DBusMenuLabel(action->text()));
        // A hidden action reads as disabled too: hidden says it all.
        if (!action->isVisible())
            all.insert(QStringLiteral("visible"), false);
        else if (!action->isEnabled())
            all.insert(QStringLiteral("enabled"), false);
        // An action in an exclusive group shows as a radio item, any other checkable one as a
        // check mark.
        if (action->isCheckable()) {
            all.insert(QStringLiteral("toggle-type"),
                action->actionGroup() && action->actionGroup()->isExclusive() ? QStringLiteral("radio")
                                                                              : QStringLiteral("checkmark"));
            all.insert(QStringLiteral("toggle-state"), action->isChecked() ? 1 : 0);
        }
    }
    // A name asked for but left at its default is simply missing from the answer: "label" and
    // "enabled" for an enabled "&Open" give only the label "_Open".
    QVariantMap chosen;
    for (auto it = all.cbegin(); it != all.cend(); ++it)
        if (wanted.contains(it.key()))
            chosen.insert(it.key(), it.value());
    return chosen;
}

TDBusMenuLayout TDBusMenu::Layout(int parentId, const QStringList& names)
{
    TDBusMenuLayout layout;
    layout.Id = parentId;
    layout.Properties = Properties(parentId, names);
    // One level: the items of the menu itself have no children.
    if (parentId == 0 && FMenu) {
        for (QAction* action : FMenu->actions()) {
            TDBusMenuLayout child;
            // The id must come first: Properties finds the action through ActionOf, which knows
            // only actions that already have one.
            child.Id = IdOf(action);
            child.Properties = Properties(child.Id, names);
            layout.Children.append(child);
        }
    }
    return layout;
}

void TDBusMenu::Event(int id, const QString& eventId)
{
    if (eventId != QLatin1String("clicked"))
        return;
    // A QPointer, since the action may be deleted before the timer fires; its state is likewise
    // checked then, not now.
    QPointer<QAction> action = ActionOf(id);
    // After the answer has gone: the command may open a modal dialog.
    QTimer::singleShot(0, this, [action] {
        if (action && action->isEnabled() && action->isVisible())
            action->trigger();
    });
}

// Emits the menu's own signal on its behalf. Directly connected slots finish before this returns,
// and the changes they make pass through eventFilter, so Revision() can already be higher
// afterwards. Ids other than 0 have no submenu to prepare.
void TDBusMenu::AboutToShow(int id)
{
    if (id == 0 && FMenu)
        emit FMenu->aboutToShow();
}
