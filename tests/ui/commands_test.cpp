// The picture commands of the options window: Copy to Clip, Save... and Load..., through the
// real clipboard, the real file dialogs and the real message boxes.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/gui_test.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMimeData>
#include <QTemporaryDir>

#include "io/drawing_file.h"

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

void writeBytes(const QString& path, const std::string& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), qint64(bytes.size()));
}

}  // namespace

class Commands : public EditorInFolderTest {
protected:
    void paintSome()
    {
        clickCell(1, 1);
        clickWidget(foregroundSwatch(3));
        clickWidget(backgroundSwatch(2));
        QTest::sendKeyEvent(QTest::Click, canvas(), Qt::Key_E, QString(QChar(0x20AC)), Qt::NoModifier);
        clickCell(2, 1);
        clickCell(80, 40);
    }
};

TEST_F(Commands, CopyToClipPutsTheExportTextOnTheClipboardAsPlainText)
{
    paintSome();
    clickWidget(button("copyToClipButton"));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->formats(), QStringList{"text/plain"});
    EXPECT_EQ(data->text(),
              QString::fromUtf8("%ch%cw#%cB%cg\u20AC%cX[x(78)]%r") + QString("%r").repeated(38) +
                  QString::fromUtf8("[x(79)]%cB\u20AC%r"));
}

TEST_F(Commands, SanityFailureLeavesTheClipboardAndThePicture)
{
    opaltint::Grid loaded;
    loaded.at(4, 4) = {1, 9, 'Z'};  // as a loaded drawing can hold
    setPicture(loaded);
    QGuiApplication::clipboard()->setText("held before");
    const auto seen = answerNextMessageBox();
    clickWidget(button("copyToClipButton"));
    ASSERT_TRUE(seen->shown);
    EXPECT_EQ(seen->text, "Sanity Check Failed.");
    EXPECT_EQ(seen->caption, "Opaltint");
    EXPECT_EQ(seen->icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen->buttons, QStringList{"OK"});
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "held before");
    EXPECT_EQ(grid(), loaded);
}

TEST_F(Commands, SaveThenLoadThroughTheDialogs)
{
    paintSome();
    const opaltint::Grid painted = grid();
    const auto saving = answerFileDialog("picture");  // the suffix comes from the dialog
    clickWidget(button("saveButton"));
    EXPECT_EQ(saving->title, "Save OpalTint File..");
    EXPECT_EQ(saving->filters, QStringList{"OpalTint files (*.drw)"});
    EXPECT_EQ(saving->suffix, "drw");
    const std::string expected = opaltint::writeDrawing(painted);
    EXPECT_EQ(fileBytes(path("picture.drw")), QByteArray(expected.data(), qsizetype(expected.size())));

    clickWidget(button("clearButton"));
    const QString status = statusLine()->text();
    answerQuestion(QMessageBox::Discard);  // the cleared picture is not saved
    const auto loading = answerFileDialog(path("picture.drw"));
    clickWidget(button("loadButton"));
    EXPECT_EQ(loading->title, "Open OpalTint File...");
    EXPECT_EQ(loading->filters, QStringList{"OpalTint files (*.drw)"});
    EXPECT_EQ(grid(), painted);
    EXPECT_EQ(backBuffer(), referencePicture());
    EXPECT_EQ(statusLine()->text(), status);

    // Saving over the file asks nothing; each dialog starts from the name it last took.
    clickCell(5, 5);
    const auto again = answerFileDialog(path("picture.drw"));
    clickWidget(button("saveButton"));
    EXPECT_EQ(again->preset, QStringList{path("picture.drw")});
    EXPECT_EQ(opaltint::readDrawing(fileBytes(path("picture.drw")).toStdString()), grid());
}

