#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>
#include <vector>

#include "kiwo2017/rules/rule.h"

namespace tavo_kiwo_2017 {

// The containers to which rules are attached.
inline constexpr std::string_view anmeldungssteuern = "/Anmeldungssteuern";
inline constexpr std::string_view datenLieferant = "/Anmeldungssteuern/DatenLieferant";
inline constexpr std::string_view steuerfall = "/Anmeldungssteuern/Steuerfall";
inline constexpr std::string_view lohnsteueranmeldung = "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung";

/// Rules in the order in which they run.
using RuleGroup = std::vector<Rule>;

/// Moves the rules of a braced list into a group; the group's own braced constructor would copy each.
template <std::size_t count>
RuleGroup groupOf(Rule (&&rules)[count]) {
    return {std::make_move_iterator(std::begin(rules)), std::make_move_iterator(std::end(rules))};
}

/// The fields that every return must have.
RuleGroup mandatoryRules();
/// Sums, and fields that depend on one another.
RuleGroup plausibilityRules();
/// For each Land, the church-tax boxes that must stay empty.
RuleGroup churchTaxRules();
/// Hints about a period that is not over on the day of the run.
RuleGroup periodRules();

}  // namespace tavo_kiwo_2017
