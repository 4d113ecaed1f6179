// opaltint-cli, run as a user runs it: arguments, standard streams, exit status and files.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>
#include <optional>
#include <random>
#include <sys/stat.h>
#include <vector>

#include "io/character_caveats.h"
#include "io/drawing_file.h"
#include "io/file_access.h"
#include "io/import_image.h"
#include "io/import_text.h"
#include "model/palette.h"
#include "tests/cli/run_program.h"
#include "tests/printers.h"
#include "ui/application.h"
#include "ui/canvas.h"
#include "ui/draw_window.h"
#include "ui/editor.h"

using namespace opaltint;

namespace {

using opaltint::runs::Invocation;
using opaltint::runs::Result;

Result cli(const Invocation& run) { return opaltint::runs::runProgram(QStringLiteral(OPALTINT_CLI), run); }

Result cli(const QStringList& arguments, const QByteArray& input = {})
{
    return cli(Invocation{arguments, input, {}, {}});
}

class Cli : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }
    QString path(const QString& name) const { return folder_.filePath(name); }
    QString save(const QString& name, const Grid& grid) const
    {
        saveDrawingFile(path(name).toStdString(), grid);
        return path(name);
    }
    void put(const QString& name, const std::string& bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), qint64(bytes.size()));
    }
    bool exists(const QString& name) const { return QFile::exists(path(name)); }
    std::string contents(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "(missing)";
    }
    std::string text(const QString& name) const { return path(name).toStdString(); }

    // A run, what it must say and exit with, and what must be on disk afterwards.
    struct Case {
        const char* name;
        Invocation run;
        int status;
        std::string out;
        std::optional<std::string> err;  // none where the toolkit may add its own notes
        std::function<void()> check = [] {};
    };
    void expectAll(const std::vector<Case>& cases) const
    {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const Result r = cli(c.run);
            EXPECT_EQ(r.status, c.status);
            EXPECT_EQ(r.out, c.out);
            if (c.err) {
                EXPECT_EQ(r.err, *c.err);
            }
            c.check();
        }
    }

    QTemporaryDir folder_;
};

Grid hashAndEuro()
{
    Grid grid;
    grid.at(1, 1) = {8, 1, '#'};
    grid.at(2, 1) = {8, 1, 0x80};
    return grid;
}

}  // namespace

TEST_F(Cli, ExportWritesTheClipboardText)
{
    const QString picture = save("p.drw", hashAndEuro());
    EXPECT_EQ(cli({"export", picture}).out, "%ch%cw#\xE2\x82\xAC[x(78)]%r");
    EXPECT_EQ(cli({"export", picture, "--bytes"}).out, "%ch%cw#\x80[x(78)]%r");
    const Result back = cli({"export", "--back", "2", picture});
    EXPECT_EQ(back.status, 0);
    EXPECT_EQ(back.out.substr(0, 13), "%cX%ch%cw#\xE2\x82\xAC");
}

TEST_F(Cli, ExportWritesPartsOfWholeRowsOneToALine)
{
    Grid grid;
    grid.at(1, 1) = {9, 1, 'A'};
    grid.at(1, 3) = {9, 1, 'B'};
    grid.at(1, 5) = {9, 1, 0x80};
    const QString picture = save("p.drw", grid);
    const std::string whole = "%cxA[x(79)]%r%rB[x(79)]%r%r\xE2\x82\xAC[x(79)]%r";
    EXPECT_EQ(cli({"export", picture}).out, whole);
    EXPECT_EQ(cli({"export", picture, "--max-line", "39"}).out, whole);  // the euro sign takes 3 bytes
    const Result parts = cli({"export", picture, "--max-line", "24"});
    EXPECT_EQ(parts.status, 0);
    EXPECT_EQ(parts.out, "%cxA[x(79)]%r%rB[x(79)]\n%r%cx\xE2\x82\xAC[x(79)]");
    EXPECT_EQ(cli({"export", picture, "--max-line", "24", "--bytes"}).out, "%cxA[x(79)]%r%rB[x(79)]\n%r%cx\x80[x(79)]");

    const Result tooShort = cli({"export", picture, "--max-line", "12"});
    EXPECT_EQ(tooShort.status, 1);
    EXPECT_EQ(tooShort.out, "");
    EXPECT_EQ(tooShort.err,
              "opaltint-cli: " + picture.toStdString() + ": Row 5 needs 13 bytes on its own, more than a line of 12\n");
}

TEST_F(Cli, ExportWritesEachPartInItsCommand)
{
    Grid grid;
    grid.at(1, 1) = {9, 1, 'A'};
    grid.at(1, 3) = {9, 1, 'B'};
    grid.at(1, 5) = {9, 1, 0x80};
    const QString picture = save("p.drw", grid);
    // "&P1 me=" and its like take 7 bytes of each line of 31.
    EXPECT_EQ(cli({"export", picture, "--template", "&P{n} me={text}", "--max-line", "31"}).out,
              "&P1 me=%cxA[x(79)]%r%rB[x(79)]\n&P2 me=%r%cx\xE2\x82\xAC[x(79)]");
    EXPECT_EQ(cli({"export", picture, "--template", "\xE2\x80\x9E{text}", "--max-line", "27", "--bytes"}).out,
              "\x84%cxA[x(79)]%r%rB[x(79)]\n\x84%r%cx\x80[x(79)]");
    EXPECT_EQ(cli({"export", picture, "--template", "think {text}"}).out,
              "think %cxA[x(79)]%r%rB[x(79)]%r%r\xE2\x82\xAC[x(79)]%r");  // 7,800 bytes unless said

    struct Refusal {
        QStringList args;
        int status;
        std::string err;
    };
    const Refusal refusals[] = {
        {{"--template", "think"},
         2,
         "opaltint-cli export: --template: The command has no {text}, where each part's "
         "percent code goes, as in \"think {text}\"\n"},
        {{"--template", "{text}{text}"},
         2,
         "opaltint-cli export: --template: The command has {text} more than once; "
         "each part's percent code goes in one place\n"},
        {{"--template", "&P{n} me={text}", "--max-line", "19"},
         1,
         "opaltint-cli: " + picture.toStdString() +
             ": Row 5 needs 13 bytes on its own and 7 for the command, more than a line of 19\n"},
        {{"--template", "&P{n} me={text}", "--max-line", "5"},
         1,
         "opaltint-cli: " + picture.toStdString() +
             ": Row 5 needs 13 bytes on its own and 7 for the command, more than a line of 5\n"},
    };
    for (const Refusal& r : refusals) {
        const Result result = cli(QStringList{"export", picture} + r.args);
        EXPECT_EQ(result.status, r.status) << r.args.join(' ').toStdString();
        EXPECT_EQ(result.out, "") << r.args.join(' ').toStdString();
        EXPECT_EQ(result.err.substr(0, r.err.size()), r.err) << r.args.join(' ').toStdString();
    }
}

