// Keeping unsaved work: the recovery copy while the picture is unsaved, the copies that ended
// editors left offered at start, and a file that another program changed asked about at Save.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/gui_test.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "document/local_path.h"
#include "io/drawing_file.h"
#include "io/file_access.h"
#include "io/file_fingerprint.h"
#include "io/recovery_note.h"
#include "ui/recovery_prompt.h"

namespace {

std::string fileBytes(const QString& path)
{
    return opaltint::readFile(opaltint::localPath(path), opaltint::kDrawingFileReadLimit);
}

// A picture that differs from the blank one in the single cell at column 10, row 20. Two pictures
// made with different characters compare unequal, so 'A', 'B', 'D' and so on tell a test which
// picture ended up where.
opaltint::Grid pictureWith(unsigned char ch)
{
    opaltint::Grid grid;
    grid.at(10, 20) = opaltint::Cell{4, 3, ch};
    return grid;
}

// The id of a process that has ended.
qint64 endedProcess()
{
    QProcess process;
    process.start(QStringLiteral("true"), {});
    process.waitForStarted();
    // The id has to be read between the two waits: QProcess gives 0 for it once the process has
    // finished. The wait after it sees the process to its end, so the returned id belongs to
    // nothing this test still runs.
    const qint64 pid = process.processId();
    process.waitForFinished();
    return pid;
}

// Fails the test and closes any message box that comes up while it lives.
class NoBoxExpected {
public:
    // A modal box runs an event loop of its own, in which this timer goes on firing, so a box that
    // blocks the test's own call is still found within about 20 ms. Ending it with done() lets
    // that call return, and the test fails with the box's text instead of hanging. The check stops
    // with the timer at the end of the enclosing scope, so the scope sets how long boxes are
    // forbidden.
    NoBoxExpected()
    {
        QObject::connect(&timer_, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ADD_FAILURE() << "unexpected question: " << box->text().toStdString();
                box->done(0);
            }
        });
        timer_.start(20);
    }

private:
    QTimer timer_;
};

}  // namespace

// Tests of the recovery copies as files on disk. Each editor made here uses one recovery folder
// inside the test's folder, so a test can count the files there, plant copies as if from an
// earlier run, or start a second editor beside the first.
class UnsavedWork : public EditorInFolderTest {
protected:
    // With a recovery folder of the test's own.
    std::unique_ptr<Editor> makeEditor() override
    {
        auto editor = std::make_unique<Editor>(recoveryFolder());
        editor->show();
        editor->fileCommands().setDialogFolder(folder_.path());
        // Lets the events that showing the window posted run before the test starts to act.
        QCoreApplication::processEvents();
        return editor;
    }
    QString recoveryFolder() const { return folder_.filePath("recovery"); }
    QStringList recoveryFiles(const QString& pattern = "*") const
    {
        // Hidden files are listed too, so an empty result means that nothing at all is left
        // behind. The folder is read anew at each call, and one that does not exist gives an empty
        // list.
        return QDir(recoveryFolder()).entryList({pattern}, QDir::Files | QDir::Hidden, QDir::Name);
    }
    QStringList copies() const { return recoveryFiles("*.drw"); }
    bool copiesBecome(int count)
    {
        // qWaitFor runs the event loop between its checks, which lets the editor's delayed writing
        // happen. Six seconds leave one second over the five within which a copy is due. A count
        // that is already right returns at once, so this tells how many copies there are, not that
        // their contents are up to date.
        return QTest::qWaitFor([&] { return copies().size() == count; }, 6000);
    }
    // What an editor that was killed leaves: the picture, its note, and a lock naming its process.
    QString leaveCopy(const QString& name, const std::string& picture, const opaltint::RecoveryNote& note)
    {
        // The folder may not be there yet, and the three files need it.
        QDir().mkpath(recoveryFolder());
        const QString base = recoveryFolder() + "/" + name;
        opaltint::replaceFile(opaltint::localPath(base + ".drw"), picture);
        opaltint::replaceFile(opaltint::localPath(base + ".note"), opaltint::writeRecoveryNote(note));
        // The lock's first line is the process id. It must be that of an ended process, because a
        // copy whose editor still runs is not offered.
        opaltint::replaceFile(opaltint::localPath(base + ".lock"), std::to_string(endedProcess()) + "\nopaltint\n\n");
        return base + ".drw";
    }
};

