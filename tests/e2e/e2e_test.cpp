// End-to-end tests: the real program in a real X server, driven with xdotool and read from
// screenshots, the X clipboard and the files it writes.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <xcb/xcb.h>

#include <functional>
#include <initializer_list>
#include <optional>

namespace {

QString gEditor;  // the editor binary, from the command line

QString run(const QString& program, const QStringList& arguments, int* exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(20000);
    if (exitCode) *exitCode = process.exitCode();
    return QString::fromUtf8(process.readAllStandardOutput());
}

void xdotool(const QStringList& arguments) { run("xdotool", arguments); }

// The pointer to a point of the screen, once the X server has it there.
void movePointerTo(QPoint at) { xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())}); }

// A drag with the first button: pressed at the first point, moved through the others, released at
// the last.
void dragOnScreen(std::initializer_list<QPoint> path)
{
    movePointerTo(*path.begin());
    xdotool({"mousedown", "1"});
    for (auto at = path.begin() + 1; at != path.end(); ++at) movePointerTo(*at);
    xdotool({"mouseup", "1"});
}

QImage screenshot()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

bool waitFor(const std::function<bool()>& condition, int timeoutMs = 10000)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (condition()) return true;
        QThread::msleep(50);
    }
    return condition();
}

// Asks a window to close, as a window manager's close button does. The request is checked, which
// waits until the server has taken it: a connection closed straight after a plain send may lose it.
xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, strlen(name), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : 0;
    free(reply);
    return result;
}

void closeWindow(unsigned window)
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    auto atom = [&](const char* name) { return atomNamed(connection, name); };
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_generic_error_t* error =
        xcb_request_check(connection,
                          xcb_send_event_checked(connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                                                 reinterpret_cast<const char*>(&message)));
    EXPECT_EQ(error, nullptr) << "the close request was refused: X error " << int(error->error_code);
    free(error);
    xcb_disconnect(connection);
}

struct Window {
    unsigned id = 0;
    QRect geometry;
};

// The 32-bit values of a window's property, none where it has none.
QList<quint32> cardinals(xcb_connection_t* connection, xcb_window_t window, const char* property)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, atomNamed(connection, property), XCB_ATOM_CARDINAL, 0, 16),
        nullptr);
    QList<quint32> values;
    if (reply && reply->format == 32) {
        const auto* data = static_cast<const quint32*>(xcb_get_property_value(reply));
        values = QList<quint32>(data, data + xcb_get_property_value_length(reply) / 4);
    }
    free(reply);
    return values;
}

// A window as the X server has it, in pixels of the root window: its inside, and its frame with the
// edges that the window manager says it put around it (none without a window manager).
struct Framed {
    QRect inside;
    QRect frame;
};

Framed framedWindow(unsigned window)
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    Framed framed;
    xcb_get_geometry_reply_t* size = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    xcb_translate_coordinates_reply_t* at =
        xcb_translate_coordinates_reply(connection, xcb_translate_coordinates(connection, window, root, 0, 0), nullptr);
    if (size && at) framed.inside = QRect(at->dst_x, at->dst_y, size->width, size->height);
    free(size);
    free(at);
    const QList<quint32> edges = cardinals(connection, window, "_NET_FRAME_EXTENTS");  // left, right, top, bottom
    framed.frame = edges.size() == 4 ? framed.inside.marginsAdded(QMargins(edges[0], edges[2], edges[1], edges[3]))
                                     : framed.inside;
    xcb_disconnect(connection);
    return framed;
}

// The whole screen in pixels, and whether a window manager has taken it.
struct RootScreen {
    QRect geometry;
    bool managed = false;
};

RootScreen rootScreen()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    RootScreen root{QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels)};
    xcb_get_property_reply_t* check = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, screen->root, atomNamed(connection, "_NET_SUPPORTING_WM_CHECK"),
                         XCB_ATOM_WINDOW, 0, 1),
        nullptr);
    root.managed = check && xcb_get_property_value_length(check) == 4;
    free(check);
    xcb_disconnect(connection);
    return root;
}

// The shown windows of the process pid whose titles match pattern, a regular expression. Looked up
// through the process, so that no other program's window (another editor's, a stale one) answers.
QStringList searchWindows(const QString& pattern, qint64 pid)
{
    // --all: xdotool's conditions are otherwise joined by "or"; the pattern last, where it takes it.
    const QString ids =
        run("xdotool", {"search", "--all", "--onlyvisible", "--pid", QString::number(pid), "--name", pattern});
    return ids.split('\n', Qt::SkipEmptyParts);
}

Window findWindowMatching(const QString& pattern, qint64 pid)
{
    Window window;
    waitFor([&] {
        window.id = searchWindows(pattern, pid).value(0).toUInt();
        return window.id != 0;
    });
    if (window.id == 0) return window;
    const QString shell = run("xdotool", {"getwindowgeometry", "--shell", QString::number(window.id)});
    auto value = [&](const char* key) {
        return QRegularExpression(QString("%1=(\\d+)").arg(key)).match(shell).captured(1).toInt();
    };
    window.geometry = QRect(value("X"), value("Y"), value("WIDTH"), value("HEIGHT"));
    return window;
}

// A window's title as the window system shows it: Qt adds the program's name to every title
// that does not end with it.
QString titlePattern(const QString& title) { return "^" + QRegularExpression::escape(title) + "( — OpalTint)?$"; }

// The drawing window's title ends with the program's name, after the file's.
const QString kDrawWindowTitle = QStringLiteral(" OpalTint$");

// Answers the question a message box with that title asks, with the keys of one of its buttons.
void answerMessageBox(const QString& title, const QString& keys, qint64 pid)
{
    const Window box = findWindowMatching(titlePattern(title), pid);
    ASSERT_NE(box.id, 0u) << title.toStdString();
    xdotool({"windowfocus", "--sync", QString::number(box.id)});
    xdotool({"key", keys});
}

