// The options window: layout, palettes, brush, inverse mode, back colour, font and character box.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/gui_test.h"

#include <QColorDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QScreen>
#include <QScrollArea>

#include "model/palette.h"

namespace {

// Works the options window with clicks, keys and answered dialogs, and checks that the window, the
// brush, the canvas and the grid agree afterwards. Both palettes are numbered 1 to 16 in two rows
// of eight: foregrounds begin with the bright row, backgrounds with the normal one, and a step of
// eight changes row within a column. Outside inverse mode backgrounds 9 to 16 are hidden, inside
// it foregrounds 1 to 8 are, and many expected numbers follow from that. Answers to modal dialogs
// are armed before the click that opens them, because the click returns after the dialog has
// closed.
QColor paletteColor(opaltint::Rgb c) { return QColor(c.r, c.g, c.b); }

// Arms the answer for the next modal dialog and returns at once, so it must come before the click
// that opens the dialog. The colour is captured by value because the answer runs after this
// function has ended.
void acceptColor(QColor color)
{
    onModal([color](QWidget* modal) {
        auto* dialog = qobject_cast<QColorDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->setCurrentColor(color);
        dialog->accept();
    });
}

}  // namespace

// Adds nothing to the fixture but the name the tests are grouped under. GoogleTest builds a new
// fixture object for each test, so no brush or mode set in one is held in it for the next.
class Options : public EditorTest {};

TEST_F(Options, LayoutAsDesigned)
{
    EXPECT_EQ(options()->windowTitle(), "Options");
    EXPECT_EQ(options()->pos(), QPoint(204, 152));
    EXPECT_EQ(options()->size(), QSize(560, 300));

    // The name is the widget's object name, and the geometry is relative to the window.
    struct Control {
        const char* name;
        QRect geometry;
        const char* text;
    };
    const Control controls[] = {
        {"brushForegroundSwatch", {8, 32, 25, 25}, ""},
        {"brushBackgroundSwatch", {72, 32, 25, 25}, ""},
        {"characterBox", {120, 32, 33, 33}, "#"},
        {"statusLine", {24, 240, 233, 25}, "status"},
        {"inverseButton", {216, 176, 75, 25}, "Inverse (off)"},
        {"fontButton", {352, 16, 75, 25}, "Font:"},
        {"backColorSwatch", {432, 88, 25, 25}, ""},
        {"setBackButton", {464, 88, 81, 25}, "Set to BG color"},
        {"copyToClipButton", {336, 144, 75, 25}, "Copy to Clip"},
        {"clearButton", {424, 144, 75, 25}, "Clear Drawing"},
        {"saveButton", {336, 176, 75, 25}, "Save..."},
        {"loadButton", {424, 176, 75, 25}, "Load..."},
    };
    for (const auto& c : controls) {
        auto* widget = options()->findChild<QWidget*>(c.name);
        ASSERT_NE(widget, nullptr) << c.name;
        EXPECT_EQ(widget->geometry(), c.geometry) << c.name;
        // The text is compared according to the widget's type. A widget that is neither button nor
        // line edit nor label, or a label whose expected text is empty, is checked for its
        // geometry alone.
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            EXPECT_EQ(button->text(), c.text);
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            EXPECT_EQ(edit->text(), c.text);
        } else if (auto* label = qobject_cast<QLabel*>(widget); label && *c.text) {
            EXPECT_EQ(label->text(), c.text);
        }
    }
    // Captions are pinned by their top left corner; their width and height, which depend on text
    // and font, are left open.
    struct Caption {
        const char* name;
        QPoint at;
        const char* text;
    };
    const Caption captions[] = {
        {"foregroundCaption", {8, 8}, "FG"},           {"backgroundCaption", {72, 8}, "BG"},
        {"characterCaption", {120, 8}, "char"},        {"onCaption", {48, 40}, "on"},
        {"foregroundHeading", {8, 72}, "Foreground"},  {"brightRowMark", {216, 104}, "(highlighted)"},
        {"backgroundHeading", {8, 152}, "Background"}, {"backColorCaption", {368, 96}, "BackColor:"},
        {"fontSample", {432, 16}, "sample text"},
    };
    for (const auto& c : captions) {
        auto* label = options()->findChild<QLabel*>(c.name);
        ASSERT_NE(label, nullptr) << c.name;
        EXPECT_EQ(label->pos(), c.at) << c.name;
        EXPECT_EQ(label->text(), c.text);
    }

    // The tab order: charbox, each palette at its marked swatch, Font:, Inverse, BackColor, Set to BG
    // color, Copy, Save, Load, Clear, and round; Shift+Tab the other way.
    QWidget* expected[] = {characterBox(),          foregroundSwatch(8),        backgroundSwatch(1),
                           button("fontButton"),    button("inverseButton"),    child("backColorSwatch"),
                           button("setBackButton"), button("copyToClipButton"), button("saveButton"),
                           button("loadButton"),    button("clearButton"),      characterBox()};
    // QApplication::focusWidget() reports the focus of the active window, so the options window
    // has to be active before keys are sent to it.
    QApplication::setActiveWindow(options());
    characterBox()->setFocus();
    // The list starts and ends with the character box, so its twelve entries make eleven steps and
    // the last one proves that the order closes into a ring.
    for (std::size_t i = 0; i + 1 < std::size(expected); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected[i + 1]) << i;
    }
    // The same ring walked from its last entry to its first. Qt reports Shift+Tab as a key of its
    // own, Backtab, with Shift held.
    for (std::size_t i = std::size(expected) - 1; i > 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), expected[i - 1]) << i;
    }
    EXPECT_EQ(characterBox()->maxLength(), 1);
}

