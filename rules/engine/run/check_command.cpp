/*
 * Sets up the state that one run shares and passes formal errors on to the result.
 * `runFormalCheck` starts a `FormalCheck` on this object, whose findings come back through the two
 * report methods; both add nothing unless the run's `Regelart` is `Plausibility` or `All`.
 */
#include "rules/engine/run/check_command.h"

#include "rules/engine/run/formal_check.h"
#include "rules/meta/formats/format_fehler.h"
#include "rules/values/date/german_time.h"
#include "rules/values/errors/error_keys.h"

namespace varnekrules_54_0 {

// Members are initialised in the order of their declaration: `options_` reads `parameters_`, and
// `store_` takes both, so that order must be kept. The argument has been moved from by then, which
// is why the later initialisers read `parameters_`.
CheckCommand::CheckCommand(const IValidatorIntern& ruleSet, ValidationParameters parameters,
                           const IMetaDataValidierung& meta, ILogger& logger)
    : ruleSet_(ruleSet),
      meta_(meta),
      logger_(logger),
      parameters_(std::move(parameters)),
      options_(meta.getDezimalTrenner(), parameters_.darstellung, meta.getJahr()),
      store_(meta, parameters_, options_),
      legalChars_(meta.getZeichensatz(), meta.getZeichenfolgen(), meta.isZeichenpruefungAus()),
      reportFormalErrors_(parameters_.regelart == Regelart::Plausibility || parameters_.regelart == Regelart::All) {}

CheckCommand::CheckCommand(const IValidatorIntern& ruleSet, const IMetaDataValidierung& meta, ILogger& logger,
                           const IDaten& daten)
    : CheckCommand(ruleSet, {.referenzZeit = germanLocalNow()}, meta, logger) {
    // The data block must be set before `runFormalCheck`, because the constructor of `FormalCheck`
    // fetches it from the store.
    store_.setDaten(daten);
}

void CheckCommand::runFormalCheck(IErgebnis& ergebnis) {
    if (logger_.isDebugEnabled()) {
        logger_.debug("Starte die formale Pruefung");
    }
    const std::int64_t start = logger_.startTime();
    FormalCheck(*this, ergebnis).run();
    logger_.logElapsed("Die formale Pruefung benoetigt ", start);
}

void CheckCommand::reportFormalError(IErgebnis& ergebnis, const IIdentifier& input, std::string_view errorKey,
                                     std::string_view text) const {
    if (reportFormalErrors_ && logger_.isInfoEnabled()) {
        // The entry names the field itself and shows the text as it is before "<fieldName>" is
        // replaced for the result.
        logger_.info("Feld <" + store_.getDaten().getFeldbezeichnung(input) + "> hat formalen Fehler " +
                     std::string(errorKey) + ": " + std::string(text));
    }
    reportFormalErrorQuietly(ergebnis, input, errorKey, text);
}

void CheckCommand::reportFormalErrorQuietly(IErgebnis& ergebnis, const IIdentifier& input, std::string_view errorKey,
                                            std::string_view text) const {
    if (reportFormalErrors_) {
        ergebnis.addFehler(std::string(formalePruefung), std::string(errorKey), input,
                           ersetzeFeldName(text, store_.getDaten(), input));
    }
}

}  // namespace varnekrules_54_0
