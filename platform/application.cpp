// SPDX-License-Identifier: MIT
// The application object's error box and message seam.
#include "platform/application.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWindow>

namespace {

void DefaultMessageBox(TMessageKind kind, const QString& caption, const QString& text)
{
    const auto icon = kind == mkError ? QMessageBox::Critical
        : kind == mkPlain             ? QMessageBox::NoIcon
                                      : QMessageBox::Information;
    const QPointer<QWidget> owner = Application::OwnerWindow();
    QMessageBox box(icon, caption, text, QMessageBox::Ok, owner);
    box.exec();
    // The window that had the keyboard gets it back: a window manager that does not hand it
    // on when the box closes (or none) would leave the keys typed next to nobody.
    if (owner && owner->isVisible())
        Application::ActivateWindow(owner);
}

TMessageBoxHook& Hook()
{
    static TMessageBoxHook hook = DefaultMessageBox;
    return hook;
}

} // namespace

namespace Application {

QString Title()
{
    return QCoreApplication::translate("Application", "Vexa Calculator");
}

bool CompositorPlacesWindows()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QWidget* OwnerWindow()
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    // No window has the keyboard (a Wayland compositor may not have given it yet, or gave it
    // to another program): the first shown top-level window still owns the box.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->windowType() == Qt::Window)
            return widget;
    return nullptr;
}

void ActivateWindow(QWidget* window)
{
    const QWindow* focus = QGuiApplication::focusWindow();
    if (focus && !focus->handle())
        return;
    window->activateWindow();
}

void SetMessageBoxHook(TMessageBoxHook hook)
{
    Hook() = std::move(hook);
}
void ResetMessageBoxHook()
{
    Hook() = DefaultMessageBox;
}

QString ShownExceptionText(const char* what)
{
    // The messages of the program's own exceptions, for the translation tools.
    [[maybe_unused]] static constexpr const char* Fixed[] = {
        QT_TRANSLATE_NOOP("Application", "Floating point overflow"),
        QT_TRANSLATE_NOOP("Application", "Invalid floating point operation"),
        QT_TRANSLATE_NOOP("Application", "Floating point division by zero"),
        QT_TRANSLATE_NOOP("Application", "Invalid argument to date encode"),
        QT_TRANSLATE_NOOP("Application", "Set Active property to False"),
    };
    const QString message = QString::fromUtf8(what);
    // "Unable to write to <file>" of the settings store.
    const QString unableToWrite = QStringLiteral("Unable to write to ");
    if (message.startsWith(unableToWrite))
        return QCoreApplication::translate("Application", "Unable to write to %1")
            .arg(message.mid(unableToWrite.size()));
    return QCoreApplication::translate("Application", what);
}

void MessageBox(TMessageKind kind, const QString& text)
{
    Hook()(kind, Title(), text);
}

QString ExceptionText(const QString& message)
{
    //: The full stop added at the end of an error message that has none
    const QString fullStop = QCoreApplication::translate("Application", ".");
    if (!message.isEmpty() && message.back() > QLatin1Char('.') && !message.endsWith(fullStop))
        return message + fullStop;
    return message;
}

void ShowException(const std::exception& error)
{
    MessageBox(mkError, ExceptionText(ShownExceptionText(error.what())));
}

void Protect(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        ShowException(error);
    }
}

} // namespace Application
