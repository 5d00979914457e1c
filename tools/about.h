// SPDX-License-Identifier: MIT
// The about box, created, shown modally and destroyed at each showing.
#pragma once

#include "platform/urllauncher.h"

#include <QDialog>
#include <QImage>

class QLabel;
class QPushButton;
class TShadowLabel;

// Creates the box, centres it on the screen, runs it modally and destroys it.
void ShowAboutBox(QWidget* parent = nullptr);

class TAboutBox : public QDialog {
    Q_OBJECT

public:
    // The two contact addresses and the two pages the links open.
    static const QString MakerAddress;
    static const QString ProgramAddress;
    static const QString MakerHomePage;
    static const QString ProgramPage;

    explicit TAboutBox(QWidget* parent = nullptr);

    // The picture of the box, 243 by 110 pixels as laid out, drawn at scale times
    // as many pixels each way for sharp high-density screens.
    static QImage RenderPicture(qreal scale = 1.0);

private:
    void CreateControls();
    void ConnectHandlers();

    void ProgramIconClick();
    void Label3Click();
    void rxLabel1Click();
    void OpenPage(const QString& address);

    QWidget* Panel1 = nullptr;
    QLabel* ProgramIcon = nullptr;
    QLabel* rxLabel7 = nullptr;
    TShadowLabel* rxLabel1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    TGoToWeb GoToWeb1;
};
