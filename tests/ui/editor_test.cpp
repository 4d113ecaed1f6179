// The editor's core: undo and redo, the title and its unsaved mark, the questions that keep work
// from being lost, the menus, recent files and a file named at start.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/gui_test.h"

#include <QFileDialog>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <filesystem>

#include "io/drawing_file.h"
#include "io/file_access.h"
#include "ui/command_line.h"

// Drives a live editor through its keys, actions, buttons and file commands, then checks the grid,
// the drawn pixels, the title, the menus and the files on disk. EditorInFolderTest gives each test
// cleared settings, a new editor and a temporary folder where the file dialogs start. A modal
// dialog holds up the call that opens it, so its answer is queued first and the action triggered
// after; the answer then runs inside the dialog's own event loop and leaves what it saw in a
// shared record. Tests that close the program post the close and then run the event loop with a
// time limit.
class EditorCore : public EditorInFolderTest {
protected:
    // Sends the first key combination of the sequence and no more, straight to the canvas
    // whichever widget has the focus.
    void press(const QKeySequence& keys) { QTest::keyClick(canvas(), keys[0].key(), keys[0].keyboardModifiers()); }
};

TEST_F(EditorCore, UndoAndRedoRestoreTheExactCellsAndNameTheStep)
{
    setBrush(5, 2);
    clickCell(3, 7);
    EXPECT_EQ(action("undoAction")->text(), "&Undo Paint");
    // Kept to compare pixel for pixel after each redo, so that a cell restored in the grid but not
    // repainted shows up.
    const QImage painted = backBuffer();
    canvas()->setFocus();
    press(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(grid(), opaltint::Grid{});
    // The reference is drawn afresh from the current grid, so paint left behind by the undone step
    // would differ from it.
    EXPECT_EQ(backBuffer(), referencePicture());
    EXPECT_FALSE(action("undoAction")->isEnabled());
    EXPECT_EQ(action("redoAction")->text(), "&Redo Paint");
    press(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    EXPECT_EQ(grid().at(3, 7), (opaltint::Cell{5, 2, '#'}));
    EXPECT_EQ(backBuffer(), painted);
    // Undone once more so that Ctrl+Y, the second key for redo, has a step to bring back.
    press(QKeySequence(Qt::CTRL | Qt::Key_Z));
    press(QKeySequence(Qt::CTRL | Qt::Key_Y));
    EXPECT_EQ(grid().at(3, 7), (opaltint::Cell{5, 2, '#'}));

    clickWidget(button("clearButton"));  // no question: it can be undone
    EXPECT_EQ(grid(), opaltint::Grid{});
    EXPECT_EQ(backBuffer(), referencePicture());
    EXPECT_EQ(action("undoAction")->text(), "&Undo Clear Drawing");
    // Undoing the clear must bring back the cell painted before it, so the clear is one more step
    // on the stack and does not empty it.
    action("undoAction")->trigger();
    EXPECT_EQ(grid().at(3, 7), (opaltint::Cell{5, 2, '#'}));
    EXPECT_EQ(backBuffer(), painted);
}

TEST_F(EditorCore, KeysThatAreShortcutsRunTheirActionAndOthersBecomeTheBrushCharacter)
{
    canvas()->setFocus();
    // Ctrl and a letter gives the letter's place in the alphabet as a control character: B is 2, E
    // is 5, W is 23. The event's text carries that byte, and the brush is expected to take it.
    for (const auto& [key, byte] : {std::pair{Qt::Key_B, 2}, {Qt::Key_E, 5}, {Qt::Key_W, 23}}) {
        QTest::sendKeyEvent(QTest::Click, canvas(), key, QString(QChar(byte)), Qt::ControlModifier);
        EXPECT_EQ(brush().character(), byte);
    }
    QTest::sendKeyEvent(QTest::Click, canvas(), Qt::Key_Escape, QStringLiteral("\x1b"), Qt::NoModifier);
    EXPECT_EQ(brush().character(), 0x1b);
    // Gives Ctrl+Z a step to undo. Were the key taken as a character instead, the brush would hold
    // 26, for the 26th letter, and not the 0x1b (27) set by Escape.
    clickCell(1, 1);
    press(QKeySequence(Qt::CTRL | Qt::Key_Z));  // a shortcut: undoes, and the character stays
    EXPECT_EQ(grid(), opaltint::Grid{});
    EXPECT_EQ(brush().character(), 0x1b);
}

// A menu closed with Escape hands the keys back to the picture: the next letter is the brush
// character, not a menu's letter.
TEST_F(EditorCore, AfterEscapeClosesAMenuTheNextLetterIsTheBrushCharacter)
{
    // QApplication::focusWidget() reports a widget of the active window, so the window has to be
    // active before the focus checks below mean anything.
    QApplication::setActiveWindow(draw());
    canvas()->setFocus();
    QTest::keyClick(canvas(), Qt::Key_V, Qt::AltModifier);
    auto* view = child<QMenu>("viewMenu");
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->isVisible(); }, 2000));
    // Once the platform has activated the menu's window, as it does a moment after it shows.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == view->windowHandle(); }, 2000));
    QTest::keyClick(view, Qt::Key_Escape);
    ASSERT_FALSE(view->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == canvas(); }, 2000));
    // Sent to whichever widget has the focus, not to the canvas by name, so that a focus left in
    // the menu bar would open a menu or miss the brush.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_W);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(brush().character(), 'w');
}