// What a player receives, as a drawing and as the image render draws of that drawing.
TEST_F(Cli, PreviewWritesWhatAPlayerReceives)
{
    Grid grid;
    grid.at(1, 1) = {8, 1, 'A'};
    grid.at(2, 1) = {8, 1, 0x80};  // dropped on Latin-1
    grid.at(3, 1) = {8, 1, 0x8A};  // "S" on Latin-1
    grid.at(4, 1) = {12, 13, 'B'};  // teal on red: red arrives as maroon
    const QString picture = save("p.drw", grid);
    struct Case {
        const char* connection;
        std::vector<Cell> row;
    };
    const Case cases[] = {
        {"latin1", {{8, 1, 'A'}, {8, 1, 'S'}, {12, 5, 'B'}}},
        {"utf8", {{8, 1, 'A'}, {8, 1, 0x80}, {8, 1, 0x8A}, {12, 5, 'B'}}},
        {"plain", {{16, 1, 'A'}, {16, 1, 'S'}, {16, 1, 'B'}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.connection);
        const QString out = path(QString("%1.drw").arg(c.connection));
        const Result r = cli({"preview", picture, "--connection", c.connection, "-o", out});
        ASSERT_EQ(r.status, 0) << r.err;
        const Grid received = loadDrawingFile(out.toStdString());
        for (std::size_t i = 0; i < c.row.size(); ++i) EXPECT_EQ(received.at(int(i) + 1, 1), c.row[i]) << i;
        EXPECT_EQ(received.at(int(c.row.size()) + 1, 1).ch, ' ');

        const QString png = path(QString("%1.png").arg(c.connection));
        ASSERT_EQ(cli({"preview", picture, "--connection", c.connection, "-o", png}).status, 0);
        ASSERT_EQ(cli({"render", out, "-o", path("rendered.png")}).status, 0);
        EXPECT_EQ(QImage(png), QImage(path("rendered.png")));
    }

    Grid unsendable;
    unsendable.at(3, 3) = {1, 9, 'Z'};
    const QString bad = save("bad.drw", unsendable);
    struct Refusal {
        QStringList args;
        int status;
        std::string err;
    };
    const Refusal refusals[] = {
        {{bad, "--connection", "latin1", "-o", path("bad.drw.png")},
         1,
         "opaltint-cli: " + bad.toStdString() + ": row 3, column 3: Sanity Check Failed."},
        {{picture, "--connection", "ascii", "-o", path("x.drw")},
         2,
         "opaltint-cli preview: --connection takes latin1, utf8 or plain\n"},
        {{picture, "-o", path("x.drw")}, 2, "opaltint-cli preview: preview needs --connection latin1, utf8 or plain\n"},
        {{picture, "--connection", "utf8", "-o", path("x.txt")},
         2,
         "opaltint-cli preview: -o takes a file ending in .drw or .png\n"},
        {{picture, "--connection", "utf8"}, 2, "opaltint-cli preview: preview needs -o OUT.drw or -o OUT.png\n"},
        {{picture, "--connection", "utf8", "-o", picture},
         1,
         "opaltint-cli: " + picture.toStdString() + ": the output would replace the input\n"},
    };
    for (const Refusal& r : refusals) {
        const Result result = cli(QStringList{"preview"} + r.args);
        EXPECT_EQ(result.status, r.status) << r.args.join(' ').toStdString();
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err.substr(0, r.err.size()), r.err) << r.args.join(' ').toStdString();
    }
    EXPECT_FALSE(exists("bad.drw.png"));
    EXPECT_FALSE(exists("x.drw"));
    EXPECT_FALSE(exists("x.txt"));
    EXPECT_EQ(loadDrawingFile(picture.toStdString()), grid);
}

