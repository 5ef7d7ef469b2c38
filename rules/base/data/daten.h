#pragma once

#include <memory>
#include <string>

#include "rules/base/identifiers/identifier.h"

namespace varnekrules_54_0 {

/// A cursor over the values of an `IDaten`, which must outlive it. All but `hasNext` need it to stand on a value.
class IDatenIterator {
public:
    virtual ~IDatenIterator() = default;

    /// Whether the cursor stands on a value.
    virtual bool hasNext() const = 0;
    virtual void next() = 0;
    /// Valid until the cursor moves, and no longer. The runtime reads it only while the cursor stands still and copies
    /// what it keeps, so that a block need not hold an identifier for each of its values.
    virtual const IIdentifier& getIdentifier() const = 0;
    virtual std::string getWert() const = 0;
};

/// The field values of one data block.
class IDaten {
public:
    virtual ~IDaten() = default;

    /// The empty text when the instance has no value.
    virtual std::string getWert(const IIdentifier& identifier) const = 0;
    /// What messages call the instance.
    virtual std::string getFeldbezeichnung(const IIdentifier& identifier) const = 0;
    /// A cursor on the first value.
    virtual std::unique_ptr<IDatenIterator> createIterator() const = 0;
    /// A block that takes no values leaves this as it is, and drops them.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): overrides keep the value
    virtual void addWert(const IIdentifier& /*identifier*/, std::string /*wert*/) {}
};

}  // namespace varnekrules_54_0