// Follows one copy through both ways it can end: Save removes it together with its note, and so
// does Discard at closing, which must take effect before the editor itself is destroyed.
TEST_F(UnsavedWork, ACopyIsWrittenAfterAChangeAndSaveOrDiscardRemovesIt)
{
    clickCell(3, 3);
    EXPECT_TRUE(copies().isEmpty());  // not at the click
    ASSERT_TRUE(copiesBecome(1));
    // The copy is byte for byte what a saved drawing would be, so the ordinary loader can read it
    // back.
    EXPECT_EQ(fileBytes(editor().recoveryKeeper().copy().picturePath()), opaltint::writeDrawing(grid()));

    // The answer is set up first because the dialog opens inside trigger(), which does not return
    // until the dialog is closed.
    answerFileDialog("house.drw");
    action("saveAction")->trigger();
    EXPECT_TRUE(copies().isEmpty());
    EXPECT_TRUE(recoveryFiles("*.note").isEmpty());

    clickCell(4, 4);
    ASSERT_TRUE(copiesBecome(1));
    const auto discarded = answerQuestion(QMessageBox::Discard);
    // The close is queued so that it happens inside the loop of runsUntilQuit(). Called directly,
    // it would ask its question and quit before there was a loop to end.
    QTimer::singleShot(0, [this] { draw()->close(); });
    EXPECT_TRUE(runsUntilQuit(5000));
    EXPECT_TRUE(discarded->shown);
    EXPECT_TRUE(copies().isEmpty());  // gone with the answer, before the program ends
    editor_.reset();
    EXPECT_EQ(recoveryFiles(), QStringList{});  // the lock too
}

// A stroke becomes an undo step only at the release, so a keeper that watched the undo stack alone
// would miss a long stroke. The button stays down here during the whole wait for the copy.
TEST_F(UnsavedWork, ACopyIsWrittenWhileAPaintStrokeIsStillHeld)
{
    const auto at = [this](int column, int row) { return canvas()->cellRect({column, row}).topLeft() + QPoint(1, 1); };
    pressAt(at(3, 3));
    moveTo(at(4, 3));
    moveTo(at(5, 4));
    // The picture changed, and no undo step holds it yet.
    ASSERT_EQ(undoSteps(), 0);
    ASSERT_TRUE(copiesBecome(1));  // within five seconds
    const opaltint::Grid copy =
        opaltint::loadDrawingFile(opaltint::localPath(editor().recoveryKeeper().copy().picturePath()));
    for (const opaltint::CellPosition cell : {opaltint::CellPosition{3, 3}, {4, 3}, {5, 4}})
        EXPECT_EQ(copy.at(cell.column, cell.row).ch, '#') << cell.column << ", " << cell.row;
    // The whole pictures are compared as well, so the copy holds the three cells of the stroke and
    // nothing else.
    EXPECT_EQ(copy, grid());
    releaseAt(at(5, 4));
    EXPECT_EQ(undoSteps(), 1);
}

