// opaltint-cli, run as a user runs it: arguments, standard streams, exit status and files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <random>

#include "io/drawing_file.h"
#include "io/import_text.h"
#include "tests/printers.h"
#include "ui/application.h"
#include "ui/canvas.h"
#include "ui/draw_window.h"
#include "ui/editor.h"

using namespace opaltint;

namespace {

struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

Result cli(const QStringList& arguments, const QByteArray& input = {})
{
    QProcess process;
    process.start(QStringLiteral(OPALTINT_CLI), arguments);
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(30000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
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

TEST_F(Cli, ExportRefusesWhatTheSanityCheckRefuses)
{
    Grid grid;
    grid.at(3, 3) = {1, 9, 'Z'};
    const Result r = cli({"export", save("bad.drw", grid)});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Sanity Check Failed.\n");
    EXPECT_EQ(r.out, "");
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
    };
    for (const QStringList& args : usage) {
        const Result r = cli(args);
        EXPECT_EQ(r.status, 2) << args.join(' ').toStdString();
        EXPECT_NE(r.err.find("usage: opaltint-cli"), std::string::npos);
        EXPECT_EQ(r.out, "");
    }
    for (const char* command : {"export", "import", "render", "check"}) {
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

    Editor editor;
    editor.show();
    editor.document().replacePicture(grid, QStringLiteral("Load"));
    editor.document().undoStack()->setClean();
    Canvas* canvas = editor.drawWindow()->canvas();
    const QSize picture = canvas->pictureSize();
    EXPECT_EQ(rendered.size(), picture);
    EXPECT_EQ(rendered, canvas->backBuffer().copy(QRect(QPoint(0, 0), picture)));

    const Result big =
        cli({"render", path("p.drw"), "-o", path("big.png"), "--font", "DejaVu Sans Mono", "--size", "24"});
    ASSERT_EQ(big.status, 0) << big.err;
    EXPECT_GT(QImage(path("big.png")).width(), rendered.width());

    const Result missing = cli({"render", path("none.drw"), "-o", path("none.png")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_FALSE(exists("none.png"));
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    Application app(argc, argv);
    return RUN_ALL_TESTS();
}
