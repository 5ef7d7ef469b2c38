#include "rules/values/comparison.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace varnekrules_54_0 {
namespace {

using enum ComparisonOperator;

[[noreturn]] void throwCodeGenerationFault(const std::string& fault) {
    throw std::runtime_error("Fehlerhafte Codeerzeugung: " + fault);
}

std::string unknownOperator(ComparisonOperator op) {
    return "Unbekannter Vergleichsoperator <" + std::to_string(static_cast<int>(op)) + ">";
}

std::optional<int> toleranceOf(ComparisonOperator op) {
    switch (op) {
        case DiffersByMoreThan10: return 10;
        case DiffersByMoreThan5: return 5;
        case DiffersByMoreThan2: return 2;
        case DiffersByMoreThan1: return 1;
        default: return std::nullopt;
    }
}

/// Refuses an operator for a type that knows only equality; the two messages call the type by different names.
[[noreturn]] void throwEqualityOnly(ComparisonOperator op, const std::string& type, const std::string& operands) {
    if (op == Greater || op == Less || op == GreaterOrEqual || op == LessOrEqual) {
        throwCodeGenerationFault("Bei " + type + " sind nur die Vergleichsoperatoren '==' und '!=' erlaubt.");
    }
    if (toleranceOf(op)) {
        throwCodeGenerationFault("Aufruf eines ToleranzVergleichs mit " + operands);
    }
    throwCodeGenerationFault(unknownOperator(op) + "\n");
}

ValidationResult staysBelow(const ZEBRationalNumber& lower, const ZEBRationalNumber& upper) {
    return trueUnless(lower.mayBeLarger() || upper.mayBeSmaller());
}

}  // namespace

ValidationResult uncertainOrTrue(const ZEBRationalNumber& a, const ZEBRationalNumber& b) {
    return a < b ? staysBelow(a, b) : staysBelow(b, a);
}

ValidationResult evaluateNumberComparison(ComparisonOperator op, const ZEBRationalNumber& a,
                                          const ZEBRationalNumber& b) {
    constexpr auto fails = ValidationResult::False;
    if (a.isNaN() || b.isNaN() || a.isInvalid() || b.isInvalid()) {
        return fails;
    }
    switch (op) {
        case Greater: return a > b ? staysBelow(b, a) : fails;
        case GreaterOrEqual: return a >= b ? staysBelow(b, a) : fails;
        case Less: return a < b ? staysBelow(a, b) : fails;
        case LessOrEqual: return a <= b ? staysBelow(a, b) : fails;
        case Equal: return a == b ? trueUnless(a.isUncertain() || b.isUncertain()) : fails;
        case NotEqual: return a != b ? uncertainOrTrue(a, b) : fails;
        default: break;
    }
    const std::optional<int> tolerance = toleranceOf(op);
    if (!tolerance) {
        throwCodeGenerationFault(unknownOperator(op));
    }
    return (a.getValue() - b.getValue()).abs() > *tolerance ? uncertainOrTrue(a, b) : fails;
}

bool evaluateDateComparison(ComparisonOperator op, TimePoint a, TimePoint b) {
    if (a == notADateTime || b == notADateTime) {
        return false;
    }
    switch (op) {
        case Greater: return a > b;
        case GreaterOrEqual: return a >= b;
        case Less: return a < b;
        case LessOrEqual: return a <= b;
        case Equal: return a == b;
        case NotEqual: return a != b;
        default: throwCodeGenerationFault(unknownOperator(op) + "\n");
    }
}

bool evaluateDateRangeComparison(ComparisonOperator op, const ZEBDateRange& a, const ZEBDateRange& b) {
    const bool atStart = evaluateDateComparison(op, a.getStart(), b.getStart());
    const bool atEnd = evaluateDateComparison(op, a.getEnd(), b.getEnd());
    switch (op) {
        case Equal: return atStart && atEnd;
        case NotEqual: return atStart || atEnd;
        default: throwEqualityOnly(op, "Date-Ranges", "Date-Ranges");
    }
}

bool evaluateStringComparison(ComparisonOperator op, std::string_view a, std::string_view b) {
    if (a.empty() || b.empty()) {
        return false;
    }
    switch (op) {
        case Equal: return a == b;
        case NotEqual: return a != b;
        default: throwEqualityOnly(op, "Strings", "Stringparametern");
    }
}

}  // namespace varnekrules_54_0
