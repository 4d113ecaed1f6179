// The editor's command line.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

namespace opaltint {

namespace {

constexpr int kUsageError = 2;

const QString kQuitAfterShow = QStringLiteral("quit-after-show");

}  // namespace

EditorCommandLine readEditorCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("OpalTint, an editor for colour text pictures."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    QCommandLineOption quitAfterShow(kQuitAfterShow, QStringLiteral("Close once both windows show."));
    quitAfterShow.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(quitAfterShow);
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A drawing file to open."),
                                 QStringLiteral("[file]"));

    EditorCommandLine line;
    const QString program = QStringLiteral("opaltint");
    if (!parser.parse(arguments)) {
        line.errors = QStringLiteral("%1: %2\nTry '%1 --help' for more.\n").arg(program, parser.errorText());
        line.exitStatus = kUsageError;
        return line;
    }
    if (parser.isSet(help)) {
        line.output = parser.helpText();
        line.exitStatus = 0;
        return line;
    }
    if (parser.isSet(version)) {
        line.output = QStringLiteral("%1 %2\n").arg(program, QCoreApplication::applicationVersion());
        line.exitStatus = 0;
        return line;
    }
    line.quitAfterShow = parser.isSet(quitAfterShow);
    const QStringList files = parser.positionalArguments();
    if (!files.isEmpty()) line.fileToOpen = files.constFirst();
    if (files.size() > 1) {
        line.errors = QStringLiteral("%1: opens one picture at a time: %2 opened, %3 not\n")
                          .arg(program, files.constFirst(), files.mid(1).join(QStringLiteral(", ")));
    }
    return line;
}

std::string fileToOpenAsGiven(const EditorCommandLine& line, int argc, char** argv)
{
    if (line.fileToOpen.isEmpty()) return {};
    // The first argument that reads as the name: arguments are decoded one by one, as Qt decodes them.
    for (int i = 1; i < argc; ++i)
        if (QString::fromLocal8Bit(argv[i]) == line.fileToOpen) return argv[i];
    return line.fileToOpen.toLocal8Bit().toStdString();
}

void printTexts(const EditorCommandLine& line)
{
    std::fputs(line.output.toLocal8Bit().constData(), stdout);
    std::fputs(line.errors.toLocal8Bit().constData(), stderr);
}

std::optional<int> answerWithoutWindows(int argc, char** argv)
{
    bool asksForText = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--") break;
        asksForText = asksForText || argument == "-h" || argument == "--help" || argument == "--help-all" ||
            argument == "-v" || argument == "--version";
    }
    if (!asksForText) return std::nullopt;
    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(OPALTINT_VERSION));
    const EditorCommandLine line = readEditorCommandLine(QCoreApplication::arguments());
    // Perhaps an option of Qt's own, which only the full application knows and takes out.
    if (line.exitStatus == kUsageError) return std::nullopt;
    printTexts(line);
    return line.exitStatus;
}

}  // namespace opaltint