TEST_F(Options, SwatchesShowThePalettesInOverlappingRows)
{
    for (int n = 1; n <= 16; ++n) {
        EXPECT_EQ(foregroundSwatch(n)->color(), paletteColor(opaltint::foregroundColor(n))) << n;
        EXPECT_EQ(backgroundSwatch(n)->color(), paletteColor(opaltint::backgroundColor(n))) << n;
        EXPECT_EQ(foregroundSwatch(n)->tag(), n);
        // Backgrounds 9 to 16 exist from the start and are merely hidden. isVisibleTo() asks about
        // that relative to the window, whether or not the window itself is on the screen.
        EXPECT_EQ(backgroundSwatch(n)->isVisibleTo(options()), n <= 8) << n;
        // Swatches are 25 pixels wide but set 24 apart, so neighbours share one line. Number 10 is
        // in column 1 of the second row: x = 8 + 24 = 32, with y = 120 as a foreground and 200 as
        // a background.
        const int column = (n - 1) % 8;
        EXPECT_EQ(foregroundSwatch(n)->geometry(), QRect(8 + 24 * column, n <= 8 ? 96 : 120, 25, 25));
        EXPECT_EQ(backgroundSwatch(n)->geometry(), QRect(8 + 24 * column, n <= 8 ? 176 : 200, 25, 25));
    }
    // The start brush is foreground 8 on background 1, white on black.
    EXPECT_EQ(child<Swatch>("brushForegroundSwatch")->color(), QColor(Qt::white));
    EXPECT_EQ(child<Swatch>("brushBackgroundSwatch")->color(), QColor(Qt::black));
    EXPECT_EQ(child<Swatch>("backColorSwatch")->color(), QColor(Qt::black));

    // The higher number covers the shared pixel line, across and down.
    const QImage shown = options()->grab().toImage();
    // Swatch 1 spans x = 8 to 32 and swatch 2 starts at 32, so the shared line must show 2, while
    // x = 31 still belongs to 1. Downwards the same holds at y = 120, where the row of 9 begins.
    EXPECT_EQ(shown.pixelColor(32, 100), foregroundSwatch(2)->color());
    EXPECT_EQ(shown.pixelColor(12, 120), foregroundSwatch(9)->color());
    EXPECT_EQ(shown.pixelColor(31, 100), foregroundSwatch(1)->color());
}

TEST_F(Options, SwatchClicksPickTheBrushThatTheNextCellGets)
{
    clickWidget(foregroundSwatch(5));
    clickWidget(backgroundSwatch(3));
    EXPECT_EQ(brush().foreground(), 5);
    EXPECT_EQ(brush().background(), 3);
    EXPECT_EQ(child<Swatch>("brushForegroundSwatch")->color(), QColor(255, 0, 0));
    EXPECT_EQ(child<Swatch>("brushBackgroundSwatch")->color(), QColor(0, 128, 0));
    // The click on the canvas uses both numbers just picked along with the start character, and
    // the status line names column, row and both colours.
    clickCell(7, 8);
    EXPECT_EQ(grid().at(7, 8), (opaltint::Cell{5, 3, '#'}));
    EXPECT_EQ(statusLine()->text(), "Drew pixel at 7, 8 with FG 5 and BG 3");
}

