// Choosing a tool: the tool bar and the Tools menu, their icons, tooltips and F-keys, the checked
// tool, and keys that never switch it.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/tool_test.h"

#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

#include "ui/tool_icons.h"

namespace {

// What the tests expect of one tool: the object name of its action, its kind in the tool box, its
// name as shown, and its key.
struct ToolEntry {
    const char* action;
    Kind kind;
    QString text;
    // Holds the modifiers along with the key, which tells Shift+F5 for Ellipse from F5 for
    // Rectangle.
    QKeyCombination key;
};

// One row for each tool these tests go through; a new tool needs a row here to be covered. F9 is
// left out because Mirror is a switch that works alongside the current tool, not a tool, and it is
// tested apart.
const ToolEntry kTools[] = {
    {"paintToolAction", Kind::Paint, "Paint", Qt::Key_F2},
    {"textToolAction", Kind::Text, "Text", Qt::Key_F3},
    {"lineToolAction", Kind::Line, "Line", Qt::Key_F4},
    {"rectangleToolAction", Kind::Rectangle, "Rectangle", Qt::Key_F5},
    {"filledRectangleToolAction", Kind::FilledRectangle, "Filled Rectangle", Qt::Key_F6},
    {"ellipseToolAction", Kind::Ellipse, "Ellipse", Qt::SHIFT | Qt::Key_F5},
    {"filledEllipseToolAction", Kind::FilledEllipse, "Filled Ellipse", Qt::SHIFT | Qt::Key_F6},
    {"fillToolAction", Kind::Fill, "Fill", Qt::Key_F7},
    {"pickToolAction", Kind::Pick, "Pick", Qt::Key_F8},
    {"selectToolAction", Kind::Select, "Select", Qt::Key_F10},
};

// Whether an icon draws anything at a size: some pixel is not transparent.
bool drawsSomething(const QIcon& icon, int size)
{
    // In ARGB32 each pixel has its alpha, whatever format the pixmap came in.
    const QImage image = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
    // An icon may give a smaller pixmap than asked for, and an empty icon gives one of width 0;
    // both count as not drawing at this size.
    if (image.width() != size) return false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0) return true;
    return false;
}

}  // namespace

class ToolChoice : public ToolTest {
protected:
    QMenu* toolsMenu() { return child<QMenu>(QStringLiteral("toolsMenu")); }
    QToolBar* toolBar() { return child<QToolBar>(QStringLiteral("toolBar")); }
    // Gives the names of all checked tools in the order of kTools, so comparing with a list of one
    // also proves that no other tool is checked.
    std::vector<QString> checkedTools()
    {
        std::vector<QString> checked;
        for (const ToolEntry& entry : kTools)
            if (action(QLatin1String(entry.action))->isChecked()) checked.push_back(entry.text);
        return checked;
    }
};

TEST_F(ToolChoice, EachToolHasAnIconATooltipWithItsKeyAndAPlaceInTheMenuAndTheToolBar)
{
    for (const ToolEntry& entry : kTools) {
        SCOPED_TRACE(entry.action);
        QAction* a = action(QLatin1String(entry.action));
        // The & marks the letter underlined in the menu and is not part of the name.
        EXPECT_EQ(QString(a->text()).remove('&'), entry.text);
        EXPECT_EQ(a->shortcut(), QKeySequence(entry.key));
        // The key is spelled in the platform's own way, so the expected text is built by Qt rather
        // than written out.
        EXPECT_EQ(a->toolTip(), entry.text + " (" + QKeySequence(entry.key).toString(QKeySequence::NativeText) + ")");
        EXPECT_TRUE(a->isCheckable());
        // 16 and 48 stand for a small and a large use of the icon; it must draw at each size.
        EXPECT_TRUE(drawsSomething(a->icon(), 16));
        EXPECT_TRUE(drawsSomething(a->icon(), 48));
        EXPECT_TRUE(toolsMenu()->actions().contains(a));
        EXPECT_TRUE(toolBar()->actions().contains(a));
        EXPECT_EQ(tool(entry.kind)->name(), entry.text);
    }
    QAction* mirror = action(QStringLiteral("mirrorAction"));
    EXPECT_EQ(mirror->toolTip(), "Mirror (F9)");
    EXPECT_TRUE(mirror->isCheckable());
    EXPECT_TRUE(drawsSomething(mirror->icon(), 22));
    EXPECT_TRUE(toolsMenu()->actions().contains(mirror));
    EXPECT_TRUE(toolBar()->actions().contains(mirror));

    // The menu bar reads File, Edit, View, Tools, Help.
    const QList<QAction*> menus = draw()->menuBar()->actions();
    const auto at = std::find(menus.begin(), menus.end(), toolsMenu()->menuAction());
    // Checked before the next line steps past it: one beyond the end of the list would not be a
    // valid position.
    ASSERT_NE(at, menus.end());
    ASSERT_NE(at + 1, menus.end());
    EXPECT_EQ((*(at + 1))->menu()->objectName(), "helpMenu");
}