// The editor, started fresh for each test.
class Editor : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        process_.setWorkingDirectory(folder_.path());  // where the file dialogs open
        // Settings (recent files, window places) of this test's own, never the user's; recovery
        // copies go to its folder too: a test that ends with a kill leaves one.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", folder_.filePath(".config"));
        environment.insert("XDG_DATA_HOME", dataFolder());
        process_.setProcessEnvironment(environment);
        start({});
    }

    // The editor's own windows, found through its process.
    qint64 pid() const { return process_.processId(); }
    Window findWindowMatching(const QString& pattern) const { return ::findWindowMatching(pattern, pid()); }
    Window findWindow(const QString& title) const { return findWindowMatching(titlePattern(title)); }
    bool windowShown(const QString& pattern) const { return !searchWindows(pattern, pid()).isEmpty(); }
    void answerMessageBox(const QString& title, const QString& keys) const { ::answerMessageBox(title, keys, pid()); }
    // Types a name into the file dialog with that title and confirms it; first selects what the
    // name box holds, unless told that typing replaces it anyway.
    enum class NameBox { SelectFirst, TypeOver };
    void answerFileDialog(const QString& title, const QString& name, NameBox box = NameBox::SelectFirst) const;

    QString dataFolder() const { return folder_.filePath("data"); }
    // The recovery copies the editor keeps, wherever below its data folder they are.
    QStringList recoveryCopies() const
    {
        QStringList found;
        QDirIterator it(dataFolder(), {"*.drw"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) found << it.next();
        return found;
    }

    void start(const QStringList& arguments)
    {
        process_.start(gEditor, arguments);
        ASSERT_TRUE(process_.waitForStarted());
        draw_ = findWindowMatching(kDrawWindowTitle);
        options_ = findWindow("Options");
        ASSERT_NE(draw_.id, 0u);
        ASSERT_NE(options_.id, 0u);
        if (!measuresCells_) return;
        // The blank picture shows only its border: the cell size is where the border lines stand.
        ASSERT_TRUE(waitFor([&] { return measureCells(screenshot()); }))
            << "no border on screen: " << picture_.x() << "," << picture_.y() << " " << cell_.width() << "x"
            << cell_.height();
    }

    void restart(const QStringList& arguments)
    {
        process_.kill();
        process_.waitForFinished();
        start(arguments);
    }

    void TearDown() override
    {
        if (HasFailure()) fprintf(stderr, "editor's output:\n%s\n", process_.readAllStandardError().constData());
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }

    bool measureCells(const QImage& shot)
    {
        // The picture starts at the first black row below the menu bar, beside the grid.
        QPoint origin = draw_.geometry.topLeft();
        while (origin.y() < draw_.geometry.bottom() && shot.pixel(draw_.geometry.right() - 2, origin.y()) != 0xFF000000)
            origin.ry()++;
        picture_ = origin;
        int right = -1, bottom = -1;
        for (int x = origin.x(); x <= draw_.geometry.right(); ++x)
            if (shot.pixel(x, origin.y()) == 0xFFFFFFFF) {
                right = x;
                break;
            }
        for (int y = origin.y(); y <= draw_.geometry.bottom(); ++y)
            if (shot.pixel(origin.x() + 1, y) == 0xFFFFFFFF) {
                bottom = y;
                break;
            }
        if (right < 0 || bottom < 0) return false;
        cell_ = QSize((right - origin.x()) / 80, (bottom - origin.y()) / 40);
        return cell_.width() * 80 == right - origin.x() && cell_.height() * 40 == bottom - origin.y();
    }

    QRect cellOnScreen(int column, int row) const
    {
        return QRect(picture_ + QPoint(cell_.width() * (column - 1), cell_.height() * (row - 1)), cell_);
    }

    static void clickAt(QPoint at)
    {
        movePointerTo(at);
        xdotool({"click", "1"});
    }
    // Then takes the pointer off the windows: the outline of the cell under it would show in screenshots.
    void clickCell(int column, int row)
    {
        clickAt(cellOnScreen(column, row).center());
        movePointerAway();
    }
    static void movePointerAway() { movePointerTo({5, 5}); }
    // Asks the drawing window to close, as a window manager does, and waits for its question.
    void askToClose()
    {
        closeWindow(draw_.id);
        EXPECT_TRUE(waitFor([&] { return windowShown("^OpalTint$"); })) << "no question";
    }
    // A control of the options window, by its place in the window.
    void clickOptions(QPoint at) { clickAt(options_.geometry.topLeft() + at); }

    // The colours that a cell shows on screen, once it shows any of want.
    QSet<QRgb> cellColors(int column, int row, QRgb want)
    {
        QSet<QRgb> colors;
        waitFor([&] {
            const QImage shot = screenshot();
            colors.clear();
            const QRect cell = cellOnScreen(column, row);
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                for (int x = cell.left(); x <= cell.right(); ++x) colors.insert(shot.pixel(x, y));
            return colors.contains(want);
        });
        return colors;
    }

    // The colours of a cell in a screenshot.
    QSet<QRgb> colorsOf(const QImage& shot, int column, int row) const
    {
        QSet<QRgb> colors;
        const QRect cell = cellOnScreen(column, row);
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x) colors.insert(shot.pixel(x, y));
        return colors;
    }

    // Keys to the drawing window, where the canvas has the focus.
    void keysToDrawing(const QStringList& keys)
    {
        xdotool({"windowfocus", "--sync", QString::number(draw_.id)});
        for (const QString& k : keys) xdotool({"key", k});
    }

    // The colours that a cell shows on screen, once they are exactly want (or after a while).
    QSet<QRgb> cellColorsBecome(int column, int row, const QSet<QRgb>& want)
    {
        QSet<QRgb> colors;
        waitFor([&] {
            colors = cellColors(column, row, *want.begin());
            return colors == want;
        });
        return colors;
    }

    // A cell shows exactly these colours, once what it showed before, the outline of the cell under
    // the pointer included, has gone.
    void expectCellShows(int column, int row, const QSet<QRgb>& want)
    {
        EXPECT_EQ(cellColorsBecome(column, row, want), want) << "cell " << column << ", " << row;
    }

    bool borderIntact(const QImage& shot) const
    {
        const QPoint o = picture_;
        for (int y = 0; y < 40 * cell_.height(); ++y)
            if (shot.pixel(o.x() + 80 * cell_.width(), o.y() + y) != 0xFFFFFFFF) return false;
        for (int x = 1; x <= 80 * cell_.width(); ++x)
            if (shot.pixel(o.x() + x, o.y() + 40 * cell_.height()) != 0xFFFFFFFF) return false;
        return true;
    }

    bool measuresCells_ = true;  // at 100 %, where the whole border shows in pure white
    QTemporaryDir folder_;
    QProcess process_;
    Window draw_;
    Window options_;
    QPoint picture_;  // the top left corner of the grid on screen
    QSize cell_;
};