TEST_F(Options, EnteringInverseModeWithTheStartBrush)
{
    clickWidget(button("inverseButton"));
    EXPECT_EQ(button("inverseButton")->text(), "Inverse (on)");
    // The start foreground 8 is hidden in inverse mode, so it moves down its column to 8 + 8 = 16,
    // from white to light grey. Background 1 stays, since all sixteen backgrounds are shown.
    EXPECT_EQ(brush().foreground(), 16);
    EXPECT_EQ(child<Swatch>("brushForegroundSwatch")->color(), QColor(192, 192, 192));
    EXPECT_EQ(brush().background(), 1);
    for (int n = 1; n <= 16; ++n) {
        EXPECT_EQ(backgroundSwatch(n)->isVisible(), true) << n;
        EXPECT_EQ(foregroundSwatch(n)->isVisible(), n > 8) << n;
    }
    // The mark sits 8 pixels below the top of the bright row it labels: 104 beside the foregrounds
    // at 96, and now 208 beside the backgrounds at 200.
    EXPECT_EQ(child<QLabel>("brightRowMark")->y(), 208);
}

TEST_F(Options, LeavingInverseModeMovesABrightBackgroundToTheNormalRow)
{
    clickWidget(button("inverseButton"));
    // Background 12 can be picked because inverse mode shows the second row of backgrounds.
    clickWidget(backgroundSwatch(12));
    EXPECT_EQ(brush().background(), 12);
    clickWidget(button("inverseButton"));
    EXPECT_EQ(button("inverseButton")->text(), "Inverse (off)");
    // Background 12 is hidden once the mode is off, so it moves up its column to 12 - 8 = 4.
    // Foreground 16 remains on show in both modes and has no need to move.
    EXPECT_EQ(brush().background(), 4);
    EXPECT_EQ(child<Swatch>("brushBackgroundSwatch")->color(), QColor(0, 128, 128));
    EXPECT_EQ(brush().foreground(), 16);  // not moved back
    EXPECT_TRUE(foregroundSwatch(1)->isVisible());
    EXPECT_FALSE(backgroundSwatch(9)->isVisible());
    EXPECT_EQ(child<QLabel>("brightRowMark")->y(), 104);

    // With indices already in range, the switch moves none.
    clickWidget(foregroundSwatch(11));
    clickWidget(backgroundSwatch(2));
    // Two clicks switch the mode on and off again. Foreground 11 is allowed in inverse mode and
    // background 2 outside it, so neither switch has anything to correct.
    for (int i = 0; i < 2; ++i) clickWidget(button("inverseButton"));
    EXPECT_EQ(brush().foreground(), 11);
    EXPECT_EQ(brush().background(), 2);
    EXPECT_EQ(child<Swatch>("brushForegroundSwatch")->color(), QColor(0, 128, 0));
    EXPECT_EQ(child<Swatch>("brushBackgroundSwatch")->color(), QColor(0, 0, 128));
}

TEST_F(Options, TheWindowFollowsTheBrushWhoeverChangesIt)
{
    // Changes the brush without a click in this window. Background 12 exists only in inverse mode,
    // so the window has to switch its mode as well as its swatches.
    setBrush(11, 12);
    EXPECT_EQ(button("inverseButton")->text(), "Inverse (on)");
    EXPECT_EQ(child<Swatch>("brushForegroundSwatch")->color(), foregroundSwatch(11)->color());
    EXPECT_EQ(child<Swatch>("brushBackgroundSwatch")->color(), backgroundSwatch(12)->color());
    EXPECT_TRUE(backgroundSwatch(12)->isVisible());
    EXPECT_FALSE(foregroundSwatch(1)->isVisible());
    setCharacter('@');
    EXPECT_EQ(characterBox()->text(), "@");
}

