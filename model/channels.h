// Channels: which parts of a cell painting changes (its character, its foreground, its background),
// so that a tool can recolour cells and keep their characters, or the other way round.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "model/grid.h"
#include "model/palette.h"

namespace opaltint {

struct Channels {
    bool character = true;
    bool foreground = true;
    bool background = true;

    constexpr bool all() const { return character && foreground && background; }
    constexpr bool none() const { return !character && !foreground && !background; }
    friend constexpr bool operator==(const Channels&, const Channels&) = default;
};

inline constexpr Channels kAllChannels{};

// What painting look through the channels makes of target: the parts whose channel is on from
// look, the others as target has them. Nothing when that would give the cell a bright foreground on
// a bright background, which cannot be exported; such a cell is left as it is. A pair the cell holds
// already (only a loaded drawing has one) stays when its colours stay.
constexpr std::optional<Cell> paintedThrough(const Cell& target, const Cell& look, Channels channels)
{
    const Cell result{channels.foreground ? look.fg : target.fg, channels.background ? look.bg : target.bg,
                      channels.character ? look.ch : target.ch};
    const bool brightPair = inBrightForegroundRow(result.fg) && inBrightBackgroundRow(result.bg);
    if (brightPair && (result.fg != target.fg || result.bg != target.bg)) return std::nullopt;
    return result;
}

}  // namespace opaltint