TEST_F(Cli, CheckFailsWhatExportRefusesAndBothNameTheCell)
{
    struct Case {
        const char* name;
        std::vector<std::pair<CellPosition, Cell>> cells;
        QString back;
        std::string refusal;  // after "PATH: ", empty where the picture exports
    };
    const std::string brightOnBright =
        "Sanity Check Failed. (foreground 1 on background 9: a bright foreground on a "
        "bright background)";
    const Case cases[] = {
        {"a plain picture", {{{1, 1}, {8, 1, '#'}}}, "1", ""},
        {"bright on bright", {{{3, 3}, {1, 9, 'Z'}}}, "1", "row 3, column 3: " + brightOnBright},
        {"bright on bright, but blank", {{{3, 3}, {1, 9, ' '}}}, "1", ""},
        {"bright on bright, the receiver's own background", {{{1, 1}, {1, 9, 'A'}}}, "9", ""},
        {"two such cells: the first in export order",
         {{{5, 4}, {1, 9, 'Y'}}, {{70, 2}, {1, 9, 'Z'}}},
         "1",
         "row 2, column 70: " + brightOnBright},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Grid grid;
        for (const auto& [at, cell] : c.cells) grid.at(at.column, at.row) = cell;
        const std::string p = save("p.drw", grid).toStdString();
        const Result check = cli({"check", path("p.drw"), "--back", c.back});
        const Result exported = cli({"export", path("p.drw"), "--back", c.back});
        if (c.refusal.empty()) {
            EXPECT_EQ(check.status, 0);
            EXPECT_EQ(check.out, p + ": loads\n");
            EXPECT_EQ(exported.status, 0);
        } else {
            EXPECT_EQ(check.status, 1);
            EXPECT_EQ(check.out, p + ": " + c.refusal + "\n");
            EXPECT_EQ(exported.status, 1);
            EXPECT_EQ(exported.err, "opaltint-cli: " + p + ": " + c.refusal + "\n");
            EXPECT_EQ(exported.out, "");
        }
    }
}

TEST_F(Cli, ImportWritesTheDrawingTheTextShows)
{
    const std::string text = "%ch%cw#\xE2\x82\xAC[x(78)]%r%r%ci%cb%cX[y(\\[,9)]";
    const Result fromInput = cli({"import", "-o", path("in.drw")}, QByteArray::fromStdString(text));
    EXPECT_EQ(fromInput.status, 0) << fromInput.err;
    Grid expected = hashAndEuro();
    for (int column = 1; column <= 9; ++column) expected.at(column, 3) = {9, 10, '['};
    EXPECT_EQ(loadDrawingFile(path("in.drw").toStdString()), expected);

    put("text.txt", "%ch%cw#\x80[x(78)]%r");
    EXPECT_EQ(cli({"import", path("text.txt"), "--bytes", "-o", path("bytes.drw")}).status, 0);
    EXPECT_EQ(loadDrawingFile(path("bytes.drw").toStdString()), importText("%ch%cw#\x80[x(78)]%r", 1));
    EXPECT_EQ(cli({"import", "-", "--back", "3", "-o", path("back.drw")}, "A").status, 0);
    EXPECT_EQ(loadDrawingFile(path("back.drw").toStdString()).at(2, 1).bg, 3);
}

TEST_F(Cli, ImportFaultsAreReportedAndWriteNothing)
{
    struct Case {
        QByteArray text;
        QStringList extra;
        std::string message;
    };
    const Case cases[] = {
        {"AB%q", {}, "opaltint-cli: -: byte 2: unknown code \"%q\"\n"},
        {"[x(81)]", {}, "opaltint-cli: -: byte 0: a cell beyond column 80 in row 1\n"},
        {"ok\xFF", {}, "opaltint-cli: -: byte 2: not UTF-8, or a character no picture cell can hold (try --bytes)\n"},
    };
    for (const Case& c : cases) {
        const Result r = cli(QStringList{"import", "-o", path("out.drw")} + c.extra, c.text);
        EXPECT_EQ(r.status, 1) << c.text.toStdString();
        EXPECT_EQ(r.err, c.message);
        EXPECT_FALSE(exists("out.drw"));
    }
    const Result missing = cli({"import", path("none.txt"), "-o", path("out.drw")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "opaltint-cli: " + path("none.txt").toStdString() + ": File not found\n");
}

TEST_F(Cli, CheckSaysWhereAndWhy)
{
    std::string bytes = writeDrawing(Grid());
    EXPECT_EQ(cli({"check", save("good.drw", Grid())}).out, path("good.drw").toStdString() + ": loads\n");
    bytes[21 + 242 * 3 + 6] = 'H';
    put("digit.drw", bytes);
    const Result digit = cli({"check", path("digit.drw")});
    EXPECT_EQ(digit.status, 1);
    EXPECT_EQ(digit.out,
              path("digit.drw").toStdString() +
                  ":5:7: 'H' is not a valid integer value ('H' where a colour index digit (0-9, A-G) belongs)\n");
    put("short.drw", writeDrawing(Grid()).substr(0, 500));
    EXPECT_EQ(cli({"check", path("short.drw")}).out,
              path("short.drw").toStdString() +
                  ":3:238: Not an OpalTint file, or incorrect format. (the line ends after 237 of its 240 bytes)\n");
    EXPECT_EQ(cli({"check", path("none.drw")}).out, path("none.drw").toStdString() + ": File not found\n");
}

TEST_F(Cli, CheckWarnsOfCellsTheReceiverWillNotShow)
{
    Grid grid;
    grid.at(1, 1).ch = 0x81;
    for (int column = 5; column <= 7; ++column) grid.at(column, 3).ch = '\n';
    grid.at(8, 3).ch = 0x7F;
    grid.at(2, 4).ch = 0x80;
    grid.at(3, 4).ch = 0x84;
    grid.at(80, 40).ch = 0xAD;
    const std::string p = save("warn.drw", grid).toStdString();
    const Result r = cli({"check", QString::fromStdString(p)});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(
        r.out,
        p + ": row 1, column 1: warning: byte 0x81, no character in Windows-1252: the export sends a blank\n" + p +
            ": row 3, columns 5-7: warning: byte 0x0A, a control character: the export sends a blank\n" + p +
            ": row 3, column 8: warning: byte 0x7F, a control character: the export sends a blank\n" + p +
            ": row 4, column 2: warning: byte 0x80, a Latin-1 connection drops it; a UTF-8 connection shows it\n" + p +
            ": row 4, column 3: warning: byte 0x84, a Latin-1 connection shows a look-alike or '?'; a UTF-8 "
            "connection shows it\n" +
            p +
            ": row 40, column 80: warning: byte 0xAD, a soft hyphen: a UTF-8 connection drops it; a Latin-1 "
            "connection shows it\n" +
            p + ": loads\n");
}

TEST_F(Cli, UsageErrorsAndHelp)
{
    const QStringList usage[] = {
        {},
        {"paint"},
        {"export"},
        {"export", "a.drw", "b.drw"},
        {"export", "a.drw", "--back", "17"},
        {"export", "a.drw", "--back"},
        {"export", "a.drw", "--max-line", "0"},
        {"export", "a.drw", "--max-line", "7k"},
        {"export", "a.drw", "--max-line"},
        {"import"},
        {"render", "a.drw"},
        {"check", "--bogus", "a.drw"},
        {"render", "a.drw", "-o", "a.png", "--size", "x"},
        // A number is digits only.
        {"export", "a.drw", "--max-line", " 5"},
        {"export", "a.drw", "--max-line", "+5"},
        {"export", "a.drw", "--max-line", "5 "},
        {"export", "a.drw", "--back", "+2"},
        {"check", "a.drw", "--back", " 2"},
        {"render", "a.drw", "-o", "a.png", "--size", "+24"},
    };
    for (const QStringList& args : usage) {
        const Result r = cli(args);
        EXPECT_EQ(r.status, 2) << args.join(' ').toStdString();
        EXPECT_NE(r.err.find("usage: opaltint-cli"), std::string::npos);
        EXPECT_EQ(r.out, "");
    }
    for (const char* command : {"export", "import", "render", "check", "preview"}) {
        const Result r = cli({command, "--help"});
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out.rfind(std::string("usage: opaltint-cli ") + command, 0), 0u) << command;
    }
    EXPECT_EQ(cli({"--help"}).status, 0);
}

