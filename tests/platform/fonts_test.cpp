// SPDX-License-Identifier: MIT
// Tests of the font helpers: a listed family's name without the foundry the list appends.
#include "platform/fonts.h"

#include <QTest>

class TFontsTest : public QObject {
    Q_OBJECT

private slots:
    void familyNameDropsOnlyAFoundry_data()
    {
        QTest::addColumn<QString>("listed");
        QTest::addColumn<QString>("family");
        QTest::newRow("foundry") << "DejaVu Sans [PfEd]"
                                 << "DejaVu Sans";
        QTest::newRow("no foundry") << "Noto Sans CJK JP"
                                    << "Noto Sans CJK JP";
        // A bracket the list did not append is part of the family's own name.
        QTest::newRow("unclosed bracket") << "Odd [Name"
                                          << "Odd [Name";
        QTest::newRow("bracket first") << "[Foundry]"
                                       << "[Foundry]";
    }
    void familyNameDropsOnlyAFoundry()
    {
        QFETCH(QString, listed);
        QFETCH(QString, family);
        QCOMPARE(FamilyName(listed), family);
    }
};

QTEST_MAIN(TFontsTest)
#include "fonts_test.moc"