TEST_F(Options, AHiddenSwatchTakesNoClick)
{
    // A click goes to whatever shows at that place in the window, as the window system sends it.
    auto clickOptionsAt = [this](QPoint at) {
        // childAt() passes over hidden widgets, so a click on a hidden swatch falls to whatever
        // shows there, and to the window itself when nothing does.
        QWidget* target = options()->childAt(at);
        if (target == nullptr) target = options();
        // The point is given in the window's coordinates and has to be turned into the target's
        // own.
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(options(), at));
    };
    // Remembered once and clicked in both modes, so the two results differ by the swatch's
    // visibility and not by the place.
    const QPoint back9 = backgroundSwatch(9)->geometry().center();
    clickOptionsAt(back9);
    EXPECT_EQ(brush().background(), 1);
    clickWidget(button("inverseButton"));
    clickOptionsAt(foregroundSwatch(1)->geometry().center());
    // 16 comes from entering inverse mode; the click where foreground 1 was shown changes nothing.
    EXPECT_EQ(brush().foreground(), 16);
    clickOptionsAt(back9);
    EXPECT_EQ(brush().background(), 9);  // shown in inverse mode
}

TEST_F(Options, SetToBGColorTakesTheBrushBackgroundButNotTheWindowColour)
{
    // Kept for the end: the button is to change the back index and its swatch but leave the
    // canvas's own colour alone.
    const QColor windowColor = canvas()->backColor();
    clickWidget(button("inverseButton"));
    // Background 14 is in the second row, which is why inverse mode is switched on first.
    clickWidget(backgroundSwatch(14));
    clickWidget(button("setBackButton"));
    EXPECT_EQ(brush().backIndex(), 14);
    EXPECT_EQ(child<Swatch>("backColorSwatch")->color(), QColor(255, 0, 255));
    EXPECT_EQ(canvas()->backColor(), windowColor);
}

TEST_F(Options, ColourDialogSetsTheBackColourNotTheBackIndex)
{
    // Records the colour the dialog opens with, which is how the test sees what was remembered
    // between openings.
    QColor preset;
    onModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QColorDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        preset = dialog->currentColor();
        dialog->setCurrentColor(QColor(10, 20, 30));
        dialog->accept();
    });
    clickWidget(child<Swatch>("backColorSwatch"));
    EXPECT_EQ(preset, QColor(Qt::black));
    EXPECT_EQ(child<Swatch>("backColorSwatch")->color(), QColor(10, 20, 30));
    EXPECT_EQ(canvas()->backColor(), QColor(10, 20, 30));
    // The dialog picks a free colour, which has no palette number, so the back index stays at 1.
    EXPECT_EQ(brush().backIndex(), 1);

    // Now the other way round: the button changes the swatch to background 2 and leaves the canvas
    // at 10, 20, 30. With the two apart, the next openings show which of them the dialog is preset
    // from.
    clickWidget(backgroundSwatch(2));
    clickWidget(button("setBackButton"));
    EXPECT_EQ(child<Swatch>("backColorSwatch")->color(), QColor(0, 0, 128));
    EXPECT_EQ(canvas()->backColor(), QColor(10, 20, 30));

    // Cancelled after a change inside the dialog: nothing changes, and the next opening is
    // preset to the colour last confirmed, not to the swatch.
    onModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QColorDialog*>(modal);
        preset = dialog->currentColor();
        dialog->setCurrentColor(QColor(200, 0, 0));
        dialog->reject();
    });
    clickWidget(child<Swatch>("backColorSwatch"));
    EXPECT_EQ(preset, QColor(10, 20, 30));
    EXPECT_EQ(child<Swatch>("backColorSwatch")->color(), QColor(0, 0, 128));
    EXPECT_EQ(canvas()->backColor(), QColor(10, 20, 30));
    // A third opening that just looks and cancels: the 200, 0, 0 tried before must not have been
    // kept.
    onModal([&](QWidget* modal) {
        preset = qobject_cast<QColorDialog*>(modal)->currentColor();
        qobject_cast<QDialog*>(modal)->reject();
    });
    clickWidget(child<Swatch>("backColorSwatch"));
    EXPECT_EQ(preset, QColor(10, 20, 30));
}

