/*
 * Splits, joins, trims, replaces, parses and escapes text byte by byte. The trimming helpers only
 * narrow a `std::string_view`, so they chain without copies, and the public functions make the
 * `std::string` at the end. The loops of `split` and `replaceAll` eat the text from the front with
 * `remove_prefix`, which moves their own view and leaves the caller's text alone. Numbers are read
 * in two ways: `toInt` takes the digits it finds and clamps, while `tryParseInt` and `parseInt`
 * refuse a text that is not a number as a whole.
 */
#include "rules/base/text/strings.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include <boost/lexical_cast/bad_lexical_cast.hpp>

namespace varnekrules_54_0 {
namespace {

std::string_view withoutLeading(std::string_view text, std::string_view characters) {
    // When every byte is one of `characters` the search gives `npos`; `std::min` turns that into
    // the size, because `substr` throws for a start beyond the end.
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view withoutTrailing(std::string_view text, std::string_view characters) {
    const std::size_t last = text.find_last_not_of(characters);
    return text.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

std::string_view trimmed(std::string_view text, std::string_view characters) {
    return withoutLeading(withoutTrailing(text, characters), characters);
}

char lowered(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string escaped(char c, char quote) {
    constexpr std::string_view controls = "\a\b\t\n\v\f\r\\";
    constexpr std::string_view controlLetters = "abtnvfr\\";

    // The two literals pair up by position: a line feed is at index 3 of `controls`, and index 3
    // of `controlLetters` is "n". This lookup has to precede the range check below, which would
    // catch the same bytes.
    if (const std::size_t control = controls.find(c); control != std::string_view::npos) {
        return {'\\', controlLetters[control]};
    }
    const auto byte = static_cast<unsigned char>(c);
    if (byte == 0xFF) {
        return "\\u007F";
    }
    if (byte < 0x20 || byte >= 0x80) {
        return "\\u00" + byteToHex(c);
    }
    return c == quote ? std::string{'\\', c} : std::string{c};
}

}  // namespace

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        parts.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest after the last separator is a part too, so "a;;b" gives "a", "" and "b", and "a;"
    // ends with an empty part.
    parts.emplace_back(text);
    return parts;
}

std::string join(std::span<const std::string> texts, std::string_view separator) {
    std::string result;
    // Stays empty until the first text is in, so no separator leads the result.
    std::string_view gap;
    for (const std::string& text : texts) {
        result.append(gap).append(text);
        gap = separator;
    }
    return result;
}

std::string joinWithChar(std::span<const std::string> texts, char separator) {
    return join(texts, {&separator, 1});
}

const std::string& emptyText() {
    static const std::string empty;
    return empty;
}

int indexOf(std::span<const std::string> texts, std::string_view text) {
    const auto found = std::ranges::find(texts, text);
    return found != texts.end() ? static_cast<int>(found - texts.begin()) : -1;
}

std::string trimLeft(std::string_view text, std::string_view characters) {
    return std::string(withoutLeading(text, characters));
}

std::string trimRight(std::string_view text, std::string_view characters) {
    return std::string(withoutTrailing(text, characters));
}

std::string trim(std::string_view text, std::string_view characters) {
    return std::string(trimmed(text, characters));
}

std::string trimWhitespace(std::string_view text) {
    return trim(text, whitespaceCharacters);
}

bool isBlank(std::string_view text) {
    // Each pass strips one character from both ends and is not repeated. For tab, blank, tab the
    // blank pass finds nothing at the ends, the tab pass leaves the blank, and no later pass
    // removes it.
    for (const std::string_view blank : {" ", "\t", "\n", "\r"}) {
        text = trimmed(text, blank);
    }
    return text.empty();
}

std::string replaceAll(std::string_view text, std::string_view search, std::string_view replacement) {
    // An empty search text would be found at 0 each time and remove nothing from the view, so the
    // loop below would not end.
    if (search.empty()) {
        return std::string(text);
    }
    std::string result;
    for (std::size_t hit = text.find(search); hit != std::string_view::npos; hit = text.find(search)) {
        result.append(text.substr(0, hit)).append(replacement);
        text.remove_prefix(hit + search.size());
    }
    result.append(text);
    return result;
}

std::string replaceChar(std::string_view text, char search, char replacement) {
    std::string result(text);
    std::ranges::replace(result, search, replacement);
    return result;
}

std::string replaceChars(std::string_view text, std::string_view characters, std::string_view replacement) {
    std::string result;
    for (const char c : text) {
        if (characters.find(c) == std::string_view::npos) {
            result += c;
        } else {
            result += replacement;
        }
    }
    return result;
}

std::string stripFirstAndLast(std::string_view text) {
    return text.size() < 2 ? std::string() : std::string(text.substr(1, text.size() - 2));
}

int toInt(std::string_view text) {
    using Limits = std::numeric_limits<int>;
    text = withoutLeading(text, whitespaceCharacters);
    const int sign = text.starts_with('-') ? -1 : 1;
    if (text.starts_with('-') || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    std::int64_t value = 0;
    for (const char c : text) {
        if (!isDigit(c)) {
            break;
        }
        // The sign goes into each digit, so that the smallest int is reached without negating:
        // "-12x" runs 0, -1, -12 and stops at "x". Clamping at each step keeps the product far
        // inside 64 bits, however many digits follow.
        value = std::clamp<std::int64_t>(value * 10 + sign * (c - '0'), Limits::min(), Limits::max());
    }
    return static_cast<int>(value);
}

std::optional<int> tryParseInt(std::string_view text) {
    // `std::from_chars` takes a minus but no plus, so a plus is dropped here. It stays in front of
    // a minus, which makes "+-5" fail instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    int value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // `error` covers a missing number and one outside int; `stop == end` refuses trailing
    // characters such as in "12x".
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

int parseInt(std::string_view text) {
    if (const std::optional<int> value = tryParseInt(text)) {
        return *value;
    }
    throw boost::bad_lexical_cast();
}

std::string intToString(int value) {
    return std::to_string(value);
}

std::string byteToHex(char byte) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    // A plain `char` may be negative and would give a wrong index; 0xAF is 175 here, so the digits
    // are at 10 and 15.
    const auto value = static_cast<unsigned char>(byte);
    return {digits[value / 16], digits[value % 16]};
}

std::string toLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), lowered);
    return result;
}

std::string lowerFirst(std::string_view text) {
    std::string result(text);
    if (!result.empty()) {
        result.front() = lowered(result.front());
    }
    return result;
}

std::string escapeForMessage(std::string_view text, char quote) {
    std::string result;
    for (const char c : text) {
        result += escaped(c, quote);
    }
    return result;
}

}  // namespace varnekrules_54_0
