// io's failures and reports in words: under the C locale exactly io's own English, and in German
// in German, with its plurals and its numbers.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cerrno>
#include <functional>

#include "io/copy_report.h"
#include "io/export_text.h"
#include "messages/io_messages.h"
#include "messages/translation.h"
#include "model/grid.h"
#include "tests/io/drawing_read_error.h"

namespace {

using namespace opaltint;

// Holds the translated texts of the messages library against the English that io builds itself.
// Each failure or report is made once as a structured value, then worded twice: by a function
// returning QString, and by what(), a field or a plain io function. Under the C locale the two
// must agree to the letter, so a change of wording on one side alone fails here. The InGerman
// fixture then swaps the application's translators for one test and puts the C locale back, since
// they are shared by the tests in this process.
std::string toStd(const QString& text) { return text.toStdString(); }

// A drawing whose byte at offset is that character instead.
std::string drawingWith(std::size_t offset, char ch)
{
    // Starts from a valid drawing and replaces a single byte without changing the length, so the
    // offsets of the other rows still hold. The offset has to lie inside the drawing.
    std::string bytes = writeDrawing(Grid());
    bytes[offset] = ch;
    return bytes;
}

// The header "OpalTint Format 1.0" is 19 bytes and its line end 2, so the first row starts at
// offset 21.
constexpr std::size_t kFirstRow = 21;  // the header and its CR LF
constexpr std::size_t kLineWithEnd = 242;

TEST(IoMessages, UnderTheCLocaleEveryFailureReadsAsIoWroteIt)
{
    // Covers failures with and without a path, and with one or two sizes, because each combination
    // can need a sentence of its own. The last one is built from finished text instead of a kind.
    const FileError files[] = {
        fileError(ENOENT),
        fileError(ENOENT, "dir/p.drw"),
        fileError(EACCES),
        fileError(EISDIR, "lock"),
        fileError(99999),
        FileError(FileError::Kind::NotRegularFile, {.path = "fifo"}),
        FileError(FileError::Kind::InputTooLarge, {.limit = 1048576}),
        FileError(FileError::Kind::FileTooLarge, {.size = 2000000, .limit = 1048576}),
        FileError(FileError::Kind::ReadOnly, {.path = "p.drw"}),
        FileError(FileError::Kind::NoSuchFolder, {.path = "gone"}),
        FileError("cannot lock a recovery copy in here", true),
    };
    for (const FileError& failure : files) EXPECT_EQ(toStd(fileErrorText(failure)), failure.what());

    const std::string drawing = writeDrawing(Grid());
    // Each input breaks one thing: a space after the header, a cut after 39 rows or inside the
    // first, a header ended by LF alone, and wrong bytes in the rows. The 'H' sits at 21 + 20 *
    // 242 + 30 = 4891, which is in the 21st row.
    const DrawingReadError drawings[] = {
        readError("OpalTint Format 1.0 \r\n"),
        readError(drawing.substr(0, kFirstRow + kLineWithEnd * 39)),
        readError(drawing.substr(0, kFirstRow + 100)),
        readError("OpalTint Format 1.0\n" + drawing.substr(kFirstRow)),
        readError(drawingWith(kFirstRow + kLineWithEnd * 20 + 30, 'H')),
        readError(drawingWith(kFirstRow + 1, '\0')),
        readError(drawingWith(kFirstRow, char(0xE9))),
    };
    for (const DrawingReadError& failure : drawings) {
        EXPECT_EQ(toStd(drawingReadErrorText(failure)), failure.what());
        // The reason is also offered by itself, without what the full message puts around it, and
        // has its own translated form to compare.
        EXPECT_EQ(toStd(drawingReadReasonText(failure)), failure.reason);
    }

    // Command templates and server profiles that cannot carry the parts.
    for (const char* command : {"think", "{text}{text}", "a\n{text}", "\u20ac\u0100 {text}"}) {
        const auto fault = findTemplateFault(command);
        // Stops the test before the optional is dereferenced, which would be undefined if the
        // template had been accepted.
        ASSERT_TRUE(fault) << command;
        EXPECT_EQ(toStd(templateFaultText(*fault)), templateFault(command));
        // The profile gets a name because a missing one is a fault of its own; the command is what
        // is wrong here.
        const ServerProfile profile{.name = "x", .commandTemplate = command};
        EXPECT_EQ(toStd(profileFaultText(*findProfileFault(profile))), profileFault(profile));
    }
    // The first profile has no name; the second has a command of 1200 bytes on a line of 1000.
    // Both must have a fault, as the result is dereferenced directly.
    for (const ServerProfile& profile :
         {ServerProfile{},
          ServerProfile{.name = "x", .lineLimit = 1000, .commandTemplate = std::string(1200, 'a') + "{text}"}})
        EXPECT_EQ(toStd(profileFaultText(*findProfileFault(profile))), profileFault(profile));

    // The problems of a picture with one of each kind, on a server of short lines.
    Grid picture;
    const unsigned char bytes[] = {0x0A, 0x81, 0x80, 0x8A, 0x88, 0xAD};
    // Spreads the six bytes over columns 1, 3, 5, 7, 9 and 11, with an untouched cell between
    // neighbours. Columns 12 and 13 then repeat 0x88, so that byte occurs both alone and as a run.
    for (int i = 0; i < int(std::size(bytes)); ++i) picture.at(2 * i + 1, 1).ch = bytes[i];
    picture.at(12, 1).ch = picture.at(13, 1).ch = 0x88;
    // The foreground runs through 9 to 16 and the background through 1 to 7, so both change at
    // each step along the row. No two neighbours share colors, which makes the row costly to send
    // on a line of only 400 bytes.
    for (int column = 1; column <= kColumns; ++column) picture.at(column, 2) = {column % 8 + 9, column % 7 + 1, 'x'};
    const ServerProfile narrow{.name = "narrow", .lineLimit = 400, .commandTemplate = "think {text}"};
    Grid unsendable = picture;
    // Background 12 is outside the 1 to 7 used in the row above, and gives the second grid a
    // problem the first lacks.
    unsendable.at(5, 3) = {3, 12, 'x'};
    for (const Grid& grid : {picture, unsendable}) {
        const std::vector<Problem> problems = findProblems(grid, 1, narrow);
        // Without this an empty list would pass, as the loop below would compare nothing.
        EXPECT_GE(problems.size(), 6u);
        // The text is worked out again from the grid and the profile, so they must be the same
        // ones that findProblems was given.
        for (const Problem& p : problems) EXPECT_EQ(toStd(problemText(p, grid, 1, narrow)), p.text);
    }

    // Imports that give no picture.
    for (const ImportRefused& refused :
         {ImportRefused(ImportRefused::Cause::NoCharacters), ImportRefused(ImportRefused::Cause::PixelsDoNotMakeImage),
          ImportRefused(ImportRefused::Cause::FontShowsNothing), ImportRefused(ImportRefused::Cause::ImageSize, 0, 0),
          ImportRefused(ImportRefused::Cause::ImageSize, 16385, 10), ImportRefused("said already")})
        EXPECT_EQ(toStd(importRefusedText(refused)), refused.what());

    // Percent-code text that does not decode, one text for each way it can fail.
    for (const char* text :
         {"]", "\\q", "[y(%a,2)]", "%x%", "%", "%q", "%cq", "[y(\\q,2)]", "[y(a;2)]", "[z", "[y(", "[x(02)]", "[x(0)]",
          "[x(81)]", "%r%r%r%r%r%r%r%r%r%r%r%r%r%r%r%r%r%r%r%r%r%r%r%r%r%r%r%r%r%r%r%r%r%r%r%r%r%r%r%r%b", "a\rb"}) {
        try {
            importText(text, 1);
            ADD_FAILURE() << text << " decoded";
        } catch (const ImportError& failure) {
            EXPECT_EQ(toStd(importErrorText(failure)), failure.what());
            // The form with an extra number is a separate wording, compared with messageAt for the
            // same number.
            EXPECT_EQ(toStd(importErrorText(failure, 7)), failure.messageAt(7));
        }
    }
    EXPECT_EQ(toStd(sanityCheckFailedText()), kSanityCheckFailed);
    for (const LineLimitError& failure : {LineLimitError(3, 8200, 14, 7800), LineLimitError(40, 999, 0, 998)})
        EXPECT_EQ(toStd(lineLimitErrorText(failure)), failure.what());
    // Walks the enumeration by its integer values, so a caveat placed after DroppedOnUtf8 is not
    // covered until the upper bound moves with it.
    for (int caveat = int(CharacterCaveat::None); caveat <= int(CharacterCaveat::DroppedOnUtf8); ++caveat)
        EXPECT_EQ(toStd(caveatReasonText(CharacterCaveat(caveat))), caveatReason(CharacterCaveat(caveat)));

    // Clipboard bytes that are no block of cells, FIGlet fonts and recovery notes that do not read.
    using Clip = CellClipboardError::Kind;
    // BytesFollow appears with 1 and with 1234, since singular and plural are different sentences.
    for (const CellClipboardError& failure :
         {CellClipboardError(Clip::NotCells, 0), CellClipboardError(Clip::EndsInHeader, 7),
          CellClipboardError(Clip::Version, 4, 2, 1), CellClipboardError(Clip::Width, 6, 0, 80),
          CellClipboardError(Clip::Height, 8, 41, 40), CellClipboardError(Clip::ForegroundIndex, 11, 17, 16),
          CellClipboardError(Clip::BackgroundIndex, 1012, 255, 16), CellClipboardError(Clip::EndsInCell, 13, 2, 3200),
          CellClipboardError(Clip::BytesFollow, 13, 1), CellClipboardError(Clip::BytesFollow, 9610, 1234)})
        EXPECT_EQ(toStd(cellClipboardErrorText(failure)), failure.what());
    using Font = FigletFontError::Kind;
    for (const FigletFontError& failure :
         {FigletFontError(Font::NotFiglet, 1), FigletFontError(Font::HeaderNumbers, 1),
          FigletFontError(Font::Height, 1, -3), FigletFontError(Font::CodeExpected, 1200),
          FigletFontError(Font::NoCharacters, 14)})
        EXPECT_EQ(toStd(figletFontErrorText(failure)), failure.what());
    try {
        // A real refusal from the reader: the file entry has to come before the time, so this note
        // fails at its third line. The header constant has no line end of its own, hence the LF in
        // front of "written".
        readRecoveryNote(std::string(kRecoveryNoteHeader) + "\nwritten 1\nfile a\n");
        ADD_FAILURE() << "the note read";
    } catch (const RecoveryNoteError& failure) {
        EXPECT_EQ(toStd(recoveryNoteErrorText(failure)), failure.what());
    }
    // Goes through the kinds from NotNote to HashDigits without needing a malformed note for each.
    // A kind added outside these two ends would go untested.
    for (int kind = int(RecoveryNoteError::Kind::NotNote); kind <= int(RecoveryNoteError::Kind::HashDigits); ++kind) {
        const RecoveryNoteError failure(RecoveryNoteError::Kind(kind), 3, "fingerprint", "link");
        EXPECT_EQ(toStd(recoveryNoteErrorText(failure)), failure.what());
    }
}

TEST(IoMessages, UnderTheCLocaleEveryReportReadsAsIoWroteIt)
{
    struct CopyCase {
        std::size_t characters;
        CaveatCount caveats;
    };
    // The counts are chosen for their grammar: one or several characters, one or several cells,
    // and one or more kinds of caveat joined in a sentence. The last two copies, of 28342 and 8000
    // characters, are also longer than the default line of 7800.
    const CopyCase copies[] = {
        {1, {}},
        {2, {.controls = 1}},
        {1175, {.controls = 2, .undefined = 1}},
        {3621, {.controls = 1, .undefined = 1}},
        {10, {.undefined = 1}},
        {10, {.undefined = 3, .droppedOnLatin1 = 1}},
        {28342, {.replacedOnLatin1 = 4, .droppedOnUtf8 = 1}},
        {8000, {.controls = 1, .droppedOnLatin1 = 1, .replacedOnLatin1 = 1, .droppedOnUtf8 = 2}},
    };
    for (const CopyCase& c : copies) {
        const std::string text(c.characters, 'x');
        // copyReport is given no limit here and has to read as it does for kDefaultLineLimit.
        EXPECT_EQ(toStd(copyReportText(text, c.caveats, kDefaultLineLimit)), copyReport(text, c.caveats));
        EXPECT_EQ(toStd(caveatReportText(c.caveats)), caveatReport(c.caveats));
    }
    // An empty report, each count at one, mostly plurals, and a report with gaps, where the
    // separators must still come out right.
    const ImportReport imports[] = {
        {},
        {.lookAlikes = 1, .colorPairsChanged = 1, .rowsCut = 1, .columnsCut = 1, .codesIgnored = 1},
        {.lookAlikes = 1312, .colorPairsChanged = 14, .rowsCut = 6, .columnsCut = 2, .codesIgnored = 3},
        {.colorPairsChanged = 2, .codesIgnored = 1},
    };
    for (const ImportReport& report : imports) EXPECT_EQ(toStd(importReportText(report)), describeImport(report));
}

// German for the life of a test, and the C locale again after it.
class InGerman : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Needs the application object that main creates before running the tests. If the
        // translations cannot be installed, the fatal failure keeps the test body from running,
        // and the missing catalogue is reported instead of a row of English texts.
        ASSERT_TRUE(installTranslations(*QCoreApplication::instance(), QLocale(QLocale::German, QLocale::Germany)));
    }
    // Runs even after a failed SetUp. Without it a test that ran later would find German where it
    // expects io's English.
    void TearDown() override { installTranslations(*QCoreApplication::instance(), QLocale::c()); }
};