TEST_F(Options, ConfirmedFontRedrawsThePictureAtOnceAndTheWindowGrowsToShowIt)
{
    QFont chosen(QStringLiteral("DejaVu Sans Mono"), 14);
    const QSize oldCell = canvas()->cellSize();
    setBrush(5, 2);
    // Paints one cell before the font changes, so that the redraw has more than an empty picture
    // to get right.
    clickCell(1, 1);

    QFont preset;
    onModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFontDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        preset = dialog->currentFont();
        dialog->setCurrentFont(chosen);
        dialog->accept();
    });
    clickWidget(button("fontButton"));
    // At the first use the dialog opens on the drawing font.
    EXPECT_EQ(QFontInfo(preset).family(), QFontInfo(opaltint::startDrawingFont()).family());
    // QFontInfo tells which font was really matched, while a QFont tells what was asked for.
    EXPECT_EQ(QFontInfo(preset).pixelSize(), 13);
    EXPECT_EQ(QFontInfo(canvas()->drawingFont()).family(), "DejaVu Sans Mono");
    EXPECT_EQ(child<QLabel>("fontSample")->font(), canvas()->drawingFont());
    // The brush character in the drawing font, at the box's own size.
    EXPECT_EQ(QFontInfo(characterBox()->font()).family(), "DejaVu Sans Mono");
    // The box takes the family of the drawing font but not its size: it stays at 18 pixels or
    // more.
    EXPECT_GE(characterBox()->font().pixelSize(), 18);
    EXPECT_GE(child<QLabel>("fontSample")->width(), child<QLabel>("fontSample")->sizeHint().width());
    const QSize newCell = canvas()->cellSize();
    // If the cell size had not changed, the checks below would pass without proving any redraw, so
    // the test stops here.
    ASSERT_NE(newCell, oldCell);

    // The whole picture at once in the new cell size, and the window grown to show all of it.
    EXPECT_EQ(backBuffer().size(), QSize(80 * newCell.width() + 1, 40 * newCell.height() + 1));
    // The buffer has one pixel more than its 80 by 40 cells each way: cells of 11 by 22 pixels
    // would make it 881 by 881.
    EXPECT_EQ(backBuffer(), referencePicture());
    // The window's new size reaches its layout through events, so they are run before the viewport
    // is measured.
    QCoreApplication::processEvents();
    const QSize view = draw()->pictureArea()->viewport()->size();
    EXPECT_GE(view.width(), backBuffer().width());
    EXPECT_GE(view.height(), backBuffer().height());
    // Growing has a limit: the window with its frame must still lie within the usable part of its
    // screen.
    EXPECT_TRUE(draw()->screen()->availableGeometry().contains(draw()->frameGeometry()));
    // The pointer is taken off the canvas before it is grabbed, so that the comparison is with the
    // picture as it stands without one.
    pointerLeaves();
    const QImage shown = canvas()->grab(QRect(QPoint(0, 0), backBuffer().size())).toImage();
    // Brought to the renderer's own format, because images of different formats do not compare
    // equal.
    EXPECT_EQ(shown.convertToFormat(opaltint::CellRenderer::kFormat), referencePicture());

    // A click on the cell shown at (5, 2) paints that cell.
    clickAt(QPoint(newCell.width() * 4 + 1, newCell.height() + 1));
    // The point clicked lies one pixel past four full columns and one full row, which is column 5,
    // row 2, in the new cell size; with the old size it could have been another cell.
    EXPECT_EQ(grid().at(5, 2).ch, '#');
    EXPECT_EQ(statusLine()->text(), "Drew pixel at 5, 2 with FG 5 and BG 2");
    EXPECT_EQ(backBuffer(), referencePicture());

    // Cancelling leaves everything, and the next opening is preset to the font confirmed.
    const QFont current = canvas()->drawingFont();
    onModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFontDialog*>(modal);
        preset = dialog->currentFont();
        // A different font is chosen before cancelling, so the checks below would notice if a
        // change inside the dialog leaked out.
        dialog->setCurrentFont(QFont(QStringLiteral("DejaVu Serif"), 9));
        dialog->reject();
    });
    clickWidget(button("fontButton"));
    EXPECT_EQ(QFontInfo(preset).family(), "DejaVu Sans Mono");
    EXPECT_EQ(canvas()->drawingFont(), current);
    EXPECT_EQ(child<QLabel>("fontSample")->font(), current);
}

