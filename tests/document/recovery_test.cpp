// Recovery copies: when they are written, that saving and letting changes go removes them, and
// that a copy is offered only once the editor that kept it has ended.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "document/document.h"
#include "document/local_path.h"
#include "document/recovery_files.h"
#include "document/recovery_keeper.h"
#include "document/recovery_schedule.h"
#include "io/drawing_file.h"
#include "io/file_access.h"
#include "tests/printers.h"

using namespace opaltint;
using namespace std::chrono_literals;

namespace {

const std::vector<CellPosition> kOneCell{{3, 7}};
constexpr int kLongestWaitMs = 5000;

class Recovery : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    QString path(const QString& name) const { return folder_.filePath(name); }
    QString recoveryFolder() const { return folder_.filePath("recovery"); }
    // The note beside the recovery copy of that name.
    RecoveryNote noteOf(const QString& name) const
    {
        return readRecoveryNote(readFile(localPath(recoveryFolder() + "/" + name + ".note"), kRecoveryNoteReadLimit));
    }
    // Every file in the recovery folder, locks included.
    QStringList recoveryFiles() const
    {
        return QDir(recoveryFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    QStringList copiesOnDisk() const
    {
        return QDir(recoveryFolder()).entryList({QStringLiteral("*.drw")}, QDir::Files, QDir::Name);
    }
    static Grid pictureWith(Cell cell)
    {
        Grid grid;
        grid.at(10, 20) = cell;
        return grid;
    }
    // A copy written in a process of its own, which then waits until told to end.
    struct OtherEditor {
        pid_t pid = -1;
        int tellEnd = -1;
        void end()
        {
            if (pid < 0) return;
            const char byte = 0;
            ASSERT_EQ(::write(tellEnd, &byte, 1), 1);
            ::close(tellEnd);
            int status = 0;
            ::waitpid(pid, &status, 0);
            pid = -1;
        }
        ~OtherEditor() { end(); }
    };
    void startOtherEditor(OtherEditor& other, const Grid& picture, const RecoveryNote& note)
    {
        int written[2], ended[2];
        ASSERT_EQ(::pipe(written), 0);
        ASSERT_EQ(::pipe(ended), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            auto* copy = new OwnRecoveryCopy(recoveryFolder());  // never deleted: ended as a crash ends
            copy->write(picture, note);
            const char byte = 0;
            if (::write(written[1], &byte, 1) != 1) ::_exit(1);
            char got;
            (void)::read(ended[0], &got, 1);
            ::_exit(0);
        }
        ::close(written[1]);
        ::close(ended[0]);
        char got;
        ASSERT_EQ(::read(written[0], &got, 1), 1);
        ::close(written[0]);
        other.pid = pid;
        other.tellEnd = ended[1];
    }

    QTemporaryDir folder_;
};

}  // namespace

TEST(RecoverySchedule, WritesAtAPauseAndNeverLaterThanTheLongestWait)
{
    // c: a change, t: the timer's tick a pause after the first change or the last tick. What each
    // does: A sets the timer, - leaves it; W writes the copy, . waits for the next tick.
    struct Case {
        const char* name;
        std::string events;
        std::string outcomes;
    };
    const Case cases[] = {
        {"one change", "ct", "AW"},
        {"a burst of clicks: written a whole pause after it", "cccctt", "A---.W"},
        {"work that pauses after two ticks", "cctctt", "A-.-.W"},
        {"busy work: written at the fourth tick", "cctctctctct", "A-.-.-.-WAW"},
        {"each pause written once", "ctctct", "AWAWAW"},
        {"a tick after the copy was written", "ctt", "AW."},
    };
    for (const Case& c : cases) {
        RecoverySchedule schedule;
        std::string outcomes;
        for (const char event : c.events) {
            if (event == 'c') {
                outcomes += schedule.changed() ? 'A' : '-';
            } else if (!schedule.pending()) {
                outcomes += '.';  // nothing to write: the keeper ignores a stray tick
            } else {
                outcomes += schedule.dueAtTick() ? 'W' : '.';
            }
        }
        EXPECT_EQ(outcomes, c.outcomes) << c.name;
        EXPECT_FALSE(schedule.pending()) << c.name;
    }
    EXPECT_EQ(RecoverySchedule::kPause * RecoverySchedule::kLongestWaitInPauses, 4s);  // within five with the write
    RecoverySchedule settled;
    settled.changed();
    settled.settled();  // written at once, or removed
    EXPECT_FALSE(settled.pending());
    EXPECT_TRUE(settled.changed());
}

TEST_F(Recovery, ACopyIsWrittenAfterAChangeAndRemovedBySavingOrGoingBackToTheSavedState)
{
    Document document;
    RecoveryKeeper keeper(document, recoveryFolder());
    QSignalSpy written(&keeper, &RecoveryKeeper::written);
    document.paint(kOneCell, Cell{5, 2, 'A'}, "Paint");
    EXPECT_TRUE(copiesOnDisk().isEmpty());  // not at the click itself
    ASSERT_TRUE(written.wait(kLongestWaitMs));
    ASSERT_EQ(copiesOnDisk().size(), 1);
    EXPECT_EQ(readFile(localPath(keeper.copy().picturePath()), kDrawingFileReadLimit), writeDrawing(document.grid()));
    const QString name = copiesOnDisk().constFirst().chopped(4);
    EXPECT_TRUE(name.startsWith(QStringLiteral("picture-%1-").arg(QCoreApplication::applicationPid())));
    EXPECT_EQ(recoveryFiles(), (QStringList{name + ".drw", name + ".lock", name + ".note"}));
    const RecoveryNote note = noteOf(name);
    EXPECT_EQ(note.filePath, "");
    EXPECT_FALSE(note.file);
    EXPECT_LE(std::abs(note.writtenAtMs - QDateTime::currentMSecsSinceEpoch()), kLongestWaitMs);

    // Undone to the saved state: nothing unsaved, no copy. Redone: a copy again.
    document.undoStack()->undo();
    EXPECT_TRUE(copiesOnDisk().isEmpty());
    document.undoStack()->redo();
    ASSERT_TRUE(written.wait(kLongestWaitMs));
    EXPECT_EQ(copiesOnDisk().size(), 1);

    // Saved: gone, and the next change, saved before its copy was due, writes none.
    document.saveAs(path("house.drw"));
    EXPECT_TRUE(copiesOnDisk().isEmpty());
    document.paint(kOneCell, Cell{6, 2, 'B'}, "Paint");
    keeper.writeNow();
    const RecoveryNote named = noteOf(name);
    EXPECT_EQ(named.filePath, localPath(path("house.drw")));
    EXPECT_EQ(named.file, document.fileFingerprint());
    document.save();
    written.clear();
    document.paint(kOneCell, Cell{7, 2, 'C'}, "Paint");
    document.save();
    EXPECT_FALSE(written.wait(1500));
    EXPECT_TRUE(copiesOnDisk().isEmpty());

    // Changes let go, and the keeper's end: no copy either.
    document.paint(kOneCell, Cell{8, 2, 'D'}, "Paint");
    keeper.writeNow();
    EXPECT_EQ(copiesOnDisk().size(), 1);
    keeper.discard();
    EXPECT_TRUE(copiesOnDisk().isEmpty());
    document.paint(kOneCell, Cell{9, 2, 'E'}, "Paint");
    ASSERT_TRUE(written.wait(kLongestWaitMs));
    EXPECT_EQ(copiesOnDisk().size(), 1);
}

TEST_F(Recovery, NothingIsLeftWhenTheKeeperEnds)
{
    {
        Document document;
        RecoveryKeeper keeper(document, recoveryFolder());
        document.paint(kOneCell, Cell{5, 2, 'A'}, "Paint");
        keeper.writeNow();
        EXPECT_EQ(recoveryFiles().size(), 3);
    }
    EXPECT_EQ(recoveryFiles(), QStringList{});
}

TEST_F(Recovery, ACopyIsOfferedOnlyOnceTheEditorThatKeptItHasEnded)
{
    const Grid picture = pictureWith(Cell{4, 3, 'Q'});
    const RecoveryNote note{localPath(path("house.drw")), 1'766'412'300'000, FileFingerprint{9701, 17, 0xabc}};
    OtherEditor other;
    startOtherEditor(other, picture, note);
    ASSERT_EQ(copiesOnDisk().size(), 1);
    // Another editor of this process, too, keeps a copy of its own.
    OwnRecoveryCopy mine(recoveryFolder());
    mine.write(pictureWith(Cell{1, 1, 'M'}), RecoveryNote{"", 1'766'412'000'000, std::nullopt});
    EXPECT_EQ(copiesOnDisk().size(), 2);

    EXPECT_TRUE(findLeftRecoveryCopies(recoveryFolder()).empty());  // both running
    other.end();
    std::vector<LeftRecoveryCopy> left = findLeftRecoveryCopies(recoveryFolder());
    ASSERT_EQ(left.size(), 1u);
    LeftRecoveryCopy& copy = left.front();
    ASSERT_TRUE(copy.picture());
    EXPECT_EQ(*copy.picture(), picture);
    EXPECT_TRUE(copy.failure().isEmpty());
    EXPECT_EQ(copy.filePath(), path("house.drw"));
    EXPECT_EQ(copy.fileFingerprint(), note.file);
    EXPECT_EQ(copy.writtenAt().toMSecsSinceEpoch(), note.writtenAtMs);
    EXPECT_TRUE(findLeftRecoveryCopies(recoveryFolder()).empty());  // held while it is offered

    // Let go without a choice, it stays for the next start; discarded, it goes, and only it.
    left.clear();
    left = findLeftRecoveryCopies(recoveryFolder());
    ASSERT_EQ(left.size(), 1u);
    left.front().discard();
    EXPECT_EQ(copiesOnDisk(), QStringList{QFileInfo(mine.picturePath()).fileName()});
    left.clear();
    EXPECT_TRUE(findLeftRecoveryCopies(recoveryFolder()).empty());
}

TEST_F(Recovery, ACopyThatCannotBeReadIsNamedAndKept)
{
    OtherEditor damaged, unnoted, noteAlone;
    startOtherEditor(damaged, pictureWith(Cell{2, 2, 'D'}), RecoveryNote{"a.drw", 3000, std::nullopt});
    startOtherEditor(unnoted, pictureWith(Cell{3, 3, 'U'}), RecoveryNote{"b.drw", 2000, std::nullopt});
    startOtherEditor(noteAlone, pictureWith(Cell{4, 4, 'N'}), RecoveryNote{"c.drw", 1000, std::nullopt});
    damaged.end();
    unnoted.end();
    noteAlone.end();
    QStringList pictures = copiesOnDisk();
    ASSERT_EQ(pictures.size(), 3);
    // Which is which, from the notes.
    QString damagedName, unnotedName, aloneName;
    for (const QString& file : pictures) {
        const QString name = file.chopped(4);
        const RecoveryNote note = noteOf(name);
        (note.filePath == "a.drw" ? damagedName : note.filePath == "b.drw" ? unnotedName : aloneName) = name;
    }
    const QString damagedPicture = recoveryFolder() + "/" + damagedName + ".drw";
    replaceFile(localPath(damagedPicture), "OpalTint Format 1.0\r\n18");
    QFile::remove(recoveryFolder() + "/" + unnotedName + ".note");
    QFile::remove(recoveryFolder() + "/" + aloneName + ".drw");

    std::vector<LeftRecoveryCopy> left = findLeftRecoveryCopies(recoveryFolder());
    ASSERT_EQ(left.size(), 2u);  // a note alone holds no work, and is gone
    EXPECT_FALSE(QFile::exists(recoveryFolder() + "/" + aloneName + ".note"));
    const LeftRecoveryCopy& unnotedCopy = left[0].picture() ? left[0] : left[1];
    const LeftRecoveryCopy& damagedCopy = left[0].picture() ? left[1] : left[0];
    EXPECT_EQ(damagedCopy.picturePath(), damagedPicture);
    EXPECT_FALSE(damagedCopy.picture());
    EXPECT_EQ(damagedCopy.failure(),
              "Not an OpalTint file, or incorrect format. (line 2, column 3: the line ends after 2 of its 240 bytes)");
    EXPECT_EQ(damagedCopy.filePath(), "a.drw");
    // Without its note, the picture comes back untitled, from its own file's time.
    ASSERT_TRUE(unnotedCopy.picture());
    EXPECT_EQ(*unnotedCopy.picture(), pictureWith(Cell{3, 3, 'U'}));
    EXPECT_EQ(unnotedCopy.filePath(), "");
    EXPECT_EQ(unnotedCopy.writtenAt(), QFileInfo(unnotedCopy.picturePath()).lastModified());

    left.clear();
    EXPECT_TRUE(QFile::exists(damagedPicture));
    EXPECT_EQ(findLeftRecoveryCopies(recoveryFolder()).size(), 2u);
}

TEST_F(Recovery, ARecoveredPictureIsUnsavedAndBelongsToItsFile)
{
    const QString file = path("house.drw");
    saveDrawingFile(localPath(file), Grid{});
    Document document;
    document.open(file);
    const auto asOpened = document.fileFingerprint();
    const Grid picture = pictureWith(Cell{4, 3, 'R'});

    Document recovered;
    recovered.recover(picture, file, asOpened);
    EXPECT_EQ(recovered.grid(), picture);
    EXPECT_TRUE(recovered.isModified());
    EXPECT_EQ(recovered.filePath(), file);
    EXPECT_EQ(recovered.undoStack()->undoText(), "Recover");
    EXPECT_FALSE(recovered.fileChangedOnDisk());
    recovered.undoStack()->undo();  // no state of this history is saved
    EXPECT_TRUE(recovered.isModified());

    // The same picture as the one it replaces is still unsaved.
    Document same;
    same.recover(Grid{}, QString(), std::nullopt);
    EXPECT_TRUE(same.isModified());
    EXPECT_TRUE(same.filePath().isEmpty());
}

TEST_F(Recovery, ANoteHoldsThePathFromTheRootAndASaveGoesThereFromAnyFolder)
{
    // The picture's folder and another folder that holds an unrelated file of the same name.
    ASSERT_TRUE(QDir().mkpath(path("A/sub")) && QDir().mkpath(path("C")));
    const QString house = QDir::cleanPath(path("A/pic.drw"));
    const QString unrelated = path("C/pic.drw");
    struct Case {
        const char* name;
        std::function<void(Document&)> take;  // run with A as the working folder
    };
    const Case cases[] = {
        {"opened as pic.drw", [](Document& d) { d.open("pic.drw"); }},
        {"opened as ./sub/../pic.drw", [](Document& d) { d.open("./sub/../pic.drw"); }},
        {"saved as pic.drw", [](Document& d) { d.saveAs("pic.drw"); }},
        {"recovered as pic.drw", [](Document& d) { d.recover(Grid{}, "pic.drw", std::nullopt); }},
    };
    const QString startedIn = QDir::currentPath();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        saveDrawingFile(localPath(house), Grid{});
        saveDrawingFile(localPath(unrelated), pictureWith(Cell{1, 1, 'U'}));
        Document document;
        RecoveryKeeper keeper(document, recoveryFolder());
        ASSERT_TRUE(QDir::setCurrent(path("A")));
        c.take(document);
        ASSERT_TRUE(QDir::setCurrent(path("C")));
        EXPECT_EQ(document.filePath(), house);
        document.paint(kOneCell, Cell{5, 2, 'A'}, "Paint");
        keeper.writeNow();
        EXPECT_EQ(noteOf(copiesOnDisk().constFirst().chopped(4)).filePath, localPath(house));
        EXPECT_FALSE(document.fileChangedOnDisk());
        document.save();
        EXPECT_EQ(loadDrawingFile(localPath(house)), document.grid());
        EXPECT_EQ(loadDrawingFile(localPath(unrelated)), pictureWith(Cell{1, 1, 'U'}));
        ASSERT_TRUE(QDir::setCurrent(startedIn));
    }
}

