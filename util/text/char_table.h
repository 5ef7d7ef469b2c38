#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "util/text/utf8.h"

namespace tavo::util::utf8str {

/// The major classes and the classes of Unicode's general categories, in one numbering.
enum class CharClass : std::uint8_t {
    Other = 0,
    Control = 1,
    Number = 2,
    DecimalDigit = 3,
    Punctuation = 4,
    Letter = 5,
    UpperCaseLetter = 6,
    LowerCaseLetter = 7,
    Symbol = 8,
    Modifier = 9,
    MathSymbol = 10,
    InitialQuote = 11,
    FinalQuote = 12,
    CurrencySymbol = 13,
    Separator = 14,
    SpaceSeparator = 15,
    OpeningPunctuation = 16,
    ClosingPunctuation = 17,
    Dash = 18,
    ConnectorPunctuation = 19,
    Mark = 20,
    NonSpacingMark = 21,
    Unassigned = 22,
};

/// A row of the character table. The defaults are those of a row that stands for no character.
struct CharInfo {
    char16_t codePoint = invalidCodePoint;
    CharClass category = CharClass::Unassigned;
    CharClass subcategory = CharClass::Unassigned;
    std::uint8_t latin9 = 0;           ///< The byte in ISO 8859-15, or 0.
    bool permitted = false;            ///< Whether the character belongs to the permitted Latin-9 set.
    char16_t otherCase = 0;            ///< 0 when the character keeps its case.
    std::string_view decomposition{};  ///< One level of the canonical decomposition in UTF-8, or empty.
};

/// All rows: one for each code point below U+0200, then the table's higher code points in ascending order, then the
/// end row.
std::span<const CharInfo> charTable();

/// The row of a code point. Its `codePoint` is invalidCodePoint when the table does not hold the character.
const CharInfo& charInfo(char16_t codePoint);

/// A development aid: writes each code point of the table and its row number to standard output.
void dumpCodePointIndex();

}  // namespace tavo::util::utf8str
