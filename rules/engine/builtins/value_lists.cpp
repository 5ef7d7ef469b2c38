/*
 * Tests the value of a field against fixed lists of numbers or strings and against the categories
 * of its format. The overloads that take a state resolve the template to one instance and pass it
 * to the overload that does the work. A field without a value gives `False` both for "in the list"
 * and for "not in the list", so the two are not opposites. Marks on list members matter too and
 * can weaken or refute an answer.
 */
#include <algorithm>
#include <stdexcept>

#include "rules/engine/builtins/instance_walk.h"
#include "rules/engine/builtins/named_instance.h"
#include "rules/engine/runtime_controller.h"
#include "rules/meta/formats/format_definition_string.h"
#include "rules/values/validation_result.h"

namespace varnekrules_54_0 {

ValidationResult RuntimeController::numberInList(const RtInternalIdentifier& instance, const NumberSet& list) const {
    const std::string& text = textOf(instance);
    if (text.empty()) {
        return ValidationResult::False;
    }
    const ZEBRationalNumber value(text);
    // Searches member by member instead of using `contains`, because an equal member counts only
    // if it is also a certain number.
    return verdict(std::ranges::any_of(
        list, [&](const ZEBRationalNumber& member) { return member == value && isCertainNumber(member); }));
}

ValidationResult RuntimeController::numberNotInList(const RtInternalIdentifier& instance, const NumberSet& list) const {
    const std::string& text = textOf(instance);
    if (text.empty()) {
        return ValidationResult::False;
    }
    const ZEBRationalNumber value(text);
    // An invalid member refutes whatever the field's value is. An uncertain member does not refute
    // even when equal; it only casts doubt on the result. For the value 5 and a list of 3 and an
    // uncertain 5 nothing refutes, but the verdict is given as uncertain.
    const auto refutes = [&](const ZEBRationalNumber& member) {
        return member.isInvalid() || (!member.isUncertain() && member == value);
    };
    return verdict(std::ranges::none_of(list, refutes), std::ranges::any_of(list, &ZEBValue::isUncertain));
}

ValidationResult RuntimeController::stringInList(const RtInternalIdentifier& instance, const StringSet& list) const {
    const ZEBString value = stringOf(instance);
    // The set orders by value alone, so marks on the matching member play no part here.
    return verdict(value.hasValue() && list.contains(value));
}

ValidationResult RuntimeController::stringNotInList(const RtInternalIdentifier& instance, const StringSet& list) const {
    const ZEBString value = stringOf(instance);
    if (!value.hasValue() || list.contains(value)) {
        return ValidationResult::False;
    }
    // Reached only when the value is not among the members. `True` then needs a list without any
    // flagged member, since the real value of a flagged one may be a different text.
    const auto flagged = std::ranges::find_if(list, isFlaggedString);
    return flagged == list.end() ? ValidationResult::True : unknownIf(!flagged->isInvalid());
}

ValidationResult RuntimeController::numberInList(const IterationState& state, const IdentifierTemplate& field,
                                                 const NumberSet& list) const {
    return numberInList(NamedInstance(state, field).get(), list);
}

ValidationResult RuntimeController::numberNotInList(const IterationState& state, const IdentifierTemplate& field,
                                                    const NumberSet& list) const {
    return numberNotInList(NamedInstance(state, field).get(), list);
}

ValidationResult RuntimeController::stringInList(const IterationState& state, const IdentifierTemplate& field,
                                                 const StringSet& list) const {
    return stringInList(NamedInstance(state, field).get(), list);
}

ValidationResult RuntimeController::stringNotInList(const IterationState& state, const IdentifierTemplate& field,
                                                    const StringSet& list) const {
    return stringNotInList(NamedInstance(state, field).get(), list);
}

ValidationResult RuntimeController::valueNotInCategories(const IterationState& state, TemplateList fields,
                                                         std::span<const ZEBString> categories) const {
    std::vector<std::string> categoryTexts;
    // All categories have to be present before the field is even read; a single one that is
    // missing, invalid or uncertain ends the test with `False`.
    for (const ZEBString& category : categories) {
        if (valuePresent(category) == ValidationResult::False) {
            return ValidationResult::False;
        }
        categoryTexts.push_back(category.getText());
    }
    // Only the first template of the list is tested.
    const IdentifierTemplate& field = firstOf(fields);
    const ZEBString value = stringValue(state, field);
    if (valuePresent(value) == ValidationResult::False) {
        return ValidationResult::False;
    }
    // The cast gives null both for a missing format and for one that is not a string format, so
    // both end in the exception. It is thrown only once the categories and the value have proved
    // present.
    const auto* format = dynamic_cast<const FormatDefinitionString*>(meta_.getFormatDefinition(field.getName()));
    if (format == nullptr) {
        throw std::runtime_error("Fehlerhafte Codeerzeugung: Das Feld '" + field.getName() + "' hat keine Kategorien.");
    }
    return verdict(!format->getWerteZuKategorien(categoryTexts).contains(value.getText()));
}

}  // namespace varnekrules_54_0
