#pragma once

#include <string>
#include <string_view>

#include "host/api/print/format_state_variables.h"
#include "host/api/print/simply_typed_map.h"
#include "host/api/print/variable_names.h"

// The words that the print classes share with each other and with the template.

namespace tavo::print2 {

/// The names of print variables.
namespace variable {
// Set by the host or the template.
inline constexpr std::string_view hostBetriebsmodus = "tavo.betriebsmodus";
inline constexpr std::string_view engineVersion = "tavo.print.tavoPrintVersion";
inline constexpr std::string_view veranlagungszeitraum = "export.meta.veranlagungszeitraum";
inline constexpr std::string_view dokumentTyp = "export.dokument.typ";
inline constexpr std::string_view trueDrucktext = "k_true_drucktext";
inline constexpr std::string_view falseDrucktext = "k_false_drucktext";
inline constexpr std::string_view trueKennzahltext = "k_true_kennzahltext";
inline constexpr std::string_view falseKennzahltext = "k_false_kennzahltext";

// Set by a fixation in the global store.
inline constexpr std::string_view pluginName = "tavo.print.PluginName";
inline constexpr std::string_view pluginVersion = "tavo.print.PluginVersion";
inline constexpr std::string_view betriebsmodus = "export.tavoprint.betriebsmodus";
inline constexpr std::string_view istSigniert = "export.steuerfall.istSigniert";

// Exported by a fixation.
inline constexpr std::string_view anmeldetyp = "export.steuerfall.anmeldetyp";
inline constexpr std::string_view anmeldungszeitraum = "export.anmeldungszeitraum";
inline constexpr std::string_view copyright = "export.meta.copyright";
inline constexpr std::string_view druckmodus = "export.druckmodus";
inline constexpr std::string_view druckmodusHinweis = "export.druckmodus.hinweis";
inline constexpr std::string_view finanzamtname = "export.meta.finanzamtname";
inline constexpr std::string_view fusstext = "export.meta.fusstext";
inline constexpr std::string_view hashcode = "export.hashcode";
inline constexpr std::string_view istTestfall = "export.steuerfall.istTestfall";
inline constexpr std::string_view outputFileName = "tavoprint.output.filename";
inline constexpr std::string_view programmversion = "export.meta.programmversion";
inline constexpr std::string_view steuernamen = "export.steuernamen";
inline constexpr std::string_view steuernummer = "export.steuernummer";
inline constexpr std::string_view testmerker = "datensatz.testmerker";
inline constexpr std::string_view uebermittlungsdatum = "export.meta.datenuebermittlung.datum";
inline constexpr std::string_view uebermittlungszeit = "export.meta.datenuebermittlung.zeit";
inline constexpr std::string_view unterfallart = "export.meta.unterfallart";
}  // namespace variable

/// The names of a fixation's parameters.
namespace parameter {
inline constexpr std::string_view feldIds = "feldvariablen.feldids";
inline constexpr std::string_view feldIdsOptional = "feldvariablen.feldids.optional";
inline constexpr std::string_view prefixFeldvariablen = "prefix.feldvariablen";
inline constexpr std::string_view prefixTelefon = "absender.prefix.telefonnr";
inline constexpr std::string_view prefixEmail = "absender.prefix.email";
inline constexpr std::string_view prefixSteuernummer = "prefix.steuernummer";
inline constexpr std::string_view prefixOrdnungsbegriff = "prefix.ordnungsbegriff";
inline constexpr std::string_view ordnungsbegriffText = "ordnungsbegriff.text.stb_erste_seite_druck";
inline constexpr std::string_view nameOptional = "stpfl.name.optional";
inline constexpr std::string_view nachname1 = "feldid.stpfl1.nachname";
inline constexpr std::string_view vorname1 = "feldid.stpfl1.vorname";
inline constexpr std::string_view nachname2 = "feldid.stpfl2.nachname";
inline constexpr std::string_view vorname2 = "feldid.stpfl2.vorname";
}  // namespace parameter

inline constexpr std::string_view ja = "ja";
inline constexpr std::string_view nein = "nein";

/// The values of `variable::betriebsmodus`.
namespace betriebsmodus {
inline constexpr std::string_view client = "client";
inline constexpr std::string_view server = "server";
inline constexpr std::string_view unbekannt = "unbekannt";
}  // namespace betriebsmodus

/// The values of `variable::unterfallart`.
namespace unterfallart {
inline constexpr std::string_view lohnsteueranmeldung = "64";
/// Those of other declarations.
inline constexpr std::string_view others[] = {"56", "57", "58"};
}  // namespace unterfallart

/// The values of `variable::dokumentTyp`.
namespace dokumenttyp {
inline constexpr std::string_view fzd = "FZD";
inline constexpr std::string_view fzdOMStB = "FZDoMStB";
inline constexpr std::string_view ke = "KE";
inline constexpr std::string_view keEU = "KEeU";

/// These documents print their description sentence by sentence, and show no sub-areas.
constexpr bool hasOwnLayout(std::string_view typ) {
    return typ == fzd || typ == fzdOMStB || typ == keEU;
}
}  // namespace dokumenttyp

/// The empty text when the variable is absent.
inline std::string readText(const SimplyTypedMap& map, std::string_view name) {
    return map.getStringVariable(name).value_or("");
}

/// The empty text when the variable or the store is absent.
inline std::string readText(const FormatStateVariables* store, std::string_view name) {
    return store != nullptr ? store->getStringVariable(name).value_or("") : "";
}

/// May be none of the enumerators.
inline PrintMode readPrintMode(const FormatStateVariables& globals) {
    return static_cast<PrintMode>(globals.getIntVariable(getTAVOPRINT2_CONTEXT_PRINT_MODE()).value_or(0));
}

}  // namespace tavo::print2
