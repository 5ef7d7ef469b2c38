#pragma once

#include "tavozeb2/validation/applikationsbedingungen.h"

namespace tavo::zeb2 {

/// Whether the sender may switch off the rules about the release date even where that is restricted.
bool isPrivilegedManufacturer(const iface::ITransferHeader& header);

/// True while the rules about the release date are to stay active. Only the transfer header decides that.
class CheckFreigabedatumPruefen final : public ZebApplikationsbedingung {
public:
    bool evaluate(const rules::IDaten& daten, const rules::IIdentifier& identifier, rules::IdentifierSet& result,
                  const rules::IdentifierSet& invalidInputs, rules::ILogger& logger) override;
};

}  // namespace tavo::zeb2
