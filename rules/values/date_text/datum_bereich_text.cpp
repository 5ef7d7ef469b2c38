#include "rules/values/date_text/datum_bereich_text.h"

#include <stdexcept>

namespace varnekrules_54_0 {
namespace {

DatumParser preparedParser(std::string_view text, std::string_view pattern, bool align, int year) {
    DatumParser parser(text, pattern);
    parser.prepareForYear(pattern, align, year);
    return parser;
}

bool endsBeforeItStarts(const RangeEnds<std::string>& texts, std::string_view pattern, bool align) {
    constexpr int leapYear = 2000;
    try {
        return preparedParser(texts.end, pattern, align, leapYear).toTimeChecked() <
               preparedParser(texts.start, pattern, align, leapYear).toTimeChecked();
    } catch (const std::runtime_error&) {
        return false;
    }
}

}  // namespace

RangeEnds<std::string> splitDatumBereichText(std::string_view text, std::string_view separator) {
    const std::size_t position = separator.empty() ? text.size() / 2 : text.find(separator);
    if (position == std::string_view::npos) {
        return {std::string(text), std::string(text)};
    }
    return {std::string(text.substr(0, position)),
            std::string(text.substr(separator.empty() ? position : position + 1))};
}

RangeEnds<int> rangeYears(std::string_view pattern, const RangeEnds<std::string>& texts, YearCrossing crossing,
                          int year, bool align) {
    if (crossing == YearCrossing::None || !endsBeforeItStarts(texts, pattern, align)) {
        return {year, year};
    }
    return {crossing == YearCrossing::StartInPreviousYear ? year - 1 : year,
            crossing == YearCrossing::EndInNextYear ? year + 1 : year};
}

RangeEnds<DatumParser> makeDatumBereichParser(std::string_view text, std::string_view separator,
                                              std::string_view pattern, bool align, int year, YearCrossing crossing) {
    const RangeEnds<std::string> texts = splitDatumBereichText(text, separator);
    const RangeEnds<int> years = rangeYears(pattern, texts, crossing, year, align);
    return {preparedParser(texts.start, pattern, align, years.start),
            preparedParser(texts.end, pattern, align, years.end)};
}

}  // namespace varnekrules_54_0