TEST_F(ToolChoice, PaintIsCheckedAtStartAndEachKeyChecksItsToolAlone)
{
    EXPECT_EQ(currentTool(), tool(Kind::Paint));
    EXPECT_EQ(checkedTools(), std::vector<QString>{"Paint"});
    canvas()->setFocus();
    for (const ToolEntry& entry : kTools) {
        // The combination is taken apart for keyClick: Ellipse, for one, is sent as F5 with Shift
        // held.
        QTest::keyClick(canvas(), entry.key.key(), entry.key.keyboardModifiers());
        EXPECT_EQ(currentTool(), tool(entry.kind)) << entry.action;
        EXPECT_EQ(checkedTools(), std::vector<QString>{entry.text});
    }
    // The keys work from the options window as well.
    options()->activateWindow();
    // The loop ended on Select, so Paint becoming current shows that F2 was acted on here.
    QTest::keyClick(options(), Qt::Key_F2);
    EXPECT_EQ(currentTool(), tool(Kind::Paint));
    // A tool chosen in the menu is the one the canvas hands its clicks to.
    useTool("fillToolAction");
    EXPECT_EQ(checkedTools(), std::vector<QString>{"Fill"});
    clickCell(1, 1);
    // The picture is still blank, so a fill from the first cell spreads over all of it. A tool
    // that painted a single cell would give 1.
    EXPECT_EQ(paintedCells().size(), std::size_t(opaltint::kCellCount));
}

TEST_F(ToolChoice, PrintableKeysSetTheBrushCharacterAndNeverSwitchTheTool)
{
    canvas()->setFocus();
    for (int c = ' '; c <= '~'; ++c) {
        // Qt names letter keys by their capital, so both a and A are sent as Key_A, and the text
        // tells them apart.
        QTest::sendKeyEvent(QTest::Click, canvas(), Qt::Key(QChar(c).toUpper().unicode()), QString(QChar(c)),
                            Qt::NoModifier);
        // ASSERT stops at the first character that fails, instead of repeating the failure for the
        // rest of the range.
        ASSERT_EQ(currentTool(), tool(Kind::Paint)) << char(c);
        ASSERT_EQ(brush().character(), c);
    }
    for (const char* accented : {"\u00e9", "\u20ac"}) {
        type(QString::fromUtf8(accented));
        EXPECT_EQ(currentTool(), tool(Kind::Paint));
    }
    EXPECT_EQ(brush().character(), 0x80);  // the euro sign's byte
}

