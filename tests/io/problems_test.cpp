// The problems list: each kind of problem with its cells and its words, and the cells without a
// text form exactly where the export fails.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <random>

#include "io/export_text.h"
#include "io/problems.h"
#include "tests/io/text_test_support.h"

using namespace opaltint;

namespace opaltint {
// GoogleTest finds this printer through the namespace of Problem, so it must stay in opaltint. The
// connection is not printed separately; the sentence names it for the kinds that have one.
inline void PrintTo(const Problem& p, std::ostream* os)
{
    *os << "{kind " << int(p.kind) << ", row " << p.row << ", columns " << p.firstColumn << "-" << p.lastColumn
        << ", \"" << p.text << "\"}";
}
}  // namespace opaltint

namespace {

// The bare "{text}" adds no command bytes to a row. The Latin-1 setting does not narrow the list:
// findProblems also reports what a UTF-8 connection drops.
const ServerProfile kHome{"Home", kDefaultLineLimit, Connection::Latin1, "{text}"};

}  // namespace

TEST(Problems, ListsEachCharacterAPlayerWouldNotSeeAsDrawn)
{
    // Equal neighbours become one entry, so the two line feeds give columns 3-4. Different bytes
    // stay apart even side by side, as 0x8A and 0x9F do in columns 5 and 6.
    Grid picture;
    picture.at(3, 2) = {8, 1, '\n'};
    picture.at(4, 2) = {8, 1, '\n'};
    picture.at(6, 2) = {8, 1, 0x81};
    for (int column = 1; column <= 3; ++column) picture.at(column, 3) = {8, 1, 0x80};
    picture.at(5, 3) = {8, 1, 0x8A};
    picture.at(6, 3) = {8, 1, 0x9F};
    picture.at(2, 4) = {8, 1, 0xAD};
    picture.at(3, 4) = {8, 1, 0x99};
    // Entries run by row, then by column. A byte sent as a blank is listed once without a
    // connection, since the export replaces it before any connection matters. A dropped run tells
    // how far the rest of its row moves: three times 0x80 makes 3 columns.
    const std::vector<Problem> expected = {
        {ProblemKind::SentAsBlank, 2, 3, 4, std::nullopt,
         "Row 2, columns 3-4: byte 0x0A, a control character: the export sends a blank"},
        {ProblemKind::SentAsBlank, 2, 6, 6, std::nullopt,
         "Row 2, column 6: byte 0x81, no character in Windows-1252: the export sends a blank"},
        {ProblemKind::ArrivesNot, 3, 1, 3, Connection::Latin1,
         "Row 3, columns 1-3: \xE2\x82\xAC (0x80) does not arrive on a Latin-1 connection, and the rest of the "
         "row arrives 3 columns further left"},
        {ProblemKind::ArrivesChanged, 3, 5, 5, Connection::Latin1,
         "Row 3, column 5: \xC5\xA0 (0x8A) arrives as S (0x53) on a Latin-1 connection"},
        {ProblemKind::ArrivesChanged, 3, 6, 6, Connection::Latin1,
         "Row 3, column 6: \xC5\xB8 (0x9F) arrives as \xC3\xBF (0xFF) on a Latin-1 connection"},
        {ProblemKind::ArrivesNot, 4, 2, 2, Connection::Utf8,
         "Row 4, column 2: the soft hyphen (0xAD) does not arrive on a UTF-8 connection, and the rest of the row "
         "arrives 1 column further left"},
        {ProblemKind::ArrivesNot, 4, 3, 3, Connection::Latin1,
         "Row 4, column 3: \xE2\x84\xA2 (0x99) does not arrive on a Latin-1 connection, and the rest of the row "
         "arrives 1 column further left"},
    };
    EXPECT_EQ(findProblems(picture, 1, kHome), expected);
    EXPECT_EQ(findProblems(Grid(), 1, kHome), std::vector<Problem>{});
}

