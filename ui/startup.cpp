// Start-up.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/startup.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include "ui/command_line.h"
#include "ui/draw_window.h"
#include "ui/editor.h"
#include "ui/file_commands.h"
#include "ui/options_window.h"
#include "ui/recovery_prompt.h"
#include "ui/settings_guard.h"

namespace opaltint {

namespace {

constexpr int kShownPollMs = 5;

}  // namespace

int runEditor(int argc, char** argv)
{
    const EditorCommandLine line = readEditorCommandLine(QCoreApplication::arguments());
    printTexts(line);
    if (line.exitStatus) return *line.exitStatus;
    // Before anything reads a setting: reading a FIFO would wait for ever.
    const QTemporaryDir defaultSettings;
    const std::optional<QString> notRegular = settingsFileNotRegular(
        settingsFolders(), QCoreApplication::organizationName(), QCoreApplication::applicationName());
    if (notRegular) keepSettingsIn(defaultSettings.path());
    Editor editor;
    editor.show();
    if (notRegular) editor.drawWindow()->showMessage(settingsLeftAlone(*notRegular));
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

}  // namespace opaltint
