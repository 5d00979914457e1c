// SPDX-License-Identifier: MIT
// A secondary window of fixed size that Esc closes and that tells its owner when it closed.
#pragma once

#include <QWidget>

class TToolWindow : public QWidget {
    Q_OBJECT

signals:
    // The window was closed (it is only hidden); the owner may take the focus back.
    void Closed();

protected:
    // A window of its own above its parent, with a title bar, a close button and no means
    // to resize it: the controls sit at fixed pixels.
    TToolWindow(QSize clientSize, QWidget* parent);

    void closeEvent(QCloseEvent* event) override;
};
