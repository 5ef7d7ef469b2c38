/*
 * Reads periods out of fields and tests them for overlap. A period comes from one text that holds
 * both ends or from two separate date fields, and both ways meet in datesAndFormatsToDateRange,
 * which throws when an end is not a date. Flagged texts are answered before that point with a
 * range that has no ends. The overlap checks build on dateRangeOf, look at present instances only
 * and weaken their answer when a predicate had a part in it.
 */
#include <stdexcept>
#include <utility>

#include "rules/engine/builtins/instance_walk.h"
#include "rules/engine/builtins/named_instance.h"
#include "rules/engine/runtime_controller.h"
#include "rules/meta/darstellungs_optionen.h"
#include "rules/meta/formats/format_definition_datum.h"
#include "rules/values/date/datum_bereich.h"
#include "rules/values/date_text/datum_bereich_text.h"
#include "rules/values/date_text/datum_parser.h"
#include "rules/values/validation_result.h"

namespace varnekrules_54_0 {

namespace {

// The cast yields null both for a field without a format definition and for one of another kind,
// and either case throws with the text in fault. The caller passes a different text for each end,
// so the message tells which one was wrong.
const std::string& datePatternOf(const IMetaDataValidierung& meta, const IdentifierTemplate& field, const char* fault) {
    const auto* format = dynamic_cast<const FormatDefinitionDatum*>(meta.getFormatDefinition(field.getName()));
    if (format == nullptr) {
        throw std::invalid_argument(fault);
    }
    return format->getDatumFormat();
}

// Only the two ends are carried over, not the marks of the range. Call it for an instance whose
// state is Present, as both overlap checks do.
DatumBereich periodOf(const RuntimeController& controller, const RtInternalIdentifier& instance) {
    const ZEBDateRange range = controller.dateRangeOf(instance);
    return {range.getStart(), range.getEnd(), controller.getValidationLogger()};
}

}  // namespace

ZEBDateRange RuntimeController::dateRangeOf(const RtInternalIdentifier& instance) const {
    const IFormatDefinition* format = meta_.getFormatDefinition(instance.getName());
    // A definition of another kind becomes null in the cast, and dateRangeOfString answers that
    // with NOT_A_DATE instead of throwing.
    return dateRangeOfString(stringOf(instance), dynamic_cast<const FormatDefinitionDatumBereich*>(format));
}

ZEBDateRange RuntimeController::dateRangeValue(const IterationState& state, const IdentifierTemplate& field) const {
    return dateRangeOf(NamedInstance(state, field).get());
}

ZEBDateRange RuntimeController::dateRangeOfString(const ZEBString& text,
                                                  const FormatDefinitionDatumBereich* format) const {
    if (format == nullptr) {
        return ZEBDateRange::NOT_A_DATE;
    }
    // This has to come before the parsing, since a flagged text has nothing to split. The range
    // gets no ends but keeps both marks, so uncertain and invalid stay apart.
    if (isFlaggedString(text)) {
        return {notADateTime, notADateTime, text.isUncertain(), text.isInvalid()};
    }
    const std::string& pattern = format->getDatumFormat();
    const bool align = store_.getDarstellungsOptionen().passtDatumFormat(pattern);
    const int year = meta_.getJahr();
    auto [start, end] =
        makeDatumBereichParser(text.getText(), format->getTrenner(), pattern, align, year, format->getBereichOption());
    // The year used to split the text is also used to complete both ends. The parsers are moved on
    // and must not be read afterwards.
    return datesAndFormatsToDateRange(std::move(start), std::move(end), year);
}

ZEBDate RuntimeController::dateRangeBoundaryOf(const RtInternalIdentifier& instance, PeriodBoundary boundary) const {
    // A field's range that has a mark has no ends.
    const ZEBDateRange range = dateRangeOf(instance);
    const TimePoint time = boundary == PeriodBoundary::Start ? range.getStart() : range.getEnd();
    return ZEBDate(time, range.isUncertain(), range.isInvalid());
}

ZEBDate RuntimeController::dateRangeStartOf(const RtInternalIdentifier& instance) const {
    return dateRangeBoundaryOf(instance, PeriodBoundary::Start);
}

ZEBDate RuntimeController::dateRangeEndOf(const RtInternalIdentifier& instance) const {
    return dateRangeBoundaryOf(instance, PeriodBoundary::End);
}

ZEBDateRange RuntimeController::constructDateRange(const IterationState& state, const IdentifierTemplate& start,
                                                   const IdentifierTemplate& end) const {
    const ZEBString startText = stringValue(state, start);
    const ZEBString endText = stringValue(state, end);
    // Invalid is tested over both texts before uncertain, so an invalid end next to an empty start
    // gives INVALID and not EMPTY.
    if (startText.isInvalid() || endText.isInvalid()) {
        return ZEBDateRange::INVALID;
    }
    if (startText.isUncertain() || endText.isUncertain()) {
        return ZEBDateRange::EMPTY;
    }
    // The patterns are looked up only once both texts are usable. A field with the wrong kind of
    // format therefore throws only when both ends are filled in.
    const auto& startPattern = datePatternOf(meta_, start, "RuntimeController::constructDateRange(): formatDefStart");
    const auto& endPattern = datePatternOf(meta_, end, "RuntimeController::constructDateRange(): formatDefEnd");
    return datesAndFormatsToDateRange(DatumParser(startText.getText(), startPattern),
                                      DatumParser(endText.getText(), endPattern), meta_.getJahr());
}

ZEBDateRange RuntimeController::datesAndFormatsToDateRange(DatumParser start, DatumParser end, int year) {
    // Each end is parsed with its own boundary, so the two calls cannot share one setting. The
    // start is checked first, and when both ends are bad the exception names the start.
    const TimePoint first = parseDatumForPeriod(std::move(start), PeriodBoundary::Start, year);
    if (first == notADateTime) {
        throw std::invalid_argument("RuntimeController::datesAndFormatsToDateRange(): start");
    }
    const TimePoint last = parseDatumForPeriod(std::move(end), PeriodBoundary::End, year);
    if (last == notADateTime) {
        throw std::invalid_argument("RuntimeController::datesAndFormatsToDateRange(): end");
    }
    return {first, last};
}

// Each period is compared with those before it, so every pair is tested once and the walk ends at
// the first overlap.
ValidationResult RuntimeController::anyDateRangesOverlap(const IterationState& state, TemplateList fields) const {
    std::vector<DatumBereich> seen;
    bool uncertain = false;
    for (const IdentifierTemplate& field : fields) {
        for (const RtInternalIdentifier& instance : instancesOf(*this, state, field, Reach::Stored)) {
            if (fieldState(instance) != FieldState::Present) {
                continue;
            }
            const DatumBereich period = periodOf(*this, instance);
            // The flag is set before the test and never cleared. A predicate that picked an
            // earlier period without an overlap still weakens the answer, because the comparison
            // rested on that period too.
            uncertain |= hasPredicate(field);
            if (period.overlapsAny(seen)) {
                return trueUnless(uncertain);
            }
            // Stored only after the test, or the period would be compared with itself.
            seen.push_back(period);
        }
    }
    return ValidationResult::False;
}

ValidationResult RuntimeController::dateRangeOverlapsAny(const IterationState& state, TemplateList first,
                                                         TemplateList others) const {
    // Only the first instance of the first template counts as the own period; further templates in
    // that list are not looked at. An empty list throws std::out_of_range.
    const RtInternalIdentifier own = FieldInstanceIterator(firstOf(first), state).firstInstance();
    if (fieldState(own) != FieldState::Present) {
        return ValidationResult::False;
    }
    const DatumBereich period = periodOf(*this, own);
    const auto overlaps = [&](const RtInternalIdentifier& other) {
        // The state is checked first, so periodOf does not run for absent or inapplicable
        // instances.
        return fieldState(other) == FieldState::Present && periodOf(*this, other).overlaps(period);
    };
    for (const IdentifierTemplate& field : others) {
        if (anyInstance(instancesOf(*this, state, field, Reach::Existing), overlaps)) {
            // Only the predicate of the template that supplied the overlap matters here, since
            // nothing is remembered from the templates before it.
            return trueUnless(hasPredicate(field));
        }
    }
    return ValidationResult::False;
}

}  // namespace varnekrules_54_0
