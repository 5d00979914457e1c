// SPDX-License-Identifier: MIT
// The yardstick for start-up and memory: the smallest Qt window of ours, a line edit and a label.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLineEdit(&window));
    layout->addWidget(new QLabel(QStringLiteral("0"), &window));
    window.show();
    return app.exec();
}
