// SPDX-License-Identifier: MIT
// The main window's costs besides start-up: one Enter with a full history, a key at the end
// of a 10,000-character expression, and the answer to a key after a burst of keys.
//   window_costs                 wall-clock figures, medians over many keys
//   window_costs --count enter   one counted pass for callgrind (callgrind.sh): 20 Enters
//   window_costs --count save    the same with AutoSave on: each Enter saves the history
//   window_costs --count key     one counted pass: 20 keys at the end of the long text
//   window_costs --count shift   20 presses of Shift alone there ("shift-short": at the end of
//                                99 characters)
#include "calculator/ui/mathcalc.h"
#include "settings/globals.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

constexpr int HistoryEntries = 99;
constexpr int LongText = 10000;
constexpr int CountedSteps = 20;

// The one function callgrind collects in, so start-up and the preparation stay out.
extern "C" __attribute__((noinline)) void VexaWindowCountedStep(const std::function<void()>* step)
{
    (*step)();
}

// Delivers everything posted: the evaluation that waits for the queued input, then the paint.
void Drain()
{
    QApplication::processEvents();
    QApplication::processEvents();
}

double Median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

void PostKey(QWidget* target, int key, const QString& text)
{
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const char* count = argc > 2 && std::strcmp(argv[1], "--count") == 0 ? argv[2] : nullptr;
    const int burst = argc > 2 && std::strcmp(argv[1], "--burst") == 0 ? std::atoi(argv[2]) : 50000;

    // A full history, as the start-up figures use; the durable write stays out (AutoSave off
    // once loaded).
    QTemporaryDir dir;
    TGlobals globals;
    globals.ProgramDir = globals.DataDir = dir.path().toStdString() + "/";
    globals.HelpFileName = globals.ProgramDir + "vexa_calc.hlp";
    QFile ini(QString::fromStdString(globals.ProgramDir + "vexa_calc.ini"));
    QFile history(QString::fromStdString(globals.ProgramDir + "vexa_calc.hst"));
    if (!ini.open(QIODevice::WriteOnly) || !history.open(QIODevice::WriteOnly))
        return 2;
    ini.write("[Environ]\r\nMaxHistorySize=99\r\nAutoSave=1\r\nCalculatorSize=1\r\n");
    ini.close();
    for (int i = 1; i <= HistoryEntries; ++i)
        history.write(QStringLiteral("%1*(%1+0.5)/3-sin(%1)\r\n").arg(i).toLatin1());
    history.close();

    TMathCalcDlg window(globals);
    window.SetRegionalSettings(TRegionalSettings::Us());
    const bool saves = count != nullptr && std::strcmp(count, "save") == 0;
    globals.AutoSave = saves;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 2;
    auto* formula = window.findChild<QComboBox*>(QStringLiteral("FormulaEdit1"));
    QLineEdit* edit = formula->lineEdit();
    if (formula->count() != HistoryEntries)
        return 2;

    int serial = 0;
    // A new expression typed and evaluated, then the Enter that commits it.
    const auto typeNew = [&] {
        edit->setText(QStringLiteral("%1*2+").arg(++serial));
        QTest::keyClick(edit, '1');
        Drain();
    };
    const std::function<void()> enter = [&] { QTest::keyClick(edit, Qt::Key_Return); };
    // One key at the end of the long text, its evaluation and the paint.
    QString longText;
    while (longText.size() < LongText)
        longText += QStringLiteral("1+");
    longText.chop(1);
    const std::function<void()> key = [&] {
        QTest::keyClick(edit, edit->text().endsWith(QLatin1Char('+')) ? '1' : '+');
        Drain();
    };

    // Shift pressed and released alone, which changes nothing.
    const std::function<void()> shift = [&] {
        QTest::keyClick(edit, Qt::Key_Shift);
        Drain();
    };

    if (count) {
        const bool isEnter = saves || std::strcmp(count, "enter") == 0;
        const bool isShift = std::strncmp(count, "shift", 5) == 0;
        const std::function<void()>& step = isEnter ? enter : isShift ? shift : key;
        if (isEnter) {
            typeNew();
            enter(); // warm-up
        } else {
            // "shift-short": the same key at the end of a short text, for the comparison.
            edit->setText(std::strcmp(count, "shift-short") == 0 ? longText.left(99) : longText);
            key();
            step();
        }
        for (int i = 0; i < CountedSteps; ++i) {
            if (isEnter)
                typeNew(); // the typing and its evaluation stay out of the count
            VexaWindowCountedStep(&step);
        }
        if (formula->count() != HistoryEntries)
            return 2;
        std::printf("%s %d steps\n", count, CountedSteps);
        return 0;
    }

    QElapsedTimer timer;
    std::vector<double> enters;
    for (int i = 0; i < 200; ++i) {
        typeNew();
        timer.start();
        enter();
        enters.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::vector<double> keys;
    edit->setText(longText);
    for (int i = 0; i < 400; ++i) {
        timer.start();
        key();
        keys.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("One Enter with %d entries: median %.3f ms\n", HistoryEntries, Median(enters));
    std::printf("A key at the end of %d characters, with its evaluation and paint: median %.3f ms"
                " (goal: at most 1 ms)\n",
        LongText, Median(keys));

    // A burst: every key already queued before the first is handled, as when a program types.
    edit->clear();
    timer.start();
    for (int i = 0; i < burst; ++i)
        PostKey(edit, 0, i % 2 ? QStringLiteral("+") : QStringLiteral("1"));
    PostKey(edit, 0, QStringLiteral("1"));
    Drain();
    const double absorbed = timer.nsecsElapsed() / 1e9;
    const int length = int(edit->text().size());
    std::vector<double> next;
    for (int i = 0; i < 20; ++i) {
        timer.start();
        QTest::keyClick(edit, Qt::Key_Backspace);
        Drain();
        next.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("%d keys queued at once: handled in %.2f s, leaving %d characters; the next key"
                " then answers in %.1f ms (goal: within 50 ms)\n",
        burst + 1, absorbed, length, Median(next));
    return 0;
}