TEST_F(Editor, ClickPaintsAWhiteHashOnBlackAndClosingTheDrawingWindowEndsTheProgram)
{
    EXPECT_EQ(draw_.geometry.topLeft(), QPoint(42, 476));
    clickCell(5, 3);
    expectCellShows(5, 3, {0xFFFFFFFF, 0xFF000000});
    expectCellShows(4, 3, {0xFF000000});
    EXPECT_TRUE(borderIntact(screenshot()));

    askToClose();
    answerMessageBox("OpalTint", "alt+d");  // the painted cell is let go
    EXPECT_TRUE(process_.waitForFinished(5000)) << "still shown: " << searchWindows(".", pid()).join(' ').toStdString();
    EXPECT_EQ(process_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process_.exitCode(), 0);
}

TEST_F(Editor, SwatchesPickTheColoursOfThePaintedCell)
{
    clickOptions({8 + 24 * 4 + 12, 96 + 12});  // foreground 5, red
    clickOptions({8 + 24 * 2 + 12, 176 + 12});  // background 3, green
    clickCell(10, 20);
    expectCellShows(10, 20, {0xFFFF0000, 0xFF008000});
}

TEST_F(Editor, CopyToClipPutsTheExportOnTheXClipboard)
{
    clickCell(1, 1);
    clickOptions({8 + 24 * 4 + 12, 96 + 12});  // foreground 5, red
    clickCell(3, 2);
    clickOptions({336 + 37, 144 + 12});  // Copy to Clip
    QString text;
    waitFor([&] {
        text = run("xclip", {"-o", "-selection", "clipboard"});
        return !text.isEmpty();
    });
    EXPECT_EQ(text.toStdString(), "%ch%cw#[x(79)]%r%b%b%cr#[x(77)]%r");
}

void Editor::answerFileDialog(const QString& title, const QString& name, NameBox box) const
{
    const Window dialog = findWindow(title);
    ASSERT_NE(dialog.id, 0u) << title.toStdString();
    movePointerTo(dialog.geometry.center());
    xdotool({"windowfocus", "--sync", QString::number(dialog.id)});
    if (box == NameBox::SelectFirst) xdotool({"key", "ctrl+a"});
    xdotool({"type", "--delay", "5", name});
    // Enter may first take the name completer's suggestion; the next one confirms the dialog.
    for (int press = 0; press < 3; ++press) {
        xdotool({"key", "Return"});
        if (waitFor([&] { return !windowShown(titlePattern(title)); }, 2000)) return;
    }
    ADD_FAILURE() << title.toStdString() << " stayed open";
}

TEST_F(Editor, SaveClearAndLoadBringsThePictureBack)
{
    const QString file = folder_.filePath("picture.drw");
    clickOptions({8 + 24 * 2 + 12, 96 + 12});  // foreground 3, lime
    clickOptions({8 + 24 * 1 + 12, 176 + 12});  // background 2, navy
    for (int i = 1; i <= 10; ++i) clickCell(i * 7, i * 3);
    cellColors(70, 30, 0xFF00FF00);
    const QRect picture(picture_, QSize(80 * cell_.width() + 1, 40 * cell_.height() + 1));
    const QImage painted = screenshot().copy(picture);

    clickOptions({336 + 37, 176 + 12});  // Save...
    answerFileDialog("Save OpalTint File..", "picture.drw");
    ASSERT_TRUE(waitFor([&] { return QFile(file).size() == 21 + 40 * 242; }));
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    QByteArray row3 = QByteArray("18 ").repeated(80);
    row3.replace(3 * 6, 3, "23#");
    EXPECT_TRUE(bytes.startsWith("OpalTint Format 1.0\r\n" + QByteArray("18 ").repeated(80) + "\r\n"));
    EXPECT_EQ(bytes.mid(21 + 2 * 242, 242), row3 + "\r\n");

    clickOptions({424 + 37, 144 + 12});  // Clear Drawing
    expectCellShows(70, 30, {0xFF000000});
    clickOptions({424 + 37, 176 + 12});  // Load...
    answerMessageBox("OpalTint", "alt+d");  // the cleared picture is not kept
    answerFileDialog("Open OpalTint File...", "picture");  // the dialog adds the suffix
    // Once the place where the file dialog stood has been drawn again, with no cell outlined: the
    // dialog may have left the pointer over the picture.
    movePointerAway();
    EXPECT_TRUE(waitFor([&] { return screenshot().copy(picture) == painted; })) << "not the saved picture";
}

