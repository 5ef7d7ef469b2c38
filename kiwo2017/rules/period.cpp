#include <algorithm>

#include "kiwo2017/rules/groups.h"

namespace tavo_kiwo_2017 {
namespace {

using varnekrules_54_0::ComparisonOperator;

/// A code of the field "Zeitraum", and which quarter or month of the year it stands for.
struct Period {
    std::string_view code;
    int number;
};

// "19", the calendar year, is in neither table: in the current year it yields no hint.
constexpr Period quarters[] = {{"41", 1}, {"42", 2}, {"43", 3}, {"44", 4}};
constexpr Period months[] = {{"01", 1}, {"02", 2}, {"03", 3}, {"04", 4},  {"05", 5},  {"06", 6},
                             {"07", 7}, {"08", 8}, {"09", 9}, {"10", 10}, {"11", 11}, {"12", 12}};

/// Compares the day of the run with the period that the return declares.
class DeclaredPeriod {
public:
    bool isGiven(Run run, State at) const {
        return mayHold(run.allFieldsPresent(at, group_)) && mayHold(run.allFieldsPresent(at, jahr_)) &&
               mayHold(run.allFieldsPresent(at, zeitraum_));
    }

    /// The declared year `op` the current one.
    bool yearIs(ComparisonOperator op, Run run, State at) const {
        return mayHold(run.yearOf(run.dateValue(at, jahr_)), op, run.yearOf(run.referenceDate()));
    }

    /// The current quarter or month `op` the declared one.
    bool todayIs(ComparisonOperator op, Run run, State at) const {
        const auto code = run.stringValue(at, zeitraum_);
        const auto anyHolds = [&](std::span<const Period> periods, const Number& current) {
            return std::ranges::any_of(periods, [&](const Period& period) {
                return mayHold(run.compareStringWithText(Equal, code, period.code)) &&
                       mayHold(current, op, Number(period.number));
            });
        };
        const auto today = run.referenceDate();
        return anyHolds(quarters, run.quarterOf(today)) || anyHolds(months, run.monthOf(today));
    }

private:
    IdentifierTemplate group_ = container(lohnsteueranmeldung);
    IdentifierTemplate jahr_ = field("Jahr");
    IdentifierTemplate zeitraum_ = field("Zeitraum");
};

Rule mvk_Kiwo_Zeitraum_Zukunft() {
    const auto condition = [period = DeclaredPeriod()](Run run, State at) {
        return period.isGiven(run, at) &&
               (period.yearIs(Greater, run, at) || (period.yearIs(Equal, run, at) && period.todayIs(Less, run, at)));
    };
    return {{lohnsteueranmeldung, "Kiwo_Zeitraum_Zukunft", "150085077", "Zeitraum",
             "Der angegebene Anmeldezeitraum liegt in der Zukunft. Die Steuern dürfen jedoch nicht für die Zukunft "
             "angemeldet werden. Bitte prüfen Sie Ihre Eingabe.",
             RuleKind::Hinweis},
            condition};
}

Rule mvk_Kiwo_Zeitraum_nicht_beendet() {
    const auto condition = [period = DeclaredPeriod()](Run run, State at) {
        return period.isGiven(run, at) && period.yearIs(Equal, run, at) && period.todayIs(Equal, run, at);
    };
    return {
        {lohnsteueranmeldung, "Kiwo_Zeitraum_nicht_beendet", "150085078", "Zeitraum",
         "Der angegebene Anmeldezeitraum ist noch nicht beendet. Bitte prüfen Sie Ihre Eingabe.", RuleKind::Hinweis},
        condition};
}

}  // namespace

RuleGroup periodRules() {
    return {mvk_Kiwo_Zeitraum_Zukunft(), mvk_Kiwo_Zeitraum_nicht_beendet()};
}

}  // namespace tavo_kiwo_2017
