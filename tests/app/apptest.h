// SPDX-License-Identifier: MIT
// What the program-level tests share: a notification area that is never there, and the
// globals of a program started from a fresh directory of its own.
#pragma once

#include "platform/trayicon.h"
#include "settings/globals.h"

#include <QFile>
#include <QTemporaryDir>

struct TNoTray : TTrayBackend {
    bool Available() const override { return false; }
    void SetVisible(bool) override { }
    void SetToolTip(const QString&) override { }
    void SetIcon(const QIcon&) override { }
    void SetMenu(QMenu*) override { }
};

// An empty "vexa_calc" in a fresh directory, and the globals of a program started from it,
// so that its settings and history land in that directory.
struct TProgramDir {
    QTemporaryDir Dir;
    TGlobals Globals;

    TProgramDir()
    {
        const QString programFile = Dir.filePath(QStringLiteral("vexa_calc"));
        if (!QFile(programFile).open(QIODevice::WriteOnly))
            qFatal("cannot create %s", qPrintable(programFile));
        InitGlobals(Globals, programFile.toStdString());
    }
};
