// io's failures and reports in the user's language.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages/io_messages.h"

#include <QCoreApplication>
#include <QLocale>
#include <cstring>

#include "io/import_image.h"
#include "model/charset.h"
#include "model/grid.h"
#include "model/palette.h"

namespace opaltint {

namespace {

// The contexts these texts have in the translations.
struct FileErrors {
    // The macro gives the struct a static tr() that looks texts up under the name in the brackets.
    // The struct holds nothing else. Translations are filed under that name, so changing it would
    // lose them.
    Q_DECLARE_TR_FUNCTIONS(FileErrors)
};
struct DrawingErrors {
    Q_DECLARE_TR_FUNCTIONS(DrawingErrors)
};
struct CopyReports {
    Q_DECLARE_TR_FUNCTIONS(CopyReports)
};
struct TextErrors {
    Q_DECLARE_TR_FUNCTIONS(TextErrors)
};
struct Problems {
    Q_DECLARE_TR_FUNCTIONS(Problems)
};
struct ImportReports {
    Q_DECLARE_TR_FUNCTIONS(ImportReports)
};
struct ClipboardErrors {
    Q_DECLARE_TR_FUNCTIONS(ClipboardErrors)
};
struct FontErrors {
    Q_DECLARE_TR_FUNCTIONS(FontErrors)
};
struct RecoveryNoteErrors {
    Q_DECLARE_TR_FUNCTIONS(RecoveryNoteErrors)
};

// The length is passed along because a string_view need not end in a zero byte.
QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }
// Groups the digits as the default locale does. The cast picks one toString overload on every
// platform, whatever type size_t is there.
QString grouped(std::size_t value) { return QLocale().toString(qulonglong(value)); }

// The system's own text for an error number, in its language, or "I/O error N" where it has none.
QString systemErrorText(int error)
{
    const char* text = std::strerror(error);
    // Some C libraries answer an unknown number with "Unknown error 999" instead of null; both
    // cases become "I/O error 999".
    if (text == nullptr || std::strncmp(text, "Unknown error", std::strlen("Unknown error")) == 0)
        return FileErrors::tr("I/O error %1").arg(error);
    // Copies the text at once, since a later strerror call may overwrite its buffer. The text is
    // in the encoding of the locale, not necessarily UTF-8.
    return QString::fromLocal8Bit(text);
}

// Clauses joined as the reports join them.
void addClause(QString& report, const QString& clause, const QString& separator)
{
    // The separator goes in only between clauses, so a report with one clause has none at either
    // end.
    if (!report.isEmpty()) report += separator;
    report += clause;
}

QString blanksText(const CaveatCount& c)
{
    const int blanks = c.sentAsBlanks();
    QString why;
    if (c.controls > 0 && c.undefined > 0) {
        // With both causes present each gets its own number, and tr() fills %Ln from the count
        // passed with that text.
        why = CopyReports::tr("%1, %2").arg(CopyReports::tr("%Ln control characters", nullptr, c.controls),
                                            CopyReports::tr("%Ln undefined bytes", nullptr, c.undefined));
    } else if (c.controls > 0) {
        // No number is shown for a single cause, as the sentence around it already gives one. The
        // count is passed only so that a translation can pick singular or plural.
        why = CopyReports::tr("control characters", nullptr, blanks);
    } else {
        // Also reached when both counts are zero; caveatReportText avoids that by asking only when
        // there are blanks.
        why = CopyReports::tr("undefined bytes", nullptr, blanks);
    }
    // tr() replaces %Ln and leaves %1 for arg(), which then puts the causes in brackets.
    return CopyReports::tr("%Ln cells went out as blanks (%1)", nullptr, blanks).arg(why);
}

}  // namespace

