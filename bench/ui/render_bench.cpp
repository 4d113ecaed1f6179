// Rendering and editing costs of the drawing window: a full redraw against a plain fill, one click,
// undo and redo of a whole-picture step and of a one-cell step, a recovery copy's write, the
// drawing tools' gestures: a drag's move, a fill of the whole picture and a preview's update, one
// move of a floating block, a copy of the whole picture, and the player's preview: a whole one,
// and one after a change of one cell, shown.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QUndoStack>
#include <random>

#include "document/recovery_keeper.h"
#include "io/player_preview.h"
#include "model/brush.h"
#include "render/picture_geometry.h"
#include "render/zoomed_picture.h"
#include "ui/block_commands.h"
#include "ui/canvas.h"
#include "ui/draw_window.h"
#include "ui/editor.h"

using opaltint::blockMimeData;
using opaltint::Canvas;
using opaltint::Editor;

namespace {

opaltint::Grid randomPicture()
{
    opaltint::Grid grid;
    std::mt19937 random(7);
    for (int row = 1; row <= opaltint::kRows; ++row)
        for (int column = 1; column <= opaltint::kColumns; ++column)
            grid.at(column, row) = {int(random() % 16) + 1, int(random() % 16) + 1,
                                    static_cast<unsigned char>(32 + random() % 224)};
    return grid;
}

// The running editor every benchmark works on. Its recovery copy, pending from the first click
// that changes a cell until the event loop runs after the measured loop, goes to a folder of its own.
struct Bench {
    QTemporaryDir recoveryFolder;
    Editor editor{recoveryFolder.path()};
    Canvas* canvas() { return editor.drawWindow()->canvas(); }
    QAction* action(const char* name) { return editor.drawWindow()->findChild<QAction*>(QLatin1String(name)); }
    void clear()
    {
        editor.document().undoStack()->clear();
        editor.document().replacePicture(opaltint::Grid(), QStringLiteral("Load"));
        editor.document().undoStack()->clear();
        canvas()->backBuffer();
    }
};
Bench* bench = nullptr;

void sendMouse(Canvas* canvas, QEvent::Type type, opaltint::CellPosition cell, Qt::MouseButton button,
               Qt::MouseButtons held)
{
    const QSize size = canvas->cellSize();
    const QPointF at((cell.column - 1) * size.width() + 1, (cell.row - 1) * size.height() + 1);
    QMouseEvent event(type, at, canvas->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(canvas, &event);
}
void pressCell(Canvas* canvas, opaltint::CellPosition cell)
{
    sendMouse(canvas, QEvent::MouseButtonPress, cell, Qt::LeftButton, Qt::LeftButton);
}
void moveToCell(Canvas* canvas, opaltint::CellPosition cell)
{
    sendMouse(canvas, QEvent::MouseMove, cell, Qt::NoButton, Qt::LeftButton);
}
void releaseCell(Canvas* canvas, opaltint::CellPosition cell)
{
    sendMouse(canvas, QEvent::MouseButtonRelease, cell, Qt::LeftButton, Qt::NoButton);
}

void useTool(opaltint::ToolBox::Kind kind) { bench->editor.tools().choose(bench->editor.tools().tool(kind)); }

void BM_FillBackBuffer(benchmark::State& state)
{
    QImage buffer(bench->canvas()->backBuffer().size(), opaltint::CellRenderer::kFormat);
    for (auto _ : state) {
        buffer.fill(Qt::black);
        benchmark::DoNotOptimize(buffer.constBits());
    }
}
BENCHMARK(BM_FillBackBuffer);

void BM_RedrawAll(benchmark::State& state)
{
    bench->editor.document().replacePicture(randomPicture(), QStringLiteral("Load"));
    for (auto _ : state) {
        bench->canvas()->redrawAll();
        benchmark::DoNotOptimize(bench->canvas()->backBuffer().constBits());
    }
    bench->clear();
}
BENCHMARK(BM_RedrawAll);

// A full redraw at a zoom: the picture rendered into the back buffer, then what the window shows
// of it zoomed, as a paint of the whole window makes it: all of it at 50 %, a window's worth at 200 %.
void BM_ZoomedRedraw(benchmark::State& state)
{
    const int zoom = int(state.range(0));
    Canvas* canvas = bench->canvas();
    bench->editor.document().replacePicture(randomPicture(), QStringLiteral("Load"));
    const opaltint::PictureGeometry geometry = canvas->pictureGeometry().atZoom(zoom);
    const QRect shown = geometry.zoomedDeviceRectForWidget(canvas->rect());
    for (auto _ : state) {
        canvas->redrawAll();
        const QImage zoomed = opaltint::zoomedPicture(canvas->backBuffer(), zoom, shown);
        benchmark::DoNotOptimize(zoomed.constBits());
    }
    bench->clear();
}
BENCHMARK(BM_ZoomedRedraw)->Arg(200)->Arg(50);

// One click after another, cell after cell over the picture. Changing: every click changes its
// cell (a new character on each pass over the picture), so that the document reports each one, as
// while the picture is being drawn.
void clicks(benchmark::State& state, bool changing)
{
    Canvas* canvas = bench->canvas();
    int i = 0;
    for (auto _ : state) {
        if (changing && i % opaltint::kCellCount == 0) {
            const auto ch = static_cast<unsigned char>('a' + (i / opaltint::kCellCount) % 26);
            bench->editor.brush().change([ch](opaltint::Brush& brush) { brush.setCharacter(ch); });
        }
        const opaltint::CellPosition cell{i % opaltint::kColumns + 1, (i / opaltint::kColumns) % opaltint::kRows + 1};
        pressCell(canvas, cell);
        releaseCell(canvas, cell);
        ++i;
    }
    QCoreApplication::processEvents();
    bench->clear();
}
void BM_ClickCell(benchmark::State& state) { clicks(state, false); }
BENCHMARK(BM_ClickCell);
void BM_ClickCellChanging(benchmark::State& state) { clicks(state, true); }
BENCHMARK(BM_ClickCellChanging);

// Undo and redo of a step that replaced all 3,200 cells, then the picture shown again: as in the
// window, a full redraw waits for the next paint. BM_UndoRedoWholePictureShownTwice paints between.
void BM_UndoRedoWholePicture(benchmark::State& state)
{
    opaltint::Document& document = bench->editor.document();
    document.replacePicture(randomPicture(), QStringLiteral("Load"));
    for (auto _ : state) {
        document.undoStack()->undo();
        document.undoStack()->redo();
        benchmark::DoNotOptimize(bench->canvas()->backBuffer().constBits());
    }
    bench->clear();
}
BENCHMARK(BM_UndoRedoWholePicture);

void BM_UndoRedoWholePictureShownTwice(benchmark::State& state)
{
    opaltint::Document& document = bench->editor.document();
    document.replacePicture(randomPicture(), QStringLiteral("Load"));
    for (auto _ : state) {
        document.undoStack()->undo();
        benchmark::DoNotOptimize(bench->canvas()->backBuffer().constBits());
        document.undoStack()->redo();
        benchmark::DoNotOptimize(bench->canvas()->backBuffer().constBits());
    }
    bench->clear();
}
BENCHMARK(BM_UndoRedoWholePictureShownTwice);

// Undo and redo of one painted cell in the middle of a history, redrawn in the back buffer.
void BM_UndoRedoCell(benchmark::State& state)
{
    opaltint::Document& document = bench->editor.document();
    const opaltint::CellPosition first[] = {{4, 5}};
    document.paint(first, opaltint::Cell{3, 2, '@'}, QStringLiteral("Paint"));
    const opaltint::CellPosition cell[] = {{5, 5}};
    document.paint(cell, opaltint::Cell{3, 2, '@'}, QStringLiteral("Paint"));
    for (auto _ : state) {
        document.undoStack()->undo();
        document.undoStack()->redo();
        benchmark::DoNotOptimize(bench->canvas()->backBuffer().constBits());
    }
    bench->clear();
}
BENCHMARK(BM_UndoRedoCell);

// What a pause in the work costs: the recovery copy of a full picture written, note and picture,
// each through an atomic replace with its flush to the disk.
void BM_WriteRecoveryCopy(benchmark::State& state)
{
    QTemporaryDir folder;
    opaltint::Document document;
    opaltint::RecoveryKeeper keeper(document, folder.path());
    document.replacePicture(randomPicture(), QStringLiteral("Load"));
    for (auto _ : state) keeper.writeNow();
}
BENCHMARK(BM_WriteRecoveryCopy)->Unit(benchmark::kMicrosecond);

// One move of a Paint stroke that crosses 10 cells, the cells drawn and shown: the stroke zigzags
// down the picture between columns 1 and 11, and starts again at the bottom with the brush changed
// by nextPass, so that every move changes its cells.
void dragMoves(benchmark::State& state, opaltint::Channels channels, void (*nextPass)(opaltint::Brush&, int))
{
    Canvas* canvas = bench->canvas();
    useTool(opaltint::ToolBox::Kind::Paint);
    bench->editor.tools().setChannels(channels);
    int row = 1;
    int pass = 0;
    bench->editor.brush().change([&](opaltint::Brush& b) { nextPass(b, pass); });
    pressCell(canvas, {1, row});
    for (auto _ : state) {
        ++row;
        if (row > opaltint::kRows) {
            state.PauseTiming();
            releaseCell(canvas, {1, opaltint::kRows});
            bench->editor.document().undoStack()->clear();
            ++pass;
            bench->editor.brush().change([&](opaltint::Brush& b) { nextPass(b, pass); });
            row = 1;
            pressCell(canvas, {1, row});
            QCoreApplication::processEvents();
            state.ResumeTiming();
            continue;
        }
        moveToCell(canvas, {row % 2 == 0 ? 11 : 1, row});
    }
    releaseCell(canvas, {1, row});
    bench->editor.tools().setChannels(opaltint::kAllChannels);
    bench->clear();
}

void BM_DragMove(benchmark::State& state)
{
    dragMoves(state, opaltint::kAllChannels,
              [](opaltint::Brush& b, int pass) { b.setCharacter(static_cast<unsigned char>('a' + pass % 26)); });
}
BENCHMARK(BM_DragMove);

// The same with only the Background channel on: each cell keeps its character and foreground, and
// is looked at first for a bright pair. Each pass paints another normal background.
void BM_DragMoveOneChannel(benchmark::State& state)
{
    constexpr int kNormalBackgrounds = 8;
    dragMoves(state, {false, false, true},
              [](opaltint::Brush& b, int pass) { b.pickBackground(1 + (pass + 1) % kNormalBackgrounds); });
}
BENCHMARK(BM_DragMoveOneChannel);

// A Fill of the empty picture: the region found, all 3,200 cells changed as one undo step and drawn
// into the back buffer. Undoing it, between the fills, is not timed.
void BM_FillWholePicture(benchmark::State& state)
{
    Canvas* canvas = bench->canvas();
    useTool(opaltint::ToolBox::Kind::Fill);
    for (auto _ : state) {
        pressCell(canvas, {40, 20});
        releaseCell(canvas, {40, 20});
        benchmark::DoNotOptimize(canvas->backBuffer().constBits());
        state.PauseTiming();
        bench->editor.document().undoStack()->undo();
        canvas->backBuffer();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    useTool(opaltint::ToolBox::Kind::Paint);
    bench->clear();
}
BENCHMARK(BM_FillWholePicture);

// One preview update of Line while its far end swings between the right-hand corners: the old line
// of 80 cells goes and a new one comes, and only their cells are marked for repainting. Shown: the
// window's repaint that follows is timed too, the outline and report of the cell under the
// pointer included. BM_EllipsePreviewMove swings an ellipse's corner the same way: the border of an
// ellipse 80 x 20 cells large goes and another comes.
void previewMoves(benchmark::State& state, opaltint::ToolBox::Kind tool, bool shown)
{
    Canvas* canvas = bench->canvas();
    useTool(tool);
    bench->editor.document().replacePicture(randomPicture(), QStringLiteral("Load"));
    pressCell(canvas, {1, 20});
    QCoreApplication::processEvents();
    bool top = false;
    for (auto _ : state) {
        top = !top;
        moveToCell(canvas, {opaltint::kColumns, top ? 1 : opaltint::kRows});
        if (shown) QCoreApplication::processEvents();
    }
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    QApplication::sendEvent(canvas, &escape);
    releaseCell(canvas, {opaltint::kColumns, 1});
    useTool(opaltint::ToolBox::Kind::Paint);
    bench->clear();
}
void BM_PreviewMove(benchmark::State& state) { previewMoves(state, opaltint::ToolBox::Kind::Line, false); }
BENCHMARK(BM_PreviewMove);
void BM_PreviewMoveShown(benchmark::State& state) { previewMoves(state, opaltint::ToolBox::Kind::Line, true); }
BENCHMARK(BM_PreviewMoveShown);
void BM_EllipsePreviewMove(benchmark::State& state) { previewMoves(state, opaltint::ToolBox::Kind::Ellipse, false); }
BENCHMARK(BM_EllipsePreviewMove);

// One move of a 40 x 20 floating block by a cell, as an arrow key makes it. As with BM_RedrawAll,
// the window's repaint waits for the next paint; BM_MoveFloatingBlockShown paints it each time.
void moveFloatingBlock(benchmark::State& state, bool shown)
{
    Canvas* canvas = bench->canvas();
    bench->editor.document().replacePicture(randomPicture(), QStringLiteral("Load"));
    const opaltint::Block block = opaltint::Block::copyFrom(randomPicture(), {1, 1, 40, 20});
    QGuiApplication::clipboard()->setMimeData(blockMimeData(block, 1));
    bench->action("pasteAction")->trigger();
    QCoreApplication::processEvents();
    int step = 0;
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, step++ % 2 ? Qt::Key_Left : Qt::Key_Right, Qt::NoModifier);
        QApplication::sendEvent(canvas, &press);
        if (shown) QCoreApplication::processEvents();
    }
    QKeyEvent drop(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(canvas, &drop);
    useTool(opaltint::ToolBox::Kind::Paint);
    QCoreApplication::processEvents();
    bench->clear();
}

void BM_MoveFloatingBlock(benchmark::State& state) { moveFloatingBlock(state, false); }
BENCHMARK(BM_MoveFloatingBlock);

void BM_MoveFloatingBlockShown(benchmark::State& state) { moveFloatingBlock(state, true); }
BENCHMARK(BM_MoveFloatingBlockShown);

// A full redraw painted in the window each time, at the zoom of the argument: what
// BM_MoveFloatingBlockShown compares with (at the window's own zoom, 50 %). WithGrid: the grid of
// every cell's edges drawn over it, the most lines the grid has. At 100 % the back buffer itself is
// painted, with no zoomed copy between.
void redrawsShown(benchmark::State& state, int gridSpacing)
{
    Canvas* canvas = bench->canvas();
    const int shownZoom = canvas->zoom();
    bench->editor.document().replacePicture(randomPicture(), QStringLiteral("Load"));
    canvas->setZoom(int(state.range(0)));
    canvas->setGridSpacing(gridSpacing);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        canvas->redrawAll();
        QCoreApplication::processEvents();
    }
    canvas->setGridSpacing(0);
    canvas->setZoom(shownZoom);
    QCoreApplication::processEvents();
    bench->clear();
}
void BM_RedrawAllShown(benchmark::State& state) { redrawsShown(state, 0); }
BENCHMARK(BM_RedrawAllShown)->Arg(50)->Arg(100)->Arg(200);
void BM_RedrawAllShownWithGrid(benchmark::State& state) { redrawsShown(state, 1); }
BENCHMARK(BM_RedrawAllShownWithGrid)->Arg(50)->Arg(100)->Arg(200);

// Copy of the whole picture, every cell in colours of its own that a brush can paint: the exact
// cells and the percent-code text, both put on the clipboard.
void BM_CopyWholePicture(benchmark::State& state)
{
    opaltint::Grid picture = randomPicture();
    for (int row = 1; row <= opaltint::kRows; ++row) {
        for (int column = 1; column <= opaltint::kColumns; ++column) {
            opaltint::Cell& cell = picture.at(column, row);
            if (!opaltint::brushInvariantHolds(cell.fg, cell.bg)) cell.fg += 8;
        }
    }
    bench->editor.document().replacePicture(picture, QStringLiteral("Load"));
    bench->action("selectAllAction")->trigger();
    QAction* copy = bench->action("copyAction");
    for (auto _ : state) copy->trigger();
    state.counters["text_chars"] = double(QGuiApplication::clipboard()->mimeData()->text().size());
    useTool(opaltint::ToolBox::Kind::Paint);
    bench->clear();
}
BENCHMARK(BM_CopyWholePicture);

// A picture whose cells all differ from their neighbours, painted with the brush so that it has a
// text: what a preview costs most. The variant's cells also all differ from the first's.
opaltint::Grid paintablePicture(int variant)
{
    opaltint::Grid picture = randomPicture();
    for (int row = 1; row <= opaltint::kRows; ++row) {
        for (int column = 1; column <= opaltint::kColumns; ++column) {
            opaltint::Cell& cell = picture.at(column, row);
            if (!opaltint::brushInvariantHolds(cell.fg, cell.bg)) cell.fg += 8;
            cell.ch = static_cast<unsigned char>(32 + (cell.ch - 32 + variant) % 224);
        }
    }
    return picture;
}

// A whole preview worked out anew, as on a load: each pass a picture all of whose cells differ
// from the last one's. Compare with BM_RedrawAll.
void BM_PreviewWholePicture(benchmark::State& state)
{
    const opaltint::Grid pictures[] = {paintablePicture(0), paintablePicture(1)};
    opaltint::PlayerPreview preview(opaltint::kLatin1Player);
    int pass = 0;
    for (auto _ : state) benchmark::DoNotOptimize(preview.update(pictures[pass++ % 2], 1));
}
BENCHMARK(BM_PreviewWholePicture);

// The player's preview shown after a change of one cell in the middle of the picture: the rows
// the change reaches worked out again, drawn and painted. Compare with BM_RedrawAllShown.
void BM_PreviewOneCellShown(benchmark::State& state)
{
    bench->editor.document().replacePicture(paintablePicture(0), QStringLiteral("Load"));
    bench->action("showAsLatin1PlayerAction")->trigger();
    QCoreApplication::processEvents();
    const opaltint::CellPosition cell[] = {{40, 20}};
    int pass = 0;
    for (auto _ : state) {
        const unsigned char ch = pass++ % 2 ? 'a' : 'b';
        bench->editor.document().paint(cell, opaltint::Cell{9, 2, ch}, QStringLiteral("Paint"));
        QCoreApplication::processEvents();
    }
    bench->action("showAsDrawnAction")->trigger();
    bench->clear();
}
BENCHMARK(BM_PreviewOneCellShown);

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Bench running;
    bench = &running;
    running.editor.show();
    QCoreApplication::processEvents();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    running.clear();
    return 0;
}
