#pragma once

#include <memory>
#include <string>

#include "rules/meta/meta_interfaces.h"
#include "tavozeb2/data/zeb_erkl_daten.h"

namespace tavo::zeb2 {

/// A read-only view of a block in which every container counts as filled. Block and metadata must outlive it.
class ZEBDatenWrapper : public IDatenblock {
public:
    ZEBDatenWrapper(const ZEBDaten& block, const rules::IMetaDatenartVZApp& meta) : block_(block), meta_(meta) {}

    /// "x" for the path of a container.
    std::string getWert(const rules::IIdentifier& identifier) const override;

    /// Throws `std::runtime_error`.
    void addWert(const rules::IIdentifier& identifier, std::string wert) override;

    std::string getFeldbezeichnung(const rules::IIdentifier& identifier) const override {
        return getWrappedFeldbezeichnung(identifier);
    }
    std::string getWrappedFeldbezeichnung(const rules::IIdentifier& identifier) const {
        return block_.getFeldbezeichnung(identifier);
    }
    std::unique_ptr<rules::IDatenIterator> createIterator() const override { return block_.createIterator(); }
    const std::string& getNutzdatenTicket() const override { return block_.getNutzdatenTicket(); }

private:
    const ZEBDaten& block_;
    const rules::IMetaDatenartVZApp& meta_;
};

/// The same view of a block of declaration data.
class ZEBErklDatenWrapper final : public ZEBDatenWrapper, public IPrivateKennnummern {
public:
    ZEBErklDatenWrapper(const ZEBErklDaten& block, const rules::IMetaDatenartVZApp& meta)
        : ZEBDatenWrapper(block, meta), kennnummern_(block) {}

    std::string getPrivateKennnummer(const rules::IIdentifier& identifier) const override {
        return kennnummern_.getPrivateKennnummer(identifier);
    }

private:
    const IPrivateKennnummern& kennnummern_;
};

/// The view that suits the class of the block.
std::unique_ptr<ZEBDatenWrapper> wrapBlock(const ZEBDaten& block, const rules::IMetaDatenartVZApp& meta);

}  // namespace tavo::zeb2
