// The editor's wiring and its commands.
#include "ui/editor.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>
#include <QToolBar>

#include "io/copy_report.h"
#include "io/drawing_file.h"
#include "io/export_text.h"
#include "ui/application.h"
#include "ui/block_commands.h"
#include "ui/byte_text.h"
#include "ui/canvas.h"
#include "ui/characters_window.h"
#include "ui/copy_parts_window.h"
#include "ui/draw_window.h"
#include "ui/options_window.h"
#include "ui/tool_icons.h"
#include "ui/window_places.h"

namespace {

const QString kDrawingFilter = QStringLiteral("OpalTint files (*.drw)");
const QString kDrawingSuffix = QStringLiteral("drw");
const QString kRecentFilesKey = QStringLiteral("recentFiles");
constexpr int kRecentFilesKept = 8;

QFileDialog* fileDialog(QWidget* parent, const QString& name, const QString& title, QFileDialog::AcceptMode mode)
{
    auto* dialog = new QFileDialog(parent, title, QString(), kDrawingFilter);
    dialog->setObjectName(name);
    dialog->setAcceptMode(mode);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setDefaultSuffix(kDrawingSuffix);
    return dialog;
}

// The name in a file dialog comes up selected once the dialog shows, so that a typed name replaces it.
void selectNameWhenShown(QFileDialog* dialog)
{
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (name) QTimer::singleShot(0, name, &QLineEdit::selectAll);
}

// Each dialog starts with the name last confirmed in it.
std::optional<QString> runFileDialog(QFileDialog* dialog, QString& lastName)
{
    if (!lastName.isEmpty()) {
        dialog->selectFile(lastName);
        selectNameWhenShown(dialog);
    }
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
    lastName = dialog->selectedFiles().constFirst();
    return lastName;
}

// A file that is not a drawing: its own box, or the run-time error box for a wrong digit, each with
// where and why as its details ("PATH:LINE:COLUMN: REASON", as the command-line check says it).
void showRefusedLoad(const QString& path, const opaltint::DrawingReadError& failure)
{
    const bool format = failure.kind == opaltint::DrawingReadError::Kind::Format;
    QMessageBox box(format ? QMessageBox::NoIcon : QMessageBox::Critical,
                    format ? QStringLiteral("OpalTint Error") : QGuiApplication::applicationDisplayName(),
                    format ? QString::fromUtf8(opaltint::kNotADrawing) : QString::fromUtf8(failure.what()) + '.',
                    QMessageBox::Ok);
    box.setDetailedText(QStringLiteral("%1:%2:%3: %4")
                            .arg(path)
                            .arg(failure.line)
                            .arg(failure.column)
                            .arg(QString::fromStdString(failure.reason)));
    box.exec();
}

}  // namespace

Editor::Editor(const QString& recoveryFolder) : toolContext_{document_, brush_}, tools_(toolContext_)
{
    drawWindow_ = std::make_unique<DrawWindow>(document_, brush_);
    optionsWindow_ = std::make_unique<OptionsWindow>(brush_);
    toolContext_.reportStatus = [this](const QString& text) { optionsWindow_->setStatusText(text); };
    toolContext_.showMessage = [this](const QString& text) { drawWindow_->showMessage(text); };
    drawWindow_->canvas()->setTool(tools_.current());
    drawWindow_->setCloseGuard([this] {
        if (!maySetPictureAside()) return false;
        rememberWindowPlaces(*optionsWindow_, *drawWindow_);
        return true;
    });

    OptionsWindow* options = optionsWindow_.get();
    connect(options, &OptionsWindow::copyToClipRequested, this, &Editor::copyToClipboard);
    connect(options, &OptionsWindow::clearRequested, this, &Editor::clearDrawing);
    connect(options, &OptionsWindow::saveRequested, this, [this] { saveAs(false); });
    connect(options, &OptionsWindow::loadRequested, this, &Editor::openDrawing);
    connect(options, &OptionsWindow::backColorChosen, drawWindow_->canvas(), &Canvas::setBackColor);
    connect(options, &OptionsWindow::fontChosen, drawWindow_.get(), &DrawWindow::setDrawingFont);

    createActions();
    createMenus();
    createZoomActions();
    createTools();
    createBlockCommands();
    keepRecoveryCopies(recoveryFolder);
}

