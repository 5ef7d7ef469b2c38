#include "tavozeb2/validation/check_freigabedatum_pruefen.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "tavozeb2/diagnostics/log.h"
#include "util/text/conversions.h"
#include "util/text/strings.h"

namespace tavo::zeb2 {
namespace {

// A manufacturer's own id has five digits, so none can be privileged by chance.
constexpr int privilegedManufacturers[] = {100001, 100002};

/// The number that a text begins with, after any white space.
std::optional<int> leadingInteger(std::string_view text) {
    const std::string trimmed = util::trimLeft(text, " \t\n\v\f\r");
    return util::parseInteger<int>(trimmed.substr(0, trimmed.find_first_not_of("0123456789", 1)));
}

}  // namespace

bool isPrivilegedManufacturer(const iface::ITransferHeader& header) {
    const std::string& id = header.getControlInfo().getHerstellerId();
    const std::optional<int> number = leadingInteger(id);
    if (!number) {
        logError("Die Hersteller-ID ", id, " ist nicht numerisch");
        return false;
    }
    return std::ranges::count(privilegedManufacturers, *number) != 0;
}

bool CheckFreigabedatumPruefen::evaluate(const rules::IDaten& /*daten*/, const rules::IIdentifier& /*identifier*/,
                                         rules::IdentifierSet& /*result*/,
                                         const rules::IdentifierSet& /*invalidInputs*/, rules::ILogger& /*logger*/) {
    const iface::ITransferHeader* header = getTransferHeader();
    if (header == nullptr) {
        logError("Kontrolldaten nicht verfuegbar");
        return true;
    }
    if (!header->isFreigabedatumAbschaltungAngefordert()) {
        return true;
    }
    if (!header->isFreigabedatumAbschaltungEingeschraenkt() || isPrivilegedManufacturer(*header)) {
        logInfo("Pruefungen zum Freigabedatum werden deaktiviert");
        return false;
    }
    logWarning("Pruefungen zum Freigabedatum werden nicht deaktiviert");
    return true;
}

}  // namespace tavo::zeb2