TEST_F(Commands, CancellingEitherDialogTouchesNothing)
{
    paintSome();
    const opaltint::Grid painted = grid();
    const QImage shown = backBuffer();
    answerFileDialog({});
    clickWidget(button("saveButton"));
    answerQuestion(QMessageBox::Discard);
    answerFileDialog({});
    clickWidget(button("loadButton"));
    EXPECT_TRUE(QDir(folder_.path()).isEmpty());
    EXPECT_EQ(grid(), painted);
    EXPECT_EQ(backBuffer(), shown);
}

TEST_F(Commands, FailedLoadsShowWhyAndChangeNothing)
{
    writeBytes(path("header.drw"), "OpalTint Format 1.0 \r\n");
    std::string badDigit = opaltint::writeDrawing(opaltint::Grid());
    badDigit[21 + 242 * 20 + 30] = 'H';  // row 21, a background digit half way along
    writeBytes(path("digit.drw"), badDigit);
    writeBytes(path("short.drw"), opaltint::writeDrawing(opaltint::Grid()).substr(0, 21 + 242 * 39));

    // A file that is not a drawing says where and why in the box's details, as the command-line
    // check does; a file that is not there is named there.
    struct Case {
        QString name;
        QString text;
        QString caption;
        QMessageBox::Icon icon;
        QString details;
    };
    const Case cases[] = {
        {"header.drw", "Not an OpalTint file, or incorrect format.", "OpalTint Error", QMessageBox::NoIcon,
         path("header.drw") + ":1:1: the first line is not \"OpalTint Format 1.0\""},
        {"short.drw", "Not an OpalTint file, or incorrect format.", "OpalTint Error", QMessageBox::NoIcon,
         path("short.drw") + ":41:1: the line ends after 0 of its 240 bytes"},
        {"digit.drw", "'H' is not a valid integer value.", QGuiApplication::applicationDisplayName(),
         QMessageBox::Critical, path("digit.drw") + ":22:31: 'H' where a colour index digit (0-9, A-G) belongs"},
        {"missing.drw", "File not found.", QGuiApplication::applicationDisplayName(), QMessageBox::Critical,
         path("missing.drw")},
    };
    paintSome();
    editor().document().undoStack()->setClean();  // as if saved: no question before each load
    const opaltint::Grid painted = grid();
    const QImage shown = backBuffer();
    for (const Case& c : cases) {
        answerFileDialog(path(c.name));
        const auto seen = answerNextMessageBox();
        clickWidget(button("loadButton"));
        ASSERT_TRUE(seen->shown) << c.name.toStdString();
        EXPECT_EQ(seen->text, c.text);
        EXPECT_EQ(seen->caption, c.caption);
        EXPECT_EQ(seen->icon, c.icon);
        EXPECT_EQ(seen->details, c.details);
        EXPECT_TRUE(seen->buttons.contains("OK"));
        EXPECT_EQ(grid(), painted) << c.name.toStdString();
        EXPECT_EQ(backBuffer(), shown);
    }
    // Nothing holds the file: it can be saved over and loaded at once.
    answerFileDialog(path("digit.drw"));
    clickWidget(button("saveButton"));
    clickWidget(button("clearButton"));
    answerQuestion(QMessageBox::Discard);
    answerFileDialog(path("digit.drw"));
    clickWidget(button("loadButton"));
    EXPECT_EQ(grid(), painted);
}

TEST_F(Commands, AFailedSaveIsReportedAndKeepsTheOldFile)
{
    writeBytes(path("old.drw"), "the old picture");
    paintSome();
    const opaltint::Grid painted = grid();

    std::shared_ptr<SeenMessage> seen;
    {
        const FileSizeLimit limit(100);
        ASSERT_TRUE(limit.isSet());
        answerFileDialog(path("old.drw"));
        seen = answerNextMessageBox();
        clickWidget(button("saveButton"));
    }

    ASSERT_TRUE(seen->shown);
    EXPECT_EQ(seen->text, "File too large.");
    EXPECT_EQ(seen->icon, QMessageBox::Critical);
    EXPECT_EQ(seen->caption, QGuiApplication::applicationDisplayName());
    EXPECT_EQ(fileBytes(path("old.drw")), "the old picture");
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"old.drw"});
    EXPECT_EQ(grid(), painted);
}

