#include "util/text/utf8_strings.h"

#include <utility>

#include "util/text/strings.h"

namespace tavo::util::utf8str {
namespace {

constexpr std::string_view umlauts = "ÄÖÜßäöü";

/// The number of bytes in the first `count` characters.
std::size_t leftSize(std::string_view text, std::size_t count) {
    std::size_t size = 0;
    for (; count != 0 && size < text.size(); --count) {
        size += firstCharacter(text.substr(size)).size();
    }
    return size;
}

/// Where the last `count` characters begin.
std::size_t rightStart(std::string_view text, std::size_t count) {
    for (; count != 0 && !text.empty(); --count) {
        text.remove_suffix(lastCharacter(text).size());
    }
    return text.size();
}

std::string padding(std::string_view text, std::size_t width, char32_t fill) {
    for (; width != 0 && !text.empty(); --width) {
        text.remove_prefix(firstCharacter(text).size());
    }
    std::string filler;
    for (; width != 0; --width) {
        writeUtf8CodePoint(filler, fill);
    }
    return filler;
}

std::size_t findFirst(std::string_view text, std::string_view set, std::size_t start, bool inSet) {
    if (!isValidUtf8(set)) {
        return npos;
    }
    while (start < text.size()) {
        const std::string_view character = firstCharacter(text.substr(start));
        if (isInSet(character, set) == inSet) {
            return start;
        }
        start += character.size();
    }
    return npos;
}

std::size_t findLastFrom(std::string_view text, std::string_view set, std::size_t start, bool inSet) {
    if (!isValidUtf8(set) || start >= text.size()) {
        return npos;
    }
    for (std::string_view rest = text.substr(start); !rest.empty();) {
        const std::string_view character = lastCharacter(rest);
        rest.remove_suffix(character.size());
        if (isInSet(character, set) == inSet) {
            return start + rest.size();
        }
    }
    return npos;
}

template <class Predicate>
std::string keepOnly(std::string_view text, Predicate keeps) {
    std::string kept;
    while (!text.empty()) {
        const std::string_view character = firstCharacter(text);
        if (keeps(character)) {
            kept += character;
        }
        text.remove_prefix(character.size());
    }
    return kept;
}

}  // namespace

bool isInSet(std::string_view character, std::string_view set) {
    // No sequence takes in a byte below 0x80, so such a byte stands for itself in the set as well.
    if (character.size() == 1 && static_cast<unsigned char>(character.front()) < 0x80) {
        return set.find(character.front()) != std::string_view::npos;
    }
    while (!set.empty()) {
        const std::string_view member = firstCharacter(set);
        if (member == character) {
            return true;
        }
        set.remove_prefix(member.size());
    }
    return false;
}

std::string left(std::string_view text, std::size_t count) {
    return std::string(text.substr(0, leftSize(text, count)));
}

std::string right(std::string_view text, std::size_t count) {
    return std::string(text.substr(rightStart(text, count)));
}

std::string dropFirst(std::string_view text, std::size_t count) {
    return std::string(text.substr(leftSize(text, count)));
}

std::string dropLast(std::string_view text, std::size_t count) {
    return std::string(text.substr(0, rightStart(text, count)));
}

std::string popFirst(std::string& text, std::size_t count) {
    std::string part = left(text, count);
    text.erase(0, part.size());
    return part;
}

std::string popLast(std::string& text, std::size_t count) {
    std::string part = right(text, count);
    text.resize(text.size() - part.size());
    return part;
}

std::string padLeft(std::string_view text, std::size_t width, char32_t fill) {
    return padding(text, width, fill).append(text);
}

std::string padRight(std::string_view text, std::size_t width, char32_t fill) {
    return std::string(text) + padding(text, width, fill);
}

std::size_t findFirstOf(std::string_view text, std::string_view set, std::size_t start) {
    return findFirst(text, set, start, true);
}

std::size_t findFirstNotOf(std::string_view text, std::string_view set, std::size_t start) {
    return set.empty() ? 0 : findFirst(text, set, start, false);
}

std::size_t findLastOf(std::string_view text, std::string_view set, std::size_t start) {
    return set.empty() ? 0 : findLastFrom(text, set, start, true);
}

std::size_t findLastNotOf(std::string_view text, std::string_view set, std::size_t start) {
    return findLastFrom(text, set, start, false);
}

std::size_t findInLeft(std::string_view text, std::string_view part, std::size_t count) {
    return text.substr(0, leftSize(text, count)).find(part);
}

std::vector<std::string> split(std::string_view text, std::string_view set) {
    std::vector<std::string> pieces;
    for (std::size_t found = 0; (found = findFirstOf(text, set)) != npos;) {
        pieces.emplace_back(text.substr(0, found));
        text.remove_prefix(found + firstCharacter(text.substr(found)).size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string nextToken(std::string& text, std::string_view separator) {
    std::string token = substringBefore(text, separator);
    text = dropFirst(std::string_view(text).substr(token.size()), 1);
    return token;
}

std::string popLastToken(std::string& text, std::string_view set) {
    const std::size_t found = findLastOf(text, set);
    if (found == npos) {
        return std::exchange(text, {});
    }
    std::string token = dropFirst(std::string_view(text).substr(found), 1);
    text.resize(found);
    return token;
}

std::string removeChars(std::string_view text, std::string_view set) {
    return keepOnly(text, [set](std::string_view character) { return !isInSet(character, set); });
}

std::string removeCodePoint(std::string_view text, char32_t codePoint) {
    std::string bytes;
    writeUtf8CodePoint(bytes, codePoint);
    return eraseAll(text, bytes);
}

std::string digitsOnly(std::string_view text) {
    return keepOnly(text, [](std::string_view character) { return isDigit(character.front()); });
}

std::string lettersAndDigitsOnly(std::string_view text) {
    return keepOnly(text, [](std::string_view character) { return isAsciiAlnum(character.front()); });
}

std::string lettersDigitsAndUmlautsOnly(std::string_view text) {
    return keepOnly(text, [](std::string_view character) {
        return isAsciiAlnum(character.front()) || isInSet(character, umlauts);
    });
}

}  // namespace tavo::util::utf8str
