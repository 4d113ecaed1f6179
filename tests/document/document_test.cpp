// The document: edits as undo steps, exact undo and redo, the saved mark, and opening and saving.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <malloc.h>
#include <random>
#include <sys/stat.h>

#include "document/document.h"
#include "io/drawing_file.h"
#include "io/file_access.h"
#include "tests/printers.h"

using namespace opaltint;

namespace {

const std::vector<CellPosition> kOneCell{{3, 7}};

// Every byte and every index a cell can hold, loaded files included.
Cell randomCell(std::mt19937& random)
{
    return {int(random() % 17), int(random() % 17), static_cast<unsigned char>(random() % 256)};
}

}  // namespace

TEST(Document, EachEditIsOneNamedStepAndAnEditThatChangesNothingIsNone)
{
    Document document;
    const Cell red{5, 1, 'A'};
    document.paint(kOneCell, red, "Paint");
    EXPECT_EQ(document.grid().at(3, 7), red);
    document.paint(kOneCell, red, "Paint");  // the cell holds it already
    document.paint(std::vector<CellPosition>{{0, 1}, {81, 1}, {1, 41}}, red, "Paint");  // outside the grid
    EXPECT_EQ(document.undoStack()->count(), 1);
    EXPECT_EQ(document.undoStack()->undoText(), "Paint");

    // A gesture changes cells as it goes and is one step when it ends.
    document.beginEdit("Paint");
    for (int column = 1; column <= 10; ++column) document.editCells(std::vector<CellPosition>{{column, 1}}, red);
    document.endEdit();
    EXPECT_EQ(document.undoStack()->count(), 2);
    document.beginEdit("Paint");
    document.endEdit();
    EXPECT_EQ(document.undoStack()->count(), 2);

    document.clearDrawing();
    EXPECT_EQ(document.undoStack()->undoText(), "Clear Drawing");
    EXPECT_EQ(document.grid(), Grid{});
    document.clearDrawing();
    EXPECT_EQ(document.undoStack()->count(), 3);

    document.undoStack()->undo();
    EXPECT_EQ(document.grid().at(3, 7), red);
    document.undoStack()->undo();
    EXPECT_EQ(document.grid().at(10, 1), kDefaultCell);
    EXPECT_EQ(document.grid().at(3, 7), red);
}

TEST(Document, UndoReportsExactlyTheCellsItChanged)
{
    Document document;
    document.paint(std::vector<CellPosition>{{1, 1}, {80, 40}}, Cell{3, 2, 'x'}, "Paint");
    std::vector<std::pair<int, int>> reported;
    int replaced = 0;
    QObject::connect(&document, &Document::cellsChanged, [&](std::span<const CellChange> changes) {
        for (const CellChange& c : changes) reported.emplace_back(c.column, c.row);
    });
    QObject::connect(&document, &Document::pictureReplaced, [&] { ++replaced; });
    document.undoStack()->undo();
    std::sort(reported.begin(), reported.end());
    EXPECT_EQ(reported, (std::vector<std::pair<int, int>>{{1, 1}, {80, 40}}));
    EXPECT_EQ(replaced, 0);
    document.clearDrawing();  // nothing to clear: no step, no redraw
    EXPECT_EQ(replaced, 0);
    document.undoStack()->redo();
    document.clearDrawing();
    EXPECT_EQ(replaced, 1);
}

// A block put down, hanging over the bottom-right corner, is one step that reports and undoes
// exactly the cells inside the grid that it changed.
TEST(Document, PutDownIsOneStepOfTheCellsItChanged)
{
    Document document;
    document.paint(kOneCell, Cell{3, 2, 'x'}, "Paint");
    Block block(3, 2, Cell{5, 1, 'B'});
    block.at(2, 1) = Cell{8, 1, ' '};  // a blank on the back index
    CellChanges reported;
    QObject::connect(&document, &Document::cellsChanged, [&](std::span<const CellChange> changes) {
        reported.insert(reported.end(), changes.begin(), changes.end());
    });
    const Grid before = document.grid();

    document.putDown(block, {79, 40}, Blanks::Transparent, 1, "Paste");
    EXPECT_EQ(document.undoStack()->count(), 2);
    EXPECT_EQ(document.undoStack()->undoText(), "Paste");
    EXPECT_EQ(document.grid().at(79, 40), (Cell{5, 1, 'B'}));
    EXPECT_EQ(document.grid().at(80, 40), kDefaultCell);  // the blank let the picture show
    EXPECT_EQ(reported.size(), 1u);
    const Grid after = document.grid();

    document.putDown(block, {79, 40}, Blanks::Transparent, 1, "Paste");  // changes nothing
    document.putDown(block, {82, 1}, Blanks::Cover, 1, "Paste");  // wholly outside
    EXPECT_EQ(document.undoStack()->count(), 2);

    reported.clear();
    document.undoStack()->undo();
    EXPECT_EQ(document.grid(), before);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ((std::pair<int, int>{reported[0].column, reported[0].row}), (std::pair<int, int>{79, 40}));
    document.undoStack()->redo();
    EXPECT_EQ(document.grid(), after);

    document.putDown(block, {2, 7}, Blanks::Cover, 1, "Flip Horizontal");
    EXPECT_EQ(document.grid().at(3, 7), kDefaultCell);  // the blank covered the painted cell
    EXPECT_EQ(document.undoStack()->undoText(), "Flip Horizontal");
}

