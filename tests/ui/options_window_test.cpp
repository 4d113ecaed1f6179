// The options window: layout, palettes, brush, inverse mode, back colour, font and character box.
#include "tests/ui/gui_test.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QFontInfo>

#include "model/palette.h"

namespace {

QColor paletteColor(opaltint::Rgb c) { return QColor(c.r, c.g, c.b); }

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

class OptionsWindow : public EditorTest {};

TEST_F(OptionsWindow, LayoutAsDesigned)
{
    EXPECT_EQ(options->windowTitle(), "Options");
    EXPECT_EQ(options->pos(), QPoint(204, 152));
    EXPECT_EQ(options->size(), QSize(560, 300));

    struct Control {
        const char* name;
        QRect geometry;
        const char* text;
    };
    const Control controls[] = {
        {"brushf", {8, 32, 25, 25}, ""},
        {"brush", {72, 32, 25, 25}, ""},
        {"charbox", {120, 32, 33, 33}, "#"},
        {"status", {24, 240, 233, 25}, "status"},
        {"inversebtn", {216, 176, 75, 25}, "Inverse (off)"},
        {"fontbtn", {352, 16, 75, 25}, "Font:"},
        {"BackColorSwatch", {432, 88, 25, 25}, ""},
        {"setback", {464, 88, 81, 25}, "Set to BG color"},
        {"Button1", {336, 144, 75, 25}, "Copy to Clip"},
        {"Button4", {424, 144, 75, 25}, "Clear Drawing"},
        {"Button2", {336, 176, 75, 25}, "Save..."},
        {"Button3", {424, 176, 75, 25}, "Load..."},
    };
    for (const auto& c : controls) {
        auto* widget = options->findChild<QWidget*>(c.name);
        ASSERT_NE(widget, nullptr) << c.name;
        EXPECT_EQ(widget->geometry(), c.geometry) << c.name;
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            EXPECT_EQ(button->text(), c.text);
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            EXPECT_EQ(edit->text(), c.text);
        } else if (auto* label = qobject_cast<QLabel*>(widget); label && *c.text) {
            EXPECT_EQ(label->text(), c.text);
        }
    }
    struct Caption {
        const char* name;
        QPoint at;
        const char* text;
    };
    const Caption captions[] = {
        {"Label17", {8, 8}, "FG"},
        {"Label24", {72, 8}, "BG"},
        {"Label23", {120, 8}, "char"},
        {"Label22", {48, 40}, "on"},
        {"Label18", {8, 72}, "Foreground"},
        {"Label19", {216, 104}, "(highlighted)"},
        {"Label21", {8, 152}, "Background"},
        {"Label20", {368, 96}, "BackColor:"},
        {"fontsample", {432, 16}, "sample text"},
    };
    for (const auto& c : captions) {
        auto* label = options->findChild<QLabel*>(c.name);
        ASSERT_NE(label, nullptr) << c.name;
        EXPECT_EQ(label->pos(), c.at) << c.name;
        EXPECT_EQ(label->text(), c.text);
    }

    // The tab order: charbox, Font:, Inverse, Set to BG color, Copy, Save, Load, Clear, and round.
    QWidget* expected[] = {options->charbox, options->fontbtn, options->inversebtn, options->setback, options->Button1,
                           options->Button2, options->Button3, options->Button4,    options->charbox};
    auto nextTabStop = [](QWidget* w) {
        do w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(options));
        return w;
    };
    for (std::size_t i = 0; i + 1 < std::size(expected); ++i) {
        EXPECT_EQ(nextTabStop(expected[i]), expected[i + 1]) << i;
    }
    EXPECT_EQ(options->charbox->maxLength(), 1);
}