// A sample rather than the full list: one failure or report of several kinds, with singular and
// plural forms. Numbers must follow the locale too, so 28342 is written 28.342 and the limit
// 7.800.
TEST_F(InGerman, FailuresAndReportsAreSaidInGermanWithGermanNumbers)
{
    EXPECT_EQ(fileErrorText(fileError(ENOENT, "p.drw")), "p.drw: Datei nicht gefunden");
    EXPECT_EQ(drawingReadErrorText(readError(drawingWith(kFirstRow, 'H'))), "„H“ ist kein gültiger Zahlenwert");
    EXPECT_EQ(copyReportText(std::string(1, 'x'), {.controls = 1}, kDefaultLineLimit),
              "1 Zeichen kopiert; 1 Zelle ging als Leerzeichen hinaus (ein Steuerzeichen)");
    EXPECT_EQ(copyReportText(std::string(28342, 'x'), {}, kDefaultLineLimit),
              "28.342 Zeichen kopiert: länger als eine Zeile von 7.800; nehmen Sie Datei > In Teilen kopieren");
    EXPECT_EQ(importReportText({.lookAlikes = 1, .rowsCut = 6}),
              "1 Zeichen durch ein ähnliches ersetzt, 6 Zeilen jenseits von 40 weggelassen");
    EXPECT_EQ(cellClipboardErrorText(CellClipboardError(CellClipboardError::Kind::BytesFollow, 13, 1)),
              "Byte 13: 1 Byte folgt der letzten Zelle");
    // Zero takes the plural in German, "0 Zeilen".
    EXPECT_EQ(figletFontErrorText(FigletFontError(FigletFontError::Kind::Height, 1, 0)),
              "Zeile 1: eine Höhe von 0 Zeilen");
}

}  // namespace