QString fileErrorText(const FileError& failure)
{
    using Kind = FileError::Kind;
    const FileError::Values& v = failure.values;
    const QString path = QString::fromLocal8Bit(v.path.c_str());
    // The file it is about, where the text starts with it.
    const auto about = [&](const QString& text) {
        // Without a path the text stands alone, with no stray colon before it. Both values go into
        // one arg() call, so a file name that contains "%2" is not taken for a placeholder.
        return path.isEmpty() ? text : FileErrors::tr("%1: %2").arg(path, text);
    };
    switch (failure.kind) {
    case Kind::NotFound:
        return about(FileErrors::tr("File not found"));
    case Kind::System:
        return about(systemErrorText(v.systemError));
    case Kind::NotRegularFile:
        return FileErrors::tr("not a regular file: %1").arg(path);
    case Kind::InputTooLarge:
        return FileErrors::tr("Input too large: over the limit of %1 bytes").arg(v.limit);
    case Kind::FileTooLarge:
        // Chained arg() calls fill the lowest placeholder left, so the size comes before the
        // limit.
        return FileErrors::tr("File too large: %1 bytes, over the limit of %2 bytes").arg(v.size).arg(v.limit);
    case Kind::ReadOnly:
        return FileErrors::tr("%1 is read-only").arg(path);
    case Kind::NoSuchFolder:
        return FileErrors::tr("No such folder: %1").arg(path);
    case Kind::Described:
        break;
    }
    // A Described failure has only its own text, which is shown untranslated and without the path
    // in front.
    return QString::fromUtf8(failure.what());
}

QString drawingReadErrorText(const DrawingReadError& failure)
{
    // This text goes by kind and gives the general message; drawingReadReasonText goes by cause
    // and tells what is wrong with the line.
    if (failure.kind == DrawingReadError::Kind::InvalidDigit)
        return DrawingErrors::tr("'%1' is not a valid integer value").arg(QString::fromStdString(failure.character));
    return DrawingErrors::tr("Not an OpalTint file, or incorrect format.");
}

QString drawingReadReasonText(const DrawingReadError& failure)
{
    using Cause = DrawingReadError::Cause;
    switch (failure.cause) {
    case Cause::WrongHeader:
        return DrawingErrors::tr("the first line is not \"%1\"").arg(fromUtf8(kHeader));
    case Cause::EndsBeforeLine:
        return DrawingErrors::tr("the file ends before this line");
    case Cause::ShortLine:
        return DrawingErrors::tr("the line ends after %1 of its %2 bytes").arg(failure.lineBytes).arg(kDataLineLength);
    case Cause::LineEndIsLF:
        return DrawingErrors::tr("the line end is LF, not CR LF");
    case Cause::InvalidDigit:
        // The invalid digit leaves the switch for the return below, which also gives the function
        // a result for a value outside the enumeration.
        break;
    }
    return DrawingErrors::tr("'%1' where a colour index digit (0-9, A-G) belongs")
        .arg(QString::fromStdString(failure.character));
}

QString importReasonText(const ImportError& failure)
{
    using Cause = ImportError::Cause;
    const QString code = QString::fromStdString(failure.code);
    switch (failure.cause) {
    case Cause::MustBeEscaped:
        // One arg() call fills both places: for "{" the text shows '{' and then '\{'.
        return TextErrors::tr("'%1' must be escaped as '\\%1'").arg(code);
    case Cause::BackslashEscapes:
        return TextErrors::tr("'\\' escapes only [ \\ ] { }");
    case Cause::ExpectedPercent:
        // tr() is not printf: without a count it leaves the text alone, so both percent signs are
        // shown.
        return TextErrors::tr("expected \"%%\"");
    case Cause::EndsInsideCode:
        return TextErrors::tr("the text ends inside a code");
    case Cause::UnknownCode:
        return TextErrors::tr("unknown code \"%1\"").arg(code);
    case Cause::BackslashEscapesInRepeat:
        return TextErrors::tr("'\\' escapes only [ \\ ] { } , ( ) in a repeat form");
    case Cause::ExpectedInRepeat:
        return TextErrors::tr("expected \"%1\" in a repeat form").arg(code);
    case Cause::BracketStarts:
        return TextErrors::tr("'[' starts \"[x(\" or \"[y(\", or is escaped as '\\['");
    case Cause::EndsInsideRepeat:
        return TextErrors::tr("the text ends inside a repeat form");
    case Cause::LeadingZero:
        return TextErrors::tr("a repeat form's count has a leading zero");
    case Cause::CountFromOne:
        return TextErrors::tr("a repeat form needs a count from 1");
    case Cause::BelowRow:
        return TextErrors::tr("a cell below row %1").arg(failure.row);
    case Cause::BeyondColumn:
        // The order of the calls matters: column fills %1 and row fills %2.
        return TextErrors::tr("a cell beyond column %1 in row %2").arg(failure.column).arg(failure.row);
    case Cause::LineBreak:
        break;
    }
    // Completes "a line break at byte N: " from importErrorText, which is why it does not name the
    // line break itself.
    return TextErrors::tr("the receiver ends the command there");
}

