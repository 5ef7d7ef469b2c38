/*
 * Answers the comparisons and format checks of rules as a `ValidationResult`. Dates and date
 * ranges are compared by content first, and `withMarks` then adds what their marks mean. The
 * string comparisons check the marks up front and end in `compareTexts`, which knows only plain
 * text. The predefined checks read the store, and only for a field that is present.
 */
#include "rules/base/text/pattern.h"
#include "rules/engine/builtins/named_instance.h"
#include "rules/engine/runtime_controller.h"
#include "rules/meta/formats/format_definition_vordefiniert.h"
#include "rules/values/comparison.h"
#include "rules/values/validation_result.h"

namespace varnekrules_54_0 {

namespace {

/// What the marks of two operands make of a comparison of their contents.
ValidationResult withMarks(bool holds, const ZEBValue& a, const ZEBValue& b) {
    // An invalid operand makes the condition fail under every operator, inequality included.
    // Uncertainty does not change `holds`; it goes to `verdict` separately.
    return verdict(holds && !a.isInvalid() && !b.isInvalid(), a.isUncertain() || b.isUncertain());
}

bool passesAs(std::string_view feldtyp, std::string_view text, IDefdatenSteuernummer* defdaten) {
    constexpr int anyLength = -1;
    const FormatDefinitionVordefiniert format(anyLength, anyLength, feldtyp);
    // Any result other than `Gueltig` counts as not passing.
    return format.pruefeWert(text, defdaten) == PruefErgebnis::Gueltig;
}

}  // namespace

ValidationResult RuntimeController::compareNumbers(ComparisonOperator op, const ZEBRationalNumber& a,
                                                   const ZEBRationalNumber& b) {
    // The operands go on whole, with their marks, so `withMarks` is not applied here.
    return evaluateNumberComparison(op, a, b);
}

ValidationResult RuntimeController::compareDates(ComparisonOperator op, const ZEBDate& a, const ZEBDate& b) {
    return withMarks(evaluateDateComparison(op, a.getTime(), b.getTime()), a, b);
}

ValidationResult RuntimeController::compareDateRanges(ComparisonOperator op, const ZEBDateRange& a,
                                                      const ZEBDateRange& b) {
    return withMarks(evaluateDateRangeComparison(op, a, b), a, b);
}

ValidationResult RuntimeController::compareTexts(ComparisonOperator op, std::string_view a, std::string_view b) {
    return verdict(evaluateStringComparison(op, a, b));
}

ValidationResult RuntimeController::compareStrings(ComparisonOperator op, const ZEBString& a, const ZEBString& b) {
    // A flagged string gives a plain False, whatever the operator, where a date would pass its
    // uncertainty on. `b` is checked here and `a` in the function called.
    return isFlaggedString(b) ? ValidationResult::False : compareStringWithText(op, a, b.getText());
}

ValidationResult RuntimeController::compareStringWithText(ComparisonOperator op, const ZEBString& a,
                                                          std::string_view b) {
    return isFlaggedString(a) ? ValidationResult::False : compareTexts(op, a.getText(), b);
}

ValidationResult RuntimeController::compareTextWithString(ComparisonOperator op, std::string_view a,
                                                          const ZEBString& b) {
    return isFlaggedString(b) ? ValidationResult::False : compareTexts(op, a, b.getText());
}

ValidationResult RuntimeController::matchesPattern(ComparisonOperator op, const ZEBString& text,
                                                   std::string_view pattern) {
    // Every operator except `DoesNotMatch` asks for a match. With `DoesNotMatch`, a text that
    // fails the pattern gives false == false and so holds. A text without a value holds under
    // neither, and its pattern is not looked up.
    const bool shallMatch = op != ComparisonOperator::DoesNotMatch;
    return verdict(text.hasValue() && getCachedPattern(pattern).matches(text.getText()) == shallMatch);
}

ValidationResult RuntimeController::isValidPredefined(const IterationState& state, const IdentifierTemplate& field,
                                                      std::string_view feldtyp) const {
    const NamedInstance instance(state, field);
    // The order matters: the stored value is read only once the field is known to be present.
    return verdict(fieldState(instance.get()) == FieldState::Present &&
                   passesAs(feldtyp, store_.getValue(instance.get()), parameters_.defdaten));
}

ValidationResult RuntimeController::isInvalidPredefined(const IterationState& state, const IdentifierTemplate& field,
                                                        std::string_view feldtyp) const {
    const NamedInstance instance(state, field);
    // Not the negation of `isValidPredefined`: for a field that is not present both answer False,
    // so a rule cannot swap one for a negated other.
    return verdict(fieldState(instance.get()) == FieldState::Present &&
                   !passesAs(feldtyp, store_.getValue(instance.get()), parameters_.defdaten));
}

bool RuntimeController::isCertainNumber(const ZEBRationalNumber& number) {
    return !number.isUncertain() && !number.isInvalid();
}

bool RuntimeController::isFlaggedString(const ZEBString& text) {
    // One mark is enough, so this is the opposite of what `isCertainNumber` asks of a number.
    return text.isUncertain() || text.isInvalid();
}

}  // namespace varnekrules_54_0