TEST_F(Editor, ASecondSaveShowsTheNameSelectedSoThatATypedNameReplacesIt)
{
    clickCell(3, 3);
    cellColors(3, 3, 0xFFFFFFFF);
    clickOptions({336 + 37, 176 + 12});  // Save...
    answerFileDialog("Save OpalTint File..", "first.drw");
    ASSERT_TRUE(waitFor([&] { return QFile(folder_.filePath("first.drw")).size() == 21 + 40 * 242; }));
    clickOptions({336 + 37, 176 + 12});
    answerFileDialog("Save OpalTint File..", "second.drw", NameBox::TypeOver);
    EXPECT_TRUE(waitFor([&] { return QFile(folder_.filePath("second.drw")).size() == 21 + 40 * 242; }));
    EXPECT_FALSE(windowShown("^OpalTint$")) << "an error box";
}

TEST_F(Editor, CtrlZRestoresThePaintedCell)
{
    clickCell(6, 6);
    cellColors(6, 6, 0xFFFFFFFF);
    xdotool({"windowfocus", "--sync", QString::number(draw_.id)});
    xdotool({"key", "ctrl+z"});
    expectCellShows(6, 6, {0xFF000000});
    xdotool({"key", "ctrl+y"});
    expectCellShows(6, 6, {0xFFFFFFFF, 0xFF000000});
}

TEST_F(Editor, ClosingWithUnsavedChangesAsksAndCancelKeepsTheWindow)
{
    clickCell(2, 2);
    cellColors(2, 2, 0xFFFFFFFF);
    askToClose();
    answerMessageBox("OpalTint", "Escape");  // Cancel
    EXPECT_FALSE(process_.waitForFinished(1500));
    EXPECT_TRUE(windowShown(kDrawWindowTitle));
    expectCellShows(2, 2, {0xFFFFFFFF, 0xFF000000});

    askToClose();
    answerMessageBox("OpalTint", "alt+d");  // Discard
    EXPECT_TRUE(process_.waitForFinished(5000));
    EXPECT_EQ(process_.exitCode(), 0);
}

TEST_F(Editor, AFileNamedOnTheCommandLineOpensAtStart)
{
    // Three cells on navy, saved by the program itself, away from the first row and column where the
    // border is measured.
    clickOptions({8 + 24 * 1 + 12, 176 + 12});  // background 2, navy
    for (int column = 3; column <= 5; ++column) clickCell(column, 2);
    cellColors(5, 2, 0xFF000080);
    xdotool({"windowfocus", "--sync", QString::number(draw_.id)});
    xdotool({"key", "ctrl+s"});
    answerFileDialog("Save OpalTint File..", "some.drw");
    const QString file = folder_.filePath("some.drw");
    ASSERT_TRUE(waitFor([&] { return QFile(file).size() == 21 + 40 * 242; }));

    restart({file});
    EXPECT_TRUE(windowShown("^some\\.drw .*OpalTint$"));
    EXPECT_TRUE(cellColors(5, 2, 0xFF000080).contains(0xFF000080));
    expectCellShows(6, 2, {0xFF000000});
}

// One jump of the pointer between two events, as a fast hand makes: the stroke still has no gaps.
TEST_F(Editor, AFastDragPaintsEveryCellItCrosses)
{
    dragOnScreen({cellOnScreen(3, 10).center(), cellOnScreen(60, 10).center()});
    dragOnScreen({cellOnScreen(10, 15).center(), cellOnScreen(30, 35).center()});
    movePointerAway();
    cellColors(30, 35, 0xFFFFFFFF);
    const QImage shot = screenshot();
    const QSet<QRgb> hash{0xFFFFFFFF, 0xFF000000};  // the start brush: a white # on black
    for (int column = 3; column <= 60; ++column) EXPECT_EQ(colorsOf(shot, column, 10), hash) << column;
    for (int i = 0; i <= 20; ++i) EXPECT_EQ(colorsOf(shot, 10 + i, 15 + i), hash) << i;
    EXPECT_EQ(colorsOf(shot, 2, 10), QSet<QRgb>{0xFF000000});
    EXPECT_EQ(colorsOf(shot, 61, 10), QSet<QRgb>{0xFF000000});
    EXPECT_EQ(colorsOf(shot, 11, 15), QSet<QRgb>{0xFF000000});
}

TEST_F(Editor, FillOfTheEmptyPictureColoursEveryCellAndCtrlZBringsItBack)
{
    clickOptions({8 + 24 * 2 + 12, 176 + 12});  // background 3, green
    keysToDrawing({"space", "F7"});  // a blank brush character, then the Fill tool
    clickCell(40, 20);
    const QRect grid(picture_, QSize(80 * cell_.width(), 40 * cell_.height()));
    const auto allOf = [&](QRgb color) {
        return waitFor([&] {
            const QImage shot = screenshot().copy(grid);
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x)
                    if (shot.pixel(x, y) != color) return false;
            return true;
        });
    };
    EXPECT_TRUE(allOf(0xFF008000));
    EXPECT_TRUE(borderIntact(screenshot()));
    keysToDrawing({"ctrl+z"});
    EXPECT_TRUE(allOf(0xFF000000));
}

