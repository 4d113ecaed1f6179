// View > Show As: the picture as a player sees it, following every change, with the tools kept off
// the picture; and Edit > Problems, whose entries select their cells.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/gui_test.h"

#include <QListWidget>
#include <QStatusBar>

#include "io/player_preview.h"
#include "tools/select_tool.h"
#include "tools/tool_box.h"
#include "ui/show_as.h"

namespace {

using opaltint::Cell;
using opaltint::Grid;

// Characters each connection treats otherwise, and a background of the bright row.
Grid playersPicture()
{
    Grid grid;
    const Cell cells[] = {{8, 1, 'A'}, {8, 1, 0x80}, {8, 1, 0x8A}, {12, 13, 'B'}, {8, 1, 0xAD}, {9, 16, 'C'}};
    // column++ yields the old value, so the cells fill columns 1 to 6 of row 3: 0x80 lands at
    // column 2, 0x8A at 3, the cell with background 13 at 4 and 0xAD at 5. The Problems test below
    // names these places.
    int column = 1;
    for (const Cell& cell : cells) grid.at(column++, 3) = cell;
    return grid;
}

}  // namespace

// The expected images are drawn here with a renderer separate from the canvas's own and compared
// with the back buffer pixel by pixel, so a check covers the cells, the colours and the glyphs
// together.
class ShowAsTest : public EditorTest {
protected:
    // What the back buffer holds when it shows these cells.
    QImage pictureOf(const Grid& cells)
    {
        // Two QImages of different size or format do not compare equal, so both are taken over
        // before any pixel is drawn.
        QImage reference(backBuffer().size(), opaltint::CellRenderer::kFormat);
        // A new QImage holds uninitialised pixels; filling it first gives a known value to
        // whatever the grid does not cover.
        reference.fill(Qt::black);
        // The canvas's own font and pixel ratio are needed here, since other values would give
        // other glyph pixels for the same cells.
        opaltint::CellRenderer(canvas()->drawingFont(), canvas()->devicePixelRatioF())
            .drawGridPlain(reference, cells, opaltint::PaletteColors::standard());
        return reference;
    }
    QImage playerSees(opaltint::PlayerView view)
    {
        // The grid and the back index are read at the time of the call, so calling this again
        // after a change gives the new expectation.
        return pictureOf(opaltint::playerPreview(grid(), brush().backIndex(), view));
    }
    QLabel* note() { return child<QLabel>("showAsLabel"); }
};

