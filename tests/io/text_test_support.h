// What the text tests share: repeated pieces, the seed of the random pictures, and a cell compared
// with what the export sent of it.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <string_view>

#include "io/character_caveats.h"
#include "model/grid.h"

namespace opaltint {

inline std::string repeat(std::string_view piece, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// A new seed on every run, or OPALTINT_PROPERTY_SEED to replay a failure.
inline unsigned propertySeed()
{
    const char* fixed = std::getenv("OPALTINT_PROPERTY_SEED");
    return fixed ? unsigned(std::strtoul(fixed, nullptr, 10)) : std::random_device{}();
}

// The cell a receiver shows for a painted one: its character as sent, its background, and its
// foreground unless it is a blank, which carries none.
inline testing::AssertionResult shownAsSent(const Cell& painted, const Cell& seen)
{
    const unsigned char sent = sentCharacter(painted.ch);
    if (seen.ch != sent) return testing::AssertionFailure() << "character " << int(seen.ch) << ", sent " << int(sent);
    if (seen.bg != painted.bg)
        return testing::AssertionFailure() << "background " << seen.bg << ", painted " << painted.bg;
    if (sent != ' ' && seen.fg != painted.fg)
        return testing::AssertionFailure() << "foreground " << seen.fg << ", painted " << painted.fg;
    return testing::AssertionSuccess();
}

}  // namespace opaltint
