#include "rules/values/date_text/date_pattern.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "rules/base/text/pattern.h"
#include "rules/base/text/strings.h"
#include "rules/values/date/calendar.h"
#include "rules/values/date/german_time.h"
#include "rules/values/date_text/date_pattern_element.h"
#include "rules/values/date_text/datum_format_token.h"

namespace varnekrules_54_0 {
namespace {

using Kind = DatePatternElement::Kind;

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string regexOf(const DatePatternElement& element) {
    if (element.kind != Kind::Part) {
        return element.kind == Kind::Literal ? "(.)" : std::string(1, element.character);
    }
    if (element.character == 'y') {
        return "([0-9]{4})";
    }
    return std::string("([0-") + element.maxFirstDigit + (element.minDigits == 1 ? "]?" : "]") + "[0-9])";
}

std::string twoDigits(std::int64_t value) {
    return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

std::string formatPart(TimePoint time, char letter) {
    switch (letter) {
        case 'y': return std::to_string(time.date().year());
        case 'M': return twoDigits(time.date().month());
        case 'd': return twoDigits(time.date().day());
        case 'H': return twoDigits(time.time_of_day().hours());
        case 'm': return twoDigits(time.time_of_day().minutes());
        default: return twoDigits(time.time_of_day().seconds());
    }
}

std::string formatPlainDate(Date date, const std::string& separator) {
    return std::to_string(date.day()) + separator + std::to_string(date.month()) + separator +
           std::to_string(date.year());
}

/// What a text has where its pattern has `letters`; nothing when the pattern lacks them.
std::optional<std::string_view> textAt(std::string_view letters, std::string_view text, std::string_view pattern) {
    const std::size_t position = pattern.find(letters);
    if (position == std::string_view::npos) {
        return std::nullopt;
    }
    return text.substr(position, letters.size());
}

bool isAbsentOrNumber(std::optional<std::string_view> part) {
    return !part || tryParseInt(*part).has_value();
}

}  // namespace

std::string_view separatorOf(std::string_view pattern) {
    return pattern.substr(std::min(pattern.find_first_not_of("dMy"), pattern.size()), 1);
}

std::string datePatternLiterals(std::string_view pattern) {
    std::string literals;
    while (!pattern.empty()) {
        const DatePatternElement element = takeDatePatternElement(pattern);
        if (element.kind == Kind::Literal) {
            literals += element.character;
        }
    }
    return literals;
}

std::string datePatternLetters(std::string_view pattern) {
    constexpr std::size_t nowhere = std::string_view::npos;
    const auto firstOf = [&](std::string_view spelling, std::string_view otherwise) {
        const std::size_t place = pattern.find(spelling);
        return place != nowhere || otherwise.empty() ? place : pattern.find(otherwise);
    };
    std::pair<std::size_t, char> places[] = {
        {firstOf("dd", "d"), 'd'}, {firstOf("MM", "M"), 'M'}, {firstOf("yyyy", ""), 'y'},
        {firstOf("HH", ""), 'H'},  {firstOf("mm", ""), 'm'},  {firstOf("ss", ""), 's'},
    };
    std::ranges::sort(places);
    std::string letters;
    for (const auto& [place, letter] : places) {
        if (place != nowhere) {
            letters += letter;
        }
    }
    return letters;
}

const CompiledPattern& datePatternToRegex(std::string_view pattern) {
    std::string regex;
    while (!pattern.empty()) {
        regex += regexOf(takeDatePatternElement(pattern));
    }
    return getCachedPattern(regex);
}

bool hasDayAndMonthOnly(std::string_view pattern) {
    return DatumFormatToken::day.occursIn(pattern) && DatumFormatToken::month.occursIn(pattern) &&
           !DatumFormatToken::year.occursIn(pattern);
}

std::string makeZerosOptional(std::string_view pattern) {
    return replaceAll(replaceAll(pattern, "dd", "d"), "MM", "M");
}

std::string makeZerosMandatory(std::string_view pattern) {
    const std::string withDay = contains(pattern, "dd") ? std::string(pattern) : replaceAll(pattern, "d", "dd");
    return contains(withDay, "MM") ? withDay : replaceAll(withDay, "M", "MM");
}

std::string formatDate(TimePoint time, std::string_view pattern) {
    if (time == notADateTime) {
        return {};
    }
    const std::string letters = datePatternLetters(pattern);
    const std::string literals = datePatternLiterals(pattern);
    std::string text = letters.empty() ? formatPlainDate(time.date(), literals.substr(0, 1)) : "";
    for (std::size_t i = 0; i < letters.size(); ++i) {
        text += formatPart(time, letters[i]);
        if (i + 1 < letters.size() && i < literals.size()) {
            text += literals[i];
        }
    }
    if (!literals.empty() && pattern.ends_with(literals.back())) {
        text += literals.back();
    }
    return text;
}

bool isValidDateText(std::string_view text, std::string_view pattern) {
    if (text.size() != pattern.size()) {
        return false;
    }
    const auto day = textAt("dd", text, pattern);
    const auto month = textAt("MM", text, pattern);
    const auto year = textAt(contains(pattern, "yyyy") ? "yyyy" : "yy", text, pattern);
    if (!isAbsentOrNumber(day) || !isAbsentOrNumber(month) || !isAbsentOrNumber(year)) {
        return false;
    }
    if (!month) {
        return year && !day;
    }
    const bool leapYear = year && isLeapYear(year->size() == 2 ? expandTwoDigitYear(toInt(*year)) : toInt(*year));
    return isDayOfMonth(day ? toInt(*day) : 1, toInt(*month), leapYear);
}

}  // namespace varnekrules_54_0