// After a click on a button the keys stay where they were: Space becomes the brush character.
TEST_F(Options, AClickOnAButtonLeavesTheKeysWithTheCharacterBox)
{
    // Focus is reported for the active window, so without this the checks on focusWidget() could
    // not hold.
    QApplication::setActiveWindow(options());
    clickWidget(characterBox());
    ASSERT_EQ(QApplication::focusWidget(), characterBox());
    for (const char* name : {"inverseButton", "setBackButton", "copyToClipButton", "clearButton"}) {
        SCOPED_TRACE(name);
        clickWidget(button(name));
        EXPECT_EQ(QApplication::focusWidget(), characterBox());
    }
    // The mode is read after the loop, whose first click switched it. Space presses a button that
    // has the focus, so an unchanged caption shows that the key did not go to Inverse.
    const QString mode = button("inverseButton")->text();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(button("inverseButton")->text(), mode);
    EXPECT_EQ(brush().character(), ' ');
}

TEST_F(Options, CharacterBoxAlwaysHoldsOneCharacter)
{
    characterBox()->setFocus();
    // The cursor goes behind the character with nothing selected, so that Backspace deletes it.
    characterBox()->end(false);
    QTest::keyClick(characterBox(), Qt::Key_Backspace);
    // An emptied box is filled with a blank at once, so the brush has a character to draw with at
    // any moment.
    EXPECT_EQ(characterBox()->text(), " ");
    clickCell(1, 1);
    EXPECT_EQ(grid().at(1, 1).ch, ' ');
    // The blank is drawn like any other character, so the cell still takes the brush's foreground
    // 8.
    EXPECT_EQ(grid().at(1, 1).fg, 8);
}

TEST_F(Options, ACharacterTypedIntoTheBoxReplacesTheOneItHolds)
{
    characterBox()->setFocus();
    // The keys are typed with the cursor before or behind the character held; holds is what the
    // box must show afterwards.
    struct Case {
        const char* keys;
        bool cursorAtStart;
        const char* holds;
    };
    const Case cases[] = {
        {"H", false, "H"},  // after the character
        {"e", true, "e"},  // before it
        {"llo", false, "o"},  // one after another, the last one stays
        {" ", false, " "},
    };
    for (const Case& c : cases) {
        if (c.cursorAtStart)
            characterBox()->home(false);
        else
            characterBox()->end(false);
        // A line edit that is full takes no further characters, and this one is full at one, so
        // the replacing must be the box's own work. For "llo" it happens three times and leaves
        // the "o".
        QTest::keyClicks(characterBox(), c.keys);
        EXPECT_EQ(characterBox()->text(), c.holds) << c.keys;
        // The brush is compared too, since it is what gets drawn; its character is a single byte,
        // hence Latin-1.
        EXPECT_EQ(brush().character(), QString(c.holds).toLatin1().front()) << c.keys;
    }

    // After Backspace the blank is replaced in turn; a character no cell can hold changes nothing.
    QTest::keyClick(characterBox(), Qt::Key_Backspace);
    QTest::keyClicks(characterBox(), "x");
    EXPECT_EQ(characterBox()->text(), "x");
    // U+0101 lies outside Latin-1. It is sent as the text of a key event, and the "x" must survive
    // it in the box and in the next cell drawn.
    QTest::sendKeyEvent(QTest::Click, characterBox(), Qt::Key_A, QString(QChar(0x0101)), Qt::NoModifier);
    EXPECT_EQ(characterBox()->text(), "x");
    clickCell(2, 2);
    EXPECT_EQ(grid().at(2, 2).ch, 'x');
}

TEST_F(Options, TheWindowCannotBeResizedSmallerThanItsControls)
{
    // Asks for less than the minimum size; Qt limits the request to that minimum, so the size
    // stays as designed.
    options()->resize(200, 100);
    EXPECT_EQ(options()->size(), QSize(560, 300));
    EXPECT_EQ(options()->minimumSize(), QSize(560, 300));
}

