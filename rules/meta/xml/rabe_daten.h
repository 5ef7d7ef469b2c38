#pragma once

#include <memory>
#include <string>

namespace varnekrules_54_0 {

class IIdentifier;

/// A cursor over the reference ids of one `IRabeDaten`, which must outlive it.
class IRabeDatenIterator {
public:
    virtual ~IRabeDatenIterator() = default;

    /// True while the cursor stands on a reference id.
    virtual bool hasNext() const = 0;
    virtual void next() = 0;
    /// As `IDatenIterator::getIdentifier`: valid until the cursor moves, and no longer.
    virtual const IIdentifier& getIdentifier() const = 0;
    virtual std::string getReferenzId() const = 0;
};

/// The RABE data of one payload: two ids for the whole, and a reference id for each value that has one.
class IRabeDaten {
public:
    virtual ~IRabeDaten() = default;

    /// Empty when the field instance has none.
    virtual std::string getReferenzId(const IIdentifier& identifier) const = 0;
    virtual void addReferenzId(const IIdentifier& identifier, std::string referenzId) = 0;

    virtual std::string getRabeId() const = 0;
    virtual void setRabeId(std::string rabeId) = 0;

    virtual std::string getVerifikationsId() const = 0;
    virtual void setVerifikationsId(std::string verifikationsId) = 0;

    virtual std::unique_ptr<IRabeDatenIterator> createIterator() const = 0;
};

}  // namespace varnekrules_54_0
