/*
 * Trims, cuts, replaces, joins and compares texts. The work is done on string views that are
 * narrowed without copying, and the public functions return new strings or plain values, so no
 * result refers to the caller's text. Searching by bytes does not split characters as long as both
 * texts are well-formed UTF-8. Where whole characters or letter case matter, the code turns to the
 * utf8str functions; toLower() in turn uses replaceAll() from here.
 */
#include "util/text/strings.h"

#include <algorithm>

#include "util/text/letter_case.h"
#include "util/text/utf8_strings.h"

namespace tavo::util {
namespace {

constexpr std::size_t npos = std::string_view::npos;

std::string_view withoutLeading(std::string_view text, std::string_view set) {
    // When every byte is in the set, the search gives npos; min() turns that into the size, and
    // the result is empty. substr() would throw for npos.
    return text.substr(std::min(text.find_first_not_of(set), text.size()));
}

}  // namespace

std::string trim(std::string_view text, std::string_view set) {
    return trimRight(withoutLeading(text, set), set);
}

std::string trimLeft(std::string_view text, std::string_view set) {
    return std::string(withoutLeading(text, set));
}

std::string trimRight(std::string_view text, std::string_view set) {
    while (!text.empty() && utf8str::isInSet(utf8str::lastCharacter(text), set)) {
        // Removes the whole character, so that no part of a multi-byte character is left at the
        // end.
        text.remove_suffix(utf8str::lastCharacter(text).size());
    }
    return std::string(text);
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The test for an empty `from` prevents an endless loop: it would be found at 0 each time and
    // the text would never get shorter.
    for (std::size_t found = 0; !from.empty() && (found = text.find(from)) != npos;) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    result += text;
    return result;
}

std::string eraseAll(std::string_view text, std::string_view what) {
    std::string result;
    for (const char byte : text) {
        result += byte;
        // Testing the end of the result after each byte catches occurrences that a removal
        // creates. For "aabb" without "ab", the result grows to "aab", shrinks to "a", grows to
        // "ab" and ends empty. An empty `what` removes nothing.
        if (result.ends_with(what)) {
            result.resize(result.size() - what.size());
        }
    }
    return result;
}

std::string substringBefore(std::string_view text, std::string_view separator) {
    // If nothing is found, npos serves as the length and substr() gives the whole text. An empty
    // separator is found at 0 and gives an empty text.
    return std::string(text.substr(0, text.find(separator)));
}

std::string substringFrom(std::string_view text, std::string_view separator) {
    const std::size_t found = text.find(separator);
    return std::string(found == npos ? text : text.substr(found));
}

std::string substringBeforeLast(std::string_view text, std::string_view separator) {
    return std::string(text.substr(0, text.rfind(separator)));
}

std::string substringAfterLast(std::string_view text, std::string_view separator) {
    // An empty separator counts as not found. rfind() would report it at the end of the text, and
    // the result would be empty instead of the whole text.
    const std::size_t found = separator.empty() ? npos : text.rfind(separator);
    return std::string(found == npos ? text : text.substr(found + separator.size()));
}

SplitText splitAtFirst(std::string_view separator, std::string_view text) {
    const std::size_t found = text.find(separator);
    if (found == npos) {
        return {std::string(text), {}};
    }
    // Later separators stay in the second part: "a,b,c" gives "a" and "b,c".
    return {std::string(text.substr(0, found)), std::string(text.substr(found + separator.size()))};
}

std::string withPrefix(std::string_view text, std::string_view part) {
    return text.starts_with(part) ? std::string(text) : std::string(part).append(text);
}

std::string withSuffix(std::string_view text, std::string_view part) {
    return text.ends_with(part) ? std::string(text) : std::string(text).append(part);
}

bool endsWithLastOccurrence(std::string_view text, std::string_view suffix) {
    if (suffix.size() >= text.size()) {
        return false;
    }
    // Consumes the occurrences from the left; the text ends with the last one exactly when nothing
    // remains. "aaaa" with "aa" is used up, "aaa" leaves "a". An empty suffix skips the loop and
    // gives false.
    for (std::size_t found = 0; !suffix.empty() && (found = text.find(suffix)) != npos;) {
        text.remove_prefix(found + suffix.size());
    }
    return text.empty();
}

std::size_t countChar(std::string_view text, char byte) {
    return static_cast<std::size_t>(std::ranges::count(text, byte));
}

int compareIgnoreCase(std::string_view a, std::string_view b) {
    return utf8str::toLower(a).compare(utf8str::toLower(b));
}

std::string joinOder(const std::vector<std::string>& items) {
    if (items.empty()) {
        return "{ leer! }";
    }
    std::string text = items.front();
    for (std::size_t i = 1; i < items.size(); ++i) {
        // The last item is joined by " oder ", the others by a comma, so two items give "A oder
        // B".
        text.append(i + 1 < items.size() ? ", " : " oder ").append(items[i]);
    }
    return text;
}

std::string joinWithSuffix(const TextSet& items, std::string_view separator) {
    std::string text;
    // The set delivers its items sorted by bytes and without duplicates: "b" and "a" with ";" give
    // "a;b;".
    for (const std::string& item : items) {
        text.append(item).append(separator);
    }
    return text;
}

int sumOfDigits(std::string_view text) {
    int sum = 0;
    for (const char digit : utf8str::digitsOnly(text)) {
        sum += digit - '0';
    }
    return sum;
}

}  // namespace tavo::util
