// Zoom and scrolling in the drawing window: the View commands, the wheel, the back colour around
// the picture, and clicks and overlays that hit the cell shown at every zoom.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/gui_test.h"

#include <QColorDialog>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <cmath>

#include "io/drawing_file.h"
#include "tools/paint_tool.h"

namespace {

constexpr QRgb kNavy = 0xFF000080;

// Paints as Paint does, and outlines one cell through the canvas's mapping, as a tool's overlay does.
class OutlineTool : public opaltint::PaintTool {
public:
    using PaintTool::PaintTool;
    void paintOverlay(opaltint::CellOverlay& overlay) const override
    {
        overlay.painter().fillRect(overlay.cellRect(cell), QColor(255, 0, 255));
    }
    opaltint::CellPosition cell{1, 1};
};

}  // namespace

class Zoom : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        action("actualSizeAction")->trigger();
    }
    QScrollArea* view() { return draw()->pictureArea(); }
    // Whether two grabs of the area differ, and only in device pixels that show the cell.
    bool differsOnlyIn(opaltint::CellPosition cell, QRect area, const QImage& one, const QImage& other)
    {
        const qreal ratio = one.devicePixelRatio();
        bool differs = false;
        for (int y = 0; y < one.height(); ++y) {
            for (int x = 0; x < one.width(); ++x) {
                if (one.pixel(x, y) == other.pixel(x, y)) continue;
                differs = true;
                const QPointF at = QPointF(area.topLeft()) + QPointF(x, y) / ratio;
                const auto hit = canvas()->cellAt(at);  // the cell that this device pixel shows
                if (!hit || hit->column != cell.column || hit->row != cell.row) return false;
            }
        }
        return differs;
    }
    QString zoomShown() { return child<QLabel>("zoomLabel")->text(); }
    QPoint scroll() { return {view()->horizontalScrollBar()->value(), view()->verticalScrollBar()->value()}; }
    // What the canvas shows of a rectangle, at device pixels.
    QImage shown(QRect rect) { return canvas()->grab(rect).toImage().convertToFormat(QImage::Format_RGB32); }
    // A wheel turned over a point of the view, sent to a widget there; whether it took the turn.
    bool wheel(QPoint inView, int angle, Qt::KeyboardModifiers modifiers, QWidget* to = nullptr)
    {
        if (to == nullptr) to = canvas();
        const QPointF at = to->mapFrom(view()->viewport(), QPointF(inView));
        QWheelEvent event(at, to->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        event.setAccepted(false);
        QApplication::sendEvent(to, &event);
        return event.isAccepted();
    }
};

