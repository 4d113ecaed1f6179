// The Text tool: the caret, typing, the keys that move the caret, Backspace, Escape, and runs of
// typing as undo steps.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/tool_test.h"

#include "tools/text_tool.h"

namespace {

constexpr opaltint::Cell kTyped{3, 2, ' '};  // green on navy: the brush colours of every case

// One key of a case: a character typed, or a key that moves the caret or rubs out.
struct Key {
    // Key_unknown marks an entry as typed text; with any other key, send() ignores the text
    // member.
    Qt::Key key = Qt::Key_unknown;
    QString text;
};
// fromLatin1 turns each byte into one character, so control characters such as \x01 and \x7f reach
// the tool unchanged.
Key text(const char* typed) { return {Qt::Key_unknown, QString::fromLatin1(typed)}; }
Key press(Qt::Key key) { return {key, {}}; }

}  // namespace

class TextTool : public ToolTest {
protected:
    // Runs before each test: it sets the brush colours, chooses the Text tool and gives the canvas
    // the focus for the keys. No cell is clicked, so there is no caret until a test clicks one.
    void SetUp() override
    {
        ToolTest::SetUp();
        setBrush(kTyped.fg, kTyped.bg);
        useTool("textToolAction");
        canvas()->setFocus();
    }
    // The cast is unchecked and relies on the tool of Kind::Text being a TextTool.
    opaltint::TextTool* textTool() { return static_cast<opaltint::TextTool*>(tool(Kind::Text)); }
    std::optional<CellPosition> caret() { return textTool()->caret(); }

    void send(const Key& k)
    {
        // Backspace and Return carry their control character, while Enter, the arrows, Home and
        // End carry no text. Enter is still expected to act as Return does, so the key has to
        // count and not its text.
        if (k.key == Qt::Key_unknown)
            type(k.text);
        else
            key(k.key,
                k.key == Qt::Key_Backspace    ? QStringLiteral("\b")
                    : k.key == Qt::Key_Return ? QStringLiteral("\r")
                                              : QString());
    }
    // The characters of a row from a column on, as typed: blank cells as spaces.
    std::string rowText(int row, int from, int to)
    {
        // Both ends are included, so a range from 5 to 8 gives four characters. Each is narrowed
        // to char, which suits the ASCII text of these cases.
        std::string s;
        for (int column = from; column <= to; ++column) s += char(grid().at(column, row).ch);
        return s;
    }
};

struct TypingCase {
    const char* name;
    CellPosition click;
    std::vector<Key> keys;
    // Spaces in the text count: they check that the cells beside the typing stayed blank.
    std::vector<std::pair<CellPosition, std::string>> rows;  // text from a cell on, to its right
    CellPosition caret;
};

// GoogleTest finds this by name and type and prints the case's name instead of its raw bytes.
void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }

class Typing : public TextTool, public ::testing::WithParamInterface<TypingCase> {};

// Two of the harder cases, cell by cell. Typing ab from column 10 leaves the caret at 12; Right
// takes it to 13, c goes there, and Return comes back to 13, not 10, so d stands at 13 and the
// caret ends at 14. From column 79, ABC puts A at 79, B at 80 and C over B; the first Backspace
// clears 80 where the caret stands, the second clears 79 and leaves the caret there.
const TypingCase kTyping[] = {
    {"CharactersGoToConsecutiveCells", {5, 5}, {text("HOME")}, {{{4, 5}, " HOME "}}, {9, 5}},
    {"LeftAndRightMoveTheCaret",
     {5, 5},
     {text("ab"), press(Qt::Key_Left), press(Qt::Key_Left), text("X"), press(Qt::Key_Right), text("Y")},
     {{{5, 5}, "XbY "}},
     {8, 5}},
    {"UpAndDownMoveTheCaret",
     {5, 5},
     {press(Qt::Key_Up), text("u"), press(Qt::Key_Down), press(Qt::Key_Down), text("d")},
     {{{5, 4}, "u"}, {{5, 5}, " "}, {{6, 6}, "d"}},
     {7, 6}},
    {"HomeAndEndGoToTheEndsOfTheRow",
     {40, 7},
     {press(Qt::Key_Home), text("h"), press(Qt::Key_End), text("e")},
     {{{1, 7}, "h "}, {{79, 7}, " e"}},
     {80, 7}},
    {"EnterGoesToTheNextRowWhereTypingBegan",
     {10, 3},
     {text("ab"), press(Qt::Key_Return), text("cd"), press(Qt::Key_Enter), text("e")},
     {{{10, 3}, "ab"}, {{10, 4}, "cd"}, {{10, 5}, "e "}},
     {11, 5}},
    {"EnterAfterAnArrowComesBackToWhereTheArrowLeftTheCaret",
     {10, 3},
     {text("ab"), press(Qt::Key_Right), text("c"), press(Qt::Key_Return), text("d")},
     {{{10, 3}, "ab c"}, {{12, 4}, " d "}},
     {14, 4}},
    {"EnterAfterLeftComesBackToWhereTheArrowLeftTheCaret",
     {10, 3},
     {text("ab"), press(Qt::Key_Left), text("c"), press(Qt::Key_Return), text("d")},
     {{{10, 3}, "ac"}, {{10, 4}, " d "}},
     {12, 4}},
    {"BackspaceRubsOutTheCellToTheLeft",
     {5, 5},
     {text("abc"), press(Qt::Key_Backspace), press(Qt::Key_Backspace), text("Z")},
     {{{5, 5}, "aZ "}},
     {7, 5}},
    {"BackspaceAtTheFirstColumnDoesNothing", {1, 2}, {press(Qt::Key_Backspace), text("q")}, {{{1, 2}, "q "}}, {2, 2}},
    {"TheCaretStopsAtColumnEighty", {78, 1}, {text("ABCD")}, {{{77, 1}, " ABD"}}, {80, 1}},
    {"BackspaceAfterTheLastColumnRubsItOut",
     {79, 1},
     {text("ABC"), press(Qt::Key_Backspace), press(Qt::Key_Backspace)},
     {{{78, 1}, "   "}},
     {79, 1}},
    {"TheCaretStaysInsideTheGridAtItsCorners",
     {80, 40},
     {press(Qt::Key_Right), press(Qt::Key_Down), press(Qt::Key_Return), text("z")},
     {{{80, 40}, "z"}},
     {80, 40}},
    {"TheTopLeftCorner",
     {1, 1},
     {press(Qt::Key_Left), press(Qt::Key_Up), press(Qt::Key_Home), text("t")},
     {{{1, 1}, "t "}},
     {2, 1}},
    {"ControlCharactersAreNotWritten",
     {5, 5},
     {text("\t"), text("\x01"), text("\x7f"), text("k")},
     {{{5, 5}, "k "}},
     {6, 5}},
};

