// The operations of DatumParser on dates whose unknown parts are written as zeros.

#include <algorithm>
#include <array>
#include <stdexcept>

#include "rules/values/date/calendar.h"
#include "rules/values/date_text/date_pattern.h"
#include "rules/values/date_text/datum_parser.h"

namespace varnekrules_54_0 {
namespace {

using Token = DatumFormatToken;
using enum RuntimeFormalErrorEnum;

constexpr std::size_t npos = std::string::npos;

struct Filler {
    Token token;
    std::string_view value;
};

// 2000 is a leap year, so that 29.02.0000 stays a date.
constexpr std::array<Filler, 3> fillers = {{{Token::day, "01"}, {Token::month, "01"}, {Token::year, "2000"}}};

/// Where dates without a year sort: after all others, and in a leap year.
constexpr int sortYearOfUnknown = 4000;

/// Which parts of a date are unknown, and which are a single "0", as a pattern with optional zeros lets through.
struct Zeros {
    // "00" sets this flag and "0" sets `daySingle`, so the two are never true together. A known
    // day, or a pattern without a day, leaves both false.
    bool dayUnknown;
    bool daySingle;
    bool monthUnknown;
    bool monthSingle;
    bool yearUnknown;
};

// The first hit from day to year is the answer. An unknown day passes: "00.05.2017" gives
// `KeinFehler`, while "0.05.2017" gives `TagNull` and "00.00.2017" gives `MonatUnbekannt`.
RuntimeFormalErrorEnum checkTagOptional(const Zeros& zeros) {
    if (zeros.daySingle) {
        return TagNull;
    }
    if (zeros.monthSingle) {
        return MonatNullStattAngabe;
    }
    if (zeros.monthUnknown) {
        return MonatUnbekannt;
    }
    return zeros.yearUnknown ? JahrUnbekannt : KeinFehler;
}

// An unknown month is accepted only together with an unknown day: "00.00.2017" gives `KeinFehler`,
// "15.00.2017" gives `MonatUnbekanntTagBekannt`.
RuntimeFormalErrorEnum checkMonatOptional(const Zeros& zeros) {
    if (zeros.daySingle) {
        return zeros.monthUnknown ? TagNullMonatUnbekannt : TagNull;
    }
    if (zeros.monthSingle) {
        return zeros.dayUnknown ? MonatNullTagUnbekannt : MonatNullTagBekannt;
    }
    if (zeros.monthUnknown && !zeros.dayUnknown) {
        return MonatUnbekanntTagBekannt;
    }
    return zeros.yearUnknown ? JahrUnbekannt : KeinFehler;
}

// With a known year the rules of `checkMonatOptional` apply, except that "0.0.2017" is caught
// first and gives `TagNullMonatUnbekannt` instead of `TagNull`. With an unknown year, month and
// day must be unknown too: "00.05.0000" gives `JahrUnbekanntRestBekannt`, "00.00.0000" gives
// `KeinFehler`.
RuntimeFormalErrorEnum checkJahrOptional(const Zeros& zeros) {
    const bool noMonth = zeros.monthUnknown || zeros.monthSingle;
    if (noMonth && zeros.daySingle) {
        return TagNullMonatUnbekannt;
    }
    if (!zeros.yearUnknown) {
        return checkMonatOptional(zeros);
    }
    if (!noMonth || !zeros.dayUnknown) {
        return JahrUnbekanntRestBekannt;
    }
    return zeros.monthSingle ? MonatNullJahrUnbekannt : KeinFehler;
}

}  // namespace

// Without a separator, the letter's first and last index in the pattern are the place in the text.
// With one, the parts are counted instead, because the text may have fewer digits than the
// pattern: for "dd.MM." and "1.12.", one separator precedes the month, so it starts at 2 with
// length 2.
std::optional<DatumParser::Slice> DatumParser::findPart(DatumFormatToken token) const {
    const std::string_view separator = separatorOf(pattern_);
    const std::size_t first = pattern_.find(token.letter());
    if (separator.empty()) {
        const std::size_t last = pattern_.rfind(token.letter());
        // A letter that the pattern lacks gives `npos`, which fails this test as well, so that
        // case ends in an empty result and not in an exception.
        return last < text_.size() ? std::optional(Slice{first, last + 1 - first}) : std::nullopt;
    }
    if (first == npos || separator.front() == token.letter()) {
        throw std::runtime_error("Illegales TeilbekanntesDatum " + pattern_ + ", " + separator.front());
    }
    std::size_t start = 0;
    for (auto before = std::ranges::count(pattern_.substr(0, first), separator.front()); before > 0; --before) {
        const std::size_t next = text_.find(separator, start);
        if (next == npos) {
            return std::nullopt;
        }
        start = next + 1;
    }
    // The last part has no separator after it, so `npos` is cut down to the end of the text.
    return Slice{start, std::min(text_.find(separator, start), text_.size()) - start};
}

// Asking `occursIn` first keeps `findPart` from throwing for a part that the pattern lacks. The
// empty result equals no placeholder, so a lacking part does not count as unknown.
std::string DatumParser::partText(DatumFormatToken token) const {
    const std::optional<Slice> part = token.occursIn(pattern_) ? findPart(token) : std::nullopt;
    return part ? text_.substr(part->position, part->length) : "";
}

bool DatumParser::setPart(DatumFormatToken token, std::string_view value) {
    const std::optional<Slice> part = findPart(token);
    if (!part) {
        return false;
    }
    // Without separators the parts have fixed places, so the text must keep its length.
    const std::size_t length = separatorOf(pattern_).empty() ? value.size() : part->length;
    // Equal text counts as no change. The bounds test matters only without separators, since a
    // separated slice ends within the text.
    if (part->position + length > text_.size() || text_.compare(part->position, length, value) == 0) {
        return false;
    }
    text_.replace(part->position, length, value);
    return true;
}

bool DatumParser::replaceUnknownPart(DatumFormatToken token, std::string_view value) {
    return isPartUnknown(token) && setPart(token, value);
}

// The month must come before the day, because the last day depends on it. With `End`, "00.00.2017"
// becomes "00.12.2017", then "01.12.2017", then "31.12.2017". A known day is kept: "15.00.2017"
// becomes "15.12.2017".
void DatumParser::applyPeriodBoundary(PeriodBoundary boundary) {
    replaceUnknownPart(Token::month, monthForPeriodBoundary(boundary));
    if (replaceUnknownPart(Token::day, "01") && boundary == PeriodBoundary::End) {
        setPart(Token::day, lastDayOfMonth());
    }
}

std::vector<DatumFormatToken> DatumParser::fillUnknownParts() {
    std::vector<Token> filled;
    for (const Filler& filler : fillers) {
        if (replaceUnknownPart(filler.token, filler.value)) {
            filled.push_back(filler.token);
        }
    }
    return filled;
}

// Writes the placeholders over whatever the parts now hold, so pass only the list that
// `fillUnknownParts` returned for this pattern.
void DatumParser::restoreUnknownParts(const std::vector<DatumFormatToken>& filled) {
    for (const Token& token : filled) {
        setPart(token, token.placeholder());
    }
}

RuntimeFormalErrorEnum DatumParser::checkTeilbekanntheit(Teilbekanntheit kind) const {
    const Zeros zeros{.dayUnknown = isPartUnknown(Token::day),
                      .daySingle = partText(Token::day) == "0",
                      .monthUnknown = isPartUnknown(Token::month),
                      .monthSingle = partText(Token::month) == "0",
                      .yearUnknown = isYearUnknown()};
    switch (kind) {
        case Teilbekanntheit::Bekannt: return KeinFehler;
        case Teilbekanntheit::TagOptional: return checkTagOptional(zeros);
        case Teilbekanntheit::MonatOptional: return checkMonatOptional(zeros);
        case Teilbekanntheit::JahrOptional: return checkJahrOptional(zeros);
    }
    // Reached only by a value outside the enumeration, such as one cast from an integer.
    throw std::runtime_error("Unbekannte Art der Teilbekanntheit: '" + std::to_string(static_cast<int>(kind)));
}

TimePoint DatumParser::toTimeTeilbekannt() const {
    if (Token::hour.occursIn(pattern_)) {
        return toTime();
    }
    // The pattern is asked too, because `isPartUnknown` is false for a part that it lacks; here
    // such a part counts as not known.
    const auto isKnown = [this](Token token) { return token.occursIn(pattern_) && !isPartUnknown(token); };
    const bool yearKnown = isKnown(Token::year);
    const bool monthKnown = isKnown(Token::month);
    const bool dayKnown = isKnown(Token::day);

    const DatumPartsList parts = buildDatumPartsList();
    // December stands in for an unknown month: it sorts last in the year and has 31 days, so no
    // known day from 1 to 31 is refused.
    const Date date(yearKnown ? parts.year.value_or(epochYear) : sortYearOfUnknown,
                    monthKnown ? parts.month.value_or(1) : 12, dayKnown ? parts.day.value_or(1) : 1);
    // "31.05.2017" sorts at midnight, "00.05.2017" on 31 May at 23:59:59.997, "00.00.2017" on 31
    // December at 23:59:59.998, and "00.00.0000" on 31 December 4000 at 23:59:59.999.
    const int knownParts = int{yearKnown} + int{monthKnown} + int{dayKnown};
    if (knownParts == 3) {
        return TimePoint(date);
    }
    // The last milliseconds of the day: the less is known, the later.
    return {dayKnown ? date : endOfMonth(date),
            boost::posix_time::hours(24) - boost::posix_time::milliseconds(1 + knownParts)};
}

}  // namespace varnekrules_54_0
