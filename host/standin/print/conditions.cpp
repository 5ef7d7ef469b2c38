/*
 * Provides the engine's built-in conditions as an object factory, so that a template creates them
 * by class name just like those of a plug-in. Two of them look up the variable named by their
 * "varname" parameter in the local scope.
 */
#include "host/standin/print/conditions.h"

#include <memory>
#include <optional>
#include <string>

#include "host/api/print/predicate.h"

namespace tavo::standin {
namespace {

using Predicate = print2::formatting::finder::FormatConditionalAssignmentPredicate;

std::optional<std::string> namedVariable(const Predicate& condition, print2::FormatState& state) {
    return state.getVariables(print2::VariableScope::Local)
        ->getStringVariable(condition.getParameter("varname").value_or(""));
}

struct Always final : Predicate {
    bool evaluate(print2::FormatState& /*state*/) const override { return true; }
};

struct IsSet final : Predicate {
    bool evaluate(print2::FormatState& state) const override { return namedVariable(*this, state).has_value(); }
};

struct HasValue final : Predicate {
    bool evaluate(print2::FormatState& state) const override {
        // An unset variable is an empty optional, which equals no string. The condition is
        // therefore false for it even if "varstringwert" is missing.
        return namedVariable(*this, state) == getParameter("varstringwert").value_or("");
    }
};

}  // namespace

const print2::ObjectFactory& builtInConditions() {
    // Built once, on the first call, and shared by all prints after that.
    static const print2::ObjectFactory conditions = [] {
        print2::ObjectFactory factory;
        factory.registerAllocator("Bedingung_istWahr", std::make_unique<print2::ObjectAllocator<Always>>());
        factory.registerAllocator("Bedingung_istGesetzt", std::make_unique<print2::ObjectAllocator<IsSet>>());
        factory.registerAllocator("Bedingung_variablenWert", std::make_unique<print2::ObjectAllocator<HasValue>>());
        return factory;
    }();
    return conditions;
}

}  // namespace tavo::standin
