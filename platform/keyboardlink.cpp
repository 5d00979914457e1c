// SPDX-License-Identifier: MIT
// TKeyboardLink: the focus, its frame, the keys that follow the link, and its accessible role.
#include "platform/keyboardlink.h"

#include "platform/accessible.h"
#include "platform/application.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

#include <utility>

namespace {

// Drawn over the control, so the control draws itself as ever.
class TFocusFrame : public QWidget {
public:
    explicit TFocusFrame(QWidget* control)
        : QWidget(control)
    {
        // While shown, the frame covers the whole control, and this lets the pointer reach the
        // control beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        // A child left unhidden would appear together with its parent; hidden explicitly, it waits
        // for FocusIn.
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QStyleOptionFocusRect option;
        // The state and palette come from the control, since the frame itself never has the focus.
        option.initFrom(parentWidget());
        option.rect = rect();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, parentWidget());
    }
};

// Searches direct children only, so a link belonging to a control nested inside this one is not
// taken for its own; null when there is none.
TKeyboardLink* LinkOf(QObject* control)
{
    return control->findChild<TKeyboardLink*>(QString(), Qt::FindDirectChildrenOnly);
}

// A link under its accessible name (else its label's text), focusable, that follows itself.
class TAccessibleLink : public QAccessibleWidget {
public:
    explicit TAccessibleLink(QWidget* control)
        : QAccessibleWidget(control, QAccessible::Link)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        QString text = QAccessibleWidget::text(t);
        // Only an empty name falls back to the label's text, with line breaks and runs of spaces
        // collapsed; a control that is no QLabel keeps its empty name.
        if (t == QAccessible::Name && text.isEmpty())
            if (const auto* label = qobject_cast<const QLabel*>(widget()))
                text = label->text().simplified();
        return text;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }
    QStringList actionNames() const override { return { pressAction() }; }
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            if (TKeyboardLink* link = LinkOf(widget()))
                link->Activate();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// Qt asks this for other objects in the program too; null for one without a link leaves it to the
// other factories.
QAccessibleInterface* LinkFactory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    return widget && LinkOf(widget) ? new TAccessibleLink(widget) : nullptr;
}

} // namespace

TKeyboardLink::TKeyboardLink(QWidget* control, std::function<void()> handler)
    : QObject(control)
    , FHandler(std::move(handler))
    , FFrame(new TFocusFrame(control))
{
    static const bool installed = [] {
        QAccessible::installFactory(LinkFactory);
        return true;
    }();
    (void)installed;
    // Qt caches an object's interface, so one made earlier would go on describing a plain control.
    // The link is already the control's child here, so LinkFactory finds it at the next request.
    ForgetAccessibleInterface(control);
    // By Tab alone: a click follows the link and leaves the focus where it was, so Enter
    // still presses the default button.
    control->setFocusPolicy(Qt::TabFocus);
    control->installEventFilter(this);
}

void TKeyboardLink::Activate()
{
    Application::Protect(FHandler);
}

bool TKeyboardLink::eventFilter(QObject* watched, QEvent* event)
{
    auto* control = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            Activate();
            // Consumed here, the key does not travel on to the parent, where Enter could also
            // press a dialog's default button.
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
        // In the control's own coordinates: a 120 by 20 control gives 0, 0, 120, 20.
        FFrame->setGeometry(control->rect());
        FFrame->raise();
        FFrame->show();
        break;
    case QEvent::FocusOut:
        FFrame->hide();
        break;
    case QEvent::Resize:
        FFrame->setGeometry(control->rect());
        break;
    default:
        break;
    }
    // The control still handles its own focus changes, resizes and other keys.
    return false;
}
