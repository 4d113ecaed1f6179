// The default character sets and their text form.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/character_sets.h"

namespace opaltint {
namespace {

constexpr unsigned char kSoftHyphen = 0xAD;  // dropped by a UTF-8 connection, so left out
constexpr unsigned char kFirstLatin1Sign = 0xA1;  // ¡
constexpr unsigned char kLastLatin1Sign = 0xBF;  // ¿
// 0xA1 to 0xBF is 31 bytes; less the soft hyphen that leaves 30, which fills three sets of ten
// exactly.
constexpr int kLatin1SignSets = 3;
constexpr int kFirstLatin1Set = 4;
constexpr int kDigitsPerByte = 2;
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

// Indexed like the sets in makeDefaults, so the two must be reordered together.
constexpr std::array<std::string_view, kSetCount> kSetNames{
    "Shading", "Lines", "Corners", "Arrows", "Signs 1", "Signs 2", "Signs 3", "User 1", "User 2", "User 3",
};

// Pads a short text with blanks and ignores characters past the tenth.
CharacterSet fromText(std::string_view characters)
{
    CharacterSet set;
    set.fill(' ');
    for (std::size_t i = 0; i < characters.size() && i < set.size(); ++i)
        set[i] = static_cast<unsigned char>(characters[i]);
    return set;
}

CharacterSets makeDefaults()
{
    CharacterSets sets;
    // Gives each set defined bytes first, since the last three are assigned nowhere below.
    sets.fill(fromText(""));
    sets[0] = fromText(" .:-=+*#%@");
    sets[1] = fromText("-|/\\_=~\xA6\xAF+");  // ¦ and ¯ among them
    sets[2] = fromText(".,'`+()[]\xAC");  // ¬ too
    // A hex escape swallows every hex digit after it, so V has to stand between \xBB and A.
    sets[3] = fromText("<>^v\x8B\x9B\xAB\xBBVA");  // ‹ › « » in Windows-1252
    int slot = 0;
    for (int byte = kFirstLatin1Sign; byte <= kLastLatin1Sign; ++byte) {
        if (byte == kSoftHyphen) continue;
        if (slot == kLatin1SignSets * kSlotsPerSet) break;
        // slot runs on across the sets: 0xAE, the thirteenth sign kept, has slot 12 and lands in
        // set 5 at place 2.
        sets[std::size_t(kFirstLatin1Set + slot / kSlotsPerSet)][std::size_t(slot % kSlotsPerSet)] =
            static_cast<unsigned char>(byte);
        ++slot;
    }
    return sets;
}

// Folds a to f to upper case before the search, so both cases are read; -1 marks anything else.
int hexValue(char digit)
{
    const std::size_t at = kHexDigits.find(digit >= 'a' && digit <= 'f' ? char(digit - 'a' + 'A') : digit);
    return at == std::string_view::npos ? -1 : int(at);
}

}  // namespace

// Built on the first call and kept until the program ends, so the reference stays valid.
const CharacterSets& defaultCharacterSets()
{
    static const CharacterSets sets = makeDefaults();
    return sets;
}

// The index is not checked; the caller keeps it in range.
std::string_view characterSetName(int set) { return kSetNames[std::size_t(set)]; }

std::string characterSetText(const CharacterSet& set)
{
    std::string text;
    text.reserve(set.size() * kDigitsPerByte);
    for (unsigned char ch : set) {
        text += kHexDigits[ch >> 4];
        text += kHexDigits[ch & 0xF];
    }
    return text;
}

std::optional<CharacterSet> characterSetFromText(std::string_view text)
{
    CharacterSet set;
    // Checked first, so that both digits of each slot can be read below without a bounds test.
    if (text.size() != set.size() * kDigitsPerByte) return std::nullopt;
    for (std::size_t i = 0; i < set.size(); ++i) {
        const int high = hexValue(text[kDigitsPerByte * i]);
        const int low = hexValue(text[kDigitsPerByte * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        set[i] = static_cast<unsigned char>(high * 16 + low);
    }
    return set;
}

}  // namespace opaltint
