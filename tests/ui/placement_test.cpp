// Where the windows open: the start layout on screens of many sizes, the windows as shown on the
// test screen (a run each at 1600 x 1300, 1366 x 768 and 1024 x 600), the places kept for the next
// start, and the dialogs that could grow past a small screen.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/gui_test.h"

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "ui/banner_dialog.h"
#include "ui/shortcuts_dialog.h"
#include "ui/start_layout.h"

namespace {

constexpr QSize kStartCell{8, 18};  // the start font's cell: a picture of 641 x 721
constexpr QSize kChrome{0, 46};  // a menu bar and a status bar
constexpr QMargins kNoFrame{};
constexpr QMargins kTitleBar{4, 30, 4, 4};

enum class Arrangement { Usual, Below, Beside, Cramped };

struct LayoutCase {
    const char* screen;
    QRect room;
    QMargins frame;
    Arrangement arrangement;
    int zoom;
};

opaltint::StartRoom roomFor(const LayoutCase& c)
{
    return {c.room,
            c.frame,
            OptionsWindow::kSize,
            OptionsWindow::kPosition,
            DrawWindow::kPosition,
            kChrome,
            DrawWindow::kPictureArea,
            opaltint::PictureGeometry(kStartCell)};
}

}  // namespace

TEST(StartLayout, BothWindowsWholeAndApartOnScreensOfEverySize)
{
    const LayoutCase cases[] = {
        {"1600x1300", {0, 0, 1600, 1300}, kNoFrame, Arrangement::Usual, 100},
        {"1600x1300 below a panel", {0, 27, 1600, 1273}, kNoFrame, Arrangement::Usual, 100},
        // Title bars make the usual places overlap: the drawing window goes just below the options window.
        {"1600x1300 with title bars", {0, 27, 1600, 1273}, kTitleBar, Arrangement::Below, 100},
        {"1920x1080 with title bars", {0, 0, 1920, 1080}, kTitleBar, Arrangement::Beside, 100},
        {"1366x768", {0, 0, 1366, 768}, kNoFrame, Arrangement::Beside, 100},
        {"1366x768 with title bars", {0, 0, 1366, 768}, kTitleBar, Arrangement::Beside, 75},
        {"1366x768 right of another", {1600, 0, 1366, 768}, kTitleBar, Arrangement::Beside, 75},
        {"1280x1024", {0, 0, 1280, 1024}, kTitleBar, Arrangement::Beside, 100},
        {"1024x600", {0, 0, 1024, 600}, kNoFrame, Arrangement::Beside, 67},
        {"800x1280 upright", {0, 0, 800, 1280}, kTitleBar, Arrangement::Below, 100},
        {"800x480", {0, 0, 800, 480}, kNoFrame, Arrangement::Cramped, 50},
    };
    for (const LayoutCase& c : cases) {
        const opaltint::StartRoom start = roomFor(c);
        const opaltint::StartLayout layout = opaltint::startLayout(start);
        const QRect options = opaltint::frameAt(layout.optionsAt, start.optionsSize, c.frame);
        const QRect draw = opaltint::frameAt(layout.drawAt, layout.drawSize, c.frame);
        EXPECT_TRUE(c.room.contains(options)) << c.screen;
        EXPECT_TRUE(c.room.contains(draw)) << c.screen;
        EXPECT_FALSE(options.intersects(draw)) << c.screen;
        EXPECT_EQ(layout.zoom, c.zoom) << c.screen;

        const QSize picture = start.picture.atZoom(layout.zoom).logicalSize();
        const QSize area = layout.drawSize - kChrome;
        switch (c.arrangement) {
        case Arrangement::Usual:
            EXPECT_EQ(layout.optionsAt, OptionsWindow::kPosition) << c.screen;
            EXPECT_EQ(layout.drawAt, DrawWindow::kPosition) << c.screen;
            EXPECT_EQ(area, DrawWindow::kPictureArea.expandedTo(picture)) << c.screen;
            break;
        case Arrangement::Below:
            EXPECT_EQ(options.top(), c.room.top()) << c.screen;
            EXPECT_EQ(draw.top(), options.bottom() + 1) << c.screen;
            break;
        case Arrangement::Beside:
            EXPECT_EQ(options.topLeft(), c.room.topLeft()) << c.screen;
            EXPECT_EQ(draw.topLeft(), QPoint(options.right() + 1, c.room.top())) << c.screen;
            break;
        case Arrangement::Cramped:
            EXPECT_EQ(options.top(), c.room.top()) << c.screen;
            break;
        }
        // The picture shows whole at its zoom, unless even the least start zoom is too large; then
        // the window takes all the room there is.
        if (c.arrangement == Arrangement::Cramped) {
            EXPECT_TRUE(picture.width() > area.width() || picture.height() > area.height()) << c.screen;
            EXPECT_EQ(draw.bottomRight(), c.room.bottomRight()) << c.screen;
        } else {
            EXPECT_GE(area.width(), picture.width()) << c.screen;
            EXPECT_GE(area.height(), picture.height()) << c.screen;
            // No larger step would show whole in the same arrangement.
            if (layout.zoom < opaltint::kActualSize) {
                const QRect space = c.arrangement == Arrangement::Below
                    ? QRect(QPoint(c.room.left(), draw.top()), c.room.bottomRight())
                    : QRect(QPoint(draw.left(), c.room.top()), c.room.bottomRight());
                const QSize room = space.size().shrunkBy(c.frame) - kChrome;
                const QSize larger = start.picture.atZoom(opaltint::zoomIn(layout.zoom)).logicalSize();
                EXPECT_TRUE(larger.width() > room.width() || larger.height() > room.height()) << c.screen;
            }
        }
    }
}

