// The picture as a player will see it: the export text, its characters as the player's connection
// delivers them, decoded by the editor's own decoder, in the colours the player's terminal shows.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <bitset>
#include <string>

#include "io/connection.h"
#include "io/export_text.h"
#include "io/import_text.h"
#include "model/grid.h"

namespace opaltint {

// The foreground of a terminal's default colours on the back index: silver, or black where the
// back colour is light, so that a player without colour sees the characters.
int defaultForeground(int backIndex);

// What the player's terminal shows for a cell as the decoder received it. With colours, a
// background of the bright row that arrived under "%ci" shows as reverse video without highlight:
// the normal colour of its letter. Without, every cell shows the terminal's default colours, for
// which the back index stands.
Cell shownOnScreen(const Cell& received, bool underInverse, PlayerView view, int backIndex);

// The whole preview at once. A picture without export text (the sanity check) sends nothing: every
// cell shows as unreachedCell.
Grid playerPreview(const Grid& picture, int backIndex, PlayerView view);

// Rows 1..40 as bits 0..39.
using RowSet = std::bitset<kRows>;

// playerPreview kept up to date by rows: a row is worked out again only when its cells, or what
// the export and the decoder hold in force as it starts, have changed.
class PlayerPreview {
public:
    explicit PlayerPreview(PlayerView view);

    PlayerView view() const { return view_; }

    // Brings the preview up to the picture; returns the rows whose shown cells changed.
    RowSet update(const Grid& picture, int backIndex);

    const Grid& shown() const { return arrives() ? received_ : nothingArrives_; }
    // False when the picture has no export text, so that nothing arrives.
    bool arrives() const { return failedRow_ == 0; }

private:
    // What the export and the decoder hold in force as a row starts and as it ends.
    struct RowStates {
        ExportState exportIn;
        ExportState exportOut;
        DecoderState receiveIn;
        DecoderState receiveOut;
        bool known = false;  // the row was worked out from the In states and picture_'s cells
        bool rowChanged = false;  // and its shown cells changed then
    };

    // Works out the row of picture_ from states' In states; false on the sanity check.
    bool receiveRowOf(int row, RowStates& states);

    const PlayerView view_;
    const CharacterDelivery delivery_;
    int backIndex_ = 0;  // 0 until the first update
    Grid picture_;  // the cells each known row was worked out from
    Grid received_;
    Grid nothingArrives_;
    std::array<RowStates, kRows> rows_{};
    int failedRow_ = 0;  // the row where the sanity check failed; 0: none
    std::string rowText_;
    std::array<bool, kColumns> underInverse_{};
};

}  // namespace opaltint