TEST_F(Editor, TextTypedWithTheTextToolLandsInConsecutiveCells)
{
    keysToDrawing({"F3"});
    clickCell(5, 8);
    xdotool({"type", "--delay", "20", "HOME"});
    cellColors(8, 8, 0xFFFFFFFF);
    keysToDrawing({"ctrl+s"});
    answerFileDialog("Save OpalTint File..", "text.drw");
    const QString file = folder_.filePath("text.drw");
    ASSERT_TRUE(waitFor([&] { return QFile(file).size() == 21 + 40 * 242; }));
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    const QByteArray blank = QByteArray("18 ");
    EXPECT_EQ(bytes.mid(21 + 7 * 242, 242), blank.repeated(4) + "18H18O18M18E" + blank.repeated(72) + "\r\n");
    EXPECT_EQ(bytes.mid(21 + 6 * 242, 240), blank.repeated(80));
    EXPECT_EQ(bytes.mid(21 + 8 * 242, 240), blank.repeated(80));
}

TEST_F(Editor, WorkKilledBeforeItWasSavedComesBackCellForCell)
{
    clickOptions({8 + 24 * 4 + 12, 96 + 12});  // foreground 5, red
    clickOptions({8 + 24 * 2 + 12, 176 + 12});  // background 3, green
    for (int i = 2; i <= 12; ++i) clickCell(i * 6, i * 3);
    clickOptions({8 + 24 * 1 + 12, 96 + 12});  // foreground 2, blue
    for (int column = 20; column <= 40; ++column) clickCell(column, 10);
    cellColors(40, 10, 0xFF0000FF);
    const QRect picture(picture_, QSize(80 * cell_.width() + 1, 40 * cell_.height() + 1));
    const QImage painted = screenshot().copy(picture);
    // A copy that holds the last click: a slow run may have written one of the picture so far first.
    const int lastCell = 21 + (10 - 1) * 242 + (40 - 1) * 3;  // blue on green at 40, 10
    ASSERT_TRUE(waitFor(
        [&] {
            const QStringList copies = recoveryCopies();
            if (copies.size() != 1) return false;
            QFile copy(copies.constFirst());
            return copy.open(QIODevice::ReadOnly) && copy.readAll().mid(lastCell, 3) == "32#";
        },
        8000));

    process_.kill();  // SIGKILL: nothing of the program runs any more
    process_.waitForFinished();
    EXPECT_EQ(process_.exitStatus(), QProcess::CrashExit);
    ASSERT_EQ(recoveryCopies().size(), 1);
    start({});
    answerMessageBox("OpalTint", "Return");  // Recover, the default
    // Once the place where the question stood has been drawn again, with no cell outlined.
    movePointerAway();
    EXPECT_TRUE(waitFor([&] { return screenshot().copy(picture) == painted; })) << "not the painted picture";
    EXPECT_TRUE(waitFor([&] { return windowShown("^untitled\\*"); })) << "not marked unsaved";
    // The old copy has made way for the new editor's own.
    EXPECT_TRUE(waitFor([&] { return recoveryCopies().size() == 1; }));
}

TEST_F(Editor, SaveAsksAboutAFileChangedByAnotherProgramAndCancelLeavesItAsThatProgramWroteIt)
{
    const QString file = folder_.filePath("house.drw");
    QByteArray blank = "OpalTint Format 1.0\r\n";
    for (int row = 0; row < 40; ++row) blank += QByteArray("18 ").repeated(80) + "\r\n";
    auto write = [&](const QByteArray& bytes) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
    };
    write(blank);
    restart({file});
    clickCell(5, 5);
    cellColors(5, 5, 0xFFFFFFFF);
    write("another program's work");

    xdotool({"windowfocus", "--sync", QString::number(draw_.id)});
    xdotool({"key", "ctrl+s"});
    answerMessageBox("OpalTint", "Escape");  // Cancel
    ASSERT_TRUE(waitFor([&] { return !windowShown("^OpalTint$"); }));
    QFile kept(file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "another program's work");
    EXPECT_TRUE(windowShown("^house\\.drw\\*")) << "no longer marked unsaved";
    EXPECT_EQ(process_.state(), QProcess::Running);

    xdotool({"windowfocus", "--sync", QString::number(draw_.id)});
    xdotool({"key", "ctrl+s"});
    answerMessageBox("OpalTint", "alt+o");  // Overwrite
    EXPECT_TRUE(waitFor([&] { return QFile(file).size() == blank.size(); }));
}

// Start-up on screens of any size: no border is measured, since the picture may show zoomed.
class StartUp : public Editor {
protected:
    void SetUp() override
    {
        measuresCells_ = false;
        Editor::SetUp();
    }

    static bool bright(QRgb c) { return qGray(c) >= 100; }
    static bool dark(QRgb c) { return qGray(c) < 40; }

    // Where the picture starts: the first dark line below the menu bar, at the window's left edge.
    QPoint pictureCorner(const QImage& shot) const
    {
        const QRect window = draw_.geometry;
        int top = window.top();
        while (top < window.bottom() && !dark(shot.pixel(window.left() + 2, top))) ++top;
        return QPoint(window.left(), top);
    }

    // A line of the border, walking into the window from its edge: past what is not dark (the status
    // bar, a scroll bar, or the border itself where it lies against them), then past the dark beyond
    // the picture to a thin bright line with the grid behind it; where there is none, the line just
    // before the first dark one.
    std::optional<QPoint> borderFrom(const QImage& shot, QPoint from, QPoint step) const
    {
        const QRect window = draw_.geometry;
        const auto shows = [&](QPoint p, bool (*test)(QRgb)) { return window.contains(p) && test(shot.pixel(p)); };
        QPoint p = from;
        while (window.contains(p) && !dark(shot.pixel(p))) p += step;
        if (!window.contains(p)) return std::nullopt;
        const QPoint firstDark = p;
        while (shows(p, dark)) p += step;
        if (shows(p, bright))
            for (int i = 1; i <= 3; ++i)
                if (shows(p + i * step, dark)) return p;
        return firstDark - step;
    }