TEST_F(ToolChoice, MirrorTogglesAndShowsItsAxisOverThePictureOnly)
{
    QAction* mirror = action(QStringLiteral("mirrorAction"));
    EXPECT_FALSE(mirror->isChecked());
    pointerLeaves();
    // Kept as the reference: the guide is found below as the difference from it.
    const QImage plain = shown();
    canvas()->setFocus();
    QTest::keyClick(canvas(), Qt::Key_F9);
    EXPECT_TRUE(mirror->isChecked());
    EXPECT_TRUE(editor().tools().mirror());
    // The guide runs down the left edge of column 41; the tool is still the same.
    EXPECT_EQ(currentTool(), tool(Kind::Paint));
    const QImage guided = shown();
    // The mirror line lies between columns 40 and 41, the middle of the 80, which is the left edge
    // of column 41.
    const int axis = cellArea({41, 1}).left();
    int lit = 0;
    // Each comparison adds 1 where the pixel differs, going down the full height of the 40 rows.
    for (int y = 0; y < 40 * canvas()->cellSize().height(); ++y) lit += guided.pixel(axis, y) != plain.pixel(axis, y);
    // A quarter is enough, so the guide may have gaps: with cells 16 pixels high, more than 160 of
    // the 640 must differ.
    EXPECT_GT(lit, 40 * canvas()->cellSize().height() / 4);
    // Everything to the left of the axis is unchanged, so the guide does not spill over onto
    // column 40.
    EXPECT_EQ(guided.copy(0, 0, axis, guided.height()), plain.copy(0, 0, axis, plain.height()));
    EXPECT_EQ(backBuffer(), referencePicture());
    mirror->trigger();
    EXPECT_FALSE(editor().tools().mirror());
    EXPECT_EQ(shown(), plain);
}

// The axes, the channels, line characters and Fill's match are rows of the Tools menu, checked as
// the tool box has them.
TEST_F(ToolChoice, TheToolsMenuSetsTheOptionsOfThePaintingTools)
{
    using Axes = opaltint::MirrorAxes;
    struct AxisCase {
        const char* action;
        Axes axes;
    };
    // Vertical comes last, so the choice of both axes after the loop is a real change.
    for (const AxisCase& c :
         {AxisCase{"mirrorHorizontalAction", Axes::Horizontal}, AxisCase{"mirrorBothAction", Axes::Both},
          AxisCase{"mirrorVerticalAction", Axes::Vertical}}) {
        action(QLatin1String(c.action))->trigger();
        EXPECT_EQ(editor().tools().mirrorAxes(), c.axes) << c.action;
        EXPECT_TRUE(action(QLatin1String(c.action))->isChecked());
        // mirrorAxes() keeps the chosen axes, while options().mirror holds those in force, which
        // stay None as long as Mirror is off.
        EXPECT_EQ(editor().tools().options().mirror, Axes::None);  // until Mirror is on
    }
    action(QStringLiteral("mirrorBothAction"))->trigger();
    action(QStringLiteral("mirrorAction"))->trigger();
    EXPECT_EQ(editor().tools().options().mirror, Axes::Both);
    // The three axis rows exclude one another: choosing both unchecks the vertical one.
    EXPECT_FALSE(action(QStringLiteral("mirrorVerticalAction"))->isChecked());

    for (const char* name : {"characterChannelAction", "foregroundChannelAction", "backgroundChannelAction"})
        EXPECT_TRUE(action(QLatin1String(name))->isChecked()) << name;
    // The channels start checked and are switched one by one, unlike the axes, so two triggers
    // leave the background as the one channel painted.
    action(QStringLiteral("characterChannelAction"))->trigger();
    action(QStringLiteral("foregroundChannelAction"))->trigger();
    EXPECT_EQ(editor().tools().options().channels, (opaltint::Channels{false, false, true}));
    action(QStringLiteral("lineCharactersAction"))->trigger();
    EXPECT_TRUE(editor().tools().options().lineCharacters);
    action(QStringLiteral("fillCharactersAction"))->trigger();
    EXPECT_EQ(editor().tools().options().fillMatch, opaltint::FillMatch::Character);
    // The ways of matching exclude one another, as the axes do.
    EXPECT_FALSE(action(QStringLiteral("fillWholeCellsAction"))->isChecked());

    // What the tool box changes shows in the menu too.
    editor().tools().setChannels(opaltint::kAllChannels);
    editor().tools().setFillMatch(opaltint::FillMatch::Background);
    EXPECT_TRUE(action(QStringLiteral("characterChannelAction"))->isChecked());
    EXPECT_TRUE(action(QStringLiteral("fillBackgroundsAction"))->isChecked());
}

