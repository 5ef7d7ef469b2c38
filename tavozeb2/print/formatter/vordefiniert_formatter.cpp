#include "tavozeb2/print/formatter/vordefiniert_formatter.h"

#include <optional>

#include "tavozeb2/diagnostics/log.h"
#include "tavozeb2/print/formatter/filter_digits.h"
#include "util/text/codecs/punycode.h"
#include "util/text/permitted_chars.h"

namespace tavo::print2::businesslogic::formatter {
namespace {

std::optional<std::string> steuernummerText(const DataField& field, const iface::IPrintDaten* daten) {
    return daten != nullptr ? daten->getDefdaten().convertSteuernummer(field.getWert()) : std::nullopt;
}

std::optional<std::string> aktenzeichenText(const DataField& field, const iface::IPrintDaten* daten) {
    auto text = daten != nullptr ? daten->getDefdaten().convertToBescheidEWAz(field.getWert()) : std::nullopt;
    if (!text) {
        zeb2::logError("VordefiniertFormatter: convertToBescheidEWAz fehlgeschlagen bei Feld ", field.getFeldkennung());
    }
    return text;
}

std::optional<std::string> emailText(const DataField& field) {
    auto decoded = util::utf8str::domainToUnicode(field.getWert());
    if (!decoded) {
        zeb2::logError("VordefiniertFormatter: Dekodierung von E-Mail-Addresse \"", field.getWert(), "\" in Feld ",
                       field.getFeldkennung(), " fehlgeschlagen.");
    } else if (!util::utf8str::isPermittedText(*decoded, /*useTable=*/true)) {
        zeb2::logWarning("VordefiniertFormatter: Die E-Mail-Addresse \"", field.getWert(), "\" in Feld ",
                         field.getFeldkennung(),
                         " wird nicht dekodiert gedruckt, weil die dekodierte Zeichenfolge Zeichen ausserhalb von "
                         "VDM-ZulZeich beinhaltet.");
        decoded.reset();
    }
    return decoded;
}

}  // namespace

FormattedValue VordefiniertFormatter::format(const FieldContext& context) const {
    const DataField& field = context.field;
    const std::string& typ = field.getVordefinierterTyp();
    const std::string& wert = field.getWert();
    if (typ.empty()) {
        zeb2::logError("Illegales Feldformat für VordefiniertFormatter: ", field.getFeldkennung());
        return {wert};
    }
    if (typ == "DATUM_MMJJ" || typ == "DATUM_TTMMJJ") {
        return {wert, zeb2::filterDigits(wert)};
    }
    if (typ == "Steuernummer") {
        return {steuernummerText(field, context.daten).value_or(wert), wert};
    }
    if (typ == "EinheitswertAktenzeichen") {
        return {aktenzeichenText(field, context.daten).value_or(wert), wert};
    }
    if (typ == "EMail") {
        return {emailText(field).value_or(wert), wert};
    }
    return DefaultFormatter::format(context);
}

}  // namespace tavo::print2::businesslogic::formatter
