// Start-up.
#include "ui/startup.h"

#include <QApplication>
#include <QTimer>

#include "ui/command_line.h"
#include "ui/editor.h"
#include "ui/file_commands.h"
#include "ui/recovery_prompt.h"

int runEditor()
{
    const EditorCommandLine line = readEditorCommandLine(QCoreApplication::arguments());
    printTexts(line);
    if (line.exitStatus) return *line.exitStatus;
    Editor editor;
    editor.show();
    if (!line.fileToOpen.isEmpty()) editor.fileCommands().openAtStart(line.fileToOpen);
    if (line.quitAfterShow) {
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    } else {
        // Once both windows show: the unsaved changes that ended editors left.
        QTimer::singleShot(0, &editor.recoveryPrompt(), &RecoveryPrompt::offerRecovery);
    }
    return QApplication::exec();
}
