// The window position in a small INI file of its own, written to a temporary file and renamed.
#include "platform/formplacement.h"

#include "platform/core/safefile.h"

#include <QFileInfo>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QStringList>
#include <QWidget>

#include <optional>

namespace {

// A placement file holds a few short lines; anything bigger is not ours.
constexpr std::size_t MaxPlacementFileBytes = 64 * 1024;

QStringList ReadLines(const QString& fileName)
{
    const auto bytes = ReadRegularFile(fileName.toStdString(), MaxPlacementFileBytes);
    if (!bytes)
        return {};
    QStringList lines = QString::fromUtf8(bytes->data(), qsizetype(bytes->size())).split(QLatin1Char('\n'));
    for (auto& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

bool IsSectionHeader(const QString& line)
{
    return line.trimmed().startsWith(QLatin1Char('['));
}

// The index range [first, last) of the section's key lines, or nothing.
std::optional<std::pair<int, int>> FindSection(const QStringList& lines, const QString& section)
{
    const QString header = QLatin1Char('[') + section + QLatin1Char(']');
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed().compare(header, Qt::CaseInsensitive) != 0)
            continue;
        int end = i + 1;
        while (end < lines.size() && !IsSectionHeader(lines[end]))
            ++end;
        return std::make_pair(i + 1, end);
    }
    return std::nullopt;
}

std::optional<int> ReadKey(const QStringList& lines, std::pair<int, int> range, const QString& key)
{
    for (int i = range.first; i < range.second; ++i) {
        const int equals = lines[i].indexOf(QLatin1Char('='));
        if (equals < 0 || lines[i].left(equals).trimmed().compare(key, Qt::CaseInsensitive) != 0)
            continue;
        bool ok = false;
        const int value = lines[i].mid(equals + 1).trimmed().toInt(&ok);
        return ok ? std::optional<int>(value) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace

TFormPlacement::TFormPlacement(QWidget* form, QString iniFileName, QString section)
    : QObject(form)
    , FForm(form)
    , FFileName(std::move(iniFileName))
    , FSection(std::move(section))
{
    form->installEventFilter(this);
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
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/vexa_calc/placement.ini");
}

bool TFormPlacement::Restore()
{
    const QStringList lines = ReadLines(FFileName);
    const auto range = FindSection(lines, FSection);
    if (!range)
        return false;
    const auto left = ReadKey(lines, *range, QStringLiteral("Left"));
    const auto top = ReadKey(lines, *range, QStringLiteral("Top"));
    if (!left || !top)
        return false;
    // A screen that was unplugged since must not leave the window out of reach.
    const QPoint corner(*left, *top);
    if (!QGuiApplication::screenAt(corner + QPoint(20, 10)))
        return false;
    FForm->move(corner);
    return true;
}

bool TFormPlacement::Save()
{
    QStringList lines = ReadLines(FFileName);
    const QStringList keys
        = { QStringLiteral("Left=%1").arg(FForm->x()), QStringLiteral("Top=%1").arg(FForm->y()) };
    if (const auto range = FindSection(lines, FSection)) {
        // Our keys replace the old ones; other keys of the section stay.
        for (int i = range->second - 1; i >= range->first; --i) {
            const QString key = lines[i].section(QLatin1Char('='), 0, 0).trimmed();
            if (key.compare(QLatin1String("Left"), Qt::CaseInsensitive) == 0
                || key.compare(QLatin1String("Top"), Qt::CaseInsensitive) == 0)
                lines.removeAt(i);
        }
        const auto shrunk = FindSection(lines, FSection);
        for (int k = 0; k < keys.size(); ++k)
            lines.insert(shrunk->first + k, keys[k]);
    } else {
        lines << QLatin1Char('[') + FSection + QLatin1Char(']') << keys;
    }
    const QString directory = QFileInfo(FFileName).absolutePath();
    if (!EnsureDirectory(directory.toStdString()))
        return false;
    return WriteFileAtomically(
        FFileName.toStdString(), (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toStdString());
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