TEST(StartLayout, AFrameIsPulledInsideTheRoomNoFurtherThanItMust)
{
    const QRect room(0, 27, 1366, 741);
    const struct {
        const char* what;
        QRect frame;
        QRect inside;
    } cases[] = {
        {"inside already", {100, 100, 400, 300}, {100, 100, 400, 300}},
        {"title bar above the top", {100, 7, 400, 300}, {100, 27, 400, 300}},
        {"status bar below the bottom", {100, 600, 400, 300}, {100, 468, 400, 300}},
        {"off the left", {-50, 100, 400, 300}, {0, 100, 400, 300}},
        {"off the right", {1200, 100, 400, 300}, {966, 100, 400, 300}},
        {"taller than the room", {100, 0, 400, 900}, {100, 27, 400, 741}},
        {"larger both ways", {-10, -10, 2000, 2000}, {0, 27, 1366, 741}},
    };
    for (const auto& c : cases) EXPECT_EQ(opaltint::pulledInside(c.frame, room), c.inside) << c.what;
}

class Placement : public EditorTest {
protected:
    QRect room() { return draw()->screen()->availableGeometry(); }
    // A new editor, as the next start of the program makes it.
    void startAgain()
    {
        editor_->document().undoStack()->setClean();
        editor_ = makeEditor();
    }
    void closeTheDrawingWindow()
    {
        QTimer::singleShot(0, [this] { draw()->close(); });
        ASSERT_TRUE(runsUntilQuit(5000));
    }
};

TEST_F(Placement, BothWindowsOpenWholeAndApartAndTheWholeGridCanBeReached)
{
    const QRect optionsFrame = options()->frameGeometry();
    const QRect drawFrame = draw()->frameGeometry();
    EXPECT_TRUE(room().contains(optionsFrame));
    EXPECT_TRUE(room().contains(drawFrame));
    EXPECT_FALSE(optionsFrame.intersects(drawFrame));
    EXPECT_GE(draw()->zoom(), opaltint::kLeastStartZoom);
    EXPECT_LE(draw()->zoom(), opaltint::kActualSize);
    // Every part of the picture is on show, or the scroll bars reach it.
    QScrollArea* view = draw()->pictureArea();
    const QSize picture = canvas()->pictureSize();
    EXPECT_GE(view->viewport()->width() + view->horizontalScrollBar()->maximum(), picture.width());
    EXPECT_GE(view->viewport()->height() + view->verticalScrollBar()->maximum(), picture.height());
    EXPECT_EQ(child<QLabel>("zoomLabel")->text(), QString("%1%").arg(draw()->zoom()));

    // Where the screen has room, at the places of old, and the picture whole at 100 %.
    const QRect usualOptions(OptionsWindow::kPosition, optionsFrame.size());
    const QRect usualDrawing(DrawWindow::kPosition, drawFrame.size());
    if (room().contains(usualOptions) && room().contains(usualDrawing) && !usualOptions.intersects(usualDrawing)) {
        EXPECT_EQ(optionsFrame.topLeft(), OptionsWindow::kPosition);
        EXPECT_EQ(drawFrame.topLeft(), DrawWindow::kPosition);
        EXPECT_EQ(draw()->zoom(), opaltint::kActualSize);
        EXPECT_GE(view->viewport()->width(), picture.width());
        EXPECT_GE(view->viewport()->height(), picture.height());
    }
}