TEST_F(EditorCore, TitleShowsTheFileAndTheUnsavedMark)
{
    // [*] is Qt's placeholder for the unsaved mark, and windowTitle() returns it as written,
    // whether or not the mark is showing. The text is therefore the same in both states, and the
    // mark itself is read from isWindowModified().
    EXPECT_EQ(draw()->windowTitle(), "untitled[*] \u2014 OpalTint");
    EXPECT_FALSE(draw()->isWindowModified());
    clickCell(1, 1);
    EXPECT_TRUE(draw()->isWindowModified());
    // A bare name is taken relative to the dialog's folder, which SetUp made the test's own, so
    // the file can be read back below through path().
    answerFileDialog("house.drw");
    action("saveAction")->trigger();  // no name yet: asks for one
    EXPECT_EQ(draw()->windowTitle(), "house.drw[*] \u2014 OpalTint");
    EXPECT_FALSE(draw()->isWindowModified());
    EXPECT_EQ(statusBarText(), "Saved house.drw");

    clickCell(2, 1);
    EXPECT_TRUE(draw()->isWindowModified());
    // Saving marks this point of the undo stack as clean. Undoing the one later step returns to
    // it, and the mark goes without another save.
    action("undoAction")->trigger();  // back at the saved state
    EXPECT_FALSE(draw()->isWindowModified());
    clickCell(2, 1);
    // No dialog answer is queued here, so a file dialog would stay open and trigger() would not
    // return.
    action("saveAction")->trigger();  // a name: no dialog
    EXPECT_FALSE(draw()->isWindowModified());
    // Compares the file with the grid written out afresh, byte for byte, which shows that the
    // second save replaced the first one's content.
    EXPECT_EQ(
        QByteArray::fromStdString(opaltint::readFile(path("house.drw").toStdString(), opaltint::kDrawingFileReadLimit)),
        QByteArray::fromStdString(opaltint::writeDrawing(grid())));
}