// The Discard answer comes before it is known whether another picture will really be opened. The
// copy may go only when one was; after a cancelled dialog or a failed load the old picture is
// still on screen and still unsaved.
TEST_F(UnsavedWork, DiscardingForAnOpenThatIsCancelledKeepsTheCopyAndGoesOnWritingIt)
{
    const QString other = path("other.drw");
    opaltint::saveDrawingFile(opaltint::localPath(other), pictureWith('O'));
    struct Case {
        const char* name;
        QString chosen;  // in the Open dialog; empty: cancelled
        int copiesAfter;
    };
    const Case cases[] = {{"Open cancelled", "", 1},
                          {"a file that is not there", "missing.drw", 1},
                          {"another picture opened", "other.drw", 0}};
    // Whether the copy comes to hold the picture as it is now, within the longest wait.
    const auto copyHoldsThePicture = [this] {
        // Counting files is not enough here, since an outdated copy counts as one too. This
        // compares the bytes with the picture of the moment, and asks for the path anew at each
        // check.
        return QTest::qWaitFor(
            [&] {
                const QString copy = editor().recoveryKeeper().copy().picturePath();
                return QFile::exists(copy) && fileBytes(copy) == opaltint::writeDrawing(grid());
            },
            6000);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        editor().document().clearDrawing();
        clickCell(3, 3);
        ASSERT_TRUE(copyHoldsThePicture());
        const auto discarded = answerQuestion(QMessageBox::Discard);
        const auto dialog = answerFileDialog(c.chosen);
        if (c.chosen == "missing.drw") answerNextMessageBox();  // "File not found."
        action("openAction")->trigger();
        EXPECT_TRUE(discarded->shown && dialog->shown);
        EXPECT_EQ(copies().size(), c.copiesAfter);
        if (c.copiesAfter == 0) {
            EXPECT_FALSE(editor().document().isModified());
            continue;
        }
        // Still unprotected work: the copy holds it, and the next change reaches the copy too.
        EXPECT_TRUE(editor().document().isModified());
        EXPECT_TRUE(copyHoldsThePicture());
        // Shows that the keeper was not left switched off by the Discard. In the cancelled case
        // the copy first holds cell 3, 3 alone, and after this click it must be written again with
        // 5, 5 in it.
        clickCell(5, 5);
        EXPECT_TRUE(copyHoldsThePicture());
    }
}

