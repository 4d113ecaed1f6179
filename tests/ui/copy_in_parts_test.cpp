// What Copy to Clip says of the text it copied, and File > Copy in Parts: the parts of a picture
// too long for one line, a Copy button each, and the line limit that both go by.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/gui_test.h"

#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>

#include "io/export_parts.h"
#include "model/charset.h"

namespace {

using opaltint::Cell;
using opaltint::Grid;

// Every cell in other colours than the one before it: 22,480 characters of text.
Grid densePicture()
{
    Grid grid;
    for (int row = 1; row <= opaltint::kRows; ++row)
        for (int column = 1; column <= opaltint::kColumns; ++column)
            grid.at(column, row) = {9 + (column + row) % 8, 1 + (3 * column + row) % 8,
                                    static_cast<unsigned char>('a' + column % 26)};
    return grid;
}

// Cells set on an empty picture, all white on black, in row 1 from column 1 on.
Grid firstRow(std::initializer_list<unsigned char> characters)
{
    Grid grid;
    int column = 1;
    // The column is not wrapped, so the list must be no longer than a row.
    for (const unsigned char ch : characters) grid.at(column++, 1) = Cell{16, 1, ch};
    return grid;
}

}  // namespace

class CopyInParts : public EditorTest {
protected:
    QString copyToClip()
    {
        // trigger() runs the command before it returns, so the status bar already holds its
        // report.
        action("copyToClipAction")->trigger();
        return statusBarText();
    }
    void openPartsWindow()
    {
        action("copyInPartsAction")->trigger();
        // A failed ASSERT leaves only this helper, and needs it to return void.
        ASSERT_TRUE(child("copyPartsWindow")->isVisible());
    }
    QSpinBox* lineLimitBox() { return child<QSpinBox>("lineLimitBox"); }
    QTableWidget* partsTable() { return child<QTableWidget>("partsTable"); }
    QString summary() { return child<QLabel>("partsSummary")->text(); }
    // Rows and columns count from 0. A table item that was never set is null, so tests check the
    // row count before they read a cell.
    QString cellText(int row, int column) { return partsTable()->item(row, column)->text(); }
};

TEST_F(CopyInParts, CopyToClipSaysWhatTheReceiverWillNotTakeAsItIs)
{
    // Lengths count one for each character, not its UTF-8 bytes: the Latin-1 case is 3 for the
    // colour, 1 each for the euro sign and the ellipsis, 7 for [x(78)] and 2 for %r, 14 in all.
    // The empty rows below the first add nothing.
    const struct {
        const char* name;
        Grid picture;
        const char* report;
    } cases[] = {
        {"one cell", firstRow({'#'}), "Copied 13 characters"},  // %cw#[x(79)]%r
        {"dense", densePicture(), "Copied 22,480 characters: longer than a line of 7,800; use File > Copy in Parts"},
        // %b%b%b%cwA[x(76)]%r
        {"controls and an undefined byte", firstRow({'\n', '\t', 0x81, 'A'}),
         "Copied 19 characters; 3 cells went out as blanks (2 control characters, 1 undefined byte)"},
        // %cw, the euro sign, the ellipsis, [x(78)]%r
        {"Latin-1", firstRow({0x80, 0x85}),
         "Copied 14 characters; 2 cells hold characters a Latin-1 connection cannot show"},
    };
    for (const auto& c : cases) {
        setPicture(c.picture);
        EXPECT_EQ(copyToClip(), c.report) << c.name;
    }
}

