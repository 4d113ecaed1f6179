// What a player receives: each connection's bytes as measured on a real server, the colours a
// terminal shows, and the preview made from the export text, whole and row by row.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "io/character_caveats.h"
#include "io/connection.h"
#include "io/export_text.h"
#include "io/player_preview.h"
#include "model/brush.h"
#include "tests/io/text_test_support.h"
#include "tests/printers.h"

using namespace opaltint;

namespace {

constexpr int kNothing = -1;
constexpr int kItself = -2;

// The measured bytes 0x80..0x9F: what the default (Latin-1) connection and a UTF-8 one deliver.
struct Measured {
    int byte;
    int latin1;
    int utf8;
};
constexpr Measured kMeasured[] = {
    {0x80, kNothing, kItself},  {0x81, kNothing, kNothing}, {0x82, '\'', kItself}, {0x83, 'f', kItself},
    {0x84, '"', kItself},       {0x85, '?', kItself},       {0x86, '?', kItself},  {0x87, '?', kItself},
    {0x88, kNothing, kItself},  {0x89, '?', kItself},       {0x8A, 'S', kItself},  {0x8B, '?', kItself},
    {0x8C, '?', kItself},       {0x8D, kNothing, kNothing}, {0x8E, 'Z', kItself},  {0x8F, kNothing, kNothing},
    {0x90, kNothing, kNothing}, {0x91, '\'', kItself},      {0x92, '\'', kItself}, {0x93, '"', kItself},
    {0x94, '"', kItself},       {0x95, '*', kItself},       {0x96, '-', kItself},  {0x97, '-', kItself},
    {0x98, kNothing, kItself},  {0x99, kNothing, kItself},  {0x9A, 's', kItself},  {0x9B, kNothing, kItself},
    {0x9C, '?', kItself},       {0x9D, kNothing, kNothing}, {0x9E, 'z', kItself},  {0x9F, 0xFF, kItself},
};

// What was measured for a byte on a connection, kNothing, or the byte itself.
int measured(int byte, Connection connection)
{
    if (byte >= 0x80 && byte <= 0x9F) {
        const Measured& m = kMeasured[byte - 0x80];
        const int result = connection == Connection::Latin1 ? m.latin1 : m.utf8;
        return result == kItself ? byte : result;
    }
    if (byte == 0xAD && connection == Connection::Utf8) return kNothing;
    return byte;
}

// The five bytes Windows-1252 leaves undefined, which the export sends as blanks.
const std::set<int> kUndefined = {0x81, 0x8D, 0x8F, 0x90, 0x9D};

int delivered(int byte, Connection connection)
{
    const auto sent = deliveredByte(static_cast<unsigned char>(byte), connection);
    return sent ? int(*sent) : kNothing;
}

const Connection kConnections[] = {Connection::Latin1, Connection::Utf8};
const PlayerView kViews[] = {kLatin1Player, kUtf8Player, kPlainPlayer};

std::string viewName(PlayerView view)
{
    return std::string(connectionName(view.connection)) + (view.colours ? "" : " without colours");
}

// Equal as a screen shows them: a blank shows no foreground.
testing::AssertionResult looksAlike(const Cell& seen, const Cell& expected)
{
    if (seen.ch == expected.ch && seen.bg == expected.bg && (seen.ch == ' ' || seen.fg == expected.fg))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(seen) << " for " << testing::PrintToString(expected);
}

std::vector<Cell> rowOf(const Grid& grid, int row) { return {&grid.at(1, row), &grid.at(1, row) + kColumns}; }

}  // namespace

TEST(Connection, DeliversEveryByteAsMeasured)
{
    for (const Connection connection : kConnections) {
        SCOPED_TRACE(std::string(connectionName(connection)));
        for (int byte = ' '; byte < 256; ++byte) {
            if (byte == 0x7F) continue;  // a control byte: see below
            EXPECT_EQ(delivered(byte, connection), measured(byte, connection)) << "byte " << byte;
        }
        // Control bytes never reach a connection (the export sends blanks), so none is delivered.
        for (int byte = 0; byte < ' '; ++byte) EXPECT_EQ(delivered(byte, connection), kNothing) << byte;
        EXPECT_EQ(delivered(0x7F, connection), kNothing);
        const CharacterDelivery table = characterDelivery(connection);
        for (int byte = 0; byte < 256; ++byte) EXPECT_EQ(table[byte], delivered(byte, connection)) << byte;
    }
}

