/*
 * Answers whether an instance of a form exists, how many there are and whether their numbers have
 * gaps. The store supplies, for each form, a map from sub-area to the set of its numbers, and a
 * null pointer when it has none. Index markers are replaced by real numbers through
 * resolveIndexMarker before a single sub-area is searched. Presence is reported through verdict,
 * while absence and gaps go through unknownIf.
 */
#include <algorithm>
#include <set>

#include "rules/base/text/field_path.h"
#include "rules/engine/builtins/numbering.h"
#include "rules/engine/runtime_controller.h"
#include "rules/values/validation_result.h"

namespace varnekrules_54_0 {

namespace {

/// The LfdNummern of a form in one sub-area; null when there are none.
const std::set<int>* findLfdNummern(const FeldWerteSpeicher& store, std::string_view form, int usb) {
    const auto* subAreas = store.getUsbInstances(form);
    if (subAreas == nullptr) {
        return nullptr;
    }
    const auto subArea = subAreas->find(usb);
    return subArea == subAreas->end() ? nullptr : &subArea->second;
}

}  // namespace

ValidationResult RuntimeController::hasInstance(std::string_view form, int lfdNummer, int usb) const {
    // Shared by all calls, as it is only read. With the empty state beside it, keyLevelIndex is
    // not resolved.
    static const IdentifierTemplate noKeySource;
    return checkHasInstance(form, lfdNummer, usb, IterationState(), noKeySource);
}

ValidationResult RuntimeController::checkHasInstance(std::string_view form, int lfdNummer, int usb,
                                                     const IterationState& state,
                                                     const IdentifierTemplate& keySource) const {
    if (usb == anyIndex) {
        const auto* subAreas = store_.getUsbInstances(form);
        const auto hasNumber = [&](const auto& subArea) { return subArea.second.contains(lfdNummer); };
        // The null check must come first, because the search dereferences the map. With anyIndex
        // for the number as well, it is enough that the form has an entry at all.
        return verdict(subAreas != nullptr && (lfdNummer == anyIndex || std::ranges::any_of(*subAreas, hasNumber)));
    }
    const auto* numbers = findLfdNummern(store_, form, usb);
    return verdict(numbers != nullptr &&
                   (lfdNummer == anyIndex || numbers->contains(resolveIndexMarker(form, lfdNummer, state, keySource))));
}

ValidationResult RuntimeController::instanceMissing(std::string_view form, int lfdNummer, int usb,
                                                    const IdentifierTemplate& keySource) const {
    return checkInstanceMissing(form, lfdNummer, usb, IterationState(), keySource);
}

ValidationResult RuntimeController::checkInstanceMissing(std::string_view form, int lfdNummer, int usb,
                                                         const IterationState& state,
                                                         const IdentifierTemplate& keySource) const {
    // Everything but a plain False ends the check, so an undecided presence is not reported as
    // missing.
    if (checkHasInstance(form, lfdNummer, usb, state, keySource) != ValidationResult::False) {
        return ValidationResult::False;
    }
    const int index = resolveIndexMarker(form, lfdNummer, state, keySource);
    // An instance counts as missing only when the strict check finds it applicable. The index is
    // resolved again because the identifier needs the number and not the marker.
    return unknownIf(isApplicable(RtInternalIdentifier(withLeadingSlash(form), {index}, usb), /*strict=*/true));
}

int RuntimeController::resolveIndexMarker(std::string_view form, int index, const IterationState& state,
                                          const IdentifierTemplate& keySource) const {
    // With an empty state there is no key to look up, and the marker falls through to the end
    // unchanged.
    if (index == keyLevelIndex && !state.isEmpty()) {
        return store_.indexOfTopLevelKey(form, state.getKey());
    }
    if (index == semanticIndex) {
        const SemanticIndexSpec key = keySource.getSemanticIndexTemplate().resolve(state);
        // Without a key in the template, semanticIndex itself is returned, just as an ordinary
        // number is.
        if (!key.isNone()) {
            return store_.indexOfTopLevelKey(form, store_.keyTextOf(key));
        }
    }
    return index;
}

ZEBRationalNumber RuntimeController::instanceCountOfUsb(std::string_view form, int usb) const {
    // The count is a lower bound: the mark says that more instances may turn up, even when it is
    // 0.
    return ZEBRationalNumber(store_.countInstancesOfUsb(form, usb), {.mayBeLarger = true});
}

ZEBRationalNumber RuntimeController::usbCountValue() const {
    return ZEBRationalNumber(store_.getUsbCount(), {.mayBeLarger = true});
}

ValidationResult RuntimeController::usbNumbersNotConsecutive(std::string_view form) const {
    const auto* subAreas = store_.getUsbInstances(form);
    if (subAreas == nullptr) {
        return ValidationResult::False;
    }
    std::set<int> numbers;
    // The map leads from running number to external number, and the gap test works on the external
    // ones. If the form is in the sub-areas with running numbers 1 and 3, and these map to 4 and
    // 6, the set is {4, 6}. Sub-areas without the form are left out.
    for (const auto& [runningNumber, number] : store_.getUsbNummerierung().externalNumberMap()) {
        if (subAreas->contains(runningNumber)) {
            numbers.insert(number);
        }
    }
    // An empty set is settled before areConsecutive is asked and does not count as a gap.
    return unknownIf(!numbers.empty() && !areConsecutive(numbers));
}

ValidationResult RuntimeController::runningNumbersNotConsecutive(std::string_view form, int usb) const {
    const auto* numbers = findLfdNummern(store_, form, usb);
    // A form without numbers in this sub-area has no gap either, and the null check keeps the set
    // from being dereferenced.
    return unknownIf(numbers != nullptr && !areConsecutive(*numbers));
}

}  // namespace varnekrules_54_0
