/*
 * Prepares the variables that the printed wage-tax return shows in its head and foot. `execute`
 * first makes sure that there is a data-set service and print data, then lets one `BaseFixation2`
 * do the formatting, while the helpers here supply the XML paths and field values of this data
 * type. Nearly everything ends up in `exports`; only the plug-in's name and version go to the
 * global variables of the state.
 */
#include "tavozeb2/kiwo/kiwo_vorbereitung.h"

#include <string>
#include <string_view>

#include "tavozeb2/diagnostics/log.h"
#include "tavozeb2/kiwo/lohnsteueranmeldung_fields.h"
#include "tavozeb2/print/fixations/base_fixation2.h"
#include "tavozeb2/print/print_variables.h"
#include "util/version.h"

namespace tavo::kiwo {
namespace {

namespace variable = print2::variable;
using print2::FormatState;
using print2::readText;
using print2::SimplyTypedMap;
using print2::businesslogic::BaseFixation2;

constexpr print2::businesslogic::DataSupplierPaths dataSupplierPaths{
    .name = "/Anmeldungssteuern/DatenLieferant/Name",
    .strasse = "/Anmeldungssteuern/DatenLieferant/Strasse",
    .plz = "/Anmeldungssteuern/DatenLieferant/PLZ",
    .ort = "/Anmeldungssteuern/DatenLieferant/Ort",
    .telefon = "/Anmeldungssteuern/DatenLieferant/Telefon",
    .email = "/Anmeldungssteuern/DatenLieferant/Email",
};

// `group` must end with a slash, because the element names are appended directly: ".../Berater/"
// gives ".../Berater/Str". Several elements are abbreviated here ("Str", "HNrZusatz", "GKPLZ"),
// unlike the data supplier's "Strasse", so the two sets of paths cannot be merged.
print2::businesslogic::SenderPaths senderPaths(const std::string& group) {
    return {
        .bezeichnung = group + "Bezeichnung",
        .vorname = group + "Vorname",
        .name = group + "Name",
        .strasse = group + "Str",
        .hausnummer = group + "Hausnummer",
        .hausnummerZusatz = group + "HNrZusatz",
        .plz = group + "PLZ",
        .ort = group + "Ort",
        .land = group + "Land",
        .auslandsPlz = group + "AuslandsPLZ",
        .postfach = group + "Postfach",
        .postfachPlz = group + "PostfachPLZ",
        .postfachOrt = group + "PostfachOrt",
        .grosskundenPlz = group + "GKPLZ",
        .telefon = group + "Telefon",
        .email = group + "Email",
    };
}

/// Without a company, the adviser moves up into its block.
void exportSenders(BaseFixation2& base, FormatState& state, const SimplyTypedMap& parameters, SimplyTypedMap& exports) {
    base.exportDataSupplier(state, parameters, exports,
                            {1, readText(parameters, "absender.datenlieferant.ueberschrift")}, dataSupplierPaths);
    // The result decides the number of the adviser's block: with a company the blocks are 1, 2 and
    // 3, without one the adviser takes 2 and no gap is left. The company therefore has to be
    // exported before the adviser.
    const bool hasCompany =
        base.exportSender(state, parameters, exports, {2, readText(parameters, "absender.unternehmer.ueberschrift")},
                          senderPaths("/Anmeldungssteuern/Steuerfall/Unternehmer/"));
    base.exportSender(state, parameters, exports,
                      {hasCompany ? 3 : 2, readText(parameters, "absender.berater.ueberschrift")},
                      senderPaths("/Anmeldungssteuern/Steuerfall/Berater/"));
}

std::string declarationField(const iface::IPrintDaten& daten, std::string_view name) {
    return daten.getWert(anmeldungsFeld(name));
}

// Year and tax number are read once, as the output file name needs both again. If `exportPeriod`
// throws, the Anmeldetyp is already in `exports`, but tax number and file name are not.
void exportDeclaration(BaseFixation2& base, const iface::IPrintDaten& daten, const SimplyTypedMap& parameters,
                       SimplyTypedMap& exports) {
    const std::string year = declarationField(daten, "Jahr");
    const std::string taxNumber = declarationField(daten, "Steuernummer");
    base.exportUnterfallart(print2::unterfallart::lohnsteueranmeldung, exports);
    exports.setStringVariable(variable::anmeldetyp, print2::unterfallart::lohnsteueranmeldung);
    base.exportPeriod(exports, variable::anmeldungszeitraum, year, declarationField(daten, "Zeitraum"));
    base.exportTaxNumber(daten.getDefdaten(), taxNumber, parameters, exports, variable::steuernummer);
    base.exportOutputFileName(daten.getNutzdatenHeader(), year, taxNumber, exports);
}

}  // namespace

void KiwoVorbereitung::execute(FormatState& state, const SimplyTypedMap& parameters, SimplyTypedMap& exports) {
    const print2::DataSetServiceTaVoDataImpl* service = getDataSetService(state);
    if (service == nullptr) {
        return;
    }
    // Done before the print data is looked up, so name and version are set even when there is no
    // data to print. A missing global scope skips just these two variables.
    if (print2::FormatStateVariables* globals = getVariables(state, print2::VariableScope::Global)) {
        globals->setStringVariable(variable::pluginName, "checkKiwo_2017");
        globals->setStringVariable(variable::pluginVersion, util::productVersion().toString());
    }
    const iface::IPrintDaten* daten = service->getPrintDaten();
    // Has to come before the calls below, since `exportDeclaration` receives `*daten` as a
    // reference.
    if (daten == nullptr) {
        return zeb2::logError("Keine Steuerfalldaten vorhanden. Klasse nicht funktionsfaehig!");
    }

    BaseFixation2 base;
    base.execute(state, parameters, exports);
    base.exportTaxpayerNames(*service, parameters, exports);
    base.exportTaxOfficeName(daten, exports);
    exportSenders(base, state, parameters, exports);
    exportDeclaration(base, *daten, parameters, exports);
}

}  // namespace tavo::kiwo