TEST_F(EditorCore, ClosingWithUnsavedChangesAsks)
{
    // Untouched: no question.
    QTimer::singleShot(0, [this] { draw()->close(); });
    // The close is posted with a zero timer so that it happens once exec() is running; an exit
    // asked for before the loop starts would be lost. True means that the program ended by itself
    // within the limit.
    EXPECT_TRUE(runsUntilQuit(5000));
    // The closed editor is replaced, as a restart would do. The new one is built before the
    // assignment destroys the old one.
    editor_ = makeEditor();
    clickCell(4, 4);

    auto cancelled = answerQuestion(QMessageBox::Cancel);
    QTimer::singleShot(0, [this] { draw()->close(); });
    // False is the wanted result: the loop was still running when the limit ran out, so the close
    // was refused. A passing run waits the full 1500 ms.
    EXPECT_FALSE(runsUntilQuit(1500));
    EXPECT_TRUE(cancelled->shown);
    EXPECT_EQ(cancelled->text, "Do you want to save the changes to untitled?");
    EXPECT_TRUE(draw()->isVisible());
    EXPECT_EQ(grid().at(4, 4).ch, '#');

    // Save, then a save dialog that is cancelled: the window stays.
    answerQuestion(QMessageBox::Save);
    // An empty name makes the answer cancel the dialog. It can be queued together with the answer
    // to the question, because each waits for its own type of dialog and leaves the other alone.
    answerFileDialog("");
    QTimer::singleShot(0, [this] { draw()->close(); });
    EXPECT_FALSE(runsUntilQuit(1500));
    EXPECT_TRUE(draw()->isVisible());

    // A save that fails part way: the window stays.
    std::shared_ptr<SeenMessage> failure;
    // Declared outside the block, as failure is, so that the results are checked after the file
    // size limit has been lifted.
    bool ended = false;
    {
        // The limit holds for any file this process writes, so it must end with this block. At 100
        // bytes the drawing cannot be written whole, and the save fails after it has begun.
        const FileSizeLimit limit(100);
        ASSERT_TRUE(limit.isSet());
        answerQuestion(QMessageBox::Save);
        answerFileDialog(path("x.drw"));
        // This answer and the one to the question both wait for a QMessageBox, so their order
        // matters: the one queued first takes the question and clicks Save, and this one is left
        // to click OK on the failure message.
        failure = answerNextMessageBox();
        QTimer::singleShot(0, [this] { draw()->close(); });
        ended = runsUntilQuit(3000);
    }
    EXPECT_FALSE(ended);
    EXPECT_TRUE(failure->shown);
    EXPECT_TRUE(draw()->isVisible());
    // A failed save must not mark the undo stack clean, or the next close would drop the work
    // without asking.
    EXPECT_TRUE(editor().document().isModified());

    auto discarded = answerQuestion(QMessageBox::Discard);
    QTimer::singleShot(0, [this] { draw()->close(); });
    EXPECT_TRUE(runsUntilQuit(5000));
    EXPECT_TRUE(discarded->shown);
}

TEST_F(EditorCore, SaveFromTheQuestionWritesTheFileAndCloses)
{
    clickCell(4, 4);
    answerQuestion(QMessageBox::Save);
    answerFileDialog("kept.drw");
    // Quit has to ask the same question as closing the window; the test before this one covers the
    // window's own close.
    QTimer::singleShot(0, [this] { action("quitAction")->trigger(); });
    EXPECT_TRUE(runsUntilQuit(5000));
    // Read from disk, since the editor has closed by now. The cell holds '#', the character the
    // brush starts with.
    EXPECT_EQ(opaltint::loadDrawingFile(path("kept.drw").toStdString()).at(4, 4).ch, '#');
}

TEST_F(EditorCore, OpeningAnotherPictureAsksFirstAndCancelKeepsEverything)
{
    opaltint::Grid other;
    other.at(9, 9) = opaltint::Cell{4, 3, 'Q'};
    opaltint::saveDrawingFile(path("other.drw").toStdString(), other);
    clickCell(1, 1);

    auto cancelled = answerQuestion(QMessageBox::Cancel);
    // Only the question has an answer waiting. Cancel must end the command there, before any file
    // dialog comes up.
    action("openAction")->trigger();
    EXPECT_TRUE(cancelled->shown);
    EXPECT_EQ(grid().at(1, 1).ch, '#');

    answerQuestion(QMessageBox::Discard);
    answerFileDialog("other.drw");
    clickWidget(button("loadButton"));
    EXPECT_EQ(grid(), other);
    EXPECT_FALSE(editor().document().isModified());
    // Loading is a step on the undo stack, and that step is also the clean point. This is why
    // there is something to undo although the document counts as unmodified.
    EXPECT_EQ(action("undoAction")->text(), "&Undo Load");
    EXPECT_EQ(draw()->windowTitle(), "other.drw[*] \u2014 OpalTint");
}

