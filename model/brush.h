// The brush the user paints with: colours, character and back index, in a normal or an inverse mode
// that never lets it pair a bright foreground with a bright background.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/grid.h"
#include "model/palette.h"

namespace opaltint {

inline constexpr int kStartFGIndex = 8;  // white, bright row
inline constexpr int kStartBGIndex = 1;  // black, normal row
inline constexpr int kStartBackIndex = 1;  // black
inline constexpr unsigned char kStartChar = '#';

// A bright foreground on a bright background cannot be exported; the brush never pairs them.
constexpr bool brushInvariantHolds(int fgIndex, int bgIndex)
{
    return !(inBrightForegroundRow(fgIndex) && inBrightBackgroundRow(bgIndex));
}

class Brush {
public:
    constexpr int foreground() const { return foreground_; }
    constexpr int background() const { return background_; }
    constexpr int backIndex() const { return backIndex_; }
    constexpr unsigned char character() const { return character_; }
    constexpr bool inverse() const { return inverse_; }

    // What painting gives a cell.
    constexpr Cell cell() const { return {foreground_, background_, character_}; }

    // The swatches each mode offers: normal mode every foreground and the normal backgrounds,
    // inverse mode the normal foregrounds and every background.
    constexpr bool offersForeground(int index) const
    {
        return index >= kFirstIndex && index <= kLastIndex && !(inverse_ && inBrightForegroundRow(index));
    }
    constexpr bool offersBackground(int index) const
    {
        return index >= kFirstIndex && index <= kLastIndex && !(!inverse_ && inBrightBackgroundRow(index));
    }

    // Each pick refuses an index the mode does not offer and then changes nothing.
    constexpr bool pickForeground(int index)
    {
        if (!offersForeground(index)) return false;
        foreground_ = index;
        return true;
    }
    constexpr bool pickBackground(int index)
    {
        if (!offersBackground(index)) return false;
        background_ = index;
        return true;
    }

    // Moves to the next colour the mode offers (steps > 0) or the one before, round the palette.
    constexpr void stepForeground(int steps) { foreground_ = stepped(foreground_, steps, &Brush::offersForeground); }
    constexpr void stepBackground(int steps) { background_ = stepped(background_, steps, &Brush::offersBackground); }

    // Swapping gives the foreground the background's colour and the background the foreground's.
    // The mode must offer both: normal mode has no bright background for a bright foreground to
    // become, inverse mode no bright foreground for a bright background.
    constexpr bool canSwapColors() const
    {
        return offersForeground(sameColorInOtherPalette(background_)) &&
            offersBackground(sameColorInOtherPalette(foreground_));
    }
    constexpr bool swapColors()
    {
        if (!canSwapColors()) return false;
        const int foreground = sameColorInOtherPalette(background_);
        background_ = sameColorInOtherPalette(foreground_);
        foreground_ = foreground;
        return true;
    }

    constexpr void setCharacter(unsigned char ch) { character_ = ch; }

    // "Set to BG color": the receiver's own background becomes the brush background.
    constexpr void takeBackgroundAsBackIndex() { backIndex_ = background_; }

    // Entering inverse mode moves a bright foreground to the normal row; leaving it moves a bright
    // background to the normal row. The row position, and so the colour letter, stays.
    constexpr void toggleInverse()
    {
        inverse_ = !inverse_;
        if (inverse_ && inBrightForegroundRow(foreground_)) foreground_ += kRowLength;
        if (!inverse_ && inBrightBackgroundRow(background_)) background_ -= kRowLength;
    }

    friend constexpr bool operator==(const Brush&, const Brush&) = default;

private:
    constexpr int stepped(int index, int steps, bool (Brush::*offers)(int) const) const
    {
        const int direction = steps < 0 ? -1 : 1;
        for (int left = steps < 0 ? -steps : steps; left > 0;) {
            index = (index - kFirstIndex + direction + kLastIndex) % kLastIndex + kFirstIndex;
            if ((this->*offers)(index)) --left;
        }
        return index;
    }

    int foreground_ = kStartFGIndex;
    int background_ = kStartBGIndex;
    int backIndex_ = kStartBackIndex;
    unsigned char character_ = kStartChar;
    bool inverse_ = false;
};

}  // namespace opaltint
