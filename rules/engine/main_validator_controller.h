#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "rules/engine/runtime_controller.h"
#include "rules/values/errors/formale_fehler_constants.h"

namespace varnekrules_54_0 {

class CheckCommand;

/// What the findings of a rule are. Any other number counts as `Info`.
enum class RuleKind { Fehler = 0, Hinweis = 1, Info = 2 };

/// The controller of a validation run: knows which rule is being evaluated, and reports its findings.
/// Fields go by their unique names.
class MainValidatorController final : public RuntimeController {
public:
    /// `command` is the run, which words formal errors.
    MainValidatorController(IErgebnis& ergebnis, FeldWerteSpeicher& store, const ValidationLogger& logger,
                            const ValidationParameters& parameters, const IMetaDataValidierung& meta,
                            const CheckCommand& command)
        : RuntimeController(ergebnis, store, logger, parameters, meta), command_(command) {}

    /// Everything up to the next call is reported for this rule. With `keepUsb` its findings carry the USB numbers of
    /// the input, and otherwise the running numbers. Answers `kind`. `name` is borrowed until the next call.
    RuleKind beginRule(std::string_view name, RuleKind kind, bool keepUsb);

    /// Reports a finding on the field's instance in `state`, with the placeholders of the message resolved.
    void insertRuleResult(std::string_view field, const IterationState& state, std::string_view ruleId,
                          std::string_view message);
    /// Reports, as a finding of the rule's kind, that the rule could not be evaluated.
    void insertEvaluationError(std::string_view field, const IterationState& state, std::string_view ruleId,
                               const std::exception& error);
    /// Reports a finished text.
    void insertResultByKind(std::string_view ruleId, const std::string& text, const RtExternalIdentifier& identifier);
    /// Reports as the formal check would, and marks the instance invalid for the rest of the run.
    void insertFormalError(std::string_view field, const IterationState& state, std::string_view errorKey,
                           RuntimeFormalErrorEnum errorId);

    void reportRuleNotEvaluated(std::string_view reason) const override { logger_.ruleNotEvaluated(ruleName_, reason); }
    void logRuleChecked(std::string_view rule) const { logger_.ruleChecked(rule); }

    /// Asks one of the caller's conditions; never `Unknown`. Throws `ValidatorException` when it is missing or throws.
    ValidationResult evaluateApplicationCondition(std::string_view name, const RtInternalIdentifier& identifier) const;
    [[noreturn]] void throwValidatorException(const std::string& message) const;

    /// Replaces what stands between dollar signs. With F a field's name and T a template in text form:
    ///
    ///     $$                   a dollar sign
    ///     $T$                  the designation of the instance, between dollar signs
    ///     $T.Wert$             its value as given, or the zero of its format
    ///     $T$, T with "->"     what that column of its enumeration holds for its value
    ///     $index(F).Wert$      the key of the state, or else the value of F, as F displays it
    ///     $index(F)->column$   what a column of F's enumeration holds for that key
    ///     $#n$                 index n of the state, 0 being the LfdNummer
    ///     $#n+m$, $#n-m$       the last index of the state plus or minus m, and at least 0
    ///     $#T$                 the last index of the instance, "?" when its key is not found
    ///     $#Usb$               the number by which the user knows the sub-area of the state
    ///     $#LfdNr.AnlageNBez$  the person whom the LfdNummer stands for
    ///
    /// Throws for a placeholder that is malformed or does not fit the state or the metadata.
    std::string resolveMessagePlaceholders(const IterationState& state, std::string_view message) const;
    /// One placeholder, without its dollar signs.
    std::string resolvePlaceholder(std::string_view placeholder, const IterationState& state) const;

private:
    /// The identifier under which a finding names the instance.
    RtExternalIdentifier reportedIdentifier(const RtInternalIdentifier& identifier) const;
    RtExternalIdentifier reportedIdentifier(std::string_view field, const IterationState& state) const;
    [[noreturn]] void failCondition(std::string_view name, std::string_view failure) const;

    std::string numberPlaceholder(std::string_view text, const IterationState& state) const;
    std::string indexPlaceholder(std::string_view text, const IterationState& state) const;
    std::string keyPlaceholder(std::string_view text, const IterationState& state, std::string_view field) const;
    std::string fieldPlaceholder(std::string_view text, const IterationState& state) const;
    std::string keyOf(std::string_view field, const IterationState& state) const;
    std::string valueText(const RtInternalIdentifier& identifier) const;

    const CheckCommand& command_;
    std::string_view ruleName_;
    RuleKind ruleKind_ = RuleKind::Fehler;
    bool keepUsb_ = false;
};

/// Throws a `ValidatorException` that names the data type.
[[noreturn]] void throwValidatorExceptionFor(const IMetaDataValidierung& meta, const std::string& message);

}  // namespace varnekrules_54_0