TEST_F(EditorCore, RecentFilesKeepTheLastEightAndDropAMissingOne)
{
    // Each load leaves the document unmodified, so the next one asks nothing. The newest goes to
    // the front: after nine files the list runs from p9 down to p2, and p1 has dropped off the
    // end.
    for (int i = 1; i <= 9; ++i) {
        const QString name = path(QStringLiteral("p%1.drw").arg(i));
        opaltint::saveDrawingFile(name.toStdString(), opaltint::Grid{});
        editor().fileCommands().openFile(name);
    }
    QStringList recent = editor().fileCommands().recentFiles();
    ASSERT_EQ(recent.size(), 8);
    EXPECT_EQ(recent.first(), path("p9.drw"));
    EXPECT_EQ(recent.last(), path("p2.drw"));

    QFile::remove(path("p5.drw"));
    auto message = answerNextMessageBox();
    // The missing file leaves the list, 8 - 1 = 7, and the open picture stays as it was, still
    // from p9.drw.
    editor().fileCommands().openFile(path("p5.drw"));
    EXPECT_TRUE(message->shown);
    EXPECT_TRUE(message->text.contains("p5.drw"));
    recent = editor().fileCommands().recentFiles();
    EXPECT_EQ(recent.size(), 7);
    EXPECT_FALSE(recent.contains(path("p5.drw")));
    EXPECT_EQ(editor().document().filePath(), path("p9.drw"));

    auto* menu = draw()->findChild<QMenu*>("recentMenu");
    // Emitted by hand in place of opening the menu, so that its entries are brought up to date
    // without a popup on the screen. They show the file's name without its folder.
    emit menu->aboutToShow();
    ASSERT_EQ(menu->actions().size(), 7);
    EXPECT_EQ(menu->actions().first()->text(), "p9.drw");
}

TEST_F(EditorCore, RecentFilesReadAtMostEightAndNoneLongerThanAPath)
{
    // 1 + 5000 + 4 = 5005 characters, beyond the 4096 bytes that Linux allows a path.
    const QString tooLong = "/" + QString(5000, 'x') + ".drw";
    QStringList many;
    for (int i = 1; i <= 10'000; ++i) many << QStringLiteral("/pictures/p%1.drw").arg(i);
    struct Case {
        const char* name;
        QStringList stored;  // as another program, or a damaged settings file, left it
        QStringList read;
    };
    // An entry that is empty or too long is passed over and the rest keep their order. With ten
    // thousand good entries the first eight are kept, those being the newest.
    const Case cases[] = {
        {"ten thousand", many, many.mid(0, 8)},
        {"one longer than a path can be", {tooLong, "/a.drw", "/b.drw"}, {"/a.drw", "/b.drw"}},
        {"a ten-megabyte entry", {QString(10'000'000, 'y'), "/a.drw"}, {"/a.drw"}},
        {"empty entries", {"", "/a.drw", ""}, {"/a.drw"}},
    };
    auto* menu = draw()->findChild<QMenu*>("recentMenu");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written to the settings behind the editor's back while it runs, so recentFiles() must
        // read them anew at each call; a list held in memory would fail from the second case on.
        QSettings().setValue("recentFiles", c.stored);
        EXPECT_EQ(editor().fileCommands().recentFiles(), c.read);
        emit menu->aboutToShow();
        EXPECT_EQ(menu->actions().size(), c.read.size());
    }
    QSettings().remove("recentFiles");
}

// Alt and a letter, or the letter in an open menu, reaches one command only.
TEST_F(EditorCore, EachMenuGivesEveryCommandALetterOfItsOwn)
{
    // The letter after the first &, in lower case because menu letters ignore case: "Cu&t" gives
    // t. A text with no &, or with nothing after it, gives a null QChar.
    const auto letterOf = [](const QString& text) {
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toLower() : QChar();
    };
    QList<QMenu*> menus;
    for (QAction* entry : draw()->menuBar()->actions())
        if (entry->menu()) menus << entry->menu();
    menus << nullptr;  // the menu bar itself
    for (QMenu* menu : menus) {
        const QList<QAction*> entries = menu ? menu->actions() : draw()->menuBar()->actions();
        // Starts empty for each menu, since a letter may serve again in another one: C is Copy to
        // Clip in the File menu and Copy in the Edit menu.
        QMap<QChar, QString> taken;
        for (const QAction* entry : entries) {
            const QChar letter = letterOf(entry->text());
            // Separators and entries without a letter, such as Next Foreground, cannot clash.
            if (letter.isNull()) continue;
            EXPECT_FALSE(taken.contains(letter))
                << entry->text().toStdString() << " and " << taken.value(letter).toStdString();
            taken.insert(letter, entry->text());
        }
    }
}