TEST_F(CopyInParts, EachPartOfWholeRowsHasACopyButton)
{
    setPicture(densePicture());
    openPartsWindow();
    EXPECT_EQ(lineLimitBox()->value(), 7800);
    EXPECT_EQ(lineLimitBox()->text(), "7,800 bytes");
    // The same call with the same back index and limit gives the expected parts, so the table is
    // checked against the exporter and not against fixed row numbers.
    const auto parts = opaltint::exportParts(grid(), brush().backIndex(), opaltint::kDefaultLineLimit);
    ASSERT_TRUE(parts);
    ASSERT_EQ(partsTable()->rowCount(), int(parts->size()));
    EXPECT_EQ(
        summary(),
        QString("%1 parts of whole rows, each at most 7,800 bytes: send them one after another.").arg(parts->size()));

    // The first row the next part must start at. Checking it for each part, and that it ends at
    // kRows + 1, proves that the parts cover the picture with no gap, overlap or change of order.
    int nextRow = 1;
    for (int i = 0; i < partsTable()->rowCount(); ++i) {
        const opaltint::ExportPart& part = (*parts)[std::size_t(i)];
        const bool oneRow = part.firstRow == part.lastRow;
        const QString rows =
            oneRow ? QString::number(part.firstRow) : QString("%1\u2013%2").arg(part.firstRow).arg(part.lastRow);
        EXPECT_EQ(part.firstRow, nextRow);
        nextRow = part.lastRow + 1;
        EXPECT_EQ(cellText(i, 0), QString::number(i + 1));
        EXPECT_EQ(cellText(i, 1), rows);
        EXPECT_EQ(cellText(i, 2), QLocale(QLocale::English).toString(qulonglong(part.size)));
        EXPECT_LE(part.size, opaltint::kDefaultLineLimit);

        // Button names and part numbers count from 1, table rows and the vector from 0.
        clickWidget(child<QPushButton>(QString("copyPartButton%1").arg(i + 1)));
        // The part's text is in the picture's one-byte encoding, so it is turned into UTF-8 before
        // it is compared with the clipboard.
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromStdString(opaltint::utf8FromBytes(part.text)));
        EXPECT_EQ(
            statusBarText(),
            QString("Copied part %1 of %2, %3 %4: %5 characters")
                .arg(i + 1)
                .arg(parts->size())
                .arg(oneRow ? "row" : "rows", rows, QLocale(QLocale::English).toString(qulonglong(part.text.size()))));
    }
    EXPECT_EQ(nextRow, opaltint::kRows + 1);
}

TEST_F(CopyInParts, TheLineLimitIsRememberedAndCopyToClipMeasuresByIt)
{
    setPicture(densePicture());
    openPartsWindow();
    // 22,480 is below 30,000, so one part holds rows 1 to 40 and the copy report drops its
    // warning. The 20,000 set next is below the total and brings it back.
    lineLimitBox()->setValue(30000);
    EXPECT_EQ(summary(), "The whole picture fits one line: 22,480 of 30,000 bytes.");
    ASSERT_EQ(partsTable()->rowCount(), 1);
    EXPECT_EQ(cellText(0, 1), "1\u201340");
    EXPECT_EQ(copyToClip(), "Copied 22,480 characters");

    lineLimitBox()->setValue(20000);
    EXPECT_EQ(copyToClip(), "Copied 22,480 characters: longer than a line of 20,000; use File > Copy in Parts");

    // A new start of the editor begins with the limit last chosen.
    editor_ = makeEditor();
    // 20,000 is neither the default nor the first value chosen, so finding it shows that the
    // latest change was kept. The new editor is made before the old one is replaced, so the limit
    // has to be stored by then and not on closing.
    openPartsWindow();
    EXPECT_EQ(lineLimitBox()->value(), 20000);
}

TEST_F(CopyInParts, ALimitBelowOneRowIsRefusedNamingTheLongestRow)
{
    setPicture(densePicture());
    openPartsWindow();
    lineLimitBox()->setValue(500);
    try {
        opaltint::exportParts(grid(), brush().backIndex(), 500);
        // Reached only if the call did not throw. With 562 bytes a row on average, at least one
        // row is over 500.
        ADD_FAILURE() << "a row of the dense picture fits 500 bytes";
    } catch (const opaltint::LineLimitError& refused) {
        // Row and size come from the exception, so the message is checked without working out here
        // which row is longest.
        EXPECT_EQ(summary(),
                  QString("Row %1 needs %2 bytes on its own, more than a line of 500.")
                      .arg(refused.row)
                      .arg(QLocale(QLocale::English).toString(qulonglong(refused.rowSize))));
    }
    EXPECT_EQ(partsTable()->rowCount(), 0);
    // The limit stops only the split into parts: Copy to Clip still copies the whole text and just
    // names the limit in its warning.
    EXPECT_EQ(copyToClip(), "Copied 22,480 characters: longer than a line of 500; use File > Copy in Parts");
}

TEST_F(CopyInParts, ThePartsFollowThePictureAndTheBackIndex)
{
    openPartsWindow();
    EXPECT_EQ(summary(), "The whole picture fits one line: 0 of 7,800 bytes.");
    setPicture(densePicture());
    // Events run before the window is read, so that a refresh waiting in the event loop is done by
    // then.
    QCoreApplication::processEvents();
    EXPECT_GT(partsTable()->rowCount(), 1);

    setPicture(firstRow({'A'}));
    QCoreApplication::processEvents();
    EXPECT_EQ(summary(), "The whole picture fits one line: 13 of 7,800 bytes.");  // %cwA[x(79)]%r

    // On a red back index every black cell needs its colour: the text grows.
    setBrush(8, 5);
    // Makes the brush's background the back index, against which the export decides which cells
    // need a background code. The picture itself does not change, so the window has to follow the
    // brush as well.
    editor().brush().change([](opaltint::Brush& b) { b.takeBackgroundAsBackIndex(); });
    QCoreApplication::processEvents();
    // Checks only that the size is no longer 13 and that one line still holds it, not the new
    // figure.
    EXPECT_NE(summary(), "The whole picture fits one line: 13 of 7,800 bytes.");
    EXPECT_TRUE(summary().startsWith("The whole picture fits one line: ")) << summary().toStdString();
}