TEST_F(Options, ClearDrawingResetsThePictureOnly)
{
    // From here to the copy of the font, the state is moved away from its start values, so that
    // anything Clear resets by mistake would show.
    clickWidget(button("inverseButton"));
    clickWidget(backgroundSwatch(10));
    clickWidget(button("setBackButton"));
    for (int i = 1; i <= 20; ++i) clickCell(i, i);
    // Taken after the last drawing click, because Clear is expected to leave that message
    // standing.
    const QString status = statusLine()->text();
    // Arms the answer for the colour dialog, which the click on the next line opens.
    acceptColor(QColor(1, 2, 3));
    clickWidget(child<Swatch>("backColorSwatch"));
    const QFont font = canvas()->drawingFont();

    clickWidget(button("clearButton"));
    // The cleared picture equals a new grid although the back index is 10: Clear does not fill
    // with the chosen background.
    EXPECT_EQ(grid(), opaltint::Grid());
    EXPECT_EQ(backBuffer(), referencePicture());
    // Foreground 16 stems from entering inverse mode above, not from Clear.
    EXPECT_EQ(brush().foreground(), 16);
    EXPECT_EQ(brush().background(), 10);
    EXPECT_EQ(brush().backIndex(), 10);
    EXPECT_EQ(button("inverseButton")->text(), "Inverse (on)");
    EXPECT_EQ(statusLine()->text(), status);
    EXPECT_EQ(canvas()->backColor(), QColor(1, 2, 3));
    EXPECT_EQ(canvas()->drawingFont(), font);
}

TEST_F(Options, AFontOfCellsBeyondSixToSeventyTwoPixelsIsRefusedWithAMessage)
{
    const QString family = QStringLiteral("DejaVu Sans Mono");
    // Heights are measured by the renderer that draws the cells, so the edges found below fit the
    // font and screen the test runs with.
    auto cellHeight = [&](int points) { return opaltint::CellRenderer(QFont(family, points)).cellSize().height(); };
    // The edges, by the renderer's own measure of a cell.
    int largest = 1;
    while (cellHeight(largest + 1) <= 72) ++largest;
    // Walks down from the largest size and stops at the last one whose cells are still at least 6
    // pixels high.
    int smallest = largest;
    while (smallest > 1 && cellHeight(smallest - 1) >= 6) --smallest;
    // One size below the smallest is tried as a refused case, and that has to be at least 1 point.
    ASSERT_GT(smallest, 1);
    struct Case {
        int points;
        bool taken;
    };
    // One size far out, then each edge with its neighbour just beyond it. The order matters: the
    // size below the smallest is refused while the largest is in use, so a refusal must keep the
    // font in use and not fall back to the first one.
    const Case cases[] = {
        {2000, false}, {largest + 1, false}, {largest, true}, {smallest - 1, false}, {smallest, true}};
    for (const Case& c : cases) {
        const QFont before = canvas()->drawingFont();
        const QSize beforeCell = canvas()->cellSize();
        const QFont sampleBefore = child<QLabel>("fontSample")->font();
        // Filled by the innermost steps of the answer below and still null if the message was not
        // reached, which the check after the click allows for.
        std::shared_ptr<SeenBox> message;
        QFont presetAgain;
        onModal<QFontDialog>([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFontDialog*>(modal);
            dialog->setCurrentFont(QFont(family, c.points));
            // A refusal runs three dialogs inside one click: the font dialog, the message, and the
            // font dialog again. Each answer is armed before the step that opens its dialog, so
            // this must come before accept().
            if (!c.taken) {
                message = answerBoxWith("OK", [&] {
                    // The dialog comes back with the refused choice, and is cancelled.
                    onModal<QFontDialog>([&](QWidget* again) {
                        presetAgain = qobject_cast<QFontDialog*>(again)->currentFont();
                        qobject_cast<QDialog*>(again)->reject();
                    });
                });
            }
            dialog->accept();
        });
        // The whole chain runs within this click, so the locals that the answers capture by
        // reference are still alive.
        clickWidget(button("fontButton"));
        if (c.taken) {
            EXPECT_EQ(canvas()->drawingFont().pointSize(), c.points);
            EXPECT_EQ(canvas()->cellSize().height(), cellHeight(c.points));
            continue;
        }
        ASSERT_TRUE(message && message->shown) << c.points;
        // The message gives the height measured for the refused size, so the user can tell which
        // way to go.
        EXPECT_EQ(message->text,
                  QStringLiteral("This font makes cells %1 pixels high. Choose one whose cells are 6 to 72 "
                                 "pixels high.")
                      .arg(cellHeight(c.points)));
        EXPECT_EQ(message->caption, "OpalTint");
        // The refused family, at the refused size; Qt's dialog may move a size it does not list to
        // the nearest one it does, depending on what it showed before.
        EXPECT_EQ(presetAgain.family(), family);
        if (presetAgain.pointSize() != c.points) {
            EXPECT_TRUE(QFontDatabase::standardSizes().contains(presetAgain.pointSize())) << presetAgain.pointSize();
        }
        // A refusal changes neither the canvas's font, nor its cells, nor the sample in the
        // window.
        EXPECT_EQ(canvas()->drawingFont(), before) << c.points;
        EXPECT_EQ(canvas()->cellSize(), beforeCell);
        EXPECT_EQ(child<QLabel>("fontSample")->font(), sampleBefore);
    }
}

