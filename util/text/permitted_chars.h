#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Two sets of permitted characters. The table's is the printable part of Latin-9. The automaton's is larger: every
// character of the character table but the combining marks, and certain letters followed by certain marks.

namespace tavo::util::utf8str {

/// Whether the text holds only characters of the table's set (useTable) or of the automaton's.
bool isPermittedText(std::string_view text, bool useTable);

/// isPermittedText(). With useTable, `position` receives the start of the first other character, or npos.
bool checkPermittedText(std::string_view text, bool useTable, std::size_t& position);

/// The position behind the first character outside the table's set, or npos. allowLineBreaks lets tab, line feed and
/// carriage return pass.
std::size_t findNonPermittedEnd(std::string_view text, bool allowLineBreaks);

/// 0 when the automaton accepts the text, else the number of bytes it had read when it failed. One zero byte at the
/// end of the text is ignored.
std::size_t findNonPermitted(std::string_view text);

/// The next state, by state and byte. A text may end in a state from which a blank leads to the start state.
using CharAutomaton = std::vector<std::array<std::uint8_t, 256>>;
inline constexpr std::uint8_t startState = 0;
inline constexpr std::uint8_t rejectedState = 255;

/// The automaton, built on first use.
const CharAutomaton& permittedCharAutomaton();

}  // namespace tavo::util::utf8str
