// SPDX-License-Identifier: MIT
// Mirrored fixed places: set once when the window is made, and again at every change of a
// parent's width, so the laid-out place is always the shown one mirrored about that width.
#include "platform/mirror.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QLayout>
#include <QVariant>
#include <QWidget>

namespace {

const char* const MirroredProperty = "vexaMirrored";
const char* const WidthProperty = "vexaMirrorWidth";

// A control the window's code placed, in a parent that reads from the right; the parts of
// Qt's compound widgets (named "qt_..." or inside one) place themselves.
bool IsPlacedByUs(const QWidget* control)
{
    const QWidget* parent = control->parentWidget();
    if (!parent || control->isWindow() || !parent->isRightToLeft() || parent->layout())
        return false;
    if (control->objectName().startsWith(QLatin1String("qt_")))
        return false;
    return !qobject_cast<const QComboBox*>(parent) && !qobject_cast<const QAbstractSpinBox*>(parent)
        && !qobject_cast<const QAbstractScrollArea*>(parent);
}

bool IsMirrored(const QWidget* control)
{
    return control->property(MirroredProperty).toBool();
}

// The width a parent's mirrored children stand mirrored about: its width when they were last
// placed, which a hidden window's resize leaves behind until its resize event.
int MirrorWidth(const QWidget* parent)
{
    const QVariant width = parent->property(WidthProperty);
    return width.isValid() ? width.toInt() : parent->width();
}

// Keeps the mirrored children of a parent in place when its width changes.
class TMirrorKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            Mirror::Follow(static_cast<QWidget*>(watched));
        return false;
    }
};

} // namespace

namespace Mirror {

QRect Mirrored(const QRect& place, int parentWidth)
{
    return { parentWidth - place.x() - place.width(), place.y(), place.width(), place.height() };
}

void MirrorPlaces(QWidget* window)
{
    if (!window->isRightToLeft())
        return;
    auto* keeper = new TMirrorKeeper(window);
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control->window() != window || IsMirrored(control) || !IsPlacedByUs(control))
            continue;
        QWidget* parent = control->parentWidget();
        if (!parent->property(WidthProperty).isValid()) {
            parent->setProperty(WidthProperty, parent->width());
            parent->installEventFilter(keeper);
        }
        control->setGeometry(Mirrored(control->geometry(), MirrorWidth(parent)));
        control->setProperty(MirroredProperty, true);
    }
}

void Follow(QWidget* parent)
{
    const int before = MirrorWidth(parent);
    const int after = parent->width();
    if (!parent->property(WidthProperty).isValid() || before == after)
        return;
    parent->setProperty(WidthProperty, after);
    for (QObject* child : parent->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control && IsMirrored(control))
            control->setGeometry(Mirrored(Mirrored(control->geometry(), before), after));
    }
}

QRect LaidOut(const QWidget* control)
{
    return IsMirrored(control) ? Mirrored(control->geometry(), MirrorWidth(control->parentWidget()))
                               : control->geometry();
}

void Place(QWidget* control, const QRect& place)
{
    control->setGeometry(IsMirrored(control) ? Mirrored(place, MirrorWidth(control->parentWidget())) : place);
}

} // namespace Mirror
