#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/values/date/time_point.h"
#include "rules/values/date_text/datum_format_token.h"
#include "rules/values/date_text/period_boundary.h"
#include "rules/values/date_text/teilbekanntheit.h"
#include "rules/values/errors/formale_fehler_constants.h"

namespace varnekrules_54_0 {

/// The numbers in a date text; a part that its pattern lacks is absent.
struct DatumPartsList {
    std::optional<std::uint16_t> day;
    std::optional<std::uint16_t> month;
    std::optional<std::uint16_t> year;
    std::optional<std::uint16_t> hour;
    std::optional<std::uint16_t> minute;
    std::optional<std::uint16_t> second;

    bool empty() const { return !(day || month || year || hour || minute || second); }
};

/// A date text with its pattern (see date_pattern.h). The operations that complete the text change both in step.
class DatumParser {
public:
    DatumParser(std::string_view text, std::string_view pattern) : text_(text), pattern_(pattern) {}

    const std::string& getText() const { return text_; }
    const std::string& getPattern() const { return pattern_; }

    // Reading

    /// Empty when the text does not match the pattern.
    DatumPartsList buildDatumPartsList() const;
    /// The text has the form of the pattern; it need not be a real date.
    bool matches() const { return !buildDatumPartsList().empty(); }

    /// Absent parts are those of 1 January 1970, 00:00:00, and so are all parts of a text that does not match.
    /// Throws `std::out_of_range` for a day that the calendar lacks.
    TimePoint toTime() const;
    /// As `toTime`, but a text that does not match throws `std::out_of_range` too.
    TimePoint toTimeIfMatching() const;
    /// Throws `std::runtime_error` unless the text matches and names a real date and time.
    TimePoint toTimeChecked() const;

    // Completing

    /// Adds the year, unless the pattern has a year or an hour.
    void appendYear(int year);
    /// Lets "31.12." and "31.12" both match "dd.MM" and "dd.MM.".
    void alignTrailingSeparator();
    /// Aligns the trailing separator if asked to, and adds the year when `pattern` has only day and month.
    void prepareForYear(std::string_view pattern, bool align, int year);
    /// Adds the first or last month and day where the pattern has none, unless it has an hour.
    void completeMonthAndDay(PeriodBoundary boundary);

    // Partly known dates, in which "00" and "0000" stand for the unknown parts

    /// Empty when the pattern or the text lacks the part.
    std::string partText(DatumFormatToken token) const;
    bool isPartUnknown(DatumFormatToken token) const { return partText(token) == token.placeholder(); }
    bool isYearUnknown() const { return isPartUnknown(DatumFormatToken::year); }

    /// Answers whether the text changed; a text that lacks the part stays as it is.
    /// Throws `std::runtime_error` when the pattern has a separator but not the part.
    bool setPart(DatumFormatToken token, std::string_view value);
    /// Sets the part if it is unknown.
    bool replaceUnknownPart(DatumFormatToken token, std::string_view value);

    /// Replaces an unknown month and day by the first or last. The year must be known for the last.
    void applyPeriodBoundary(PeriodBoundary boundary);
    /// Replaces the unknown parts by those of 1 January 2000 and answers which they were.
    std::vector<DatumFormatToken> fillUnknownParts();
    void restoreUnknownParts(const std::vector<DatumFormatToken>& filled);

    /// The error in the choice of unknown parts, or `KeinFehler`. Throws `std::runtime_error` for an unknown kind.
    RuntimeFormalErrorEnum checkTeilbekanntheit(Teilbekanntheit kind) const;
    /// A value to sort by: a date with unknown parts comes after every date that it may stand for.
    /// Throws `std::out_of_range` for a day that the calendar lacks.
    TimePoint toTimeTeilbekannt() const;

private:
    struct Slice {
        std::size_t position;
        std::size_t length;
    };

    std::optional<Slice> findPart(DatumFormatToken token) const;
    std::string lastDayOfMonth() const;

    std::string text_;
    std::string pattern_;
};

/// Reads a date, in `year` if it has none; not-a-date-time when it cannot be read.
TimePoint parseDatumWithYear(DatumParser parser, int year);

/// Reads the first or last day of the period that a date such as "05.2017" names, in `year` if it has none;
/// not-a-date-time when it cannot be read.
TimePoint parseDatumForPeriod(DatumParser parser, PeriodBoundary boundary, int year);

}  // namespace varnekrules_54_0
