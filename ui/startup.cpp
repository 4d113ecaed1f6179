// Start-up.
#include "ui/startup.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>

#include "ui/command_line.h"
#include "ui/draw_window.h"
#include "ui/editor.h"
#include "ui/file_commands.h"
#include "ui/options_window.h"
#include "ui/recovery_prompt.h"

namespace {

constexpr int kShownPollMs = 5;

}  // namespace

int runEditor(int argc, char** argv)
{
    const EditorCommandLine line = readEditorCommandLine(QCoreApplication::arguments());
    printTexts(line);
    if (line.exitStatus) return *line.exitStatus;
    Editor editor;
    editor.show();
    if (!line.fileToOpen.isEmpty()) editor.fileCommands().openAtStart(fileToOpenAsGiven(line, argc, argv));
    if (line.quitAfterShow) {
        // Once the window system shows both, the drawing window is closed as a user closes it.
        auto* poll = new QTimer(&editor);
        QObject::connect(poll, &QTimer::timeout, &editor, [&editor, poll] {
            const auto shown = [](const QWidget* w) { return w->windowHandle() && w->windowHandle()->isExposed(); };
            if (!shown(editor.optionsWindow()) || !shown(editor.drawWindow())) return;
            poll->stop();
            editor.drawWindow()->close();
        });
        poll->start(kShownPollMs);
    } else {
        // Once both windows show: the unsaved changes that ended editors left.
        QTimer::singleShot(0, &editor.recoveryPrompt(), &RecoveryPrompt::offerRecovery);
    }
    return QApplication::exec();
}