// Takes the position separately, so that a caller can report one counted differently from
// failure.offset; the overload below passes the offset as it is.
QString importErrorText(const ImportError& failure, std::size_t at)
{
    const QString where = failure.cause == ImportError::Cause::LineBreak ? TextErrors::tr("a line break at byte %1: %2")
                                                                         : TextErrors::tr("byte %1: %2");
    // The reason goes in last. It can quote a code from the text, and a "%1" or "%2" in that code
    // would be taken for a placeholder by a later arg().
    return where.arg(at).arg(importReasonText(failure));
}

QString importErrorText(const ImportError& failure) { return importErrorText(failure, failure.offset); }

QString templateFaultText(const TemplateFault& fault)
{
    switch (fault.kind) {
    case TemplateFault::Kind::NoText:
        // The braces mean nothing to tr() or arg(), so {text} appears literally, as it must be
        // typed in the command.
        return CopyReports::tr(
            "The command has no {text}, where each part's percent code goes, as in \"think {text}\"");
    case TemplateFault::Kind::TextTwice:
        return CopyReports::tr("The command has {text} more than once; each part's percent code goes in one place");
    case TemplateFault::Kind::MoreThanOneLine:
        return CopyReports::tr("The command is more than one line; the server would end it at the line break");
    case TemplateFault::Kind::NotWindows1252:
        break;
    }
    return CopyReports::tr("The command holds a character the server cannot read (it reads Windows-1252), at byte %1")
        .arg(fault.byte);
}

// Covers the same kinds as profileFault, but translated and with numbers grouped for the user's
// locale; a new kind needs a text in both.
QString profileFaultText(const ProfileFault& fault)
{
    switch (fault.kind) {
    case ProfileFault::Kind::NoName:
        return CopyReports::tr("A server profile needs a name");
    case ProfileFault::Kind::Template:
        return templateFaultText(fault.templateFault);
    case ProfileFault::Kind::NoRoom:
        break;
    }
    // With a limit of 1000 and a command of 1200, an English locale shows "A line of 1,000 bytes
    // leaves no room beside the command's 1,200".
    return CopyReports::tr("A line of %1 bytes leaves no room beside the command's %2")
        .arg(grouped(fault.lineLimit), grouped(fault.commandSize));
}

namespace {

QString hexByte(unsigned char byte)
{
    constexpr int kHexDigits = 2;
    // Only the digits are padded and raised to upper case, so the prefix keeps its small x: byte
    // 10 goes from "a" to "0a" to "0A".
    return QStringLiteral("0x") + QString::number(byte, 16).rightJustified(kHexDigits, QLatin1Char('0')).toUpper();
}

// "€ (0x80)"; the soft hyphen, which shows as nothing, by its name.
QString characterText(unsigned char byte)
{
    if (byte == kSoftHyphenByte) return Problems::tr("the soft hyphen (%1)").arg(hexByte(byte));
    // The character may itself be "%". Filling both places in one call keeps it from forming a
    // placeholder with what follows.
    return Problems::tr("%1 (%2)").arg(QString::fromStdString(utf8FromBytes(std::string(1, char(byte)))),
                                       hexByte(byte));
}

QString connectionText(Connection connection)
{
    return connection == Connection::Latin1 ? Problems::tr("on a Latin-1 connection")
                                            : Problems::tr("on a UTF-8 connection");
}

}  // namespace

