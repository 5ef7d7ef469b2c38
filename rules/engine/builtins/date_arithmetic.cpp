/*
 * Reads parts of dates, shifts dates, measures the distance between two of them and builds new
 * ones from numbers. Parts and distances are left to datePart and dateDifference, with the
 * calendar field as the only difference between the methods. Shifts go through moved, which turns
 * a result outside the calendar into a date without a value. Dates built from numbers end in
 * mergeDateMarks, so marks on the operands reach the result even when no time point could be made.
 */
#include <algorithm>
#include <stdexcept>

#include "rules/engine/runtime_controller.h"
#include "rules/values/date/calendar.h"

namespace varnekrules_54_0 {

namespace {

/// The date's marks on another time point.
ZEBDate withTime(const ZEBDate& date, TimePoint time) {
    return ZEBDate(time, date.isUncertain(), date.isInvalid());
}

/// The operands come from fields, so a move out of the calendar must not end the run.
ZEBDate moved(const ZEBDate& date, const ZEBRationalNumber& amount, CalendarField field) {
    // Only std::out_of_range is answered here; any other exception from the constructor reaches
    // the caller.
    try {
        return {date, amount, field};
    } catch (const std::out_of_range&) {
        // The result has no time point, and it is uncertain as soon as one of the two operands is.
        return ZEBDate(notADateTime, date.isUncertain() || amount.isUncertain());
    }
}

/// Computed exactly, so that no huge part can wrap or be clipped into a year of the calendar.
int fullYear(const ZEBRationalNumber& century, const ZEBRationalNumber& yearOfCentury) {
    // Each part loses its fraction before the two are combined. A century of 19.9 and a year of
    // 87.5 give 19 * 100 + 87 = 1987; rounding only the sum would give 1990 + 87.5, so 2077.
    const auto whole = [](const ZEBRationalNumber& part) { return part.getValue().round(0, RoundingMode::TowardZero); };
    // The sum stays a RationalNumber until the last step, and only the finished year is turned
    // into an int. Century 20 and year 5 give 2005.
    return (whole(century) * RationalNumber(100) + whole(yearOfCentury)).getInt();
}

}  // namespace

ZEBRationalNumber RuntimeController::yearOf(const ZEBDate& date) {
    return datePart(date, CalendarField::Year);
}

ZEBRationalNumber RuntimeController::quarterOf(const ZEBDate& date) {
    const ZEBRationalNumber month = monthOf(date);
    // Integer division groups the months by three: 1 gives 3 / 3 = 1, 3 gives 5 / 3 = 1, 4 gives 6
    // / 3 = 2 and 12 gives 14 / 3 = 4. A month that reads as 0 gives 2 / 3 = 0, which is no
    // quarter. The month's marks are passed on, as they would otherwise be lost with the new
    // number.
    return ZEBRationalNumber((month.getInt() + 2) / 3, month.getMarks());
}

ZEBRationalNumber RuntimeController::monthOf(const ZEBDate& date) {
    return datePart(date, CalendarField::Month);
}

ZEBRationalNumber RuntimeController::dayOf(const ZEBDate& date) {
    return datePart(date, CalendarField::Day);
}

ZEBRationalNumber RuntimeController::hourOf(const ZEBDate& date) {
    return datePart(date, CalendarField::Hour);
}

ZEBRationalNumber RuntimeController::minuteOf(const ZEBDate& date) {
    return datePart(date, CalendarField::Minute);
}

ZEBRationalNumber RuntimeController::secondOf(const ZEBDate& date) {
    return datePart(date, CalendarField::Second);
}

ZEBDate RuntimeController::dateOnly(const ZEBDate& date) {
    // A date without a value is returned as it is, marks included, because there is no day to take
    // from it. Otherwise the time point is rebuilt from the day alone, which drops the clock part.
    return date.hasValue() ? withTime(date, TimePoint(date.getTime().date())) : date;
}

ZEBDate RuntimeController::timeOfDay(const ZEBDate& date) {
    // Without a time point there is no clock to read, so the date goes back with its marks
    // unchanged.
    if (!date.hasValue()) {
        return date;
    }
    const auto clock = date.getTime().time_of_day();
    // Only hours, minutes and seconds are handed over, so the result no longer depends on the day
    // of the date, and fractions of a second are dropped.
    return withTime(date, makeTime(clock.hours(), clock.minutes(), clock.seconds()));
}

ZEBDate RuntimeController::datePlusYears(const ZEBDate& date, const ZEBRationalNumber& amount) {
    return moved(date, amount, CalendarField::Year);
}

ZEBDate RuntimeController::datePlusMonths(const ZEBDate& date, const ZEBRationalNumber& amount) {
    return moved(date, amount, CalendarField::Month);
}

ZEBDate RuntimeController::datePlusDays(const ZEBDate& date, const ZEBRationalNumber& amount) {
    return moved(date, amount, CalendarField::Day);
}

ZEBDate RuntimeController::datePlusHours(const ZEBDate& date, const ZEBRationalNumber& amount) {
    return moved(date, amount, CalendarField::Hour);
}

ZEBDate RuntimeController::datePlusMinutes(const ZEBDate& date, const ZEBRationalNumber& amount) {
    return moved(date, amount, CalendarField::Minute);
}

ZEBDate RuntimeController::datePlusSeconds(const ZEBDate& date, const ZEBRationalNumber& amount) {
    return moved(date, amount, CalendarField::Second);
}

ZEBRationalNumber RuntimeController::yearsBetween(const ZEBDate& from, const ZEBDate& to) {
    return dateDifference(from, to, CalendarField::Year);
}

ZEBRationalNumber RuntimeController::monthsBetween(const ZEBDate& from, const ZEBDate& to) {
    return dateDifference(from, to, CalendarField::Month);
}

ZEBRationalNumber RuntimeController::daysBetween(const ZEBDate& from, const ZEBDate& to) {
    return dateDifference(from, to, CalendarField::Day);
}

ZEBRationalNumber RuntimeController::hoursBetween(const ZEBDate& from, const ZEBDate& to) {
    return dateDifference(from, to, CalendarField::Hour);
}

ZEBRationalNumber RuntimeController::minutesBetween(const ZEBDate& from, const ZEBDate& to) {
    return dateDifference(from, to, CalendarField::Minute);
}

ZEBRationalNumber RuntimeController::secondsBetween(const ZEBDate& from, const ZEBDate& to) {
    return dateDifference(from, to, CalendarField::Second);
}

ZEBDate RuntimeController::dateWithTime(const ZEBDate& date, const ZEBDate& time) {
    // One invalid operand decides the result, whatever the other one holds; the two are combined
    // only when neither is invalid.
    if (date.isInvalid() || time.isInvalid()) {
        return ZEBDate::INVALID;
    }
    // Uncertainty of either operand is enough to make the combined date uncertain.
    return ZEBDate(combineDateAndTime(date.getTime(), time.getTime()), date.isUncertain() || time.isUncertain());
}

ZEBDate RuntimeController::dateOfDayMonthYear(const ZEBRationalNumber& day, const ZEBRationalNumber& month,
                                              const ZEBRationalNumber& year) {
    // A 0 in any of the three parts means that there is no date to build, so makeDate is not
    // called. Day 31, month 0 and year 2020 give a date without a value, and its marks still tell
    // whether a part was uncertain or invalid.
    const bool given = day.getInt() != 0 && month.getInt() != 0 && year.getInt() != 0;
    const TimePoint time = given ? makeDate(day.getInt(), month.getInt(), year.getInt()) : notADateTime;
    return mergeDateMarks(time, {day, month, year});
}

ZEBDate RuntimeController::dateOfDayMonthCenturyYear(const ZEBRationalNumber& day, const ZEBRationalNumber& month,
                                                     const ZEBRationalNumber& century,
                                                     const ZEBRationalNumber& yearOfCentury) {
    // An absent field reads as 0, which only the year of the century can really be.
    const bool given =
        day.getInt() != 0 && month.getInt() != 0 && century.getInt() != 0 && !yearOfCentury.isUncertain();
    // A certain 0 is accepted as the year of the century: century 20 and year 0 give 2000.
    // fullYear runs only when all parts are given.
    const TimePoint time =
        given ? makeDate(day.getInt(), month.getInt(), fullYear(century, yearOfCentury)) : notADateTime;
    return mergeDateMarks(time, {day, month, century, yearOfCentury});
}

ZEBDate RuntimeController::timeOfHourMinuteSecond(const ZEBRationalNumber& hour, const ZEBRationalNumber& minute,
                                                  const ZEBRationalNumber& second) {
    // Unlike day and month, 0 is a real hour, minute and second, so a comparison with 0 would lose
    // midnight. The test therefore asks isCertainNumber for each part.
    const bool given = isCertainNumber(hour) && isCertainNumber(minute) && isCertainNumber(second);
    const TimePoint time = given ? makeTime(hour.getInt(), minute.getInt(), second.getInt()) : notADateTime;
    return mergeDateMarks(time, {hour, minute, second});
}

ZEBDate RuntimeController::mergeDateMarks(TimePoint time, std::initializer_list<ZEBRationalNumber> parts) {
    // Invalid is tested before uncertain and wins: one invalid part discards the time point, even
    // if the others made a proper date.
    if (std::ranges::any_of(parts, &ZEBValue::isInvalid)) {
        return ZEBDate::INVALID;
    }
    // The time point is kept beside the uncertain mark, so a result can hold a date and still be
    // uncertain.
    return ZEBDate(time, std::ranges::any_of(parts, &ZEBValue::isUncertain));
}

}  // namespace varnekrules_54_0
