// SPDX-License-Identifier: MIT
// The window position in a small INI file of its own, written to a temporary file and renamed.
#include "platform/formplacement.h"

#include "platform/application.h"
#include "platform/core/inifile.h"
#include "platform/core/safefile.h"
#include "platform/core/userdirs.h"

#include <QFileInfo>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <string>

QPoint OnScreenCorner(const QRect& frame, const QRect& available)
{
    const auto place = [](int at, int size, int start, int room) {
        return size <= room ? std::clamp(at, start, start + room - size) : start;
    };
    return { place(frame.x(), frame.width(), available.x(), available.width()),
        place(frame.y(), frame.height(), available.y(), available.height()) };
}

void KeepOnScreen(QWidget* window)
{
    if (Application::CompositorPlacesWindows())
        return;
    const QScreen* screen = QGuiApplication::screenAt(window->frameGeometry().center());
    if (!screen)
        screen = window->screen();
    if (!screen)
        return;
    const QRect frame = window->frameGeometry();
    const QRect available = screen->availableGeometry();
    const bool fits = frame.width() <= available.width() && frame.height() <= available.height();
    if (!window->isVisible() && !window->testAttribute(Qt::WA_Moved) && fits)
        return;
    const QPoint corner = OnScreenCorner(frame, available);
    if (corner != frame.topLeft() || !fits)
        window->move(corner);
}

TFormPlacement::TFormPlacement(QWidget* form, QString iniFileName, QString section)
    : QObject(form)
    , FForm(form)
    , FFileName(std::move(iniFileName))
    , FSection(std::move(section))
{
    // Wayland gives a client neither its window's position nor the right to choose one, so
    // there is nothing to restore and only a meaningless 0, 0 to save over the real one.
    if (Application::CompositorPlacesWindows())
        return;
    form->installEventFilter(this);
    RemoveStaleTemporaries(FFileName.toStdString());
    // Left and Top are the corner of the frame. Qt takes a position given before the window
    // exists as the frame's, and the desktop puts the frame there; given later, up to the
    // first showing, the frame is still unknown and the client area would land there, so
    // the window would come back one title bar higher at every run.
    if (!form->testAttribute(Qt::WA_WState_Created)) {
        FRestored = true;
        Restore();
    }
}

QString TFormPlacement::DefaultFileName()
{
    const std::string directory = UserDataDirectory(CurrentUserDirs());
    return directory.empty() ? QString() : QString::fromStdString(directory + "placement.ini");
}

bool TFormPlacement::Restore()
{
    const TIniFile ini = LoadIniFile(FFileName.toStdString()).Ini;
    const std::string section = FSection.toStdString();
    const auto read = [&](const char* key) {
        const auto text = ini.ReadString(section, key);
        return text ? ParseInteger(*text) : std::nullopt;
    };
    const auto left = read("Left");
    const auto top = read("Top");
    if (!left || !top)
        return false;
    // A screen that was unplugged since must not leave the window out of reach. No window
    // lies beyond the largest widget size, and within it the sums below cannot overflow.
    const auto clamp
        = [](std::int32_t value) { return std::clamp(value, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX); };
    const QPoint corner(clamp(*left), clamp(*top));
    if (!QGuiApplication::screenAt(corner + QPoint(20, 10)))
        return false;
    FForm->move(corner);
    return true;
}

bool TFormPlacement::Save()
{
    if (FFileName.isEmpty())
        return false;
    TIniLoad load = LoadIniFile(FFileName.toStdString());
    // What cannot be read whole is left alone rather than replaced by the part we read.
    if (load.State == lsTooLarge || load.State == lsUnreadable)
        return false;
    const std::string section = FSection.toStdString();
    load.Ini.WriteString(section, "Left", std::to_string(FForm->x()));
    load.Ini.WriteString(section, "Top", std::to_string(FForm->y()));
    return EnsureDirectory(QFileInfo(FFileName).absolutePath().toStdString())
        && WriteFileAtomically(FFileName.toStdString(), load.Ini.Text());
}

bool TFormPlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FForm) {
        if (event->type() == QEvent::Show && !FRestored) {
            FRestored = true;
            Restore();
        } else if (event->type() == QEvent::Close) {
            Save();
        }
    }
    return QObject::eventFilter(watched, event);
}
