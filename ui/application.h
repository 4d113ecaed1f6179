// The application object, and how the editor reports failures to the user.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QString>
#include <exception>

class QDialog;
class QMessageBox;

namespace opaltint {

// The program's name as people see it: the display name, and the caption of its message boxes.
inline const QString kProgramName = QStringLiteral("OpalTint");

class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    // A last guard: a failure that escapes an event handler is reported, and the program goes on.
    bool notify(QObject* receiver, QEvent* event) override;
};

// Shows a modal dialog until it is left, then gives the keys back to the widget that had them: a
// window manager hands them to the dialog's parent, which need not be the window the command came from.
int execGivingKeysBack(QDialog& dialog);

// Shows a modal box with every text of it as plain text, so that a file name or any other outside
// text shows as it is spelled and cannot pass for markup; returns what exec() returns.
int execPlain(QMessageBox& box);

// The run-time error box: the failure's text and a full stop, the application's title as caption,
// a stop icon and an OK button; details (such as the file it is about) under Show Details.
void showRunTimeError(const QString& message, const QString& details = {});

// A box for a failure the user can correct: the text, the caption, an OK button and no icon.
void showMessageBox(const QString& text, const QString& caption);

// Runs an event handler; whatever it throws is shown in the run-time error box, and the state it
// left stays.
template <class Handler> void guarded(Handler&& handler)
{
    try {
        handler();
    } catch (const std::exception& failure) {
        showRunTimeError(QString::fromUtf8(failure.what()));
    }
}

}  // namespace opaltint
