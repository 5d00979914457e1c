// SPDX-License-Identifier: MIT
// Shared by the main window's tests: a fresh window over a private data directory, the
// message boxes recorded, a tray double, and helpers that act as the user does.
#pragma once

#include "calculator/ui/mathcalc.h"

#include "calculator/regional.h"
#include "platform/application.h"
#include "platform/trayicon.h"
#include "settings/globals.h"
#include "tests/support/qtestfiles.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <utility>
#include <vector>

// Stands in for the desktop's notification area.
struct TTrayDouble : TTrayBackend {
    static inline bool Present = true; // whether the desktop has a notification area
    static inline TTrayDouble* Last = nullptr;
    bool Visible = false;
    QString ToolTip;
    QMenu* Menu = nullptr;

    TTrayDouble() { Last = this; }
    ~TTrayDouble() override
    {
        if (Last == this)
            Last = nullptr;
    }
    bool Available() const override { return Present; }
    void SetVisible(bool visible) override { Visible = visible; }
    void SetToolTip(const QString& text) override { ToolTip = text; }
    void SetIcon(const QIcon&) override { }
    void SetMenu(QMenu* menu) override { Menu = menu; }
    void LeftClick() { OnTrigger(); }
    // A panel that starts or ends while the program runs.
    void SetPresent(bool present)
    {
        Present = present;
        OnAvailabilityChanged();
    }
};

struct TShownMessage {
    TMessageKind Kind;
    QString Text;
};

class TMathCalcFixture {
public:
    static void Setup()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The window placement is per user: keep it inside this run.
        static QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        Application::SetMessageBoxHook([](TMessageKind kind, const QString&, const QString& text) {
            Messages().push_back({ kind, text });
        });
        TTrayIcon::SetBackendFactory([] { return std::make_unique<TTrayDouble>(); });
    }

    static std::vector<TShownMessage>& Messages()
    {
        static std::vector<TShownMessage> messages;
        return messages;
    }

    // A data directory of its own, settings at their defaults.
    void NewDataDir()
    {
        Dir = std::make_unique<QTemporaryDir>();
        Globals = TGlobals();
        Globals.ProgramDir = Dir->path().toStdString() + "/";
        Globals.DataDir = Globals.ProgramDir;
        Globals.HelpFileName = Globals.ProgramDir + "vexa_calc.hlp";
        Messages().clear();
        TTrayDouble::Present = true;
    }

    // A new window over the same directory, as a new start of the program.
    void Start(TSecondaryWindowFactory secondaryWindows = {})
    {
        Window.reset();
        Window = std::make_unique<TMathCalcDlg>(Globals, std::move(secondaryWindows));
        Window->SetRegionalSettings(TRegionalSettings::Us());
    }

    void Stop() { Window.reset(); }

    template <class T = QWidget> T* Find(const char* name) const
    {
        T* child = Window->findChild<T*>(QLatin1String(name));
        if (!child)
            qFatal("no control %s", name);
        return child;
    }
    QComboBox* Formula() const { return Find<QComboBox>("FormulaEdit1"); }
    QString Text(const char* box) const { return Find<QLineEdit>(box)->text(); }

    // Typed edits are evaluated once the queued input is handled, and a failure's message box
    // comes up after that: this is that moment.
    static void Settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }

    // Replaces the expression by typing, one key at a time.
    void Type(const QString& text)
    {
        Formula()->lineEdit()->selectAll();
        QTest::keyClick(Formula(), Qt::Key_Backspace);
        QTest::keyClicks(Formula(), text);
        Settle();
    }
    void Enter() { QTest::keyClick(Formula(), Qt::Key_Return); }
    void Click(const char* button)
    {
        QTest::mouseClick(Find<QWidget>(button), Qt::LeftButton);
        Settle();
    }

    QStringList History() const
    {
        QStringList items;
        for (int i = 0; i < Formula()->count(); ++i)
            items << Formula()->itemText(i);
        return items;
    }

    std::string File(const char* name) const { return Globals.DataDir + name; }
    bool WriteFile(const char* name, const QByteArray& bytes) const
    {
        return WriteFileBytes(QString::fromStdString(File(name)), bytes);
    }
    QByteArray ReadFile(const char* name) const { return ReadFileBytes(QString::fromStdString(File(name))); }

    std::unique_ptr<QTemporaryDir> Dir;
    TGlobals Globals;
    std::unique_ptr<TMathCalcDlg> Window;
};