// The measurement itself: each byte as a one-cell picture between "AB" and "CD", white on black.
// A byte the export sends as a blank arrives as one; one the connection drops pulls "CD" left.
TEST(PlayerPreview, ShowsEachByteBetweenTwoPairsOfLettersAsMeasured)
{
    for (const PlayerView view : kViews) {
        SCOPED_TRACE(viewName(view));
        for (int byte = 0; byte < 256; ++byte) {
            Grid picture;
            const std::string letters = "AB?CD";
            for (int column = 1; column <= 5; ++column)
                picture.at(column, 1) = {8, 1, (unsigned char)letters[column - 1]};
            picture.at(3, 1).ch = static_cast<unsigned char>(byte);

            std::string expected = "AB";
            const bool blank = byte < ' ' || byte == 0x7F || kUndefined.count(byte);
            const int arrives = blank ? ' ' : measured(byte, view.connection);
            if (arrives != kNothing) expected += char(arrives);
            expected += "CD";
            expected.resize(kColumns, ' ');

            const Grid shown = playerPreview(picture, 1, view);
            const Cell colours = view.colours ? Cell{8, 1, 0} : Cell{16, 1, 0};
            for (int column = 1; column <= kColumns; ++column) {
                const Cell seen = shown.at(column, 1);
                ASSERT_EQ(seen.ch, (unsigned char)expected[column - 1]) << "byte " << byte << " column " << column;
                ASSERT_EQ(seen.bg, colours.bg) << "byte " << byte << " column " << column;
                if (seen.ch != ' ') {
                    ASSERT_EQ(seen.fg, colours.fg) << "byte " << byte << " column " << column;
                }
            }
            EXPECT_EQ(rowOf(shown, 2), std::vector<Cell>(kColumns, shownOnScreen(unreachedCell(1), false, view, 1)));
        }
    }
}

