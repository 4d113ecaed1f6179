// The editor's wiring and its commands.
#include "ui/editor.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStandardPaths>
#include <QToolBar>

#include "io/copy_report.h"
#include "io/export_text.h"
#include "ui/application.h"
#include "ui/block_commands.h"
#include "ui/byte_text.h"
#include "ui/canvas.h"
#include "ui/characters_window.h"
#include "ui/copy_parts_window.h"
#include "ui/draw_window.h"
#include "ui/file_commands.h"
#include "ui/options_window.h"
#include "ui/recovery_prompt.h"
#include "ui/tool_icons.h"
#include "ui/window_places.h"

Editor::Editor(const QString& recoveryFolder) : toolContext_{document_, brush_}, tools_(toolContext_)
{
    drawWindow_ = std::make_unique<DrawWindow>(document_, brush_);
    optionsWindow_ = std::make_unique<OptionsWindow>(brush_);
    recoveryKeeper_ = std::make_unique<opaltint::RecoveryKeeper>(document_, recoveryFolder);
    connect(recoveryKeeper_.get(), &opaltint::RecoveryKeeper::writeFailed, this, [this](const QString& reason) {
        drawWindow_->showMessage(RecoveryPrompt::copyNotWritten(reason));
    });
    fileCommands_ = new FileCommands(document_, *recoveryKeeper_, *drawWindow_, *optionsWindow_);
    recoveryPrompt_ = new RecoveryPrompt(document_, *recoveryKeeper_, *fileCommands_, *drawWindow_, recoveryFolder);
    toolContext_.reportStatus = [this](const QString& text) { optionsWindow_->setStatusText(text); };
    toolContext_.showMessage = [this](const QString& text) { drawWindow_->showMessage(text); };
    drawWindow_->canvas()->setTool(tools_.current());
    drawWindow_->setCloseGuard([this] {
        if (!fileCommands_->maySetPictureAside()) return false;
        rememberWindowPlaces(*optionsWindow_, *drawWindow_);
        return true;
    });

    OptionsWindow* options = optionsWindow_.get();
    connect(options, &OptionsWindow::copyToClipRequested, this, &Editor::copyToClipboard);
    connect(options, &OptionsWindow::clearRequested, this, &Editor::clearDrawing);
    connect(options, &OptionsWindow::saveRequested, fileCommands_, [this] { fileCommands_->saveAs(false); });
    connect(options, &OptionsWindow::loadRequested, fileCommands_, &FileCommands::openDrawing);
    connect(options, &OptionsWindow::backColorChosen, drawWindow_->canvas(), &Canvas::setBackColor);
    connect(options, &OptionsWindow::fontChosen, drawWindow_.get(), &DrawWindow::setDrawingFont);

    createActions();
    createMenus();
    createZoomActions();
    createTools();
    createBlockCommands();
}

QString Editor::defaultRecoveryFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recovery");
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
    FileCommands* files = fileCommands_;
    addCommand("openAction", tr("&Open..."), {QKeySequence::Open}, [files] { files->openDrawing(); });
    addCommand("saveAction", tr("&Save"), {QKeySequence::Save}, [files] { files->save(); });
    addCommand("saveAsAction", tr("Save &As..."), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
               [files] { files->saveAs(); });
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
    QMenu* recent = file->addMenu(tr("Open &Recent"));
    recent->setObjectName(QStringLiteral("recentMenu"));
    fileCommands_->showRecentFilesIn(recent);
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
