// The application object's error box and message seam.
#include "platform/application.h"

#include <QApplication>
#include <QMessageBox>

namespace {

void DefaultMessageBox(TMessageKind kind, const QString& caption, const QString& text)
{
    const auto icon = kind == mkError ? QMessageBox::Critical
        : kind == mkPlain             ? QMessageBox::NoIcon
                                      : QMessageBox::Information;
    QMessageBox box(icon, caption, text, QMessageBox::Ok, Application::OwnerWindow());
    box.exec();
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
    return QStringLiteral("Vexa Calculator");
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

void SetMessageBoxHook(TMessageBoxHook hook)
{
    Hook() = std::move(hook);
}
void ResetMessageBoxHook()
{
    Hook() = DefaultMessageBox;
}

void MessageBox(TMessageKind kind, const QString& text)
{
    Hook()(kind, Title(), text);
}

QString ExceptionText(const QString& message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void ShowException(const std::exception& error)
{
    MessageBox(mkError, ExceptionText(QString::fromUtf8(error.what())));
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
