// What a player would not see as drawn, cell by cell: characters that arrive changed or not at
// all, cells that have no text form, and rows too long for a line of the server.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "io/connection.h"
#include "io/server_profile.h"
#include "model/grid.h"

namespace opaltint {

enum class ProblemKind {
    RowTooLong,  // the row's part alone, with its command, is longer than the profile's line
    SentAsBlank,  // a control character or an undefined byte: the export sends a blank
    ArrivesChanged,  // the connection shows another character
    ArrivesNot,  // the connection drops it, and the rest of the row arrives further left
    NoTextForm,  // a bright foreground on a bright background: the picture has no export text
};

struct Problem {
    ProblemKind kind;
    int row;
    int firstColumn;  // the cells concerned, side by side in the row
    int lastColumn;
    std::optional<Connection> connection;  // ArrivesChanged and ArrivesNot: which one
    std::string text;  // the entry as a list shows it, in UTF-8

    friend bool operator==(const Problem&, const Problem&) = default;
};

// Every problem of the picture for backIndex sent to the server of the profile (its line limit and
// command; characters for both connections), row by row, left to right; the long row first in its
// row. Cells side by side with the same problem and byte are one entry.
std::vector<Problem> findProblems(const Grid& picture, int backIndex, const ServerProfile& profile);

}  // namespace opaltint