TEST_P(Typing, WritesWithTheBrushColoursAndMovesTheCaret)
{
    const TypingCase& c = GetParam();
    clickCell(c.click.column, c.click.row);
    for (const Key& k : c.keys) send(k);
    for (const auto& [from, expected] : c.rows) {
        // The last column is the first plus the length less one: HOME with a space on either side,
        // read from column 4, ends at column 9.
        EXPECT_EQ(rowText(from.row, from.column, from.column + int(expected.size()) - 1), expected)
            << "row " << from.row;
        for (int i = 0; i < int(expected.size()); ++i) {
            const opaltint::Cell& cell = grid().at(from.column + i, from.row);
            // A blank may be a cell that was not touched, with the picture's own colours, so
            // colours are checked just where a character is expected.
            if (expected[i] != ' ') {
                // The cell's own character is put into the expected value because rowText has
                // already checked it; this compares the colours.
                EXPECT_EQ(cell, (opaltint::Cell{kTyped.fg, kTyped.bg, cell.ch}));
            }
        }
    }
    EXPECT_EQ(caret(), c.caret);
    EXPECT_EQ(brush().character(), '#');  // typing here is not the brush's character
    EXPECT_EQ(currentTool(), tool(Kind::Text));
}

// The case names become part of the test names, so each has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Text, Typing, ::testing::ValuesIn(kTyping),
                         [](const ::testing::TestParamInfo<TypingCase>& info) { return info.param.name; });

TEST_F(TextTool, TheCaretIsAnOutlineOverThePictureNeverInIt)
{
    // The pointer is taken off the canvas before each picture is kept, so that nothing drawn under
    // it gets into the comparison.
    pointerLeaves();
    const QImage before = shown();
    clickCell(12, 8);
    pointerLeaves();
    EXPECT_EQ(caret(), (CellPosition{12, 8}));
    // The back buffer holds the picture without the caret; shown() is what the canvas displays,
    // caret included.
    EXPECT_EQ(backBuffer(), referencePicture());
    const QImage withCaret = shown();
    EXPECT_NE(withCaret.copy(cellArea({12, 8})), before.copy(cellArea({12, 8})));
    // Only the caret's cell shows it.
    EXPECT_EQ(withoutCell(withCaret, cellArea({12, 8})), withoutCell(before, cellArea({12, 8})));
    type("A");
    pointerLeaves();
    EXPECT_EQ(backBuffer(), referencePicture());
    // After the A the caret stands at column 13, so what is displayed differs from the back buffer
    // there.
    EXPECT_NE(shown().copy(cellArea({13, 8})), backBuffer().copy(cellArea({13, 8})));
}

