// SPDX-License-Identifier: MIT
// PopUpMenu: a popup menu that opens as a window where the compositor refuses it.
#include "platform/popupmenu.h"

#include <QAction>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMenu>
#include <QTimer>

#include <memory>

namespace {

// A refused popup closes in the compositor's first answer, a few milliseconds after it was
// asked for; no person closes a menu as fast. (It has been drawn by then: Qt draws on the
// compositor's configure, which comes with the refusal.)
constexpr qint64 RefusedWithinMs = 250;

// A menu opens on its current item, so that a screen reader names the item as the menu
// opens: the checked one, else the first that can be chosen.
QAction* CurrentItem(const QMenu* menu)
{
    QAction* current = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible() || !action->isEnabled())
            continue;
        if (action->isChecked())
            return action;
        if (!current)
            current = action;
    }
    return current;
}

// The menu's commands in a window of their own, gone once one is chosen or the window is
// closed. Its items are new actions that trigger the menu's: Qt's accessibility keeps one
// item per action, and a second menu showing the same actions would be read as empty.
void OpenAsWindow(QMenu* menu, const QPoint& pos)
{
    auto* window = new QMenu(menu->parentWidget());
    window->setWindowFlags(Qt::Window | Qt::Tool);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName(menu->objectName() + QLatin1String("Window"));
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) {
            window->addSeparator()->setVisible(action->isVisible());
            continue;
        }
        QAction* item = window->addAction(action->icon(), action->text());
        item->setEnabled(action->isEnabled());
        item->setVisible(action->isVisible());
        item->setCheckable(action->isCheckable());
        item->setChecked(action->isChecked());
        QObject::connect(item, &QAction::triggered, action, [window, action] {
            window->close();
            action->trigger();
        });
    }
    window->move(pos);
    window->show();
    window->setActiveAction(CurrentItem(window));
}

} // namespace

void PopUpMenu(QMenu* menu, const QPoint& pos)
{
    PopUpMenu(menu, pos, QGuiApplication::platformName() == QLatin1String("wayland"));
}

void PopUpMenu(QMenu* menu, const QPoint& pos, bool mayBeRefused)
{
    if (mayBeRefused) {
        auto hidden = std::make_shared<QMetaObject::Connection>();
        QElapsedTimer shown;
        shown.start();
        *hidden = QObject::connect(menu, &QMenu::aboutToHide, menu, [menu, pos, hidden, shown] {
            QObject::disconnect(*hidden);
            // Once the popup's own closing is done.
            if (shown.elapsed() < RefusedWithinMs)
                QTimer::singleShot(0, menu, [menu, pos] { OpenAsWindow(menu, pos); });
        });
    }
    menu->popup(pos);
    menu->setActiveAction(CurrentItem(menu));
}
