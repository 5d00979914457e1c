// SPDX-License-Identifier: MIT
// The expression box and a stock QLineEdit of the same width in one window, for input methods
// to be tried on both alike, each holding the text given as the argument at the start. Each
// change of either text or caret, each input method event either gets and each move of the
// keyboard between them is written to standard output as one JSON line, and so is where each
// box is on the screen once shown.
//   improbe [TEXT]
#include "platform/longlineedit.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>

namespace {

void Say(const QJsonObject& what)
{
    std::fputs(QJsonDocument(what).toJson(QJsonDocument::Compact).constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Tells of the input method's events before the edit has them, and of each paint once it
// is on the server: the call queued during the paint runs after the window's flush.
class TInputMethodLog : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::InputMethod) {
            const auto* im = static_cast<QInputMethodEvent*>(event);
            Say({ { "edit", watched->objectName() }, { "preedit", im->preeditString() },
                { "commit", im->commitString() } });
        } else if (event->type() == QEvent::Paint) {
            QMetaObject::invokeMethod(
                this,
                [name = watched->objectName()] {
                    Say({ { "edit", name }, { "painted", true } });
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

void Watch(QLineEdit* edit, const QString& name, const QString& text)
{
    edit->setObjectName(name);
    edit->setText(text);
    const auto tell = [edit, name] {
        Say({ { "edit", name }, { "text", edit->text() }, { "cursor", edit->cursorPosition() } });
    };
    QObject::connect(edit, &QLineEdit::textChanged, edit, tell);
    QObject::connect(edit, &QLineEdit::cursorPositionChanged, edit, tell);
    edit->installEventFilter(new TInputMethodLog(edit));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // A caret that does not blink, so that two screenshots of one state are alike.
    QApplication::setCursorFlashTime(0);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Input method probe"));
    auto* layout = new QVBoxLayout(&window);
    auto* box = new TLongLineEdit;
    auto* stock = new QLineEdit;
    // As the function buttons do, to whichever of the two had the keyboard last; the button
    // itself never takes it.
    auto* sin = new QPushButton(QStringLiteral("Sin"));
    sin->setFocusPolicy(Qt::NoFocus);
    for (QLineEdit* edit : { static_cast<QLineEdit*>(box), stock }) {
        edit->setFixedWidth(360);
        layout->addWidget(edit);
    }
    layout->addWidget(sin);
    const QString text = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    Watch(box, QStringLiteral("box"), text);
    Watch(stock, QStringLiteral("stock"), text);
    QLineEdit* last = box;
    QObject::connect(&app, &QApplication::focusChanged, &window, [&last](QWidget*, QWidget* now) {
        if (auto* edit = qobject_cast<QLineEdit*>(now)) {
            last = edit;
            Say({ { "focus", edit->objectName() } });
        }
    });
    QObject::connect(sin, &QPushButton::clicked, &window,
        [&last] { last->setText(QStringLiteral("Sin(") + last->text() + QStringLiteral(")")); });
    window.show();
    // Once placed by the window manager.
    QTimer::singleShot(500, &window, [&] {
        for (QWidget* w :
            { static_cast<QWidget*>(box), static_cast<QWidget*>(stock), static_cast<QWidget*>(sin) }) {
            const QPoint at = w->mapToGlobal(QPoint(0, 0));
            Say({ { "widget", w == sin ? QStringLiteral("sin") : w->objectName() }, { "x", at.x() },
                { "y", at.y() }, { "width", w->width() }, { "height", w->height() } });
        }
    });
    return QApplication::exec();
}