// Three copies are planted: one with a file, one untitled and one that cannot be read. A single
// call goes through them in order, and recovering the second first has to ask about the first,
// which is unsaved by then.
TEST_F(UnsavedWork, CopiesLeftByEndedEditorsAreOfferedOneAfterAnother)
{
    const QString house = path("house.drw");
    opaltint::saveDrawingFile(opaltint::localPath(house), pictureWith('D'));
    // The fingerprint of the file as it was saved goes into the note, as an editor that had saved
    // 'D' and then gone on to 'A' would have left it.
    const auto asSaved =
        opaltint::fingerprintFile(opaltint::localPath(house), opaltint::writeDrawing(pictureWith('D')));
    // Local time, as the boxes show it, so the expected texts hold in every time zone. The copies
    // are a minute apart: 14:05:30, 14:06:30 and 14:07:30 appear as 14:05, 14:06 and 14:07.
    const qint64 at = QDateTime(QDate(2026, 12, 22), QTime(14, 5, 30)).toMSecsSinceEpoch();
    const opaltint::Grid first = pictureWith('A');
    const opaltint::Grid second = pictureWith('B');
    const QString firstCopy =
        leaveCopy("picture-101-1", opaltint::writeDrawing(first), {opaltint::localPath(house), at, asSaved});
    const QString secondCopy = leaveCopy("picture-102-2", opaltint::writeDrawing(second), {"", at + 60'000, {}});
    const QString damagedCopy =
        leaveCopy("picture-103-3", "OpalTint Format 1.0\r\n18", {"/elsewhere/lost.drw", at + 120'000, {}});

    // All the boxes come up within the one offerRecovery() call, so the answers are nested: each
    // sets up the next before it is needed. An entry stays null when its box was never reached,
    // which is why the pointer is tested before its fields.
    std::shared_ptr<SeenBox> asked[4];
    bool firstBack = false;
    asked[0] = answerBoxWith({}, [&] {  // Enter: Recover
        // This runs once the first picture has been recovered, the only moment at which it can be
        // looked at, as the second replaces it. Three copies are then in the folder: the second,
        // the damaged one, and this editor's own new copy of the recovered picture, which is
        // unsaved again.
        asked[1] = answerBoxWith("Recover", [&] {
            // The first is back, as it was, and the copy it came from is gone.
            firstBack = grid() == first && editor().document().isModified() &&
                editor().document().filePath() == house && draw()->windowTitle() == "house.drw[*] \u2014 OpalTint" &&
                !QFile::exists(firstCopy) && copies().size() == 3;
            // The question about the first picture's changes comes between choosing Recover for
            // the second and getting it. Its Discard drops the first for good, and the offer then
            // goes on to the damaged copy.
            asked[2] = answerBoxWith("Discard", [&] { asked[3] = answerBoxWith({}); });  // Enter: Keep
        });
    });
    editor().recoveryPrompt().offerRecovery();

    ASSERT_TRUE(asked[3] && asked[3]->shown);
    EXPECT_EQ(asked[0]->text, "OpalTint found unsaved changes from 22 Dec 2026 14:05 (house.drw).");
    EXPECT_EQ(asked[0]->caption, "OpalTint");
    EXPECT_EQ(asked[0]->buttons, (QStringList{"Recover", "Discard"}));
    EXPECT_EQ(asked[0]->defaultButton, "Recover");
    EXPECT_TRUE(firstBack);
    EXPECT_EQ(asked[1]->text, "OpalTint found unsaved changes from 22 Dec 2026 14:06 (untitled).");
    EXPECT_EQ(asked[2]->text, "Do you want to save the changes to house.drw?");
    // The one that cannot be read is named, and stays.
    EXPECT_EQ(asked[3]->text, "OpalTint found unsaved changes from 22 Dec 2026 14:07 (lost.drw).");
    EXPECT_TRUE(asked[3]->informativeText.contains(damagedCopy)) << asked[3]->informativeText.toStdString();
    EXPECT_TRUE(asked[3]->informativeText.contains("Not an OpalTint file, or incorrect format."));
    EXPECT_EQ(asked[3]->buttons, (QStringList{"Keep", "Discard"}));
    EXPECT_EQ(asked[3]->defaultButton, "Keep");

    EXPECT_EQ(grid(), second);
    EXPECT_TRUE(editor().document().isModified());
    EXPECT_TRUE(editor().document().filePath().isEmpty());
    EXPECT_EQ(opaltint::loadDrawingFile(opaltint::localPath(house)), pictureWith('D'));  // the first was let go unsaved
    EXPECT_FALSE(QFile::exists(secondCopy));
    EXPECT_TRUE(QFile::exists(damagedCopy));
    ASSERT_EQ(copies().size(), 2);  // the damaged one, and this editor's own of the second picture
    EXPECT_EQ(fileBytes(editor().recoveryKeeper().copy().picturePath()), opaltint::writeDrawing(second));

    // Offered again at the next start, the damaged copy can be let go.
    const auto again = answerBoxWith("Discard");
    editor().recoveryPrompt().offerRecovery();
    EXPECT_EQ(again->text, asked[3]->text);
    EXPECT_FALSE(QFile::exists(damagedCopy));
    NoBoxExpected none;
    // Only this editor's own copy of the second picture is left, and an editor does not offer its
    // own.
    editor().recoveryPrompt().offerRecovery();
}

// The note's fingerprint has to travel with the recovered picture. Save compares the file with it,
// so a file changed since is asked about just as if it had been opened in the usual way.
TEST_F(UnsavedWork, ARecoveredPictureSavesToItsFileAndAsksWhenAnotherProgramChangedItMeanwhile)
{
    const QString house = path("house.drw");
    opaltint::saveDrawingFile(opaltint::localPath(house), pictureWith('D'));
    const auto asSaved =
        opaltint::fingerprintFile(opaltint::localPath(house), opaltint::writeDrawing(pictureWith('D')));
    leaveCopy("picture-101-1", opaltint::writeDrawing(pictureWith('A')),
              {opaltint::localPath(house), 1'766'412'300'000, asSaved});
    // An empty answer takes the default button, here Recover.
    answerBoxWith({});
    editor().recoveryPrompt().offerRecovery();
    ASSERT_EQ(grid(), pictureWith('A'));

    opaltint::replaceFile(opaltint::localPath(house), "another program's work");
    const auto cancelled = answerBoxWith("Cancel");
    action("saveAction")->trigger();
    EXPECT_EQ(cancelled->text, "house.drw was changed by another program since it was opened.");
    EXPECT_EQ(fileBytes(house), "another program's work");
    EXPECT_TRUE(editor().document().isModified());

    // Cancel did not settle the matter: the file still differs from the fingerprint, so the next
    // Save asks again.
    answerBoxWith("Overwrite");
    action("saveAction")->trigger();
    EXPECT_EQ(opaltint::loadDrawingFile(opaltint::localPath(house)), pictureWith('A'));
    EXPECT_FALSE(editor().document().isModified());
    EXPECT_TRUE(copies().isEmpty());
}

// Goes through each way a Save can meet the file: changed, with Cancel from the command and from
// closing, then overwritten, then unchanged, and finally removed.
TEST_F(UnsavedWork, SaveAsksAboutAFileAnotherProgramChangedAndCancelWritesNothing)
{
    const QString house = path("house.drw");
    opaltint::saveDrawingFile(opaltint::localPath(house), opaltint::Grid{});
    editor().fileCommands().openFile(house);
    clickCell(2, 2);
    opaltint::replaceFile(opaltint::localPath(house), "another program's work");

    const auto cancelled = answerBoxWith("Cancel");
    action("saveAction")->trigger();
    ASSERT_TRUE(cancelled->shown);
    EXPECT_EQ(cancelled->text, "house.drw was changed by another program since it was opened.");
    EXPECT_EQ(cancelled->caption, "OpalTint");
    EXPECT_EQ(cancelled->buttons, (QStringList{"Overwrite", "Cancel"}));
    // Enter must not destroy the other program's work, so the default is the button that writes
    // nothing.
    EXPECT_EQ(cancelled->defaultButton, "Cancel");
    EXPECT_EQ(fileBytes(house), "another program's work");
    EXPECT_TRUE(draw()->isWindowModified());

    // From the question at closing, too: Cancel there keeps the window.
    answerQuestion(QMessageBox::Save);
    const auto atClose = answerBoxWith("Cancel");
    QTimer::singleShot(0, [this] { draw()->close(); });
    EXPECT_FALSE(runsUntilQuit(1500));
    EXPECT_TRUE(atClose->shown);
    EXPECT_TRUE(draw()->isVisible());
    EXPECT_EQ(fileBytes(house), "another program's work");

    answerBoxWith("Overwrite");
    action("saveAction")->trigger();
    EXPECT_EQ(opaltint::loadDrawingFile(opaltint::localPath(house)), grid());
    EXPECT_FALSE(draw()->isWindowModified());

    // Saved, it asks nothing; removed meanwhile, it is simply written again.
    clickCell(3, 2);
    {
        // After Overwrite the file is the one this editor wrote, so the first Save finds it
        // unchanged. A removed file holds no work that could be lost, so the second Save has
        // nothing to ask either.
        NoBoxExpected none;
        action("saveAction")->trigger();
        QFile::remove(house);
        clickCell(4, 2);
        action("saveAction")->trigger();
    }
    EXPECT_EQ(opaltint::loadDrawingFile(opaltint::localPath(house)), grid());
}

// Both editors share one recovery folder. A copy whose editor is still running belongs to that
// editor and must be neither offered nor removed by the other.
TEST_F(UnsavedWork, TwoEditorsKeepACopyEachAndNeverTakeEachOthers)
{
    std::unique_ptr<Editor> other = makeEditor();
    clickCell(1, 1);
    // The mouse helpers reach only the test's own editor, so the second one is painted through its
    // document.
    other->document().paint(std::vector<opaltint::CellPosition>{{2, 2}}, opaltint::Cell{3, 3, 'O'}, "Paint");
    ASSERT_TRUE(copiesBecome(2));
    {
        NoBoxExpected none;
        editor().recoveryPrompt().offerRecovery();
        other->recoveryPrompt().offerRecovery();
    }
    EXPECT_EQ(copies().size(), 2);

    other->document().undoStack()->setClean();  // as if saved
    // The copy goes as soon as the document is clean, without a wait, and comparing the name shows
    // that it was the right one of the two that went.
    EXPECT_EQ(copies(), QStringList{QFileInfo(editor().recoveryKeeper().copy().picturePath()).fileName()});
    other.reset();
    EXPECT_EQ(copies().size(), 1);
}

// A save that followed the link would write into the file behind it. The question must name that
// file, and Overwrite must put a regular file in the link's place.
TEST_F(UnsavedWork, SaveAsksAboutAFileThatBecameALinkAndReplacesTheLinkItself)
{
    const QString house = path("p.drw");
    opaltint::saveDrawingFile(opaltint::localPath(house), opaltint::Grid{});
    editor().fileCommands().openFile(house);
    clickCell(2, 2);
    // Another user's file behind a link, and an identical copy with the same time: both are asked about.
    struct Case {
        const char* name;
        std::function<void()> swapIn;
    };
    const Case cases[] = {
        {"a link to another file", [&] { opaltint::replaceFile(opaltint::localPath(path("other.txt")), "not mine"); }},
        {"a link to an identical copy",
         [&] {
             // QFile::copy() does not replace an existing file, so the one from the case before
             // has to go first. With the same bytes and the same modification time, only the link
             // itself tells this file from the one that was opened.
             QFile::remove(path("other.txt"));
             ASSERT_TRUE(QFile::copy(house, path("other.txt")));
             QFile copy(path("other.txt"));
             ASSERT_TRUE(copy.open(QIODevice::ReadWrite));
             ASSERT_TRUE(copy.setFileTime(QFileInfo(house).lastModified(), QFileDevice::FileModificationTime));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This must come before the removal, because the second case copies the drawing while it
        // is still there.
        c.swapIn();
        QFile::remove(house);
        ASSERT_TRUE(QFile::link("other.txt", house));
        // Kept to show after the Overwrite that the file behind the link was not written to.
        const std::string before = fileBytes(path("other.txt"));
        const auto cancelled = answerBoxWith("Cancel");
        action("saveAction")->trigger();
        EXPECT_EQ(cancelled->text, "p.drw was replaced by a link to other.txt since it was opened.");
        EXPECT_EQ(cancelled->informativeText,
                  "Overwrite replaces the link with the picture; other.txt stays as it is.");
        EXPECT_TRUE(QFileInfo(house).isSymLink());

        answerBoxWith("Overwrite");
        action("saveAction")->trigger();
        EXPECT_FALSE(QFileInfo(house).isSymLink());
        EXPECT_EQ(opaltint::loadDrawingFile(opaltint::localPath(house)), grid());
        EXPECT_EQ(fileBytes(path("other.txt")), before);
        EXPECT_FALSE(draw()->isWindowModified());
        // Gives the next case something to save. Its identical copy then holds the picture with 2,
        // 2 alone, while the picture to be saved has 3, 2 as well.
        clickCell(3, 2);
    }
}

TEST_F(UnsavedWork, EveryBoxShowsNamesAndOutsideTextsAsPlainText)
{
    // A file name that is also markup: shown as rich text, its tag would vanish from the box and
    // change how the rest looks.
    const QString name = "<font color=red size=7>HACKED.drw";
    const QString file = path(name);
    // What a box shows: its labels' texts, each only where it is plain text, and its details.
    struct Shown {
        QStringList plainTexts;
        QStringList richTexts;
        QString details;
    };
    const auto answerAndRead = [](std::shared_ptr<Shown> shown, const QString& answer) {
        onModal<QMessageBox>([shown, answer](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            for (const QLabel* label : box->findChildren<QLabel*>()) {
                if (label->text().isEmpty()) continue;
                // A label left on AutoText decides by its content, so it counts as plain only
                // where Qt would not take this very text for rich text. Any other format counts as
                // rich.
                const bool plain = label->textFormat() == Qt::PlainText ||
                    (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text()));
                (plain ? shown->plainTexts : shown->richTexts) << label->text();
            }
            // Everything is read before the click below, which ends the box.
            shown->details = box->detailedText();
            for (QAbstractButton* b : box->buttons())
                if (b->text().remove('&') == answer) b->click();
        });
    };
    struct Case {
        const char* box;
        std::function<void()> setUp;  // before the command
        std::function<void()> command;
        QString answer;
        QString shownText;  // a label's text, or the details
    };
    // The cases build on one another and keep their order: the first opens the file and leaves a
    // change unsaved, which the second tries to save, and the third marks the picture clean so
    // that the later opens come without a question about it.
    const Case cases[] = {
        {"the unsaved changes question",
         [&] {
             opaltint::saveDrawingFile(opaltint::localPath(file), opaltint::Grid{});
             editor().fileCommands().openFile(file);
             clickCell(2, 2);
         },
         [&] { editor().fileCommands().maySetPictureAside(); }, "Cancel",
         "Do you want to save the changes to " + name + "?"},
        {"the changed-on-disk question", [&] { opaltint::replaceFile(opaltint::localPath(file), "changed"); },
         [&] { action("saveAction")->trigger(); }, "Cancel",
         name + " was changed by another program since it was opened."},
        {"the recovery question",
         [&] {
             editor().document().undoStack()->setClean();
             leaveCopy("picture-101-1", opaltint::writeDrawing(pictureWith('A')),
                       {opaltint::localPath(path("<b>bold.drw")), 1'766'412'300'000, {}});
         },
         [&] { editor().recoveryPrompt().offerRecovery(); }, "Discard", "<b>bold.drw"},
        {"a refused load", [&] { opaltint::replaceFile(opaltint::localPath(file), "not a drawing"); },
         [&] { editor().fileCommands().openFile(file); }, "OK", file + ":1:1: "},
        {"a missing file", [&] { QFile::remove(file); },
         [&] { editor().fileCommands().openAtStart(opaltint::localPath(file)); }, "OK", file},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        c.setUp();
        // Shared with the handler, which fills it in while the command below is still inside the
        // box.
        auto shown = std::make_shared<Shown>();
        answerAndRead(shown, c.answer);
        c.command();
        EXPECT_TRUE(shown->richTexts.isEmpty()) << shown->richTexts.join('|').toStdString();
        const bool seen = std::any_of(shown->plainTexts.begin(), shown->plainTexts.end(),
                                      [&](const QString& text) { return text.contains(c.shownText); }) ||
            shown->details.contains(c.shownText);
        EXPECT_TRUE(seen) << shown->plainTexts.join('|').toStdString() << " / " << shown->details.toStdString();
    }
}

// File > New asks about unsaved work as Open does; Cancel keeps the picture, Discard gives the
// empty untitled picture with nothing to save, and an unchanged picture is replaced at once.
TEST_F(UnsavedWork, NewAsksAboutUnsavedWorkAsOpenDoes)
{
    opaltint::saveDrawingFile(opaltint::localPath(path("house.drw")), pictureWith('H'));
    editor().fileCommands().openFile(path("house.drw"));
    clickCell(3, 3);
    const opaltint::Grid changed = grid();
    const auto cancelled = answerQuestion(QMessageBox::Cancel);
    action("newAction")->trigger();
    EXPECT_TRUE(cancelled->shown);
    EXPECT_EQ(grid(), changed);
    EXPECT_EQ(editor().document().filePath(), path("house.drw"));

    const auto discarded = answerQuestion(QMessageBox::Discard);
    action("newAction")->trigger();
    EXPECT_TRUE(discarded->shown);
    EXPECT_EQ(grid(), opaltint::Grid{});
    EXPECT_TRUE(editor().document().filePath().isEmpty());
    EXPECT_FALSE(editor().document().isModified());
    EXPECT_EQ(draw()->windowTitle(), "untitled[*] \u2014 OpalTint");
    // The empty picture has nothing to protect, so the copy of the discarded one must go too.
    EXPECT_TRUE(copiesBecome(0));

    // The opened picture has no changes, so New replaces it without asking. It is not blank, which
    // makes the comparison with an empty grid show that it really went.
    editor().fileCommands().openFile(path("house.drw"));
    NoBoxExpected none;
    action("newAction")->trigger();
    EXPECT_EQ(grid(), opaltint::Grid{});
}
