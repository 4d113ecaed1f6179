// The editor's command line: `opaltint [--help] [--version] [FILE...]`, read with QCommandLineParser.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

namespace opaltint {

// What the command line asks of the editor, or, when it asks for no editor, what to print and the
// exit status.
struct EditorCommandLine {
    std::optional<int> exitStatus;  // set for --help, --version and a usage error: no windows then
    QString output;  // for standard output
    QString errors;  // for standard error: a usage error, or files left unopened
    QString fileToOpen;  // the first file named, if any
    bool quitAfterShow = false;  // for start-up checks: close the drawing window once both show
};

// Reads the arguments, the program's name first. Options of Qt's own (-platform, -style) must be
// gone already, as QApplication takes them out.
EditorCommandLine readEditorCommandLine(const QStringList& arguments);

// The bytes of the argument that names the file to open, as the system gave them (argv after
// QApplication took its own options out): a name that is not UTF-8 comes through unchanged, where
// fileToOpen shows it with replacement characters. Empty when no file is named.
std::string fileToOpenAsGiven(const EditorCommandLine& line, int argc, char** argv);

// Writes the output and the errors to standard output and standard error.
void printTexts(const EditorCommandLine& line);

// Answers --help and --version before any window system is reached, so that they work on a
// machine without one too; returns the exit status then, and nothing when the editor should start.
std::optional<int> answerWithoutWindows(int argc, char** argv);

}  // namespace opaltint