TEST_F(Recovery, LeftCopiesAreFoundWhenTheirLockNamesTheCurrentProcessId)
{
    // What a lock file may say when nobody holds it: in a PID namespace every editor is process 1,
    // and after a reboot any id may be this one's.
    const std::string pid = std::to_string(QCoreApplication::applicationPid());
    const std::string lockTexts[] = {pid + "\nopaltint\n" + QSysInfo::machineHostName().toStdString() + "\n",
                                     "1\nopaltint\n\n", pid + "\n", ""};
    ASSERT_TRUE(QDir().mkpath(recoveryFolder()));
    for (const std::string& text : lockTexts) {
        SCOPED_TRACE(text);
        const QString base = recoveryFolder() + "/picture-" + QString::fromStdString(pid) + "-1";
        saveDrawingFile(localPath(base + ".drw"), pictureWith(Cell{4, 3, 'L'}));
        replaceFile(localPath(base + ".note"), writeRecoveryNote(RecoveryNote{"", 1000, std::nullopt}));
        replaceFile(localPath(base + ".lock"), text);
        std::vector<LeftRecoveryCopy> left = findLeftRecoveryCopies(recoveryFolder());
        ASSERT_EQ(left.size(), 1u);
        ASSERT_TRUE(left.front().picture());
        EXPECT_EQ(*left.front().picture(), pictureWith(Cell{4, 3, 'L'}));
        left.front().discard();
        EXPECT_TRUE(recoveryFiles().isEmpty());
    }

    // An editor killed outright holds no lock any more: the kernel let it go.
    OtherEditor killed;
    startOtherEditor(killed, pictureWith(Cell{5, 5, 'K'}), RecoveryNote{"", 2000, std::nullopt});
    EXPECT_TRUE(findLeftRecoveryCopies(recoveryFolder()).empty());
    ::kill(killed.pid, SIGKILL);
    ::waitpid(killed.pid, nullptr, 0);
    killed.pid = -1;
    EXPECT_EQ(findLeftRecoveryCopies(recoveryFolder()).size(), 1u);
}

