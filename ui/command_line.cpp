// The editor's command line.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <cstring>

#include "messages/translation.h"

namespace opaltint {

namespace {

constexpr int kUsageError = 2;

const QString kQuitAfterShow = QStringLiteral("quit-after-show");

// The context of the command line's texts in the translations.
struct CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// The options QGuiApplication and QApplication take out of the command line themselves (Qt's
// documented ones, X11's among them), and whether the next argument is their value.
struct QtOption {
    const char* name;
    bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},      {"platformpluginpath", true},
    {"platformtheme", true}, {"plugin", true},
    {"qmljsdebugger", true}, {"qwindowgeometry", true},
    {"qwindowicon", true},   {"qwindowtitle", true},
    {"reverse", false},      {"session", true},
    {"display", true},       {"geometry", true},
    {"style", true},         {"stylesheet", true},
    {"widgetcount", false},  {"dialogs", true},
    {"fontengine", true},    {"nograb", false},
    {"dograb", false},       {"sync", false},
    {"name", true},          {"title", true},
    {"visual", true},        {"ncols", true},
    {"cmap", false},
};

// The option of Qt's that the argument is ("-platform", "--style=fusion"), if it is one.
const QtOption* qtOption(const char* argument)
{
    if (argument[0] != '-') return nullptr;
    const char* name = argument + (argument[1] == '-' ? 2 : 1);  // Qt takes them with two dashes too
    const char* equals = std::strchr(name, '=');
    const std::size_t length = equals != nullptr ? std::size_t(equals - name) : std::strlen(name);
    for (const QtOption& option : kQtOptions)
        if (std::strlen(option.name) == length && std::strncmp(option.name, name, length) == 0) return &option;
    return nullptr;
}

// Whether the arguments hold an option that neither the editor nor Qt takes: a usage error that
// can be said before any window system is reached.
bool hasUnknownOption(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (std::strcmp(argument, "--") == 0) return false;
        if (argument[0] != '-' || argument[1] == '\0') continue;
        if (const QtOption* option = qtOption(argument)) {
            if (option->takesValue && std::strchr(argument, '=') == nullptr) ++i;
            continue;
        }
        const QByteArray name(argument);
        const bool editors = name == "--quit-after-show" || name == "-h" || name == "--help" || name == "--help-all" ||
            name == "-v" || name == "--version";
        if (!editors) return true;
    }
    return false;
}

// The arguments, decoded as QCoreApplication decodes them, less the options of Qt's and their values.
QStringList withoutQtOptions(int argc, char** argv)
{
    QStringList arguments;
    bool ended = false;  // after "--", every argument is the editor's
    for (int i = 0; i < argc; ++i) {
        const QtOption* option = i > 0 && !ended ? qtOption(argv[i]) : nullptr;
        if (option != nullptr) {
            if (option->takesValue && std::strchr(argv[i], '=') == nullptr) ++i;
            continue;
        }
        ended = ended || std::strcmp(argv[i], "--") == 0;
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

}  // namespace

EditorCommandLine readEditorCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(CommandLine::tr("OpalTint, an editor for colour text pictures."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    QCommandLineOption quitAfterShow(kQuitAfterShow, QStringLiteral("Close once both windows show."));  // hidden
    quitAfterShow.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(quitAfterShow);
    parser.addPositionalArgument(CommandLine::tr("file"), CommandLine::tr("A drawing file to open."),
                                 CommandLine::tr("[file]"));

    EditorCommandLine line;
    const QString program = QStringLiteral("opaltint");
    if (!parser.parse(arguments)) {
        line.errors = CommandLine::tr("%1: %2\nTry '%1 --help' for more.\n").arg(program, parser.errorText());
        line.exitStatus = kUsageError;
        return line;
    }
    if (parser.isSet(help)) {
        line.output = parser.helpText();
        line.exitStatus = 0;
        return line;
    }
    if (parser.isSet(version)) {
        line.output = CommandLine::tr("%1 %2\n").arg(program, QCoreApplication::applicationVersion());
        line.exitStatus = 0;
        return line;
    }
    line.quitAfterShow = parser.isSet(quitAfterShow);
    const QStringList files = parser.positionalArguments();
    if (!files.isEmpty()) line.fileToOpen = files.constFirst();
    if (files.size() > 1) {
        line.errors = CommandLine::tr("%1: opens one picture at a time: %2 opened, %3 not\n")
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
    const bool unknownOption = hasUnknownOption(argc, argv);
    if (!asksForText && !unknownOption) return std::nullopt;
    // Only the program's name: Qt's options are no usage error here, and the parser must not see them.
    int programOnly = 1;
    char* program[] = {argv[0], nullptr};
    QCoreApplication core(programOnly, program);
    installTranslations(core, QLocale::system());
    QCoreApplication::setApplicationVersion(QStringLiteral(OPALTINT_VERSION));
    const EditorCommandLine line = readEditorCommandLine(withoutQtOptions(argc, argv));
    // The full application knows Qt's options and takes them out; without an unknown one, it says any other fault.
    if (!line.exitStatus || (line.exitStatus == kUsageError && !unknownOption)) return std::nullopt;
    printTexts(line);
    return line.exitStatus;
}

}  // namespace opaltint