TEST_F(Cli, RenderDrawsWhatTheDrawingWindowShows)
{
    std::mt19937 random(11);
    Grid grid;
    for (int row = 1; row <= kRows; ++row)
        for (int column = 1; column <= kColumns; ++column)
            grid.at(column, row) = {int(random() % 17), int(random() % 17), static_cast<unsigned char>(random() % 256)};
    const Result r = cli({"render", save("p.drw", grid), "-o", path("p.png")});
    ASSERT_EQ(r.status, 0) << r.err;
    const QImage rendered = QImage(path("p.png")).convertToFormat(CellRenderer::kFormat);

    opaltint::Editor editor;
    editor.show();
    editor.document().replacePicture(grid, QStringLiteral("Load"));
    editor.document().undoStack()->setClean();
    opaltint::Canvas* canvas = editor.drawWindow()->canvas();
    EXPECT_EQ(rendered, canvas->backBuffer());  // the picture at its own size, whatever the zoom shown

    const Result big =
        cli({"render", path("p.drw"), "-o", path("big.png"), "--font", "DejaVu Sans Mono", "--size", "24"});
    ASSERT_EQ(big.status, 0) << big.err;
    EXPECT_GT(QImage(path("big.png")).width(), rendered.width());

    const Result missing = cli({"render", path("none.drw"), "-o", path("none.png")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_FALSE(exists("none.png"));
}

TEST_F(Cli, RenderNeedsNoScreenWhateverPlatformTheEnvironmentNames)
{
    const QString picture = save("p.drw", hashAndEuro());
    ASSERT_EQ(cli({"render", picture, "-o", path("offscreen.png")}).status, 0);
    // As a desktop session's variables arrive over ssh or in tmux, with no display to reach.
    for (const char* platform : {"xcb", "wayland", "eglfs", "no-such-platform", ""}) {
        SCOPED_TRACE(platform);
        QFile::remove(path("p.png"));
        const Result r = cli(Invocation{{"render", picture, "-o", path("p.png")},
                                        {},
                                        {},
                                        {},
                                        {QStringLiteral("QT_QPA_PLATFORM=") + platform, "DISPLAY", "WAYLAND_DISPLAY"}});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(contents("p.png"), contents("offscreen.png"));
    }
}

TEST_F(Cli, RenderTakesTheEditorsCellSizesNamesAMissingFontAndWritesToNamedStreams)
{
    const QString picture = save("p.drw", hashAndEuro());
    ASSERT_EQ(cli({"render", picture, "-o", path("p.png")}).status, 0);
    for (const char* size : {"1", "3", "62", "200"}) {
        SCOPED_TRACE(size);
        const Result r = cli({"render", picture, "-o", path("sized.png"), "--size", size});
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find("opaltint-cli: this font makes cells "), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(" pixels high; the editor draws cells 6 to 72 pixels high\n"), std::string::npos) << r.err;
        EXPECT_FALSE(exists("sized.png"));
    }
    const Result fallback = cli({"render", picture, "-o", path("font.png"), "--font", "NoSuchFamily"});
    EXPECT_EQ(fallback.status, 0);
    EXPECT_NE(fallback.err.find("opaltint-cli: no font family 'NoSuchFamily' is installed; drawn in '"),
              std::string::npos)
        << fallback.err;
    EXPECT_FALSE(QImage(path("font.png")).isNull());
    const Result installed = cli({"render", picture, "-o", path("font.png"), "--font", "DejaVu Sans Mono"});
    EXPECT_EQ(installed.err.find("font family"), std::string::npos) << installed.err;

    // Standard output named by a path, into a pipe as here, and into a device.
    for (const char* stream : {"/dev/stdout", "/proc/self/fd/1"}) {
        const Result r = cli({"render", picture, "-o", stream});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, contents("p.png")) << stream;
    }
    EXPECT_EQ(cli(Invocation{{"render", picture, "-o", "/dev/stdout"}, {}, {}, "/dev/null"}).status, 0);
}

