/*
 * Turns texts into dates and supplies the dates that the run itself knows. A field is read with
 * the pattern of its own format through dateOfString, or with a pattern given by the rule through
 * dateOfStringWithPattern. Both answer flagged texts and unknown years before they parse, and they
 * differ in how they treat a text that does not fit.
 */
#include <stdexcept>
#include <utility>

#include "rules/engine/builtins/named_instance.h"
#include "rules/engine/runtime_controller.h"
#include "rules/meta/formats/format_definition_datum.h"
#include "rules/values/date_text/datum_parser.h"

namespace varnekrules_54_0 {

namespace {

ZEBDate noDateWithMarksOf(const ZEBValue& value) {
    return ZEBDate(notADateTime, value.isUncertain(), value.isInvalid());
}

}  // namespace

ZEBDate RuntimeController::dateOf(const RtInternalIdentifier& instance) const {
    const IFormatDefinition* format = meta_.getFormatDefinition(instance.getName());
    // For a field that is not a date the cast gives null, which dateOfString turns into
    // NOT_A_DATE.
    return dateOfString(stringOf(instance), dynamic_cast<const FormatDefinitionDatum*>(format));
}

ZEBDate RuntimeController::dateValue(const IterationState& state, const IdentifierTemplate& field) const {
    return dateOf(NamedInstance(state, field).get());
}

ZEBDate RuntimeController::dateOfString(const ZEBString& text, const FormatDefinitionDatum* format) const {
    if (format == nullptr) {
        return ZEBDate::NOT_A_DATE;
    }
    if (isFlaggedString(text)) {
        return noDateWithMarksOf(text);
    }
    DatumParser parser(text.getText(), format->getDatumFormat());
    if (parser.isYearUnknown()) {
        return ZEBDate::INVALID;
    }
    // A partly known date is set to the start of its period. This must happen before the parser is
    // moved into parseDatumWithYear.
    if (format->istTeilbekannt()) {
        parser.applyPeriodBoundary(PeriodBoundary::Start);
    }
    return ZEBDate(parseDatumWithYear(std::move(parser), meta_.getJahr()));
}

ZEBDate RuntimeController::dateWithPattern(const RtInternalIdentifier& instance, bool start,
                                           std::string_view pattern) const {
    return dateOfStringWithPattern(stringOf(instance), start, pattern);
}

ZEBDate RuntimeController::dateOfStringWithPattern(const ZEBString& text, bool start, std::string_view pattern) {
    if (isFlaggedString(text)) {
        return noDateWithMarksOf(text);
    }
    DatumParser parser(text.getText(), pattern);
    if (parser.isYearUnknown()) {
        return ZEBDate::INVALID;
    }
    // The formal check has not seen this pattern, so the text may be anything.
    try {
        // Both calls stay inside the try, so a std::out_of_range from either becomes NOT_A_DATE.
        // Other exceptions pass through.
        parser.applyPeriodBoundary(periodBoundary(start));
        return ZEBDate(parser.toTimeIfMatching());
    } catch (const std::out_of_range&) {
        return ZEBDate::NOT_A_DATE;
    }
}

ZEBDate RuntimeController::dateFromText(std::string_view text, std::string_view pattern) const {
    // An empty text is answered without building a parser, and the result is the plain NOT_A_DATE.
    if (text.empty()) {
        return ZEBDate::NOT_A_DATE;
    }
    return ZEBDate(parseDatumWithYear(DatumParser(text, pattern), meta_.getJahr()));
}

ZEBDate RuntimeController::referenceDate() const {
    // Derived from referenceTime, so the day and the time of the reference point cannot drift
    // apart.
    return dateOnly(referenceTime());
}

ZEBDate RuntimeController::referenceTime() const {
    return ZEBDate(referenzZeit_);
}

ZEBDate RuntimeController::veranlagungszeitraumDate() const {
    return ZEBDate(meta_.getJahresbeginn());
}

}  // namespace varnekrules_54_0
