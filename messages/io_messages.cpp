// io's failures and reports in the user's language.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages/io_messages.h"

#include <QCoreApplication>
#include <QLocale>
#include <cstring>

#include "model/charset.h"
#include "model/grid.h"

namespace opaltint {

namespace {

// The contexts these texts have in the translations.
struct FileErrors {
    Q_DECLARE_TR_FUNCTIONS(FileErrors)
};
struct DrawingErrors {
    Q_DECLARE_TR_FUNCTIONS(DrawingErrors)
};
struct CopyReports {
    Q_DECLARE_TR_FUNCTIONS(CopyReports)
};
struct ImportReports {
    Q_DECLARE_TR_FUNCTIONS(ImportReports)
};

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }
QString grouped(std::size_t value) { return QLocale().toString(qulonglong(value)); }

// The system's own text for an error number, in its language, or "I/O error N" where it has none.
QString systemErrorText(int error)
{
    const char* text = std::strerror(error);
    if (text == nullptr || std::strncmp(text, "Unknown error", std::strlen("Unknown error")) == 0)
        return FileErrors::tr("I/O error %1").arg(error);
    return QString::fromLocal8Bit(text);
}

// Clauses joined as the reports join them.
void addClause(QString& report, const QString& clause, const QString& separator)
{
    if (!report.isEmpty()) report += separator;
    report += clause;
}

QString blanksText(const CaveatCount& c)
{
    const int blanks = c.sentAsBlanks();
    QString why;
    if (c.controls > 0 && c.undefined > 0) {
        why = CopyReports::tr("%1, %2").arg(CopyReports::tr("%Ln control characters", nullptr, c.controls),
                                            CopyReports::tr("%Ln undefined bytes", nullptr, c.undefined));
    } else if (c.controls > 0) {
        why = CopyReports::tr("control characters", nullptr, blanks);
    } else {
        why = CopyReports::tr("undefined bytes", nullptr, blanks);
    }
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
        return FileErrors::tr("File too large: %1 bytes, over the limit of %2 bytes").arg(v.size).arg(v.limit);
    case Kind::ReadOnly:
        return FileErrors::tr("%1 is read-only").arg(path);
    case Kind::NoSuchFolder:
        return FileErrors::tr("No such folder: %1").arg(path);
    case Kind::Described:
        break;
    }
    return QString::fromUtf8(failure.what());
}

QString drawingReadErrorText(const DrawingReadError& failure)
{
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
        break;
    }
    return DrawingErrors::tr("'%1' where a colour index digit (0-9, A-G) belongs")
        .arg(QString::fromStdString(failure.character));
}

QString lineLimitErrorText(const LineLimitError& failure)
{
    const QString command = failure.commandSize > 0
        ? CopyReports::tr(" and %1 for the command").arg(grouped(failure.commandSize))
        : QString();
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
    QString report = CopyReports::tr("Copied %Ln characters", nullptr, int(text.size()));
    if (utf8Size(text) > lineLimit)
        report += CopyReports::tr(": longer than a line of %1; use File > Copy in Parts").arg(grouped(lineLimit));
    const QString caveatClauses = caveatReportText(caveats);
    if (!caveatClauses.isEmpty()) report += CopyReports::tr("; ") + caveatClauses;
    return report;
}

QString importReportText(const ImportReport& report)
{
    const QString separator = ImportReports::tr(", ");
    QString text;
    const auto add = [&](int count, const QString& clause) {
        if (count > 0) addClause(text, clause, separator);
    };
    add(report.lookAlikes, ImportReports::tr("%Ln characters replaced by look-alikes", nullptr, report.lookAlikes));
    add(report.colorPairsChanged, ImportReports::tr("%Ln colour pairs changed", nullptr, report.colorPairsChanged));
    add(report.rowsCut, ImportReports::tr("%Ln rows beyond %1 left out", nullptr, report.rowsCut).arg(kRows));
    add(report.columnsCut,
        ImportReports::tr("%Ln columns beyond %1 left out", nullptr, report.columnsCut).arg(kColumns));
    add(report.codesIgnored, ImportReports::tr("%Ln control codes ignored", nullptr, report.codesIgnored));
    return text;
}

}  // namespace opaltint
