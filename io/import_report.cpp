// The sentence that the status bar and the command line show after an import.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/import_report.h"

#include <string_view>

#include "io/grouped_number.h"
#include "io/import_image.h"
#include "model/grid.h"

namespace opaltint {

namespace {

// Puts the outcome of an import into English: a refusal gets one sentence as its what(), and a
// finished import gets a comma-separated list of what was changed. Fixed causes have fixed
// sentences, while for an image size imageSizeRefusal makes the text from width and height.
std::string englishReason(ImportRefused::Cause cause, int width, int height)
{
    switch (cause) {
    case ImportRefused::Cause::NoCharacters:
        return "it holds no characters";
    case ImportRefused::Cause::PixelsDoNotMakeImage:
        return "the pixels do not make up the image";
    case ImportRefused::Cause::FontShowsNothing:
        return "the font shows nothing for that text";
    case ImportRefused::Cause::ImageSize:
    case ImportRefused::Cause::Described:
        break;
    }
    return imageSizeRefusal(width, height).value_or(std::string());
}

}  // namespace

ImportRefused::ImportRefused(Cause cause, int width, int height)
    : std::runtime_error(englishReason(cause, width, height)), cause(cause), width(width), height(height)
{}

std::string describeImport(const ImportReport& report)
{
    std::string text;
    // The separator depends on whether text is still empty, not on which call comes first, so a
    // part skipped for a zero or negative count leaves no stray comma.
    auto add = [&](int count, std::string_view one, std::string_view many) {
        if (count <= 0) return;
        text +=
            (text.empty() ? "" : ", ") + groupedNumber(std::size_t(count)) + " " + std::string(count == 1 ? one : many);
    };
    add(report.lookAlikes, "character replaced by a look-alike", "characters replaced by look-alikes");
    add(report.colorPairsChanged, "colour pair changed", "colour pairs changed");
    const std::string beyondRows = " beyond " + std::to_string(kRows) + " left out";
    const std::string beyondColumns = " beyond " + std::to_string(kColumns) + " left out";
    // The joined strings are temporaries that live until add returns, which is long enough for its
    // string_view parameters.
    add(report.rowsCut, "row" + beyondRows, "rows" + beyondRows);
    add(report.columnsCut, "column" + beyondColumns, "columns" + beyondColumns);
    add(report.codesIgnored, "control code ignored", "control codes ignored");
    return text;
}

}  // namespace opaltint