// A server profile of its own: the command each part goes in counts against its line, Copy puts
// the part in it on the clipboard, and the profile is kept for the next start.
TEST_F(CopyInParts, PartsGoInTheCommandOfTheChosenServer)
{
    setPicture(densePicture());
    openPartsWindow();
    auto* servers = child<QComboBox>("serverBox");
    EXPECT_EQ(servers->count(), 1);
    EXPECT_EQ(servers->currentText(), "Default");
    // The name has to be in the box before Add is clicked, since the new server takes it from
    // there.
    child<QLineEdit>("serverNameEdit")->setText("Home");
    clickWidget(child<QPushButton>("addServerButton"));
    EXPECT_EQ(servers->count(), 2);
    EXPECT_EQ(servers->currentText(), "Home");
    auto* command = child<QLineEdit>("commandEdit");
    command->setText("&PICTURE{n} me={text}");
    // setText does not emit editingFinished, so the test emits it as leaving the box or pressing
    // Enter would.
    emit command->editingFinished();

    const std::string commandTemplate = "&PICTURE{n} me={text}";
    const auto parts = opaltint::exportParts(grid(), brush().backIndex(), 7800, commandTemplate);
    ASSERT_TRUE(parts);
    ASSERT_EQ(partsTable()->rowCount(), int(parts->size()));
    for (int i = 0; i < partsTable()->rowCount(); ++i) {
        // For part 1 the command adds the 13 bytes of "&PICTURE1 me=" to the text. The size column
        // and the limit both count this whole line, where the test without a command counts the
        // part alone.
        const std::string line = opaltint::commandLine(commandTemplate, i + 1, (*parts)[std::size_t(i)].text);
        EXPECT_LE(line.size(), 7800u);
        EXPECT_EQ(cellText(i, 2), QLocale(QLocale::English).toString(qulonglong(line.size())));
        clickWidget(child<QPushButton>(QString("copyPartButton%1").arg(i + 1)));
        // No conversion from the one-byte encoding is needed here, as the dense picture holds only
        // the letters a to z.
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromStdString(line));
        EXPECT_TRUE(statusBarText().startsWith(QString("Copied part %1 of %2, ").arg(i + 1).arg(parts->size())))
            << statusBarText().toStdString();
    }

    // The next start chooses the same server, with its command.
    editor_ = makeEditor();
    openPartsWindow();
    EXPECT_EQ(child<QComboBox>("serverBox")->currentText(), "Home");
    EXPECT_EQ(child<QLineEdit>("commandEdit")->text(), "&PICTURE{n} me={text}");
    // The first entry still has the plain {text}, so the command set above belongs to the added
    // server alone.
    child<QComboBox>("serverBox")->setCurrentIndex(0);
    EXPECT_EQ(child<QLineEdit>("commandEdit")->text(), "{text}");
    clickWidget(child<QPushButton>("removeServerButton"));
    EXPECT_EQ(child<QComboBox>("serverBox")->count(), 1);
    // With one server left Remove is disabled, so the list cannot be emptied.
    EXPECT_FALSE(child<QPushButton>("removeServerButton")->isEnabled());
}

TEST_F(CopyInParts, ACommandWithoutTextIsRefusedWithAMessage)
{
    setPicture(densePicture());
    openPartsWindow();
    auto* command = child<QLineEdit>("commandEdit");
    command->setText("think");
    emit command->editingFinished();
    auto* fault = child<QLabel>("serverFault");
    EXPECT_FALSE(fault->isHidden());
    EXPECT_EQ(fault->text(),
              "The command has no {text}, where each part's percent code goes, as in \"think {text}\"; "
              "the server keeps its settings.");
    // The refused command is taken back out of the box, which shows the one still in force.
    EXPECT_EQ(command->text(), "{text}");
    // A second editor reads the settings afresh, which shows that the refused command was not
    // stored either.
    editor_ = makeEditor();
    openPartsWindow();
    EXPECT_EQ(child<QLineEdit>("commandEdit")->text(), "{text}");

    child<QLineEdit>("serverNameEdit")->setText("Default");
    // A name already in the list adds nothing: the message changes and the count stays at 1.
    clickWidget(child<QPushButton>("addServerButton"));
    EXPECT_EQ(child<QLabel>("serverFault")->text(), "A server by that name is kept already.");
    EXPECT_EQ(child<QComboBox>("serverBox")->count(), 1);
}
