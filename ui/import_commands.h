// Pictures in and out: File > Import Image..., Import ANSI... and Export..., Tools > Banner
// Text..., and what a drop on the drawing window brings (a drawing, an image, ANSI art or text).
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QMimeData;

namespace opaltint {

class BlockCommands;
class CommandTable;
class DrawWindow;
class FileCommands;

class Document;
class SharedBrush;

// What File > Export... writes, by the type chosen in its dialog.
enum class ExportType { Png, Png2x, Ansi, Html };

class ImportCommands : public QObject {
    Q_OBJECT
public:
    // Imports float as blocks through blocks; a dropped drawing opens through files.
    ImportCommands(Document& document, SharedBrush& brush, DrawWindow& draw, BlockCommands& blocks,
                   FileCommands& files);

    // Import Image..., Import ANSI..., Export... and Banner Text...
    void addCommands(CommandTable& commands);

    void importImage();  // asks for the file first
    void importImageFile(const QString& path);
    void importAnsi();
    void importAnsiFile(const QString& path);
    void exportPicture();
    // Writes the picture to path as type; says in the status bar what it wrote, or in a box why not.
    bool exportTo(const QString& path, ExportType type);
    void bannerText();

    // What a drop of data does: true when it did something.
    bool drop(const QMimeData& data);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refuse(const QString& text) const;
    QString chooseFile(const QString& title, const QStringList& filters);

    Document& document_;
    SharedBrush& brush_;
    DrawWindow& draw_;
    BlockCommands& blocks_;
    FileCommands& files_;
    QString lastFolder_;
};

}  // namespace opaltint
