// SPDX-License-Identifier: MIT
// TToolWindow: the window flags, the fixed size, Esc and the Closed notification.
#include "platform/toolwindow.h"

#include <QCloseEvent>
#include <QShortcut>

TToolWindow::TToolWindow(QSize clientSize, QWidget* parent)
    : QWidget(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
            | Qt::MSWindowsFixedSizeDialogHint)
{
    setFixedSize(clientSize);
    // Esc closes (hides) the window, as it does a dialog.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
}

void TToolWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    emit Closed();
}
