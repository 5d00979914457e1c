// SPDX-License-Identifier: MIT
// A burst of keys typed through the X server into the real window, as a keyboard sends them
// ("+" as Shift with "="): xdotool types "1+1+...+1" into the expression box while the window
// runs, and the time from xdotool's last key to the paint of the result box with the final
// result is taken.
//   typed_burst [KEYS]   KEYS characters (odd; 50,001 by default), under DISPLAY
#include "calculator/ui/mathcalc.h"
#include "settings/globals.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

// Notes the end of each paint of the result box while it shows the awaited text.
class TPaintWatch : public QObject {
public:
    TPaintWatch(QLineEdit* box, QString awaited, const QElapsedTimer& clock)
        : FBox(box)
        , FAwaited(std::move(awaited))
        , FClock(clock)
    {
        box->installEventFilter(this);
    }
    qint64 PaintedAt() const { return FPaintedAt; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == FBox && event->type() == QEvent::Paint && FPaintedAt < 0 && FBox->text() == FAwaited) {
            FBox->removeEventFilter(this);
            FBox->event(event); // drawn now, so the time is the paint's end
            FPaintedAt = FClock.nsecsElapsed();
            return true;
        }
        return false;
    }

private:
    QLineEdit* FBox;
    QString FAwaited;
    const QElapsedTimer& FClock;
    qint64 FPaintedAt = -1;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int keys = argc > 1 ? std::atoi(argv[1]) | 1 : 50001;

    QTemporaryDir dir;
    TGlobals globals;
    globals.ProgramDir = globals.DataDir = dir.path().toStdString() + "/";
    globals.HelpFileName = globals.ProgramDir + "vexa_calc.hlp";
    TMathCalcDlg window(globals);
    window.SetRegionalSettings(TRegionalSettings::Us());
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return 2;
    QLineEdit* edit = window.findChild<QComboBox*>(QStringLiteral("FormulaEdit1"))->lineEdit();
    auto* result = window.findChild<QLineEdit*>(QStringLiteral("ResultEdit1"));
    edit->setFocus();

    std::string text;
    for (int i = 0; i < keys; ++i)
        text += i % 2 ? '+' : '1';
    const QString awaited = QString::number(keys / 2 + 1);
    QElapsedTimer clock;
    clock.start();
    const TPaintWatch watch(result, awaited, clock);
    std::atomic<qint64> typedAt { -1 };
    std::atomic<int> status { 0 };
    std::thread typist([&] {
        const std::string command = "xdotool type --delay 0 -- '" + text + "'";
        status = std::system(command.c_str());
        typedAt = clock.nsecsElapsed();
    });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        if ((typedAt >= 0 && watch.PaintedAt() >= 0) || clock.elapsed() > 300000)
            app.quit();
    });
    poll.start(10);
    app.exec();
    typist.join();
    if (status != 0 || watch.PaintedAt() < 0 || edit->text().size() != keys) {
        std::fprintf(stderr, "typed_burst: xdotool status %d, %lld characters in the box, result \"%s\"\n",
            int(status), static_cast<long long>(edit->text().size()), qPrintable(result->text()));
        return 1;
    }
    std::printf("%d keys typed through the X server (xdotool, \"+\" with Shift): typed in %.2f s; the"
                " final result painted %.3f s after the last key (goal: within 1 s)\n",
        keys, typedAt / 1e9, (watch.PaintedAt() - typedAt) / 1e9);
    return 0;
}
