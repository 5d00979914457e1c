// SPDX-License-Identifier: MIT
// Keeps a window's position between runs: saved when it closes, restored when first shown.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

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