// The Colours section: what the player's terminal shows for each kind of cell.
TEST(PlayerPreview, ShowsTheColoursATerminalShows)
{
    struct Case {
        const char* name;
        Cell painted;
        int back;
        Cell shown;
    };
    const Case cases[] = {
        {"bright foreground", {3, 2, 'A'}, 1, {3, 2, 'A'}},
        {"normal foreground, normal background", {12, 5, 'A'}, 1, {12, 5, 'A'}},
        {"the measured example: teal on red arrives as teal on maroon", {12, 13, 'A'}, 1, {12, 5, 'A'}},
        {"aqua arrives as teal", {9, 12, 'A'}, 1, {9, 4, 'A'}},
        {"white arrives as silver", {9, 16, 'A'}, 1, {9, 8, 'A'}},
        {"a blank on a bright background", {8, 10, ' '}, 1, {8, 2, ' '}},
        // On a back index of the bright row the cell sets no colour: the terminal's own.
        {"no colour set, on a bright back index", {9, 11, 'A'}, 11, {9, 11, 'A'}},
        {"bright foreground on the back index of the bright row", {1, 9, 'A'}, 9, {1, 9, 'A'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Grid picture;
        if (c.back != 1) picture.fill({8, c.back, ' '});
        picture.at(1, 1) = c.painted;
        for (const PlayerView view : {kLatin1Player, kUtf8Player}) {
            const Grid shown = playerPreview(picture, c.back, view);
            EXPECT_TRUE(looksAlike(shown.at(1, 1), c.shown));
            EXPECT_EQ(shown.at(2, 1).bg, c.back);
        }
        const Grid plain = playerPreview(picture, c.back, kPlainPlayer);
        EXPECT_EQ(plain.at(1, 1), (Cell{defaultForeground(c.back), c.back, c.painted.ch}));
    }
    Grid example;
    example.at(1, 1) = {12, 13, 'A'};
    EXPECT_EQ(exportText(example, 1), "%ci%cr%cCA%cn%cX[x(79)]%r");

    // A background of the bright row reached through "%ci" shows its normal colour, even where it
    // is the back index, which a cell before it left behind.
    Grid back9;
    back9.fill({8, 9, ' '});
    back9.at(1, 1) = {9, 10, 'B'};
    back9.at(2, 1) = {9, 9, 'C'};
    EXPECT_EQ(exportText(back9, 9).value().substr(0, 14), "%ci%cb%cXB%cxC");
    const Grid shown = playerPreview(back9, 9, kLatin1Player);
    EXPECT_EQ(shown.at(1, 1), (Cell{9, 2, 'B'}));
    EXPECT_EQ(shown.at(2, 1), (Cell{9, 1, 'C'}));

    EXPECT_EQ(defaultForeground(1), 16);
    EXPECT_EQ(defaultForeground(8), 9);
    EXPECT_EQ(defaultForeground(16), 9);
    EXPECT_EQ(defaultForeground(2), 16);
}

// A run the export folds into "[y(C,N)]" arrives character by character: a dropped one takes all
// of its cells with it.
TEST(PlayerPreview, DropsEveryCellOfARunOfADroppedCharacter)
{
    Grid picture;
    for (int column = 1; column <= 12; ++column) picture.at(column, 1) = {9, 1, 0x80};
    picture.at(13, 1) = {9, 1, 'Z'};
    for (int column = 1; column <= 10; ++column) picture.at(column, 2) = {9, 1, 0xAD};
    picture.at(11, 2) = {9, 1, 'Y'};
    ASSERT_EQ(exportText(picture, 1).value().substr(0, 13), "%cx[y(\x80,12)]Z");

    const Grid latin1 = playerPreview(picture, 1, kLatin1Player);
    EXPECT_EQ(latin1.at(1, 1), (Cell{9, 1, 'Z'}));
    EXPECT_EQ(latin1.at(2, 1).ch, ' ');
    EXPECT_EQ(latin1.at(10, 2), (Cell{9, 1, 0xAD}));
    EXPECT_EQ(latin1.at(11, 2), (Cell{9, 1, 'Y'}));

    const Grid utf8 = playerPreview(picture, 1, kUtf8Player);
    EXPECT_EQ(utf8.at(12, 1), (Cell{9, 1, 0x80}));
    EXPECT_EQ(utf8.at(13, 1), (Cell{9, 1, 'Z'}));
    EXPECT_EQ(utf8.at(1, 2), (Cell{9, 1, 'Y'}));
}

TEST(PlayerPreview, ShowsNothingForAPictureWithoutExportText)
{
    Grid picture;
    picture.at(5, 5) = {8, 1, 'A'};
    picture.at(7, 30) = {1, 9, 'Z'};  // only a loaded file holds it: the sanity check fails
    for (const PlayerView view : kViews) {
        SCOPED_TRACE(viewName(view));
        Grid nothing;
        nothing.fill(shownOnScreen(unreachedCell(3), false, view, 3));
        EXPECT_EQ(playerPreview(picture, 3, view), nothing);

        PlayerPreview preview(view);
        EXPECT_EQ(preview.update(picture, 3), RowSet().set());
        EXPECT_FALSE(preview.arrives());
        EXPECT_EQ(preview.shown(), nothing);
        picture.at(6, 5).ch = 'B';  // above the cell that fails: still nothing arrives
        EXPECT_EQ(preview.update(picture, 3), RowSet());
        picture.at(7, 30).fg = 9;
        EXPECT_EQ(preview.update(picture, 3), RowSet().set());
        EXPECT_TRUE(preview.arrives());
        EXPECT_EQ(preview.shown(), playerPreview(picture, 3, view));
        picture.at(7, 30).fg = 1;
    }
}

// Random pictures painted with the brush, on a back index of the normal row (so that every
// background of the bright row comes through "%ci"), against the rules of what-arrives cell by cell:
// characters as delivered, a dropped one pulling the rest of its row left, bright backgrounds normal.
TEST(PlayerPreview, ShowsRandomPicturesAsAPlayerReceivesThem)
{
    const unsigned seed = propertySeed();
    std::mt19937 random(seed);
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    for (int trial = 0; trial < 200; ++trial) {
        Grid picture;
        const int back = 1 + pick(8);
        for (int row = 1; row <= kRows; ++row) {
            for (int column = 1; column <= kColumns; ++column) {
                int fg = 1 + pick(16), bg = pick(4) ? back : 1 + pick(16);
                if (!brushInvariantHolds(fg, bg)) fg += 8;
                const auto ch = static_cast<unsigned char>(pick(2) ? ' ' + pick(95) : pick(256));
                picture.at(column, row) = {fg, bg, ch};
            }
        }
        for (const PlayerView view : kViews) {
            const Grid shown = playerPreview(picture, back, view);
            for (int row = 1; row <= kRows; ++row) {
                std::vector<Cell> expected;
                for (int column = 1; column <= kColumns; ++column) {
                    const Cell& painted = picture.at(column, row);
                    const unsigned char sent = sentCharacter(painted.ch);
                    const int arrives = sent == ' ' ? ' ' : measured(sent, view.connection);
                    if (arrives == kNothing) continue;
                    const int bg = view.colours ? (painted.bg > 8 ? painted.bg - 8 : painted.bg) : back;
                    expected.push_back(
                        {view.colours ? painted.fg : defaultForeground(back), bg, (unsigned char)arrives});
                }
                expected.resize(kColumns, Cell{0, back, ' '});
                for (int column = 1; column <= kColumns; ++column) {
                    ASSERT_TRUE(looksAlike(shown.at(column, row), expected[column - 1]))
                        << "seed " << seed << " trial " << trial << " " << viewName(view) << " at " << column << ","
                        << row;
                }
            }
        }
    }
}

// The preview kept by rows equals the whole preview after every kind of change, and names exactly
// the rows whose shown cells changed.
TEST(PlayerPreview, FollowsEveryChangeRowByRow)
{
    const unsigned seed = propertySeed();
    std::mt19937 random(seed);
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    auto paintable = [&] {
        int fg = 1 + pick(16), bg = 1 + pick(16);
        if (!brushInvariantHolds(fg, bg)) fg += 8;
        return Cell{fg, bg, static_cast<unsigned char>(pick(3) ? 'A' + pick(3) : pick(256))};
    };
    for (const PlayerView view : kViews) {
        PlayerPreview preview(view);
        Grid picture;
        int back = 1;
        Grid before = preview.shown();
        for (int step = 0; step < 600; ++step) {
            const int kind = pick(20);
            if (kind == 0) {
                back = 1 + pick(16);
            } else if (kind == 1) {
                for (int row = 1; row <= kRows; ++row)
                    for (int column = 1; column <= kColumns; ++column) picture.at(column, row) = paintable();
            } else if (kind == 2) {
                picture.at(1 + pick(kColumns), 1 + pick(kRows)) = {1 + pick(8), 9 + pick(8), 'X'};  // no text form
            } else if (kind == 3) {
                const int row = 1 + pick(kRows);
                for (int column = 1; column <= kColumns; ++column) picture.at(column, row) = {8, back, ' '};
            } else {
                picture.at(1 + pick(kColumns), 1 + pick(kRows)) = paintable();
            }
            const RowSet changed = preview.update(picture, back);
            const Grid expected = playerPreview(picture, back, view);
            ASSERT_EQ(preview.shown(), expected) << "seed " << seed << " step " << step << " " << viewName(view);
            for (int row = 1; row <= kRows; ++row) {
                const bool differs = rowOf(before, row) != rowOf(expected, row);
                ASSERT_TRUE(changed.test(std::size_t(row - 1)) || !differs)
                    << "seed " << seed << " step " << step << " row " << row;
            }
            before = expected;
        }
    }
}

// A change names its row alone where the rows below show as before, even if their text changed.
TEST(PlayerPreview, NamesOnlyTheRowsWhoseCellsChanged)
{
    Grid picture;
    for (int row = 1; row <= kRows; ++row)
        for (int column = 1; column <= kColumns; ++column)
            picture.at(column, row) = {9 + (column + row) % 8, 1 + column % 8, 'a'};
    PlayerPreview preview(kLatin1Player);
    EXPECT_EQ(preview.update(picture, 1), RowSet().set());
    EXPECT_EQ(preview.update(picture, 1), RowSet());
    picture.at(10, 20).ch = 'b';
    EXPECT_EQ(preview.update(picture, 1), RowSet().set(19));
    picture.at(80, 20) = {1, 1, 'c'};  // the highlight, which the first cell of row 21 ends with "%cn"
    EXPECT_EQ(preview.update(picture, 1), RowSet().set(19));
    EXPECT_EQ(preview.shown(), playerPreview(picture, 1, kLatin1Player));
}

// A row whose cells stay shows otherwise when what it starts from changes: on a back index of the
// bright row, blanks on it after a "%ci" arrive in reverse video, and without it as the terminal's own.
TEST(PlayerPreview, WorksARowOutAgainWhenWhatItStartsFromChanges)
{
    for (const PlayerView view : {kLatin1Player, kUtf8Player}) {
        Grid picture;
        picture.fill({8, 9, ' '});
        picture.at(80, 1) = {9, 10, 'B'};
        picture.at(1, 2) = {9, 9, 'C'};
        PlayerPreview preview(view);
        preview.update(picture, 9);
        EXPECT_EQ(preview.shown().at(1, 2), (Cell{9, 1, 'C'}));
        EXPECT_EQ(preview.shown().at(2, 2).bg, 1);
        picture.at(80, 1) = {8, 9, ' '};
        EXPECT_EQ(preview.update(picture, 9), RowSet().set(0).set(1));
        EXPECT_EQ(preview.shown().at(1, 2), (Cell{9, 9, 'C'}));
        EXPECT_EQ(preview.shown(), playerPreview(picture, 9, view));
    }
}
