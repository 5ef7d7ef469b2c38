#pragma once

#include <string>
#include <string_view>

#include <boost/date_time/posix_time/posix_time_io.hpp>

#include "rules/values/date/time_point.h"
#include "rules/values/number/zeb_rational_number.h"

namespace varnekrules_54_0::test {

inline TimePoint at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return {Date(year, month, day), {hour, minute, second}};
}

/// Reads a decimal with its marks, such as "2.5 LS": Invalid, may be Larger, may be Smaller, Empty.
inline ZEBRationalNumber number(std::string_view text) {
    const std::string_view value = text.substr(0, text.find(' '));
    const auto marked = [&](char mark) { return text.find(mark) != std::string_view::npos; };
    return {value == "NaN" ? RationalNumber::NAN_VALUE : RationalNumber(value), marked('I'), marked('L'), marked('S'),
            marked('E')};
}

/// Writes what `number` reads, to six places.
inline std::string show(const ZEBRationalNumber& number) {
    std::string text = number.getValue().toString(6, RoundingMode::TowardZero, '.');
    text.erase(text.find_last_not_of('0') + 1);
    text.erase(text.find_last_not_of('.') + 1);
    const std::string marks = std::string(number.isInvalid() ? "I" : "") + (number.mayBeLarger() ? "L" : "") +
                              (number.mayBeSmaller() ? "S" : "") + (number.hasValue() ? "" : "E");
    return marks.empty() ? text : text + " " + marks;
}

}  // namespace varnekrules_54_0::test
