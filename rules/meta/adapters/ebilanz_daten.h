#pragma once

#include <memory>
#include <set>
#include <string>
#include <utility>

#include "rules/base/data/daten.h"
#include "rules/meta/adapters/ebilanz_identifier.h"

namespace varnekrules_54_0 {

/// The host's data block as the rule runtime sees it, with the substitutes in its names. It takes no values.
class EBilanzDaten final : public IDaten {
public:
    /// Borrows both.
    EBilanzDaten(const IDaten& daten, EBilanzIdentifierCache& cache) : daten_(daten), cache_(cache) {}

    std::string getWert(const IIdentifier& identifier) const override;
    std::string getFeldbezeichnung(const IIdentifier& identifier) const override;
    std::unique_ptr<IDatenIterator> createIterator() const override;
    /// Throws `std::runtime_error`.
    void addWert(const IIdentifier& identifier, std::string wert) override;

    /// The translated identifiers, which belong to the cache unless they were translated already.
    std::set<const IIdentifier*> translateIdentifierSet(const std::set<const IIdentifier*>& identifiers) const;

private:
    const IDaten& daten_;
    EBilanzIdentifierCache& cache_;
};

/// A cursor of the host's data block whose identifiers have the substitutes.
class EBilanzDatenIterator final : public IDatenIterator {
public:
    EBilanzDatenIterator(std::unique_ptr<IDatenIterator> cursor, EBilanzIdentifierCache& cache)
        : cursor_(std::move(cursor)), cache_(cache) {}

    bool hasNext() const override { return cursor_->hasNext(); }
    void next() override { cursor_->next(); }
    const IIdentifier& getIdentifier() const override { return toEBilanzIdentifier(cursor_->getIdentifier(), cache_); }
    std::string getWert() const override { return cursor_->getWert(); }

private:
    std::unique_ptr<IDatenIterator> cursor_;
    EBilanzIdentifierCache& cache_;
};

}  // namespace varnekrules_54_0
