// The editor's wiring and its commands.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editor.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QScrollArea>
#include <QStandardPaths>
#include <QStatusBar>

#include "io/copy_report.h"
#include "io/export_text.h"
#include "messages/io_messages.h"
#include "ui/application.h"
#include "ui/block_commands.h"
#include "ui/brush_commands.h"
#include "ui/byte_text.h"
#include "ui/canvas.h"
#include "ui/cell_cursor.h"
#include "ui/character_sets_bar.h"
#include "ui/characters_window.h"
#include "ui/commands.h"
#include "ui/copy_parts_window.h"
#include "ui/draw_window.h"
#include "ui/file_commands.h"
#include "ui/import_commands.h"
#include "ui/kept_character_sets.h"
#include "ui/options_window.h"
#include "ui/problems_window.h"
#include "ui/recovery_prompt.h"
#include "ui/shortcuts_dialog.h"
#include "ui/show_as.h"
#include "ui/tool_commands.h"
#include "ui/window_places.h"

namespace opaltint {

// Joins the document, the brush and the look to the two main windows, the tools and the command
// table, then carries out the commands that belong to none of these alone. The constructor makes
// the windows first, since later parts take references to them, and lets each group of commands
// put its rows into the table before the menus are built from it. A command then runs from its
// row's function into a method here, which acts on the document or a window and reports through
// the drawing window. The side windows are made when first asked for. The destructor unhooks the
// canvas and the document before the members go.
Editor::Editor(const QString& recoveryFolder) : toolContext_{document_, brush_}, tools_(toolContext_)
{
    drawWindow_ = std::make_unique<DrawWindow>(document_, brush_, look_);
    optionsWindow_ = std::make_unique<OptionsWindow>(brush_, look_);
    recoveryKeeper_ = std::make_unique<RecoveryKeeper>(document_, recoveryFolder);
    connect(recoveryKeeper_.get(), &RecoveryKeeper::writeFailed, this,
            [this](const QString& reason) { drawWindow_->showMessage(RecoveryPrompt::copyNotWritten(reason)); });
    fileCommands_ = new FileCommands(document_, *recoveryKeeper_, *drawWindow_, *optionsWindow_);
    recoveryPrompt_ = new RecoveryPrompt(document_, *recoveryKeeper_, *fileCommands_, *drawWindow_, recoveryFolder);
    // These callbacks can be filled in only now, as the windows they write to did not exist when
    // the initializer list made the context. The first goes to the options window, the other two
    // to the drawing window's status bar.
    toolContext_.reportStatus = [this](const QString& text) { optionsWindow_->setStatusText(text); };
    toolContext_.showMessage = [this](const QString& text) { drawWindow_->showMessage(text); };
    toolContext_.withdrawMessage = [this](const QString& text) { drawWindow_->withdrawMessage(text); };
    drawWindow_->canvas()->setTool(tools_.current());
    // DrawWindow::closeEvent asks this first, and an answer of false keeps the window open. The
    // question about the picture must come before the rest: a refused close has to leave the
    // recovery copy where it is.
    drawWindow_->setCloseGuard([this] {
        if (!fileCommands_->maySetPictureAside()) return false;
        recoveryKeeper_->discard();  // the picture goes with the window: changes let go have no copy
        rememberWindowPlaces(*optionsWindow_, *drawWindow_);
        return true;
    });

    OptionsWindow* options = optionsWindow_.get();
    connect(options, &OptionsWindow::copyToClipRequested, this, &Editor::copyToClipboard);
    connect(options, &OptionsWindow::clearRequested, this, &Editor::clearDrawing);
    connect(options, &OptionsWindow::saveRequested, fileCommands_, [this] { fileCommands_->saveAs(false); });
    connect(options, &OptionsWindow::loadRequested, fileCommands_, &FileCommands::openDrawing);

    // The commands' rows in the order the list of shortcuts shows them.
    commands_ = std::make_unique<CommandTable>(*drawWindow_);
    fileCommands_->addCommands(*commands_);
    addCommands();
    addToolCommands(*commands_, tools_);
    addBrushCommands(*commands_, brush_, look_, *drawWindow_);
    showAs_ = new ShowAs(*drawWindow_->canvas(), *drawWindow_->statusBar(), *commands_, drawWindow_.get());
    Canvas* canvas = drawWindow_->canvas();
    // The select tool gets the image of a block through this function, so it needs no canvas of
    // its own.
    tools_.selectTool().setCellsImageFunction([canvas](const Block& block) { return canvas->cellsImage(block); });
    blockCommands_ = new BlockCommands(toolContext_, tools_, *commands_, drawWindow_.get());
    // What the select tool holds belongs to the picture before, so it is let go when another one
    // starts.
    connect(fileCommands_, &FileCommands::pictureStarted, this, [this] {
        tools_.selectTool().dropFloating();
        tools_.selectTool().clearSelection();
    });
    auto* imports = new ImportCommands(document_, brush_, *drawWindow_, *blockCommands_, *fileCommands_);
    imports->addCommands(*commands_);
    // Made before the bar that refers to it, and kept by the editor because the characters window
    // takes the same sets when it is first opened.
    characterSets_ = std::make_unique<KeptCharacterSets>();
    auto* setsBar = new CharacterSetsBar(
        *characterSets_, brush_, look_, *commands_, [canvas](unsigned char byte) { canvas->type(byte); },
        drawWindow_.get());
    cellCursor_ = new CellCursor(tools_, drawWindow_.get());
    canvas->setCellCursor(cellCursor_);
    connect(cellCursor_, &CellCursor::moved, drawWindow_.get(), [this, canvas](CellPosition cell) {
        // ensureVisible takes a point and a margin around it. With the whole cell size as the
        // margin, about half a cell shows beyond each edge, as far as the scroll range allows. A
        // cell 8 wide at x 80 has its centre at 83, so 75 to 91 is brought into view around the
        // cell's own 80 to 87.
        const QRect shown = canvas->cellRect(cell);
        drawWindow_->pictureArea()->ensureVisible(shown.center().x(), shown.center().y(), shown.width(),
                                                  shown.height());
    });
    // The hint on how to use the cursor shows with it and goes with it.
    const QString cursorHint = tr("Arrows move the cell cursor, Enter paints, Shift+arrows select, Escape hides it");
    // Both connections must use the very same text, since withdrawMessage clears the status bar
    // only if it still shows that text. A message that came later is left alone.
    connect(cellCursor_, &CellCursor::shownFirst, drawWindow_.get(),
            [this, cursorHint] { drawWindow_->showMessage(cursorHint); });
    connect(cellCursor_, &CellCursor::hidden, drawWindow_.get(),
            [this, cursorHint] { drawWindow_->withdrawMessage(cursorHint); });
    // Has to follow the calls above that add rows to the table.
    commands_->buildMenus();
    drawWindow_->addRowBar(setsBar);  // under the tools, when shown
    // The windows opened later get the shortcuts in showWindow instead, at their first showing.
    commands_->shareKeysWith(optionsWindow_.get());
    canvas->setCommands(commands_.get());
    // Covers only later changes of tool; the one current at start was set on the canvas above.
    connect(&tools_, &ToolBox::currentChanged, canvas, &Canvas::setTool);
    connect(&tools_, &ToolBox::optionsChanged, canvas,
            [this, canvas] { canvas->setMirrorGuide(tools_.options().mirror); });
}

QString Editor::defaultRecoveryFolder()
{
    // Qt builds this path from the organization and application names, so they must be set before
    // this is called. Nothing is created here, only the path is put together.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recovery");
}

Editor::~Editor()
{
    // The tools outlive neither window's use of them, and the history, which goes last, reports to neither.
    drawWindow_->canvas()->setTool(nullptr);
    // With null for signal and slot, every connection from this sender to the editor is cut,
    // whatever the signal. Connections to the command table or a window are not touched; Qt ends
    // those with their receiver.
    disconnect(document_.undoStack(), nullptr, this, nullptr);
    disconnect(&document_, nullptr, this, nullptr);
}

void Editor::show() { showWindowsInPlace(*optionsWindow_, *drawWindow_); }

// Edit > Undo and Redo name the step they take back or do again, and the zoom commands run only
// while they can change the zoom.
void Editor::addCommands()
{
    // The functions in the rows stay in the table after this method returns, so they capture these
    // pointers by value and not by reference.
    QUndoStack* stack = document_.undoStack();
    DrawWindow* draw = drawWindow_.get();
    using Part = MenuPart;
    const auto key = [](QKeyCombination combination) { return QList<QKeySequence>{QKeySequence(combination)}; };
    // The fields of a row must stand in the order in which Command declares them, as C++ demands
    // of designated initializers. A row whose state changes names its group in follows, which the
    // connections at the end of this method refresh. With a step called Paint on the stack, undo
    // reads "&Undo Paint"; with none it falls back to the plain name, without a space left at its
    // end.
    const Command rows[] = {
        {.name = "copyToClipAction",
         .text = tr("&Copy to Clip"),
         .keys = key(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
         .part = Part::FileCopy,
         .run = [this] { copyToClipboard(); }},
        {.name = "copyInPartsAction",
         .text = tr("Copy in &Parts..."),
         .part = Part::FileCopy,
         .run = [this] { showCopyInParts(); }},
        {.name = "quitAction",
         .text = tr("&Quit"),
         .keys = key(Qt::CTRL | Qt::Key_Q),
         .part = Part::FileQuit,
         .run = [this] { quit(); }},
        {.name = "undoAction",
         .text = tr("&Undo"),
         .keys = key(Qt::CTRL | Qt::Key_Z),
         .part = Part::EditUndo,
         .run = [this] { document_.undo(); },
         .enabledWhen = [stack] { return stack->canUndo(); },
         .textNow = [stack] { return stack->canUndo() ? tr("&Undo %1").arg(stack->undoText()) : tr("&Undo"); },
         .follows = Follows::History},
        {.name = "redoAction",
         .text = tr("&Redo"),
         .keys = {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
         .part = Part::EditUndo,
         .run = [this] { document_.redo(); },
         .enabledWhen = [stack] { return stack->canRedo(); },
         .textNow = [stack] { return stack->canRedo() ? tr("&Redo %1").arg(stack->redoText()) : tr("&Redo"); },
         .follows = Follows::History},
        {.name = "clearAction",
         .text = tr("C&lear Drawing"),
         .part = Part::EditClear,
         .run = [this] { clearDrawing(); }},
        {.name = "problemsAction",
         .text = tr("Probl&ems..."),
         .part = Part::EditCharacters,
         .run = [this] { showProblems(); }},
        {.name = "charactersAction",
         .text = tr("C&haracters..."),
         .part = Part::EditCharacters,
         .run = [this] { showCharacters(); }},
        {.name = "optionsWindowAction",
         .text = tr("Options &Window"),
         .part = Part::ViewWindows,
         .run = [this] { showWindow(optionsWindow_.get()); }},
        {.name = "shortcutsAction",
         .text = tr("&Keyboard Shortcuts"),
         .part = Part::HelpAbout,
         .run = [this] { showShortcuts(); }},
        {.name = "aboutAction", .text = tr("&About OpalTint"), .part = Part::HelpAbout, .run = [this] { showAbout(); }},
        {.name = "zoomInAction",
         .text = tr("Zoom &In"),
         .keys = {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
         .part = Part::ViewZoom,
         .run = [draw] { draw->zoomIn(); },
         .enabledWhen = [draw] { return draw->zoom() < kMaxZoom; },
         .follows = Follows::Zoom},
        {.name = "zoomOutAction",
         .text = tr("Zoom &Out"),
         .keys = key(Qt::CTRL | Qt::Key_Minus),
         .part = Part::ViewZoom,
         .run = [draw] { draw->zoomOut(); },
         .enabledWhen = [draw] { return draw->zoom() > kMinZoom; },
         .follows = Follows::Zoom},
        {.name = "actualSizeAction",
         .text = tr("&Actual Size"),
         .keys = key(Qt::CTRL | Qt::Key_0),
         .part = Part::ViewZoom,
         .run = [draw] { draw->setZoom(kActualSize); }},
        {.name = "fitToWindowAction",
         .text = tr("&Fit to Window"),
         .part = Part::ViewZoom,
         .run = [draw] { draw->fitToWindow(); }},
    };
    for (const Command& row : rows) commands_->add(row);
    // The grid of cell lines, one choice of how far apart; none at start.
    Canvas* canvas = draw->canvas();
    // The number is the spacing handed to the canvas, where 0 stands for no grid.
    const std::pair<const char*, std::pair<QString, int>> grids[] = {
        {"noGridAction", {tr("No &Grid"), 0}},
        {"gridEveryCellAction", {tr("Grid of Every &Cell"), 1}},
        {"gridEvery5Action", {tr("Grid of Every &5 Cells"), 5}},
        {"gridEvery10Action", {tr("Grid of Every 1&0 Cells"), 10}},
    };
    for (const auto& [name, grid] : grids) {
        // Copied for the two functions below, which outlive this loop. The check mark compares
        // with what the canvas says now, so no second record of the choice can drift from it: at
        // spacing 5 only gridEvery5Action is checked.
        const int spacing = grid.second;
        commands_->add({.name = name,
                        .text = grid.first,
                        .part = Part::ViewGrid,
                        .run = [canvas, spacing] { canvas->setGridSpacing(spacing); },
                        .checkedWhen = [canvas, spacing] { return canvas->gridSpacing() == spacing; },
                        .exclusive = true});
    }
    CommandTable* commands = commands_.get();
    // The stack's index moves when a step is added, undone or redone, so the names and states of
    // Undo and Redo are brought up to date after each.
    connect(stack, &QUndoStack::indexChanged, commands, [commands] { commands->refresh(Follows::History); });
    // DrawWindow passes on the canvas's own signal, so a zoom by the wheel refreshes these rows
    // just as a menu command does.
    connect(draw, &DrawWindow::zoomChanged, commands, [commands] { commands->refresh(Follows::Zoom); });
}

// Serves both the menu row and the options window's button.
void Editor::copyToClipboard()
{
    const auto text = exportText(document_.grid(), brush_.get().backIndex());
    // Without a text the method ends here, and the clipboard keeps what it held.
    if (!text) {
        showMessageBox(sanityCheckFailedText(), QStringLiteral("Opaltint"));
        return;
    }
    // The export is a string of bytes and the clipboard takes a QString, hence the conversion. The
    // report below is made from the bytes themselves.
    QGuiApplication::clipboard()->setText(textOfBytes(*text));
    drawWindow_->showMessage(copyReportOf(*text));
}

void Editor::clearDrawing() { document_.clearDrawing(); }

// Closes the window and does not end the program directly, so that the close guard is asked. If it
// agrees, closeEvent calls QCoreApplication::quit.
void Editor::quit() { drawWindow_->close(); }
void Editor::showShortcuts()
{
    QString rows;
    for (const CommandTable::KeyRow& row : commands_->keyRows()) {
        QStringList keys;
        for (const QKeySequence& k : row.keys) keys << k.toString(QKeySequence::NativeText);
        // The table is HTML, so a command's name is escaped. A command with several keys lists
        // them in one cell, parted by commas.
        rows += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>").arg(row.text.toHtmlEscaped(), keys.join(", "));
    }
    // Both values go in with one arg call, so a percent sign and digit inside the rows is not
    // taken for a place to fill.
    ShortcutsDialog box(QStringLiteral("<table cellspacing=6>%1</table><p>%2</p>")
                            .arg(rows,
                                 tr("With Paint or Select, the arrow keys move the cell cursor, Enter paints its "
                                    "cell with Paint, and Shift and the arrows select a block. Any other key "
                                    "typed in the picture becomes the brush character.")),
                        drawWindow_.get());
    // Blocks until the dialog is closed, which is why it can live on the stack.
    box.exec();
}

void Editor::showAbout()
{
    QMessageBox::about(drawWindow_.get(), tr("About OpalTint"),
                       tr("<b>OpalTint %1</b><p>An editor for colour text pictures: 80 x 40 character cells, "
                          "saved as drawing files and copied as percent-code text.</p>"
                          "<p>OpalTint is free software: you can redistribute it and/or modify it under the "
                          "terms of the GNU General Public License as published by the Free Software Foundation, "
                          "either version 3 of the License, or (at your option) any later version. It comes with "
                          "ABSOLUTELY NO WARRANTY.</p>")
                           .arg(QCoreApplication::applicationVersion()));
}

// What Copy to Clip tells: the size against the line limit of Copy in Parts, and the cells that
// the receiver will not show as they are.
QString Editor::copyReportOf(const std::string& text) const
{
    // The caveats are counted in the document's grid and not in the text, so the text must come
    // from the grid as it is now. The limit is read anew for each report and needs no
    // CopyPartsWindow to have been opened.
    return copyReportText(text, countCaveats(document_.grid()), CopyPartsWindow::lineLimit());
}

void Editor::showCopyInParts()
{
    // Later calls show the same window again. The connection is made together with it, as making
    // it at each call would report one copied part several times.
    if (copyPartsWindow_ == nullptr) {
        copyPartsWindow_ = new CopyPartsWindow(document_, brush_, drawWindow_.get());
        connect(copyPartsWindow_, &CopyPartsWindow::partCopied, drawWindow_.get(), &DrawWindow::showMessage);
    }
    showWindow(copyPartsWindow_);
}

void Editor::showProblems()
{
    if (problemsWindow_ == nullptr) problemsWindow_ = new ProblemsWindow(document_, brush_, tools_, drawWindow_.get());
    showWindow(problemsWindow_);
}

void Editor::showCharacters()
{
    // The window shares its sets with the character sets bar, through the same object.
    if (charactersWindow_ == nullptr) {
        charactersWindow_ = new CharactersWindow(brush_, look_, *characterSets_, drawWindow_.get());
    }
    showWindow(charactersWindow_);
}

// The shortcuts work in every window of the editor.
void Editor::showWindow(QWidget* window)
{
    // A window without actions is taken as one that has not been given the shortcuts yet, so they
    // are added once and not at every showing. A window that brings actions of its own would be
    // passed over here.
    if (window->actions().isEmpty()) commands_->shareKeysWith(window);
    window->show();
    // A window that is already open may lie behind others, where show alone changes nothing; it is
    // raised and then given the keyboard.
    window->raise();
    window->activateWindow();
}

}  // namespace opaltint
