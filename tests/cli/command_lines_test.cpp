// Both programs' --help, --version and usage errors, run as a user runs them; the answers to
// --help and --version need no window system.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <string>
#include <sys/stat.h>

#include "io/drawing_file.h"
#include "tests/cli/run_program.h"

namespace {

using Outcome = opaltint::runs::Result;

// A run with no display and no platform of Qt's, unless platform names one, and with a home of
// its own, so that a started editor reads and writes no user's settings.
Outcome runProgram(const char* program, const QStringList& arguments, const QString& platform = {},
                   const QString& homeFolder = {})
{
    const QTemporaryDir ownHome;
    QStringList environment = {"DISPLAY",         "WAYLAND_DISPLAY",
                               "QT_QPA_PLATFORM", "XDG_CONFIG_HOME",
                               "XDG_DATA_HOME",   "HOME=" + (homeFolder.isEmpty() ? ownHome.path() : homeFolder)};
    if (!platform.isEmpty()) environment << "QT_QPA_PLATFORM=" + platform;
    return opaltint::runs::runProgram(QString::fromLatin1(program), {arguments, {}, {}, {}, environment});
}

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

TEST(CommandLines, HelpAndVersionPrintAndEndWithoutAWindowSystem)
{
    struct Case {
        const char* program;
        QStringList arguments;
        std::string outStart;  // what standard output begins with
        std::string outHas;  // and holds
    };
    const Case cases[] = {
        {OPALTINT_EDITOR, {"--help"}, "Usage: " OPALTINT_EDITOR " [options] [file]", "-v, --version"},
        {OPALTINT_EDITOR, {"-h"}, "Usage: " OPALTINT_EDITOR " [options] [file]", "A drawing file to open."},
        {OPALTINT_EDITOR, {"--version"}, "opaltint 1.0\n", ""},
        {OPALTINT_EDITOR, {"some.drw", "-v"}, "opaltint 1.0\n", ""},
        {OPALTINT_CLI, {"--help"}, "usage: opaltint-cli COMMAND", "opaltint-cli --help | --version"},
        {OPALTINT_CLI, {"--version"}, "opaltint-cli 1.0\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.arguments.join(' ').toStdString());
        const Outcome outcome = runProgram(c.program, c.arguments);
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_EQ(outcome.out.rfind(c.outStart, 0), 0u) << outcome.out;
        EXPECT_TRUE(has(outcome.out, c.outHas)) << outcome.out;
        EXPECT_EQ(outcome.err, "");
    }
}

TEST(CommandLines, AnUnknownOptionIsAUsageErrorThatSaysWhich)
{
    const Outcome editor = runProgram(OPALTINT_EDITOR, {"--bogus", "some.drw"}, QStringLiteral("offscreen"));
    EXPECT_EQ(editor.status, 2);
    EXPECT_EQ(editor.out, "");
    EXPECT_TRUE(has(editor.err, "opaltint: Unknown option 'bogus'.\nTry 'opaltint --help' for more.\n")) << editor.err;

    // Without a window system too, and past Qt's own options and their values; a value such as
    // the title's is no option of the editor's.
    for (const QStringList& arguments : {QStringList{"--bogus", "some.drw"}, QStringList{"-platform", "xcb", "-x"},
                                         QStringList{"--style=fusion", "-qwindowtitle", "-t", "--bogus"}}) {
        const Outcome bare = runProgram(OPALTINT_EDITOR, arguments);
        SCOPED_TRACE(arguments.join(' ').toStdString());
        EXPECT_EQ(bare.status, 2) << bare.err;
        EXPECT_EQ(bare.out, "");
        EXPECT_TRUE(has(bare.err, "Try 'opaltint --help' for more.\n")) << bare.err;
    }
    const Outcome titled = runProgram(OPALTINT_EDITOR, {"-qwindowtitle", "--bogus", "-reverse", "--version"});
    EXPECT_EQ(titled.status, 0) << titled.err;
    EXPECT_EQ(titled.out, "opaltint 1.0\n");

    const Outcome cli = runProgram(OPALTINT_CLI, {"--bogus"});
    EXPECT_EQ(cli.status, 2);
    EXPECT_EQ(cli.out, "");
    EXPECT_EQ(cli.err.rfind("opaltint-cli: unknown option '--bogus'\n\nusage: opaltint-cli", 0), 0u) << cli.err;
}

TEST(CommandLines, TheEditorOpensTheFirstFileAndSaysItLeavesTheOthers)
{
    const QTemporaryDir folder;
    const QString first = folder.filePath("first.drw");
    opaltint::saveDrawingFile(first.toStdString(), opaltint::Grid{});

    const Outcome editor = runProgram(OPALTINT_EDITOR, {"--quit-after-show", first, "second.drw", "third.drw"},
                                      QStringLiteral("offscreen"));
    EXPECT_EQ(editor.status, 0) << editor.err;
    EXPECT_TRUE(
        has(editor.err,
            "opaltint: opens one picture at a time: " + first.toStdString() + " opened, second.drw, third.drw not\n"))
        << editor.err;
}

TEST(CommandLines, TheEditorStartsWithItsDefaultsWhenItsSettingsFileIsAFifo)
{
    const QTemporaryDir home;
    const QString settings = home.filePath(".config/OpalTint/opaltint.conf");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(settings).path()));
    ASSERT_EQ(::mkfifo(settings.toLocal8Bit().constData(), 0600), 0);  // no writer ever comes
    const Outcome editor = runProgram(OPALTINT_EDITOR, {"--quit-after-show"}, QStringLiteral("offscreen"), home.path());
    EXPECT_EQ(editor.status, 0) << editor.err;  // -1 had it hung
    struct stat left {};
    ASSERT_EQ(::lstat(settings.toLocal8Bit().constData(), &left), 0);
    EXPECT_TRUE(S_ISFIFO(left.st_mode));  // left alone: not replaced by a file of settings
}
