/*
 * Compares, orders and hashes key specifications of the three kinds, handing over to
 * RtInternalIdentifier when the key comes from another field.
 */
#include "rules/base/identifiers/semantic_index_spec.h"

#include "rules/base/identifiers/fnv_hash.h"
#include "rules/base/identifiers/rt_internal_identifier.h"

namespace varnekrules_54_0 {

// Stores its own copy of the identifier, which copies of this spec then share.
SemanticIndexSpec::SemanticIndexSpec(const RtInternalIdentifier& identifier)
    : kind_(Kind::Identifier), identifier_(std::make_shared<RtInternalIdentifier>(identifier)) {}

bool SemanticIndexSpec::operator==(const SemanticIndexSpec& other) const {
    return kind_ == other.kind_ && (isIdentifier() ? *identifier_ == *other.identifier_ : key_ == other.key_);
}

bool SemanticIndexSpec::operator<(const SemanticIndexSpec& other) const {
    // Kinds sort as None, Identifier, Key. Past this test both sides hold the same alternative,
    // and two None specs compare their empty keys.
    if (kind_ != other.kind_) {
        return kind_ < other.kind_;
    }
    return isIdentifier() ? *identifier_ < *other.identifier_ : key_ < other.key_;
}

std::uint64_t SemanticIndexSpec::hash() const {
    if (isNone()) {
        return 0;
    }
    return fnv::combine(0, isKey() ? fnv::hash(key_) : fnv::hash(identifier_->hash()));
}

}  // namespace varnekrules_54_0