// Builds the text anew from the entry's fields instead of translating problem.text. The picture,
// background and profile must therefore be the ones findProblems was given, or the byte and the
// row size will not match the entry.
QString problemText(const Problem& problem, const Grid& picture, int backIndex, const ServerProfile& profile)
{
    const int columns = problem.lastColumn - problem.firstColumn + 1;
    const QString where = problem.firstColumn == problem.lastColumn
        ? Problems::tr("Row %1, column %2").arg(problem.row).arg(problem.firstColumn)
        : Problems::tr("Row %1, columns %2-%3").arg(problem.row).arg(problem.firstColumn).arg(problem.lastColumn);
    // The first cell speaks for the whole run, because characters are joined into one entry only
    // when their byte is the same. It is read for every kind, so the entry's row and first column
    // must lie inside the picture.
    const unsigned char byte = picture.at(problem.firstColumn, problem.row).ch;
    // The fallback only gives the variable a value: the two kinds that use it have their
    // connection set by characterProblem.
    const Connection connection = problem.connection.value_or(Connection::Latin1);
    QString what;
    switch (problem.kind) {
    case ProblemKind::RowTooLong: {
        std::size_t rowSize = 0;
        // Problem does not store the row's size, so it is measured again with the same clamped
        // index and limit as in findProblems. There may be no result, since a picture with a cell
        // that has no text form cannot be measured.
        if (const auto rows = longRows(picture, clampIndex(backIndex), profile.lineLimit, profile.commandTemplate))
            for (const LongRow& row : *rows)
                if (row.row == problem.row) rowSize = row.size;
        // Returns directly, because this sentence names its row itself and needs no "Row, columns"
        // in front.
        return lineLimitErrorText(
            LineLimitError(problem.row, rowSize, commandSize(profile.commandTemplate, 1), profile.lineLimit));
    }
    case ProblemKind::SentAsBlank:
        what = Problems::tr("byte %1, %2").arg(hexByte(byte), caveatReasonText(caveatOf(byte)));
        break;
    case ProblemKind::ArrivesChanged:
        // A changed character has a delivered byte, so value_or falls back to the drawn byte only
        // if the entry and the connection do not match.
        what = Problems::tr("%1 arrives as %2 %3")
                   .arg(characterText(byte), characterText(deliveredByte(byte, connection).value_or(byte)),
                        connectionText(connection));
        break;
    case ProblemKind::ArrivesNot:
        // The shift equals the length of the run, as each dropped cell closes up one column. That
        // number also selects the plural form.
        what = Problems::tr("%1 does not arrive %2, and the rest of the row arrives %Ln columns further left", nullptr,
                            columns)
                   .arg(characterText(byte), connectionText(connection));
        break;
    case ProblemKind::NoTextForm:
        what = Problems::tr(
            "a bright foreground on a bright background has no percent code, so the picture cannot "
            "be sent");
        break;
    }
    return Problems::tr("%1: %2").arg(where, what);
}

QString lineLimitErrorText(const LineLimitError& failure)
{
    // A command size of 0 drops the clause, and an empty string fills its place in the sentence.
    const QString command = failure.commandSize > 0
        ? CopyReports::tr(" and %1 for the command").arg(grouped(failure.commandSize))
        : QString();
    // Row 3 with 9000 bytes, a command of 20 and a limit of 8000 reads "Row 3 needs 9,000 bytes on
    // its own and 20 for the command, more than a line of 8,000" in an English locale. The first
    // arg() takes %1 and the second fills the other three together.
    return CopyReports::tr("Row %1 needs %2 bytes on its own%3, more than a line of %4")
        .arg(failure.row)
        .arg(grouped(failure.rowSize), command, grouped(failure.lineLimit));
}

QString sanityCheckFailedText() { return CopyReports::tr("Sanity Check Failed."); }

QString caveatReasonText(CharacterCaveat caveat)
{
    switch (caveat) {
    case CharacterCaveat::None:
        return {};
    case CharacterCaveat::ControlSentAsBlank:
        // These reasons start in lower case because problemText sets them after "byte 0x07, ".
        return CopyReports::tr("a control character: the export sends a blank");
    case CharacterCaveat::UndefinedSentAsBlank:
        return CopyReports::tr("no character in Windows-1252: the export sends a blank");
    case CharacterCaveat::DroppedOnLatin1:
        return CopyReports::tr("a Latin-1 connection drops it; a UTF-8 connection shows it");
    case CharacterCaveat::ReplacedOnLatin1:
        return CopyReports::tr("a Latin-1 connection shows a look-alike or '?'; a UTF-8 connection shows it");
    case CharacterCaveat::DroppedOnUtf8:
        return CopyReports::tr("a soft hyphen: a UTF-8 connection drops it; a Latin-1 connection shows it");
    }
    return {};
}

// Joins one clause for each group of caveats that occurs. The result is empty when there are none,
// which copyReportText relies on to leave out its separator.
QString caveatReportText(const CaveatCount& caveats)
{
    const QString separator = CopyReports::tr("; ");
    QString report;
    if (caveats.sentAsBlanks() > 0) addClause(report, blanksText(caveats), separator);
    if (caveats.notShownOnLatin1() > 0)
        addClause(report,
                  CopyReports::tr("%Ln cells hold characters a Latin-1 connection cannot show", nullptr,
                                  caveats.notShownOnLatin1()),
                  separator);
    if (caveats.droppedOnUtf8 > 0)
        addClause(report,
                  CopyReports::tr("%Ln cells hold soft hyphens, which a UTF-8 connection drops", nullptr,
                                  caveats.droppedOnUtf8),
                  separator);
    return report;
}

