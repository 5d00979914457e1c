// SPDX-License-Identifier: MIT
// PopUpMenu: a popup menu that opens as a window where the compositor refuses it.
#include "platform/popupmenu.h"

#include "platform/application.h"

#include <QAction>
#include <QElapsedTimer>
#include <QEvent>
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

// Marks the menu's current item once the mouse button that opened it is released, then goes.
class TMarkAfterRelease : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonRelease && type != QEvent::Hide)
            return false;
        auto* menu = static_cast<QMenu*>(watched);
        if (type == QEvent::MouseButtonRelease)
            QTimer::singleShot(0, menu, [menu] {
                if (menu->isVisible() && !menu->activeAction())
                    menu->setActiveAction(CurrentItem(menu));
            });
        deleteLater();
        menu->removeEventFilter(this);
        return false;
    }
};

// Closes the menu's window once it has had the keyboard and loses it, as a click elsewhere
// closes a popup.
class TCloseOnLeaving : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate)
            FActivated = true;
        else if (event->type() == QEvent::WindowDeactivate && FActivated)
            QTimer::singleShot(0, watched, [watched] { static_cast<QWidget*>(watched)->close(); });
        return false;
    }

private:
    bool FActivated = false;
};

// The menu's commands in a window of their own, gone once one is chosen, Esc is pressed or
// another window takes the keyboard. Its items are new actions that trigger the menu's: Qt's
// accessibility keeps one item per action, and a second menu showing the same actions would
// be read as empty. Its size is fixed, so a tiling compositor floats it as it floats a
// dialog, whether or not its owner is shown to be named as its parent.
void OpenAsWindow(QMenu* menu, const QPoint& pos)
{
    auto* window = new QMenu(menu->parentWidget());
    window->setWindowFlags(Qt::Window | Qt::Tool);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName(menu->objectName() + QLatin1String("Window"));
    window->setWindowTitle(menu->title().isEmpty() ? Application::Title() : menu->title());
    window->installEventFilter(new TCloseOnLeaving(window));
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
    window->setFixedSize(window->sizeHint());
    window->move(pos);
    window->show();
    window->setActiveAction(CurrentItem(window));
}

// Whether the compositor can be asked for a popup: one needs a shown window of the program
// to belong to. Without one (the main window hidden in the tray) Qt shows the popup as a
// window of the screen's size.
bool HasParentSurface(const QMenu* menu)
{
    const QWidget* owner = menu->parentWidget();
    return (owner && owner->window()->isVisible()) || QGuiApplication::focusWindow();
}

} // namespace

void PopUpMenu(QMenu* menu, const QPoint& pos)
{
    PopUpMenu(menu, pos, QGuiApplication::platformName() == QLatin1String("wayland"));
}

void PopUpMenu(QMenu* menu, const QPoint& pos, bool mayBeRefused)
{
    if (mayBeRefused && !HasParentSurface(menu)) {
        // The window is filled from the menu as it stands, brought up to date as a popup is.
        emit menu->aboutToShow();
        OpenAsWindow(menu, pos);
        return;
    }
    // A command run without a click (by an assistive technology) leaves a popup open; it
    // closes before the command runs, which may hide the window it belongs to.
    auto hidden = std::make_shared<QMetaObject::Connection>();
    auto chosen = std::make_shared<QMetaObject::Connection>();
    auto done = [hidden, chosen] {
        QObject::disconnect(*hidden);
        QObject::disconnect(*chosen);
    };
    *chosen = QObject::connect(menu, &QMenu::triggered, menu, [menu, done] {
        done();
        menu->hide();
    });
    QElapsedTimer shown;
    shown.start();
    *hidden = QObject::connect(menu, &QMenu::aboutToHide, menu, [menu, pos, done, shown, mayBeRefused] {
        done();
        // Once the popup's own closing is done.
        if (mayBeRefused && shown.elapsed() < RefusedWithinMs)
            QTimer::singleShot(0, menu, [menu, pos] { OpenAsWindow(menu, pos); });
    });
    menu->popup(pos);
    if (QGuiApplication::mouseButtons() == Qt::NoButton) {
        menu->setActiveAction(CurrentItem(menu));
        return;
    }
    // Opened by a press still held (a right click opens its menu on the press): the release
    // comes at the menu's corner, which lies on the first item where the style draws no
    // margin, and Qt 6.11 closes the menu on that release when the item is already marked.
    // The current item is marked once the button is up, unless the mouse marked one.
    menu->installEventFilter(new TMarkAfterRelease(menu));
}