    // The wheel turned down and right, over a point, until the view can scroll no further.
    static void scrollToTheEnd(QPoint at)
    {
        constexpr int kNotches = 30;
        movePointerTo(at);
        for (const char* button : {"5", "7"})  // down, right
            xdotool({"click", "--repeat", QString::number(kNotches), "--delay", "5", button});
    }
};

TEST_F(StartUp, BothWindowsShowWholeAndApartAndEveryCellCanBeReached)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    SCOPED_TRACE(QString("screen %1x%2").arg(screen.width()).arg(screen.height()).toStdString());
    EXPECT_TRUE(screen.contains(options_.geometry));
    EXPECT_TRUE(screen.contains(draw_.geometry));
    EXPECT_FALSE(options_.geometry.intersects(draw_.geometry));
    if (screen.height() >= 1300) {
        EXPECT_EQ(options_.geometry.topLeft(), QPoint(204, 152));
        EXPECT_EQ(draw_.geometry.topLeft(), QPoint(42, 476));
    }

    // The first cell is at the picture's top left corner, the last one just inside the border's
    // corner once the wheel has scrolled the view to its end, down and right.
    // Found at the same place in three looks 200 ms apart: a slow start, as under the sanitizers
    // beside other tests, may still be laying the window out.
    QPoint corner(-1, -1);
    int sameLooks = 0;
    ASSERT_TRUE(waitFor(
        [&] {
            const QPoint seen = pictureCorner(screenshot());
            sameLooks = seen == corner && seen.y() < draw_.geometry.center().y() ? sameLooks + 1 : 0;
            corner = seen;
            if (sameLooks < 2) QThread::msleep(200);
            return sameLooks >= 2;
        },
        20000));
    clickAt(corner + QPoint(1, 1));
    scrollToTheEnd(draw_.geometry.center());
    QThread::msleep(300);
    const QImage shot = screenshot();
    const auto bottom = borderFrom(shot, QPoint(corner.x() + 20, draw_.geometry.bottom()), QPoint(0, -1));
    ASSERT_TRUE(bottom);
    const auto right = borderFrom(shot, QPoint(draw_.geometry.right(), bottom->y() - 3), QPoint(-1, 0));
    ASSERT_TRUE(right);
    clickAt(QPoint(right->x(), bottom->y()) - QPoint(3, 3));

    xdotool({"windowfocus", "--sync", QString::number(draw_.id)});
    xdotool({"key", "ctrl+s"});
    answerFileDialog("Save OpalTint File..", "reach.drw");
    const QString file = folder_.filePath("reach.drw");
    ASSERT_TRUE(waitFor([&] { return QFile(file).size() == 21 + 40 * 242; }));
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    QByteArray expected = "OpalTint Format 1.0\r\n" + (QByteArray("18 ").repeated(80) + "\r\n").repeated(40);
    expected.replace(21, 3, "18#");
    expected.replace(21 + 39 * 242 + 79 * 3, 3, "18#");
    EXPECT_EQ(bytes, expected);
}

TEST_F(StartUp, TheNextStartOpensEachWindowWhereItWasLeft)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint optionsAt = screen.topLeft() + QPoint(40, 10);
    const QPoint drawAt = optionsAt + QPoint(20, options_.geometry.height() + 20);
    xdotool({"windowmove", "--sync", QString::number(options_.id), QString::number(optionsAt.x()),
             QString::number(optionsAt.y())});
    xdotool({"windowsize", "--sync", QString::number(draw_.id), "400", "220"});
    xdotool(
        {"windowmove", "--sync", QString::number(draw_.id), QString::number(drawAt.x()), QString::number(drawAt.y())});
    ASSERT_TRUE(
        waitFor([&] { return findWindowMatching(kDrawWindowTitle).geometry == QRect(drawAt, QSize(400, 220)); }));
    // Nothing painted: no question.
    closeWindow(draw_.id);
    ASSERT_TRUE(process_.waitForFinished(5000));

    start({});
    EXPECT_EQ(options_.geometry.topLeft(), optionsAt);
    EXPECT_EQ(draw_.geometry, QRect(drawAt, QSize(400, 220)));
}

// Start-up as the window manager frames the windows: its title bars count as part of each window.
class Framing : public StartUp {
protected:
    // Both windows whole on the screen, their frames included, and apart, for three looks in a row
    // 200 ms apart: a window manager may frame and move them a moment after they show. Their frames
    // then, by the screen's pixels.
    std::pair<QRect, QRect> expectWholeAndApart()
    {
        const RootScreen screen = rootScreen();
        SCOPED_TRACE(QString("screen %1x%2%3")
                         .arg(screen.geometry.width())
                         .arg(screen.geometry.height())
                         .arg(screen.managed ? " with a window manager" : "")
                         .toStdString());
        Framed options, draw;
        const auto wholeAndApart = [&] {
            options = framedWindow(options_.id);
            draw = framedWindow(draw_.id);
            // A window manager's frame, once it has said what it is.
            const bool framed = !screen.managed || (options.frame != options.inside && draw.frame != draw.inside);
            return framed && screen.geometry.contains(options.frame) && screen.geometry.contains(draw.frame) &&
                !options.frame.intersects(draw.frame);
        };
        int looks = 0;
        waitFor([&] {
            looks = wholeAndApart() ? looks + 1 : 0;
            if (looks < 3) QThread::msleep(200);
            return looks >= 3;
        });
        const auto shown = [](const Framed& w) {
            return QString("frame %1,%2 %3x%4, inside %5,%6 %7x%8")
                .arg(w.frame.x())
                .arg(w.frame.y())
                .arg(w.frame.width())
                .arg(w.frame.height())
                .arg(w.inside.x())
                .arg(w.inside.y())
                .arg(w.inside.width())
                .arg(w.inside.height())
                .toStdString();
        };
        EXPECT_GE(looks, 3) << "options window: " << shown(options) << "\ndrawing window: " << shown(draw);
        fprintf(stderr, "options window: %s\ndrawing window: %s\n", shown(options).c_str(), shown(draw).c_str());
        return {options.frame, draw.frame};
    }

