// Start-up and the life of the two windows.
#include "tests/ui/gui_test.h"

#include <QElapsedTimer>
#include <QScreen>

namespace {

// Records which of the editor's windows are shown, in order.
class ShowRecorder : public QObject {
public:
    QStringList shown;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            if (qobject_cast<Tdraw*>(watched)) shown << "draw";
            if (qobject_cast<Toptions*>(watched)) shown << "options";
        }
        return false;
    }
};

bool allBlack(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != 0xFF000000) return false;
    return true;
}

// Runs the event loop until the program is told to end; false if it is still running after limitMs.
bool runsUntilQuit(int limitMs)
{
    bool timedOut = false;
    QTimer::singleShot(limitMs, [&] {
        timedOut = true;
        QCoreApplication::quit();
    });
    QApplication::exec();
    return !timedOut;
}

}  // namespace

TEST(Startup, OptionsWindowShowsFirstWithTheStartBrushAndNothingIsRenderedBeforeTheFirstShow)
{
    ShowRecorder recorder;
    qApp->installEventFilter(&recorder);
    EditorWindows windows;
    EXPECT_EQ(recorder.shown, QStringList{"options"});
    EXPECT_EQ(options->FGIndex, 8);
    EXPECT_EQ(options->BGIndex, 1);
    EXPECT_EQ(options->BackIndex, 1);
    EXPECT_EQ(options->charbox->text(), "#");
    EXPECT_EQ(options->status->text(), "status");
    EXPECT_EQ(options->FGColor(8), QColor(255, 255, 255));
    EXPECT_EQ(options->BGColor(1), QColor(0, 0, 0));
    EXPECT_TRUE(allBlack(draw->BackBuffer));

    draw->show();
    qApp->removeEventFilter(&recorder);
    EXPECT_EQ(recorder.shown, (QStringList{"options", "draw"}));
    EXPECT_FALSE(allBlack(draw->BackBuffer));  // the border, drawn by the first size change
    // At its usual place where the screen has room for it (as under the end-to-end X server),
    // else as high and far left as it must be to show whole.
    const QRect room = draw->screen()->availableGeometry();
    EXPECT_EQ(draw->x(), std::max(room.left(), std::min(Tdraw::kPosition.x(), room.right() + 1 - draw->width())));
    EXPECT_EQ(draw->y(), std::max(room.top(), std::min(Tdraw::kPosition.y(), room.bottom() + 1 - draw->height())));
    EXPECT_GE(draw->width(), Tdraw::kSize.width());
    EXPECT_GE(draw->height(), Tdraw::kSize.height());
    EXPECT_GT(draw->height(), 40 * draw->CellHeight());
}

TEST(Startup, ClosingTheOptionsWindowOnlyHidesIt)
{
    EditorWindows windows;
    draw->show();
    Toptions* const kept = options;
    QTimer::singleShot(0, [] { options->close(); });
    EXPECT_FALSE(runsUntilQuit(300));
    EXPECT_EQ(options, kept);
    EXPECT_FALSE(options->isVisible());

    options->FGIndex = 3;
    QTest::mouseClick(draw, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    EXPECT_EQ(draw->Grid.at(1, 1).fg, 3);
    EXPECT_EQ(options->status->text(), "Drew pixel at 1, 1 with FG 3 and BG 1");
}

TEST(Startup, ClosingTheDrawingWindowEndsTheProgram)
{
    EditorWindows windows;
    draw->show();
    bool optionsOpen = false;
    QTimer::singleShot(0, [&] {
        optionsOpen = options->isVisible();
        draw->close();
    });
    EXPECT_TRUE(runsUntilQuit(5000));
    EXPECT_TRUE(optionsOpen);
}
