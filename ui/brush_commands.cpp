// The brush commands.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/brush_commands.h"

#include <QCoreApplication>
#include <QSettings>
#include <memory>

#include "document/shared_brush.h"
#include "ui/commands.h"
#include "ui/draw_window.h"
#include "ui/palette_bar.h"
#include "ui/swatch.h"

namespace opaltint {

namespace {

// The brush commands' texts, under their own name in the translations.
struct BrushCommands {
    // Gives the free functions here a tr() to call, as they have no QObject class to take one
    // from.
    Q_DECLARE_TR_FUNCTIONS(BrushCommands)
};

const QString kPaletteBarShownKey = QStringLiteral("view/paletteBar");

// Why the mode refuses a swap, in the colours' own names.
QString swapRefusal(const Brush& brush)
{
    // Meant for a brush whose canSwapColors() is false. The mode then tells which colour is in the
    // way: in the normal mode the bright foreground would become the background, in the inverse
    // mode the bright background would become the foreground.
    if (!brush.inverse())
        return BrushCommands::tr(
                   "No swap: in the normal mode a background cannot be bright, as %1 is; switch Inverse on first.")
            .arg(Swatch::foregroundName(brush.foreground()));
    return BrushCommands::tr(
               "No swap: in the inverse mode a foreground cannot be bright, as %1 is; switch Inverse off first.")
        .arg(Swatch::backgroundName(brush.background()));
}

}  // namespace

// The commands keep a reference to the brush and pointers to the window and its palette bar, so
// all three must live as long as the commands can run.
void addBrushCommands(CommandTable& commands, SharedBrush& brush, const SharedLook& look, DrawWindow& window)
{
    auto* bar = new PaletteBar(brush, look, &window);
    window.addToolBar(Qt::BottomToolBarArea, bar);
    // Hidden unless the setting says otherwise. The menu row's check mark asks isHidden(), which
    // follows this call even before the window is shown, when isVisible() would still be false.
    bar->setVisible(QSettings().value(kPaletteBarShownKey, false).toBool());

    DrawWindow* draw = &window;
    // Words about the brush go once it changes in another way: a swatch clicked, a cell's colours picked.
    struct BrushWords {
        QString text;
        Brush about;
    };
    // Shared by the slot below and the copies of tell inside the commands, which all outlive this
    // function.
    auto said = std::make_shared<BrushWords>();
    // The words stay while the brush equals the one they were said about. When a command changes
    // the brush, the change comes before tell() records the new brush, so a changed signal sent
    // during it withdraws the old words and not the ones about to be shown.
    QObject::connect(&brush, &SharedBrush::changed, draw, [&brush, draw, said] {
        if (brush.get() != said->about) draw->withdrawMessage(said->text);
    });
    const auto tell = [&brush, draw, said](const QString& text) {
        *said = {text, brush.get()};
        draw->showMessage(text);
    };
    // Returns the function a row runs, with its colour and direction fixed: step(false, -1) goes
    // one background back. The colour's name is read after the change, so the message names the
    // new colour.
    const auto step = [&brush, tell](bool foreground, int steps) {
        return [&brush, tell, foreground, steps] {
            brush.change([&](Brush& b) { foreground ? b.stepForeground(steps) : b.stepBackground(steps); });
            const Brush& now = brush.get();
            tell(foreground ? Swatch::foregroundName(now.foreground()) : Swatch::backgroundName(now.background()));
        };
    };
    const auto key = [](QKeyCombination combination) { return QList<QKeySequence>{QKeySequence(combination)}; };
    using Part = MenuPart;
    // The Tools menu has a letter left for none of them; their keys reach them.
    const Command rows[] = {
        {.name = "nextForegroundAction",
         .text = BrushCommands::tr("Next Foreground"),
         .keys = key(QKeyCombination(Qt::Key_F11)),
         .part = Part::ToolsBrush,
         .run = step(true, 1)},
        {.name = "previousForegroundAction",
         .text = BrushCommands::tr("Previous Foreground"),
         .keys = key(Qt::SHIFT | Qt::Key_F11),
         .part = Part::ToolsBrush,
         .run = step(true, -1)},
        {.name = "nextBackgroundAction",
         .text = BrushCommands::tr("Next Background"),
         .keys = key(QKeyCombination(Qt::Key_F12)),
         .part = Part::ToolsBrush,
         .run = step(false, 1)},
        {.name = "previousBackgroundAction",
         .text = BrushCommands::tr("Previous Background"),
         .keys = key(Qt::SHIFT | Qt::Key_F12),
         .part = Part::ToolsBrush,
         .run = step(false, -1)},
        {.name = "swapColorsAction",
         .text = BrushCommands::tr("Swap Foreground and Background"),
         .keys = key(Qt::ALT | Qt::Key_X),
         .part = Part::ToolsBrush,
         .run =
             [&brush, tell] {
                 // Tested when the command runs rather than by disabling it, so that pressing the
                 // key explains the refusal. The brush stays unchanged then.
                 if (!brush.get().canSwapColors()) {
                     tell(swapRefusal(brush.get()));
                     return;
                 }
                 brush.change([](Brush& b) { b.swapColors(); });
                 // Both names are read after the swap: red on blue is reported as blue on red.
                 tell(BrushCommands::tr("Swapped: %1 on %2")
                          .arg(Swatch::foregroundName(brush.get().foreground()),
                               Swatch::backgroundName(brush.get().background())));
             }},
        {.name = "paletteBarAction",
         .text = BrushCommands::tr("&Palette"),
         .part = Part::ViewWindows,
         .checkedWhen = [bar] { return !bar->isHidden(); },
         .setOn =
             [bar](bool on) {
                 bar->setVisible(on);
                 // Stored under the key read when the bar was made, so the next start shows the
                 // bar as this command left it.
                 QSettings().setValue(kPaletteBarShownKey, on);
             }},
    };
    for (const Command& row : rows) commands.add(row);
}

}  // namespace opaltint
