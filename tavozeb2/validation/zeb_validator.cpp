/*
 * Takes one block through a fixed sequence: reference time, empty groups, application conditions,
 * rules, and then one result code drawn from the counts. A failure in an early stage returns
 * before the later ones run. The memo of container paths and the registered conditions carry over
 * from block to block, while logger, adapters and parameters are made anew in each call.
 */
#include "tavozeb2/validation/zeb_validator.h"

#include <optional>

#include "rules/base/exceptions.h"
#include "rules/values/date/german_time.h"
#include "tavozeb2/adapters/defdaten_steuernummer_impl.h"
#include "tavozeb2/adapters/host_calls.h"
#include "tavozeb2/adapters/zeb_logger_adapter.h"
#include "tavozeb2/diagnostics/log.h"
#include "tavozeb2/validation/check_freigabedatum_pruefen.h"
#include "tavozeb2/validation/empty_contexts.h"
#include "tavozeb2/validation/test_date.h"
#include "tavozeb2/validation/zeb_daten_wrapper.h"

namespace tavo::zeb2 {
namespace {

// The extended flag counts only together with isRegelartVorgabe(); on its own it still yields
// Plausibility.
rules::Regelart regelartOf(const iface::ITransferHeader& header) {
    if (!header.isRegelartVorgabe()) {
        return rules::Regelart::Plausibility;
    }
    return header.isRegelartVorgabeErweitert() ? rules::Regelart::All : rules::Regelart::Period;
}

// Errors outrank hints: 1 error and 5 hints give TAVO_GLOBAL_PRUEF_FEHLER, and the number of hints
// is not logged here.
ResultCode summarize(int fehler, int hinweise) {
    if (fehler > 0) {
        logInfo("Es wurden ", fehler, " Plausibilisierungsfehler gefunden");
        return TAVO_GLOBAL_PRUEF_FEHLER;
    }
    if (hinweise > 0) {
        logInfo("Es wurden ", hinweise, " Hinweise gefunden");
        return TAVO_GLOBAL_HINWEISE;
    }
    logDebug("Beende Validierung: Keine Fehler gefunden");
    return TAVO_OK;
}

}  // namespace

ZebValidator::ZebValidator(const rules::ITZValidator& validator, bool emptyContextCheck)
    : validator_(validator), emptyContextCheck_(emptyContextCheck) {
    logDebug("Pruefung auf leere Kontexte explizit ", emptyContextCheck ? "aktiviert" : "deaktiviert");
    registerCondition("TAVO_DV_Freigabedatum_pruefen", std::make_unique<CheckFreigabedatumPruefen>());
}

ZebValidator::ZebValidator(const rules::ITZValidator& validator)
    : ZebValidator(validator, emptyContextCheckFromSchemaVersion(validator.getMetaDatenartVZApp())) {}

ResultCode ZebValidator::process(const iface::ITransferHeader& header, ZEBDaten& block,
                                 const ProcessingContext& context, iface::IResultCollection& results) {
    ZebLoggerAdapter logger(context.getHost());
    DefdatenSteuernummerImpl defdaten(context.getDefdaten());
    rules::ValidationParameters parameters{.defdaten = &defdaten,
                                           .modus = rules::Modus::Always,
                                           .regelart = regelartOf(header),
                                           .referenzZeit = rules::germanLocalNow()};
    if (const ResultCode code = applyTestDate(context.getHost(), header, parameters.referenzZeit); code != TAVO_OK) {
        return code;
    }

    const rules::IMetaDatenartVZApp& meta = validator_.getMetaDatenartVZApp();
    // With the check off the count is 0, not an empty optional, so the test below catches only a
    // metadata failure.
    const std::optional<int> emptyContexts =
        emptyContextCheck_ ? reportEmptyContexts(block, meta, containerPaths_, results) : 0;
    if (!emptyContexts) {
        return TAVO_GLOBAL_INTERNER_FEHLER;
    }

    // Declared before `ergebnis`, which is handed a reference to it, and so destroyed after it.
    // The rules themselves still get the bare block.
    const std::unique_ptr<IDatenblock> wrapper = emptyContextCheck_ ? wrapBlock(block, meta) : nullptr;
    ZebErgebnisAdapter ergebnis(header, wrapper ? *wrapper : block, meta, results);
    conditions_.initApplikationsbedingungen(header, block, context, ergebnis);
    try {
        passingHostFailures([&] { validator_.checkAll(block, conditions_.getMap(), ergebnis, parameters, logger); });
    } catch (const rules::ValidatorException& error) {
        logError("Aufruf des Validators scheiterte: ", error.what());
        return TAVO_GLOBAL_INTERNER_FEHLER;
    }
    // Comes before the counts are read, so that a failure thrown here leaves the call in place of
    // a result code.
    ergebnis.rethrowHostFailure();
    // Empty groups went straight to `results`, past `ergebnis`, so their count is added here: 0
    // rule errors and 2 empty groups still end as 2 errors.
    return summarize(ergebnis.getAnzahlFehler() + *emptyContexts, ergebnis.getAnzahlHinweise());
}

}  // namespace tavo::zeb2