TEST(Document, RandomEditsUndoneAndRedoneAllTheWay)
{
    for (const unsigned seed : {1u, 2u, 3u, 4u}) {
        std::mt19937 random(seed);
        Document document;
        Grid start;
        for (int row = 1; row <= kRows; ++row)
            for (int column = 1; column <= kColumns; ++column) start.at(column, row) = randomCell(random);
        document.replacePicture(start, "Load");
        const int first = document.undoStack()->index();
        for (int step = 0; step < 300; ++step) {
            switch (random() % 5) {
            case 0:
                document.clearDrawing();
                break;
            case 1: {
                Grid other;
                for (int i = 0; i < 50; ++i)
                    other.at(1 + int(random() % kColumns), 1 + int(random() % kRows)) = randomCell(random);
                document.replacePicture(other, "Load");
                break;
            }
            default: {
                std::vector<CellPosition> cells;
                for (int i = int(random() % 12); i >= 0; --i)
                    cells.push_back({int(random() % 82), int(random() % 42)});  // some beyond the grid
                document.paint(cells, randomCell(random), "Paint");
            }
            }
        }
        const Grid final = document.grid();
        document.undoStack()->setIndex(first);
        EXPECT_EQ(document.grid(), start) << "seed " << seed;
        document.undoStack()->setIndex(document.undoStack()->count());
        EXPECT_EQ(document.grid(), final) << "seed " << seed;
    }
}

TEST(Document, TenThousandSingleCellStepsStayUnderTwoMegabytes)
{
    Document document;
    const std::size_t before = mallinfo2().uordblks;
    for (int step = 0; step < 10000; ++step) {
        // Cell after cell, each pass over the grid with a new character, so that every click changes its cell.
        const int at = step % kCellCount;
        const CellPosition cell{1 + at % kColumns, 1 + at / kColumns};
        document.paint(std::span(&cell, 1),
                       Cell{1 + step % 16, 1 + step % 8, static_cast<unsigned char>('a' + step / kCellCount)}, "Paint");
    }
    ASSERT_EQ(document.undoStack()->count(), 10000);
    const std::size_t used = mallinfo2().uordblks - before;
    std::cout << "10,000 single-cell steps: " << used << " bytes\n";
    EXPECT_LT(used, 2u << 20);
}

TEST(Document, SavedMarkFollowsTheHistory)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("house.drw");
    Document document;
    QSignalSpy modified(&document, &Document::modifiedChanged);
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(document.displayName(), "untitled");

    document.paint(kOneCell, Cell{2, 2, 'H'}, "Paint");
    EXPECT_TRUE(document.isModified());
    document.undoStack()->undo();
    EXPECT_FALSE(document.isModified());  // back at the saved state
    document.undoStack()->redo();

    document.saveAs(path);
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(document.filePath(), path);
    EXPECT_EQ(document.displayName(), "house.drw");
    EXPECT_EQ(QByteArray::fromStdString(readFile(path.toStdString(), kDrawingFileReadLimit)),
              QByteArray::fromStdString(writeDrawing(document.grid())));
    document.undoStack()->undo();
    EXPECT_TRUE(document.isModified());  // before the save
    EXPECT_GE(modified.count(), 4);
}