    static unsigned focusedWindow() { return run("xdotool", {"getwindowfocus"}).trimmed().toUInt(); }

    // The settings file of the editor's, once it has written one.
    QString settingsFile() const
    {
        QDirIterator it(folder_.filePath(".config"), {"*.conf"}, QDir::Files, QDirIterator::Subdirectories);
        return it.hasNext() ? it.next() : QString();
    }
};

TEST_F(Framing, BothWindowsShowWholeWithTheirTitleBarsAndApart) { expectWholeAndApart(); }

// Places kept from before (another screen, another window manager) with a title bar above the top
// of the screen or a status bar below its bottom are pulled back inside it, no further than needed.
TEST_F(Framing, KeptPlacesOffTheScreenArePulledBackInside)
{
    closeWindow(draw_.id);
    ASSERT_TRUE(process_.waitForFinished(5000));
    const QString file = settingsFile();
    ASSERT_FALSE(file.isEmpty());
    // The drawing window shorter, and as far below the bottom of the screen as that.
    constexpr int kShorter = 100;
    {
        QSettings settings(file, QSettings::IniFormat);
        const QPoint optionsAt = settings.value("optionsWindow/position").toPoint();
        settings.setValue("optionsWindow/position", QPoint(optionsAt.x(), -20));
        const QSize drawSize = settings.value("drawWindow/size").toSize() - QSize(0, kShorter);
        // In the units of the settings, which the test shares with the editor: scaled as it is.
        const int screenBottom = QGuiApplication::primaryScreen()->geometry().bottom();
        settings.setValue("drawWindow/position",
                          QPoint(settings.value("drawWindow/position").toPoint().x(),
                                 screenBottom + 1 - drawSize.height() + kShorter));
        settings.setValue("drawWindow/size", drawSize);
    }
    start({});
    const auto [options, draw] = expectWholeAndApart();
    const QRect screen = rootScreen().geometry;
    EXPECT_EQ(options.top(), screen.top());
    // Lifted until its bottom is the screen's (a pixel short at a scale that rounds), not placed anew.
    EXPECT_GE(draw.bottom(), screen.bottom() - 1);
    EXPECT_GT(draw.top(), screen.top());
}

// A window manager gives the keys to the window clicked; a click on a swatch or on Inverse of the
// options window hands them back to the drawing window, so that a key typed next is the brush
// character there and Ctrl+Z undoes the picture.
TEST_F(Framing, AClickOnASwatchOrInverseLeavesTheKeysWithTheDrawingWindow)
{
    expectWholeAndApart();
    const Framed options = framedWindow(options_.id);
    const Framed draw = framedWindow(draw_.id);
    // The window's own pixels to the screen's, at any scale.
    const double scale = options.inside.width() / 560.0;
    struct Control {
        const char* name;
        QPoint at;
    };
    const Control controls[] = {
        {"foreground swatch 3", {8 + 24 * 2 + 12, 96 + 12}},
        {"background swatch 2", {8 + 24 + 12, 176 + 12}},
        {"Inverse", {216 + 37, 176 + 12}},
    };
    for (const Control& c : controls) {
        SCOPED_TRACE(c.name);
        clickAt(draw.inside.center());
        ASSERT_TRUE(waitFor([&] { return focusedWindow() == draw_.id; })) << "the drawing window never had the keys";
        clickAt(options.inside.topLeft() + QPoint(qRound(c.at.x() * scale), qRound(c.at.y() * scale)));
        // Once the window manager has let the click activate the options window and the editor has answered.
        QThread::msleep(300);
        EXPECT_TRUE(waitFor([&] { return focusedWindow() == draw_.id; })) << "the keys stayed with " << focusedWindow();
    }
}

// A file dialog started from the drawing window, confirmed or cancelled, leaves the keys with the
// drawing window, whichever window the dialog belongs to.
TEST_F(Framing, AFileDialogStartedFromTheDrawingWindowGivesTheKeysBackToIt)
{
    expectWholeAndApart();
    struct Step {
        const char* keys;
        const char* title;
        const char* name;  // typed and confirmed; none: Escape
    };
    const Step steps[] = {
        {"ctrl+s", "Save OpalTint File..", "house.drw"},
        {"ctrl+o", "Open OpalTint File...", "house.drw"},
        {"ctrl+shift+s", "Save OpalTint File..", nullptr},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.keys);
        keysToDrawing({step.keys});
        const Window dialog = findWindow(step.title);
        ASSERT_NE(dialog.id, 0u);
        if (step.name) {
            answerFileDialog(step.title, step.name);
        } else {
            xdotool({"windowfocus", "--sync", QString::number(dialog.id)});
            xdotool({"key", "Escape"});
            ASSERT_TRUE(waitFor([&] { return !windowShown(titlePattern(step.title)); }));
        }
        QThread::msleep(300);  // once the window manager has handed the keys on
        EXPECT_TRUE(waitFor([&] { return focusedWindow() == draw_.id; })) << "the keys went to " << focusedWindow();
    }
}

constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kGreen = 0xFF008000;
constexpr QRgb kLime = 0xFF00FF00;
constexpr QRgb kNavy = 0xFF000080;
constexpr QRgb kBlack = 0xFF000000;

constexpr QRgb kYellow = 0xFFFFFF00;