TEST_F(Zoom, TheViewCommandsStepFrom25To800PercentAndTheStatusBarShowsTheZoom)
{
    EXPECT_EQ(zoomShown(), "100%");
    EXPECT_TRUE(draw()->statusBar()->isAncestorOf(child<QLabel>("zoomLabel")));
    const char* const steps[] = {"150%", "200%", "300%", "400%", "600%", "800%", "800%"};
    for (const char* step : steps) {
        action("zoomInAction")->trigger();
        EXPECT_EQ(zoomShown(), step);
    }
    EXPECT_FALSE(action("zoomInAction")->isEnabled());
    action("actualSizeAction")->trigger();
    EXPECT_EQ(zoomShown(), "100%");
    for (const char* step : {"75%", "67%", "50%", "33%", "25%", "25%"}) {
        action("zoomOutAction")->trigger();
        EXPECT_EQ(zoomShown(), step);
    }
    EXPECT_FALSE(action("zoomOutAction")->isEnabled());
    EXPECT_EQ(canvas()->pictureSize(), canvas()->pictureGeometry().atZoom(25).logicalSize());

    // Each command is in the View menu, and its keys reach it from the picture.
    auto* menu = draw()->findChild<QMenu*>("viewMenu");
    for (const char* name : {"zoomInAction", "zoomOutAction", "actualSizeAction", "fitToWindowAction"})
        EXPECT_TRUE(menu->actions().contains(action(name))) << name;
    struct Keys {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int zoom;
    };
    const Keys keys[] = {
        {Qt::Key_0, Qt::ControlModifier, 100},     {Qt::Key_Plus, Qt::ControlModifier, 150},
        {Qt::Key_Equal, Qt::ControlModifier, 200}, {Qt::Key_Minus, Qt::ControlModifier, 150},
        {Qt::Key_0, Qt::ControlModifier, 100},
    };
    canvas()->setFocus();
    for (const Keys& k : keys) {
        QTest::keyClick(canvas(), k.key, k.modifiers);
        EXPECT_EQ(draw()->zoom(), k.zoom) << k.key;
    }
    EXPECT_EQ(brush().character(), '#');  // none of them became the brush character

    // Nor at the limits, where the commands cannot run; nor Undo with nothing to undo.
    draw()->setZoom(opaltint::kMaxZoom);
    QTest::keyClick(canvas(), Qt::Key_Equal, Qt::ControlModifier, 0);
    QTest::sendKeyEvent(QTest::Click, canvas(), Qt::Key_Plus, QStringLiteral("+"),
                        Qt::ControlModifier | Qt::ShiftModifier);
    draw()->setZoom(opaltint::kMinZoom);
    QTest::keyClick(canvas(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(brush().character(), '#');
    ASSERT_FALSE(action("undoAction")->isEnabled());
    QTest::sendKeyEvent(QTest::Click, canvas(), Qt::Key_Z, QStringLiteral("\x1a"), Qt::ControlModifier);
    EXPECT_EQ(brush().character(), '#');
}

TEST_F(Zoom, AtEveryZoomAClickAndAnOverlayHitTheCellShown)
{
    setBrush(8, 2);  // navy
    setCharacter(' ');
    opaltint::ToolContext context{editor().document(), editor().brush()};
    OutlineTool outline(context);
    outline.cell = {0, 0};  // none yet
    canvas()->setTool(&outline);
    struct LeaveNoTool {
        Canvas* canvas;
        ~LeaveNoTool() { canvas->setTool(nullptr); }
    } leave{canvas()};
    const opaltint::CellPosition cells[] = {{1, 1}, {5, 2}, {37, 19}, {80, 1}, {1, 40}, {80, 40}};
    for (const int zoom : opaltint::kZoomSteps) {
        draw()->setZoom(zoom);
        for (const opaltint::CellPosition cell : cells) {
            const QRect rect = canvas()->cellRect(cell);
            ASSERT_FALSE(rect.isEmpty()) << zoom;
            view()->ensureVisible(rect.center().x(), rect.center().y());
            // Each corner of the cell as shown paints that cell and no other.
            for (const QPoint at : {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()}) {
                setPicture(opaltint::Grid());
                clickAt(at);
                opaltint::Grid expected;
                expected.at(cell.column, cell.row) = {8, 2, ' '};
                ASSERT_EQ(grid(), expected)
                    << zoom << "% cell " << cell.column << "," << cell.row << " at " << at.x() << "," << at.y();
                ASSERT_EQ(canvas()->pointerCell(), cell) << zoom << "%";
            }
            // The outline of the cell under the pointer changes nothing outside the cell as shown.
            const QRect around = rect.adjusted(-3, -3, 3, 3) & canvas()->rect();
            pointerLeaves();
            const QImage plain = canvas()->grab(around).toImage();
            moveTo(rect.center(), Qt::NoButton);
            EXPECT_TRUE(differsOnlyIn(cell, around, plain, canvas()->grab(around).toImage()))
                << zoom << "% cell " << cell.column << "," << cell.row;
            pointerLeaves();
            // What shows there is the painted cell: navy through and through at whole-number zooms,
            // navy in the middle where the zoom averages.
            const QImage pixels = shown(rect);
            if (!opaltint::zoomsSmoothly(zoom)) {
                // Each point's first device pixel, which is what a click there hits.
                const qreal ratio = pixels.devicePixelRatio();
                for (int y = 0; y < rect.height(); ++y)
                    for (int x = 0; x < rect.width(); ++x)
                        ASSERT_EQ(pixels.pixel((QPointF(x, y) * ratio).toPoint()), kNavy)
                            << zoom << "% " << x << "," << y;
            } else {
                const QRgb middle = pixels.pixel(pixels.width() / 2, pixels.height() / 2);
                EXPECT_GE(qBlue(middle) - qRed(middle), 64) << zoom << "% cell " << cell.column << "," << cell.row;
            }
            // The overlay of the cell covers exactly the points whose clicks hit it.
            outline.cell = cell;
            const QImage overlaid = canvas()->grab(around).toImage();
            const qreal ratio = overlaid.devicePixelRatio();
            for (int y = around.top(); y <= around.bottom(); ++y) {
                for (int x = around.left(); x <= around.right(); ++x) {
                    const QPoint device((QPointF(x - around.left(), y - around.top()) * ratio).toPoint());
                    const bool outlined = overlaid.pixel(device) == qRgb(255, 0, 255);
                    const auto hit = canvas()->cellAt(QPointF(x, y));
                    ASSERT_EQ(outlined, hit && hit->column == cell.column && hit->row == cell.row)
                        << zoom << "% cell " << cell.column << "," << cell.row << " point " << x << "," << y;
                }
            }
            outline.cell = {0, 0};
        }
    }
}

TEST_F(Zoom, CtrlWheelZoomsAroundThePointerAndThePlainWheelScrolls)
{
    draw()->resize(400, 300);  // small enough to scroll at every zoom the wheel goes through
    QCoreApplication::processEvents();
    draw()->setZoom(200);
    view()->horizontalScrollBar()->setValue(300);
    view()->verticalScrollBar()->setValue(200);
    const QPoint inView(150, 120);
    const auto cellUnder = [&] { return canvas()->cellAt(QPointF(inView + scroll())); };
    const auto before = cellUnder();
    ASSERT_TRUE(before);
    for (const auto& [angle, zoom] : {std::pair{120, 300}, {-120, 200}, {-240, 100}, {360, 300}}) {
        wheel(inView, angle, Qt::ControlModifier);
        EXPECT_EQ(draw()->zoom(), zoom) << angle;
        const auto after = cellUnder();
        ASSERT_TRUE(after);
        EXPECT_NEAR(after->column, before->column, 1) << zoom;
        EXPECT_NEAR(after->row, before->row, 1) << zoom;
    }
    // Half a notch at a time, as a fine wheel turns: two make a step.
    wheel(inView, 60, Qt::ControlModifier);
    EXPECT_EQ(draw()->zoom(), 300);
    wheel(inView, 60, Qt::ControlModifier);
    EXPECT_EQ(draw()->zoom(), 400);

    // The canvas leaves a plain wheel to the view behind it, which scrolls.
    const QPoint scrolled = scroll();
    EXPECT_FALSE(wheel(inView, -120, Qt::NoModifier));
    EXPECT_EQ(draw()->zoom(), 400);
    EXPECT_EQ(scroll(), scrolled);
    wheel(inView, -120, Qt::NoModifier, view()->viewport());
    EXPECT_GT(scroll().y(), scrolled.y());
    EXPECT_EQ(scroll().x(), scrolled.x());

    // Shift and the wheel scroll sideways, right for a turn towards the user, as the wheel goes down.
    const QPoint down = scroll();
    EXPECT_TRUE(wheel(inView, -120, Qt::ShiftModifier));
    EXPECT_GT(scroll().x(), down.x());
    EXPECT_EQ(scroll().y(), down.y());
    EXPECT_TRUE(wheel(inView, 240, Qt::ShiftModifier));
    EXPECT_LT(scroll().x(), down.x());
    EXPECT_EQ(draw()->zoom(), 400);
}

// The grid's lines lie along the cells' edges every so many cells, over the picture and never in
// it, at every zoom.
TEST_F(Zoom, TheGridLiesOverThePictureAlongTheCellEdges)
{
    for (const int zoom : {100, 200, 50}) {
        SCOPED_TRACE(zoom);
        draw()->setZoom(zoom);
        pointerLeaves();
        const QImage plain = shown(canvas()->rect());
        action("gridEvery5Action")->trigger();
        EXPECT_TRUE(action("gridEvery5Action")->isChecked());
        const QImage gridded = shown(canvas()->rect());
        const int ratio = int(canvas()->devicePixelRatioF());
        const QRect line6 = canvas()->cellRect({6, 1});
        const QRect line11 = canvas()->cellRect({1, 11});
        const QRect inside = canvas()->cellRect({8, 13});
        EXPECT_NE(gridded.pixel(line6.left() * ratio, inside.center().y() * ratio),
                  plain.pixel(line6.left() * ratio, inside.center().y() * ratio));
        EXPECT_NE(gridded.pixel(inside.center().x() * ratio, line11.top() * ratio),
                  plain.pixel(inside.center().x() * ratio, line11.top() * ratio));
        EXPECT_EQ(gridded.pixel(inside.center() * ratio), plain.pixel(inside.center() * ratio));
        EXPECT_EQ(gridded.pixel(canvas()->cellRect({5, 5}).center() * ratio),
                  plain.pixel(canvas()->cellRect({5, 5}).center() * ratio));
        EXPECT_EQ(backBuffer(), referencePicture());
        action("noGridAction")->trigger();
        EXPECT_EQ(shown(canvas()->rect()), plain);
    }
}

// A picture opened, or a new one, is first seen from its top-left corner.
TEST_F(Zoom, AFileOpensAtTheTopLeftOfThePicture)
{
    draw()->resize(400, 300);
    QCoreApplication::processEvents();
    draw()->setZoom(400);
    QTemporaryDir folder;
    const QString house = folder.filePath("house.drw");
    opaltint::saveDrawingFile(house.toStdString(), opaltint::Grid{});
    for (const char* command : {"open", "new"}) {
        view()->horizontalScrollBar()->setValue(500);
        view()->verticalScrollBar()->setValue(400);
        ASSERT_NE(scroll(), QPoint(0, 0));
        if (std::string(command) == "open")
            editor().fileCommands().openFile(house);
        else
            action("newAction")->trigger();
        EXPECT_EQ(scroll(), QPoint(0, 0)) << command;
        EXPECT_EQ(draw()->zoom(), 400);
    }
}

TEST_F(Zoom, ClickingTheScrollBarsLeavesTheKeysToThePicture)
{
    draw()->resize(400, 300);
    QCoreApplication::processEvents();
    draw()->setZoom(200);
    QApplication::setActiveWindow(draw());
    canvas()->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), canvas());
    for (QScrollBar* bar : {view()->horizontalScrollBar(), view()->verticalScrollBar()}) {
        ASSERT_TRUE(bar->isVisible());
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() - 3, bar->height() - 3));
        EXPECT_EQ(QApplication::focusWidget(), canvas());
    }
}