TEST_F(TextTool, BackspaceLeavesABlankOnTheBrushBackground)
{
    clickCell(3, 3);
    type("x");
    // The brush changes between typing and rubbing out, so the blank must take the colours of the
    // moment, 14 on 6, and not the 3 on 2 that the x was typed with.
    setBrush(14, 6);
    key(Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(grid().at(3, 3), (opaltint::Cell{14, 6, ' '}));
    EXPECT_EQ(caret(), (CellPosition{3, 3}));
}

TEST_F(TextTool, ARunOfTypingIsOneStepUntilTheCaretJumps)
{
    clickCell(5, 5);
    type("HOME");
    key(Qt::Key_Return, QStringLiteral("\r"));
    type("ab");
    key(Qt::Key_Backspace, QStringLiteral("\b"));
    // The run is still open here and already counts as a step; Enter and Backspace did not split
    // it.
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_EQ(undoText(), "Text");
    EXPECT_TRUE(draw()->isWindowModified());  // at once, not when the run ends
    key(Qt::Key_Right);
    type("X");
    clickCell(20, 20);
    type("Y");
    key(Qt::Key_Home);
    type("Z");
    // The four are the first run, X after the arrow, Y after the click, and Z after Home. Moving
    // the caret adds no step by itself, but the next character then starts a new one.
    EXPECT_EQ(undoSteps(), 4);

    undo();
    undo();
    EXPECT_EQ(grid().at(20, 20).ch, ' ');
    // Backspace left the caret at column 6 of row 6 and Right moved it to 7, so X stands there.
    // The two undos took back Z and Y and leave it alone.
    EXPECT_EQ(grid().at(7, 6).ch, 'X');
    undo();
    EXPECT_EQ(grid().at(7, 6).ch, ' ');
    undo();  // the first run, Enter and Backspace and all
    EXPECT_EQ(grid(), opaltint::Grid{});
    redo();
    EXPECT_EQ(rowText(5, 5, 8), "HOME");
    EXPECT_EQ(rowText(6, 5, 6), "a ");
}

TEST_F(TextTool, TypingAfterAnArrowIsAStepOfItsOwn)
{
    clickCell(10, 3);
    type("ab");
    key(Qt::Key_Left);
    // Left moved the caret from 12 to 11, so c replaces the b. Return then goes to column 11 of
    // row 4, where d is written.
    type("c");
    key(Qt::Key_Return, QStringLiteral("\r"));
    type("d");
    EXPECT_EQ(undoSteps(), 2);
    undo();  // "c", Enter and "d"
    // Undoing the second run has to bring back the b that c replaced, not leave a blank.
    EXPECT_EQ(rowText(3, 10, 11), "ab");
    EXPECT_EQ(grid().at(11, 4).ch, ' ');
    undo();
    EXPECT_EQ(grid(), opaltint::Grid{});
}

TEST_F(TextTool, TypingAndRubbingOutAgainLeavesNoStep)
{
    clickCell(5, 5);
    type("ab");
    key(Qt::Key_Backspace, QStringLiteral("\b"));
    key(Qt::Key_Backspace, QStringLiteral("\b"));
    // With this brush the cells do not end as they began: the blanks are 3 on 2, while the empty
    // picture has other colours.
    EXPECT_EQ(grid().at(5, 5), (opaltint::Cell{3, 2, ' '}));  // a blank on the brush background
    setPicture(opaltint::Grid{});
    setBrush(8, 1);  // the blank picture's own colours
    // Counted after the load, so that the comparison covers just the typing that follows.
    const int steps = undoSteps();
    clickCell(5, 5);
    type("ab");
    key(Qt::Key_Backspace, QStringLiteral("\b"));
    key(Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(grid(), opaltint::Grid{});
    // Blanks of 8 on 1 equal the cells that were there before, so the run changed nothing in the
    // end and must not stay on the undo stack.
    EXPECT_EQ(undoSteps(), steps);
}

TEST_F(TextTool, EscapeGoesBackToPaintAndTheCaretGoes)
{
    clickCell(4, 4);
    type("a");
    key(Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_EQ(currentTool(), tool(Kind::Paint));
    EXPECT_TRUE(action(QStringLiteral("paintToolAction"))->isChecked());
    EXPECT_EQ(caret(), std::nullopt);
    pointerLeaves();
    // What is displayed equals the picture alone, so no trace of the caret is left over it.
    EXPECT_EQ(shown(), backBuffer().copy(canvas()->rect()));
    EXPECT_EQ(brush().character(), '#');
    clickCell(6, 6);
    EXPECT_EQ(grid().at(6, 6), (opaltint::Cell{3, 2, '#'}));
    // Typing goes to the brush again.
    type("w");
    EXPECT_EQ(brush().character(), 'w');
}

TEST_F(TextTool, BeforeAClickKeysTypeNothingAndLeaveTheBrush)
{
    // SetUp chose the tool without clicking a cell, so there is no caret to type at. The letters
    // must not fall through to the brush either, as they would with Paint.
    type("abc");
    key(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(grid(), opaltint::Grid{});
    EXPECT_EQ(brush().character(), '#');
    EXPECT_EQ(statusBarText(), "Click a cell to type there");
}

TEST_F(TextTool, ShortcutsStillWorkWhileTyping)
{
    clickCell(4, 4);
    type("ab");
    // The undo comes while the run is still open and must take back both letters at once.
    QTest::keyClick(canvas(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(grid(), opaltint::Grid{});
    QTest::keyClick(canvas(), Qt::Key_F2);
    EXPECT_EQ(currentTool(), tool(Kind::Paint));
}
