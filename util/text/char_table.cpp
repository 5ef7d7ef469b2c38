/*
 * Looks up character data in a constant table: code points below 0x200 index their row directly,
 * the others are found by binary search in the sorted rest. Both ways depend on the order of the
 * included rows.
 */
#include "util/text/char_table.h"

#include <algorithm>
#include <cstdio>

namespace tavo::util::utf8str {
namespace {

using enum CharClass;

constexpr CharInfo rows[] = {
#include "util/text/char_table_rows.inc"
};

constexpr std::size_t directRowCount = 0x200;

}  // namespace

std::span<const CharInfo> charTable() {
    return rows;
}

const CharInfo& charInfo(char16_t codePoint) {
    if (codePoint < directRowCount) {
        return rows[codePoint];
    }
    // The end row has the highest code point, so the search always finds a row.
    const auto sortedRows = charTable().subspan(directRowCount);
    const CharInfo& row = *std::ranges::lower_bound(sortedRows, codePoint, {}, &CharInfo::codePoint);
    // The search stops at the next higher code point when the sought one is missing; the end row
    // then stands for "not found".
    return row.codePoint == codePoint ? row : sortedRows.back();
}

void dumpCodePointIndex() {
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        if (rows[i].codePoint != invalidCodePoint) {
            std::printf("U+%04X %zu\n", unsigned{rows[i].codePoint}, i);
        }
    }
}

}  // namespace tavo::util::utf8str