TEST_F(Cli, ReadingIsBoundedNeverWaitsAndFailsOnAReadError)
{
    constexpr std::size_t kLimit = 1024 * 1024;  // the tool's bound on a drawing and on a text
    const std::string good = writeDrawing(hashAndEuro());
    put("good.drw", good);
    put("keep.drw", good);
    ASSERT_EQ(::mkfifo(text("fifo").c_str(), 0644), 0);  // no writer ever comes
    put("big.drw", good + std::string(kLimit, '\r'));  // a valid drawing at its start
    put("big.txt", std::string(kLimit + 1, 'A'));
    const auto refused = [&](const char* name) { return "not a regular file: " + text(name); };
    const std::string bigDrawing = std::to_string(good.size() + kLimit);
    const auto unwritten = [&](const char* name) { return [this, name] { EXPECT_FALSE(exists(name)); }; };
    expectAll({
        {"check a FIFO", {{"check", path("fifo")}}, 1, refused("fifo") + "\n", ""},
        {"export a FIFO", {{"export", path("fifo")}}, 1, "", "opaltint-cli: " + refused("fifo") + "\n"},
        {"import a FIFO",
         {{"import", path("fifo"), "-o", path("out.drw")}},
         1,
         "",
         "opaltint-cli: " + refused("fifo") + "\n",
         unwritten("out.drw")},
        {"import an image from a FIFO",
         {{"import-image", path("fifo"), "-o", path("out.drw")}},
         1,
         "",
         "opaltint-cli: " + refused("fifo") + "\n",
         unwritten("out.drw")},
        {"render a FIFO",
         {{"render", path("fifo"), "-o", path("out.png")}},
         1,
         "",
         "opaltint-cli: " + refused("fifo") + "\n",
         unwritten("out.png")},
        {"check an endless device", {{"check", "/dev/zero"}}, 1, "not a regular file: /dev/zero\n", ""},
        {"check a folder",
         {{"check", folder_.path()}},
         1,
         "not a regular file: " + folder_.path().toStdString() + "\n",
         ""},
        {"check a drawing with a gigantic tail",
         {{"check", path("big.drw")}},
         1,
         text("big.drw") + ": File too large: " + bigDrawing + " bytes, over the limit of 1048576 bytes\n",
         ""},
        {"import a gigantic text",
         {{"import", path("big.txt"), "-o", path("out.drw")}},
         1,
         "",
         "opaltint-cli: " + text("big.txt") + ": File too large: 1048577 bytes, over the limit of 1048576 bytes\n",
         unwritten("out.drw")},
        {"import a gigantic standard input",
         {{"import", "-o", path("out.drw")}, QByteArray(kLimit + 1, 'A')},
         1,
         "",
         "opaltint-cli: -: Input too large: over the limit of 1048576 bytes\n",
         unwritten("out.drw")},
        {"import a standard input that cannot be read",
         {{"import", "-o", path("keep.drw")}, {}, folder_.path()},
         1,
         "",
         "opaltint-cli: -: Is a directory\n",
         [&] { EXPECT_EQ(contents("keep.drw"), good); }},
    });
}

TEST_F(Cli, OutputGoesOnlyWhereItMayAndAFailedWriteFailsTheCommand)
{
    const std::string good = writeDrawing(hashAndEuro());
    const std::string fromA = writeDrawing(importText("A", 1));
    put("good.drw", good);
    put("a.txt", "A");
    put("locked.drw", good);
    ASSERT_EQ(::chmod(text("locked.drw").c_str(), 0444), 0);
    ASSERT_EQ(::mkfifo(text("fifo").c_str(), 0644), 0);
    ASSERT_TRUE(QFile::link(path("good.drw"), path("link.drw")));
    const auto unchanged = [&](const char* name) { return [this, name, good] { EXPECT_EQ(contents(name), good); }; };
    const std::string full = "opaltint-cli: standard output: No space left on device\n";
    expectAll({
        {"import onto a FIFO",
         {{"import", path("a.txt"), "-o", path("fifo")}},
         1,
         "",
         "opaltint-cli: not a regular file: " + text("fifo") + "\n",
         [&] {
             struct stat st {};
             EXPECT_TRUE(::lstat(text("fifo").c_str(), &st) == 0 && S_ISFIFO(st.st_mode));
         }},
        {"import onto a read-only file",
         {{"import", path("a.txt"), "-o", path("locked.drw")}},
         1,
         "",
         "opaltint-cli: " + text("locked.drw") + " is read-only\n",
         unchanged("locked.drw")},
        {"import onto a folder",
         {{"import", path("a.txt"), "-o", folder_.path()}},
         1,
         "",
         "opaltint-cli: not a regular file: " + folder_.path().toStdString() + "\n"},
        {"import to standard output", {{"import", path("a.txt"), "-o", "-"}}, 0, fromA, ""},
        {"render over its input",
         {{"render", path("good.drw"), "-o", path("good.drw")}},
         1,
         "",
         "opaltint-cli: " + text("good.drw") + ": the output would replace the input\n",
         unchanged("good.drw")},
        {"render over its input spelled otherwise",
         {{"render", path("good.drw"), "-o", folder_.path() + "/./good.drw"}},
         1,
         "",
         "opaltint-cli: " + folder_.path().toStdString() + "/./good.drw: the output would replace the input\n",
         unchanged("good.drw")},
        {"render over its input through a link",
         {{"render", path("link.drw"), "-o", path("good.drw")}},
         1,
         "",
         "opaltint-cli: " + text("good.drw") + ": the output would replace the input\n",
         unchanged("good.drw")},
        {"import over its input",
         {{"import", path("a.txt"), "-o", path("a.txt")}},
         1,
         "",
         "opaltint-cli: " + text("a.txt") + ": the output would replace the input\n",
         [&] { EXPECT_EQ(contents("a.txt"), "A"); }},
        {"toolkit options are the tool's arguments",
         {{"render", path("good.drw"), "--font", "-platform", "-o", path("options.png")}},
         0,
         "",
         std::nullopt,
         [&] { EXPECT_FALSE(QImage(path("options.png")).isNull()); }},
        {"check into a full disk", {{"check", path("good.drw")}, {}, {}, "/dev/full"}, 1, "", full},
        {"export into a full disk", {{"export", path("good.drw")}, {}, {}, "/dev/full"}, 1, "", full},
        {"import into a full disk", {{"import", path("a.txt"), "-o", "-"}, {}, {}, "/dev/full"}, 1, "", full},
        {"help into a full disk", {{"--help"}, {}, {}, "/dev/full"}, 1, "", full},
    });

    const Result png = cli({"render", path("good.drw"), "-o", "-"});
    EXPECT_EQ(png.status, 0);
    ASSERT_EQ(cli({"render", path("good.drw"), "-o", path("good.png")}).status, 0);
    EXPECT_EQ(png.out, contents("good.png"));
}