// Typing changes cells as it goes: its edit is one step from its first change on, until it ends,
// another kind of step or a save comes, or undo takes it back.
TEST(Document, ATypingEditIsOneStepFromItsFirstChangeUntilItEnds)
{
    QTemporaryDir folder;
    Document document;
    const auto type = [&](int column, unsigned char ch) {
        if (!document.isEditing()) document.beginEdit("Text", Document::StepShows::AtOnce);
        document.editCells(std::vector<CellPosition>{{column, 2}}, Cell{3, 1, ch});
    };
    type(1, 'H');
    EXPECT_EQ(document.undoStack()->count(), 1);  // at once, not when the edit ends
    EXPECT_EQ(document.undoStack()->undoText(), "Text");
    EXPECT_TRUE(document.isModified());
    type(2, 'I');
    type(2, '!');  // the same cell again keeps its first before
    EXPECT_EQ(document.undoStack()->count(), 1);
    document.endEdit();
    type(3, 'A');  // a new edit
    document.paint(kOneCell, Cell{2, 2, 'P'}, "Paint");
    type(4, 'B');  // the paint ended the edit before it
    EXPECT_EQ(document.undoStack()->count(), 4);

    document.saveAs(folder.filePath("typed.drw"));
    type(5, 'C');  // after a save: undo must come back to the saved picture
    EXPECT_EQ(document.undoStack()->count(), 5);
    document.undo();
    EXPECT_FALSE(document.isModified());
    for (int i = 0; i < 3; ++i) document.undo();
    EXPECT_EQ(document.grid().at(1, 2), (Cell{3, 1, 'H'}));
    EXPECT_EQ(document.grid().at(2, 2), (Cell{3, 1, '!'}));
    document.undo();
    EXPECT_EQ(document.grid(), Grid{});
    document.redo();
    EXPECT_EQ(document.grid().at(2, 2), (Cell{3, 1, '!'}));
    EXPECT_EQ(document.grid().at(3, 2), kDefaultCell);

    // Typed and rubbed out again within the edit: nothing is left to undo of it.
    document.undoStack()->clear();
    type(10, 'X');
    document.editCells(std::vector<CellPosition>{{10, 2}}, kDefaultCell);
    EXPECT_EQ(document.undoStack()->count(), 0);
    EXPECT_EQ(document.grid().at(10, 2), kDefaultCell);

    // Undone through the history itself, the step is closed: the edit goes on in a step of its own.
    const Grid before = document.grid();
    type(11, 'Y');
    document.undoStack()->undo();
    type(12, 'Z');
    EXPECT_EQ(document.undoStack()->count(), 1);
    document.undo();
    EXPECT_EQ(document.grid(), before);
}

TEST(Document, OpenIsOneStepAndAFileThatDoesNotLoadChangesNothing)
{
    QTemporaryDir folder;
    Grid picture;
    picture.at(5, 5) = Cell{3, 4, '@'};
    const QString good = folder.filePath("good.drw");
    saveDrawingFile(good.toStdString(), picture);
    const QString bad = folder.filePath("bad.drw");
    replaceFile(bad.toStdString(), "not a drawing");

    Document document;
    document.paint(kOneCell, Cell{2, 2, 'H'}, "Paint");
    const Grid painted = document.grid();
    EXPECT_THROW(document.open(bad), DrawingReadError);
    EXPECT_THROW(document.open(folder.filePath("missing.drw")), FileError);
    EXPECT_EQ(document.grid(), painted);
    EXPECT_TRUE(document.filePath().isEmpty());
    EXPECT_TRUE(document.isModified());

    document.open(good);
    EXPECT_EQ(document.grid(), picture);
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(document.filePath(), good);
    EXPECT_EQ(document.undoStack()->undoText(), "Load");
    document.undoStack()->undo();
    EXPECT_EQ(document.grid(), painted);
    EXPECT_TRUE(document.isModified());
}

TEST(Document, KnowsWhenAnotherProgramChangedItsFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("house.drw");
    const std::string local = path.toStdString();
    Grid picture;
    picture.at(5, 5) = Cell{3, 4, '@'};
    saveDrawingFile(local, picture);
    Document document;
    EXPECT_FALSE(document.fileChangedOnDisk());  // no file yet
    document.open(path);
    EXPECT_FALSE(document.fileChangedOnDisk());
    ASSERT_TRUE(document.fileFingerprint());
    EXPECT_EQ(document.fileFingerprint()->size, kDrawingFileSize);

    // Another program puts a picture of the same size there, and even keeps the time.
    struct stat before {};
    ASSERT_EQ(::stat(local.c_str(), &before), 0);
    Grid other = picture;
    other.at(5, 5).ch = '#';
    replaceFile(local, writeDrawing(other));
    const timespec times[2] = {{0, UTIME_OMIT}, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, local.c_str(), times, 0), 0);
    EXPECT_TRUE(document.fileChangedOnDisk());

    // Saving over it makes what is there now the file as last saved.
    document.save();
    EXPECT_FALSE(document.fileChangedOnDisk());
    EXPECT_EQ(loadDrawingFile(local), picture);
    // Removed meanwhile: not a change; a save writes it again.
    QFile::remove(path);
    EXPECT_FALSE(document.fileChangedOnDisk());
    document.save();
    EXPECT_EQ(loadDrawingFile(local), picture);

    // Saved under another name, that file is the one compared.
    const QString copy = folder.filePath("copy.drw");
    document.saveAs(copy);
    replaceFile(local, "changed, but no longer the picture's file");
    EXPECT_FALSE(document.fileChangedOnDisk());
    replaceFile(copy.toStdString(), "changed");
    EXPECT_TRUE(document.fileChangedOnDisk());
}