TEST_F(ShowAsTest, ShowsThePictureAsEachPlayerSeesItAndGoesBack)
{
    setPicture(playersPicture());
    EXPECT_TRUE(action("showAsDrawnAction")->isChecked());
    EXPECT_TRUE(note()->isHidden());
    struct Case {
        const char* action;
        opaltint::PlayerView view;
        const char* note;
    };
    // The views are chosen one after another without going back to As Drawn, so switching straight
    // from one to the next is covered too.
    const Case cases[] = {
        {"showAsLatin1PlayerAction", opaltint::kLatin1Player,
         "As a Latin-1 player sees it; the tools draw nothing. View > As Drawn to draw again"},
        {"showAsUtf8PlayerAction", opaltint::kUtf8Player,
         "As a UTF-8 player sees it; the tools draw nothing. View > As Drawn to draw again"},
        {"showWithoutColoursAction", opaltint::kPlainPlayer,
         "Without colours; the tools draw nothing. View > As Drawn to draw again"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        action(c.action)->trigger();
        EXPECT_TRUE(action(c.action)->isChecked());
        EXPECT_FALSE(action("showAsDrawnAction")->isChecked());
        EXPECT_EQ(backBuffer(), playerSees(c.view));
        // Guards against a preview that changes nothing: the check above would then still pass, as
        // both of its sides would be the plain picture.
        EXPECT_NE(backBuffer(), referencePicture());
        EXPECT_FALSE(note()->isHidden());
        EXPECT_EQ(note()->text(), c.note);
    }
    action("showAsDrawnAction")->trigger();
    EXPECT_EQ(backBuffer(), referencePicture());
    EXPECT_TRUE(note()->isHidden());
}

TEST_F(ShowAsTest, ToolsLeaveThePictureAloneWhileAPlayersViewShows)
{
    setPicture(playersPicture());
    action("showAsLatin1PlayerAction")->trigger();
    // A copy, so that it keeps the cells as they were while the tools are tried.
    const Grid before = grid();
    for (const char* tool : {"paintToolAction", "fillToolAction", "lineToolAction", "textToolAction"}) {
        action(tool)->trigger();
        clickCell(10, 10);
        // After the single click comes a drag from column 2, row 2 to column 20, row 8, for the
        // tools that work by dragging.
        pressAt(cellOrigin(2, 2));
        moveTo(cellOrigin(20, 8));
        releaseAt(cellOrigin(20, 8));
        QTest::keyClicks(canvas(), "xy");
    }
    EXPECT_EQ(grid(), before);
    EXPECT_EQ(undoSteps(), 1);  // the load
    action("showAsDrawnAction")->trigger();
    // The counter-check: the same click at 10, 10 does change the grid once the picture is shown
    // as drawn.
    action("paintToolAction")->trigger();
    clickCell(10, 10);
    EXPECT_NE(grid(), before);
}

// Each change shows at once: a cell that pulls its row left, an undo, a load and the back index.
TEST_F(ShowAsTest, FollowsEveryChangeAtOnce)
{
    setPicture(playersPicture());
    action("showAsLatin1PlayerAction")->trigger();
    ASSERT_EQ(backBuffer(), playerSees(opaltint::kLatin1Player));
    const opaltint::CellPosition first[] = {{1, 3}};
    editor().document().paint(first, Cell{8, 1, 0x99}, QStringLiteral("Paint"));  // dropped: the row moves left
    EXPECT_EQ(backBuffer(), playerSees(opaltint::kLatin1Player));
    editor().document().undoStack()->undo();
    EXPECT_EQ(backBuffer(), playerSees(opaltint::kLatin1Player));
    Grid other;
    other.at(40, 20) = {9, 11, 'Z'};
    setPicture(other);
    EXPECT_EQ(backBuffer(), playerSees(opaltint::kLatin1Player));
    setBrush(8, 3);
    button("setBackButton")->click();
    // The rest of the test builds on back index 3: the expected blank picture below is filled with
    // unreachedCell(3).
    ASSERT_EQ(brush().backIndex(), 3);
    EXPECT_EQ(backBuffer(), playerSees(opaltint::kLatin1Player));
    // A picture with no text sends nothing, until it has one again.
    const opaltint::CellPosition unsendable[] = {{5, 5}};
    // Foreground 1 on background 9 is a pair the brush itself cannot hold, since a background
    // above 8 needs a foreground above 8. One such cell empties the whole preview, though the Z at
    // 40, 20 is still in the grid.
    editor().document().paint(unsendable, Cell{1, 9, 'Q'}, QStringLiteral("Paint"));
    EXPECT_EQ(backBuffer(), playerSees(opaltint::kLatin1Player));
    Grid nothing;
    nothing.fill(opaltint::unreachedCell(3));
    EXPECT_EQ(backBuffer(), pictureOf(nothing));
    // Undo takes the one bad cell away, and the preview has to come back without the view being
    // chosen again.
    editor().document().undoStack()->undo();
    EXPECT_EQ(backBuffer(), playerSees(opaltint::kLatin1Player));
}

TEST_F(ShowAsTest, ProblemsListWhatAPlayerWouldNotSeeAndSelectTheirCells)
{
    setPicture(playersPicture());
    action("problemsAction")->trigger();
    auto* list = child<QListWidget>("problemsList");
    ASSERT_TRUE(list->isVisible());
    QStringList entries;
    for (int i = 0; i < list->count(); ++i) entries << list->item(i)->text();
    // The entries follow the columns of the picture, not those of arrival: 0x8A is listed at
    // column 3 although the dropped 0x80 before it moves it left. A, B and C give no entry.
    EXPECT_EQ(entries,
              (QStringList{
                  QString::fromUtf8("Row 3, column 2: \xE2\x82\xAC (0x80) does not arrive on a Latin-1 "
                                    "connection, and the rest of the row arrives 1 column further left"),
                  QString::fromUtf8("Row 3, column 3: \xC5\xA0 (0x8A) arrives as S (0x53) on a Latin-1 "
                                    "connection"),
                  QString::fromUtf8("Row 3, column 5: the soft hyphen (0xAD) does not arrive on a UTF-8 "
                                    "connection, and the rest of the row arrives 1 column further left"),
              }));
    EXPECT_EQ(child<QLabel>("problemsSummary")->text(), "3 problems for Default. A click selects the cells.");
    // visualItemRect answers in the coordinates of the viewport, so the click has to go to the
    // viewport and not to the list itself.
    const QRect second = list->visualItemRect(list->item(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
    EXPECT_EQ(editor().tools().current(), &editor().tools().selectTool());
    // Item 1 is the second entry, 0x8A at column 3 of row 3, so the selection is that single cell.
    EXPECT_EQ(editor().tools().selectTool().selection(), (opaltint::CellRect{3, 3, 3, 3}));

    // The list follows the picture.
    setPicture(Grid());
    // Lets pending events run before the list is read, so an update that is queued rather than
    // made at once still counts.
    QCoreApplication::processEvents();
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(child<QLabel>("problemsSummary")->text(),
              "None: a player sees the picture as drawn, and it fits the lines of Default.");
}
