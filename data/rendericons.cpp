// SPDX-License-Identifier: MIT
// Writes the program icon as PNG files, one per size: rendericons OUTDIR SIZE...
// Run at build time on the offscreen platform, so the installed icons are the very
// pixels the program draws for its own windows.
#include "platform/appicon.h"

#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: rendericons OUTDIR SIZE...\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        bool ok = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&ok);
        if (!ok || size < 1 || size > 1024) {
            std::fprintf(stderr, "rendericons: bad size %s\n", argv[i]);
            return 2;
        }
        const QString file = QStringLiteral("%1/vexa_calc-%2.png").arg(dir).arg(size);
        if (!RenderAppIcon(size).save(file, "PNG")) {
            std::fprintf(stderr, "rendericons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
