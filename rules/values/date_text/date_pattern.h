#pragma once

#include <string>
#include <string_view>

#include "rules/values/date/time_point.h"

// A date pattern is made of "dd" and "MM" (two digits), "d" and "M" (one or two), "yyyy", "HH", "mm" and "ss". Every
// other character is a literal, and "'T'" is the literal T.

namespace varnekrules_54_0 {

class CompiledPattern;

/// The first character that is none of "d", "M" and "y", as a view into the pattern; empty when there is none.
std::string_view separatorOf(std::string_view pattern);

/// The literals of a pattern, in order.
std::string datePatternLiterals(std::string_view pattern);
/// One of 'd', 'M', 'y', 'H', 'm' and 's' for each part that a pattern has, in order. A day or month spelt more than
/// once stands where it is first spelt with two digits, if it is: "M-dd-MM" has the day first.
std::string datePatternLetters(std::string_view pattern);

/// A regular expression with one group for each part and each literal; a literal's group takes any character.
/// It is compiled once and lives as long as the process.
const CompiledPattern& datePatternToRegex(std::string_view pattern);

bool hasDayAndMonthOnly(std::string_view pattern);

/// "dd.MM" becomes "d.M".
std::string makeZerosOptional(std::string_view pattern);
/// "d.M" becomes "dd.MM".
std::string makeZerosMandatory(std::string_view pattern);

constexpr std::string_view monthPatternLetters(bool zerosOptional) {
    return zerosOptional ? "M" : "MM";
}

constexpr std::string_view dayPatternLetters(bool zerosOptional) {
    return zerosOptional ? "d" : "dd";
}

/// Day and month get two digits even where the pattern allows one. Not-a-date-time gives the empty text.
std::string formatDate(TimePoint time, std::string_view pattern);

/// Whether the text has a real date at the positions of "dd", "MM" and "yyyy" or "yy". Literals are not compared.
bool isValidDateText(std::string_view text, std::string_view pattern);

}  // namespace varnekrules_54_0