TEST_F(Zoom, FitToWindowShowsTheWholePictureAtTheLargestStepThatFits)
{
    draw()->resize(700, 500);
    QCoreApplication::processEvents();
    action("fitToWindowAction")->trigger();
    const QSize room = view()->maximumViewportSize();
    EXPECT_LE(canvas()->pictureSize().width(), room.width());
    EXPECT_LE(canvas()->pictureSize().height(), room.height());
    EXPECT_LT(draw()->zoom(), 100);
    const QSize larger = canvas()->pictureGeometry().atZoom(opaltint::zoomIn(draw()->zoom())).logicalSize();
    EXPECT_TRUE(larger.width() > room.width() || larger.height() > room.height());
    QCoreApplication::processEvents();
    EXPECT_FALSE(view()->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(view()->verticalScrollBar()->isVisible());
}

TEST_F(Zoom, BackToActualSizeEveryPixelIsTheBackBuffer)
{
    setBrush(5, 2);
    for (int i = 1; i <= 40; ++i) clickCell(2 * i, i);
    pointerLeaves();
    const QRect picture(QPoint(0, 0), canvas()->pictureSize());
    const QImage atStart = shown(picture);
    for (const int zoom : {800, 33, 200, 75}) draw()->setZoom(zoom);
    action("actualSizeAction")->trigger();
    EXPECT_EQ(shown(picture), atStart);
    EXPECT_EQ(atStart.copy(QRect(QPoint(0, 0), backBuffer().size())),
              backBuffer().convertToFormat(QImage::Format_RGB32));
}

TEST_F(Zoom, TheBackColourShowsAroundThePictureAtAnyZoomAndNoCellChanges)
{
    const QColor back(200, 30, 60);
    onModal([back](QWidget* modal) {
        auto* dialog = qobject_cast<QColorDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->setCurrentColor(back);
        dialog->accept();
    });
    clickWidget(child<Swatch>("backColorSwatch"));
    const QImage picture = backBuffer();
    EXPECT_EQ(picture, referencePicture());
    for (const int zoom : {100, 50}) {
        draw()->setZoom(zoom);
        QCoreApplication::processEvents();
        const QSize size = canvas()->pictureSize();
        const QImage whole = shown(canvas()->rect());
        const qreal ratio = whole.devicePixelRatio();
        const QPoint beyond[] = {
            {size.width() + 2, 0}, {0, size.height() + 2}, {canvas()->width() - 1, canvas()->height() - 1}};
        for (const QPoint at : beyond) {
            if (!canvas()->rect().contains(at)) continue;  // the picture fills the view that way
            EXPECT_EQ(whole.pixelColor(at * ratio), back) << zoom << "% " << at.x() << "," << at.y();
        }
        EXPECT_GT(canvas()->width(), size.width() + 2);
        EXPECT_EQ(whole.pixel(0, 0), 0xFF000000) << zoom;  // the blank cell as before
    }
    EXPECT_EQ(backBuffer(), picture);
}

TEST_F(Zoom, AGrowingWindowShowsTheBackColourInItsNewAreaAtOnce)
{
    const QColor back(20, 90, 160);
    editor().look().setBackColor(back);
    draw()->resize(draw()->size() + QSize(300, 200));
    // What the window paints next, with nothing rendered since: the back colour beyond the picture.
    const QImage window = draw()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = window.devicePixelRatio();
    const QRect viewRect(view()->mapTo(draw(), QPoint(0, 0)), view()->viewport()->size());
    const QSize picture = canvas()->pictureSize();
    int checked = 0;
    for (int y = viewRect.top(); y <= viewRect.bottom(); y += 7) {
        for (int x = viewRect.left(); x <= viewRect.right(); x += 7) {
            if (x - viewRect.left() <= picture.width() && y - viewRect.top() <= picture.height()) continue;
            ASSERT_EQ(window.pixelColor(QPoint(x, y) * ratio), back) << x << "," << y;
            ++checked;
        }
    }
    EXPECT_GT(checked, 1000);
    // The view itself is painted in the back colour wherever the canvas has yet to cover it.
    EXPECT_EQ(view()->viewport()->palette().color(view()->viewport()->backgroundRole()), back);
}
