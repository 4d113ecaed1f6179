// Start-up and the life of the two windows.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/gui_test.h"

#include <QDir>
#include <QScreen>
#include <sys/stat.h>

#include "io/file_access.h"
#include "ui/settings_guard.h"

namespace {

// Records which of the editor's windows are shown, in order.
class ShowRecorder : public QObject {
public:
    QStringList shown;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Installed on the application, the filter sees the events of every object; isWidgetType
        // makes the cast valid, and isWindow drops the child widgets shown along with their
        // window.
        if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            if (qobject_cast<DrawWindow*>(watched)) shown << "draw";
            if (qobject_cast<OptionsWindow*>(watched)) shown << "options";
        }
        // False lets the event go on to its receiver, so recording does not disturb the showing.
        return false;
    }
};

bool allBlack(const QImage& image)
{
    // pixel() gives alpha, red, green and blue, so only opaque black passes. An image without
    // pixels counts as black.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != 0xFF000000) return false;
    return true;
}

}  // namespace

TEST(Startup, OptionsWindowShowsFirstWithTheStartBrushAndTheDrawingWindowWhole)
{
    // Settings kept from an earlier run could change the start brush or the window's place, so
    // each test with an editor clears them first.
    QSettings().clear();
    ShowRecorder recorder;
    // In place before the editor is made, so a window shown too early, during construction, would
    // be recorded as well.
    qApp->installEventFilter(&recorder);
    Editor editor;
    const opaltint::Brush& brush = editor.brush().get();
    EXPECT_EQ(brush.foreground(), 8);
    EXPECT_EQ(brush.background(), 1);
    EXPECT_EQ(brush.backIndex(), 1);
    EXPECT_EQ(brush.character(), '#');
    EXPECT_FALSE(brush.inverse());
    EXPECT_EQ(editor.optionsWindow()->findChild<QLineEdit*>("characterBox")->text(), "#");
    EXPECT_EQ(editor.optionsWindow()->findChild<QLabel*>("statusLine")->text(), "status");

    editor.show();
    qApp->removeEventFilter(&recorder);
    EXPECT_EQ(recorder.shown, (QStringList{"options", "draw"}));
    DrawWindow* draw = editor.drawWindow();
    Canvas* canvas = draw->canvas();
    EXPECT_FALSE(allBlack(canvas->backBuffer()));  // the border
    // At its usual place where the screen has room for it (as under the end-to-end X server),
    // else as high and far left as it must be to show whole.
    const QRect room = draw->screen()->availableGeometry();
    // QRect::right() is left + width - 1, hence the + 1. In a room from 0 to 1023, a frame 700
    // wide can start at 324 at most; a frame wider than the room starts at its left edge, where
    // the outer max holds it.
    EXPECT_EQ(
        draw->x(),
        std::max(room.left(), std::min(DrawWindow::kPosition.x(), room.right() + 1 - draw->frameGeometry().width())));
    EXPECT_EQ(
        draw->y(),
        std::max(room.top(), std::min(DrawWindow::kPosition.y(), room.bottom() + 1 - draw->frameGeometry().height())));
    EXPECT_GE(canvas->width(), DrawWindow::kPictureArea.width());
    EXPECT_GE(canvas->height(), DrawWindow::kPictureArea.height());
    // The canvas must hold the whole picture, so that no cell is cut off at the start.
    EXPECT_GE(canvas->height(), canvas->pictureSize().height());
    EXPECT_GE(canvas->width(), canvas->pictureSize().width());
    editor.document().undoStack()->setClean();
}

