#pragma once

#include "kiwo2017/rules/groups.h"
#include "rules/engine/validator_intern.h"

namespace tavo_kiwo_2017 {

/// The rules of the 2017 wage-tax return, and which of them run for which Regelart.
class R_tavo_kiwo_2017 final : public varnekrules_54_0::IValidatorIntern {
public:
    void prepareRun(varnekrules_54_0::MainValidatorController& /*controller*/) const override {}
    /// Throws `std::runtime_error` for an unknown Regelart.
    void runRuleGroups(varnekrules_54_0::MainValidatorController& controller,
                       const varnekrules_54_0::ValidationParameters& parameters) const override;

private:
    RuleGroup mandatory_ = mandatoryRules();
    RuleGroup plausibility_ = plausibilityRules();
    RuleGroup churchTax_ = churchTaxRules();
    RuleGroup period_ = periodRules();
};

}  // namespace tavo_kiwo_2017
