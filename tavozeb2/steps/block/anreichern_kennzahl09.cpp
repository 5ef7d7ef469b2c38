#include "tavozeb2/steps/block/anreichern_kennzahl09.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tavozeb2/diagnostics/log.h"
#include "util/text/utf8_strings.h"

namespace tavo::zeb2 {
namespace {

constexpr int otherManufacturerMessage = 89;
/// In characters.
constexpr std::size_t herstellerIdLength = 5;

/// The parts of the long form.
enum Part { HerstellerId, BeraterName, BeraterBezeichnung, Vorwahl, Rufnummer, MandantName, PartCount };

ZEBIdentifier steuerfallFeld(std::string_view path) {
    return {std::string("/Anmeldungssteuern/Steuerfall/").append(path), ZEBIdentifier::Levels::OnePerStep};
}

void fillIfAbsent(ZEBDaten& block, std::string_view path, std::string wert) {
    if (!wert.empty()) {
        block.insertWert(steuerfallFeld(path), std::move(wert));
    }
}

void fillIfAbsentOrEmpty(ZEBDaten& block, std::string_view path, std::string wert) {
    const ZEBIdentifier feld = steuerfallFeld(path);
    if (!wert.empty() && block.getWert(feld).empty()) {
        block.addWert(feld, std::move(wert));
    }
}

void fillFields(ZEBDaten& block, const std::vector<std::string>& parts) {
    fillIfAbsent(block, "Berater/Name", parts[BeraterName]);
    fillIfAbsent(block, "Berater/Bezeichnung", parts[BeraterBezeichnung]);
    fillIfAbsent(block, "Berater/Telefon", parts[Vorwahl] + parts[Rufnummer]);
    fillIfAbsentOrEmpty(block, "Mandant/Name", parts[MandantName]);
}

ResultCode compareHerstellerId(std::string_view kz09Id, std::string_view headerId, const ZEBDaten& block,
                               iface::IResultCollection& results) {
    if (kz09Id == headerId) {
        return TAVO_OK;
    }
    results.addMeldung(block.getNutzdatenTicket(), otherManufacturerMessage,
                       "Die angegebenen Identifikationsnummern des Softwareherstellers in Vorsatz und Kz 09 (Satz2) "
                       "unterscheiden sich.");
    return TAVO_GLOBAL_PRUEF_FEHLER;
}

}  // namespace

ResultCode AnreichernKennzahl09::process(const iface::ITransferHeader& header, ZEBDaten& block,
                                         const ProcessingContext& /*context*/, iface::IResultCollection& results) {
    if (!block.hasWert(kz09_)) {
        logDebug(
            "Feld fuer Kennzahl 09 existiert nicht, es wird davon ausgegangen, dass dies bereits in VarnekRules "
            "geprueft worden ist");
        return TAVO_OK;
    }
    const std::string& headerId = header.getControlInfo().getHerstellerId();
    const std::string wert = block.getWert(kz09_);
    if (util::utf8str::codePointCount(wert) == herstellerIdLength) {
        return compareHerstellerId(wert, headerId, block, results);
    }
    const std::vector<std::string> parts = util::utf8str::split(wert, "*");
    if (parts.size() != PartCount) {
        logError("Feld fuer Kennzahl 09 ist nicht korrekt formatiert");
        return TAVO_OK;
    }
    fillFields(block, parts);
    return compareHerstellerId(parts[HerstellerId], headerId, block, results);
}

}  // namespace tavo::zeb2