TEST(Document, SaveReplacesALinkPutInItsFilesPlaceAndFollowsOnlyItsOwn)
{
    const std::string othersWork = "another program's file";
    struct Case {
        const char* name;
        const char* openedThrough;  // the link p.drw was when opened, none for a regular file
        std::function<void(const QTemporaryDir&)> change;
        FileChange seen;
        const char* untouched;  // a file the save must leave as it was
        bool linkStays;
    };
    auto relink = [](const QTemporaryDir& folder, const char* target) {
        QFile::remove(folder.filePath("p.drw"));
        ASSERT_TRUE(QFile::link(target, folder.filePath("p.drw")));
    };
    // A copy of the file as it was opened, bytes and time, so that only the link tells.
    auto identicalCopy = [](const QTemporaryDir& folder, const char* from, const char* name) {
        ASSERT_TRUE(QFile::copy(folder.filePath(from), folder.filePath(name)));
        struct stat opened {};
        ASSERT_EQ(::stat(folder.filePath(from).toLocal8Bit().constData(), &opened), 0);
        const timespec times[2] = {{0, UTIME_OMIT}, opened.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, folder.filePath(name).toLocal8Bit().constData(), times, 0), 0);
    };
    const Case cases[] = {
        {"a file swapped for a link to another's file", nullptr,
         [&](const QTemporaryDir& folder) {
             replaceFile(folder.filePath("other.txt").toStdString(), othersWork);
             relink(folder, "other.txt");
         },
         FileChange::NowALink, "other.txt", false},
        {"a file swapped for a link to an identical copy", nullptr,
         [&](const QTemporaryDir& folder) {
             identicalCopy(folder, "p.drw", "other.drw");
             relink(folder, "other.drw");
         },
         FileChange::NowALink, "other.drw", false},
        {"its own link, left alone", "a.drw", [](const QTemporaryDir&) {}, FileChange::None, nullptr, true},
        {"its own link, pointed at an identical copy", "a.drw",
         [&](const QTemporaryDir& folder) {
             identicalCopy(folder, "a.drw", "b.drw");
             relink(folder, "b.drw");
         },
         FileChange::NowALink, "b.drw", false},
    };
    Grid picture;
    picture.at(5, 5) = Cell{3, 4, '@'};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString file = folder.filePath("p.drw");
        if (c.openedThrough) {
            saveDrawingFile(folder.filePath(c.openedThrough).toStdString(), Grid{});
            ASSERT_TRUE(QFile::link(c.openedThrough, file));
        } else {
            saveDrawingFile(file.toStdString(), Grid{});
        }
        Document document;
        document.open(file);
        document.paint(kOneCell, Cell{5, 2, 'A'}, "Paint");
        const Grid painted = document.grid();
        c.change(folder);
        EXPECT_EQ(document.changeOnDisk(), c.seen);
        std::string before;
        if (c.untouched) before = readFile(folder.filePath(c.untouched).toStdString(), kDrawingFileReadLimit);

        document.save();
        EXPECT_EQ(loadDrawingFile(file.toStdString()), painted);
        EXPECT_EQ(QFileInfo(file).isSymLink(), c.linkStays);
        if (c.untouched) {
            EXPECT_EQ(readFile(folder.filePath(c.untouched).toStdString(), kDrawingFileReadLimit), before);
        }
        EXPECT_EQ(document.changeOnDisk(), FileChange::None);
    }
}

TEST(Document, AFileNameThatIsNotUtf8IsKeptByteForByte)
{
    QTemporaryDir folder;
    const std::string name = folder.path().toStdString() + "/caf\xe9.drw";  // Latin-1, as an older system wrote it
    Grid picture;
    picture.at(2, 2) = Cell{4, 3, 'L'};
    saveDrawingFile(name, picture);
    Document document;
    document.openLocal(name);
    EXPECT_EQ(document.grid(), picture);
    EXPECT_EQ(document.localFilePath(), name);
    document.paint(kOneCell, Cell{5, 2, 'A'}, "Paint");
    document.save();
    EXPECT_EQ(loadDrawingFile(name), document.grid());
    // No second file under a mended name.
    const auto files = std::filesystem::directory_iterator(folder.path().toStdString());
    EXPECT_EQ(std::distance(begin(files), end(files)), 1);
    std::filesystem::remove(name);  // which the temporary folder, reading names as UTF-8, cannot
}
