// What io/ reports as kinds and values (failures of files and drawings, what a copy or an import
// did), said in the user's language. In English each text is io's own English, byte for byte.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstddef>
#include <string_view>

#include "io/cell_clipboard.h"
#include "io/character_caveats.h"
#include "io/command_template.h"
#include "io/drawing_file.h"
#include "io/export_parts.h"
#include "io/figlet_font.h"
#include "io/file_access.h"
#include "io/import_report.h"
#include "io/import_text.h"
#include "io/problems.h"
#include "io/recovery_note.h"
#include "io/server_profile.h"

namespace opaltint {

// "File not found", "not a regular file: PATH" and the rest of FileError's kinds.
QString fileErrorText(const FileError& failure);

// The failure a drawing that does not load is shown with: "Not an OpalTint file, or incorrect
// format." or "'X' is not a valid integer value"; and its reason, for people checking files.
QString drawingReadErrorText(const DrawingReadError& failure);
QString drawingReadReasonText(const DrawingReadError& failure);

// The export's refusal of a picture that pairs a bright foreground with a bright background:
// "Sanity Check Failed." (kSanityCheckFailed in io/export_text.h).
QString sanityCheckFailedText();

// Percent-code text that does not decode, at the byte at (its offset, or where it lies in another
// form of the text): "byte 12: unknown code "%q"", as ImportError::messageAt says it.
QString importErrorText(const ImportError& failure, std::size_t at);
QString importErrorText(const ImportError& failure);

// Why a command template or a server profile cannot carry the parts, as templateFault and
// profileFault (io/command_template.h, io/server_profile.h) word it.
QString templateFaultText(const TemplateFault& fault);
QString profileFaultText(const ProfileFault& fault);

// An entry of the problems of the picture for backIndex sent to the server of the profile, as
// findProblems (io/problems.h) found it and words it in Problem::text.
QString problemText(const Problem& problem, const Grid& picture, int backIndex, const ServerProfile& profile);

// A line limit smaller than a row: "Row 3 needs 8,200 bytes on its own and 14 for the command,
// more than a line of 7,800".
QString lineLimitErrorText(const LineLimitError& failure);

// A character caveat in a few words ("a control character: the export sends a blank"); empty for None.
QString caveatReasonText(CharacterCaveat caveat);

// The status bar's sentence after Copy to Clip, as copyReport (io/copy_report.h) words it.
QString caveatReportText(const CaveatCount& caveats);
QString copyReportText(std::string_view text, const CaveatCount& caveats, std::size_t lineLimit);

// Why an import gives no picture: "it holds no characters", "the image is 0 x 0 pixels" and the rest.
QString importRefusedText(const ImportRefused& refused);

// What an import changed, as describeImport (io/import_report.h) words it; empty when nothing.
QString importReportText(const ImportReport& report);

// Bytes on the clipboard that are no block of cells: "byte 4: version 2 is not the version this
// editor reads (1)".
QString cellClipboardErrorText(const CellClipboardError& failure);

// A FIGlet font that cannot be read: "line 1: the header needs five numbers".
QString figletFontErrorText(const FigletFontError& failure);

// A recovery note that cannot be read: "line 2: "file" a second time".
QString recoveryNoteErrorText(const RecoveryNoteError& failure);

}  // namespace opaltint
