/*
 * Checks text against two sets of characters, each in its own way. The table's set is checked by
 * decoding each character and looking it up. The automaton's set is checked byte by byte without
 * decoding: the character table and markedLetters yield a list of permitted byte sequences,
 * buildAutomaton() turns it into a transition table once, and findNonPermitted() follows that
 * table. The sequences must arrive longest first, or the automaton comes out wrong.
 */
#include "util/text/permitted_chars.h"

#include <algorithm>
#include <functional>
#include <string>

#include "util/text/char_table.h"

namespace tavo::util::utf8str {
namespace {

/// Combining marks, and the letters that may carry them.
struct MarkedLetters {
    // All of these follow the letter, in this order. Each of the letters is combined with the
    // whole sequence, not with single marks from it.
    std::u16string_view marks;
    std::u16string_view letters;
};

constexpr MarkedLetters markedLetters[] = {
    {u"\u0300", u"CFGKMPSTZcfgkmpstz"},
    {u"\u0301", u"Jj\u00FF\u012A\u012B"},
    {u"\u0302", u"DKLMNdklmn"},
    {u"\u0304", u"CFHKNPSTZcfhknpstz\u00DB\u00FB\u1E32\u1E33\u1E62\u1E63\u1E6C\u1E6D\u1EE4\u1EE5"},
    {u"\u0306", u"CMNRZcmnrz\u00C7\u00E7"},
    {u"\u0307", u"KUku"},
    {u"\u0308", u"CTZcz\u1EA0\u1EA1\u1ECC\u1ECD\u1EE4\u1EE5"},
    {u"\u030B", u"Aa"},
    {u"\u030C", u"J"},
    {u"\u030D", u"\u0113\u014D"},
    {u"\u0310", u"Mm"},
    {u"\u0315", u"CKPTckpt\u010C\u010D"},
    {u"\u031B", u"KTkt"},
    {u"\u031B\u0304", u"Ss"},
    {u"\u0323", u"CPcp\u010C\u010D"},
    {u"\u0325", u"LRlr"},
    {u"\u0325\u0304", u"LRlr"},
    {u"\u0326", u"CHKLNchkln\u017D\u017E"},
    {u"\u0327", u"Zz\u017D\u017E"},
    {u"\u0328\u0306", u"Cc"},
    {u"\u0331", u"HSs"},
    // This mark spans two letters.
    {u"\u035FH", u"K"},
    {u"\u035Fh", u"Kk"},
};

// Each char16_t is encoded as a code point of its own, so surrogate pairs cannot be used in the
// table above.
std::string encode(char16_t character, std::u16string_view marks = {}) {
    std::string bytes;
    writeUtf8CodePoint(bytes, character);
    for (const char16_t mark : marks) {
        writeUtf8CodePoint(bytes, mark);
    }
    return bytes;
}

/// Every permitted character and sequence, the longest first.
std::vector<std::string> permittedWords() {
    std::vector<std::string> words;
    for (const CharInfo& row : charTable()) {
        // Marks are left out here because they are permitted only behind the letters listed in
        // markedLetters.
        if (row.codePoint != invalidCodePoint && row.category != CharClass::Mark) {
            words.push_back(encode(row.codePoint));
        }
    }
    for (const MarkedLetters& group : markedLetters) {
        for (const char16_t letter : group.letters) {
            words.push_back(encode(letter, group.marks));
        }
    }
    // buildAutomaton() depends on this order. If "J" came before "J" plus caron, its byte would
    // already lead back to the start, and the caron would be added there as a character that may
    // stand alone.
    std::ranges::sort(words, std::greater(), &std::string::size);
    return words;
}

// A new state rejects every byte until transitions are entered. State numbers are single bytes and
// 255 means rejected, which leaves 0 to 254 for real states.
std::uint8_t addState(CharAutomaton& automaton) {
    automaton.emplace_back().fill(rejectedState);
    return static_cast<std::uint8_t>(automaton.size() - 1);
}

/// The state behind the bytes; missing states are added on the way.
std::uint8_t stateBehind(CharAutomaton& automaton, std::string_view bytes) {
    std::uint8_t state = startState;
    for (const unsigned char byte : bytes) {
        if (automaton[state][byte] == rejectedState) {
            // Adding a state can reallocate the vector, so the element is looked up again
            // afterwards; a reference taken before would dangle.
            const std::uint8_t added = addState(automaton);
            automaton[state][byte] = added;
        }
        state = automaton[state][byte];
    }
    return state;
}

// A tree of the words' bytes, in which a word leads back to the start. A word that also begins a longer one ends in a
// state of its own instead, from which every byte that does not continue it acts as from the start.
CharAutomaton buildAutomaton() {
    CharAutomaton automaton;
    addState(automaton);
    std::vector<std::uint8_t> wordEnds;
    for (const std::string_view word : permittedWords()) {
        const std::uint8_t state = stateBehind(automaton, word.substr(0, word.size() - 1));
        // This reference stays valid because no state is added while it is in use.
        std::uint8_t& last = automaton[state][static_cast<unsigned char>(word.back())];
        if (last == rejectedState) {
            last = startState;
        } else {
            // The byte already leads somewhere, so a longer word passes through here, and the
            // state it leads to is also the end of this word. A repeated word would record the
            // start state, for which the merge below changes nothing.
            wordEnds.push_back(last);
        }
    }
    // Runs after all words are entered, because the start state's row must be complete before it
    // is copied. Behind "J", for example, the first byte of the caron keeps its own transition,
    // while "a" begins a new character.
    for (const std::uint8_t state : wordEnds) {
        std::ranges::transform(automaton[state], automaton[startState], automaton[state].begin(),
                               [](auto own, auto fromStart) { return own != rejectedState ? own : fromStart; });
    }
    return automaton;
}

/// The bytes of a character.
struct ByteRange {
    std::size_t begin = npos;
    std::size_t end = npos;
};

ByteRange firstOutsideTable(std::string_view text, bool allowLineBreaks) {
    for (std::size_t cursor = 0; cursor < text.size();) {
        const std::size_t begin = cursor;
        const char16_t c = readUtf8CodePoint(cursor, text);
        if (!charInfo(c).permitted && !(allowLineBreaks && (c == '\t' || c == '\n' || c == '\r'))) {
            // The cursor is already behind the character, so it serves as the end.
            return {begin, cursor};
        }
    }
    return {};
}

}  // namespace

bool isPermittedText(std::string_view text, bool useTable) {
    std::size_t position = npos;
    return checkPermittedText(text, useTable, position);
}

bool checkPermittedText(std::string_view text, bool useTable, std::size_t& position) {
    if (!useTable) {
        // Leaves `position` untouched; only the table check sets it.
        return findNonPermitted(text) == 0;
    }
    position = firstOutsideTable(text, false).begin;
    return position == npos;
}

std::size_t findNonPermittedEnd(std::string_view text, bool allowLineBreaks) {
    return firstOutsideTable(text, allowLineBreaks).end;
}

std::size_t findNonPermitted(std::string_view text) {
    const CharAutomaton& automaton = permittedCharAutomaton();
    if (text.ends_with('\0')) {
        text.remove_suffix(1);
    }
    std::uint8_t state = startState;
    for (std::size_t i = 0; i < text.size(); ++i) {
        state = automaton[state][static_cast<unsigned char>(text[i])];
        if (state == rejectedState) {
            // Counting the failing byte keeps the result apart from 0, which means success.
            return i + 1;
        }
    }
    // The text may end in the start state or behind a word that could have gone on, such as "J",
    // and in both a blank leads to the start. Inside an unfinished sequence the blank is rejected,
    // so a text that is cut off there fails with its full length.
    return automaton[state][' '] == startState ? 0 : text.size();
}

const CharAutomaton& permittedCharAutomaton() {
    // Initialisation of a local static runs once, even when several threads make the first call.
    // The reference stays valid until the program ends.
    static const CharAutomaton automaton = buildAutomaton();
    return automaton;
}

}  // namespace tavo::util::utf8str