TEST_F(OptionsWindow, SwatchesShowThePalettesInOverlappingRows)
{
    for (int n = 1; n <= 16; ++n) {
        EXPECT_EQ(options->Label(n)->color(), paletteColor(opaltint::foregroundColor(n))) << n;
        EXPECT_EQ(options->back(n)->color(), paletteColor(opaltint::backgroundColor(n))) << n;
        EXPECT_EQ(options->FGColor(n), options->Label(n)->color());
        EXPECT_EQ(options->BGColor(n), options->back(n)->color());
        EXPECT_EQ(options->Label(n)->tag(), n);
        EXPECT_EQ(options->back(n)->isVisibleTo(options), n <= 8) << n;
        const int column = (n - 1) % 8;
        EXPECT_EQ(options->Label(n)->geometry(), QRect(8 + 24 * column, n <= 8 ? 96 : 120, 25, 25));
        EXPECT_EQ(options->back(n)->geometry(), QRect(8 + 24 * column, n <= 8 ? 176 : 200, 25, 25));
    }
    EXPECT_EQ(options->brushf->color(), QColor(Qt::white));
    EXPECT_EQ(options->brush->color(), QColor(Qt::black));
    EXPECT_EQ(options->BackColorSwatch->color(), QColor(Qt::black));

    // The higher number covers the shared pixel line, across and down.
    const QImage shown = options->grab().toImage();
    EXPECT_EQ(shown.pixelColor(32, 100), options->Label(2)->color());
    EXPECT_EQ(shown.pixelColor(12, 120), options->Label(9)->color());
    EXPECT_EQ(shown.pixelColor(31, 100), options->Label(1)->color());
}

TEST_F(OptionsWindow, SwatchClicksPickTheBrushThatTheNextCellGets)
{
    clickWidget(options->Label(5));
    clickWidget(options->back(3));
    EXPECT_EQ(options->FGIndex, 5);
    EXPECT_EQ(options->BGIndex, 3);
    EXPECT_EQ(options->brushf->color(), QColor(255, 0, 0));
    EXPECT_EQ(options->brush->color(), QColor(0, 128, 0));
    clickCell(7, 8);
    EXPECT_EQ(draw->Grid.at(7, 8), (opaltint::Cell{5, 3, '#'}));
    EXPECT_EQ(options->status->text(), "Drew pixel at 7, 8 with FG 5 and BG 3");
}

TEST_F(OptionsWindow, EnteringInverseModeWithTheStartBrush)
{
    clickWidget(options->inversebtn);
    EXPECT_EQ(options->inversebtn->text(), "Inverse (on)");
    EXPECT_EQ(options->FGIndex, 16);
    EXPECT_EQ(options->brushf->color(), QColor(192, 192, 192));
    EXPECT_EQ(options->BGIndex, 1);
    for (int n = 1; n <= 16; ++n) {
        EXPECT_EQ(options->back(n)->isVisible(), true) << n;
        EXPECT_EQ(options->Label(n)->isVisible(), n > 8) << n;
    }
    EXPECT_EQ(options->Label19->y(), 208);
}

TEST_F(OptionsWindow, LeavingInverseModeMovesABrightBackgroundToTheNormalRow)
{
    clickWidget(options->inversebtn);
    clickWidget(options->back(12));
    EXPECT_EQ(options->BGIndex, 12);
    clickWidget(options->inversebtn);
    EXPECT_EQ(options->inversebtn->text(), "Inverse (off)");
    EXPECT_EQ(options->BGIndex, 4);
    EXPECT_EQ(options->brush->color(), QColor(0, 128, 128));
    EXPECT_EQ(options->FGIndex, 16);  // not moved back
    EXPECT_TRUE(options->Label(1)->isVisible());
    EXPECT_FALSE(options->back(9)->isVisible());
    EXPECT_EQ(options->Label19->y(), 104);

    // With indices already in range, the switch moves none.
    clickWidget(options->Label(11));
    clickWidget(options->back(2));
    for (int i = 0; i < 2; ++i) clickWidget(options->inversebtn);
    EXPECT_EQ(options->FGIndex, 11);
    EXPECT_EQ(options->BGIndex, 2);
    EXPECT_EQ(options->brushf->color(), QColor(0, 128, 0));
    EXPECT_EQ(options->brush->color(), QColor(0, 0, 128));
}

