/*
 * Chooses the rule groups by Regelart and runs them on one controller. Where the mandatory group
 * is chosen, it runs once and first, whether or not the form has data. The other groups run in a
 * loop over the form's instances, and one instance passes through its groups before the next
 * begins. The instance number serves only the timing log, since a rule's evaluate does not take
 * it.
 */
#include "kiwo2017/rules/rule_set.h"

#include <algorithm>
#include <stdexcept>

#include "kiwo2017/metadata/tables.h"

namespace tavo_kiwo_2017 {
namespace {

using varnekrules_54_0::anyIndex;
using varnekrules_54_0::MainValidatorController;
using varnekrules_54_0::Regelart;

void runGroup(const RuleGroup& group, int lfdNummer, MainValidatorController& controller) {
    // A timing asks the host's logger twice for each rule, so it is asked once for the group whether to time at all.
    if (!controller.getValidationLogger().isTraceEnabled()) {
        for (const Rule& rule : group) {
            rule.evaluate(controller);
        }
        return;
    }
    for (const Rule& rule : group) {
        const auto start = controller.startTiming();
        rule.evaluate(controller);
        controller.logRuleTime(rule.label(), lfdNummer, start);
    }
}

/// Runs the groups once for each instance of the form that holds data.
void runPerInstance(std::initializer_list<const RuleGroup*> groups, MainValidatorController& controller) {
    // Only a certain False skips the form; an undecided answer still lets the loop test each
    // number by itself.
    if (!mayHold(controller.hasInstance(formName, anyIndex, anyIndex))) {
        return;
    }
    // Caps the loop at the definition: with a highest index of 3 in the data and a maxIndex of 1,
    // only instance 1 is visited.
    const int last = std::min(controller.maxIndexAtLevel(0), containerDefinitionen[0].maxIndex);
    for (int lfdNummer = 1; lfdNummer <= last; ++lfdNummer) {
        if (mayHold(controller.hasInstance(formName, lfdNummer, anyIndex))) {
            for (const RuleGroup* group : groups) {
                runGroup(*group, lfdNummer, controller);
            }
        }
    }
}

}  // namespace

void R_tavo_kiwo_2017::runRuleGroups(MainValidatorController& controller,
                                     const varnekrules_54_0::ValidationParameters& parameters) const {
    switch (parameters.regelart) {
        case Regelart::Plausibility:
            runGroup(mandatory_, anyIndex, controller);
            return runPerInstance({&plausibility_, &churchTax_}, controller);
        case Regelart::Period: return runPerInstance({&period_}, controller);
        case Regelart::None: return;
        case Regelart::All:
            runGroup(mandatory_, anyIndex, controller);
            return runPerInstance({&plausibility_, &churchTax_, &period_}, controller);
    }
    // Reached only by a value that matches no case, since each case returns.
    throw std::runtime_error("Regelart " + std::to_string(static_cast<int>(parameters.regelart)) +
                             " wird nicht unterstuetzt.");
}

}  // namespace tavo_kiwo_2017
