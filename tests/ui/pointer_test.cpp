// The cell under the pointer: its outline over the picture, and its report in the drawing window's
// status bar.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/tool_test.h"

#include <QCursor>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>

class PointerCell : public ToolTest {};

TEST_F(PointerCell, TheStatusBarReportsTheCellUnderThePointerAsItMoves)
{
    opaltint::Grid picture;
    picture.at(12, 5) = opaltint::Cell{3, 10, 'A'};
    picture.at(13, 5) = opaltint::Cell{16, 2, 0x0D};
    setPicture(picture);
    struct Case {
        QPoint at;
        QString report;
    };
    const int w = canvas()->cellSize().width();
    const int h = canvas()->cellSize().height();
    const Case cases[] = {
        {cellPoint({12, 5}), "Cell 12, 5: 'A' FG 3 BG 10"},
        {cellPoint({13, 5}), "Cell 13, 5: char 13 FG 16 BG 2"},
        {{0, 0}, "Cell 1, 1: char 32 FG 8 BG 1"},
        {{80 * w - 1, 40 * h - 1}, "Cell 80, 40: char 32 FG 8 BG 1"},
        {{80 * w, 3}, ""},  // the border
        {{3, 40 * h + 2}, ""},  // below it
        {cellPoint({1, 2}), "Cell 1, 2: char 32 FG 8 BG 1"},
    };
    for (const Case& c : cases) {
        moveTo(c.at, Qt::NoButton);
        EXPECT_EQ(pointerCellText(), c.report) << c.at.x() << "," << c.at.y();
    }
    pointerLeaves();
    EXPECT_EQ(pointerCellText(), "");
}

TEST_F(PointerCell, TheWholeReportShowsWhateverTheCellHolds)
{
    auto* label = draw()->findChild<QLabel*>(QStringLiteral("pointerCellLabel"));
    ASSERT_NE(label, nullptr);
    // Names of every kind: a number, a letter, a wide letter, a mark and the last byte.
    for (const unsigned char ch : {' ', '\x01', 'W', 'M', '@', '\xC6', '\xFF'}) {
        opaltint::Grid picture;
        picture.at(80, 40) = opaltint::Cell{16, 16, ch};
        setPicture(picture);
        moveTo(cellPoint({80, 40}), Qt::NoButton);
        ASSERT_FALSE(pointerCellText().isEmpty());
        EXPECT_LE(label->fontMetrics().horizontalAdvance(pointerCellText()), label->contentsRect().width())
            << pointerCellText().toStdString();
    }
}

TEST_F(PointerCell, ZoomingOrScrollingUnderAStillPointerReportsTheCellNowUnderIt)
{
    draw()->resize(400, 300);  // small enough to scroll
    QCoreApplication::processEvents();
    const QPoint at = cellPoint({10, 6}) + QPoint(2, 2);
    QCursor::setPos(canvas()->mapToGlobal(at));
    canvas()->setAttribute(Qt::WA_UnderMouse);  // as the pointer's entering sets it
    moveTo(at, Qt::NoButton);
    ASSERT_EQ(pointerCellText(), "Cell 10, 6: char 32 FG 8 BG 1");
    const auto underPointer = [&] { return canvas()->cellAt(QPointF(canvas()->mapFromGlobal(QCursor::pos()))); };
    draw()->setZoom(200);
    ASSERT_TRUE(underPointer());
    EXPECT_EQ(canvas()->pointerCell(), underPointer());
    draw()->pictureArea()->verticalScrollBar()->setValue(draw()->pictureArea()->verticalScrollBar()->value() + 90);
    ASSERT_TRUE(underPointer());
    EXPECT_EQ(canvas()->pointerCell(), underPointer());
    draw()->setZoom(100);
}

TEST_F(PointerCell, TheReportFollowsACellThatChangesUnderThePointer)
{
    setBrush(5, 2);
    clickCell(7, 7);
    EXPECT_EQ(pointerCellText(), "Cell 7, 7: '#' FG 5 BG 2");
    undo();
    EXPECT_EQ(pointerCellText(), "Cell 7, 7: char 32 FG 8 BG 1");
    redo();
    EXPECT_EQ(pointerCellText(), "Cell 7, 7: '#' FG 5 BG 2");
}

TEST_F(PointerCell, TheCellIsOutlinedOverThePictureAndOnlyThatCell)
{
    pointerLeaves();
    const QImage plain = shown();
    for (const CellPosition cell : {CellPosition{1, 1}, CellPosition{40, 20}, CellPosition{80, 40}}) {
        moveTo(cellPoint(cell), Qt::NoButton);
        const QImage outlined = shown();
        EXPECT_EQ(backBuffer(), referencePicture());
        EXPECT_NE(outlined.copy(cellArea(cell)), plain.copy(cellArea(cell)));
        EXPECT_EQ(withoutCell(outlined, cellArea(cell)), withoutCell(plain, cellArea(cell)))
            << cell.column << "," << cell.row;
    }
    pointerLeaves();
    EXPECT_EQ(shown(), plain);
}

// A long message stops a space short of the cell report beside it, at any width of the window, and
// shows as much of itself as the room before that holds; while no report shows, it has that room too.
TEST_F(PointerCell, ALongMessageStaysApartFromTheReportAndTakesItsRoomWhileThereIsNone)
{
    auto* label = draw()->findChild<QLabel*>(QStringLiteral("pointerCellLabel"));
    ASSERT_NE(label, nullptr);
    QStatusBar* bar = draw()->statusBar();
    // Wide letters up to the end: any that reached the report's side would show there.
    const QString message = QStringLiteral("Wide words: ") + QString("WWWWWW ").repeated(80);
    for (const int width : {900, 460, 1}) {
        draw()->resize(width, draw()->height());
        QCoreApplication::processEvents();
        moveTo(cellPoint({1, 1}), Qt::NoButton);
        ASSERT_FALSE(pointerCellText().isEmpty());
        bar->clearMessage();
        const QImage without = bar->grab().toImage();
        draw()->showMessage(message);
        const QImage with = bar->grab().toImage();
        SCOPED_TRACE(testing::Message() << "window " << draw()->width() << " wide, report at " << label->x());
        // Only the message's own pixels count: a narrow window squeezes the report and the zoom together.
        const int space = label->fontMetrics().horizontalAdvance(QLatin1Char(' '));
        const QRect reportAndSpace = label->geometry().adjusted(-space, 0, 0, 0).intersected(with.rect());
        ASSERT_FALSE(reportAndSpace.isEmpty());
        EXPECT_EQ(with.copy(reportAndSpace), without.copy(reportAndSpace));
        if (reportAndSpace.left() > 100) {
            const QRect before(0, 0, reportAndSpace.left(), with.height());
            EXPECT_NE(with.copy(before), without.copy(before));
            // The pointer off the picture: the message runs on where the report stood.
            pointerLeaves();
            ASSERT_EQ(pointerCellText(), "");
            const QImage withoutReport = bar->grab().toImage();
            bar->clearMessage();
            EXPECT_NE(withoutReport.copy(reportAndSpace), bar->grab().toImage().copy(reportAndSpace));
        }
    }
}