TEST_F(Cli, MessagesNameTheFaultWhereTheUserSeesIt)
{
    const std::string good = writeDrawing(hashAndEuro());
    std::string lfOnly = good;
    std::erase(lfOnly, '\r');
    put("lf.drw", lfOnly);
    std::string mixed = good;
    mixed.erase(21 + 2 * 242 + 240, 1);  // line 4 (the third data line) ends in LF alone
    put("mixed.drw", mixed);
    const std::string blank = writeDrawing(Grid());  // no cell to warn of but the bytes after it
    put("tail.drw", blank + "junk!");
    put("one.drw", blank + "\x1a");
    const auto picture = [&](const char* text) {
        return [this, text] { EXPECT_EQ(loadDrawingFile(path("out.drw").toStdString()), importText(text, 1)); };
    };
    const auto unwritten = [this] { EXPECT_FALSE(exists("refused.drw")); };
    const std::string lineBreak = "opaltint-cli: -: a line break at byte 2: the receiver ends the command there\n";
    expectAll({
        {"check LF line ends",
         {{"check", path("lf.drw")}},
         1,
         text("lf.drw") + ":1:20: Not an OpalTint file, or incorrect format. (the line end is LF, not CR LF)\n",
         ""},
        {"check one LF line end",
         {{"check", path("mixed.drw")}},
         1,
         text("mixed.drw") + ":4:241: Not an OpalTint file, or incorrect format. (the line end is LF, not CR LF)\n",
         ""},
        {"check bytes after the last row",
         {{"check", path("tail.drw")}},
         0,
         text("tail.drw") + ": warning: 5 bytes after the last row are ignored\n" + text("tail.drw") + ": loads\n",
         ""},
        {"check one byte after the last row",
         {{"check", path("one.drw")}},
         0,
         text("one.drw") + ": warning: 1 byte after the last row is ignored\n" + text("one.drw") + ": loads\n",
         ""},
        {"import a text ended by LF", {{"import", "-o", path("out.drw")}, "AB\n"}, 0, "", "", picture("AB")},
        {"import a text ended by CR LF", {{"import", "-o", path("out.drw")}, "AB\r\n"}, 0, "", "", picture("AB")},
        {"import a text with a line break inside",
         {{"import", "-o", path("refused.drw")}, "AB\nCD"},
         1,
         "",
         lineBreak,
         unwritten},
        {"import a text with two line breaks at its end",
         {{"import", "-o", path("refused.drw")}, "AB\n\n"},
         1,
         "",
         lineBreak,
         unwritten},
        {"import UTF-8, counting its bytes",
         {{"import", "-o", path("refused.drw")}, "\xE2\x82\xAC\xE2\x82\xAC%q"},
         1,
         "",
         "opaltint-cli: -: byte 6: unknown code \"%q\"\n",
         unwritten},
        {"import UTF-8 with a line break",
         {{"import", "-o", path("refused.drw")}, "\xC3\xA9\xC3\xA9\nx"},
         1,
         "",
         "opaltint-cli: -: a line break at byte 4: the receiver ends the command there\n",
         unwritten},
        {"import 8-bit text, counting its bytes",
         {{"import", "--bytes", "-o", path("refused.drw")}, "\x80\x80%q"},
         1,
         "",
         "opaltint-cli: -: byte 2: unknown code \"%q\"\n",
         unwritten},
    });
}

// A SAUCE record for a character file of the given width.
std::string sauceRecord(int width)
{
    std::string record = "SAUCE00" + std::string(128 - 7, '\0');
    record[94] = 1;
    record[96] = char(width & 0xFF);
    record[97] = char(width >> 8);
    return "\x1a" + record;
}

