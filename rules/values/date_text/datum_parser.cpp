#include "rules/values/date_text/datum_parser.h"

#include <stdexcept>

#include "rules/base/text/strings.h"
#include "rules/values/date/calendar.h"
#include "rules/values/date_text/date_pattern.h"
#include "rules/values/date_text/date_pattern_element.h"

namespace varnekrules_54_0 {
namespace {

constexpr const char* noPartsMessage = "ParserFehler - es konnte keine \"datumPartsList\" aufgebaut werden.";

std::optional<std::uint16_t>& partOf(DatumPartsList& parts, char letter) {
    switch (letter) {
        case 'd': return parts.day;
        case 'M': return parts.month;
        case 'y': return parts.year;
        case 'H': return parts.hour;
        case 'm': return parts.minute;
        default: return parts.second;
    }
}

/// The number in the first `digits` characters of a text, if they suit the element.
std::optional<std::uint16_t> readPart(std::string_view text, std::size_t digits, const DatePatternElement& element) {
    if (text.size() < digits || (digits == element.maxDigits && text.front() > element.maxFirstDigit)) {
        return std::nullopt;
    }
    int value = 0;
    for (const char digit : text.substr(0, digits)) {
        if (!isDigit(digit)) {
            return std::nullopt;
        }
        value = value * 10 + (digit - '0');
    }
    return value;
}

/// Reads what `datePatternToRegex` accepts, provided that the literals are the pattern's own and no part comes twice.
/// Every date of every run passes through here, so it walks the pattern rather than looking an expression up.
bool matchParts(std::string_view text, std::string_view pattern, DatumPartsList& parts) {
    while (!pattern.empty()) {
        const DatePatternElement element = takeDatePatternElement(pattern);
        if (element.kind != DatePatternElement::Kind::Part) {
            if (!text.starts_with(element.character)) {
                return false;
            }
            text.remove_prefix(1);
            continue;
        }
        std::optional<std::uint16_t>& part = partOf(parts, element.character);
        if (part) {
            return false;
        }
        for (std::size_t digits = element.maxDigits; digits >= element.minDigits; --digits) {
            part = readPart(text, digits, element);
            if (part && matchParts(text.substr(digits), pattern, parts)) {
                return true;
            }
        }
        part.reset();
        return false;
    }
    return text.empty();
}

bool isRealTime(const DatumPartsList& parts) {
    return isCalendarDate(parts.day.value_or(1), parts.month.value_or(1), parts.year.value_or(epochYear)) &&
           isTimeOfDay(parts.hour.value_or(0), parts.minute.value_or(0), parts.second.value_or(0));
}

TimePoint timeOf(const DatumPartsList& parts) {
    return {Date(parts.year.value_or(epochYear), parts.month.value_or(1), parts.day.value_or(1)),
            {parts.hour.value_or(0), parts.minute.value_or(0), parts.second.value_or(0)}};
}

}  // namespace

DatumPartsList DatumParser::buildDatumPartsList() const {
    DatumPartsList parts;
    return matchParts(text_, pattern_, parts) ? parts : DatumPartsList{};
}

TimePoint DatumParser::toTime() const {
    return timeOf(buildDatumPartsList());
}

TimePoint DatumParser::toTimeIfMatching() const {
    const DatumPartsList parts = buildDatumPartsList();
    if (parts.empty()) {
        throw std::out_of_range(noPartsMessage);
    }
    return timeOf(parts);
}

TimePoint DatumParser::toTimeChecked() const {
    const DatumPartsList parts = buildDatumPartsList();
    if (parts.empty()) {
        throw std::runtime_error(noPartsMessage);
    }
    if (!isRealTime(parts)) {
        throw std::runtime_error(
            "ParserFehler - Die einzelnen Werte fuer Tag, Monat, Jahr, Stunde, Minute und Sekunde sind ungueltig.");
    }
    return timeOf(parts);
}

void DatumParser::appendYear(int year) {
    if (DatumFormatToken::year.occursIn(pattern_) || DatumFormatToken::hour.occursIn(pattern_)) {
        return;
    }
    const std::string separator(separatorOf(pattern_));
    if (!pattern_.ends_with(separator)) {
        pattern_ += separator;
        text_ += separator;
    }
    pattern_ += "yyyy";
    text_ += std::to_string(year);
}

void DatumParser::alignTrailingSeparator() {
    const std::string separator(separatorOf(pattern_));
    if (text_.ends_with(separator) != pattern_.ends_with(separator)) {
        (text_.ends_with(separator) ? pattern_ : text_) += separator;
    }
}

void DatumParser::prepareForYear(std::string_view pattern, bool align, int year) {
    // Asked first: `pattern` may be a view of the parser's own.
    const bool needsYear = hasDayAndMonthOnly(pattern);
    if (align) {
        alignTrailingSeparator();
    }
    if (needsYear) {
        appendYear(year);
    }
}

void DatumParser::completeMonthAndDay(PeriodBoundary boundary) {
    if (DatumFormatToken::hour.occursIn(pattern_)) {
        return;
    }
    const std::string separator(separatorOf(pattern_));
    if (!DatumFormatToken::month.occursIn(pattern_)) {
        pattern_ = "MM" + separator + pattern_;
        text_ = std::string(monthForPeriodBoundary(boundary)) + separator + text_;
    }
    if (!DatumFormatToken::day.occursIn(pattern_)) {
        pattern_ = "dd" + separator + pattern_;
        text_ = "01" + separator + text_;
        if (boundary == PeriodBoundary::End) {
            text_ = lastDayOfMonth() + text_.substr(2);
        }
    }
}

std::string DatumParser::lastDayOfMonth() const {
    return std::to_string(endOfMonth(toTime().date()).day());
}

TimePoint parseDatumWithYear(DatumParser parser, int year) {
    parser.appendYear(year);
    try {
        return parser.toTimeIfMatching();
    } catch (const std::out_of_range&) {
        return notADateTime;
    }
}

TimePoint parseDatumForPeriod(DatumParser parser, PeriodBoundary boundary, int year) {
    parser.appendYear(year);
    try {
        parser.completeMonthAndDay(boundary);
        return parser.toTimeIfMatching();
    } catch (const std::out_of_range&) {
        return notADateTime;
    }
}

}  // namespace varnekrules_54_0