TEST_F(OptionsWindow, TheModeIsTheExactCaption)
{
    options->inversebtn->setText("inverse (on)");
    clickWidget(options->inversebtn);
    EXPECT_EQ(options->inversebtn->text(), "Inverse (on)");
    EXPECT_EQ(options->FGIndex, 16);
}

TEST_F(OptionsWindow, AHiddenSwatchTakesNoClick)
{
    // A click goes to whatever shows at that place in the window, as the window system sends it.
    auto clickOptionsAt = [](QPoint at) {
        QWidget* target = options->childAt(at);
        if (target == nullptr) target = options;
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(options, at));
    };
    const QPoint back9 = options->back(9)->geometry().center();
    clickOptionsAt(back9);
    EXPECT_EQ(options->BGIndex, 1);
    clickWidget(options->inversebtn);
    clickOptionsAt(options->Label(1)->geometry().center());
    EXPECT_EQ(options->FGIndex, 16);
    clickOptionsAt(back9);
    EXPECT_EQ(options->BGIndex, 9);  // shown in inverse mode
}

TEST_F(OptionsWindow, SetToBGColorTakesTheBrushBackgroundButNotTheWindowColour)
{
    const QColor windowColor = draw->backgroundColor();
    clickWidget(options->inversebtn);
    clickWidget(options->back(14));
    clickWidget(options->setback);
    EXPECT_EQ(options->BackIndex, 14);
    EXPECT_EQ(options->BackColorSwatch->color(), QColor(255, 0, 255));
    EXPECT_EQ(draw->backgroundColor(), windowColor);
}

TEST_F(OptionsWindow, ColourDialogSetsTheBackColourNotTheBackIndex)
{
    QColor preset;
    onModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QColorDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        preset = dialog->currentColor();
        dialog->setCurrentColor(QColor(10, 20, 30));
        dialog->accept();
    });
    clickWidget(options->BackColorSwatch);
    EXPECT_EQ(preset, QColor(Qt::black));
    EXPECT_EQ(options->BackColorSwatch->color(), QColor(10, 20, 30));
    EXPECT_EQ(draw->backgroundColor(), QColor(10, 20, 30));
    EXPECT_EQ(options->BackIndex, 1);

    clickWidget(options->back(2));
    clickWidget(options->setback);
    EXPECT_EQ(options->BackColorSwatch->color(), QColor(0, 0, 128));
    EXPECT_EQ(draw->backgroundColor(), QColor(10, 20, 30));

    // Cancelled after a change inside the dialog: nothing changes, and the next opening is
    // preset to the colour last confirmed, not to the swatch.
    onModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QColorDialog*>(modal);
        preset = dialog->currentColor();
        dialog->setCurrentColor(QColor(200, 0, 0));
        dialog->reject();
    });
    clickWidget(options->BackColorSwatch);
    EXPECT_EQ(preset, QColor(10, 20, 30));
    EXPECT_EQ(options->BackColorSwatch->color(), QColor(0, 0, 128));
    EXPECT_EQ(draw->backgroundColor(), QColor(10, 20, 30));
    onModal([&](QWidget* modal) {
        preset = qobject_cast<QColorDialog*>(modal)->currentColor();
        qobject_cast<QDialog*>(modal)->reject();
    });
    clickWidget(options->BackColorSwatch);
    EXPECT_EQ(preset, QColor(10, 20, 30));
}