// Both axes show: down the left edge of column 41 and along the top edge of row 21.
TEST_F(ToolChoice, MirrorShowsEachAxisItPaintsAbout)
{
    pointerLeaves();
    const QImage plain = shown();
    // The axis is chosen first and Mirror switched on after it, so the first guide to appear is
    // already the horizontal one.
    action(QStringLiteral("mirrorHorizontalAction"))->trigger();
    action(QStringLiteral("mirrorAction"))->trigger();
    const QImage across = shown();
    const int axisRow = cellArea({1, 21}).top();
    const int axisColumn = cellArea({41, 1}).left();
    // Counts the pixels along the top edge of row 21 that differ from the picture without a guide,
    // over the width of the 80 columns.
    const auto litAlongRow = [&](const QImage& image) {
        int lit = 0;
        for (int x = 0; x < 80 * canvas()->cellSize().width(); ++x)
            lit += image.pixel(x, axisRow) != plain.pixel(x, axisRow);
        return lit;
    };
    EXPECT_GT(litAlongRow(across), 80 * canvas()->cellSize().width() / 4);
    // A strip one pixel wide that ends just above the horizontal guide, which would otherwise show
    // in it as a difference.
    EXPECT_EQ(across.copy(axisColumn, 0, 1, axisRow), plain.copy(axisColumn, 0, 1, axisRow));  // no vertical axis
    action(QStringLiteral("mirrorBothAction"))->trigger();
    const QImage both = shown();
    EXPECT_GT(litAlongRow(both), 80 * canvas()->cellSize().width() / 4);
    EXPECT_NE(both.copy(axisColumn, 0, 1, axisRow), plain.copy(axisColumn, 0, 1, axisRow));
    EXPECT_EQ(backBuffer(), referencePicture());
}

TEST_F(ToolChoice, TheKeysShowInTheKeyboardShortcutsBox)
{
    // The helper is handed the call that opens the box and gives back the text that was shown.
    const QString shortcuts = shortcutsShownBy([this] { action(QStringLiteral("shortcutsAction"))->trigger(); });
    ASSERT_FALSE(shortcuts.isEmpty());
    for (const char* row : {"<td>Paint</td><td>F2</td>", "<td>Pick</td><td>F8</td>", "<td>Mirror</td><td>F9</td>"})
        EXPECT_TRUE(shortcuts.contains(QLatin1String(row))) << row;
}

// The desktop's icon theme, where it has an icon for a tool, gives it; the program's own fills in.
TEST(ToolIcons, TheThemesIconWhereItHasOneAndTheProgramsOwnOtherwise)
{
    QTemporaryDir themes;
    ASSERT_TRUE(themes.isValid());
    // The folders match the Directories line of the index written below; Qt looks for the icon
    // there.
    QDir(themes.path()).mkpath("probe/16x16/actions");
    QFile index(themes.filePath("probe/index.theme"));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=probe\nDirectories=16x16/actions\n\n[16x16/actions]\nSize=16\nType=Fixed\n");
    index.close();
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    // The theme gets this one icon, so Line can be found in it and Rectangle cannot.
    ASSERT_TRUE(red.save(themes.filePath("probe/16x16/actions/draw-line.png")));

    // The theme and its search paths belong to the whole process, so they are kept here and put
    // back for the tests that follow.
    const QStringList paths = QIcon::themeSearchPaths();
    const QString theme = QIcon::themeName();
    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName("probe");
    // The pixmap is made while the probe theme is set, as an icon may look up its picture only
    // when it is asked for one. ARGB32 matches the format of the red image, which the comparison
    // needs.
    const QImage line =
        opaltint::toolIcon(opaltint::ToolIcon::Line).pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage rectangle = opaltint::toolIcon(opaltint::ToolIcon::Rectangle).pixmap(16).toImage();
    const QImage own = opaltint::ownToolIcon(opaltint::ToolIcon::Rectangle).pixmap(16).toImage();
    // Put back before the checks, with nothing in between that could leave the test early, so a
    // failure does not keep the probe theme in place.
    QIcon::setThemeName(theme);
    QIcon::setThemeSearchPaths(paths);

    EXPECT_EQ(line, red);
    EXPECT_EQ(rectangle, own);
    EXPECT_EQ(opaltint::themeIconName(opaltint::ToolIcon::Line), "draw-line");
}
