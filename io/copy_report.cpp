// The status bar's sentence after Copy to Clip.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/copy_report.h"

#include "io/grouped_number.h"
#include "model/charset.h"

namespace opaltint {
namespace {

// "1 cell" or "3 cells", with the verb that agrees.
std::string cells(int count, std::string_view one, std::string_view many)
{
    // A count below zero would turn into a huge number in the cast; the callers here pass only
    // counts above zero.
    return groupedNumber(std::size_t(count)) + (count == 1 ? " cell " : " cells ") +
        std::string(count == 1 ? one : many);
}

// Call it only when sentAsBlanks() is above zero: without controls the last branch is taken,
// whatever undefined holds.
std::string blanksReport(const CaveatCount& c)
{
    const int blanks = c.sentAsBlanks();
    std::string why;
    // Only a mix needs numbers of its own, as in "2 control characters, 1 undefined byte"; with a
    // single kind, the cell count in front already gives it.
    if (c.controls > 0 && c.undefined > 0) {
        why = groupedNumber(std::size_t(c.controls)) +
            (c.controls == 1 ? " control character, " : " control characters, ") +
            groupedNumber(std::size_t(c.undefined)) + (c.undefined == 1 ? " undefined byte" : " undefined bytes");
    } else if (c.controls > 0) {
        why = blanks == 1 ? "a control character" : "control characters";
    } else {
        why = blanks == 1 ? "an undefined byte" : "undefined bytes";
    }
    return cells(blanks, "went out as a blank", "went out as blanks") + " (" + why + ")";
}

}  // namespace

std::string caveatReport(const CaveatCount& caveats)
{
    std::string report;
    // The separator goes in front of every clause but the first, so the report never starts with
    // "; " and copyReport can put its own there.
    auto add = [&](const std::string& clause) { report += (report.empty() ? "" : "; ") + clause; };
    if (caveats.sentAsBlanks() > 0) add(blanksReport(caveats));
    if (caveats.notShownOnLatin1() > 0)
        add(cells(caveats.notShownOnLatin1(), "holds a character a Latin-1 connection cannot show",
                  "hold characters a Latin-1 connection cannot show"));
    if (caveats.droppedOnUtf8 > 0)
        add(cells(caveats.droppedOnUtf8, "holds a soft hyphen, which a UTF-8 connection drops",
                  "hold soft hyphens, which a UTF-8 connection drops"));
    return report;
}

std::string copyReport(std::string_view text, const CaveatCount& caveats, std::size_t lineLimit)
{
    std::string report = "Copied " + groupedNumber(text.size()) + (text.size() == 1 ? " character" : " characters");
    // The count above is in 8-bit characters, the limit in UTF-8 bytes: 7,799 characters, two of
    // them taking two bytes each, make 7,801 and exceed 7,800. Exactly lineLimit bytes still fit.
    if (utf8Size(text) > lineLimit)
        report += ": longer than a line of " + groupedNumber(lineLimit) + "; use File > Copy in Parts";
    const std::string caveatClauses = caveatReport(caveats);
    if (!caveatClauses.empty()) report += "; " + caveatClauses;
    return report;
}

}  // namespace opaltint
