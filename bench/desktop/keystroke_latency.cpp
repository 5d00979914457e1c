// SPDX-License-Identifier: MIT
// Keystroke latency in the real main window: each corpus line typed key by key into the
// expression box; one sample is a key press and release and the posted work it leaves (the
// insertion and the recalculation that wait for the queued input), which writes all seven
// result boxes.
#include "calculator/ui/mathcalc.h"
#include "settings/globals.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QFile corpus(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("corpus.txt"));
    if (!corpus.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "keystroke_latency: cannot read the corpus\n");
        return 2;
    }
    const QStringList lines
        = QString::fromUtf8(corpus.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);

    QTemporaryDir dir;
    TGlobals globals;
    globals.ProgramDir = globals.DataDir = dir.path().toStdString() + "/";
    globals.HelpFileName = globals.ProgramDir + "vexa_calc.hlp";
    TMathCalcDlg window(globals);
    window.SetRegionalSettings(TRegionalSettings::Us());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 2;
    QLineEdit* edit = window.findChild<QComboBox*>(QStringLiteral("FormulaEdit1"))->lineEdit();
    QLineEdit* result = window.findChild<QLineEdit*>(QStringLiteral("ResultEdit1"));

    std::vector<double> samples;
    QElapsedTimer timer;
    int written = 0;
    for (const QString& line : lines) {
        edit->clear(); // set by the program: no recalculation
        for (const QChar c : line) {
            timer.start();
            QTest::keyClick(edit, c.toLatin1());
            // The window inserts and evaluates once the queued input is handled: now.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
            samples.push_back(timer.nsecsElapsed() / 1000.0);
        }
        written += !result->text().isEmpty();
    }
    std::sort(samples.begin(), samples.end());
    const auto at
        = [&](double q) { return samples[std::min(samples.size() - 1, std::size_t(q * samples.size()))]; };
    std::printf("Keystroke latency in the real window, %zu key presses over %lld lines (%d with a result):\n",
        samples.size(), static_cast<long long>(lines.size()), written);
    std::printf(
        "  median %.3f ms   p99 %.3f ms   (goal: median below 0.2 ms)\n", at(0.5) / 1000, at(0.99) / 1000);
    return 0;
}
