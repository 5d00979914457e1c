// SPDX-License-Identifier: MIT
// Tests of TCharsForm: the code table and its headers, the preview under mouse and keys,
// "Copy", the font choice and what survives closing the window.
#include "tools/charmap.h"

#include "platform/fontcombobox.h"
#include "tests/tools/toolstest.h"
#include "tools/chargrid.h"

#include <QApplication>
#include <QAccessible>
#include <QClipboard>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QRawFont>
#include <QTest>

#include <algorithm>
#include <memory>

// Drives a TCharsForm with real mouse and key events and compares what the grid, the preview, the
// text box and the clipboard then hold. A new form is built and shown for each test and destroyed
// after it, so no font choice or selection carries over. The table is 16 by 16 codes behind a
// header row and a header column, so cell (col, row) stands for code (row - 1) * 16 + col - 1.
// Tests reach the controls by object name through the helpers at the end of the class, and cells
// through Click().
class TCharsFormTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before any form exists, so the forms are built under the same default locale
    // whatever the machine is set to.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void init()
    {
        FForm = std::make_unique<TCharsForm>();
        FForm->show();
        // A known text no test expects: a clipboard check can then pass only if "Copy" has
        // written, even where the expected text is empty.
        QApplication::clipboard()->setText(QStringLiteral("held before"));
    }

    // Destroys the form here, since the assignment in init() would build the next form while the
    // old one still exists.
    void cleanup() { FForm.reset(); }

    void headers()
    {
        // The digit's index is one less than the header's position: header 1 shows 0 and header 11
        // shows A.
        const QString digits = QStringLiteral("0123456789ABCDEF");
        for (int i = 1; i <= 16; ++i) {
            QCOMPARE(Grid()->Cell(i, 0), QString(digits[i - 1]));
            QCOMPARE(Grid()->Cell(0, i), QString(digits[i - 1]));
        }
        // The corner belongs to both headers and stays empty.
        QCOMPARE(Grid()->Cell(0, 0), QString());
    }

    // Column and row from the headers: code 0x4A stands at column 11, row 5.
    void codes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("0 has no character") << 0x00 << QString();
        // The codes below 32 and code 127 are expected as symbols, not as the control characters
        // of the same number: 0x01 gives U+263A.
        QTest::newRow("1 smiley") << 0x01 << QString(QChar(0x263A));
        QTest::newRow("9 circle") << 0x09 << QString(QChar(0x25CB));
        QTest::newRow("space") << 0x20 << " ";
        QTest::newRow("74 capital J") << 0x4A << "J";
        QTest::newRow("127 house") << 0x7F << QString(QChar(0x2302));
        // Between 0x80 and 0x9F the code is not the Unicode number: 0x80 gives U+20AC, and 0x81
        // gives nothing. The rows from 0xA0 on expect the character with the code's own number.
        QTest::newRow("128 euro sign") << 0x80 << QString(QChar(0x20AC));
        QTest::newRow("129 unassigned") << 0x81 << QString();
        QTest::newRow("150 en dash") << 0x96 << QString(QChar(0x2013));
        QTest::newRow("159 Y diaeresis") << 0x9F << QString(QChar(0x0178));
        QTest::newRow("160 no-break space") << 0xA0 << QString(QChar(0x00A0));
        QTest::newRow("233 e acute") << 0xE9 << QString(QChar(0x00E9));
        QTest::newRow("255 y diaeresis") << 0xFF << QString(QChar(0x00FF));
    }

    void codes()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        // The low hexadecimal digit gives the column and the high one the row, each plus 1 to step
        // over the header. For 0xE9, 233 % 16 + 1 is column 10 and 233 / 16 + 1 is row 15.
        const int col = code % 16 + 1;
        const int row = code / 16 + 1;
        QCOMPARE(Grid()->Cell(col, row), text);
        // Drawing, preview and clipboard all take the cell's text.
        Click(col, row);
        QCOMPARE(Preview()->text(), text);
        QTest::mouseClick(CopyButton(), Qt::LeftButton);
        // For a code without a character, such as 0x81, this expects "Copy" to replace the old
        // text with an empty one rather than leave it.
        QCOMPARE(QApplication::clipboard()->text(), text);
    }

    // Until a cell is clicked the preview holds a sample text, although the grid already has a
    // current cell. "Copy" takes what the preview shows, not that cell's empty text.
    void copyBeforeSelectionGivesLa()
    {
        QCOMPARE(Preview()->text(), QStringLiteral("La"));
        QTest::mouseClick(CopyButton(), Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("La"));
    }

    // The current cell at first is code 0; a click on it still selects it.
    void clickOnTheCurrentCellEmptiesThePreview()
    {
        // Checked first because the test proves something only if the click does not move the
        // current cell. A form that waited for a change of cell would go on showing "La".
        QCOMPARE(QPoint(Grid()->Col(), Grid()->Row()), QPoint(1, 1));
        Click(1, 1);
        QCOMPARE(Preview()->text(), QString());
        QTest::mouseClick(CopyButton(), Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), QString());
    }

    void keysMoveTheCurrentCell()
    {
        // Starts on J, 0x4A. Right goes to column 12, 0x4B or K; Down adds 16, 0x5B or the opening
        // bracket; Home goes to column 1 of that row, 0x50 or P.
        Click(11, 5);
        QTest::keyClick(Grid(), Qt::Key_Right);
        QCOMPARE(Preview()->text(), QStringLiteral("K"));
        QTest::keyClick(Grid(), Qt::Key_Down);
        QCOMPARE(Preview()->text(), QStringLiteral("["));
        QTest::keyClick(Grid(), Qt::Key_Home);
        QCOMPARE(Preview()->text(), QStringLiteral("P"));
        QTest::keyClick(Grid(), Qt::Key_Left); // the header column is no cell to move to
        QCOMPARE(QPoint(Grid()->Col(), Grid()->Row()), QPoint(1, 6));
    }

    // A marked range leaves the current cell, the preview and what "Copy" copies alone.
    void rangeKeepsTheCurrentCell()
    {
        Click(11, 5);
        // A drag in three steps, since the range has to grow between press and release. It begins
        // on the current cell, already chosen by the click before.
        QTest::mousePress(Grid(), Qt::LeftButton, {}, Grid()->CellRect(11, 5).center());
        QTest::mouseMove(Grid(), Grid()->CellRect(14, 8).center());
        QTest::mouseRelease(Grid(), Qt::LeftButton, {}, Grid()->CellRect(14, 8).center());
        // The rectangle counts cells, not pixels, and both corner points belong to it: columns 11
        // to 14, rows 5 to 8.
        QCOMPARE(Grid()->Selection(), QRect(QPoint(11, 5), QPoint(14, 8)));
        // A Shift click marks from the current cell, which is still (11, 5), and replaces the
        // dragged range. The expected rectangle has its smaller corner first although the marking
        // ran up and to the left.
        QTest::mouseClick(Grid(), Qt::LeftButton, Qt::ShiftModifier, Grid()->CellRect(2, 2).center());
        QCOMPARE(Grid()->Selection(), QRect(QPoint(2, 2), QPoint(11, 5)));
        QCOMPARE(QPoint(Grid()->Col(), Grid()->Row()), QPoint(11, 5));
        QTest::mouseClick(CopyButton(), Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("J"));
    }

    void headerClickSelectsNothing()
    {
        // One click on a column header and one on a row header. The preview must keep its first
        // text, which a selection of any cell would replace.
        Click(5, 0);
        Click(0, 5);
        QCOMPARE(Preview()->text(), QStringLiteral("La"));
        QCOMPARE(QPoint(Grid()->Col(), Grid()->Row()), QPoint(1, 1));
    }

    // Only the family changes, in the grid, the text box and the preview.
    void fontChange()
    {
        auto* fonts = FForm->findChild<TFontComboBox*>("FontComboBox1");
        const QString before = Grid()->font().family();
        QCOMPARE(fonts->CurrentFamily(), before);
        // Kept for the last check: the button is not to follow the chosen font.
        const QFont buttonFont = CopyButton()->font();

        // Down in the closed box takes the next entry at once, without a list opening. The machine
        // therefore needs a further family after the one the form starts with.
        QTest::keyClick(fonts, Qt::Key_Down);
        const QString chosen = fonts->CurrentFamily();
        QVERIFY(chosen != before);
        // The controls that follow the choice, each with the pixel size it must keep while its
        // family changes.
        const struct {
            QWidget* Control;
            int Pixels;
        } controls[] = { { Grid(), 11 }, { Memo(), 11 }, { Preview(), 75 } };
        for (const auto& [control, pixels] : controls) {
            QCOMPARE(control->font().family(), chosen);
            QCOMPARE(control->font().pixelSize(), pixels);
        }
        // Fonts of one pixel size still differ in width and height, so the cells and the preview
        // must not take their size from the font.
        QCOMPARE(Grid()->CellRect(1, 1).size(), QSize(18, 18));
        QCOMPARE(Preview()->geometry(), QRect(368, 61, 153, 97));
        QCOMPARE(CopyButton()->font(), buttonFont);
    }

    // A family two foundries provide is one entry, under its plain name; none is lost.
    void oneEntryPerFamily()
    {
        auto* fonts = FForm->findChild<TFontComboBox*>("FontComboBox1");
        QStringList entries;
        for (int i = 0; i < fonts->count(); ++i)
            entries << fonts->itemText(i);
        QStringList families;
        for (QString family : QFontDatabase::families()) {
            // Private families are for the system's own use, and the box is expected to leave them
            // out.
            if (QFontDatabase::isPrivateFamily(family))
                continue;
            // Qt adds the foundry in brackets where several provide a family: "Name [One]" and
            // "Name [Two]" are both cut to "Name". The loop takes each name by value because it is
            // shortened here.
            if (family.endsWith(QLatin1Char(']')))
                family.truncate(family.indexOf(QLatin1String(" [")));
            // After the cut the same name can come up twice, and one entry is expected for it.
            if (!families.contains(family))
                families << family;
        }
        // Both lists are sorted alike, so the comparison finds a missing, extra or doubled entry
        // but says nothing of the order in the box.
        families.sort(Qt::CaseInsensitive);
        entries.sort(Qt::CaseInsensitive);
        QCOMPARE(entries, families);
    }

    // Each name is drawn in its own font where that font has its letters, else in the box's
    // font: a font without them would leave its row empty (an Arabic or a Lao font, or one
    // that claims Latin and lacks the letters), a symbol font would show symbols.
    void fontNamesDrawnInLetters()
    {
        auto* fonts = FForm->findChild<TFontComboBox*>("FontComboBox1");
        int own = 0;
        for (int i = 0; i < fonts->count(); ++i) {
            const QString family = fonts->itemText(i);
            // The font the entry offers to the view that draws it, which may differ from the
            // family the entry names.
            const QFont drawn = fonts->itemData(i, Qt::FontRole).value<QFont>();
            QFont alone(drawn);
            // Without this Qt may take missing letters from other fonts, and the check would no
            // longer be about this font alone.
            alone.setStyleStrategy(QFont::NoFontMerging);
            const QRawFont raw = QRawFont::fromFont(alone);
            // Spaces are passed over, as a missing glyph for them leaves no visible gap in the
            // name.
            const bool letters = std::all_of(family.begin(), family.end(),
                [&](QChar c) { return c.isSpace() || raw.supportsCharacter(c); });
            QVERIFY2(letters, qPrintable(family + QStringLiteral(" drawn in ") + drawn.family()));
            if (drawn.family() == family)
                ++own;
            else
                QCOMPARE(drawn.family(), fonts->font().family());
        }
        // Keeps the loop from passing when the box draws all names in its own font.
        QVERIFY(own > 0);
        // Fonts whose names need letters they should not be trusted to show. Which of them are
        // installed varies, so one that the box does not list is passed over.
        for (const char* family : { "Noto Kufi Arabic", "Noto Sans Lao", "Noto Color Emoji" })
            if (fonts->findText(QString::fromLatin1(family)) >= 0)
                QVERIFY2(!TFontComboBox::DrawsOwnName(QString::fromLatin1(family)), family);
        QVERIFY(TFontComboBox::DrawsOwnName(QStringLiteral("DejaVu Sans")));
    }

    // What a screen reader says for a code: its character (a word where it shows none), then
    // the code in decimal and hexadecimal, so a header digit is never taken for the character.
    void spokenCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("letter") << 74 << "J, code 74, hexadecimal 4A";
        // The hexadecimal part has two digits even for small codes, as on the headers: 00, not 0.
        QTest::newRow("code 0 has none") << 0 << "no character, code 0, hexadecimal 00";
        QTest::newRow("blank") << 32 << "space, code 32, hexadecimal 20";
        // Codes 32 and 160 are both spoken as "space", so the numbers after the word tell them
        // apart.
        QTest::newRow("no-break space") << 160 << "space, code 160, hexadecimal A0";
        // The percent sign also marks places in QString::arg texts, so it gets a row of its own to
        // show that it comes through unchanged.
        QTest::newRow("percent stays itself") << 37 << "%, code 37, hexadecimal 25";
        QTest::newRow("euro of the 8-bit set") << 128 << "\u20ac, code 128, hexadecimal 80";
        QTest::newRow("unassigned in the set") << 129 << "no character, code 129, hexadecimal 81";
        QTest::newRow("last") << 255 << "\u00ff, code 255, hexadecimal FF";
    }

    void spokenCodes()
    {
        QFETCH(int, code);
        QFETCH(QString, spoken);
        QCOMPARE(TCharsForm::SpokenCode(code), spoken);
    }

    // The table's cells are read by those names, each alone; the headers by their digits; the
    // font box by its name and the font as its text.
    void accessibleTableAndFontBox()
    {
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(Grid());
        QCOMPARE(table->role(), QAccessible::Table);
        QAccessibleTableInterface* cells = table->tableInterface();
        // The accessible table counts the header row and column too: 16 + 1 each way.
        QCOMPARE(cells->rowCount(), 17);
        QCOMPARE(cells->columnCount(), 17);
        // cellAt() takes the row first, the other way round from Cell() and Click(): cellAt(5, 11)
        // is the cell that Click(11, 5) selects.
        QCOMPARE(cells->cellAt(0, 11)->role(), QAccessible::ColumnHeader);
        QCOMPARE(cells->cellAt(0, 11)->text(QAccessible::Name), QStringLiteral("A"));
        QCOMPARE(cells->cellAt(5, 0)->role(), QAccessible::RowHeader);
        QCOMPARE(cells->cellAt(5, 11)->role(), QAccessible::ListItem);
        QCOMPARE(cells->cellAt(5, 11)->text(QAccessible::Name), QStringLiteral("J, code 74, hexadecimal 4A"));
        // The name is the whole spoken text, while the value is the bare character.
        QCOMPARE(cells->cellAt(5, 11)->text(QAccessible::Value), QStringLiteral("J"));
        // Row 5 is described by its header digit 4, the high digit of codes 0x40 to 0x4F.
        QCOMPARE(cells->rowDescription(5), QStringLiteral("4"));
        Click(11, 5);
        QCOMPARE(cells->selectedCells().first()->text(QAccessible::Name),
            QStringLiteral("J, code 74, hexadecimal 4A"));
        auto* box = FForm->findChild<TFontComboBox*>("FontComboBox1");
        QAccessibleInterface* font = QAccessible::queryAccessibleInterface(box);
        QCOMPARE(font->role(), QAccessible::ComboBox);
        QCOMPARE(font->text(QAccessible::Name), QStringLiteral("Font"));
        QCOMPARE(font->text(QAccessible::Value), Grid()->font().family());
        QAccessibleTextInterface* shown = font->textInterface();
        QVERIFY(shown);
        QCOMPARE(shown->text(0, shown->characterCount()), Grid()->font().family());
        FForm->show();
        FForm->activateWindow();
        // Focus arrives only in an active window, and activation may take a while, so the test
        // waits for it before using the keyboard.
        QVERIFY(QTest::qWaitForWindowActive(FForm.get()));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down);
        // The text interface was fetched before the key press and has to report the new choice,
        // not the text it had then.
        QCOMPARE(shown->text(0, shown->characterCount()), box->currentText());
        // Chosen in the closed box, the font is said: Qt 6.4 tells screen readers nothing
        // they can read of it.
        auto* said = FForm->findChild<QWidget*>(QStringLiteral("Announcer"));
        QVERIFY(said);
        QCOMPARE(said->accessibleName(), box->currentText());
        QCOMPARE(QAccessible::queryAccessibleInterface(said)->role(), QAccessible::Notification);
    }

    void closeAndReopenKeepsState()
    {
        auto* fonts = FForm->findChild<TFontComboBox*>("FontComboBox1");
        QTest::keyClick(fonts, Qt::Key_Down);
        const QString family = Grid()->font().family();
        Click(11, 5);
        // Typed text goes in at the cursor, so it is moved to the end first; otherwise " J" would
        // not follow the sample text.
        Memo()->moveCursor(QTextCursor::End);
        QTest::keyClicks(Memo(), QStringLiteral(" J"));
        // The spy must exist before the close, as it counts only signals sent after it is
        // connected.
        QSignalSpy closed(FForm.get(), &TCharsForm::Closed);

        // Closing hides the form but must not delete it: FForm owns the object, and the same one
        // is shown again below.
        QVERIFY(FForm->close());
        QVERIFY(!FForm->isVisible());
        QCOMPARE(closed.count(), 1);
        FForm->show();

        QCOMPARE(Grid()->font().family(), family);
        QCOMPARE(QPoint(Grid()->Col(), Grid()->Row()), QPoint(11, 5));
        QCOMPARE(Preview()->text(), QStringLiteral("J"));
        QCOMPARE(Memo()->toPlainText(), QStringLiteral("Text for example J"));
    }

    void escapeClosesAlsoFromTheTextBox()
    {
        FForm->show();
        FForm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(FForm.get()));
        // The text box has the focus and receives Escape first, so this shows that the key still
        // reaches the form and leaves the text as it was.
        Memo()->setFocus();
        QSignalSpy closed(FForm.get(), &TCharsForm::Closed);
        QTest::keyClick(Memo(), Qt::Key_Escape);
        QVERIFY(!FForm->isVisible());
        QCOMPARE(closed.count(), 1);
        QCOMPARE(Memo()->toPlainText(), QStringLiteral("Text for example"));
    }

    // Tab leaves the text box instead of typing into it.
    void tabOrder()
    {
        FForm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(FForm.get()));
        Grid()->setFocus();
        // Starting from the grid, four Tab presses visit the other three controls and end on the
        // grid again, so the order is a closed ring.
        const QStringList expected = { "FontComboBox1", "Memo1", "BitBtn1", "StringGrid1" };
        for (const QString& name : expected) {
            // The key goes to whichever control has the focus at that moment, as it would from a
            // keyboard.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), name);
        }
        QCOMPARE(Memo()->toPlainText(), QStringLiteral("Text for example"));
    }

    void controlsAtTheirPlaces()
    {
        QCOMPARE(FForm->windowTitle(), QStringLiteral("Chars Map"));
        QCOMPARE(FForm->size(), QSize(538, 348));
        QCOMPARE(Grid()->geometry(), QRect(16, 8, 329, 329));
        QVERIFY(Grid()->rect().contains(Grid()->CellRect(16, 16))); // all cells shown, no scrolling
        QCOMPARE(CopyButton()->text(), QStringLiteral("Copy"));
        // Controls that carry no caption to be read out need an accessible name; the "Copy" button
        // is left out, having its own text.
        for (QWidget* control : { static_cast<QWidget*>(Grid()), static_cast<QWidget*>(Memo()),
                 FForm->findChild<QWidget*>("FontComboBox1"), static_cast<QWidget*>(Preview()) })
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
        QCOMPARE(ClippedCaptions(FForm.get()), QStringList());
    }

    void screenshot()
    {
        // Selects J so that the picture shows a chosen cell and a filled preview.
        Click(11, 5);
        QVERIFY(FForm->grab().save(ScreenshotPath("charmap")));
    }

private:
    // The lookups run at each call because the form is a new one for each test. They give null if
    // the form's object name changes, so the names here and there must agree.
    TStringGrid* Grid() const { return FForm->findChild<TStringGrid*>("StringGrid1"); }
    QLabel* Preview() const { return FForm->findChild<QLabel*>("Label1"); }
    QPlainTextEdit* Memo() const { return FForm->findChild<QPlainTextEdit*>("Memo1"); }
    QPushButton* CopyButton() const { return FForm->findChild<QPushButton*>("BitBtn1"); }
    // Takes the column first, as Cell() does; a 0 for either hits a header. The centre of the cell
    // keeps the click off the grid lines.
    void Click(int col, int row) const
    {
        QTest::mouseClick(Grid(), Qt::LeftButton, {}, Grid()->CellRect(col, row).center());
    }

    // Null between cleanup() and the next init(), so the helpers may be used only inside a test.
    std::unique_ptr<TCharsForm> FForm;
};

QTEST_MAIN(TCharsFormTest)
#include "charmap_test.moc"
