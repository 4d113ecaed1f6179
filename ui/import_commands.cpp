// The import and export commands and the drawing window's drops.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/import_commands.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>

#include "document/document.h"
#include "document/local_path.h"
#include "document/shared_brush.h"
#include "io/export_terminal.h"
#include "io/file_access.h"
#include "io/import_ansi.h"
#include "messages/io_messages.h"
#include "render/cell_renderer.h"
#include "render/image_file.h"
#include "ui/application.h"
#include "ui/banner_dialog.h"
#include "ui/block_commands.h"
#include "ui/canvas.h"
#include "ui/commands.h"
#include "ui/draw_window.h"
#include "ui/file_commands.h"
#include "ui/file_dialog.h"
#include "ui/import_image_dialog.h"

namespace opaltint {

namespace {

constexpr int kDoubleSize = 2;

// "Imported art.ans" and, in brackets, what the import changed.
QString importMessage(const QString& what, const ImportReport& report)
{
    // An empty report text means there is nothing to add, so the message stays as it was, without
    // an empty pair of brackets after it.
    const QString changes = importReportText(report);
    return changes.isEmpty() ? what : ImportCommands::tr("%1 (%2)").arg(what, changes);
}

// The type that a typed name's extension asks for, as `render -o OUT` follows OUT's; the type
// chosen in the dialog for any other name, and for a PNG name when it chose a PNG already.
ExportType typeForName(const QString& path, ExportType chosen)
{
    // suffix() gives only what follows the last dot, and lower case makes the match ignore how it
    // was typed: "old.art.ANS" gives "ans" and is written as ANSI text even with a PNG type
    // chosen.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QStringLiteral("ans")) return ExportType::Ansi;
    if (suffix == QStringLiteral("html") || suffix == QStringLiteral("htm")) return ExportType::Html;
    // Both PNG types share one extension, so ".png" alone cannot tell them apart. With the web
    // page chosen, "a.png" becomes a plain PNG; with the double size chosen, it falls through to
    // the last line and stays double.
    if (suffix == QStringLiteral("png") && chosen != ExportType::Png2x) return ExportType::Png;
    return chosen;
}

// Used for dropped files only. It leaves out .txt, which the import dialog does offer, so a
// dropped text file is not read as ANSI art on the strength of its name.
bool isAnsiArt(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QStringLiteral("ans") || suffix == QStringLiteral("asc");
}

}  // namespace

// The drawing window is the parent and deletes this object. The other arguments are kept as
// references, so they must stay alive for as long as commands or drops can arrive.
ImportCommands::ImportCommands(Document& document, SharedBrush& brush, DrawWindow& draw, BlockCommands& blocks,
                               FileCommands& files)
    : QObject(&draw), document_(document), brush_(brush), draw_(draw), blocks_(blocks), files_(files)
{
    // Qt sends drag and drop events only to a widget that accepts drops; without this line the
    // event filter would never see one.
    draw_.setAcceptDrops(true);
    draw_.installEventFilter(this);
}

void ImportCommands::addCommands(CommandTable& commands)
{
    using Part = MenuPart;
    // Each run captures this object by pointer, so the commands may be run only while it lives.
    const Command rows[] = {
        {.name = "importImageAction",
         .text = tr("Import &Image..."),
         .part = Part::FileImport,
         .run = [this] { importImage(); }},
        {.name = "importAnsiAction",
         .text = tr("Import A&NSI..."),
         .part = Part::FileImport,
         .run = [this] { importAnsi(); }},
        {.name = "exportAction",
         .text = tr("&Export..."),
         .part = Part::FileImport,
         .run = [this] { exportPicture(); }},
        {.name = "bannerTextAction",
         .text = tr("&Banner Text..."),
         .part = Part::ToolsBanner,
         .run = [this] { bannerText(); }},
    };
    for (const Command& row : rows) commands.add(row);
}

void ImportCommands::refuse(const QString& text) const { showMessageBox(text, kProgramName); }

// The existing file chosen in the program's own dialog; empty for Cancel.
QString ImportCommands::chooseFile(const QString& title, const QStringList& filters)
{
    // The dialog is built anew for each import, so lastFolder_ is what carries the folder from one
    // to the next. It is not changed here but by the functions that take the chosen path, so
    // Cancel leaves it alone and a dropped file moves it too.
    QFileDialog dialog(&draw_, title, lastFolder_);
    setUpFileDialog(dialog, QFileDialog::AcceptOpen, filters);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return chosenFile(dialog).value_or(QString());
}

void ImportCommands::importImage()
{
    QStringList patterns;
    // The pattern list follows the image formats this Qt installation can read: "png" and "jpg"
    // would give "Images (*.png *.jpg)".
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    const QString path =
        chooseFile(tr("Import Image"), {tr("Images (%1)").arg(patterns.join(' ')), tr("All files (*)")});
    if (!path.isEmpty()) importImageFile(path);
}

// Shared by the menu command and by drops. Failure comes in two ways, a thrown FileError or a
// result marked as failed, and both must be dealt with before read.rgba is used.
void ImportCommands::importImageFile(const QString& path)
{
    // Set before the file is read, so that even after a refused file the next dialog opens in the
    // folder it came from.
    lastFolder_ = QFileInfo(path).absolutePath();
    ReadImage read;
    try {
        read = readImageFile(localPath(path));
    } catch (const FileError& failure) {
        refuse(tr("%1 cannot be imported: %2").arg(QFileInfo(path).fileName(), fileErrorText(failure)));
        return;
    }
    if (read.failed()) {
        const QString why = read.refused ? importRefusedText(*read.refused) : QString::fromStdString(read.failure);
        refuse(tr("%1 cannot be imported: %2").arg(QFileInfo(path).fileName(), why));
        return;
    }
    Canvas* canvas = draw_.canvas();
    // The dialog is given the shape of a cell as width over height: 8 by 16 device pixels gives
    // 0.5. The casts matter, since the same division in whole numbers would give 0.
    const QSize cell = CellRenderer(canvas->drawingFont()).deviceCellSize();
    ImportImageDialog dialog(
        read.rgba, double(cell.width()) / double(cell.height()),
        [canvas](const Block& block) { return canvas->cellsImage(block); }, &draw_);
    if (dialog.exec() != QDialog::Accepted) return;
    const ImportedCells& imported = dialog.imported();
    blocks_.floatBlock(imported.block, tr("Import Image"),
                       importMessage(tr("Imported %1").arg(QFileInfo(path).fileName()), imported.report));
}

void ImportCommands::importAnsi()
{
    const QString path =
        chooseFile(tr("Import ANSI"), {tr("ANSI art (*.ans *.asc)"), tr("Text (*.txt)"), tr("All files (*)")});
    if (!path.isEmpty()) importAnsiFile(path);
}

void ImportCommands::importAnsiFile(const QString& path)
{
    lastFolder_ = QFileInfo(path).absolutePath();
    const QString name = QFileInfo(path).fileName();
    try {
        // The namespace must be spelled out: inside this class the plain name finds the member
        // importAnsi(), which takes no arguments and hides the free function.
        const ImportedCells art = opaltint::importAnsi(readFile(localPath(path), kAnsiArtReadLimit));
        blocks_.floatBlock(art.block, tr("Import ANSI"), importMessage(tr("Imported %1").arg(name), art.report));
    } catch (const FileError& failure) {
        refuse(tr("%1 cannot be imported: %2").arg(name, fileErrorText(failure)));
    } catch (const ImportRefused& failure) {
        refuse(tr("%1 cannot be imported: %2").arg(name, importRefusedText(failure)));
    } catch (const std::exception& failure) {
        // The general handler has to stay last. Handlers are tried in order, and placed earlier it
        // would also take the more specific failures that derive from std::exception, losing their
        // own wording. As floatBlock() is called inside the try as well, an exception from it is
        // also reported as a failed import.
        refuse(tr("%1 cannot be imported: %2").arg(name, QString::fromUtf8(failure.what())));
    }
}

void ImportCommands::exportPicture()
{
    // The filters, types and suffixes are parallel lists: the index of the selected filter picks
    // from the other two, so a new type needs an entry at the same place in each. The filter texts
    // must differ, because indexOf() returns the first match.
    const QStringList filters = {tr("PNG image (*.png)"), tr("PNG image at twice the size (*.png)"),
                                 tr("ANSI text for terminals (*.ans)"), tr("Web page (*.html)")};
    const ExportType types[] = {ExportType::Png, ExportType::Png2x, ExportType::Ansi, ExportType::Html};
    const char* suffixes[] = {"png", "png", "ans", "html"};
    // A named drawing suggests its own name with the type's extension, in its folder.
    const QFileInfo drawing(document_.filePath());
    // completeBaseName() drops only the last extension, so "castle.v2.drw" suggests
    // "castle.v2.png".
    const auto suggested = [&drawing](const char* suffix) {
        return drawing.completeBaseName() + QLatin1Char('.') + QString::fromLatin1(suffix);
    };
    QFileDialog dialog(&draw_, tr("Export"), document_.filePath().isEmpty() ? lastFolder_ : drawing.absolutePath());
    setUpFileDialog(dialog, QFileDialog::AcceptSave, filters);
    // Added by the dialog to a name typed without an extension. It is set here for the first type
    // because filterSelected reports only later choices.
    dialog.setDefaultSuffix(QString::fromLatin1(suffixes[0]));
    if (!document_.filePath().isEmpty()) dialog.selectFile(suggested(suffixes[0]));
    // The handler refers to local variables, all declared before the dialog or being the dialog
    // itself. The connection ends with the dialog, which is destroyed before them.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
        const qsizetype chosen = filters.indexOf(filter);
        if (chosen < 0) return;
        dialog.setDefaultSuffix(QString::fromLatin1(suffixes[chosen]));
        // The suggestion follows the type, while the name is still one of the suggestions.
        const auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (document_.filePath().isEmpty() || name == nullptr) return;
        // Every suffix is tried, since the name may come from any type chosen earlier. For
        // "art.drw" the name starts as "art.png"; choosing the web page finds that match and
        // selects "art.html". A typed "final.png" matches no suggestion and is left alone here.
        for (const char* suffix : suffixes)
            if (name->text() == suggested(suffix)) {
                dialog.selectFile(suggested(suffixes[chosen]));
                return;
            }
    });
    const std::optional<QString> path = chosenFile(dialog);
    if (!path) return;
    // A filter that is not in the list gives -1, which becomes 0, the plain PNG; it would
    // otherwise index before the start of types.
    const qsizetype chosen = std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter()));
    exportTo(*path, typeForName(*path, types[chosen]));
}