// Every menu entry, separator ("-") and tool bar button in its place, and the shortcuts box's
// rows in their order, each by the command's own name: the whole of what the command table builds.
TEST_F(EditorCore, TheMenusTheToolBarAndTheShortcutsBoxReadTopToBottom)
{
    const auto entries = [](const QList<QAction*>& actions) {
        QStringList texts;
        for (const QAction* a : actions) texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return texts.join(QStringLiteral(" | "));
    };
    QStringList menus;
    // Each entry of the menu bar must own a menu here, as its object name is read without a check.
    for (const QAction* entry : draw()->menuBar()->actions())
        menus << entry->menu()->objectName() + ": " + entries(entry->menu()->actions());
    EXPECT_EQ(menus,
              (QStringList{
                  "fileMenu: Ne&w | &Open... | Open &Recent | - | &Save | Save &As... | - | Import &Image... | "
                  "Import A&NSI... | &Export... | - | &Copy to Clip | Copy in &Parts... | - | &Quit",
                  "editMenu: &Undo | &Redo | - | Cu&t | &Copy | &Paste | Paste Te&xt | &Delete | - | "
                  "Select &All | - | Flip Hori&zontal | Flip &Vertical | Transparent &Blanks | - | "
                  "C&lear Drawing | - | Probl&ems... | C&haracters... | Character &Sets",
                  "viewMenu: Options &Window | &Palette | Character &Sets Bar | - | Zoom &In | Zoom &Out | &Actual "
                  "Size | &Fit to Window | - | "
                  "No &Grid | Grid of Every &Cell | Grid of Every &5 Cells | Grid of Every 1&0 Cells | - | "
                  "As &Drawn | As a &Latin-1 Player Sees It | As a &UTF-8 Player Sees It | Wi&thout Colours",
                  "toolsMenu: &Paint | &Text | &Line | &Rectangle | &Filled Rectangle | &Ellipse | "
                  "Fille&d Ellipse | F&ill | Pic&k | &Select | - | &Mirror | &Vertical Axis | &Horizontal Axis | "
                  "Both A&xes | - | Paint &Character | Paint Fore&ground | Paint Backgr&ound | Li&ne Characters | "
                  "- | Next Foreground | Previous Foreground | Next Background | Previous Background | "
                  "Swap Foreground and Background | - | Fill Matches &Whole Cells | Fill Matches Backgro&unds | Fill "
                  "Matches Ch&aracters | - | "
                  "&Banner Text...",
                  "helpMenu: &Keyboard Shortcuts | &About OpalTint",
              }));
    EXPECT_EQ(entries(child<QToolBar>("toolBar")->actions()),
              "&Paint | &Text | &Line | &Rectangle | &Filled Rectangle | &Ellipse | Fille&d Ellipse | F&ill | Pic&k | "
              "&Select | - | &Mirror | - | Paint &Character | Paint Fore&ground | Paint Backgr&ound");

    // With a step to undo and one to redo: the rows name the commands, not the steps.
    clickCell(2, 2);
    clickCell(3, 3);
    action("undoAction")->trigger();
    // Makes sure that the action's text has really changed to name the step; otherwise the rows
    // below would prove nothing about which name they use.
    ASSERT_EQ(action("undoAction")->text(), "&Undo Paint");
    const QString shortcuts = shortcutsShownBy([this] { action("shortcutsAction")->trigger(); });
    QStringList rows;
    // Cuts the box's HTML at the start of each table row. The piece before the first row is
    // dropped, and of each other piece the text up to the end of its first cell is kept, which is
    // the command's name.
    for (const QString& row : shortcuts.split("<tr><td>").mid(1)) rows << row.section("</td>", 0, 0);
    // Commands such as Export and Flip Vertical have no row. The slots run from 1 to 9 and then 0
    // for the tenth, and the blank is given by its code, 32, as it could not be seen between
    // quotes.
    EXPECT_EQ(rows,
              (QStringList{"New", "Open...", "Save", "Save As...", "Copy to Clip", "Quit", "Undo", "Redo", "Zoom In",
                           "Zoom Out", "Actual Size", "Paint", "Text", "Line", "Rectangle", "Filled Rectangle",
                           "Ellipse", "Filled Ellipse", "Fill", "Pick", "Select", "Mirror", "Paint Character",
                           "Paint Foreground", "Paint Background", "Next Foreground", "Previous Foreground",
                           "Next Background", "Previous Background", "Swap Foreground and Background", "Cut", "Copy",
                           "Paste", "Paste Text", "Delete", "Select All",
                           // the slots of the first set at start, Shading, named as the status bar names them
                           "Previous Set", "Next Set", "Type Slot 1: char 32", "Type Slot 2: '.'", "Type Slot 3: ':'",
                           "Type Slot 4: '-'", "Type Slot 5: '='", "Type Slot 6: '+'", "Type Slot 7: '*'",
                           "Type Slot 8: '#'", "Type Slot 9: '%'", "Type Slot 0: '@'"}));
}

