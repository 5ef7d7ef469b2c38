/*
 * Turns the data of a print into named text variables. execute first fetches the data-set service,
 * its block and the global store, and then passes them through the steps one by one. The signature
 * mark and the operating mode go to the global store, where conditions can read them; the other
 * results go to the exports. Both global marks are written only when they are not set yet, so a
 * value from before the fixation wins.
 */
#include "tavozeb2/print/fixations/base_fixation2.h"

#include <optional>

#include "host/api/print/print_exception.h"
#include "host/api/print/split_string.h"
#include "tavozeb2/diagnostics/log.h"
#include "tavozeb2/print/data_item_access.h"
#include "tavozeb2/print/print_variables.h"
#include "util/text/conversions.h"
#include "util/text/strings.h"
#include "util/time/tavo_date.h"

namespace tavo::print2::businesslogic {
namespace {

using zeb2::logDebug;
using zeb2::logError;
using zeb2::logWarning;

// The place that an exception names is fixed, as its text is: a host may match on it.
constexpr const char* sourceFile = "tavozeb2/print/fixations/BaseFixation2";

// Serves twice: as the start of the field names, as in "TavoPrintDebugVariable.1", and as the name
// of the property that holds the variable's name.
constexpr std::string_view debugVariablePrefix = "TavoPrintDebugVariable";

/// The values of `variable::hostBetriebsmodus`.
constexpr int serverMode = 1;
constexpr int clientMode = 2;

// The name and the hint are both exported; isError only decides whether the hint is logged as an
// error too.
struct PrintModeTexts {
    std::string_view name;
    std::string_view hint;
    bool isError = false;
};

// The return after the switch answers for a value that no case lists, so an invalid mode still
// yields texts to export.
constexpr PrintModeTexts textsOf(PrintMode mode) {
    switch (mode) {
        case PrintMode::NotSet: return {"UNKNOWN", "Unbekannter Druckmodus", true};
        case PrintMode::Preview: return {"PREVIEW", "*** Vorschau ***"};
        case PrintMode::Live: return {"LIVE", " "};
        case PrintMode::Debug: return {"DEBUG", "*** Debugversion ***"};
    }
    return {"UNGUELTIG", "Ungueltiger Druckmodus", true};
}

const iface::IControlInfo& controlInfoOf(const iface::IPrintDaten& daten) {
    return daten.getNutzdatenHeader().getControlInfo();
}

// An empty text leaves the variable unset, which differs from setting it to "".
void exportUnlessEmpty(SimplyTypedMap& exports, std::string_view name, std::string_view text) {
    if (!text.empty()) {
        exports.setStringVariable(name, text);
    }
}

// The variable's name comes from the field's property and its value from the field itself: if the
// property `prefix` is "summe" and the Wert is "7", then "summe" is exported as "7". A field
// without the property is logged and skipped.
void exportDebugVariable(const DataField& field, SimplyTypedMap& exports, std::string_view prefix) {
    const AbstractDataItem* item = requireDataItem(field);
    if (item == nullptr) {
        return;
    }
    if (const auto name = item->getProperty(prefix)) {
        exports.setStringVariable(*name, field.getWert());
    } else {
        logError("Bei Feld mit ID >", prefix, "< ist die Eigenschaft >", item->getName(),
                 "< nicht gesetzt.Konnte Wert nicht laden - Feld wird ignoriert");
    }
}

}  // namespace

void BaseFixation2::execute(FormatState& state, const SimplyTypedMap& parameters, SimplyTypedMap& exports) {
    const DataSetServiceTaVoDataImpl* service = getDataSetService(state);
    if (service == nullptr) {
        throw PrintException("DataSetService nicht vorhanden - BaseFixation wird abgebrochen", sourceFile, 99);
    }
    const iface::IPrintDaten* daten = service->getPrintDaten();
    if (daten == nullptr) {
        throw PrintException(
            "Keine Steuerfalldaten vorhanden. Besteht eine TaVoData Anbindung? Klasse nicht funktionsfaehig - "
            "BaseFixation wird abgebrochen",
            sourceFile, 104);
    }
    FormatStateVariables* globals = getVariables(state, VariableScope::Global);
    if (globals == nullptr) {
        throw PrintException("Keine globalen Variablen gefunden - BaseFixation wird abgebrochen", sourceFile, 111);
    }

    // The steps from here on rely on the three checks above: exportTestMarker and the call for the
    // hash code dereference the block without a test of their own.
    exportSignatureState(*globals, daten);
    exportTestMarker(*service, exports);
    exportOperatingMode(state, *globals);
    exportVersionInfo(*daten, *globals, exports);
    exportHashcode(controlInfoOf(*daten).getHashcode(), exports);
    exportTransmissionTime(daten, exports);
    exportFieldVariables(state, parameters, exports, parameter::feldIds, /*optional=*/false);
    exportFieldVariables(state, parameters, exports, parameter::feldIdsOptional, /*optional=*/true);
    exportDebugVariables(state, exports, debugVariablePrefix);
    // The mode is read from the global store at this point, so a change that an earlier step makes
    // there still counts.
    exportPrintMode(readPrintMode(*globals), exports);
    // The variable is set although its text is empty, unlike those that go through
    // exportUnlessEmpty.
    exports.setStringVariable(variable::copyright, "");
}

bool BaseFixation2::isSigned(const iface::IPrintDaten* daten) {
    if (daten == nullptr) {
        logError("Kein Steuerfall übergeben!");
        throw PrintException("Kein Steuerfall übergeben! - Abbruch.", sourceFile, 653);
    }
    logDebug("Steuerfall Versandart: ", controlInfoOf(*daten).getVersandart());
    return controlInfoOf(*daten).isSigniert();
}

void BaseFixation2::exportSignatureState(FormatStateVariables& globals, const iface::IPrintDaten* daten) {
    // The qualified call runs this class's isSigned even when a derived class overrides it. It
    // comes before the look at the preset, so a null block throws even if the mark is set already.
    const bool signiert = BaseFixation2::isSigned(daten);
    if (const auto preset = globals.getStringVariable(variable::istSigniert)) {
        return logDebug("Ausdruck gilt bereits als signiert: ", *preset);
    }
    logDebug("Steuerfall Versandart: ", controlInfoOf(*daten).getVersandart());
    globals.setStringVariable(variable::istSigniert, signiert ? ja : nein);
    logDebug(signiert ? "Ausdruck gilt als signiert" : "Ausdruck gilt als nicht signiert");
}

void BaseFixation2::exportTestMarker(const DataSetServiceTaVoDataImpl& service, SimplyTypedMap& exports) {
    const iface::IControlInfo& info = controlInfoOf(*service.getPrintDaten());
    const std::string& marker = info.getTestmerker();
    exports.setStringVariable(variable::testmerker, marker);
    logDebug("Testmerker: ", marker);
    logDebug("Hersteller: ", info.getHerstellerId());

    // The texts are compared as they stand: an empty marker, "0" and nine zeros mean no test case,
    // while "1" does.
    const bool testfall = !marker.empty() && marker != "0" && marker != "000000000";
    logDebug(testfall ? "Steuerfall ist ein Testfall" : "Steuerfall ist kein Testfall");
    exports.setStringVariable(variable::istTestfall, testfall ? ja : nein);
}

void BaseFixation2::exportOperatingMode(FormatState& state, FormatStateVariables& globals) {
    if (getDataSetService(state) == nullptr) {
        throw PrintException("DataSetService nicht vorhanden - exportOperatingMode wird abgebrochen", sourceFile, 157);
    }
    // With a mode already set, neither onClientMode nor onServerMode is called. A second run on
    // the same store therefore does not repeat the hooks.
    if (globals.hasVariable(variable::betriebsmodus)) {
        return;
    }
    const auto given = globals.getStringVariable(variable::hostBetriebsmodus);
    // A missing host variable counts as client and calls the client hook. That differs from a
    // value that is given but unknown, which is handled below.
    if (!given) {
        logWarning("Betriebsmodus per Variable ", variable::hostBetriebsmodus,
                   " NICHT angegeben - Annahme: Client - Betrieb");
        globals.setStringVariable(variable::betriebsmodus, betriebsmodus::client);
        return onClientMode(globals);
    }

    // Text that is no number becomes 0 and so falls under `unbekannt`: "2" gives client, "abc"
    // gives `unbekannt` with an error in the log and no hook called.
    const int number = util::lexicalCastOrDefault(*given, 0);
    const std::string_view mode = number == serverMode   ? betriebsmodus::server
                                  : number == clientMode ? betriebsmodus::client
                                                         : betriebsmodus::unbekannt;
    globals.setStringVariable(variable::betriebsmodus, mode);
    if (number == serverMode) {
        onServerMode(globals);
    } else if (number == clientMode) {
        onClientMode(globals);
    } else {
        logError("Unbekannter Betriebsmodus von tavoprint: ", number);
    }
    logDebug("TaVoPrint Betriebsmodus: ", mode);
}

void BaseFixation2::exportVersionInfo(const iface::IPrintDaten& daten, const FormatStateVariables& globals,
                                      SimplyTypedMap& exports) {
    exportUnlessEmpty(exports, variable::fusstext, daten.getNutzdatenHeader().getFooterText());

    // With engine "43, 2, 4, 0", plugin "checkKiwo_2017" and plugin version "1, 5, 0, 0" the text
    // ends in "43.2.4/Kiwo_2017 1.5.0".
    const std::string engine = formatVersion(readText(&globals, variable::engineVersion));
    const std::string plugin = stripCheckPrefix(readText(&globals, variable::pluginName));
    const std::string version = formatVersion(readText(&globals, variable::pluginVersion));
    exports.setStringVariable(variable::programmversion,
                              "gedruckt mit TaVo-Print " + engine + '/' + plugin + ' ' + version);
}

std::string BaseFixation2::formatVersion(std::string_view version) {
    // Works from the inside out: "43, 2, 4, 0" loses its last part, "43, 2, 4" becomes "43. 2. 4",
    // and then the blanks go. The cut has to come first, as it looks for a comma and the next step
    // removes them.
    return util::replaceAll(util::replaceAll(util::substringBeforeLast(version, ","), ",", "."), " ", "");
}

std::string BaseFixation2::stripCheckPrefix(std::string_view pluginName) {
    constexpr std::string_view prefix = "check";
    // Only a "check" at the very front is cut; a name without it is returned whole.
    return std::string(pluginName.substr(pluginName.starts_with(prefix) ? prefix.size() : 0));
}

void BaseFixation2::exportHashcode(std::string_view hashcode, SimplyTypedMap& exports) {
    exportUnlessEmpty(exports, variable::hashcode, hashcode);
}

// A null block is an error in the log, an empty stamp only a debug line; both leave the date and
// the time unset.
void BaseFixation2::exportTransmissionTime(const iface::IPrintDaten* daten, SimplyTypedMap& exports) {
    if (daten == nullptr) {
        return logError("Steuerfall ist nicht gesetzt!");
    }
    const std::string& stamp = controlInfoOf(*daten).getTransmissionTime();
    if (stamp.empty()) {
        return logDebug("Uebermittlungszeitpunkt nicht gesetzt!");
    }
    util::TavoDate sent;
    sent.parseCompact(stamp);
    // Both texts come from the one stamp, in forms such as "31.05.2017" and "14:03:59".
    exportUnlessEmpty(exports, variable::uebermittlungsdatum, sent.format("%d.%m.%Y"));
    exportUnlessEmpty(exports, variable::uebermittlungszeit, sent.format("%H:%M:%S"));
}

void BaseFixation2::exportFieldVariables(FormatState& state, const SimplyTypedMap& parameters, SimplyTypedMap& exports,
                                         std::string_view listName, bool optional) {
    const auto list = parameters.getStringVariable(listName);
    if (!list) {
        return;
    }
    // The prefix goes only into the variable's name, not into the path that is looked up: with the
    // prefix "f_" the list "A,B" reads the fields A and B and names them "f_A" and "f_B".
    const std::string prefix = readText(parameters, parameter::prefixFeldvariablen);
    for (const std::string& fieldId : PrintUtil_splitStringX(*list, ',')) {
        exportDataField(state, fieldId, exports, prefix + fieldId, optional, "");
    }
}

// Looks up the service, the block and the store again instead of relying on execute. Where execute
// throws for a missing one, this step logs it and returns.
void BaseFixation2::exportDebugVariables(FormatState& state, SimplyTypedMap& exports, std::string_view prefix) {
    const DataSetServiceTaVoDataImpl* service = getDataSetService(state);
    if (service == nullptr) {
        return;
    }
    if (service->getPrintDaten() == nullptr) {
        return logError(
            "Keine Steuerfalldaten vorhanden. Besteht eine TaVoData Anbindung? Klasse nicht funktionsfaehig!");
    }
    const FormatStateVariables* globals = getVariables(state, VariableScope::Global);
    if (globals == nullptr) {
        return;
    }
    if (readPrintMode(*globals) != PrintMode::Debug) {
        return logDebug(
            "Debug-Variablen wurden nicht gesetzt, da diese Funktionalitaet nur im Druckmodus >DEBUG< moeglich ist!");
    }
    // The count starts at 1 and ends at the first number without a field: with .1, .2 and .4
    // present, .4 is not reached. A field that lacks the property does not end the loop.
    for (int n = 1; const auto field = service->getDataField(std::string(prefix) + '.' + std::to_string(n)); ++n) {
        exportDebugVariable(*field, exports, prefix);
    }
}

// An unset or invalid mode is exported like the others, so its hint can show up in the print as
// well as in the log.
void BaseFixation2::exportPrintMode(PrintMode mode, SimplyTypedMap& exports) {
    const PrintModeTexts texts = textsOf(mode);
    exports.setStringVariable(variable::druckmodus, texts.name);
    exports.setStringVariable(variable::druckmodusHinweis, texts.hint);
    if (texts.isError) {
        logError(texts.hint);
    }
}

}  // namespace tavo::print2::businesslogic