QString copyReportText(std::string_view text, const CaveatCount& caveats, std::size_t lineLimit)
{
    // The plural count of tr() is an int, hence the cast.
    QString report = CopyReports::tr("Copied %Ln characters", nullptr, int(text.size()));
    // The limit is compared with utf8Size(text), not with the count reported above. A text exactly
    // as long as the line still fits and adds no hint.
    if (utf8Size(text) > lineLimit)
        report += CopyReports::tr(": longer than a line of %1; use File > Copy in Parts").arg(grouped(lineLimit));
    const QString caveatClauses = caveatReportText(caveats);
    if (!caveatClauses.isEmpty()) report += CopyReports::tr("; ") + caveatClauses;
    return report;
}

QString importRefusedText(const ImportRefused& refused)
{
    switch (refused.cause) {
    case ImportRefused::Cause::NoCharacters:
        return ImportReports::tr("it holds no characters");
    case ImportRefused::Cause::PixelsDoNotMakeImage:
        return ImportReports::tr("the pixels do not make up the image");
    case ImportRefused::Cause::FontShowsNothing:
        return ImportReports::tr("the font shows nothing for that text");
    case ImportRefused::Cause::ImageSize:
        break;
    case ImportRefused::Cause::Described:
        // Such a refusal carries its own wording, which is passed on untranslated.
        return QString::fromUtf8(refused.what());
    }
    const QString size = ImportReports::tr("%1 x %2 pixels").arg(refused.width).arg(refused.height);
    // For an image of 0 x 40 pixels the sentence stops at the size, since "more than" the largest
    // side would be untrue.
    if (refused.width <= 0 || refused.height <= 0) return ImportReports::tr("the image is %1").arg(size);
    return ImportReports::tr("the image is %1, more than %2 on a side").arg(size).arg(kLargestImageSide);
}

QString importReportText(const ImportReport& report)
{
    const QString separator = ImportReports::tr(", ");
    QString text;
    // The clause is built before the call, even for a count of 0, and dropped here, so the report
    // lists only what happened.
    const auto add = [&](int count, const QString& clause) {
        if (count > 0) addClause(text, clause, separator);
    };
    add(report.lookAlikes, ImportReports::tr("%Ln characters replaced by look-alikes", nullptr, report.lookAlikes));
    add(report.colorPairsChanged, ImportReports::tr("%Ln colour pairs changed", nullptr, report.colorPairsChanged));
    // tr() puts in the number of rows cut, and arg() then fills %1 with the number of rows a
    // picture has.
    add(report.rowsCut, ImportReports::tr("%Ln rows beyond %1 left out", nullptr, report.rowsCut).arg(kRows));
    add(report.columnsCut,
        ImportReports::tr("%Ln columns beyond %1 left out", nullptr, report.columnsCut).arg(kColumns));
    add(report.codesIgnored, ImportReports::tr("%Ln control codes ignored", nullptr, report.codesIgnored));
    return text;
}

QString cellClipboardErrorText(const CellClipboardError& failure)
{
    using Kind = CellClipboardError::Kind;
    // Value and limit change their meaning with the kind: a version and the one that is read, a
    // size and its maximum, or a cell and the number of cells.
    const qulonglong value = failure.value;
    const qulonglong limit = failure.limit;
    QString why;
    switch (failure.kind) {
    case Kind::NotCells:
        why = ClipboardErrors::tr("not a block of OpalTint cells");
        break;
    case Kind::EndsInHeader:
        why = ClipboardErrors::tr("the data ends inside the header");
        break;
    case Kind::Version:
        why = ClipboardErrors::tr("version %1 is not the version this editor reads (%2)").arg(value).arg(limit);
        break;
    case Kind::Width:
        // Width and height start at 1, so a block without cells is refused, while the colour
        // indexes below start at 0.
        why = ClipboardErrors::tr("width %1 is outside 1..%2").arg(value).arg(limit);
        break;
    case Kind::Height:
        why = ClipboardErrors::tr("height %1 is outside 1..%2").arg(value).arg(limit);
        break;
    case Kind::ForegroundIndex:
        why = ClipboardErrors::tr("foreground index %1 is outside 0..%2").arg(value).arg(limit);
        break;
    case Kind::BackgroundIndex:
        why = ClipboardErrors::tr("background index %1 is outside 0..%2").arg(value).arg(limit);
        break;
    case Kind::EndsInCell:
        why = ClipboardErrors::tr("the data ends before cell %1 of %2 is complete").arg(value).arg(limit);
        break;
    case Kind::BytesFollow:
        // Here %n, unlike %Ln elsewhere, shows the number without the locale's digit grouping. The
        // count is cast because tr() takes an int.
        why = ClipboardErrors::tr("%n bytes follow the last cell", nullptr, int(failure.value));
        break;
    }
    // The offset is filled in first and the reason last, so the reason's own text is not searched
    // for placeholders.
    return ClipboardErrors::tr("byte %1: %2").arg(failure.offset).arg(why);
}

