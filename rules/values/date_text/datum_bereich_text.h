#pragma once

#include <string>
#include <string_view>

#include "rules/values/date_text/datum_parser.h"
#include "rules/values/date_text/year_crossing.h"

namespace varnekrules_54_0 {

/// Something that a date range has once for each of its ends.
template <typename T>
struct RangeEnds {
    T start;
    T end;
};

/// Splits at the first separator, or in the middle when the separator is empty. A text that lacks the separator is
/// both start and end.
RangeEnds<std::string> splitDatumBereichText(std::string_view text, std::string_view separator);

/// The years of the two ends: `year`, unless the end lies before the start and `crossing` moves one of them.
/// `align` is that of `DatumParser::prepareForYear`.
RangeEnds<int> rangeYears(std::string_view pattern, const RangeEnds<std::string>& texts, YearCrossing crossing,
                          int year, bool align);

/// Parsers for the two dates of a range text, each prepared for its year.
RangeEnds<DatumParser> makeDatumBereichParser(std::string_view text, std::string_view separator,
                                              std::string_view pattern, bool align, int year, YearCrossing crossing);

}  // namespace varnekrules_54_0