TEST_F(Placement, LaterStartsComeBackWhereTheWindowsWereLeft)
{
    const QPoint optionsAt = room().topLeft() + QPoint(30, 20);
    const QPoint drawAt = optionsAt + QPoint(0, options()->frameGeometry().height() + 10);
    options()->move(optionsAt);
    draw()->move(drawAt);
    draw()->resize(420, 220);  // low enough to show whole below the options window at 1024 x 600
    draw()->setZoom(200);
    closeTheDrawingWindow();

    startAgain();
    EXPECT_EQ(options()->pos(), optionsAt);
    EXPECT_EQ(draw()->pos(), drawAt);
    EXPECT_EQ(draw()->size(), QSize(420, 220));
    EXPECT_EQ(draw()->zoom(), 200);
}

TEST_F(Placement, APlaceThatIsNoLongerOnAScreenIsNotTaken)
{
    const QSize fresh = draw()->size();
    const QPoint freshAt = draw()->pos();
    const QPoint freshOptionsAt = options()->pos();
    const QPoint away = room().bottomRight() + QPoint(500, 500);
    options()->move(away);
    draw()->move(away + QPoint(0, 400));
    draw()->resize(420, 300);
    closeTheDrawingWindow();

    startAgain();
    EXPECT_EQ(options()->pos(), freshOptionsAt);
    EXPECT_EQ(draw()->pos(), freshAt);
    EXPECT_EQ(draw()->size(), fresh);
}

TEST_F(Placement, ASavedSizeOrZoomTheWindowCannotShowIsNotTaken)
{
    const QSize fresh = draw()->size();
    const int freshZoom = draw()->zoom();
    const QPoint drawAt = draw()->pos();
    struct Case {
        QSize size;
        QVariant zoom;
        bool taken;
    };
    const Case cases[] = {
        {QSize(420, 300), 200, true},     {QSize(1, 1), 100, false},    {QSize(1, 1), 999999, false},
        {QSize(420, 300), 999999, false}, {QSize(420, 300), -5, false}, {QSize(420, 300), 125, false},
        {QSize(420, 300), "much", false}, {QSize(-3, 300), 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.width() << "x" << c.size.height() << " at "
                                        << c.zoom.toString().toStdString());
        {
            QSettings settings;
            settings.setValue("drawWindow/position", drawAt);
            settings.setValue("drawWindow/size", c.size);
            settings.setValue("drawWindow/zoom", c.zoom);
        }
        startAgain();
        EXPECT_EQ(draw()->size(), c.taken ? c.size : fresh);
        EXPECT_EQ(draw()->zoom(), c.taken ? c.zoom.toInt() : freshZoom);
    }
}

// The Keyboard Shortcuts window shows whole on the screen, its OK button included, and its table
// scrolls inside it wherever the screen is smaller than the table.
TEST_F(Placement, TheKeyboardShortcutsWindowFitsTheScreen)
{
    bool shown = false;
    onModal<opaltint::ShortcutsDialog>([&](QWidget* modal) {
        auto* box = qobject_cast<opaltint::ShortcutsDialog*>(modal);
        shown = true;
        QCoreApplication::processEvents();  // where the dialog was moved to once shown
        EXPECT_TRUE(room().contains(box->frameGeometry()));
        QPushButton* ok = box->okButton();
        EXPECT_TRUE(room().contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size())));
        const QScrollArea* table = box->tableArea();
        EXPECT_GE(table->viewport()->height() + table->verticalScrollBar()->maximum(),
                  table->widget()->minimumSizeHint().height());
        ok->click();
    });
    action("shortcutsAction")->trigger();
    EXPECT_TRUE(shown);
}

// The Banner Text window grows with its banner only as far as the screen has room, and moves where
// it must to stay on it; the preview scrolls to the rest.
TEST_F(Placement, TheBannerTextWindowStaysOnTheScreenAsTheTextGrows)
{
    opaltint::BannerDialog dialog(
        opaltint::Cell{3, 2, 'x'}, [this](const opaltint::Block& block) { return canvas()->cellsImage(block); },
        draw());
    dialog.show();
    // Against the screen's right edge, where growing to the right would take it off the screen.
    dialog.move(room().right() + 1 - dialog.frameGeometry().width(), room().top());
    QCoreApplication::processEvents();
    QString text;
    for (const int letters : {4, 30, 120}) {
        text = QString("Banner ").repeated(letters).left(letters);
        dialog.textBox()->setText(text);
        QCoreApplication::processEvents();
        SCOPED_TRACE(testing::Message() << letters << " letters");
        ASSERT_TRUE(dialog.banner().has_value());
        EXPECT_TRUE(room().contains(dialog.frameGeometry()));
        const auto* area = qobject_cast<QScrollArea*>(dialog.preview()->parentWidget()->parentWidget());
        ASSERT_NE(area, nullptr);
        EXPECT_GE(area->viewport()->width() + area->horizontalScrollBar()->maximum(),
                  dialog.preview()->pixmap().deviceIndependentSize().width());
    }
}
