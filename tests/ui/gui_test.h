// Shared ground for the GUI tests: the real windows, clicks on cells, and answers to modal dialogs.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <functional>
#include <memory>
#include <sys/resource.h>

#include "tests/printers.h"
#include "ui/canvas.h"
#include "ui/draw_window.h"
#include "ui/editor.h"
#include "ui/file_commands.h"
#include "ui/options_window.h"
#include "ui/shortcuts_dialog.h"
#include "ui/swatch.h"

// The windows under test, by the names the tests have always used.
using opaltint::Canvas;
using opaltint::DrawWindow;
using opaltint::Editor;
using opaltint::FileCommands;
using opaltint::OptionsWindow;
using opaltint::Swatch;

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// Runs act on the next modal dialog once it is up (of type T, when given), from inside its own
// event loop.
template <class T = QWidget> void onModal(std::function<void(QWidget*)> act, int timeoutMs = 10000)
{
    auto* timer = new QTimer;
    const QDeadlineTimer deadline(timeoutMs);
    QObject::connect(timer, &QTimer::timeout, [timer, deadline, act] {
        QWidget* modal = qobject_cast<T*>(QApplication::activeModalWidget());
        if (modal == nullptr && !deadline.hasExpired()) return;
        timer->stop();
        timer->deleteLater();
        if (modal == nullptr) {
            ADD_FAILURE() << "no modal dialog came up";
            return;
        }
        act(modal);
    });
    timer->start(5);
}

// What a message box showed, once it has been answered with OK.
struct SeenMessage {
    bool shown = false;
    QString text;
    QString caption;
    QString details;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

inline std::shared_ptr<SeenMessage> answerNextMessageBox()
{
    auto seen = std::make_shared<SeenMessage>();
    onModal<QMessageBox>([seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box == nullptr) {
            ADD_FAILURE() << "expected a message box, got " << modal->metaObject()->className();
            modal->close();
            return;
        }
        seen->shown = true;
        seen->text = box->text();
        seen->caption = box->windowTitle();
        seen->details = box->detailedText();
        seen->icon = box->icon();
        for (QAbstractButton* b : box->buttons()) seen->buttons << b->text().remove(QLatin1Char('&'));
        box->button(QMessageBox::Ok)->click();
    });
    return seen;
}

// What the Keyboard Shortcuts window shows once trigger has opened it; it is closed with OK.
inline QString shortcutsShownBy(const std::function<void()>& trigger)
{
    QString shown;
    onModal<opaltint::ShortcutsDialog>([&shown](QWidget* modal) {
        auto* box = qobject_cast<opaltint::ShortcutsDialog*>(modal);
        shown = box->text();
        box->okButton()->click();
    });
    trigger();
    return shown;
}

struct SeenQuestion {
    bool shown = false;
    QString text;
};

// Answers the next message box with the given button.
inline std::shared_ptr<SeenQuestion> answerQuestion(QMessageBox::StandardButton answer)
{
    auto seen = std::make_shared<SeenQuestion>();
    onModal<QMessageBox>([seen, answer](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        seen->shown = true;
        seen->text = box->text();
        ASSERT_NE(box->button(answer), nullptr) << box->text().toStdString();
        box->button(answer)->click();
    });
    return seen;
}

struct SeenBox {
    bool shown = false;
    QString text;
    QString informativeText;
    QString caption;
    QStringList buttons;  // without their & marks
    QString defaultButton;
};

// Answers the next message box with the button of that text (without its & mark), or with Enter
// when the text is empty. Just before, then (when given) sets up the answer to what comes next.
inline std::shared_ptr<SeenBox> answerBoxWith(const QString& button, std::function<void()> then = {})
{
    auto seen = std::make_shared<SeenBox>();
    onModal<QMessageBox>([seen, button, then](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        seen->shown = true;
        seen->text = box->text();
        seen->informativeText = box->informativeText();
        seen->caption = box->windowTitle();
        QAbstractButton* chosen = nullptr;
        for (QAbstractButton* b : box->buttons()) {
            const QString text = b->text().remove(QLatin1Char('&'));
            seen->buttons << text;
            if (text == button) chosen = b;
        }
        if (box->defaultButton()) seen->defaultButton = box->defaultButton()->text().remove(QLatin1Char('&'));
        if (then) then();
        if (button.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Return);
        } else if (chosen) {
            chosen->click();
        } else {
            ADD_FAILURE() << "no button " << button.toStdString() << " in " << box->text().toStdString();
            box->done(0);
        }
    });
    return seen;
}

struct SeenDialog {
    bool shown = false;
    QString title;
    QStringList filters;
    QString suffix;
    QStringList preset;
};

// Answers the next file dialog by entering name in its file name box and confirming it, or by
// cancelling when name is empty.
inline std::shared_ptr<SeenDialog> answerFileDialog(const QString& name)
{
    auto seen = std::make_shared<SeenDialog>();
    onModal<QFileDialog>([seen, name](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        seen->shown = true;
        seen->title = dialog->windowTitle();
        seen->filters = dialog->nameFilters();
        seen->suffix = dialog->defaultSuffix();
        seen->preset = dialog->selectedFiles();
        if (name.isEmpty()) {
            dialog->reject();
            return;
        }
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        // The view's selection outranks the name box, and the folder's entries load in another
        // thread: the name the dialog preselected may be selected after the dialog came up.
        if (auto* view = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"))) view->clearSelection();
        // The whole name at once: typed key by key, the dialog's completion races the keys.
        edit->setText(name);
        QMetaObject::invokeMethod(dialog, "accept");  // as its OK button does
    });
    return seen;
}

// Runs the event loop until the program is told to end; false if it still runs after limitMs.
inline bool runsUntilQuit(int limitMs)
{
    bool timedOut = false;
    QTimer limit;  // gone with this call, so that it never ends a later loop
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [&] {
        timedOut = true;
        QCoreApplication::exit();  // not quit(), which would first try to close the windows
    });
    limit.start(limitMs);
    QApplication::exec();
    return !timedOut;
}