TEST_F(EditorCore, OpenRecentFollowsTheListAndAFileThatHasGoneAsksNothing)
{
    auto* menu = draw()->findChild<QMenu*>("recentMenu");
    // Rests on SetUp having cleared the settings, where the list is stored.
    ASSERT_TRUE(editor().fileCommands().recentFiles().isEmpty());
    EXPECT_FALSE(menu->menuAction()->isEnabled());
    opaltint::saveDrawingFile(path("first.drw").toStdString(), opaltint::Grid{});
    editor().fileCommands().openFile(path("first.drw"));
    // Without being asked to show first: a disabled menu never is.
    EXPECT_TRUE(menu->menuAction()->isEnabled());
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions().first()->text(), "first.drw");

    // Unsaved work, and a recent file that has gone: nothing to set the work aside for.
    clickCell(4, 4);
    QFile::remove(path("first.drw"));
    // Clicks OK on whichever message box comes first. The text checked below tells the notice
    // about the missing file from the question about unsaved work, which must not come up.
    auto message = answerNextMessageBox();
    editor().fileCommands().openFile(path("first.drw"));
    EXPECT_TRUE(message->shown);
    EXPECT_TRUE(message->text.contains("no longer there")) << message->text.toStdString();
    EXPECT_TRUE(editor().document().isModified());
    // The missing file was the only entry, so dropping it empties the list and disables the menu
    // again.
    EXPECT_FALSE(menu->menuAction()->isEnabled());
}

TEST_F(EditorCore, AFileNamedAtStartOpensAndABadOneLeavesTheEmptyPicture)
{
    opaltint::Grid picture;
    picture.at(2, 3) = opaltint::Cell{6, 5, '*'};
    opaltint::saveDrawingFile(path("start.drw").toStdString(), picture);
    editor().fileCommands().openAtStart(path("start.drw").toStdString());
    EXPECT_EQ(grid(), picture);
    EXPECT_EQ(backBuffer(), referencePicture());

    // A new editor, so that the empty grid checked below comes from the refused file and not from
    // a picture already open.
    editor_ = makeEditor();
    // A header line, then two characters and nothing more, so the file ends before a picture can
    // be read from it.
    opaltint::replaceFile(path("bad.drw").toStdString(), "OpalTint Format 1.0\r\n18");
    auto refused = answerNextMessageBox();
    editor().fileCommands().openAtStart(path("bad.drw").toStdString());
    EXPECT_EQ(refused->text, "Not an OpalTint file, or incorrect format.");
    EXPECT_EQ(refused->caption, "OpalTint Error");
    EXPECT_EQ(grid(), opaltint::Grid{});
    // With no path taken from the refused file, a later Save has to ask for a name and cannot
    // write over bad.drw.
    EXPECT_TRUE(editor().document().filePath().isEmpty());
}

TEST_F(EditorCore, AFileNamedAtStartKeepsItsBytesFromTheCommandLineToTheFile)
{
    opaltint::Grid picture;
    picture.at(2, 3) = opaltint::Cell{6, 5, '*'};
    // Latin-1, as an older system or a copied archive spells it, beside names UTF-8 can read.
    for (const std::string name : {"caf\xe9.drw", "caf\xc3\xa9.drw", "plain.drw", "\xff\xfe.drw"}) {
        SCOPED_TRACE(testing::PrintToString(name));
        // Joined as bytes. path() goes through QString, which cannot hold a lone 0xe9 read as
        // UTF-8 and would name another file.
        const std::string file = folder_.path().toStdString() + "/" + name;
        opaltint::saveDrawingFile(file, picture);
        // Empties the grid so that the picture from the round before cannot pass for a successful
        // load. Clearing is itself a change, so the stack is then marked clean to keep openAtStart
        // from asking about unsaved work.
        editor().document().clearDrawing();
        editor().document().undoStack()->setClean();
        std::string program = "opaltint";
        std::string argument = file;
        char* argv[] = {program.data(), argument.data(), nullptr};
        // Where the locale is UTF-8, decoding to QString replaces bytes that are not valid UTF-8.
        // The parsed line alone can't give such a name back, so fileToOpenAsGiven is handed the
        // raw argv as well.
        const opaltint::EditorCommandLine line =
            opaltint::readEditorCommandLine({QString::fromLocal8Bit(argv[0]), QString::fromLocal8Bit(argv[1])});
        const std::string given = opaltint::fileToOpenAsGiven(line, 2, argv);
        EXPECT_EQ(given, file);
        editor().fileCommands().openAtStart(given);
        EXPECT_EQ(grid(), picture);
        EXPECT_EQ(editor().document().localFilePath(), file);
        std::filesystem::remove(file);  // which the temporary folder, reading names as UTF-8, might not
    }
}

