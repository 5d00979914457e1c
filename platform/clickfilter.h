// SPDX-License-Identifier: MIT
// Makes a control that has no click of its own (a label) run a handler when clicked.
#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Runs the handler, through Application::Protect, when a left click ends over the watched
// control, and takes that release from the control. Owned by the control.
class TClickFilter : public QObject {
public:
    TClickFilter(QWidget* control, std::function<void()> handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> FHandler;
};
