/*
 * Loads conditions and data into the store, then runs the formal check and, where allowed, the
 * rule groups over that same store. Both stages write to the caller's `ergebnis`. Its error count
 * can keep the rules from starting.
 */
#include "rules/engine/run/validation_command.h"

#include "rules/engine/main_validator_controller.h"

namespace varnekrules_54_0 {

void ValidationCommand::execute(const IDaten& daten, const ApplicationConditions& conditions, IErgebnis& ergebnis) {
    const std::int64_t start = logger_.startTime();
    store_.setApplicationConditions(conditions);
    store_.setDaten(daten);
    runRules(ergebnis);
    logger_.logElapsed("Die Validierung der neuen Schnittstelle benoetigt ", start);
}

void ValidationCommand::runRules(IErgebnis& ergebnis) {
    runFormalCheck(ergebnis);
    if (!continueAfterFormalCheck(ergebnis)) {
        // Ends only this step, so `execute` still logs the elapsed time.
        return;
    }
    MainValidatorController controller(ergebnis, store_, logger_, parameters_, meta_, *this);
    logger_.info("Starte alleRegeln");
    ruleSet_.prepareRun(controller);
    ruleSet_.runRuleGroups(controller, parameters_);
}

bool ValidationCommand::continueAfterFormalCheck(const IErgebnis& ergebnis) const {
    const auto stop = [this](const char* reason) {
        if (logger_.isInfoEnabled()) {
            logger_.info(reason);
        }
        return false;
    };
    if (parameters_.modus == Modus::FormalCheckOnly) {
        return stop("Ende der Plausibilitaetspruefung, da nur formale Pruefung.");
    }
    // The comparison is strict: with a `nonBlockingFormalErrorCount_` of 2, two errors let the
    // rules run and three stop them. Other modes ignore the count.
    if (parameters_.modus == Modus::StopAtFormalErrors && ergebnis.getAnzahlFehler() > nonBlockingFormalErrorCount_) {
        return stop("Ende der Plausibilitaetspruefung, da Fehlern in der formalen Pruefung");
    }
    return true;
}

}  // namespace varnekrules_54_0
