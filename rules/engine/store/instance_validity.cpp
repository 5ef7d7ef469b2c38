/*
 * Decides validity by checking, for an instance addressed by key, the key's source, the group's
 * index field and the resolved instance in turn.
 */
#include "rules/engine/store/instance_validity.h"

namespace varnekrules_54_0 {

bool isValidInstance(const RtInternalIdentifier& identifier, const FeldWerteSpeicher& store, bool strict) {
    const SemanticIndexSpec& spec = identifier.getSemanticIndexSpec();
    if (spec.isNone()) {
        return isNotInvalid(identifier, store, strict);
    }
    if (spec.isIdentifier() && !isNotInvalid(*spec.getIdentifier(), store, strict)) {
        return false;
    }
    const RtInternalIdentifier indexField = store.resolveSemanticIndex(store.indexFieldIdentifierOf(identifier));
    if (!isNotInvalid(indexField, store, strict)) {
        return false;
    }
    const RtInternalIdentifier resolved = store.resolveSemanticIndex(identifier);
    // The refused value may have been the missing key. The check ignores the group's own index, so
    // it works although that was not found.
    if (hasNotAvailableIndex(resolved) && indexFieldValueInvalid(indexField, store)) {
        return false;
    }
    return isNotInvalid(resolved, store, strict);
}

}  // namespace varnekrules_54_0