Editor::~Editor()
{
    // The tools outlive neither window's use of them, and the history, which goes last, reports to neither.
    drawWindow_->canvas()->setTool(nullptr);
    disconnect(document_.undoStack(), nullptr, this, nullptr);
    disconnect(&document_, nullptr, this, nullptr);
}

void Editor::show() { showWindowsInPlace(*optionsWindow_, *drawWindow_); }

// Every command's keys work in both windows, and the list of shortcuts shows them all.
void Editor::shareAction(QAction* action)
{
    drawWindow_->addAction(action);
    optionsWindow_->addAction(action);
    actions_ << action;
}

QAction* Editor::addCommand(const QString& name, const QString& text, const QList<QKeySequence>& keys,
                            const std::function<void()>& command)
{
    auto* a = new QAction(text, drawWindow_.get());
    a->setObjectName(name);
    a->setShortcuts(keys);
    connect(a, &QAction::triggered, this, [command] { guarded(command); });
    shareAction(a);
    return a;
}

void Editor::createActions()
{
    addCommand("openAction", tr("&Open..."), {QKeySequence::Open}, [this] { openDrawing(); });
    addCommand("saveAction", tr("&Save"), {QKeySequence::Save}, [this] { save(); });
    addCommand("saveAsAction", tr("Save &As..."), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
               [this] { saveAs(); });
    addCommand("copyToClipAction", tr("&Copy to Clip"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
               [this] { copyToClipboard(); });
    addCommand("copyInPartsAction", tr("Copy in &Parts..."), {}, [this] { showCopyInParts(); });
    addCommand("quitAction", tr("&Quit"), {QKeySequence(Qt::CTRL | Qt::Key_Q)}, [this] { quit(); });

    QAction* undo =
        addCommand("undoAction", tr("&Undo"), {QKeySequence(Qt::CTRL | Qt::Key_Z)}, [this] { this->undo(); });
    QAction* redo = addCommand("redoAction", tr("&Redo"),
                               {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
                               [this] { this->redo(); });
    QUndoStack* stack = document_.undoStack();
    auto showUndoState = [undo, redo, stack] {
        undo->setEnabled(stack->canUndo());
        undo->setText(stack->canUndo() ? tr("&Undo %1").arg(stack->undoText()) : tr("&Undo"));
        redo->setEnabled(stack->canRedo());
        redo->setText(stack->canRedo() ? tr("&Redo %1").arg(stack->redoText()) : tr("&Redo"));
    };
    connect(stack, &QUndoStack::indexChanged, this, showUndoState);
    showUndoState();
    addCommand("clearAction", tr("C&lear Drawing"), {}, [this] { clearDrawing(); });
    addCommand("charactersAction", tr("C&haracters..."), {}, [this] { showCharacters(); });
    addCommand("optionsWindowAction", tr("Options &Window"), {}, [this] { showWindow(optionsWindow_.get()); });
    addCommand("shortcutsAction", tr("&Keyboard Shortcuts"), {}, [this] { showShortcuts(); });
    addCommand("aboutAction", tr("&About OpalTint"), {}, [this] { showAbout(); });
}

// View > Zoom In, Zoom Out, Actual Size and Fit to Window; in and out only while they can change the zoom.
void Editor::createZoomActions()
{
    DrawWindow* draw = drawWindow_.get();
    QAction* in = addCommand("zoomInAction", tr("Zoom &In"),
                             {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
                             [draw] { draw->zoomIn(); });
    QAction* out = addCommand("zoomOutAction", tr("Zoom &Out"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
                              [draw] { draw->zoomOut(); });
    QAction* actual = addCommand("actualSizeAction", tr("&Actual Size"), {QKeySequence(Qt::CTRL | Qt::Key_0)},
                                 [draw] { draw->setZoom(opaltint::kActualSize); });
    QAction* fit = addCommand("fitToWindowAction", tr("&Fit to Window"), {}, [draw] { draw->fitToWindow(); });
    auto showZoomLimits = [in, out](int zoom) {
        in->setEnabled(zoom < opaltint::kMaxZoom);
        out->setEnabled(zoom > opaltint::kMinZoom);
    };
    connect(draw, &DrawWindow::zoomChanged, this, showZoomLimits);
    showZoomLimits(draw->zoom());

    QMenu* view = draw->menuBar()->findChild<QMenu*>(QStringLiteral("viewMenu"));
    view->addSeparator();
    view->addActions({in, out, actual, fit});
}

void Editor::createMenus()
{
    auto find = [this](const char* name) { return drawWindow_->findChild<QAction*>(QLatin1String(name)); };
    QMenuBar* bar = drawWindow_->menuBar();
    QMenu* file = bar->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("fileMenu"));
    file->addAction(find("openAction"));
    recentMenu_ = file->addMenu(tr("Open &Recent"));
    recentMenu_->setObjectName(QStringLiteral("recentMenu"));
    connect(recentMenu_, &QMenu::aboutToShow, this, &Editor::fillRecentMenu);
    fillRecentMenu();
    file->addSeparator();
    file->addAction(find("saveAction"));
    file->addAction(find("saveAsAction"));
    file->addSeparator();
    file->addAction(find("copyToClipAction"));
    file->addAction(find("copyInPartsAction"));
    file->addSeparator();
    file->addAction(find("quitAction"));

    QMenu* edit = bar->addMenu(tr("&Edit"));
    edit->setObjectName(QStringLiteral("editMenu"));
    edit->addAction(find("undoAction"));
    edit->addAction(find("redoAction"));
    edit->addSeparator();
    edit->addAction(find("clearAction"));
    edit->addSeparator();
    edit->addAction(find("charactersAction"));

    QMenu* view = bar->addMenu(tr("&View"));
    view->setObjectName(QStringLiteral("viewMenu"));
    view->addAction(find("optionsWindowAction"));

    QMenu* help = bar->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("helpMenu"));
    help->addAction(find("shortcutsAction"));
    help->addAction(find("aboutAction"));
}

// The tool bar and the Tools menu: one checkable action per tool, the one in use checked, and the
// Mirror toggle. Their keys are F-keys, which typing never needs: a typed character stays the brush's.
void Editor::createTools()
{
    using Kind = opaltint::ToolBox::Kind;
    struct ToolAction {
        Kind kind;
        const char* objectName;
        QString text;
        Qt::Key key;
        ToolIcon icon;
    };
    const ToolAction toolActions[] = {
        {Kind::Paint, "paintToolAction", tr("&Paint"), Qt::Key_F2, ToolIcon::Paint},
        {Kind::Text, "textToolAction", tr("&Text"), Qt::Key_F3, ToolIcon::Text},
        {Kind::Line, "lineToolAction", tr("&Line"), Qt::Key_F4, ToolIcon::Line},
        {Kind::Rectangle, "rectangleToolAction", tr("&Rectangle"), Qt::Key_F5, ToolIcon::Rectangle},
        {Kind::FilledRectangle, "filledRectangleToolAction", tr("&Filled Rectangle"), Qt::Key_F6,
         ToolIcon::FilledRectangle},
        {Kind::Fill, "fillToolAction", tr("F&ill"), Qt::Key_F7, ToolIcon::Fill},
        {Kind::Pick, "pickToolAction", tr("Pic&k"), Qt::Key_F8, ToolIcon::Pick},
        {Kind::Select, "selectToolAction", tr("&Select"), Qt::Key_F10, ToolIcon::Select},
    };
    constexpr Qt::Key kMirrorKey = Qt::Key_F9;

    QMenu* menu = new QMenu(tr("&Tools"), drawWindow_.get());
    menu->setObjectName(QStringLiteral("toolsMenu"));
    QMenuBar* menus = drawWindow_->menuBar();
    QMenu* help = menus->findChild<QMenu*>(QStringLiteral("helpMenu"));
    menus->insertMenu(help ? help->menuAction() : nullptr, menu);
    auto* bar = new QToolBar(tr("Tools"), drawWindow_.get());
    bar->setObjectName(QStringLiteral("toolBar"));
    drawWindow_->addToolBar(Qt::TopToolBarArea, bar);

    auto addAction = [&](QAction* a, Qt::Key key) {
        a->setShortcut(QKeySequence(key));
        a->setToolTip(tr("%1 (%2)").arg(QString(a->text()).remove(QLatin1Char('&')),
                                        a->shortcut().toString(QKeySequence::NativeText)));
        a->setCheckable(true);
        shareAction(a);
        menu->addAction(a);
        bar->addAction(a);
    };
    auto* group = new QActionGroup(drawWindow_.get());
    for (const ToolAction& entry : toolActions) {
        opaltint::Tool* tool = tools_.tool(entry.kind);
        auto* a = new QAction(toolIcon(entry.icon), entry.text, group);
        a->setObjectName(QLatin1String(entry.objectName));
        a->setChecked(tool == tools_.current());
        addAction(a, entry.key);
        connect(a, &QAction::triggered, this, [this, tool] { tools_.choose(tool); });
        connect(&tools_, &opaltint::ToolBox::currentChanged, a, [a, tool](opaltint::Tool* now) {
            if (now == tool) a->setChecked(true);
        });
    }
    connect(&tools_, &opaltint::ToolBox::currentChanged, drawWindow_->canvas(), &Canvas::setTool);

    menu->addSeparator();
    bar->addSeparator();
    auto* mirror = new QAction(toolIcon(ToolIcon::Mirror), tr("&Mirror"), drawWindow_.get());
    mirror->setObjectName(QStringLiteral("mirrorAction"));
    addAction(mirror, kMirrorKey);
    connect(mirror, &QAction::toggled, &tools_, &opaltint::ToolBox::setMirror);
    connect(&tools_, &opaltint::ToolBox::mirrorChanged, mirror, &QAction::setChecked);
    connect(&tools_, &opaltint::ToolBox::mirrorChanged, drawWindow_->canvas(), &Canvas::setMirrorGuide);
}

void Editor::createBlockCommands()
{
    Canvas* canvas = drawWindow_->canvas();
    tools_.selectTool().setCellsImageFunction(
        [canvas](const opaltint::Block& block) { return canvas->cellsImage(block); });
    blockCommands_ = new BlockCommands(toolContext_, tools_, drawWindow_.get());
    for (QAction* a : blockCommands_->actions()) shareAction(a);
    QMenu* edit = drawWindow_->findChild<QMenu*>(QStringLiteral("editMenu"));
    blockCommands_->addToEditMenu(edit, drawWindow_->findChild<QAction*>(QStringLiteral("clearAction")));
}

void Editor::copyToClipboard()
{
    const auto text = opaltint::exportText(document_.grid(), brush_.get().backIndex());
    if (!text) {
        showMessageBox(QString::fromUtf8(opaltint::kSanityCheckFailed), QStringLiteral("Opaltint"));
        return;
    }
    QGuiApplication::clipboard()->setText(textOfBytes(*text));
    drawWindow_->showMessage(copyReportOf(*text));
}

void Editor::clearDrawing() { document_.clearDrawing(); }

void Editor::undo()
{
    document_.endEdit();
    document_.undoStack()->undo();
}

void Editor::redo()
{
    document_.endEdit();
    document_.undoStack()->redo();
}

void Editor::quit() { drawWindow_->close(); }

bool Editor::maySetPictureAside()
{
    document_.endEdit();
    if (!document_.isModified()) return true;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("OpalTint"),
                    tr("Do you want to save the changes to %1?").arg(document_.displayName()),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, drawWindow_.get());
    box.setObjectName(QStringLiteral("unsavedChangesQuestion"));
    box.setInformativeText(tr("Your changes are lost if you do not save them."));
    box.setDefaultButton(QMessageBox::Save);
    // Alt+D discards, as the keyboard expects of a button's underlined letter.
    QAbstractButton* discard = box.button(QMessageBox::Discard);
    if (!discard->text().contains(QLatin1Char('&'))) discard->setText(tr("&Discard"));
    switch (box.exec()) {
    case QMessageBox::Save:
        return save();
    case QMessageBox::Discard:
        recoveryKeeper_->discard();
        return true;
    default:
        return false;
    }
}

void Editor::openDrawing()
{
    if (!maySetPictureAside()) return;
    const auto path = runFileDialog(openDialog(), openName_);
    if (path) loadFrom(*path);
}

void Editor::openFile(const QString& path)
{
    // Before the question about unsaved work: a file that has gone opens nothing to set it aside for.
    if (!QFileInfo::exists(path)) {
        QStringList recent = recentFiles();
        if (recent.removeAll(path) > 0) {
            setRecentFiles(recent);
            showMessageBox(tr("%1 is no longer there, so it has left the recent files.").arg(path),
                           QStringLiteral("OpalTint"));
            return;
        }
    }
    if (!maySetPictureAside()) return;
    loadFrom(path);
}

void Editor::openAtStart(const QString& path)
{
    guarded([&] { loadFrom(path); });
}

// A file that is not a drawing gets its own box, with where and why as the details; any other
// failure goes to the run-time error box. Either way the picture stays as it was.
bool Editor::loadFrom(const QString& path)
{
    try {
        document_.open(path);
    } catch (const opaltint::DrawingReadError& failure) {
        // The box keeps its one plain sentence; where and why go to the status bar and its details.
        drawWindow_->showMessage(tr("%1, line %2, column %3: %4")
                                     .arg(QFileInfo(path).fileName())
                                     .arg(failure.line)
                                     .arg(failure.column)
                                     .arg(QString::fromStdString(failure.reason)));
        showRefusedLoad(path, failure);
        return false;
    }
    rememberRecent(path);
    return true;
}

// The file dialogs are made at their first use: making one takes longer than the rest of the start.
// Open: a typed name need not exist. Save: replaces without asking, as the options window always has.
QFileDialog* Editor::openDialog()
{
    if (openDialog_ == nullptr) {
        openDialog_ = fileDialog(optionsWindow_.get(), QStringLiteral("openDialog"),
                                 QStringLiteral("Open OpalTint File..."), QFileDialog::AcceptOpen);
        openDialog_->setFileMode(QFileDialog::AnyFile);
        if (!dialogFolder_.isEmpty()) openDialog_->setDirectory(dialogFolder_);
    }
    return openDialog_;
}

QFileDialog* Editor::saveDialog()
{
    if (saveDialog_ == nullptr) {
        saveDialog_ = fileDialog(optionsWindow_.get(), QStringLiteral("saveDialog"),
                                 QStringLiteral("Save OpalTint File.."), QFileDialog::AcceptSave);
        if (!dialogFolder_.isEmpty()) saveDialog_->setDirectory(dialogFolder_);
    }
    return saveDialog_;
}

void Editor::setDialogFolder(const QString& folder)
{
    dialogFolder_ = folder;
    for (QFileDialog* dialog : {openDialog_, saveDialog_})
        if (dialog != nullptr) dialog->setDirectory(folder);
}

bool Editor::save()
{
    if (document_.filePath().isEmpty()) return saveAs();
    if (!mayOverwriteChangedFile()) return false;
    return writeWith([this] { document_.save(); });
}

bool Editor::saveAs(bool confirmOverwrite)
{
    saveDialog()->setOption(QFileDialog::DontConfirmOverwrite, !confirmOverwrite);
    const auto path = runFileDialog(saveDialog(), saveName_);
    return path && writeWith([&] { document_.saveAs(*path); });
}

bool Editor::writeWith(const std::function<void()>& write)
{
    bool written = false;
    guarded([&] {
        write();
        written = true;
    });
    if (!written) return false;
    rememberRecent(document_.filePath());
    drawWindow_->showMessage(tr("Saved %1").arg(document_.displayName()));
    return true;
}

QStringList Editor::recentFiles() const { return QSettings().value(kRecentFilesKey).toStringList(); }

void Editor::rememberRecent(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList recent = recentFiles();
    recent.removeAll(absolute);
    recent.prepend(absolute);
    while (recent.size() > kRecentFilesKept) recent.removeLast();
    setRecentFiles(recent);
}

// The menu follows at once: a menu disabled while the list was empty never asks to be filled again.
void Editor::setRecentFiles(const QStringList& recent)
{
    QSettings().setValue(kRecentFilesKey, recent);
    fillRecentMenu();
}

void Editor::fillRecentMenu()
{
    recentMenu_->clear();
    const QStringList recent = recentFiles();
    for (const QString& path : recent) {
        QAction* a = recentMenu_->addAction(QFileInfo(path).fileName());
        a->setToolTip(path);
        a->setData(path);
        connect(a, &QAction::triggered, this, [this, path] { guarded([&] { openFile(path); }); });
    }
    recentMenu_->setEnabled(!recent.isEmpty());
}

void Editor::showShortcuts()
{
    QString rows;
    for (const QAction* a : actions_) {
        if (a->shortcuts().isEmpty()) continue;
        QStringList keys;
        for (const QKeySequence& k : a->shortcuts()) keys << k.toString(QKeySequence::NativeText);
        rows += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>")
                    .arg(QString(a->text()).remove(QLatin1Char('&')).toHtmlEscaped(), keys.join(QStringLiteral(", ")));
    }
    QMessageBox box(QMessageBox::NoIcon, tr("Keyboard Shortcuts"),
                    QStringLiteral("<table cellspacing=6>%1</table><p>%2</p>")
                        .arg(rows, tr("Any other key typed in the picture becomes the brush character.")),
                    QMessageBox::Ok, drawWindow_.get());
    box.setObjectName(QStringLiteral("shortcutsBox"));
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
    return QString::fromStdString(
        opaltint::copyReport(text, opaltint::countCaveats(document_.grid()), CopyPartsWindow::lineLimit()));
}

void Editor::showCopyInParts()
{
    if (copyPartsWindow_ == nullptr) {
        copyPartsWindow_ = new CopyPartsWindow(document_, brush_, drawWindow_.get());
        connect(copyPartsWindow_, &CopyPartsWindow::partCopied, drawWindow_.get(), &DrawWindow::showMessage);
    }
    showWindow(copyPartsWindow_);
}

void Editor::showCharacters()
{
    if (charactersWindow_ == nullptr) {
        charactersWindow_ = new CharactersWindow(brush_, drawWindow_->canvas()->drawingFont(), drawWindow_.get());
        connect(optionsWindow_.get(), &OptionsWindow::fontChosen, charactersWindow_, &CharactersWindow::setDrawingFont);
    }
    showWindow(charactersWindow_);
}

// The shortcuts work in every window of the editor.
void Editor::showWindow(QWidget* window)
{
    if (window->actions().isEmpty()) window->addActions(actions_);
    window->show();
    window->raise();
    window->activateWindow();
}