TEST(Startup, ClosingTheOptionsWindowOnlyHidesIt)
{
    QSettings().clear();
    Editor editor;
    editor.show();
    OptionsWindow* options = editor.optionsWindow();
    // The timer fires once the event loop runs, so the close happens inside runsUntilQuit, where a
    // quit would be noticed.
    QTimer::singleShot(0, [options] { options->close(); });
    EXPECT_FALSE(runsUntilQuit(300));
    EXPECT_FALSE(options->isVisible());

    // With the options window hidden, the brush still changes, the click still paints and the
    // status line is still written.
    editor.brush().change([](opaltint::Brush& b) { b.pickForeground(3); });
    QTest::mouseClick(editor.drawWindow()->canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    EXPECT_EQ(editor.document().grid().at(1, 1).fg, 3);
    EXPECT_EQ(options->findChild<QLabel*>("statusLine")->text(), "Drew pixel at 1, 1 with FG 3 and BG 1");

    // View > Options Window brings it back.
    editor.drawWindow()->findChild<QAction*>("optionsWindowAction")->trigger();
    EXPECT_TRUE(options->isVisible());
    // The click left a step on the undo stack; marking the stack clean makes the document count as
    // unmodified when the editor goes.
    editor.document().undoStack()->setClean();
}

TEST(Startup, ClosingTheDrawingWindowEndsTheProgram)
{
    QSettings().clear();
    Editor editor;
    editor.show();
    bool optionsOpen = false;
    QTimer::singleShot(0, [&] {
        // Noted just before the close, to prove that the program ends although its other window is
        // still open.
        optionsOpen = editor.optionsWindow()->isVisible();
        editor.drawWindow()->close();
    });
    EXPECT_TRUE(runsUntilQuit(5000));
    EXPECT_TRUE(optionsOpen);
}

TEST(Startup, TheAboutBoxNamesTheLicence)
{
    QSettings().clear();
    Editor editor;
    editor.show();
    // Set up before the action is triggered, because a modal box would hold trigger() until
    // someone answers it.
    const auto seen = answerNextMessageBox();
    editor.drawWindow()->findChild<QAction*>("aboutAction")->trigger();
    // The text means something only if a box did appear, so the test stops here otherwise.
    ASSERT_TRUE(seen->shown);
    EXPECT_TRUE(seen->text.contains("GNU General Public License")) << seen->text.toStdString();
    EXPECT_TRUE(seen->text.contains("either version 3 of the License, or (at your option) any later version"));
}

TEST(Startup, TheProgramGivesTheDesktopItsNameItsMenuEntryAndItsIcon)
{
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "OpalTint");
    EXPECT_EQ(QGuiApplication::desktopFileName(), "org.opaltint.OpalTint");
    QList<int> sides;
    for (const QSize& size : QGuiApplication::windowIcon().availableSizes()) sides << size.width();
    // Sorted so that the comparison does not depend on the order in which the icon lists its
    // sizes.
    std::sort(sides.begin(), sides.end());
    EXPECT_EQ(sides, (QList<int>{16, 22, 24, 32, 48, 64}));
    EXPECT_FALSE(QGuiApplication::windowIcon().pixmap(48, 48).isNull());
}

TEST(Startup, ASettingsFileThatIsNotARegularFileIsFoundWithoutOpeningIt)
{
    struct Case {
        const char* name;
        const char* at;  // where it lies in the second folder
        std::function<void(const QString&)> make;
        bool found;
    };
    // An ASSERT in a lambda leaves only that lambda; the case then goes on, with the failure
    // recorded.
    const auto fifo = [](const QString& path) { ASSERT_EQ(::mkfifo(path.toLocal8Bit().constData(), 0600), 0); };
    const Case cases[] = {
        {"nothing there", nullptr, [](const QString&) {}, false},
        {"a regular file", "OpalTint/opaltint.conf",
         [](const QString& path) { opaltint::replaceFile(path.toStdString(), "[General]\n"); }, false},
        {"a FIFO", "OpalTint/opaltint.conf", fifo, true},
        {"a FIFO for the whole organization", "OpalTint.conf", fifo, true},
        {"a folder", "OpalTint/opaltint.conf", [](const QString& path) { ASSERT_TRUE(QDir().mkpath(path)); }, true},
        {"a link to a FIFO", "OpalTint/opaltint.conf",
         [&](const QString& path) {
             // The FIFO lies beside the link, so what counts is the file the link leads to, not
             // the link itself.
             fifo(path + ".fifo");
             ASSERT_TRUE(QFile::link(path + ".fifo", path));
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New folders for each case, so nothing made for one is found by the next. The user folder
        // stays empty, which makes the search go on to the second one.
        QTemporaryDir user, system;
        // The cases that put opaltint.conf in the OpalTint folder need that folder to exist first.
        ASSERT_TRUE(QDir().mkpath(system.filePath("OpalTint")));
        const QString path = c.at ? system.filePath(c.at) : QString();
        c.make(path);
        // Looked at, never opened: opening a FIFO would block this test until its time limit.
        const auto found = opaltint::settingsFileNotRegular({user.path(), system.path()}, "OpalTint", "opaltint");
        EXPECT_EQ(found.has_value(), c.found);
        if (found) {
            // For the link case this is the path of the link, not that of the FIFO behind it.
            EXPECT_EQ(*found, path);
        }
    }
    EXPECT_EQ(opaltint::settingsLeftAlone("/home/ann/.config/OpalTint/opaltint.conf"),
              "/home/ann/.config/OpalTint/opaltint.conf is not a regular file, so it is left alone: OpalTint starts "
              "with its defaults and keeps no settings this time.");
}
