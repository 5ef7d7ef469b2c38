#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "rules/base/identifiers/identifier.h"
#include "rules/base/identifiers/index_vector.h"
#include "rules/base/identifiers/semantic_index_spec.h"

namespace varnekrules_54_0 {

/// A name that outlives every run, such as a field's unique name or a container's path as the metadata hold them. An
/// identifier that is made with one refers to that text rather than hold a copy of its own, and so do its copies: the
/// text is to outlive them all. A temporary text is refused.
struct LastingName {
    explicit LastingName(const std::string& name) : text(name) {}
    LastingName(std::string&&) = delete;
    LastingName(const std::string&&) = delete;

    const std::string& text;
};

/// A field instance as the engine addresses it: as a rule by the field's unique name, and with at most one level given
/// by key. The suffix selects a column of the field's enumeration; comparisons and the hash ignore it.
class RtInternalIdentifier {
public:
    RtInternalIdentifier(std::string name, IndexVector indices, int usbNr, std::string suffix = {},
                         SemanticIndexSpec semanticIndexSpec = {})
        : usbNr_(usbNr),
          indices_(std::move(indices)),
          ownName_(std::move(name)),
          nameHash_(std::hash<std::string>()(ownName_)),
          semanticIndexSpec_(std::move(semanticIndexSpec)),
          suffix_(std::move(suffix)) {}
    RtInternalIdentifier(LastingName name, IndexVector indices, int usbNr, std::string suffix = {},
                         SemanticIndexSpec semanticIndexSpec = {})
        : usbNr_(usbNr),
          indices_(std::move(indices)),
          lastingName_(&name.text),
          nameHash_(std::hash<std::string>()(name.text)),
          semanticIndexSpec_(std::move(semanticIndexSpec)),
          suffix_(std::move(suffix)) {}
    /// The inverse of `getUsbAndIndices`. Throws `std::invalid_argument` when `usbAndIndices` is empty.
    RtInternalIdentifier(std::string name, std::span<const int> usbAndIndices, std::string suffix,
                         SemanticIndexSpec semanticIndexSpec);
    /// Takes name, indices and USB number as they are.
    explicit RtInternalIdentifier(const IIdentifier& external) : RtInternalIdentifier(external.getName(), external) {}
    /// The same under another name, such as the field's unique name.
    RtInternalIdentifier(std::string name, const IIdentifier& external);
    RtInternalIdentifier(LastingName name, const IIdentifier& external);

    const std::string& getName() const { return lastingName_ != nullptr ? *lastingName_ : ownName_; }
    const IndexVector& getIndices() const { return indices_; }
    int getUsbNr() const { return usbNr_; }
    const SemanticIndexSpec& getSemanticIndexSpec() const { return semanticIndexSpec_; }
    const std::string& getSuffix() const { return suffix_; }
    /// For hash tables within the process: `hash` is the same on every platform, and costs more.
    std::size_t nameHash() const { return nameHash_; }
    /// The USB number followed by the indices.
    IndexVector getUsbAndIndices() const;

    void setUsbNr(int usbNr) { usbNr_ = usbNr; }
    void setIndices(IndexVector indices) { indices_ = std::move(indices); }

    /// A copy whose level at `position` is resolved to `index`, and which therefore has no semantic index.
    RtInternalIdentifier withIndexAt(std::size_t position, int index) const;
    std::unique_ptr<RtInternalIdentifier> clone() const;

    /// The instance of the container that holds this one, given this one's path; nothing at the top level.
    std::optional<RtInternalIdentifier> containerIdentifier(std::string_view path) const;

    /// This identifier with each `anyIndex` filled in from `other`; nothing when the two contradict each other or
    /// `other` has fewer levels. The names are not compared.
    std::optional<RtInternalIdentifier> completeFrom(const RtInternalIdentifier& other) const;

    /// The cheapest difference first.
    bool operator==(const RtInternalIdentifier& other) const {
        return usbNr_ == other.usbNr_ && indices_ == other.indices_ && nameHash_ == other.nameHash_ &&
               hasSameName(other) &&
               (semanticIndexSpec_.isNone() ? other.semanticIndexSpec_.isNone()
                                            : semanticIndexSpec_ == other.semanticIndexSpec_);
    }
    /// Cheapest difference first: the length of the name, the number of indices, the numbers, and only then the name.
    bool operator<(const RtInternalIdentifier& other) const;
    std::uint64_t hash() const;

private:
    /// Two identifiers that refer to the same lasting text need not compare it.
    bool hasSameName(const RtInternalIdentifier& other) const {
        return (lastingName_ != nullptr && lastingName_ == other.lastingName_) || getName() == other.getName();
    }

    int usbNr_;
    IndexVector indices_;
    const std::string* lastingName_ = nullptr;  ///< Null when the identifier holds its own name.
    std::string ownName_;
    std::size_t nameHash_;
    SemanticIndexSpec semanticIndexSpec_;
    std::string suffix_;
};

inline IndexVector usbAndIndices(const RtInternalIdentifier& identifier) {
    return identifier.getUsbAndIndices();
}

/// The USB number and all indices but the Zeile: what the rows of one group instance have in common.
inline IndexVector storeKeyOf(const RtInternalIdentifier& identifier) {
    return sliceIndexVector(identifier.getUsbAndIndices(), 0, identifier.getIndices().size());
}

/// The identifier must have an index.
inline int lastIndexOf(const RtInternalIdentifier& identifier) {
    return identifier.getIndices().back();
}

/// Whether the name is a path, and not a field's unique name.
inline bool isPathName(const RtInternalIdentifier& identifier) {
    return identifier.getName().starts_with('/');
}

}  // namespace varnekrules_54_0

template <>
struct std::hash<varnekrules_54_0::RtInternalIdentifier> {
    std::size_t operator()(const varnekrules_54_0::RtInternalIdentifier& identifier) const { return identifier.hash(); }
};
