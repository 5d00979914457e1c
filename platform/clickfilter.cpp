// SPDX-License-Identifier: MIT
// TClickFilter: a left button released over the control counts as its click.
#include "platform/clickfilter.h"

#include "platform/application.h"

#include <QMouseEvent>
#include <QWidget>

#include <utility>

// Installs itself as an event filter on the control that is also its parent, so it sees the
// control's events before the control does and is deleted with it.
TClickFilter::TClickFilter(QWidget* control, std::function<void()> handler)
    : QObject(control)
    , FHandler(std::move(handler))
{
    control->installEventFilter(this);
}

bool TClickFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const auto* control = static_cast<QWidget*>(watched);
        // The position is relative to the control, as rect() is, so a press dragged outside before
        // release runs nothing.
        if (mouse->button() == Qt::LeftButton && control->rect().contains(mouse->position().toPoint())) {
            Application::Protect(FHandler);
            return true;
        }
    }
    return false;
}
