// SPDX-License-Identifier: MIT
// Makes a control that acts as a link (a label, a picture) a link for the keyboard and for
// assistive technology too.
#pragma once

#include <QObject>

#include <functional>

class QWidget;

// The control takes the focus by Tab (not by a click), shows a focus frame while it has it,
// and Enter or Space runs the handler, through Application::Protect; assistive technology
// reads it as a link, whose press action runs the handler as well. The click itself stays
// with TClickFilter. Owned by the control.
class TKeyboardLink : public QObject {
    Q_OBJECT

public:
    TKeyboardLink(QWidget* control, std::function<void()> handler);

    void Activate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> FHandler;
    QWidget* FFrame;
};
