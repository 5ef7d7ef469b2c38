#pragma once

#include "rules/base/identifiers/rt_internal_identifier.h"
#include "rules/engine/store/feld_werte_speicher.h"

// Whether rules may rely on a field instance. `strict` holds a refused value against its containers too.
namespace varnekrules_54_0 {

/// Looks at the identifier as it stands, without resolving its key.
inline bool isNotInvalid(const RtInternalIdentifier& identifier, const FeldWerteSpeicher& store, bool strict) {
    return !store.isInvalidInstance(identifier, strict);
}

inline bool indexFieldValueInvalid(const RtInternalIdentifier& indexField, const FeldWerteSpeicher& store) {
    return store.isIndexFieldValueInvalid(indexField);
}

inline bool hasNotAvailableIndex(const RtInternalIdentifier& identifier) {
    return indexOf(identifier.getIndices(), notAvailableIndex) >= 0;
}

/// False when the instance's value was refused. For an instance that is addressed by key, also when the key comes from
/// a refused value, or is not found while a refused value of the index field might have been it.
bool isValidInstance(const RtInternalIdentifier& identifier, const FeldWerteSpeicher& store, bool strict);

}  // namespace varnekrules_54_0