TEST(Problems, ListsCellsWithoutTextFormAndRowsTooLongForALine)
{
    Grid picture;
    picture.at(7, 5) = {1, 9, 'Z'};
    // This joins the cell before it in one entry although the colours differ, because both lack a
    // text form. The untouched column 9 keeps column 10 separate.
    picture.at(8, 5) = {2, 10, 'Z'};
    picture.at(10, 5) = {0, 16, 'Z'};  // index 0 stands for 1
    picture.at(12, 5) = {1, 9, ' '};  // a blank carries no foreground: it has a text form
    picture.at(1, 9) = {3, 11, 'Y'};
    const std::string sentence =
        ": a bright foreground on a bright background has no percent code, so the picture "
        "cannot be sent";
    const std::vector<Problem> noText = {
        {ProblemKind::NoTextForm, 5, 7, 8, std::nullopt, "Row 5, columns 7-8" + sentence},
        {ProblemKind::NoTextForm, 5, 10, 10, std::nullopt, "Row 5, column 10" + sentence},
        {ProblemKind::NoTextForm, 9, 1, 1, std::nullopt, "Row 9, column 1" + sentence},
    };
    EXPECT_EQ(findProblems(picture, 1, kHome), noText);

    // On a back index of the bright row, such a cell needs no "%ci" until another background comes.
    Grid onBright;
    onBright.fill({8, 9, ' '});
    // The background is already the back index here, so 'A' needs only its foreground. 'B' then
    // brings in "%ci", and 'C', with the same colours as 'A', can no longer be written, so column
    // 3 alone is listed.
    onBright.at(1, 1) = {1, 9, 'A'};
    onBright.at(2, 1) = {9, 10, 'B'};
    onBright.at(3, 1) = {1, 9, 'C'};
    EXPECT_EQ(findProblems(onBright, 9, kHome),
              (std::vector<Problem>{{ProblemKind::NoTextForm, 1, 3, 3, std::nullopt, "Row 1, column 3" + sentence}}));

    // Three rows of "A" then blanks: 11 bytes each alone, 6 more with the command.
    Grid rows;
    for (int row = 1; row <= 3; ++row) rows.at(1, row) = {9, 1, 'A'};
    // This byte makes row 2 longer than the others: its character counts as three UTF-8 bytes, so
    // the row needs 3 for "%cx", 1 for 'A', 3 for this and 7 for "[x(78)]", 14 in all.
    rows.at(2, 2) = {9, 1, 0x80};
    // "think " is the 6 bytes for the command, so even the shortest of the three rows needs 11 + 6
    // = 17 and misses the limit of 16 by one.
    ServerProfile narrow{"Narrow", 16, Connection::Latin1, "think {text}"};
    // A row that is too long is listed across its full width, ahead of the character problems in
    // the same row.
    const std::vector<Problem> expected = {
        {ProblemKind::RowTooLong, 1, 1, 80, std::nullopt,
         "Row 1 needs 11 bytes on its own and 6 for the command, more than a line of 16"},
        {ProblemKind::RowTooLong, 2, 1, 80, std::nullopt,
         "Row 2 needs 14 bytes on its own and 6 for the command, more than a line of 16"},
        {ProblemKind::ArrivesNot, 2, 2, 2, Connection::Latin1,
         "Row 2, column 2: \xE2\x82\xAC (0x80) does not arrive on a Latin-1 connection, and the rest of the row "
         "arrives 1 column further left"},
        {ProblemKind::RowTooLong, 3, 1, 80, std::nullopt,
         "Row 3 needs 11 bytes on its own and 6 for the command, more than a line of 16"},
    };
    EXPECT_EQ(findProblems(rows, 1, narrow), expected);
    // A row may fill the line exactly: row 2 needs 14 + 6 = 20 and now fits, as do the others with
    // 17. What remains is the character that does not arrive.
    narrow.lineLimit = 20;
    EXPECT_EQ(findProblems(rows, 1, narrow).size(), 1u);
}

// The cells listed as without text form are exactly those the export fails on: with all of them
// taken from the normal row the export succeeds, and with all but one it still fails.
TEST(Problems, CellsWithoutTextFormAreWhereTheExportFails)
{
    const unsigned seed = propertySeed();
    std::mt19937 random(seed);
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    for (int trial = 0; trial < 300; ++trial) {
        Grid picture;
        const int back = 1 + pick(16);
        // Up to 29 cells are painted with no regard to the brush rule, so bright on bright does
        // occur. Keeping them to four rows brings cells close together, where one cell's codes
        // affect the next, and a later cell may overwrite an earlier one.
        for (int cell = pick(30); cell > 0; --cell)
            picture.at(1 + pick(kColumns), 1 + pick(4)) = {1 + pick(16), 1 + pick(16),
                                                           static_cast<unsigned char>("AB "[pick(3)])};
        std::vector<Problem> noText;
        // Other kinds are left out because they do not stop the export from giving a text.
        for (const Problem& p : findProblems(picture, back, kHome))
            if (p.kind == ProblemKind::NoTextForm) noText.push_back(p);
        // This holds both ways: a listed cell means no text, and an empty list means there is one.
        EXPECT_EQ(noText.empty(), exportText(picture, back).has_value()) << "seed " << seed << " trial " << trial;
        // Returns a copy with each entry mended except the one at the given index; an index past
        // the end, such as noText.size(), mends them all.
        auto mended = [&](std::size_t except) {
            Grid grid = picture;
            for (std::size_t i = 0; i < noText.size(); ++i) {
                if (i == except) continue;
                // An entry can cover several cells, and each must change. A listed foreground is
                // in 1 to 8, so adding 8 gives its normal shade, as 3 becomes 11, and leaves the
                // background alone.
                for (int column = noText[i].firstColumn; column <= noText[i].lastColumn; ++column)
                    grid.at(column, noText[i].row).fg += 8;
            }
            return grid;
        };
        // With all entries mended a text must exist, so no failing cell was missed.
        EXPECT_TRUE(exportText(mended(noText.size()), back)) << "seed " << seed << " trial " << trial;
        // Leaving any single entry as it was must stop the export again, which shows that no entry
        // is listed needlessly.
        for (std::size_t i = 0; i < noText.size(); ++i)
            EXPECT_FALSE(exportText(mended(i), back)) << "seed " << seed << " trial " << trial << " entry " << i;
    }
}
