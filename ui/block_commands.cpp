// The block commands.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/block_commands.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "document/document.h"
#include "document/shared_brush.h"
#include "io/cell_clipboard.h"
#include "io/export_text.h"
#include "io/import_text.h"
#include "io/paste_text.h"
#include "messages/io_messages.h"
#include "model/charset.h"
#include "tools/select_tool.h"
#include "tools/tool_box.h"
#include "ui/application.h"
#include "ui/byte_text.h"
#include "ui/commands.h"

namespace opaltint {

namespace {

// The length is passed along, so the characters need not end in a null.
const QString kMimeType = QString::fromLatin1(kCellClipboardMimeType.data(), qsizetype(kCellClipboardMimeType.size()));

QString sizeOf(const Block& block) { return QStringLiteral("%1 x %2").arg(block.width()).arg(block.height()); }

}  // namespace

// The caller owns the returned object until it hands it on, as copy() does to the clipboard. When
// exportText() gives nothing, no text is set, and hasText() on the result tells the caller so.
QMimeData* blockMimeData(const Block& block, int backIndex)
{
    auto* data = new QMimeData;
    const std::string cells = writeCellClipboard(block);
    data->setData(kMimeType, QByteArray(cells.data(), qsizetype(cells.size())));
    const auto text = exportText(block.cells(), block.width(), block.height(), backIndex);
    if (text) data->setText(textOfBytes(*text));
    return data;
}

BlockCommands::BlockCommands(ToolContext& context, ToolBox& tools, CommandTable& commands, QObject* parent)
    : QObject(parent), context_(context), tools_(tools), selectTool_(tools.selectTool())
{
    struct Row {
        const char* name;
        QString text;
        QKeySequence key;
        MenuPart part;
        void (BlockCommands::*command)();
        bool needsBlock;
    };
    using Part = MenuPart;
    // The last column decides whether a command is disabled without a block. Paste, Paste Text and
    // Select All can start without one, and the two pastes report an unusable clipboard
    // themselves.
    const Row rows[] = {
        {"cutAction", tr("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X), Part::EditClipboard, &BlockCommands::cut, true},
        {"copyAction", tr("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C), Part::EditClipboard, &BlockCommands::copy,
         true},
        {"pasteAction", tr("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V), Part::EditClipboard, &BlockCommands::paste,
         false},
        {"pasteTextAction", tr("Paste Te&xt"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), Part::EditClipboard,
         &BlockCommands::pasteText, false},
        {"deleteAction", tr("&Delete"), QKeySequence(Qt::Key_Delete), Part::EditClipboard,
         &BlockCommands::deleteSelection, true},
        {"selectAllAction", tr("Select &All"), QKeySequence(Qt::CTRL | Qt::Key_A), Part::EditSelectAll,
         &BlockCommands::selectAll, false},
        {"flipHorizontalAction", tr("Flip Hori&zontal"), {}, Part::EditBlock, &BlockCommands::flipHorizontal, true},
        {"flipVerticalAction", tr("Flip &Vertical"), {}, Part::EditBlock, &BlockCommands::flipVertical, true},
    };
    for (const Row& row : rows) {
        // The run function copies the member pointer out of the row, because the rows are gone
        // once the constructor returns while the command is called much later.
        Command command{.name = row.name,
                        .text = row.text,
                        .keys = row.key.isEmpty() ? QList<QKeySequence>{} : QList<QKeySequence>{row.key},
                        .part = row.part,
                        .run = [this, c = row.command] { (this->*c)(); },
                        .follows = Follows::Selection};
        if (row.needsBlock) command.enabledWhen = [this] { return hasChosenBlock(); };
        commands.add(std::move(command));
    }
    commands.add({.name = "transparentBlanksAction",
                  .text = tr("Transparent &Blanks"),
                  .part = Part::EditBlock,
                  .checkedWhen = [this] { return selectTool_.blanks() == Blanks::Transparent; },
                  .setOn = [this](bool on) { selectTool_.setBlanks(on ? Blanks::Transparent : Blanks::Cover); },
                  .follows = Follows::Selection});
    // The rows added above follow the selection, and this refresh is what brings their enabled and
    // checked states up to date when it changes.
    connect(&selectTool_, &SelectTool::selectionChanged, &commands,
            [&commands] { commands.refresh(Follows::Selection); });
    // How to move a floating block says nothing true once it is put down or dropped.
    connect(&selectTool_, &SelectTool::selectionChanged, this, [this] {
        if (selectTool_.isFloating() || floatingHint_.isEmpty()) return;
        context_.withdrawMessage(floatingHint_);
        floatingHint_.clear();
    });
}

bool BlockCommands::hasChosenBlock() const { return selectTool_.isFloating() || selectTool_.selection(); }

// A floating block comes first, and the document is then not read. The result is a copy, so
// erasing the cells afterwards, as cut() does, leaves it intact.
std::optional<Block> BlockCommands::chosenBlock() const
{
    if (const Block* floating = selectTool_.floatingBlock()) return *floating;
    if (const auto& selection = selectTool_.selection()) return Block::copyFrom(context_.document.grid(), *selection);
    return std::nullopt;
}

void BlockCommands::refuse(const QString& text) const { showMessageBox(text, kProgramName); }

void BlockCommands::copy()
{
    const std::optional<Block> block = chosenBlock();
    if (!block) return;
    QMimeData* data = blockMimeData(*block, context_.brush.get().backIndex());
    // Asked before setMimeData(), which gives the object to the clipboard; data must not be used
    // after that.
    const bool withText = data->hasText();
    QGuiApplication::clipboard()->setMimeData(data);
    context_.showMessage(
        withText ? tr("Copied %1 cells").arg(sizeOf(*block))
                 : tr("Copied %1 cells, with no text form: %2").arg(sizeOf(*block), sanityCheckFailedText()));
}

void BlockCommands::cut()
{
    // The copy has to come first, since eraseChosen() drops the floating block or blanks the cells
    // that copy() reads. With nothing chosen, both do nothing.
    copy();
    eraseChosen(tr("Cut"));
}

void BlockCommands::deleteSelection() { eraseChosen(tr("Delete")); }

// The floating block is dropped; the selection's cells become blanks on the brush background.
void BlockCommands::eraseChosen(const QString& stepName)
{
    // Dropping a floating block paints nothing here, so stepName goes unused in this case.
    if (selectTool_.isFloating()) {
        selectTool_.dropFloating();
        return;
    }
    const auto& selection = selectTool_.selection();
    if (!selection) return;
    // Blanks take both brush colours, so the erased area shows the brush background and not a
    // fixed colour.
    const Brush& brush = context_.brush.get();
    context_.document.paint(rectangleArea({selection->left, selection->top}, {selection->right, selection->bottom}),
                            Cell{brush.foreground(), brush.background(), kBlankChar}, stepName);
}

void BlockCommands::selectAll()
{
    tools_.choose(&selectTool_);
    // A floating block is put down before the selection is replaced by the whole grid.
    selectTool_.putDown();
    selectTool_.select(kWholeGrid);
}

void BlockCommands::flipHorizontal() { selectTool_.flipHorizontal(); }

void BlockCommands::flipVertical() { selectTool_.flipVertical(); }

// The hint is stored after startFloating(), so a selectionChanged sent during the calls above it
// can withdraw an earlier block's hint but not this one. It must equal the text shown, because
// withdrawing a message goes by its text.
void BlockCommands::floatBlock(Block block, const QString& stepName, const QString& message)
{
    tools_.choose(&selectTool_);
    selectTool_.startFloating(std::move(block), stepName);
    floatingHint_ = message + tr(": arrows or drag to move, Enter to put down, Escape to drop");
    context_.showMessage(floatingHint_);
}

// The private type is preferred because it holds the exact cells. If its data cannot be read, the
// paste ends with a message box and does not fall back to the text beside it.
void BlockCommands::paste()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data && data->hasFormat(kMimeType)) {
        const QByteArray bytes = data->data(kMimeType);
        std::optional<Block> block;
        try {
            block = readCellClipboard(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        } catch (const CellClipboardError& failure) {
            refuse(tr("The cells on the clipboard cannot be pasted: %1").arg(cellClipboardErrorText(failure)));
            return;
        }
        // The size is read before the block is moved from in the next call.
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
    pasteTextOf(text, stepName);
}

// Text passes two checks before it floats: its characters must convert to cell bytes, and those
// bytes must then parse as a picture. A failure of either opens a message box and leaves the
// current tool and any floating block as they were.
void BlockCommands::pasteTextOf(const QString& text, const QString& stepName)
{
    const QByteArray utf8 = text.toUtf8();
    const std::string_view utf8View(utf8.constData(), std::size_t(utf8.size()));
    // Receives the position of the first character that does not convert, counted in UTF-8 bytes.
    // The part before it therefore converts, which is why the result for that prefix is used below
    // without a test.
    std::size_t bad = 0;
    const auto bytes = bytesFromUtf8(utf8View, &bad);
    if (!bytes) {
        // Counted in the text's characters, as the receiver would count its bytes.
        const std::size_t offset = bytesFromUtf8(utf8View.substr(0, bad))->size();
        // Four bytes are the longest UTF-8 sequence, so this slice holds the whole character and
        // perhaps part of what follows; value(0) takes just the first. For U+20AC, which is three
        // bytes, the fourth belongs to the next character and is ignored.
        const char32_t character = QString::fromUtf8(utf8.mid(qsizetype(bad), 4)).toUcs4().value(0);
        // At least four hexadecimal digits, as code points are usually written: 0x3A9 gives 03A9,
        // while 0x1F600 keeps its five digits.
        const QString code = QString::number(uint(character), 16).toUpper().rightJustified(4, QLatin1Char('0'));
        refuse(tr("The text cannot be pasted: byte %1: U+%2 is a character no picture cell can hold")
                   .arg(offset)
                   .arg(code));
        return;
    }
    const Brush& brush = context_.brush.get();
    std::optional<PastedText> pasted;
    try {
        // The brush supplies the background index and the cell that the text is read with, so the
        // same text can give other cells under another brush.
        pasted = pastedText(*bytes, brush.backIndex(), brush.cell());
    } catch (const ImportError& failure) {
        refuse(tr("The text cannot be pasted: %1").arg(importErrorText(failure)));
        return;
    }
    // Text without cells is no error, so it gets a status message instead of a box.
    if (!pasted) {
        context_.showMessage(tr("The text holds no cells to paste"));
        return;
    }
    // Like the size in paste(), this is read before the block is moved away. When the text was cut
    // off, the grid's full size is added to the message.
    QString message = tr("Pasted %1 cells of text").arg(sizeOf(pasted->block));
    if (pasted->cutOff) message += tr(", cut to %1 x %2").arg(kColumns).arg(kRows);
    floatBlock(std::move(pasted->block), stepName, message);
}

}  // namespace opaltint
