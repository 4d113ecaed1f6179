// Rendering costs of the drawing window: a full redraw against a plain fill, at a zoom, and one click.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <random>

#include "render/picture_geometry.h"
#include "render/zoomed_picture.h"
#include "ui/draw_window.h"
#include "ui/options_window.h"
#include "ui/startup.h"

namespace {

void randomPicture(opaltint::Grid& grid)
{
    std::mt19937 random(7);
    for (int row = 1; row <= opaltint::kRows; ++row)
        for (int column = 1; column <= opaltint::kColumns; ++column)
            grid.at(column, row) = {int(random() % 16) + 1, int(random() % 16) + 1,
                                    static_cast<unsigned char>(32 + random() % 224)};
}

void BM_FillBackBuffer(benchmark::State& state)
{
    for (auto _ : state) {
        draw->BackBuffer.fill(Qt::black);
        benchmark::DoNotOptimize(draw->BackBuffer.constBits());
    }
}
BENCHMARK(BM_FillBackBuffer);

void BM_RedrawAll(benchmark::State& state)
{
    randomPicture(draw->Grid);
    for (auto _ : state) {
        draw->RedrawAll();
        benchmark::DoNotOptimize(draw->BackBuffer.constBits());
    }
    draw->Grid.clear();
}
BENCHMARK(BM_RedrawAll);

// A full redraw at a zoom: the picture rendered into the back buffer, then what the window shows
// of it zoomed, as a paint of the whole window makes it: all of it at 50 %, a window's worth at 200 %.
void BM_ZoomedRedraw(benchmark::State& state)
{
    const int zoom = int(state.range(0));
    randomPicture(draw->Grid);
    const opaltint::PictureGeometry geometry(QSize(draw->CellWidth(), draw->CellHeight()), 1, zoom);
    const QRect shown = geometry.zoomedDeviceRectForWidget(draw->rect());
    for (auto _ : state) {
        draw->RedrawAll();
        const QImage zoomed = opaltint::zoomedPicture(draw->BackBuffer, zoom, shown);
        benchmark::DoNotOptimize(zoomed.constBits());
    }
    draw->Grid.clear();
}
BENCHMARK(BM_ZoomedRedraw)->Arg(200)->Arg(50);

void BM_ClickCell(benchmark::State& state)
{
    int i = 0;
    for (auto _ : state) {
        const int column = i % opaltint::kColumns;
        const int row = (i / opaltint::kColumns) % opaltint::kRows;
        draw->FormMouseDown(Qt::LeftButton, Qt::NoModifier, column * draw->CellWidth(), row * draw->CellHeight());
        ++i;
    }
    QCoreApplication::processEvents();
}
BENCHMARK(BM_ClickCell);

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    EditorWindows windows;
    draw->show();
    QCoreApplication::processEvents();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