TEST_F(Cli, ImportAnsiWritesTheArtAndSaysWhatItChanged)
{
    put("art.ans", "\x1b[1;33;44mA\xdb\x1b[0m\r\n\xc4\xc4" + std::string(90, 'x') + sauceRecord(100));
    put("empty.ans", "\x1b[0m\r\n");
    const auto unwritten = [this] { EXPECT_FALSE(exists("refused.drw")); };
    expectAll({
        {"art with a SAUCE record",
         {{"import-ansi", path("art.ans"), "-o", path("art.drw")}},
         0,
         "",
         "opaltint-cli: " + text("art.ans") + ": 3 characters replaced by look-alikes, 12 columns beyond 80 left out\n",
         [this] {
             Grid expected;
             expected.at(1, 1) = {7, 2, 'A'};
             expected.at(2, 1) = {7, 15, ' '};  // the full block in the ink's colour
             expected.at(1, 2) = {16, 1, '-'};
             expected.at(2, 2) = {16, 1, '-'};
             for (int column = 3; column <= kColumns; ++column) expected.at(column, 2) = {16, 1, 'x'};
             for (int column = 3; column <= kColumns; ++column) expected.at(column, 1) = kDefaultCell;
             EXPECT_EQ(loadDrawingFile(path("art.drw").toStdString()), expected);
         }},
        {"terminal text on standard input",
         {{"import-ansi", "-o", "-"}, "\x1b[32m\xc3\xa9"},
         0,
         [] {
             Grid expected;
             expected.at(1, 1) = {11, 1, 0xE9};
             return writeDrawing(expected);
         }(),
         ""},
        {"no characters",
         {{"import-ansi", path("empty.ans"), "-o", path("refused.drw")}},
         1,
         "",
         "opaltint-cli: " + text("empty.ans") + ": it holds no characters\n",
         unwritten},
        {"an unknown encoding",
         {{"import-ansi", path("art.ans"), "--encoding", "latin9", "-o", path("refused.drw")}},
         2,
         "",
         std::nullopt,
         unwritten},
    });
}

// Every character and colour pair the terminal text can carry, in one picture.
Grid everyPair()
{
    Grid grid;
    int at = 0;
    for (int fg = kFirstIndex; fg <= kLastIndex; ++fg)
        for (int bg = kFirstIndex; bg <= kLastIndex; ++bg, ++at) {
            const bool brightPair = inBrightForegroundRow(fg) && inBrightBackgroundRow(bg);
            const auto ch = static_cast<unsigned char>(brightPair ? ' ' : 0x21 + (at * 7) % 0xDE);
            grid.at(at % kColumns + 1, at / kColumns + 1) = {fg, bg, sentCharacter(ch)};
        }
    return grid;
}

TEST_F(Cli, RenderWritesTerminalTextAndPagesByFormatOrExtension)
{
    const Grid grid = everyPair();
    const QString drawing = save("p.drw", grid);
    for (const auto& [format, out] : {std::pair{"", "p.ans"}, std::pair{"ansi", "p.txt"}, std::pair{"", "p.html"},
                                      std::pair{"html", "p.page"}, std::pair{"png", "p.ans.png"}}) {
        QStringList arguments{"render", drawing, "-o", path(out)};
        if (*format) arguments << "--format" << format;
        const Result r = cli(arguments);
        EXPECT_EQ(r.status, 0) << out << r.err;
    }
    EXPECT_EQ(contents("p.txt"), contents("p.ans"));
    EXPECT_EQ(contents("p.page"), contents("p.html"));
    EXPECT_EQ(contents("p.ans").substr(0, 9), "\x1b[90;40m!");
    EXPECT_NE(contents("p.html").find("<pre class=\"picture\">"), std::string::npos);
    EXPECT_FALSE(QImage(path("p.ans.png")).isNull());

    // Read back, the terminal text is the picture again.
    const Result back = cli({"import-ansi", path("p.ans"), "-o", path("back.drw")});
    EXPECT_EQ(back.status, 0) << back.err;
    EXPECT_EQ(back.err, "");
    EXPECT_EQ(loadDrawingFile(path("back.drw").toStdString()), grid);

    const Result unknown = cli({"render", drawing, "-o", path("p.x"), "--format", "gif"});
    EXPECT_EQ(unknown.status, 2);
}

