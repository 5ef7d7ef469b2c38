/*
 * Rounds numbers and takes absolute values for rules. The overloads that take an instance first
 * read its number through `numberOf` and then hand it to the overload for plain numbers, so the
 * arithmetic stands in one place.
 */
#include "rules/engine/builtins/named_instance.h"
#include "rules/engine/runtime_controller.h"

namespace varnekrules_54_0 {

ZEBRationalNumber RuntimeController::roundDown(const ZEBRationalNumber& number, int places) {
    return number.roundFloor(places);
}

ZEBRationalNumber RuntimeController::roundDown(const RtInternalIdentifier& instance, int places) const {
    return roundDown(numberOf(instance), places);
}

ZEBRationalNumber RuntimeController::roundUp(const ZEBRationalNumber& number, int places) {
    return number.roundCeiling(places);
}

ZEBRationalNumber RuntimeController::roundUp(const RtInternalIdentifier& instance, int places) const {
    return roundUp(numberOf(instance), places);
}

ZEBRationalNumber RuntimeController::roundHalf(const ZEBRationalNumber& number, int places) {
    return number.roundHalf(places);
}

ZEBRationalNumber RuntimeController::roundHalf(const RtInternalIdentifier& instance, int places) const {
    return roundHalf(numberOf(instance), places);
}

ZEBRationalNumber RuntimeController::absOf(const ZEBRationalNumber& number) {
    return number.abs();
}

ZEBRationalNumber RuntimeController::absOf(const RtInternalIdentifier& instance) const {
    return absOf(numberOf(instance));
}

// The `NamedInstance` is a temporary that lives until the end of the return statement, so the
// reference from `get()` holds while `absOf` reads the number. Keeping that reference in a
// variable of its own would leave it dangling.
ZEBRationalNumber RuntimeController::absOf(const IterationState& state, const IdentifierTemplate& field) const {
    return absOf(NamedInstance(state, field).get());
}

}  // namespace varnekrules_54_0
