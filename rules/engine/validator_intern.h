#pragma once

namespace varnekrules_54_0 {

class MainValidatorController;
struct ValidationParameters;

/// The rule set of a data type. One serves all runs, on any thread; what belongs to a run is in its controller.
class IValidatorIntern {
public:
    virtual ~IValidatorIntern() = default;

    /// Called once per run, after the formal check and before `runRuleGroups`.
    virtual void prepareRun(MainValidatorController& controller) const = 0;
    /// Runs the rules of the parameters' `regelart`.
    virtual void runRuleGroups(MainValidatorController& controller, const ValidationParameters& parameters) const = 0;
};

}  // namespace varnekrules_54_0