TEST_F(Cli, RenderedPageShowsEachCellInItsColourInABrowser)
{
    const QString browser = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    ASSERT_FALSE(browser.isEmpty()) << "chromium is missing: scripts/install-deps.sh installs it";
    Grid grid;  // blank cells of the eight normal backgrounds in diagonals: a cell out of place shows
    for (int row = 1; row <= kRows; ++row)
        for (int column = 1; column <= kColumns; ++column) grid.at(column, row) = {8, 1 + (column * 3 + row) % 8, ' '};
    ASSERT_EQ(cli({"render", save("p.drw", grid), "-o", path("p.html")}).status, 0);

    QProcess chromium;
    chromium.start(browser,
                   {"--headless", "--no-sandbox", "--disable-gpu", "--hide-scrollbars",
                    "--user-data-dir=" + path("browser"), "--window-size=1000,1000", "--screenshot=" + path("shot.png"),
                    QUrl::fromLocalFile(path("p.html")).toString()});
    ASSERT_TRUE(chromium.waitForFinished(60000));
    const QImage shot = QImage(path("shot.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(shot.isNull());

    // The picture is the part of the white page that is not white.
    QRect picture;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixel(x, y) != qRgb(255, 255, 255)) picture |= QRect(x, y, 1, 1);
    ASSERT_TRUE(picture.isValid());
    const double cellWidth = picture.width() / double(kColumns), cellHeight = picture.height() / double(kRows);
    EXPECT_GT(cellWidth, 4);
    EXPECT_NEAR(cellWidth * kColumns, picture.width(), 1);
    int wrong = 0;
    for (int row = 1; row <= kRows; ++row)
        for (int column = 1; column <= kColumns; ++column) {
            const QPoint centre(picture.left() + int((column - 0.5) * cellWidth),
                                picture.top() + int((row - 0.5) * cellHeight));
            const Rgb expected = backgroundColor(grid.at(column, row).bg);
            wrong += shot.pixel(centre) != qRgb(expected.r, expected.g, expected.b);
        }
    EXPECT_EQ(wrong, 0);
}

TEST_F(Cli, ImportImageMakesCellsOfTheImageOrSaysWhyNot)
{
    // Eight stripes of the normal colours, each ten cells wide at the start font's cell shape.
    QImage stripes(800, 400, QImage::Format_RGB32);
    for (int x = 0; x < stripes.width(); ++x) {
        const Rgb c = backgroundColor(1 + x / 100);
        for (int y = 0; y < stripes.height(); ++y) stripes.setPixel(x, y, qRgb(c.r, c.g, c.b));
    }
    ASSERT_TRUE(stripes.save(path("stripes.png")));
    ASSERT_TRUE(QImage(kLargestImageSide + 1, 1, QImage::Format_RGB32).save(path("wide.png")));
    put("not-an-image.png", "plain text");

    const Result r = cli({"import-image", path("stripes.png"), "-o", path("stripes.drw"), "--width", "80", "--height",
                          "40", "--characters", "blank"});
    ASSERT_EQ(r.status, 0) << r.err;
    const Grid cells = loadDrawingFile(path("stripes.drw").toStdString());
    for (int stripe = 0; stripe < 8; ++stripe) EXPECT_EQ(cells.at(stripe * 10 + 5, 20).bg, 1 + stripe) << stripe;

    const Result fitted = cli({"import-image", path("stripes.png"), "-o", path("fitted.drw"), "--dither", "ordered"});
    ASSERT_EQ(fitted.status, 0) << fitted.err;
    EXPECT_NE(loadDrawingFile(path("fitted.drw").toStdString()), Grid());

    const auto unwritten = [this] { EXPECT_FALSE(exists("refused.drw")); };
    for (const auto& [image, reason] :
         {std::pair{"wide.png", ": the image is 16385 x 1 pixels, more than 16384 on a side"},
          std::pair{"not-an-image.png", ": "}, std::pair{"none.png", ": "}}) {
        const Result refused = cli({"import-image", path(image), "-o", path("refused.drw")});
        EXPECT_EQ(refused.status, 1) << image;
        EXPECT_NE(refused.err.find("opaltint-cli: " + text(image) + reason), std::string::npos) << refused.err;
        unwritten();
    }
    // A file name that is not UTF-8 is opened by its bytes, as a shell passes them.
    replaceFile(folder_.path().toStdString() + "/stripes\xff.png", contents("stripes.png"));
    const char* script =
        "cd \"$1\" && exec \"$0\" import-image \"$(printf 'stripes\\377.png')\" -o bytes.drw "
        "--width 80 --height 40 --characters blank";
    ASSERT_EQ(QProcess::execute(QStringLiteral("sh"), {"-c", script, QStringLiteral(OPALTINT_CLI), folder_.path()}), 0);
    EXPECT_EQ(loadDrawingFile(text("bytes.drw")), cells);
    EXPECT_EQ(cli({"import-image", path("stripes.png"), "-o", path("refused.drw"), "--width", "81"}).status, 2);
    EXPECT_EQ(cli({"import-image", path("stripes.png"), "-o", path("refused.drw"), "--dither", "lots"}).status, 2);
    unwritten();
}

TEST_F(Cli, BannerWritesLargeLettersAndSaysWhatIsCut)
{
    const Result small = cli({"banner", "Hi!", "-o", path("hi.drw"), "--font", "small"});
    ASSERT_EQ(small.status, 0) << small.err;
    EXPECT_EQ(small.err, "");
    const Grid hi = loadDrawingFile(path("hi.drw").toStdString());
    EXPECT_EQ(hi.at(1, 2), (Cell{8, 1, '|'}));  // the left stroke of the H in the small font

    const Result wide = cli({"banner", "A banner far too wide", "-o", path("wide.drw")});
    EXPECT_EQ(wide.status, 0);
    EXPECT_NE(wide.err.find(" columns beyond 80 left out\n"), std::string::npos) << wide.err;

    const Result missing = cli({"banner", "x", "-o", path("refused.drw"), "--font", "no-such-font"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("no-such-font.flf"), std::string::npos) << missing.err;
    EXPECT_FALSE(exists("refused.drw"));
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    opaltint::Application app(argc, argv);
    return RUN_ALL_TESTS();
}

// In the system's language the tool says io's failures and reports in it; under the C locale in English.
TEST_F(Cli, SaysFailuresAndReportsInTheSystemsLanguage)
{
    put("art.ans", "\x1b[31m\xe2\x94\x80\n");
    const QString missing = path("missing.drw");
    const QStringList german{"LANG=de_DE.UTF-8", "LC_ALL", "LANGUAGE"};
    expectAll({
        {"missing", {{"check", missing}, {}, {}, {}, german}, 1, text("missing.drw") + ": Datei nicht gefunden\n", ""},
        {"import report",
         {{"import-ansi", path("art.ans"), "-o", path("art.drw")}, {}, {}, {}, german},
         0,
         "",
         "opaltint-cli: " + text("art.ans") + ": 1 Zeichen durch ein ähnliches ersetzt\n"},
        {"the tool's own words",
         {{"check", save("good.drw", Grid())}, {}, {}, {}, german},
         0,
         text("good.drw") + ": lädt\n",
         ""},
        {"missing, C locale",
         {{"check", missing}, {}, {}, {}, {"LANG=C", "LC_ALL", "LANGUAGE"}},
         1,
         text("missing.drw") + ": File not found\n",
         ""},
    });
    const Result usage = cli({{"check", missing, "--back", "17"}, {}, {}, {}, german});
    EXPECT_EQ(usage.status, 2);
    EXPECT_EQ(usage.err.rfind("opaltint-cli check: --back nimmt eine ganze Zahl von 1 bis 16\n\n"
                              "Aufruf: opaltint-cli check PICTURE.drw [--back N]\n\nSagt, ob die Zeichnungsdatei lädt",
                              0),
              0u)
        << usage.err;
}
