// The reasons behind each character caveat, and the count of a picture's caveats.
#include "io/character_caveats.h"

namespace opaltint {

std::string_view caveatReason(CharacterCaveat caveat)
{
    switch (caveat) {
    case CharacterCaveat::None:
        return {};
    case CharacterCaveat::ControlSentAsBlank:
        return "a control character: the export sends a blank";
    case CharacterCaveat::UndefinedSentAsBlank:
        return "no character in Windows-1252: the export sends a blank";
    case CharacterCaveat::NotShownOnLatin1:
        return "a Latin-1 connection cannot show it; a UTF-8 connection can";
    case CharacterCaveat::DroppedOnUtf8:
        return "a soft hyphen: a UTF-8 connection drops it; a Latin-1 connection shows it";
    }
    return {};
}

CaveatCount countCaveats(std::span<const Cell> cells)
{
    CaveatCount count;
    for (const Cell& cell : cells) {
        switch (caveatOf(cell.ch)) {
        case CharacterCaveat::None:
            break;
        case CharacterCaveat::ControlSentAsBlank:
            ++count.controls;
            break;
        case CharacterCaveat::UndefinedSentAsBlank:
            ++count.undefined;
            break;
        case CharacterCaveat::NotShownOnLatin1:
            ++count.notShownOnLatin1;
            break;
        case CharacterCaveat::DroppedOnUtf8:
            ++count.droppedOnUtf8;
            break;
        }
    }
    return count;
}

CaveatCount countCaveats(const Grid& grid)
{
    // The grid keeps its cells row by row, side by side.
    return countCaveats(std::span<const Cell>(&grid.at(1, 1), kCellCount));
}

}  // namespace opaltint
