/*
 * Checks the manufacturer id in Kz09 against the transfer header and, for the long form, writes
 * the other parts into the block. `process` tells the two forms apart by length: five characters
 * are an id alone, and anything else goes through `longFormParts`. The split parts are compared
 * first and then moved into `fillFields`. A missing field or another number of parts is only
 * logged, and the block passes.
 */
#include "tavozeb2/steps/block/anreichern_kennzahl09.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "tavozeb2/diagnostics/log.h"
#include "util/text/utf8_strings.h"

namespace tavo::zeb2 {
namespace {

constexpr int otherManufacturerMessage = 89;
/// In characters.
constexpr std::size_t herstellerIdLength = 5;

/// The parts of the long form.
enum Part { HerstellerId, BeraterName, BeraterBezeichnung, Vorwahl, Rufnummer, MandantName, PartCount };

using Parts = std::array<std::string, PartCount>;

ZEBIdentifier steuerfallFeld(std::string_view path) {
    return {std::string("/Anmeldungssteuern/Steuerfall/").append(path), ZEBIdentifier::Levels::OnePerStep};
}

// An empty part is skipped, so a long form with gaps creates no empty fields.
void fillIfAbsent(ZEBDaten& block, std::string_view path, std::string wert) {
    if (!wert.empty()) {
        block.insertWert(steuerfallFeld(path), std::move(wert));
    }
}

void fillIfAbsentOrEmpty(ZEBDaten& block, std::string_view path, std::string wert) {
    const ZEBIdentifier feld = steuerfallFeld(path);
    // Unlike `fillIfAbsent`, this looks at the present text first, so a field that exists with an
    // empty value is filled too.
    if (!wert.empty() && block.getWert(feld).empty()) {
        block.addWert(feld, std::move(wert));
    }
}

/// The parts of the long form, or nothing when the value has another number of them. They are copies, since the
/// fields that they fill go into the block that holds the value.
std::optional<Parts> longFormParts(std::string_view wert) {
    // Six parts need exactly five asterisks, and empty parts count: "12345*A**030*1234*B" is
    // accepted with an empty designation, while "12345*A" is not.
    if (std::ranges::count(wert, '*') != PartCount - 1) {
        return std::nullopt;
    }
    Parts parts;
    for (std::string& part : parts) {
        // The last part has no asterisk behind it. `find` then answers `npos`, which `min` cuts
        // down to the rest of the text.
        const std::size_t end = std::min(wert.find('*'), wert.size());
        part = wert.substr(0, end);
        // Skips the part and its asterisk. For the last part `end + 1` lies past the end, and
        // `remove_prefix` must not be given more than the size.
        wert.remove_prefix(std::min(end + 1, wert.size()));
    }
    return parts;
}

void fillFields(ZEBDaten& block, Parts&& parts) {
    fillIfAbsent(block, "Berater/Name", std::move(parts[BeraterName]));
    fillIfAbsent(block, "Berater/Bezeichnung", std::move(parts[BeraterBezeichnung]));
    // Joined without a separator: "030" and "1234" become "0301234". The field is skipped only
    // when both are empty.
    fillIfAbsent(block, "Berater/Telefon", parts[Vorwahl] + parts[Rufnummer]);
    fillIfAbsentOrEmpty(block, "Mandant/Name", std::move(parts[MandantName]));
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
    // The dereference relies on the `hasWert` test above. The reference points to text held by the
    // block, so it must not be used after `fillFields` has begun to change the block.
    const std::string& wert = *findText(block.getWerte(), kz09_);
    if (util::utf8str::codePointCount(wert) == herstellerIdLength) {
        return compareHerstellerId(wert, headerId, block, results);
    }
    std::optional<Parts> parts = longFormParts(wert);
    if (!parts) {
        logError("Feld fuer Kennzahl 09 ist nicht korrekt formatiert");
        return TAVO_OK;
    }
    // A wrong id does not stop the filling: the code is kept, the fields are completed, and only
    // then is the mismatch returned.
    const ResultCode code = compareHerstellerId((*parts)[HerstellerId], headerId, block, results);
    fillFields(block, std::move(*parts));
    return code;
}

}  // namespace tavo::zeb2
