// Edit > Characters: the 256 bytes to pick the brush character from, and the marks and tooltips
// on those the export or a receiver's connection will not show as they are.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/gui_test.h"

#include <QHelpEvent>
#include <QScreen>
#include <QToolTip>
#include <optional>

#include "model/charset.h"
#include "ui/characters_window.h"

// Drives the character table through real mouse, key and tooltip events and reads the outcome from
// the brush, the painted grid and the label beside it. SetUp opens the window through its menu
// action, so a test starts with the table in place. Positions come from the table's own boxOf,
// which keeps the tests independent of font and box size. Bytes are tried from plain letters to
// control codes, undefined ones and both ends of the range.
class Characters : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        action("charactersAction")->trigger();
        window_ = child("charactersWindow");
        table_ = child<opaltint::CharacterTable>("characterTable");
    }
    // Sends the tooltip event straight to the table, so no hover delay is involved. sendEvent
    // returns once the table has handled it, and the text of the tip then showing is the answer.
    QString tooltipOf(unsigned char byte)
    {
        const QPoint at = table_->boxOf(byte).center();
        QHelpEvent help(QEvent::ToolTip, at, table_->mapToGlobal(at));
        QApplication::sendEvent(table_, &help);
        return QToolTip::text();
    }
    // The corner of the box where a mark goes, as the user sees it.
    QRgb markCorner(unsigned char byte)
    {
        const QRect box = table_->boxOf(byte);
        // One pixel in from the top right corner: right() is the last column inside the box, so a
        // 20 by 20 box at 0,0 is read at 18,1. Widget coordinates serve as image pixels here,
        // which holds at a device pixel ratio of 1.
        return table_->grab().toImage().pixel(box.right() - 1, box.top() + 1);
    }

    QWidget* window_ = nullptr;
    opaltint::CharacterTable* table_ = nullptr;
};

TEST_F(Characters, AClickMakesThatByteTheBrushCharacter)
{
    ASSERT_TRUE(window_->isVisible());
    // The casts give the list one element type, without which the loop could not deduce it.
    for (const int byte : {int('A'), 0, int('\n'), 0x80, 0xFF, int(' ')}) {
        QTest::mouseClick(table_, Qt::LeftButton, Qt::NoModifier, table_->boxOf(byte).center());
        EXPECT_EQ(brush().character(), byte);
        EXPECT_EQ(characterBox()->text(), QString(QChar(opaltint::unicodeFromByte(byte)))) << byte;
    }
    // The space was the last byte picked, so it is what the click paints.
    clickCell(5, 5);
    EXPECT_EQ(grid().at(5, 5).ch, ' ');

    // The arrows walk the table, and stop at its ends.
    setCharacter('A');
    // Each key starts from the byte the one before it left: Right goes from 65 to 66, Down adds a
    // row of 16 to reach 82, 'R', and Up and Left undo both.
    for (const auto& [key, byte] : {std::pair{Qt::Key_Right, int('B')},
                                    {Qt::Key_Down, int('R')},
                                    {Qt::Key_Up, int('B')},
                                    {Qt::Key_Left, int('A')}}) {
        QTest::keyClick(table_, key);
        EXPECT_EQ(brush().character(), byte);
    }
    setCharacter(0xFF);
    // A row below 255 would be 271, past the table, so the byte stays.
    QTest::keyClick(table_, Qt::Key_Down);
    EXPECT_EQ(brush().character(), 0xFF);
}

TEST_F(Characters, MarksAndTooltipsTellWhatTheExportAndEachConnectionDo)
{
    const struct {
        unsigned char byte;
        // No value means that none of the three marks may show.
        std::optional<QRgb> mark;
        const char* tooltip;
    } cases[] = {
        {'A', std::nullopt, "Byte 65 (0x41): A, U+0041"},
        {0xFF, std::nullopt, "Byte 255 (0xFF): \u00FF, U+00FF"},
        {'\n', opaltint::CharacterTable::kBlankMark,
         "Byte 10 (0x0A), U+000A\nA control character: the export sends a blank"},
        {0x7F, opaltint::CharacterTable::kBlankMark,
         "Byte 127 (0x7F), U+007F\nA control character: the export sends a blank"},
        {0x81, opaltint::CharacterTable::kBlankMark,
         "Byte 129 (0x81), U+0081\nNo character in Windows-1252: the export sends a blank"},
        {0x80, opaltint::CharacterTable::kLatin1Mark,
         "Byte 128 (0x80): \u20AC, U+20AC\nA Latin-1 connection drops it; a UTF-8 connection shows it"},
        {0x85, opaltint::CharacterTable::kLatin1Mark,
         "Byte 133 (0x85): \u2026, U+2026\nA Latin-1 connection shows a look-alike or '?'; a UTF-8 connection shows "
         "it"},
        {0xAD, opaltint::CharacterTable::kUtf8Mark,
         "Byte 173 (0xAD), U+00AD\nA soft hyphen: a UTF-8 connection drops it; a Latin-1 connection shows it"},
    };
    for (const auto& c : cases) {
        // The byte is printed as a number, since several of them have no readable character.
        EXPECT_EQ(tooltipOf(c.byte), QString::fromUtf8(c.tooltip)) << int(c.byte);
        const QRgb corner = markCorner(c.byte);
        if (c.mark) {
            EXPECT_EQ(corner, *c.mark) << int(c.byte);
        } else {
            for (const QRgb mark : {opaltint::CharacterTable::kBlankMark, opaltint::CharacterTable::kLatin1Mark,
                                    opaltint::CharacterTable::kUtf8Mark})
                EXPECT_NE(corner, mark) << int(c.byte);
        }
    }
    setCharacter(0x81);
    EXPECT_EQ(child<QLabel>("brushCharacterLabel")->text(),
              "Brush character: Byte 129 (0x81), U+0081\nNo character in Windows-1252: the export sends a blank");
}

// Run on a laptop's screen too: the start font's table is enlarged only as far as the window fits.
TEST_F(Characters, TheWindowFitsTheScreenHeight)
{
    // Lets pending layout and resize events run, so that the frame measured below is the settled
    // one.
    QCoreApplication::processEvents();
    const QRect room = window_->screen()->availableGeometry();
    EXPECT_LE(window_->frameGeometry().height(), room.height());
    // The lower bound: fitting the screen must not make a box less high than a cell of the
    // picture.
    EXPECT_GE(table_->boxOf(0).height(), canvas()->cellSize().height());
}

TEST_F(Characters, TheTableFollowsTheDrawingFont)
{
    const QSize before = table_->sizeHint();
    QFont larger = canvas()->drawingFont();
    larger.setPixelSize(40);
    // The window is already open, so this checks that the table follows a change of font, not just
    // the font at opening. It relies on the start font being smaller than 40 pixels.
    editor().look().setFont(larger);
    EXPECT_GT(table_->sizeHint().width(), before.width());
    EXPECT_GT(table_->sizeHint().height(), before.height());
    // boxOf is asked again after the change, so the click also proves that drawing and hit testing
    // use the same new boxes.
    QTest::mouseClick(table_, Qt::LeftButton, Qt::NoModifier, table_->boxOf('z').center());
    EXPECT_EQ(brush().character(), 'z');
}