TEST_F(Commands, EachDialogShowsTheNameItLastTookSelectedSoThatTypingReplacesIt)
{
    opaltint::saveDrawingFile(path("first.drw").toStdString(), opaltint::Grid());
    struct Case {
        const char* button;
        const char* dialog;
    };
    for (const Case& c : {Case{"saveButton", "saveDialog"}, Case{"loadButton", "openDialog"}}) {
        // The first time the name is typed and confirmed with Enter, the name box keeping the focus.
        onModal<QFileDialog>([&](QWidget* modal) {
            auto* edit = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(edit, nullptr);
            edit->setFocus();
            edit->setText(path("first.drw"));
            QTest::keyClick(edit, Qt::Key_Return);
        });
        clickWidget(button(c.button));
        // The second time: the remembered name shows selected, and a typed key replaces it.
        QString shown;
        QString selected;
        QString afterKey;
        onModal<QFileDialog>([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(edit, nullptr);
            shown = edit->text();
            selected = edit->selectedText();
            QTest::keyClick(edit, Qt::Key_S);
            afterKey = edit->text();
            dialog->reject();
        });
        clickWidget(button(c.button));
        EXPECT_EQ(options()->findChild<QFileDialog*>(c.dialog)->objectName(), c.dialog);
        EXPECT_EQ(shown, "first.drw") << c.dialog;
        EXPECT_EQ(selected, "first.drw") << c.dialog;
        EXPECT_EQ(afterKey, "s") << c.dialog;
    }
}

TEST_F(Commands, SavingIntoAFolderThatIsNotThereNamesTheFolder)
{
    paintSome();
    const QString folder = path("not/there");
    answerFileDialog(folder + "/picture.drw");
    const auto seen = answerNextMessageBox();
    clickWidget(button("saveButton"));
    ASSERT_TRUE(seen->shown);
    EXPECT_EQ(seen->text, "No such folder: " + folder + ".");
    EXPECT_EQ(seen->icon, QMessageBox::Critical);
    EXPECT_TRUE(editor().document().isModified());
    EXPECT_TRUE(QDir(folder_.path()).isEmpty());
}

// Open with a typed name: neither a folder's listing that arrives once the dialog has closed, as it
// does when the name is typed faster than the folder is read, nor any later call brings up a
// completion list to outlive the dialog and take the keys that follow.
TEST_F(Commands, NoCompletionListComesUpAfterOpenHasClosed)
{
    // A folder the dialog has not shown, so that its listing is still to come as the name is typed.
    ASSERT_TRUE(QDir(path("")).mkdir("sub"));
    opaltint::Grid house;
    house.at(3, 3) = {5, 2, 'H'};
    opaltint::saveDrawingFile(path("sub/house.drw").toStdString(), house);
    QCompleter* completer = nullptr;
    onModal<QFileDialog>([&](QWidget* modal) {
        auto* edit = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        completer = edit->completer();
        // What typing does: the list asked for at once, and none yet for want of a listing.
        edit->setText(path("sub/hou"));
        completer->setCompletionPrefix(edit->text());
        completer->complete();
        edit->setText(path("sub/house.drw"));
        QMetaObject::invokeMethod(modal, "accept");
    });
    action("openAction")->trigger();
    EXPECT_EQ(grid(), house);
    ASSERT_NE(completer, nullptr);
    // The listing arrives, and then anything else that asks for the list.
    QTest::qWait(1000);
    EXPECT_FALSE(completer->popup()->isVisible());
    completer->setCompletionPrefix(path("sub/hou"));
    completer->complete();
    QTest::qWait(100);
    EXPECT_FALSE(completer->popup()->isVisible());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    completer->popup()->hide();
}
