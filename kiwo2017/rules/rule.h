#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "rules/engine/main_validator_controller.h"

namespace tavo_kiwo_2017 {

// The words in which conditions are written.
using varnekrules_54_0::IdentifierTemplate;
using varnekrules_54_0::RuleKind;
using enum varnekrules_54_0::ComparisonOperator;
using Number = varnekrules_54_0::ZEBRationalNumber;
using Run = const varnekrules_54_0::RuntimeController&;
using State = const varnekrules_54_0::IterationState&;

/// What a rule is called and what it reports.
struct RuleDefinition {
    std::string_view container;  ///< The path of the container to which the rule is attached.
    std::string_view name;
    std::string_view number;
    std::string_view reportedField;  ///< By its unique name.
    std::string_view message;        ///< May hold placeholders such as "$Jahr@-2@1@1@1@1$".
    RuleKind kind = RuleKind::Fehler;
};

/// One rule. It is immutable, so it serves all runs on all threads.
class Rule {
public:
    /// Whether the finding is due in one iteration state.
    using Condition = std::function<bool(Run run, State at)>;

    /// Copies the texts of the definition.
    Rule(const RuleDefinition& definition, Condition condition);

    /// "mvk_" and the rule's name: what the log calls it.
    const std::string& label() const { return label_; }

    /// Reports the finding if the condition is met. A `std::runtime_error` on the way becomes a finding too, and
    /// ends the rule; other exceptions pass.
    void evaluate(varnekrules_54_0::MainValidatorController& controller) const;

private:
    std::string path_;
    std::string label_;
    std::string number_;
    std::string reportedField_;
    std::string message_;
    RuleKind kind_;
    varnekrules_54_0::IterationState instance_;  ///< The first instance of the reported field, the only one checked.
    Condition condition_;
};

// Nothing in this return repeats, so a template names the first instance on every level.

/// A field by its unique name. Throws `std::runtime_error` when the return has none of that name.
IdentifierTemplate field(std::string_view uniqueName);
std::vector<IdentifierTemplate> fields(std::initializer_list<std::string_view> uniqueNames);
IdentifierTemplate container(std::string_view path);

/// A rule reports unless its condition is certainly false. So each part of a condition is reduced to whether it may
/// hold, and the parts are joined with && and ||.
constexpr bool mayHold(varnekrules_54_0::ValidationResult result) {
    return result != varnekrules_54_0::ValidationResult::False;
}

inline bool mayHold(const Number& left, varnekrules_54_0::ComparisonOperator op, const Number& right) {
    return mayHold(varnekrules_54_0::RuntimeController::compareNumbers(op, left, right));
}

}  // namespace tavo_kiwo_2017
