/*
 * Assembles the processing chain for a wage-tax return out of ready-made steps and hands every
 * call on to it. The constructor puts the steps that look at the request as a whole around a loop,
 * and the loop owns a second chain, built by `blockSteps`, for the single payload. What a payload
 * must contain is taken from the metadata of the validator, so year, version and art follow the
 * rules that are linked in. The order of the `emplace` calls is the order of processing, which
 * makes moving a line a change in behaviour.
 */
#include "tavozeb2/kiwo/kiwo_processing_steps.h"

#include <memory>
#include <string>

#include "rules/meta/getters.h"
#include "tavozeb2/kiwo/lohnsteueranmeldung_fields.h"
#include "tavozeb2/steps/block/anreichern_kennzahl09.h"
#include "tavozeb2/steps/block/check_content.h"
#include "tavozeb2/steps/block/check_eingefuegt_kennzeichen.h"
#include "tavozeb2/steps/block/check_empfaenger.h"
#include "tavozeb2/steps/block/check_ndh_zusatz_info.h"
#include "tavozeb2/steps/block/check_rabe_daten.h"
#include "tavozeb2/steps/block/check_st_nr.h"
#include "tavozeb2/steps/comparisons/compare_bundesland.h"
#include "tavozeb2/steps/comparisons/compare_content.h"
#include "tavozeb2/steps/comparisons/compare_feldwert.h"
#include "tavozeb2/steps/request/anreichern_empfaenger.h"
#include "tavozeb2/steps/request/check_max_num_sammeldaten.h"
#include "tavozeb2/steps/request/check_nutzdaten_tickets.h"
#include "tavozeb2/steps/request/check_print_write_access.h"
#include "tavozeb2/steps/request/check_sammeldaten.h"
#include "tavozeb2/steps/request/loop_nutzdaten.h"
#include "tavozeb2/validation/zeb_validator.h"
#include "util/text/utf8_strings.h"

namespace tavo::kiwo {
namespace {

using zeb2::ZEBDaten;

constexpr int wrongArtMessage = 150;
constexpr int wrongVersionMessage = 170;

/// From this year on a payload's version is the bare year, and its art is not checked.
constexpr int firstYearOfPlainVersions = 2021;

// The payloads of one request are compared by Bundesland, by header version and by the declared
// year. Each comparison carries its own result code, so a mismatch tells which of the three
// differs. The caller takes ownership.
std::unique_ptr<zeb2::NutzdatenComparisons> comparisons() {
    auto all = std::make_unique<zeb2::NutzdatenComparisons>("Kiwo-Sammeldaten-Vergleich");
    all->emplace<zeb2::CompareBundesland>(TAVO_GLOBAL_BUNDESLAENDER_UNEINHEITLICH);
    all->emplace<zeb2::CompareContent>("NutzdatenHeader/@version", &ZEBDaten::getHeaderVersion,
                                       TAVO_GLOBAL_NUTZDATENHEADERVERSIONEN_UNEINHEITLICH);
    all->emplace<zeb2::CompareFeldwert>(anmeldungsFeld("Jahr"), TAVO_GLOBAL_ZEITRAEUME_UNEINHEITLICH);
    return all;
}

/// The checks of the attributes of the payload's root element.
void addVersionAndArtChecks(zeb2::NutzdatenProcessingSteps& steps, const rules::IMetaDatenartVZApp& meta) {
    // Only the digits of the metadata's year count, and at least one is needed, because
    // `std::stoi` throws on an empty text. The text itself is kept as well, since the expected
    // version is built from it.
    const std::string year = util::utf8str::digitsOnly(rules::valueOf(meta, rules::keys::datenart::vz));
    const bool plainVersion = std::stoi(year) >= firstYearOfPlainVersions;
    // For 2020 the expected version is "202001" and the message speaks of "yyyy01"; for 2021 they
    // are "2021" and "yyyy". Both come from this one suffix, so the message cannot drift from the
    // check.
    const std::string suffix = plainVersion ? "" : "01";
    steps.emplace<zeb2::CheckContent>("nutzdatenVersion", &ZEBDaten::getVersion, year + suffix, wrongVersionMessage,
                                      "Element Anmeldungssteuern Attribut version: gueltige Notation: yyyy" + suffix +
                                          ". Das Jahr yyyy muss der Jahresangabe im Steuerfallabschnitt entsprechen.");
    if (!plainVersion) {
        steps.emplace<zeb2::CheckContent>("nutzdatenArt", &ZEBDaten::getArt,
                                          rules::valueOf(meta, rules::keys::datenart::datenart), wrongArtMessage,
                                          "Die im Attribut 'art' des Elements 'Anmeldungssteuern' angegebene "
                                          "Anmeldesteuerart passt nicht zur Datenart im Transferheader.");
    }
}

// Builds the chain that `LoopNutzdaten` owns. The metadata is only a reference obtained from
// `validator`, which is one reason why the validator has to outlive the chain.
std::unique_ptr<zeb2::NutzdatenProcessingSteps> blockSteps(const rules::ITZValidator& validator,
                                                           const zeb2::DataProcessingInfo& info) {
    const rules::IMetaDatenartVZApp& meta = validator.getMetaDatenartVZApp();
    auto steps = std::make_unique<zeb2::NutzdatenProcessingSteps>("");
    steps->emplace<zeb2::CheckNdhZusatzInfo>();
    steps->emplace<zeb2::CheckRabeDaten>(meta, /*rabeErlaubt=*/false, /*testmerkerPruefen=*/false, "");
    addVersionAndArtChecks(*steps, meta);
    steps->emplace<zeb2::CheckContent>("EmpfaengerId", &ZEBDaten::getEmpfaengerId, zeb2::Empfaenger::finanzamtKind,
                                       TAVO_GLOBAL_NUTZDATENHEADER_EMPFAENGER_NICHT_KORREKT);
    steps->emplace<zeb2::CheckStNr>(anmeldungsFeld("Steuernummer"));
    steps->emplace<zeb2::CheckEingefuegtKennzeichen>(meta);
    steps->emplace<zeb2::ZebValidator>(validator, /*emptyContextCheck=*/true);
    // Placed behind the validator, so the rules run before Kz09 is enriched.
    steps->emplace<zeb2::AnreichernKennzahl09>(anmeldungsFeld("Kz09"));
    steps->emplace<zeb2::CheckEmpfaenger>(info);
    return steps;
}

}  // namespace

// The text behind `datenart` is copied into the name of the chain: "Kiwo" becomes
// "Kiwo-Verarbeitung".
KiwoProcessingSteps::KiwoProcessingSteps(const rules::ITZValidator& validator, std::string_view datenart,
                                         const zeb2::DataProcessingInfo& info)
    : steps_(std::string(datenart) + "-Verarbeitung") {
    steps_.emplace<zeb2::CheckMaxNumSammeldaten>(info, TAVO_OK);
    steps_.emplace<zeb2::CheckNutzdatenTickets>();
    steps_.emplace<zeb2::CheckPrintWriteAccess>();
    // The comparison across payloads comes before the loop, so it runs ahead of the checks of any
    // single payload.
    steps_.emplace<zeb2::CheckSammeldaten>(comparisons());
    steps_.emplace<zeb2::LoopNutzdaten>(blockSteps(validator, info));
    steps_.emplace<zeb2::AnreichernEmpfaenger>();
}

}  // namespace tavo::kiwo