// While it lives, files may grow to that many bytes only, so that a write fails part way, even for root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        ::signal(SIGXFSZ, SIG_IGN);
        const struct rlimit small {
            bytes, before_.rlim_max
        };
        set_ = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &before_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool isSet() const { return set_; }

private:
    struct rlimit before_ {};
    bool set_ = false;
};

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QSettings().clear();
        editor_ = makeEditor();
    }
    // A new editor, shown as at start: what each test begins with, and what a restart brings.
    virtual std::unique_ptr<Editor> makeEditor()
    {
        auto editor = std::make_unique<Editor>();
        editor->show();
        QCoreApplication::processEvents();
        return editor;
    }
    void TearDown() override
    {
        // Whatever a test left unsaved is let go without a question.
        if (editor_) editor_->document().undoStack()->setClean();
        editor_.reset();
    }

    Editor& editor() { return *editor_; }
    DrawWindow* draw() { return editor_->drawWindow(); }
    OptionsWindow* options() { return editor_->optionsWindow(); }
    Canvas* canvas() { return editor_->drawWindow()->canvas(); }
    const opaltint::Grid& grid() { return editor_->document().grid(); }
    const opaltint::Brush& brush() { return editor_->brush().get(); }
    const QImage& backBuffer() { return canvas()->backBuffer(); }

    // A widget of the editor's windows, found by its object name.
    template <class T = QWidget> T* child(const QString& name)
    {
        T* found = draw()->findChild<T*>(name);
        if (found == nullptr) found = options()->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    Swatch* foregroundSwatch(int n) { return child<Swatch>(QStringLiteral("foregroundSwatch%1").arg(n)); }
    Swatch* backgroundSwatch(int n) { return child<Swatch>(QStringLiteral("backgroundSwatch%1").arg(n)); }
    QLabel* statusLine() { return child<QLabel>(QStringLiteral("statusLine")); }
    QLineEdit* characterBox() { return child<QLineEdit>(QStringLiteral("characterBox")); }
    QPushButton* button(const QString& name) { return child<QPushButton>(name); }
    QAction* action(const QString& name) { return child<QAction>(name); }

    // Sets the brush as the swatches would, in whichever mode offers the pair.
    void setBrush(int fg, int bg)
    {
        editor_->brush().change([&](opaltint::Brush& b) {
            if (b.inverse() != opaltint::inBrightBackgroundRow(bg)) b.toggleInverse();
            EXPECT_TRUE(b.pickForeground(fg)) << fg;
            EXPECT_TRUE(b.pickBackground(bg)) << bg;
        });
    }
    void setCharacter(unsigned char ch)
    {
        editor_->brush().change([&](opaltint::Brush& b) { b.setCharacter(ch); });
    }
    // Replaces the picture as one step, marked saved, as if it had been loaded.
    void setPicture(const opaltint::Grid& picture)
    {
        editor_->document().replacePicture(picture, QStringLiteral("Load"));
        editor_->document().undoStack()->setClean();
    }

    QPoint cellOrigin(int column, int row)
    {
        return {canvas()->cellSize().width() * (column - 1), canvas()->cellSize().height() * (row - 1)};
    }
    // Mouse events at canvas points; unlike QTest's, (0, 0) means the corner.
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent event(type, QPointF(at), canvas()->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(canvas(), &event);
    }
    void pressAt(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        mouse(QEvent::MouseButtonPress, at, button, button);
    }
    void moveTo(QPoint at, Qt::MouseButtons held = Qt::LeftButton) { mouse(QEvent::MouseMove, at, Qt::NoButton, held); }
    void releaseAt(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        mouse(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    }
    void clickAt(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        pressAt(at, button);
        releaseAt(at, button);
    }
    // The pointer leaves the canvas, and with it the outline of the cell under it.
    void pointerLeaves()
    {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(canvas(), &event);
    }
    QString statusBarText() { return draw()->statusBar()->currentMessage(); }
    int undoSteps() { return editor().document().undoStack()->count(); }
    QString undoText() { return editor().document().undoStack()->undoText(); }
    // A click just inside the cell's top left corner as shown, at any zoom and device pixel ratio.
    void clickCell(int column, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        clickAt(canvas()->cellRect({column, row}).topLeft() + QPoint(1, 1), button);
    }
    static void clickWidget(QWidget* widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    }
    QImage cellPixels(int column, int row)
    {
        return backBuffer().copy(QRect(cellOrigin(column, row), canvas()->cellSize()));
    }
    // What the back buffer would hold if the whole grid were drawn cell by cell with a painter.
    QImage referencePicture()
    {
        QImage reference(backBuffer().size(), opaltint::CellRenderer::kFormat);
        reference.fill(Qt::black);
        opaltint::CellRenderer(canvas()->drawingFont(), canvas()->devicePixelRatioF())
            .drawGridPlain(reference, grid(), opaltint::PaletteColors::standard());
        return reference;
    }

    std::unique_ptr<Editor> editor_;
};

// An editor test with a folder of its own for the files it saves and opens, where the file dialogs start.
class EditorInFolderTest : public EditorTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        EditorTest::SetUp();
        editor().fileCommands().setDialogFolder(folder_.path());
    }
    QString path(const QString& name) const { return folder_.filePath(name); }

    QTemporaryDir folder_;
};