TEST_F(OptionsWindow, ConfirmedFontChangesTheCellSizeButRendersNothingUntilTheNextRedraw)
{
    QFont chosen(QStringLiteral("DejaVu Sans Mono"), 20);
    const QSize oldCell(draw->CellWidth(), draw->CellHeight());
    clickCell(1, 1);
    const QImage before = draw->BackBuffer;

    QFont preset;
    onModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFontDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        preset = dialog->currentFont();
        dialog->setCurrentFont(chosen);
        dialog->accept();
    });
    clickWidget(options->fontbtn);
    EXPECT_EQ(QFontInfo(preset).family(), QFontInfo(options->font()).family());  // the window's font
    EXPECT_EQ(QFontInfo(preset).pixelSize(), 11);
    EXPECT_EQ(QFontInfo(draw->drawingFont()).family(), "DejaVu Sans Mono");
    EXPECT_EQ(options->fontsample->font(), draw->drawingFont());
    EXPECT_EQ(options->charbox->font(), draw->drawingFont());
    EXPECT_GE(options->fontsample->width(), options->fontsample->sizeHint().width());
    const QSize newCell(draw->CellWidth(), draw->CellHeight());
    ASSERT_NE(newCell, oldCell);
    EXPECT_EQ(draw->BackBuffer, before);

    // The next click maps and draws in the new cell size at once.
    const QPoint at(newCell.width() * 2 + 1, newCell.height() * 3 + 1);
    clickAt(at);
    EXPECT_EQ(draw->Grid.at(3, 4).ch, '#');
    const QRect newCellRect(QPoint(newCell.width() * 2, newCell.height() * 3), newCell);
    EXPECT_NE(draw->BackBuffer.copy(newCellRect), before.copy(newCellRect));

    // A resize re-renders the whole picture in the new layout.
    draw->resize(draw->width() + newCell.width() * 40, draw->height() + newCell.height() * 20);
    QCoreApplication::processEvents();
    EXPECT_EQ(draw->BackBuffer.copy(0, 0, 80 * newCell.width() + 1, 40 * newCell.height() + 1),
              referencePicture().copy(0, 0, 80 * newCell.width() + 1, 40 * newCell.height() + 1));

    // Cancelling leaves everything, and the next opening is preset to the font confirmed.
    const QFont current = draw->drawingFont();
    onModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFontDialog*>(modal);
        preset = dialog->currentFont();
        dialog->setCurrentFont(QFont(QStringLiteral("DejaVu Serif"), 9));
        dialog->reject();
    });
    clickWidget(options->fontbtn);
    EXPECT_EQ(QFontInfo(preset).family(), "DejaVu Sans Mono");
    EXPECT_EQ(draw->drawingFont(), current);
    EXPECT_EQ(options->fontsample->font(), current);
}

TEST_F(OptionsWindow, CharacterBoxAlwaysHoldsOneCharacter)
{
    options->charbox->setFocus();
    options->charbox->end(false);
    QTest::keyClicks(options->charbox, "b");
    EXPECT_EQ(options->charbox->text(), "#");
    QTest::keyClick(options->charbox, Qt::Key_Backspace);
    EXPECT_EQ(options->charbox->text(), " ");
    clickCell(1, 1);
    EXPECT_EQ(draw->Grid.at(1, 1).ch, ' ');
    EXPECT_EQ(draw->Grid.at(1, 1).fg, 8);
}

TEST_F(OptionsWindow, ClearDrawingResetsThePictureOnly)
{
    clickWidget(options->inversebtn);
    clickWidget(options->back(10));
    clickWidget(options->setback);
    for (int i = 1; i <= 20; ++i) clickCell(i, i);
    const QString status = options->status->text();
    acceptColor(QColor(1, 2, 3));
    clickWidget(options->BackColorSwatch);
    const QFont font = draw->drawingFont();

    clickWidget(options->Button4);
    EXPECT_EQ(draw->Grid, opaltint::Grid());
    EXPECT_EQ(draw->BackBuffer, referencePicture());
    EXPECT_EQ(options->FGIndex, 16);
    EXPECT_EQ(options->BGIndex, 10);
    EXPECT_EQ(options->BackIndex, 10);
    EXPECT_EQ(options->inversebtn->text(), "Inverse (on)");
    EXPECT_EQ(options->status->text(), status);
    EXPECT_EQ(draw->backgroundColor(), QColor(1, 2, 3));
    EXPECT_EQ(draw->drawingFont(), font);
}
