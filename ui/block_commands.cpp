// The block commands.
#include "ui/block_commands.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>

#include "document/document.h"
#include "document/shared_brush.h"
#include "io/cell_clipboard.h"
#include "io/export_text.h"
#include "io/import_text.h"
#include "io/paste_text.h"
#include "model/charset.h"
#include "tools/select_tool.h"
#include "tools/tool_box.h"
#include "ui/application.h"
#include "ui/byte_text.h"

using opaltint::Block;

namespace {

const QString kCaption = QStringLiteral("OpalTint");
const QString kMimeType =
    QString::fromLatin1(opaltint::kCellClipboardMimeType.data(), qsizetype(opaltint::kCellClipboardMimeType.size()));

QString sizeOf(const Block& block) { return QStringLiteral("%1 x %2").arg(block.width()).arg(block.height()); }

}  // namespace

QMimeData* blockMimeData(const Block& block, int backIndex)
{
    auto* data = new QMimeData;
    const std::string cells = opaltint::writeCellClipboard(block);
    data->setData(kMimeType, QByteArray(cells.data(), qsizetype(cells.size())));
    const auto text = opaltint::exportText(block.cells(), block.width(), block.height(), backIndex);
    if (text) data->setText(textOfBytes(*text));
    return data;
}

BlockCommands::BlockCommands(opaltint::ToolContext& context, opaltint::ToolBox& tools, QWidget* window)
    : QObject(window), context_(context), tools_(tools), selectTool_(tools.selectTool()), window_(window)
{
    needBlock_ << addAction("cutAction", tr("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X), &BlockCommands::cut);
    needBlock_ << addAction("copyAction", tr("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C), &BlockCommands::copy);
    addAction("pasteAction", tr("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V), &BlockCommands::paste);
    addAction("pasteTextAction", tr("Paste Te&xt"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V),
              &BlockCommands::pasteText);
    needBlock_ << addAction("deleteAction", tr("&Delete"), QKeySequence(Qt::Key_Delete),
                            &BlockCommands::deleteSelection);
    addAction("selectAllAction", tr("Select &All"), QKeySequence(Qt::CTRL | Qt::Key_A), &BlockCommands::selectAll);
    needBlock_ << addAction("flipHorizontalAction", tr("Flip Hori&zontal"), {}, &BlockCommands::flipHorizontal);
    needBlock_ << addAction("flipVerticalAction", tr("Flip &Vertical"), {}, &BlockCommands::flipVertical);
    transparentBlanksAction_ = addAction("transparentBlanksAction", tr("Transparent &Blanks"), {}, nullptr);
    transparentBlanksAction_->setCheckable(true);
    connect(transparentBlanksAction_, &QAction::toggled, this,
            [this](bool on) { selectTool_.setBlanks(on ? opaltint::Blanks::Transparent : opaltint::Blanks::Cover); });

    connect(&selectTool_, &opaltint::SelectTool::selectionChanged, this, &BlockCommands::showActionsEnabled);
    showActionsEnabled();
}

QAction* BlockCommands::addAction(const char* name, const QString& text, const QKeySequence& keys,
                                  void (BlockCommands::*command)())
{
    auto* action = new QAction(text, window_);
    action->setObjectName(QLatin1String(name));
    if (!keys.isEmpty()) action->setShortcut(keys);
    if (command) connect(action, &QAction::triggered, this, [this, command] { guarded([&] { (this->*command)(); }); });
    actions_ << action;
    return action;
}

void BlockCommands::addToEditMenu(QMenu* menu, QAction* before) const
{
    auto find = [this](const char* name) { return window_->findChild<QAction*>(QLatin1String(name)); };
    for (const char* name : {"cutAction", "copyAction", "pasteAction", "pasteTextAction", "deleteAction"})
        menu->insertAction(before, find(name));
    menu->insertSeparator(before);
    menu->insertAction(before, find("selectAllAction"));
    menu->insertSeparator(before);
    for (const char* name : {"flipHorizontalAction", "flipVerticalAction", "transparentBlanksAction"})
        menu->insertAction(before, find(name));
    menu->insertSeparator(before);
}

void BlockCommands::showActionsEnabled()
{
    const bool chosen = selectTool_.isFloating() || selectTool_.selection();
    for (QAction* action : needBlock_) action->setEnabled(chosen);
}

std::optional<Block> BlockCommands::chosenBlock() const
{
    if (const Block* floating = selectTool_.floatingBlock()) return *floating;
    if (const auto& selection = selectTool_.selection()) return Block::copyFrom(context_.document.grid(), *selection);
    return std::nullopt;
}

void BlockCommands::refuse(const QString& text) const { showMessageBox(text, kCaption); }

void BlockCommands::copy()
{
    const std::optional<Block> block = chosenBlock();
    if (!block) return;
    QMimeData* data = blockMimeData(*block, context_.brush.get().backIndex());
    const bool withText = data->hasText();
    QGuiApplication::clipboard()->setMimeData(data);
    context_.showMessage(withText ? tr("Copied %1 cells").arg(sizeOf(*block))
                                  : tr("Copied %1 cells, with no text form: %2")
                                        .arg(sizeOf(*block), QString::fromUtf8(opaltint::kSanityCheckFailed)));
}

void BlockCommands::cut()
{
    copy();
    eraseChosen(tr("Cut"));
}

void BlockCommands::deleteSelection() { eraseChosen(tr("Delete")); }

// The floating block is dropped; the selection's cells become blanks on the brush background.
void BlockCommands::eraseChosen(const QString& stepName)
{
    if (selectTool_.isFloating()) {
        selectTool_.dropFloating();
        return;
    }
    const auto& selection = selectTool_.selection();
    if (!selection) return;
    const opaltint::Brush& brush = context_.brush.get();
    context_.document.paint(
        opaltint::rectangleArea({selection->left, selection->top}, {selection->right, selection->bottom}),
        opaltint::Cell{brush.foreground(), brush.background(), opaltint::kBlankChar}, stepName);
}

void BlockCommands::selectAll()
{
    tools_.choose(&selectTool_);
    selectTool_.putDown();
    selectTool_.select(opaltint::kWholeGrid);
}

void BlockCommands::flipHorizontal() { selectTool_.flipHorizontal(); }

void BlockCommands::flipVertical() { selectTool_.flipVertical(); }

void BlockCommands::floatBlock(Block block, const QString& stepName, const QString& message)
{
    tools_.choose(&selectTool_);
    selectTool_.startFloating(std::move(block), stepName);
    context_.showMessage(message + tr(": arrows or drag to move, Enter to put down, Escape to drop"));
}

void BlockCommands::paste()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data && data->hasFormat(kMimeType)) {
        const QByteArray bytes = data->data(kMimeType);
        std::optional<Block> block;
        try {
            block = opaltint::readCellClipboard(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        } catch (const opaltint::CellClipboardError& failure) {
            refuse(tr("The cells on the clipboard cannot be pasted: %1").arg(QString::fromUtf8(failure.what())));
            return;
        }
        const QString message = tr("Pasted %1 cells").arg(sizeOf(*block));
        floatBlock(std::move(*block), tr("Paste"), message);
        return;
    }
    if (data && data->hasText()) {
        pasteTextAs(tr("Paste"));
        return;
    }
    context_.showMessage(tr("The clipboard holds nothing to paste"));
}

void BlockCommands::pasteText() { pasteTextAs(tr("Paste Text")); }

void BlockCommands::pasteTextAs(const QString& stepName)
{
    const QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty()) {
        context_.showMessage(tr("The clipboard holds no text"));
        return;
    }
    const QByteArray utf8 = text.toUtf8();
    const std::string_view utf8View(utf8.constData(), std::size_t(utf8.size()));
    std::size_t bad = 0;
    const auto bytes = opaltint::bytesFromUtf8(utf8View, &bad);
    if (!bytes) {
        // Counted in the text's characters, as the receiver would count its bytes.
        const std::size_t offset = opaltint::bytesFromUtf8(utf8View.substr(0, bad))->size();
        const char32_t character = QString::fromUtf8(utf8.mid(qsizetype(bad), 4)).toUcs4().value(0);
        const QString code = QString::number(uint(character), 16).toUpper().rightJustified(4, QLatin1Char('0'));
        refuse(tr("The text cannot be pasted: byte %1: U+%2 is a character no picture cell can hold")
                   .arg(offset)
                   .arg(code));
        return;
    }
    const opaltint::Brush& brush = context_.brush.get();
    std::optional<opaltint::PastedText> pasted;
    try {
        pasted = opaltint::pastedText(*bytes, brush.backIndex(), brush.cell());
    } catch (const opaltint::ImportError& failure) {
        refuse(tr("The text cannot be pasted: %1").arg(QString::fromUtf8(failure.what())));
        return;
    }
    if (!pasted) {
        context_.showMessage(tr("The text holds no cells to paste"));
        return;
    }
    QString message = tr("Pasted %1 cells of text").arg(sizeOf(pasted->block));
    if (pasted->cutOff) message += tr(", cut to %1 x %2").arg(opaltint::kColumns).arg(opaltint::kRows);
    floatBlock(std::move(pasted->block), stepName, message);
}
