// The player's preview: the export, the connection, the decoder and the terminal, whole or by rows.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/player_preview.h"

#include <algorithm>

#include "model/palette.h"

namespace opaltint {
namespace {

// Works out what a player's screen shows by exporting the picture, decoding that text through the
// connection's character delivery and adjusting each cell's colours for the terminal.
// playerPreview does this for the whole picture at once. PlayerPreview keeps the result and the
// states between rows, and update goes from row 1 down, since each row starts from what the one
// above left in force. If a row has no export text, the whole preview shows as if nothing arrived.
constexpr int kSilver = 16;
constexpr int kBlack = 9;
// A back colour at least this light, by the luma of ITU-R BT.601 in 0..255, takes black characters.
constexpr int kLightLuma = 128;
constexpr int kLumaRed = 299;
constexpr int kLumaGreen = 587;
constexpr int kLumaBlue = 114;
constexpr int kLumaScale = 1000;

std::span<const Cell, kColumns> rowOf(const Grid& grid, int row)
{
    return std::span<const Cell, kColumns>(&grid.at(1, row), kColumns);
}

std::span<Cell, kColumns> rowOf(Grid& grid, int row) { return std::span<Cell, kColumns>(&grid.at(1, row), kColumns); }

}  // namespace

int defaultForeground(int backIndex)
{
    const Rgb back = backgroundColor(backIndex);
    // The weights add up to kLumaScale, so the result stays in 0..255. Red 200, green 100, blue 50
    // give 124200 / 1000 = 124, below 128, so silver.
    const int luma = (kLumaRed * back.r + kLumaGreen * back.g + kLumaBlue * back.b) / kLumaScale;
    return luma >= kLightLuma ? kBlack : kSilver;
}

Cell shownOnScreen(const Cell& received, bool underInverse, PlayerView view, int backIndex)
{
    if (!view.colours) return {defaultForeground(backIndex), clampIndex(backIndex), received.ch};
    if (underInverse && inBrightBackgroundRow(received.bg)) return {received.fg, received.bg - kRowLength, received.ch};
    return received;
}

Grid playerPreview(const Grid& picture, int backIndex, PlayerView view)
{
    const int back = clampIndex(backIndex);
    Grid shown;
    const auto text = exportText(picture, back);
    if (!text) {
        shown.fill(shownOnScreen(unreachedCell(back), false, view, back));
        return shown;
    }
    const ReceivedText received = receiveText(*text, back, characterDelivery(view.connection));
    for (int row = 1; row <= kRows; ++row) {
        for (int column = 1; column <= kColumns; ++column) {
            const int i = Grid::indexOf(column, row);
            shown.at(column, row) =
                shownOnScreen(received.picture.at(column, row), received.underInverse[i], view, back);
        }
    }
    return shown;
}

PlayerPreview::PlayerPreview(PlayerView view) : view_(view), delivery_(characterDelivery(view.connection)) {}

RowSet PlayerPreview::update(const Grid& picture, int backIndex)
{
    const int back = clampIndex(backIndex);
    // Read before failedRow_ is cleared below, since arrives() depends on it.
    const bool arrivedBefore = arrives();
    const bool backChanged = back != backIndex_;
    if (backChanged) {
        backIndex_ = back;
        // The stored rows were exported and decoded for the old back index, so none can be reused.
        for (RowStates& states : rows_) states.known = false;
        nothingArrives_.fill(shownOnScreen(unreachedCell(back), false, view_, back));
    }
    RowSet changed;
    failedRow_ = 0;
    ExportState exported = exportStartState(back);
    DecoderState received = decoderStartState(back);
    for (int row = 1; row <= kRows; ++row) {
        RowStates& states = rows_[row - 1];
        // A row is reused only if its cells and both incoming states match. A colour change that
        // carries over therefore reworks the rows below until one starts from the same states as
        // before.
        const bool current = states.known && states.exportIn == exported && states.receiveIn == received &&
            std::ranges::equal(rowOf(picture, row), rowOf(picture_, row));
        if (!current) {
            std::ranges::copy(rowOf(picture, row), rowOf(picture_, row).begin());
            // The Out states begin as copies of the In states, and receiveRowOf moves them on to
            // the row's end. known stays false until that succeeds, so a failed row is tried again
            // at the next update.
            states = {exported, exported, received, received, false};
            if (!receiveRowOf(row, states)) {
                // The rows below keep what they were worked out from, for when this row is mended.
                failedRow_ = row;
                break;
            }
            if (states.rowChanged) changed.set(std::size_t(row - 1));
        }
        exported = states.exportOut;
        received = states.receiveOut;
    }
    // When arrival changes, shown() switches to the other grid, so every row is reported. This
    // also covers rows reworked while nothing arrived, whose changes were not returned then.
    if (backChanged || arrives() != arrivedBefore) return RowSet().set();
    return arrives() ? changed : RowSet();
}

bool PlayerPreview::receiveRowOf(int row, RowStates& states)
{
    rowText_.clear();
    if (!exportRow(rowOf(picture_, row), backIndex_, states.exportOut, rowText_)) return false;
    std::array<Cell, kColumns> cells;
    receiveRow(rowText_, backIndex_, delivery_, states.receiveOut, cells, underInverse_);
    const std::span<Cell, kColumns> shown = rowOf(received_, row);
    states.rowChanged = false;
    for (int column = 0; column < kColumns; ++column) {
        const Cell cell = shownOnScreen(cells[column], underInverse_[column], view_, backIndex_);
        // Compares what is shown, not what was received, so a new colour that looks the same in
        // this view does not mark the row as changed.
        if (cell != shown[column]) {
            shown[column] = cell;
            states.rowChanged = true;
        }
    }
    states.known = true;
    return true;
}

}  // namespace opaltint