TEST_F(Editor, ABlockCopiedInOneEditorArrivesWithItsColoursInAnother)
{
    // A loaded drawing may hold yellow on red, a pairing that no text can carry: only the exact
    // cells bring it across.
    QByteArray drawing = "OpalTint Format 1.0\r\n";
    for (int row = 1; row <= 40; ++row) {
        QByteArray line = QByteArray("18 ").repeated(80);
        if (row == 20) line.replace(3 * 13, 3, "D7#");  // column 14: background 13, foreground 7
        drawing += line + "\r\n";
    }
    const QString file = folder_.filePath("yellow-on-red.drw");
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::WriteOnly));
    written.write(drawing);
    written.close();
    restart({file});
    const QSet<QRgb> redOnGreen{kRed, kGreen}, limeOnNavy{kLime, kNavy}, yellowOnRed{kYellow, kRed}, black{kBlack};
    ASSERT_EQ(cellColorsBecome(14, 20, yellowOnRed), yellowOnRed);

    clickOptions({8 + 24 * 4 + 12, 96 + 12});  // foreground 5, red
    clickOptions({8 + 24 * 2 + 12, 176 + 12});  // background 3, green
    clickCell(10, 20);
    clickCell(11, 20);
    clickOptions({8 + 24 * 2 + 12, 96 + 12});  // foreground 3, lime
    clickOptions({8 + 24 * 1 + 12, 176 + 12});  // background 2, navy
    clickCell(11, 21);
    cellColors(11, 21, kLime);

    // Copied as a block of cells and as its percent-code text.
    keysToDrawing({"F10"});  // the Select tool
    dragOnScreen({cellOnScreen(10, 20).center(), cellOnScreen(11, 20).center(), cellOnScreen(12, 21).center()});
    movePointerAway();
    keysToDrawing({"ctrl+c"});
    auto targets = [] { return run("xclip", {"-o", "-selection", "clipboard", "-t", "TARGETS"}); };
    EXPECT_TRUE(waitFor([&] { return targets().contains("application/x-opaltint-cells"); })) << targets().toStdString();
    EXPECT_EQ(run("xclip", {"-o", "-selection", "clipboard", "-t", "text/plain"}).toStdString(),
              "%cG%ch%cr##%cX%b%r%b%cB%cg#%cX%b%r");

    // With yellow on red in it, the block has no text form.
    dragOnScreen({cellOnScreen(10, 20).center(), cellOnScreen(12, 20).center(), cellOnScreen(14, 21).center()});
    movePointerAway();
    keysToDrawing({"ctrl+c"});
    EXPECT_TRUE(waitFor([&] { return !targets().contains("text/plain"); })) << targets().toStdString();
    EXPECT_TRUE(targets().contains("application/x-opaltint-cells"));

    // A second editor, opened over the first at the same place, pastes at its top-left cell.
    QProcess second;
    second.setWorkingDirectory(folder_.path());
    QProcessEnvironment environment = process_.processEnvironment();
    environment.insert("XDG_DATA_HOME", folder_.filePath("second-data"));
    second.setProcessEnvironment(environment);
    second.start(gEditor, {});
    ASSERT_TRUE(second.waitForStarted());
    const Window secondDraw = ::findWindowMatching(kDrawWindowTitle, second.processId());
    ASSERT_NE(secondDraw.id, 0u);
    EXPECT_EQ(cellColorsBecome(14, 20, black), black);  // the second editor's blank picture
    xdotool({"windowfocus", "--sync", QString::number(secondDraw.id)});
    xdotool({"key", "ctrl+v"});
    xdotool({"key", "Return"});  // put down
    xdotool({"key", "Escape"});  // and the outline gone, so the cells show alone
    EXPECT_EQ(cellColorsBecome(1, 1, redOnGreen), redOnGreen);
    EXPECT_EQ(cellColorsBecome(2, 1, redOnGreen), redOnGreen);
    EXPECT_EQ(cellColorsBecome(2, 2, limeOnNavy), limeOnNavy);
    EXPECT_EQ(cellColorsBecome(5, 1, yellowOnRed), yellowOnRed);
    EXPECT_EQ(cellColorsBecome(1, 2, black), black);
    EXPECT_EQ(cellColorsBecome(3, 1, black), black);
    if (HasFailure()) fprintf(stderr, "second editor's output:\n%s\n", second.readAllStandardError().constData());
    second.kill();
    second.waitForFinished();
}

TEST_F(Editor, PercentCodeTextOnTheClipboardPastesAsThePictureItEncodes)
{
    // xclip keeps the text on the clipboard for as long as it runs.
    QProcess xclip;
    xclip.start("xclip", {"-i", "-selection", "clipboard", "-quiet"});
    ASSERT_TRUE(xclip.waitForStarted());
    xclip.write("%ch%crAB%r%cBC");
    xclip.waitForBytesWritten();
    xclip.closeWriteChannel();
    ASSERT_TRUE(waitFor([] { return run("xclip", {"-o", "-selection", "clipboard"}) == "%ch%crAB%r%cBC"; }));

    keysToDrawing({"ctrl+shift+v", "Return", "Escape"});
    const QSet<QRgb> redOnBlack{kRed, kBlack}, redOnNavy{kRed, kNavy}, black{kBlack};
    EXPECT_EQ(cellColorsBecome(1, 1, redOnBlack), redOnBlack);
    EXPECT_EQ(cellColorsBecome(2, 1, redOnBlack), redOnBlack);
    EXPECT_EQ(cellColorsBecome(1, 2, redOnNavy), redOnNavy);
    EXPECT_EQ(cellColorsBecome(2, 2, black), black);
    xclip.kill();
    xclip.waitForFinished();
}

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        fprintf(stderr, "usage: %s EDITOR\n", argv[0]);
        return 2;
    }
    gEditor = QString::fromLocal8Bit(argv[1]);
    return RUN_ALL_TESTS();
}