// With a larger application font, each caption and button takes it, or as much of it as its text has
// room for at its place, and keeps the window's own 11 px font where not: nothing is cut off or comes
// to overlap.
TEST_F(Options, ControlsFollowTheApplicationFontWhereTheyHaveRoom)
{
    // The application font is shared by all tests in this process, so it is kept here and put back
    // at the end.
    const QFont before = QApplication::font();
    // Labels with text and push buttons directly in the window. Labels without text are left out,
    // as there is nothing in them that could be cut off.
    const auto textControls = [this] {
        QList<QWidget*> found;
        for (QWidget* w : options()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if ((qobject_cast<QLabel*>(w) && !qobject_cast<QLabel*>(w)->text().isEmpty()) ||
                qobject_cast<QPushButton*>(w))
                found << w;
        return found;
    };
    // Names the window's other children whose rectangles meet this one. Hidden widgets count too,
    // since their geometry is compared and not their visibility.
    const auto overlaps = [this](QWidget* w) {
        QStringList names;
        for (QWidget* other : options()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (other != w && other->geometry().intersects(w->geometry())) names << other->objectName();
        return names;
    };
    // The state before the font changes is the measure, so an overlap that belongs to the layout
    // is allowed and a new one is not.
    std::map<QWidget*, QStringList> overlapsAtStart;
    for (QWidget* w : textControls()) overlapsAtStart[w] = overlaps(w);

    for (const int points : {16, 20}) {
        SCOPED_TRACE(points);
        // Each size starts from the original font, so the second round does not build on the
        // first.
        QFont large = before;
        large.setPointSize(points);
        QApplication::setFont(large);
        QCoreApplication::processEvents();  // the news of it is posted
        int following = 0;
        for (QWidget* w : textControls()) {
            SCOPED_TRACE(w->objectName().toStdString());
            // Follows means the application's family at more than 11 pixels and at most the
            // application's own size, so a control that had room for just part of the growth
            // counts as well.
            const bool followsApp = w->font().family() == large.family() && w->font().pixelSize() > 11 &&
                w->font().pixelSize() <= QFontInfo(large).pixelSize();
            // Adds 1 or 0 for each control.
            following += followsApp;
            if (w->objectName() == "fontSample") continue;  // in the drawing font
            // There is no third state: a control either follows or has exactly the window's font.
            EXPECT_TRUE(followsApp || w->font() == options()->font());
            const QFontMetrics metrics(w->font());
            if (auto* b = qobject_cast<QPushButton*>(w); b && followsApp) {
                // A button that follows needs room around its text, 8 pixels across and 6 down: a
                // caption 60 pixels wide needs a button of at least 68.
                EXPECT_LE(metrics.horizontalAdvance(b->text()) + 8, b->width());
                EXPECT_LE(metrics.height() + 6, b->height());
            }
            // Buttons are done here; the checks below are for labels, which have to stay inside
            // the window and be large enough for their text.
            if (qobject_cast<QPushButton*>(w)) continue;
            EXPECT_TRUE(options()->rect().contains(w->geometry()));
            EXPECT_GE(w->height(), metrics.height());
            if (w != statusLine()) {
                EXPECT_GE(w->width(), w->sizeHint().width());
            }
            EXPECT_EQ(overlaps(w), overlapsAtStart[w]);
        }
        // One control named for each outcome: the heading has room and must grow, while the Clear
        // button's text would not fit its 75 pixels and keeps the window's font.
        EXPECT_GT(QFontInfo(child<QLabel>("foregroundHeading")->font()).pixelSize(), 11);
        EXPECT_EQ(button("clearButton")->font(), options()->font());
        // Without this the loop would also pass if nearly every control had simply kept its 11
        // pixel font.
        EXPECT_GT(following, 5);
    }
    QApplication::setFont(before);
    // The change back is posted like the others, so it is delivered here and does not reach into
    // the next test.
    QCoreApplication::processEvents();
}