// The whole file is built in memory first and replaceFile() comes last, so a picture that cannot
// be encoded leaves an existing file at path untouched. On false the user has already been told
// why.
bool ImportCommands::exportTo(const QString& path, ExportType type)
{
    lastFolder_ = QFileInfo(path).absolutePath();
    const Grid& grid = document_.grid();
    std::string bytes;
    if (type == ExportType::Ansi) {
        bytes = exportAnsi(grid);
    } else if (type == ExportType::Html) {
        bytes = exportHtml(grid, draw_.canvas()->drawingFont().family().toStdString());
    } else {
        CellRenderer renderer(draw_.canvas()->drawingFont());
        QImage image = renderer.makeBackBuffer();
        // The export uses the standard palette and the canvas's drawing font, and the renderer
        // that draws the grid also makes the image, so the two agree in size.
        renderer.drawGrid(image, grid, PaletteColors::standard());
        // Each pixel as a square of four: exactly twice the size each way, and as crisp as the
        // unsmoothed font itself (a font at twice its size has cells of other proportions).
        if (type == ExportType::Png2x)
            image = image.scaled(image.size() * kDoubleSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        const std::optional<std::string> png = encodedPng(image);
        if (!png) {
            refuse(tr("The picture cannot be exported: the PNG image cannot be encoded"));
            return false;
        }
        bytes = *png;
    }
    try {
        replaceFile(localPath(path), bytes);
    } catch (const FileError& failure) {
        refuse(tr("The picture cannot be exported: %1").arg(fileErrorText(failure)));
        return false;
    }
    draw_.showMessage(tr("Exported the picture to %1").arg(QFileInfo(path).fileName()));
    return true;
}

void ImportCommands::bannerText()
{
    const Brush& brush = brush_.get();
    Canvas* canvas = draw_.canvas();
    BannerDialog dialog(
        Cell{brush.foreground(), brush.background(), kBlankChar},
        [canvas](const Block& block) { return canvas->cellsImage(block); }, &draw_);
    // Accepting the dialog does not by itself mean there is a banner, so this is tested before the
    // value is dereferenced below.
    if (dialog.exec() != QDialog::Accepted || !dialog.banner()) return;
    const ImportedCells& banner = *dialog.banner();
    blocks_.floatBlock(banner.block, tr("Banner Text"), importMessage(tr("Banner"), banner.report));
}

// Returns whether the drop was used, which is also true when the file was then refused or its
// dialog cancelled. Files are tried before text, because a drag of files may carry their addresses
// as text, which would otherwise be pasted.
bool ImportCommands::drop(const QMimeData& data)
{
    if (data.hasUrls()) {
        for (const QUrl& url : data.urls()) {
            // Entries that cannot be used are passed over, not fatal: a web address followed by
            // "a.ans" and "b.png" imports "a.ans" and stops there.
            if (!url.isLocalFile()) continue;
            const QString path = url.toLocalFile();
            if (QFileInfo(path).suffix().toLower() == QStringLiteral("drw")) {
                files_.openFile(path);
            } else if (isAnsiArt(path)) {
                importAnsiFile(path);
            } else if (!imageFileFormat(localPath(path)).isEmpty()) {
                importImageFile(path);
            } else {
                continue;
            }
            return true;  // one file at a time: each import floats a block of its own
        }
    }
    // Reached also when the drop held addresses but no file of a usable kind; its text, if it has
    // any, is then pasted.
    if (data.hasText()) {
        blocks_.pasteTextOf(data.text(), tr("Drop"));
        return true;
    }
    return false;
}

bool ImportCommands::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &draw_ && (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove)) {
        // One cast serves both events, since QDragEnterEvent derives from QDragMoveEvent.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        // Only the kind of data is looked at while the drag moves; which files can be used is
        // decided in drop(), so no file is opened before the button is let go.
        if (drag->mimeData()->hasUrls() || drag->mimeData()->hasText()) drag->acceptProposedAction();
        return true;
    }
    if (watched == &draw_ && event->type() == QEvent::Drop) {
        auto* dropped = static_cast<QDropEvent*>(event);
        // The action is accepted only if something was used. The event ends here either way, so
        // the window's own handlers do not see it.
        if (drop(*dropped->mimeData())) dropped->acceptProposedAction();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace opaltint