// Save As offers the picture's own file, whether it came from the command line, Open or a recent file.
TEST_F(EditorCore, SaveAsOffersTheNameOfTheFileThePictureCameFrom)
{
    opaltint::saveDrawingFile(path("start.drw").toStdString(), opaltint::Grid());
    opaltint::saveDrawingFile(path("recent.drw").toStdString(), opaltint::Grid());
    const auto offered = [&] {
        QString name;
        // Runs inside trigger() below, while name is still alive. Rejecting the dialog lets
        // trigger() return and leaves the document with the file it had.
        onModal<QFileDialog>([&](QWidget* modal) {
            name = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            qobject_cast<QDialog*>(modal)->reject();
        });
        action("saveAsAction")->trigger();
        return name;
    };
    editor().fileCommands().openAtStart(path("start.drw").toStdString());
    EXPECT_EQ(offered(), "start.drw");
    editor().fileCommands().openFile(path("recent.drw"));
    EXPECT_EQ(offered(), "recent.drw");
}

TEST_F(EditorCore, CopyToClipSaysHowMuchItCopied)
{
    clickCell(1, 1);
    action("copyToClipAction")->trigger();
    // Counts the characters of the copied text, not the cells painted: 3 + 3 + 1 + 7 + 2 = 16 for
    // a single cell.
    EXPECT_EQ(statusBarText(), "Copied 16 characters");  // %ch%cw#[x(79)]%r
}

TEST_F(EditorCore, OptionsWindowComesBackFromTheViewMenu)
{
    options()->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(options()->isVisible());
    action("optionsWindowAction")->trigger();
    EXPECT_TRUE(options()->isVisible());
}

// As platform dialogs do; the options window's Save... replaces without asking (see Commands).
TEST_F(EditorCore, SaveAsAsksBeforeReplacingAFile)
{
    opaltint::replaceFile(path("taken.drw").toStdString(), "another picture");
    clickCell(1, 1);
    // No has to come first, while the file still holds the old text and the picture is unsaved.
    // After Yes neither would be true.
    for (const QString& answer : {QStringLiteral("No"), QStringLiteral("Yes")}) {
        // Filled in when the file dialog comes up, so it stays null if none does; the assertion
        // below therefore checks the pointer before its record.
        std::shared_ptr<SeenBox> asked;
        onModal<QFileDialog>([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText("taken.drw");
            // Queued before accept is invoked, because that call raises the box and does not
            // return until it is answered. The inner function runs just before the button is
            // clicked, in time to catch the file dialog that No leaves open; without it trigger()
            // would never return.
            asked = answerBoxWith(answer, [&] {
                // No leaves the dialog up for another name; it is cancelled.
                if (answer == "No")
                    onModal<QFileDialog>([](QWidget* still) { qobject_cast<QDialog*>(still)->reject(); });
            });
            QMetaObject::invokeMethod(dialog, "accept");
        });
        action("saveAsAction")->trigger();
        ASSERT_TRUE(asked && asked->shown) << answer.toStdString();
        EXPECT_TRUE(asked->text.startsWith("taken.drw already exists.")) << asked->text.toStdString();
        EXPECT_TRUE(asked->buttons.contains("Yes") && asked->buttons.contains("No"));
        if (answer == "No") {
            EXPECT_EQ(opaltint::readFile(path("taken.drw").toStdString(), 100), "another picture");
            EXPECT_TRUE(editor().document().isModified());
        }
    }
    EXPECT_EQ(opaltint::loadDrawingFile(path("taken.drw").toStdString()), grid());
    EXPECT_FALSE(editor().document().isModified());
}
