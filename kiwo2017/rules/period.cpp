#include <algorithm>
#include <span>

#include "kiwo2017/rules/groups.h"

namespace tavo_kiwo_2017 {
namespace {

using varnekrules_54_0::ComparisonOperator;
using varnekrules_54_0::RuntimeController;

/// A code of the field "Zeitraum", and the quarter or month of the year that it stands for.
struct Period {
    std::string_view code;
    Number (*partOf)(const varnekrules_54_0::ZEBDate&);  ///< Its quarter or its month.
    int number;
};

constexpr auto quarter = &RuntimeController::quarterOf;
constexpr auto month = &RuntimeController::monthOf;

// The codes that each rule tries, in its order. "19", the calendar year, is in neither list, and in the year of the
// run "01" and "41" have always begun.
constexpr Period laterInTheYear[] = {
    {"42", quarter, 2}, {"43", quarter, 3}, {"44", quarter, 4}, {"02", month, 2},  {"03", month, 3},
    {"04", month, 4},   {"05", month, 5},   {"06", month, 6},   {"07", month, 7},  {"08", month, 8},
    {"09", month, 9},   {"10", month, 10},  {"11", month, 11},  {"12", month, 12},
};
constexpr Period partsOfTheYear[] = {
    {"41", quarter, 1}, {"42", quarter, 2}, {"43", quarter, 3}, {"44", quarter, 4}, {"01", month, 1}, {"02", month, 2},
    {"03", month, 3},   {"04", month, 4},   {"05", month, 5},   {"06", month, 6},   {"07", month, 7}, {"08", month, 8},
    {"09", month, 9},   {"10", month, 10},  {"11", month, 11},  {"12", month, 12},
};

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

    /// The declared period is one of `periods`, and the current quarter or month is `op` its own.
    bool todayIs(ComparisonOperator op, std::span<const Period> periods, Run run, State at) const {
        return std::ranges::any_of(periods, [&](const Period& period) {
            return mayHold(run.compareStringWithText(Equal, run.stringValue(at, zeitraum_), period.code)) &&
                   mayHold(period.partOf(run.referenceDate()), op, Number(period.number));
        });
    }

private:
    IdentifierTemplate group_ = container(lohnsteueranmeldung);
    IdentifierTemplate jahr_ = field("Jahr");
    IdentifierTemplate zeitraum_ = field("Zeitraum");
};

Rule mvk_Kiwo_Zeitraum_Zukunft() {
    const auto condition = [period = DeclaredPeriod()](Run run, State at) {
        return period.isGiven(run, at) &&
               (period.yearIs(Greater, run, at) ||
                (period.yearIs(Equal, run, at) && period.todayIs(Less, laterInTheYear, run, at)));
    };
    return {{lohnsteueranmeldung, "Kiwo_Zeitraum_Zukunft", "150085077", "Zeitraum",
             "Der angegebene Anmeldezeitraum liegt in der Zukunft. Die Steuern dürfen jedoch nicht für die Zukunft "
             "angemeldet werden. Bitte prüfen Sie Ihre Eingabe.",
             RuleKind::Hinweis},
            condition};
}

Rule mvk_Kiwo_Zeitraum_nicht_beendet() {
    const auto condition = [period = DeclaredPeriod()](Run run, State at) {
        return period.isGiven(run, at) && period.yearIs(Equal, run, at) &&
               period.todayIs(Equal, partsOfTheYear, run, at);
    };
    return {
        {lohnsteueranmeldung, "Kiwo_Zeitraum_nicht_beendet", "150085078", "Zeitraum",
         "Der angegebene Anmeldezeitraum ist noch nicht beendet. Bitte prüfen Sie Ihre Eingabe.", RuleKind::Hinweis},
        condition};
}

}  // namespace

RuleGroup periodRules() {
    return groupOf({mvk_Kiwo_Zeitraum_Zukunft(), mvk_Kiwo_Zeitraum_nicht_beendet()});
}

}  // namespace tavo_kiwo_2017
