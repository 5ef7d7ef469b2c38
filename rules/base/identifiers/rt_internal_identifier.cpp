/*
 * Builds engine identifiers from external ones or from a flat index list, derives changed copies
 * from them, and orders and hashes them. The deriving methods are const and work on a new object,
 * so the source stays as it was. The ordering and the hash draw on the same fields as operator==,
 * with the suffix left out; a field added to one of them has to be added to the others, or sorted
 * and hashed containers would disagree about duplicates.
 */
#include "rules/base/identifiers/rt_internal_identifier.h"

#include "rules/base/identifiers/fnv_hash.h"
#include "rules/base/text/field_path.h"

namespace varnekrules_54_0 {
namespace {

/// Fills `own` from `other` where it is a wildcard; false when the two contradict each other.
bool complete(int& own, int other) {
    // With anyIndex in own and 3 in other, own becomes 3. With 2 in own and anyIndex in other, own
    // stays 2. With 2 against 3 the result is false.
    if (own == anyIndex) {
        own = other;
    }
    return own == other || other == anyIndex;
}

}  // namespace

RtInternalIdentifier::RtInternalIdentifier(std::string name, std::span<const int> usbAndIndices, std::string suffix,
                                           SemanticIndexSpec semanticIndexSpec)
    : RtInternalIdentifier(std::move(name), subVector(usbAndIndices, 1, usbAndIndices.size()), noUsb, std::move(suffix),
                           std::move(semanticIndexSpec)) {
    // Replaces the noUsb placeholder given to the delegated constructor. An empty list has to be
    // rejected by subVector before this point, because front() does no check.
    usbNr_ = usbAndIndices.front();
}

RtInternalIdentifier::RtInternalIdentifier(std::string name, const IIdentifier& external)
    : RtInternalIdentifier(std::move(name), IndexVector(external.getIndices().begin(), external.getIndices().end()),
                           external.getUsbNr()) {}

RtInternalIdentifier::RtInternalIdentifier(LastingName name, const IIdentifier& external)
    : RtInternalIdentifier(name, IndexVector(external.getIndices().begin(), external.getIndices().end()),
                           external.getUsbNr()) {}

IndexVector RtInternalIdentifier::getUsbAndIndices() const {
    IndexVector result{usbNr_};
    result.insert(result.end(), indices_.begin(), indices_.end());
    return result;
}

RtInternalIdentifier RtInternalIdentifier::withIndexAt(std::size_t position, int index) const {
    RtInternalIdentifier result = *this;
    result.semanticIndexSpec_ = {};
    result.indices_.at(position) = index;
    return result;
}

std::unique_ptr<RtInternalIdentifier> RtInternalIdentifier::clone() const {
    return std::make_unique<RtInternalIdentifier>(*this);
}

std::optional<RtInternalIdentifier> RtInternalIdentifier::containerIdentifier(std::string_view path) const {
    const std::string_view parent = parentPath(path);
    if (parent.empty()) {
        return std::nullopt;
    }
    RtInternalIdentifier container(std::string(parent), indices_, usbNr_);
    // A lone index is kept: {2, 5} becomes {2} for the parent, while {2} stays {2}. Suffix and
    // semantic index are not carried over.
    if (indices_.size() > 1) {
        container.indices_.pop_back();
    }
    return container;
}

std::optional<RtInternalIdentifier> RtInternalIdentifier::completeFrom(const RtInternalIdentifier& other) const {
    RtInternalIdentifier result = *this;
    // The size test comes first because the loop below indexes other by this identifier's levels.
    // Surplus levels in other are ignored: {anyIndex, 2} completed from {5, 2, 7} gives {5, 2}.
    if (other.indices_.size() < indices_.size() || !complete(result.usbNr_, other.usbNr_)) {
        return std::nullopt;
    }
    for (std::size_t level = 0; level < indices_.size(); ++level) {
        if (!complete(result.indices_[level], other.indices_[level])) {
            return std::nullopt;
        }
    }
    return result;
}

bool RtInternalIdentifier::operator<(const RtInternalIdentifier& other) const {
    // The order is not alphabetical: "B" sorts before "AA" because the shorter name goes first.
    if (getName().size() != other.getName().size()) {
        return getName().size() < other.getName().size();
    }
    if (indices_.size() != other.indices_.size()) {
        return indices_.size() < other.indices_.size();
    }
    if (usbNr_ != other.usbNr_) {
        return usbNr_ < other.usbNr_;
    }
    if (indices_ != other.indices_) {
        return indices_ < other.indices_;
    }
    if (!hasSameName(other)) {
        return getName() < other.getName();
    }
    return semanticIndexSpec_ < other.semanticIndexSpec_;
}

std::uint64_t RtInternalIdentifier::hash() const {
    // Hashes the text of the name and does not reuse nameHash_, since std::hash may give other
    // values on another platform.
    std::uint64_t seed = fnv::combine(0, fnv::hash(getName()));
    seed = fnv::combine(seed, hashIndexVector(indices_));
    seed = fnv::combine(seed, fnv::hash(usbNr_));
    return fnv::combine(seed, fnv::hash(semanticIndexSpec_.hash()));
}

}  // namespace varnekrules_54_0
