// SPDX-License-Identifier: MIT
// Keeps a window's position between runs: saved when it closes, restored when first shown.
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

class QWidget;

// Where a window's frame goes so that the user can reach it: inside the available area where
// it fits there, otherwise (in that direction) at the area's edge, so that its top-left corner
// and its title bar stay on the screen.
QPoint OnScreenCorner(const QRect& frame, const QRect& available);
// Moves a top-level window there, on the screen it is on; nothing where the compositor
// places windows. A window not yet shown nor moved that fits is left to the desktop to place.
void KeepOnScreen(QWidget* window);

class TFormPlacement : public QObject {
public:
    // The position is kept under [section] in iniFileName. It is read here, while the window
    // does not exist yet, or else when it is first shown.
    TFormPlacement(QWidget* form, QString iniFileName, QString section);

    // placement.ini in the per-user data directory (UserDataDirectory); empty, and nothing
    // kept, when there is none.
    static QString DefaultFileName();

    // Moves the window to the saved position when there is one that lies on a screen.
    bool Restore();
    // Writes the window's position (Left, Top) safely; false when the file cannot be replaced.
    bool Save();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* FForm;
    QString FFileName;
    QString FSection;
    bool FRestored = false;
};
