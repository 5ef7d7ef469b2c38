/*
 * Reports the findings of rules and asks the caller's conditions. `beginRule` sets the name, kind
 * and USB numbering that later reports read from the members, so it must come before them. Rule
 * results and evaluation errors each prepare a text and an identifier and then meet in
 * `insertResultByKind`, whereas formal errors ignore the rule's kind and go through the command. A
 * condition that is missing or fails ends in a `ValidatorException` that carries details of the
 * metadata.
 */
#include "rules/engine/main_validator_controller.h"

#include <new>

#include "rules/base/exceptions.h"
#include "rules/base/text/strings.h"
#include "rules/engine/run/check_command.h"
#include "rules/meta/formats/format_fehler.h"

namespace varnekrules_54_0 {
namespace {

/// How a finding of one kind is announced in the log and handed to the receiver.
struct Delivery {
    std::string_view logLine;
    // The type is taken from `addFehler`, so `addHinweis` and `addInfo` must keep the same
    // signature.
    decltype(&IErgebnis::addFehler) add;
};

Delivery deliveryOf(RuleKind kind) {
    switch (kind) {
        case RuleKind::Fehler: return {"Fuege Fehler ein", &IErgebnis::addFehler};
        case RuleKind::Hinweis: return {"Fuege Hinweis ein", &IErgebnis::addHinweis};
        default: return {"Fuege Info ein", &IErgebnis::addInfo};
    }
}

}  // namespace

RuleKind MainValidatorController::beginRule(std::string_view name, RuleKind kind, bool keepUsb) {
    ruleName_ = name;
    ruleKind_ = kind;
    keepUsb_ = keepUsb;
    return kind;
}

void MainValidatorController::insertRuleResult(std::string_view field, const IterationState& state,
                                               std::string_view ruleId, std::string_view message) {
    const std::string text = resolveMessagePlaceholders(state, message);
    insertResultByKind(ruleId, text, reportedIdentifier(field, state));
}

void MainValidatorController::insertEvaluationError(std::string_view field, const IterationState& state,
                                                    std::string_view ruleId, const std::exception& error) {
    std::string text = std::string("Es trat ein Fehler beim Auswerten der Datenprüfung auf: ") + error.what();
    // The assignment happens only on success: when resolving throws, `text` still holds the
    // unresolved message, which is then reported.
    try {
        text = resolveMessagePlaceholders(state, text);
    } catch (const std::bad_alloc&) {
        // `bad_alloc` is itself a `std::exception`, so without this earlier handler the next one
        // would swallow it.
        throw;
    } catch (const std::exception&) {
        // The dollar signs of an exception's text need not mark placeholders; it is reported as it is.
    }
    insertResultByKind(ruleId, text, reportedIdentifier(field, state));
}

void MainValidatorController::insertResultByKind(std::string_view ruleId, const std::string& text,
                                                 const RtExternalIdentifier& identifier) {
    const Delivery delivery = deliveryOf(ruleKind_);
    if (logger_.isDebugEnabled()) {
        logger_.debug(std::string(delivery.logLine));
    }
    (ergebnis_.*delivery.add)(std::string(ruleName_), std::string(ruleId), identifier, text);
    logger_.ruleFires(ruleName_, identifier, store_.getDaten());
}

void MainValidatorController::insertFormalError(std::string_view field, const IterationState& state,
                                                std::string_view errorKey, RuntimeFormalErrorEnum errorId) {
    const RtInternalIdentifier identifier = makeInternalIdentifier(std::string(field), state);
    const RtExternalIdentifier external = store_.toExternalIdentifier(identifier);
    const std::string& value = store_.getValueAsGiven(identifier);

    std::string text = errorId == RuntimeFormalErrorEnum::MandatoryField ? meta_.getPflichtfeldText(field)
                                                                         : formalerFehlerText(errorId);
    // This token contains "<fieldName>", which the command later replaces with the designation, so
    // it has to be resolved first or it would no longer match.
    text = replaceAll(text, "$<fieldName>.Value$", value);
    text = ersetzeFeldPlatzhalter(text, store_.getDaten(), external, value);

    command_.reportFormalError(ergebnis_, external, errorKey, text);
    // Comes last because `value` may refer into the store and the text above is built from it.
    store_.markInvalidValue(identifier);
}

RtExternalIdentifier MainValidatorController::reportedIdentifier(const RtInternalIdentifier& identifier) const {
    // The external form has the input's USB number. Unless the rule keeps it, the running number
    // overwrites it: an instance given as USB 7 and numbered 2 is then reported as 2.
    RtExternalIdentifier external = store_.toExternalIdentifier(identifier);
    if (!keepUsb_) {
        external.setUsbNr(identifier.getUsbNr());
    }
    return external;
}

RtExternalIdentifier MainValidatorController::reportedIdentifier(std::string_view field,
                                                                 const IterationState& state) const {
    return reportedIdentifier(makeInternalIdentifier(std::string(field), state));
}

ValidationResult MainValidatorController::evaluateApplicationCondition(std::string_view name,
                                                                       const RtInternalIdentifier& identifier) const {
    const RtExternalIdentifier external = store_.toExternalIdentifier(identifier);
    IApplikationsBed* condition = store_.getApplicationCondition(name);
    // A missing condition is thrown without an error entry in the log, unlike one that fails in
    // `failCondition`.
    if (condition == nullptr) {
        throwValidatorException("Applikationsbedingung '" + std::string(name) + "' für Regel '" +
                                std::string(ruleName_) + "' fehlt");
    }
    const IdentifierSet invalidInputs = store_.collectInvalidInputs();
    // Only the boolean answer counts; whatever the condition leaves in this set is dropped.
    IdentifierSet result;
    try {
        const bool holds = condition->evaluate(store_.getDaten(), external, result, invalidInputs, logger_.getLogger());
        return holds ? ValidationResult::True : ValidationResult::False;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& error) {
        // An exception thrown from a handler leaves the whole try statement, so the catch-all
        // below does not see the one that `failCondition` raises.
        failCondition(name, std::string("wirft Exception: '") + error.what() + "'.");
    } catch (const CallerFailure&) {
        // Passed on unchanged. Without its own handler it would reach the catch-all and turn into
        // a `ValidatorException`.
        throw;
    } catch (...) {
        failCondition(name, "wirft unbekannte Exception");
    }
}

// Logs before it throws, so the failure is on record even if a caller handles the exception.
void MainValidatorController::failCondition(std::string_view name, std::string_view failure) const {
    const std::string message = "Applikationsbedingung '" + std::string(name) + "' in Regel '" +
                                std::string(ruleName_) + "' " + std::string(failure);
    if (logger_.isErrorEnabled()) {
        logger_.error(message);
    }
    throwValidatorException(message);
}

void MainValidatorController::throwValidatorException(const std::string& message) const {
    throwValidatorExceptionFor(meta_, message);
}

void throwValidatorExceptionFor(const IMetaDataValidierung& meta, const std::string& message) {
    throw ValidatorException(meta.getAnwendung(), meta.getAppVersion(), meta.getDatenart(), message);
}

}  // namespace varnekrules_54_0