QString figletFontErrorText(const FigletFontError& failure)
{
    using Kind = FigletFontError::Kind;
    QString why;
    switch (failure.kind) {
    case Kind::NotFiglet:
        why = FontErrors::tr("not a FIGlet font (it does not start with \"flf2a\")");
        break;
    case Kind::HeaderNumbers:
        why = FontErrors::tr("the header needs five numbers");
        break;
    case Kind::Height:
        // The height is itself the fault, so the text only states the value found in the font.
        why = FontErrors::tr("a height of %1 rows").arg(failure.value);
        break;
    case Kind::CodeExpected:
        why = FontErrors::tr("a character code was expected");
        break;
    case Kind::NoCharacters:
        why = FontErrors::tr("the font has no characters");
        break;
    }
    return FontErrors::tr("line %1: %2").arg(failure.line).arg(why);
}

// Follows englishText in the note's reader kind by kind, so a new kind needs a text in both. The
// line number and the quoted bytes come from the error.
QString recoveryNoteErrorText(const RecoveryNoteError& failure)
{
    using Kind = RecoveryNoteError::Kind;
    // The quoted part is raw bytes from the note, decoded like the file names in fileErrorText.
    const QString text = QString::fromLocal8Bit(failure.text.c_str());
    const QString other = QString::fromLocal8Bit(failure.other.c_str());
    QString why;
    switch (failure.kind) {
    case Kind::NotNote:
        why = RecoveryNoteErrors::tr("not a recovery note");
        break;
    case Kind::UnknownEntry:
        why = RecoveryNoteErrors::tr("unknown entry \"%1\"").arg(text);
        break;
    case Kind::SecondTime:
        why = RecoveryNoteErrors::tr("\"%1\" a second time").arg(text);
        break;
    case Kind::OutOfOrder:
        why = RecoveryNoteErrors::tr("\"%1\" after \"%2\"").arg(text, other);
        break;
    case Kind::EmptyFileName:
        why = RecoveryNoteErrors::tr("an empty file name");
        break;
    case Kind::LinkWithoutFingerprint:
        why = RecoveryNoteErrors::tr("a link without a fingerprint");
        break;
    case Kind::EmptyLinkTarget:
        why = RecoveryNoteErrors::tr("an empty link target");
        break;
    case Kind::NoTimeWritten:
        why = RecoveryNoteErrors::tr("no time written");
        break;
    case Kind::LineNotEnded:
        why = RecoveryNoteErrors::tr("the line is not ended by LF");
        break;
    case Kind::ControlInFileName:
        why = RecoveryNoteErrors::tr("a control character in the file name");
        break;
    case Kind::PercentInFileName:
        // This text holds "%25", "%00" and "%1f", which arg() would take for placeholders, so
        // arg() must not be called on it.
        why = RecoveryNoteErrors::tr("a % in the file name that is not %25, %7f or %00 to %1f");
        break;
    case Kind::NotNumber:
        why = RecoveryNoteErrors::tr("\"%1\" is not a number").arg(text);
        break;
    case Kind::FingerprintFields:
        why = RecoveryNoteErrors::tr("a fingerprint is a size, a time and a hash");
        break;
    case Kind::HashLength:
        why = RecoveryNoteErrors::tr("a hash is 16 hexadecimal digits");
        break;
    case Kind::HashDigits:
        why = RecoveryNoteErrors::tr("a hash is 16 lower-case hexadecimal digits");
        break;
    }
    // The order protects the text about "%25": the line number goes in while the reason is still
    // outside, and no arg() follows the one that inserts the reason.
    return RecoveryNoteErrors::tr("line %1: %2").arg(failure.line).arg(why);
}

}  // namespace opaltint
