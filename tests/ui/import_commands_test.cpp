// Pictures in and out in the editor: Import ANSI and Import Image float a block that Enter puts
// down as one step, Export writes each type, Banner Text takes the brush colours, and drops on the
// drawing window open, import or paste what they bring.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/gui_test.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>
#include <QSpinBox>
#include <QUrl>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <sys/stat.h>
#include <vector>

#include "io/drawing_file.h"
#include "io/export_terminal.h"
#include "io/figlet_font.h"
#include "io/file_access.h"
#include "io/import_ansi.h"
#include "ui/banner_dialog.h"
#include "ui/import_commands.h"
#include "ui/import_image_dialog.h"

using opaltint::Cell;
using opaltint::Grid;

namespace {

// Drives the import, export, banner and drop commands through the running editor and checks the
// grid, the undo text, the status bar and the files written. A test puts its input in the
// fixture's folder, arms the answer to the dialog that is about to open, and then starts the
// command; the order matters, because the modal dialog runs inside the command's own call. What is
// imported, bannered or dropped as text floats over the picture first, so the grid is compared
// after putDown() has sent Enter. Image tests share stripes(), whose colours tell from a cell's
// background which part of the image it came from.
class Imports : public EditorInFolderTest {
protected:
    // Found as a child of the drawing window and dereferenced at once, so the window must own one
    // by the time a test calls this.
    opaltint::ImportCommands& imports() { return *draw()->findChild<opaltint::ImportCommands*>(); }
    // The bytes are written as they stand. A literal passed here ends at its first NUL, so inputs
    // given that way can hold none.
    void put(const QString& name, const std::string& bytes) { opaltint::replaceFile(path(name).toStdString(), bytes); }
    void putDown() { QTest::keyClick(canvas(), Qt::Key_Return); }
    // Eight stripes of the normal colours side by side.
    static QImage stripes()
    {
        QImage image(800, 400, QImage::Format_RGB32);
        for (int x = 0; x < image.width(); ++x) {
            // Each stripe is 100 pixels wide and integer division picks it: x = 99 gives
            // background 1, x = 100 gives 2, and x = 799 gives 8.
            const opaltint::Rgb c = opaltint::backgroundColor(1 + x / 100);
            for (int y = 0; y < image.height(); ++y) image.setPixel(x, y, qRgb(c.r, c.g, c.b));
        }
        return image;
    }
    // Plays both halves of a drag: the window has to accept the enter before the drop is sent.
    // Takes ownership of the data and deletes it at the end, so callers pass a heap object and
    // must not touch it afterwards.
    void drop(QMimeData* data)
    {
        const QPoint at = draw()->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        // sendEvent() returns after the handlers have run, which is why the event can live on the
        // stack and the data can be deleted below.
        QApplication::sendEvent(draw(), &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent dropped(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(draw(), &dropped);
        delete data;
    }
    // The caller owns the result; in these tests drop() takes it over and deletes it.
    static QMimeData* files(const QStringList& paths)
    {
        auto* data = new QMimeData;
        QList<QUrl> urls;
        for (const QString& p : paths) urls << QUrl::fromLocalFile(p);
        data->setUrls(urls);
        return data;
    }
};

TEST_F(Imports, ImportAnsiFloatsTheArtAndEnterPutsItDownAsOneStep)
{
    // Bold and red, then A, B and two bytes above ASCII. Those two are the characters the status
    // text counts as replaced: 0xdb becomes a blank whose background carries the colour, and 0xc4
    // becomes a minus sign.
    put(QStringLiteral("art.ans"), "\x1b[1;31mAB\xdb\r\n\xc4");
    // Armed before the trigger, since the file dialog opens and closes inside trigger() and
    // nothing after that line could answer it.
    const auto dialog = answerFileDialog(path(QStringLiteral("art.ans")));
    action(QStringLiteral("importAnsiAction"))->trigger();
    EXPECT_TRUE(dialog->shown);
    EXPECT_TRUE(statusBarText().startsWith(QStringLiteral("Imported art.ans (2 characters replaced by look-alikes)")))
        << statusBarText().toStdString();
    EXPECT_EQ(grid(), Grid());  // floating, not yet put down
    putDown();
    Grid expected;
    expected.at(1, 1) = {5, 1, 'A'};
    expected.at(2, 1) = {5, 1, 'B'};
    expected.at(3, 1) = {5, 13, ' '};
    expected.at(1, 2) = {5, 1, '-'};  // the colours stay after the line end
    // The floating block is three columns by two rows, but the second line of the art has one
    // character. The rest of its row is expected as default cells, not as blanks in the red still
    // in force.
    expected.at(2, 2) = expected.at(3, 2) = opaltint::kDefaultCell;
    EXPECT_EQ(grid(), expected);
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_EQ(undoText(), QStringLiteral("Import ANSI"));

    // A colour reset and nothing else: the file parses but yields no cell, so it is refused with a
    // message and the undo count stays at 1.
    put(QStringLiteral("empty.ans"), "\x1b[0m");
    const auto box = answerNextMessageBox();
    imports().importAnsiFile(path(QStringLiteral("empty.ans")));
    EXPECT_EQ(box->text, QStringLiteral("empty.ans cannot be imported: it holds no characters"));
    EXPECT_EQ(undoSteps(), 1);
}

TEST_F(Imports, ImportImageDialogPreviewsEachChoiceAndImportsWhatItShows)
{
    // Built directly and not run modally, so the test can change a setting and look at the result
    // in between. The 0.5 is the width of a cell divided by its height.
    opaltint::ImportImageDialog dialog(stripes(), 0.5,
                                       [this](const opaltint::Block& block) { return canvas()->cellsImage(block); });
    // Fitted to 80 columns, a cell covers 800 / 80 = 10 pixels across and, being twice as tall, 20
    // down, which gives 400 / 20 = 20 rows.
    EXPECT_EQ(dialog.options().columns, 80);  // 800 x 400 at cells twice as tall as wide
    EXPECT_EQ(dialog.options().rows, 20);
    // Drawing a block of one cell measures the cell in the canvas's current font, so the sizes
    // expected below hold for whatever font that is.
    const QSize cell = canvas()->cellsImage(opaltint::Block(1, 1)).size();
    EXPECT_EQ(dialog.preview()->pixmap().size(), QSize(cell.width() * 80, cell.height() * 20));

    dialog.charactersBox()->setCurrentIndex(2);  // blanks only
    for (int stripe = 0; stripe < 8; ++stripe) {
        // A stripe is ten columns wide here, so the sample lies well inside it: stripe 3 is read
        // at column 35, away from the edges at 30 and 40.
        const Cell c = dialog.imported().block.at(stripe * 10 + 5, 10);
        EXPECT_EQ(c.ch, ' ');
        EXPECT_EQ(c.bg, 1 + stripe);
    }
    // The preview is the editor's own drawing of the cells.
    EXPECT_EQ(dialog.preview()->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
              canvas()->cellsImage(dialog.imported().block).convertToFormat(QImage::Format_RGB32));

    // Setting a width by hand is enough to switch the dialog from fitting to a chosen size.
    dialog.widthBox()->setValue(16);
    EXPECT_TRUE(dialog.sizeButton()->isChecked());
    dialog.heightBox()->setValue(4);
    EXPECT_EQ(dialog.imported().block.width(), 16);
    EXPECT_EQ(dialog.imported().block.height(), 4);
    EXPECT_EQ(dialog.preview()->pixmap().size(), QSize(cell.width() * 16, cell.height() * 4));
    // Back to fitting: the 16 by 4 set by hand no longer counts and the width is 80 again.
    dialog.fitButton()->setChecked(true);
    EXPECT_EQ(dialog.imported().block.width(), 80);
}

// The preview converts on another thread: while a conversion runs, the settings take every key,
// and the changes made meanwhile are converted once, at their last settings.
TEST_F(Imports, ImportImagePreviewFollowsTheSettingsWithoutHoldingThemUp)
{
    constexpr auto kLongest = std::chrono::seconds(10);  // only a broken dialog waits this long
    // Guards converted and released, which the GUI thread and the converting thread both use.
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<int> converted;  // the width of each conversion, in the order they started
    bool released = false;
    // Does the real import, but first records the width asked for and holds each conversion after
    // the first until the test releases it. That makes "while a conversion runs" a state the test
    // controls and not a matter of timing.
    const auto convert = [&](const opaltint::RgbaPixels& pixels, const opaltint::ImageOptions& options) {
        std::unique_lock lock(mutex);
        converted.push_back(options.columns);
        changed.notify_all();
        // The first conversion passes, because the dialog is expected to open with its preview.
        // Waiting gives the mutex up, so the GUI thread can still read the list and set the flag.
        if (converted.size() > 1) changed.wait_for(lock, kLongest, [&] { return released; });  // held
        // The import itself runs without the lock, so the checks on the GUI thread do not have to
        // wait for it.
        lock.unlock();
        return opaltint::importImage(pixels, options);
    };
    const auto cellsImage = [this](const opaltint::Block& block) { return canvas()->cellsImage(block); };
    const QSize cell = canvas()->cellsImage(opaltint::Block(1, 1)).size();
    // Reads the width back from the picture shown, in cells, so it tells which conversion has
    // reached the preview and not merely which was asked for.
    const auto previewColumns = [&](opaltint::ImportImageDialog& dialog) {
        return dialog.preview()->pixmap().width() / cell.width();
    };
    // Keeps the GUI thread's events running while it waits, so that the dialog can take in a
    // finished conversion. The condition is asked once more at the end, so success at the last
    // moment still counts.
    const auto waitFor = [](const std::function<bool()>& done) {
        QDeadlineTimer deadline(kLongest);
        while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return done();
    };

    // Declared after the mutex, the condition variable and the list that convert refers to, so it
    // is destroyed before them.
    opaltint::ImportImageDialog dialog(stripes(), 0.5, cellsImage, nullptr, convert);
    EXPECT_EQ(previewColumns(dialog), 80);  // opened with its preview
    dialog.widthBox()->setValue(10);
    // Goes on once the conversion for width 10 has started and is held; from here every change
    // falls into its running time.
    ASSERT_TRUE(waitFor([&] {
        std::lock_guard lock(mutex);
        return converted.size() == 2;
    }));
    // Ten changes, with events run after each, give the dialog every chance to start a conversion
    // too early.
    for (int width = 11; width <= 20; ++width) {
        dialog.widthBox()->setValue(width);  // a conversion is held: the GUI thread goes on all the same
        QCoreApplication::processEvents();
    }
    // Still the opening preview: the conversion for width 10 has not finished and nothing else may
    // have taken its place.
    EXPECT_EQ(previewColumns(dialog), 80);
    {
        // Set under the mutex, so the held thread cannot miss it between testing the flag and
        // going to sleep. The notification follows once the lock is gone.
        std::lock_guard lock(mutex);
        released = true;
    }
    changed.notify_all();
    ASSERT_TRUE(waitFor([&] { return previewColumns(dialog) == 20; }));
    {
        std::lock_guard lock(mutex);
        // 80 is the opening, 10 the held conversion and 20 the last setting; 11 to 19 were
        // overtaken while 10 was held.
        EXPECT_EQ(converted, (std::vector<int>{80, 10, 20}));  // the widths in between never
    }
    // What would be imported is the last setting too, not the result of an earlier conversion.
    EXPECT_EQ(dialog.imported().block.width(), 20);
}

TEST_F(Imports, ImportImageFloatsTheDialogsCellsOrRefusesAFileNoReaderTakes)
{
    // Saved as a real PNG, so that the import goes through the file reader and not just the
    // dialog.
    ASSERT_TRUE(stripes().save(path(QStringLiteral("stripes.png"))));
    onModal<opaltint::ImportImageDialog>([](QWidget* modal) {
        auto* dialog = qobject_cast<opaltint::ImportImageDialog*>(modal);
        // Blanks only, so the colour of each stripe ends up entirely in the cell's background,
        // where the checks below look for it.
        dialog->charactersBox()->setCurrentIndex(2);
        dialog->accept();
    });
    imports().importImageFile(path(QStringLiteral("stripes.png")));
    EXPECT_TRUE(statusBarText().startsWith(QStringLiteral("Imported stripes.png"))) << statusBarText().toStdString();
    putDown();
    // At 80 columns the first stripe takes columns 1 to 10 and the last 71 to 80, so columns 5 and
    // 75 lie in the middle of theirs.
    EXPECT_EQ(grid().at(5, 5).bg, 1);
    EXPECT_EQ(grid().at(75, 5).bg, 8);
    EXPECT_EQ(undoText(), QStringLiteral("Import Image"));

    // A file no reader takes, and a FIFO that no writer ever opens: refused, never waited on.
    put(QStringLiteral("text.png"), "not an image");
    // Opening a FIFO for reading normally blocks until a writer opens it, so an import that simply
    // opened this one would hang the test.
    ASSERT_EQ(::mkfifo(path(QStringLiteral("pipe.png")).toLocal8Bit().constData(), 0600), 0);
    for (const char* name : {"text.png", "pipe.png"}) {
        SCOPED_TRACE(name);
        const auto box = answerNextMessageBox();
        imports().importImageFile(path(QString::fromLatin1(name)));
        EXPECT_TRUE(box->text.startsWith(QString::fromLatin1(name) + QStringLiteral(" cannot be imported: ")))
            << box->text.toStdString();
        // The one step is that of the stripes; a refused file adds none.
        EXPECT_EQ(undoSteps(), 1);
    }
}

// A named drawing's Export offers its name with the chosen type's extension, in its folder.
TEST_F(Imports, ExportSuggestsTheDrawingsNameWithTheTypesExtension)
{
    ASSERT_TRUE(QDir(path("")).mkdir("art"));
    // An empty drawing will do: what counts is that opening it gives the editor a name and a
    // folder to suggest from.
    opaltint::saveDrawingFile(path("art/house.drw").toStdString(), Grid{});
    editor().fileCommands().openFile(path("art/house.drw"));
    QStringList offered;
    onModal<QFileDialog>([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        // The name field and the type list are looked up by the object names Qt gives them in its
        // own file dialog; a native dialog would have neither.
        const auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(name, nullptr);
        ASSERT_NE(types, nullptr);
        offered << QDir(dialog->directory()).absolutePath() << name->text();
        // The types are listed as PNG, PNG at 2x, ANSI and HTML. Going back to 0 at the end shows
        // that the extension is replaced each time and not added on.
        for (const int type : {2, 3, 0}) {
            // Setting the index from code does not send activated(), which Qt keeps for a choice
            // made by the user, so the next line sends it.
            types->setCurrentIndex(type);
            emit types->activated(type);  // as a choice in the list does
            offered << name->text();
        }
        dialog->reject();
    });
    action("exportAction")->trigger();
    EXPECT_EQ(offered,
              (QStringList{QDir(path("art")).absolutePath(), "house.png", "house.ans", "house.html", "house.png"}));
}

TEST_F(Imports, ExportWritesEachTypeOfThePicture)
{
    Grid picture;
    picture.at(1, 1) = {5, 2, '#'};
    setPicture(picture);
    ASSERT_TRUE(imports().exportTo(path(QStringLiteral("p.ans")), opaltint::ExportType::Ansi));
    EXPECT_EQ(opaltint::readFile(path(QStringLiteral("p.ans")).toStdString(), 1 << 20), opaltint::exportAnsi(picture));
    EXPECT_EQ(statusBarText(), QStringLiteral("Exported the picture to p.ans"));
    ASSERT_TRUE(imports().exportTo(path(QStringLiteral("p.html")), opaltint::ExportType::Html));
    EXPECT_EQ(opaltint::readFile(path(QStringLiteral("p.html")).toStdString(), 1 << 20),
              opaltint::exportHtml(picture, canvas()->drawingFont().family().toStdString()));
    ASSERT_TRUE(imports().exportTo(path(QStringLiteral("p.png")), opaltint::ExportType::Png));
    ASSERT_TRUE(imports().exportTo(path(QStringLiteral("p2.png")), opaltint::ExportType::Png2x));
    const QImage once(path(QStringLiteral("p.png"))), twice(path(QStringLiteral("p2.png")));
    // Both sides are brought to one format first, since images of different formats do not compare
    // equal.
    EXPECT_EQ(once.convertToFormat(QImage::Format_RGB32), referencePicture().convertToFormat(QImage::Format_RGB32));
    // 2x is exactly twice each way, each pixel of 1x a square of four: nothing blurred or shifted.
    ASSERT_EQ(twice.size(), once.size() * 2);
    const QImage doubled = twice.convertToFormat(QImage::Format_RGB32),
                 single = once.convertToFormat(QImage::Format_RGB32);
    // Mismatches are counted so that a failure reports one number, not a line for each pixel.
    // Halving the coordinates maps pixels 6 and 7 of the large image both to pixel 3 of the small
    // one.
    int wrongPixels = 0;
    for (int y = 0; y < doubled.height(); ++y)
        for (int x = 0; x < doubled.width(); ++x) wrongPixels += doubled.pixel(x, y) != single.pixel(x / 2, y / 2);
    EXPECT_EQ(wrongPixels, 0);

    // Through the dialog, the type chosen decides, unless the name typed has an extension of its own.
    const auto dialog = answerFileDialog(path(QStringLiteral("chosen")));
    // The name typed has no extension and the type is left at the first one, so the file becomes
    // chosen.png.
    action(QStringLiteral("exportAction"))->trigger();
    EXPECT_TRUE(dialog->shown);
    EXPECT_EQ(dialog->filters.size(), 4);
    EXPECT_EQ(QImage(path(QStringLiteral("chosen.png"))).size(), once.size());
    // Each pair is the index of a type and the name typed. The first two agree; in the last three
    // the extension wins over the type, in capitals too: typed.ANS under HTML is written as ANSI.
    // The .png of twice.png fits both PNG types, so the 2x chosen stays.
    for (const auto& [filter, name] :
         {std::pair{2, "chosen.ans"}, std::pair{1, "twice.png"}, std::pair{0, "typed.html"}, std::pair{2, "typed.png"},
          std::pair{3, "typed.ANS"}}) {
        // The pair's names are copied by initialisers, because before C++20 a lambda cannot
        // capture structured bindings directly.
        onModal<QFileDialog>([filter = filter, name = QString::fromLatin1(name), this](QWidget* modal) {
            auto* files = qobject_cast<QFileDialog*>(modal);
            files->selectNameFilter(files->nameFilters().at(filter));
            files->selectFile(path(name));
            // QFileDialog's accept() is protected, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(files, "accept");
        });
        action(QStringLiteral("exportAction"))->trigger();
    }
    EXPECT_EQ(opaltint::readFile(path(QStringLiteral("chosen.ans")).toStdString(), 1 << 20),
              opaltint::exportAnsi(picture));
    EXPECT_EQ(QImage(path(QStringLiteral("twice.png"))).size(), twice.size());
    EXPECT_EQ(opaltint::readFile(path(QStringLiteral("typed.html")).toStdString(), 1 << 20),
              opaltint::exportHtml(picture, canvas()->drawingFont().family().toStdString()));
    EXPECT_EQ(QImage(path(QStringLiteral("typed.png"))).size(), once.size());
    EXPECT_EQ(opaltint::readFile(path(QStringLiteral("typed.ANS")).toStdString(), 1 << 20),
              opaltint::exportAnsi(picture));
}

TEST_F(Imports, ExportOfAPngThatCannotBeWrittenIsRefusedAndNeverCalledDone)
{
    Grid picture;
    picture.at(1, 1) = {5, 2, '#'};
    setPicture(picture);
    // Known content in a file then made read-only, so the last check can tell whether a failed
    // export truncated or replaced it.
    put(QStringLiteral("kept.png"), "old bytes");
    ASSERT_EQ(::chmod(path(QStringLiteral("kept.png")).toLocal8Bit().constData(), 0444), 0);
    // A known text in the status bar: if it is still there after a refusal, no success was
    // announced.
    draw()->showMessage(QStringLiteral("before"));
    // Two ways to fail: a file that exists but may not be written, and a folder that does not
    // exist.
    const QString unwritable[] = {path(QStringLiteral("kept.png")), path(QStringLiteral("no such folder/p.png"))};
    for (const opaltint::ExportType type : {opaltint::ExportType::Png, opaltint::ExportType::Png2x}) {
        for (const QString& target : unwritable) {
            SCOPED_TRACE(target.toStdString());
            const auto box = answerNextMessageBox();
            EXPECT_FALSE(imports().exportTo(target, type));
            EXPECT_TRUE(box->text.startsWith(QStringLiteral("The picture cannot be exported: ")))
                << box->text.toStdString();
            EXPECT_EQ(statusBarText(), QStringLiteral("before"));
        }
    }
    EXPECT_EQ(opaltint::readFile(path(QStringLiteral("kept.png")).toStdString(), 1 << 20), "old bytes");
}

TEST_F(Imports, BannerTextTakesTheBrushColoursAndFloatsTheBanner)
{
    setBrush(3, 2);
    opaltint::BannerDialog dialog(Cell{3, 2, ' '},
                                  [this](const opaltint::Block& block) { return canvas()->cellsImage(block); });
    // With no text the dialog has no banner at all, rather than an empty block.
    EXPECT_FALSE(dialog.banner().has_value());  // no text yet
    dialog.textBox()->setText(QStringLiteral("Hi"));
    ASSERT_TRUE(dialog.banner().has_value());
    // The expected banner is built apart from the dialog, straight from the font file, which also
    // fixes "standard" as the font the dialog starts with.
    const opaltint::FigletFont standard =
        opaltint::readFigletFont(opaltint::readFile(opaltint::figletFontPath("standard"), 1 << 22));
    const opaltint::ImportedCells expected = opaltint::bannerBlock(standard, "Hi", Cell{3, 2, ' '});
    EXPECT_EQ(dialog.banner()->block, expected.block);
    EXPECT_FALSE(dialog.preview()->pixmap().isNull());
    dialog.fontBox()->setCurrentText(QStringLiteral("small"));
    // The lower block shows that choosing another font renders the text again.
    EXPECT_LT(dialog.banner()->block.height(), expected.block.height());

    // Now through the menu action: this dialog gets its colours from the editor, so the cells
    // checked below must carry the brush's 3 and 2.
    onModal<opaltint::BannerDialog>([](QWidget* modal) {
        auto* banner = qobject_cast<opaltint::BannerDialog*>(modal);
        banner->textBox()->setText(QStringLiteral("OK"));
        banner->accept();
    });
    action(QStringLiteral("bannerTextAction"))->trigger();
    putDown();
    EXPECT_EQ(undoText(), QStringLiteral("Banner Text"));
    EXPECT_EQ(grid().at(2, 2).fg, 3);
    EXPECT_EQ(grid().at(2, 2).bg, 2);
    EXPECT_NE(grid(), Grid());
}

TEST_F(Imports, DropsOpenDrawingsImportArtAndPasteText)
{
    // Green without bold lands in the darker half of the foregrounds as 11, whereas the bold red
    // of the first import test is 5, in the bright half.
    put(QStringLiteral("art.ans"), "\x1b[32mZ");
    drop(files({path(QStringLiteral("art.ans"))}));
    // Putting the Z down also leaves the unsaved work that the next drop has to ask about.
    putDown();
    EXPECT_EQ(grid().at(1, 1), (Cell{11, 1, 'Z'}));

    Grid saved;
    saved.at(4, 4) = {8, 1, 'S'};
    opaltint::saveDrawingFile(path(QStringLiteral("saved.drw")).toStdString(), saved);
    // The picture has unsaved work: the drop asks first, as Open does.
    const auto question = answerQuestion(QMessageBox::Discard);
    drop(files({path(QStringLiteral("saved.drw"))}));
    EXPECT_TRUE(question->shown);
    // Discard was answered, so the opened drawing replaces the picture and the Z at (1, 1) is
    // gone.
    EXPECT_EQ(grid(), saved);

    // An image starts Import Image with it.
    ASSERT_TRUE(stripes().save(path(QStringLiteral("stripes.png"))));
    bool dialogShown = false;
    onModal<opaltint::ImportImageDialog>([&dialogShown](QWidget* modal) {
        dialogShown = true;
        qobject_cast<opaltint::ImportImageDialog*>(modal)->accept();
    });
    drop(files({path(QStringLiteral("stripes.png"))}));
    EXPECT_TRUE(dialogShown);
    putDown();
    EXPECT_EQ(undoText(), QStringLiteral("Import Image"));

    // A FIFO with an image's name is passed over, unopened, for the text that comes with it.
    ASSERT_EQ(::mkfifo(path(QStringLiteral("pipe.png")).toLocal8Bit().constData(), 0600), 0);
    // One drag carries both a file and a text, as a real one may; the first letter at (1, 1) and
    // the undo name "Drop" show that the text was used.
    QMimeData* text = files({path(QStringLiteral("pipe.png"))});
    text->setText(QStringLiteral("dropped"));
    drop(text);
    putDown();
    EXPECT_EQ(grid().at(1, 1).ch, 'd');
    EXPECT_EQ(undoText(), QStringLiteral("Drop"));
}

}  // namespace