TEST_F(Recovery, TheFolderAndItsFilesAreTheOwnersAloneWhateverTheUmask)
{
    struct Case {
        mode_t umask;
        bool folderThereAlready;  // as an older editor made it, open to all
    };
    const Case cases[] = {{022, false}, {0, false}, {002, false}, {077, false}, {022, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "umask " << std::oct << c.umask
                                        << (c.folderThereAlready ? ", old folder" : ""));
        QDir(recoveryFolder()).removeRecursively();
        const mode_t before = ::umask(c.umask);
        if (c.folderThereAlready) {
            ASSERT_EQ(::mkdir(localPath(recoveryFolder()).c_str(), 0755), 0);
            ::chmod(localPath(recoveryFolder()).c_str(), 0755);
        }
        {
            OwnRecoveryCopy copy(recoveryFolder());
            copy.write(pictureWith(Cell{1, 1, 'P'}), RecoveryNote{"/home/ann/private/p.drw", 1000, std::nullopt});
            copy.write(pictureWith(Cell{1, 1, 'Q'}), RecoveryNote{"/home/ann/private/p.drw", 2000, std::nullopt});
            struct stat st {};
            ASSERT_EQ(::stat(localPath(recoveryFolder()).c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, 0700u);
            const QStringList files = recoveryFiles();
            EXPECT_EQ(files.size(), 3);
            for (const QString& file : files) {
                ASSERT_EQ(::stat(localPath(recoveryFolder() + "/" + file).c_str(), &st), 0);
                EXPECT_EQ(st.st_mode & 07777, 0600u) << file.toStdString();
            }
        }
        ::umask(before);
    }
}
