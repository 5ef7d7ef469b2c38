#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rules/base/data/ergebnis.h"
#include "rules/base/logging/validation_logger.h"
#include "rules/engine/builtins/field_state.h"
#include "rules/engine/builtins/row.h"
#include "rules/engine/builtins/value_set.h"
#include "rules/engine/combiners/combiner.h"
#include "rules/engine/iteration/field_instance_iterator.h"
#include "rules/engine/iteration/group_instance_iterator.h"
#include "rules/engine/store/feld_werte_speicher.h"
#include "rules/engine/store/repetition_not_unique_error_cache.h"
#include "rules/engine/templates/identifier_template.h"
#include "rules/engine/validation_parameters.h"
#include "rules/meta/meta_data_validierung.h"
#include "rules/values/comparison_operator.h"
#include "rules/values/date/time_point.h"
#include "rules/values/date/zeb_date.h"
#include "rules/values/date/zeb_date_range.h"
#include "rules/values/date_text/period_boundary.h"
#include "rules/values/number/zeb_rational_number.h"
#include "rules/values/text/zeb_string.h"
#include "rules/values/validation_result.h"

namespace varnekrules_54_0 {

class DatumParser;
class FormatDefinitionDatum;
class FormatDefinitionDatumBereich;

/// The templates of some fields, by the template of the group that they lie in.
using FieldsByGroup = std::map<IdentifierTemplate, std::vector<IdentifierTemplate>>;

/// Whether `countMatching` compares the stored texts or their numbers.
enum class MatchMode { Texts = 0, Numbers = 1 };

/// What a rule sees of the run: its context, all of which is borrowed, and the built-in operations over it.
///
/// Missing data never make a built-in fail. An absent field reads as an empty value marked uncertain, one that is not
/// applicable as a value marked invalid, and a test that holds only because something is absent answers `Unknown`.
/// What rests on the instances that a template's predicate picked is uncertain too.
///
/// `xValue(state, field)` is `xOf` of the one instance that the template names in the state. An operation that needs
/// the first template of a list throws `std::out_of_range` for an empty list.
class RuntimeController {
public:
    RuntimeController(IErgebnis& ergebnis, FeldWerteSpeicher& store, const ValidationLogger& logger,
                      const ValidationParameters& parameters, const IMetaDataValidierung& meta)
        : meta_(meta),
          ergebnis_(ergebnis),
          logger_(logger),
          parameters_(parameters),
          store_(store),
          referenzZeit_(parameters.referenzZeit) {}
    RuntimeController(const RuntimeController&) = delete;
    RuntimeController& operator=(const RuntimeController&) = delete;
    virtual ~RuntimeController() = default;

    const ValidationLogger& getValidationLogger() const { return logger_; }
    const FeldWerteSpeicher& getFeldWerteSpeicher() const { return store_; }

    /// Says why the current rule is skipped.
    virtual void reportRuleNotEvaluated(std::string_view reason) const = 0;

    // ---- One field instance (builtins/field_access.cpp)

    RtInternalIdentifier resolveIdentifier(const IterationState& state, const IdentifierTemplate& field) const {
        return field.resolve(state);
    }

    /// False when a value behind the instance failed the formal check. With `strict`, so is a container that holds
    /// such a value, in the data types whose containers can be present (those with Q47DV).
    bool isApplicable(const RtInternalIdentifier& instance, bool strict = false) const;
    FieldState fieldState(const RtInternalIdentifier& instance, bool strict = false) const;
    bool isNumberField(std::string_view uniqueName) const;

    /// The stored text; empty when the instance is absent or not applicable.
    const std::string& textOf(const RtInternalIdentifier& instance) const;
    static ZEBString makeString(std::string text);

    ZEBString stringOf(const RtInternalIdentifier& instance) const;
    ZEBString stringValue(const IterationState& state, const IdentifierTemplate& field) const;
    ZEBString stringValue(const IdentifierTemplate& field, const IterationState& state) const;

    ZEBRationalNumber numberOf(const RtInternalIdentifier& instance) const;
    /// The same with the format of the instance's field at hand.
    ZEBRationalNumber numberOf(const RtInternalIdentifier& instance, const IFormatDefinition* format) const;
    ZEBRationalNumber numberValue(const IterationState& state, const IdentifierTemplate& field) const;
    /// The format of the template's field, taken from its binding where it has one.
    const IFormatDefinition* formatOf(const IdentifierTemplate& field) const;
    /// As `numberOf`, without asking whether the instance is applicable.
    ZEBRationalNumber numberOfStoredText(const RtInternalIdentifier& instance) const;
    ZEBRationalNumber numberOfStoredText(const RtInternalIdentifier& instance, const IFormatDefinition* format) const;

    /// In code points.
    ZEBRationalNumber lengthOf(const RtInternalIdentifier& instance) const;
    ZEBRationalNumber lengthValue(const IterationState& state, const IdentifierTemplate& field) const;
    /// The code points [from, to); empty unless the text has them all.
    ZEBString substringOf(const RtInternalIdentifier& instance, int from, int to) const;
    /// 0 unless the substring consists of digits.
    ZEBRationalNumber substringAsNumber(const RtInternalIdentifier& instance, int from, int to) const;
    ZEBRationalNumber substringAsNumberValue(const IterationState& state, const IdentifierTemplate& field, int from,
                                             int to) const;

    /// The LfdNummer; invalid unless the instance is present.
    ZEBRationalNumber runningNumberOf(const RtInternalIdentifier& instance) const;
    ZEBRationalNumber runningNumberValue(const IterationState& state, const IdentifierTemplate& field) const;
    /// The index of a group that is addressed by key; invalid when no instance has the key. Throws
    /// `std::runtime_error` for a group without index.
    ZEBRationalNumber keyIndexOf(const RtInternalIdentifier& group) const;
    ZEBRationalNumber keyIndexValue(const IterationState& state, const IdentifierTemplate& group) const;

    // ---- Presence (builtins/presence.cpp)

    /// True for an empty list.
    ValidationResult allFieldsPresent(const IterationState& state, TemplateList fields) const;
    ValidationResult allFieldsPresent(const IterationState& state, const IdentifierTemplate& field) const;
    ValidationResult anyFieldPresent(const IterationState& state, TemplateList fields) const;
    ValidationResult anyFieldPresent(const IterationState& state, const IdentifierTemplate& field) const;

    // The next three rest on an absence, so they are `Unknown` at best. An instance that is not applicable is not
    // absent, and neither is a container that holds one.
    ValidationResult noFieldPresent(const IterationState& state, TemplateList fields) const;
    ValidationResult noFieldPresent(const IterationState& state, const IdentifierTemplate& field) const;
    ValidationResult anyFieldAbsent(const IterationState& state, TemplateList fields) const;
    ValidationResult anyFieldAbsent(const IterationState& state, const IdentifierTemplate& field) const;
    /// Some instance is present and some is absent.
    ValidationResult fieldsPartlyPresent(const IterationState& state, TemplateList fields) const;
    ValidationResult fieldsPartlyPresent(const IterationState& state, const IdentifierTemplate& field) const;

    /// At least two instances are present.
    ValidationResult severalFieldsPresent(const IterationState& state, TemplateList fields) const;
    ValidationResult notExactlyOneFieldPresent(const IterationState& state, TemplateList fields) const;
    /// No instance is present; some may be not applicable.
    bool allFieldsAbsent(const IterationState& state, TemplateList fields) const;

    bool anyInstancePresent(FieldInstanceIterator iterator) const;
    bool anyInstanceNotAbsent(FieldInstanceIterator iterator) const;

    /// The value has content and no mark.
    static ValidationResult valuePresent(const ZEBValue& value);
    /// The value has no content and is not invalid.
    static ValidationResult valueMissing(const ZEBValue& value);

    // ---- Counts (builtins/counts.cpp). A count is invalid when one of its instances is not applicable.

    /// May be larger unless every instance that the templates name is present.
    ZEBRationalNumber countPresent(const IterationState& state, TemplateList fields) const;
    /// The number of group instances in which one of the listed fields is present.
    ZEBRationalNumber countPresentInGroups(const IterationState& state, const FieldsByGroup& groups) const;
    ZEBRationalNumber countPresentInGroups(std::vector<GroupInstanceIterator> groups) const;
    static std::vector<GroupInstanceIterator> groupIterators(const IterationState& state, const FieldsByGroup& groups);

    /// The number of instances with that value; `mode` says which of the two is looked for.
    ZEBRationalNumber countMatching(std::string_view text, const ZEBRationalNumber& number, const IterationState& state,
                                    TemplateList fields, MatchMode mode) const;
    ZEBRationalNumber countWithText(std::string_view text, const IterationState& state, TemplateList fields) const;
    ZEBRationalNumber countWithNumber(const ZEBRationalNumber& number, const IterationState& state,
                                      TemplateList fields) const;

    /// The highest last index of a present instance, or 0. Throws `std::runtime_error` for a field without index.
    ZEBRationalNumber maxPresentIndex(const IterationState& state, TemplateList fields) const;

    // ---- Forms, named by the first segment of their path, and sub-areas (builtins/forms.cpp)

    /// `anyIndex` stands for any LfdNummer and for any sub-area.
    ValidationResult hasInstance(std::string_view form, int lfdNummer, int usb) const;
    /// `Unknown` when the form has no such instance and no refused value belongs to one.
    ValidationResult instanceMissing(std::string_view form, int lfdNummer, int usb,
                                     const IdentifierTemplate& keySource) const;
    /// The same two, with a LfdNummer that may be a marker for `resolveIndexMarker`.
    ValidationResult checkHasInstance(std::string_view form, int lfdNummer, int usb, const IterationState& state,
                                      const IdentifierTemplate& keySource) const;
    ValidationResult checkInstanceMissing(std::string_view form, int lfdNummer, int usb, const IterationState& state,
                                          const IdentifierTemplate& keySource) const;
    /// For `keyLevelIndex` the LfdNummer that has the key of the state, for `semanticIndex` the one that has the key of
    /// the template. Any other index, and a marker without its key, comes back unchanged.
    int resolveIndexMarker(std::string_view form, int index, const IterationState& state,
                           const IdentifierTemplate& keySource) const;

    /// These two counts always may be larger.
    ZEBRationalNumber instanceCountOfUsb(std::string_view form, int usb) const;
    ZEBRationalNumber usbCountValue() const;

    /// `Unknown` when there are numbers and they do not run from 1 without a gap.
    ValidationResult usbNumbersNotConsecutive(std::string_view form) const;
    ValidationResult runningNumbersNotConsecutive(std::string_view form, int usb) const;

    // ---- How far the stored values reach (builtins/bounding.cpp)

    /// The highest index at a position of the index vectors, 0 being the LfdNummer; at least 1.
    int maxIndexAtLevel(int position) const { return store_.getMaxIndex(position); }
    int maxUsb() const { return store_.getMaxUsb(); }
    int maxZeile() const { return store_.getMaxZeile(); }

    /// Cut all ranges, or that of the sub-areas, to what is stored, and answer whether one was cut.
    bool boundByStoredMaxima(FieldInstanceIterator& iterator) const;
    bool boundUsbLevel(FieldInstanceIterator& iterator) const;

    // ---- Comparisons (builtins/comparisons.cpp). An operator that does not fit throws `std::runtime_error`.

    /// `False` on an invalid operand; `Unknown` when the comparison holds but an absent field could undo it.
    static ValidationResult compareNumbers(ComparisonOperator op, const ZEBRationalNumber& a,
                                           const ZEBRationalNumber& b);
    static ValidationResult compareDates(ComparisonOperator op, const ZEBDate& a, const ZEBDate& b);
    static ValidationResult compareDateRanges(ComparisonOperator op, const ZEBDateRange& a, const ZEBDateRange& b);

    /// An empty or marked text neither equals nor differs from anything.
    static ValidationResult compareTexts(ComparisonOperator op, std::string_view a, std::string_view b);
    static ValidationResult compareStrings(ComparisonOperator op, const ZEBString& a, const ZEBString& b);
    static ValidationResult compareStringWithText(ComparisonOperator op, const ZEBString& a, std::string_view b);
    static ValidationResult compareTextWithString(ComparisonOperator op, std::string_view a, const ZEBString& b);
    /// Whether the whole text matches or, with `DoesNotMatch`, fails to. `False` for an empty text either way.
    static ValidationResult matchesPattern(ComparisonOperator op, const ZEBString& text, std::string_view pattern);

    /// Whether the value would pass as one of a predefined field type. Both are `False` unless the field is present.
    ValidationResult isValidPredefined(const IterationState& state, const IdentifierTemplate& field,
                                       std::string_view feldtyp) const;
    ValidationResult isInvalidPredefined(const IterationState& state, const IdentifierTemplate& field,
                                         std::string_view feldtyp) const;

    static bool isCertainNumber(const ZEBRationalNumber& number);
    static bool isFlaggedString(const ZEBString& text);

    // ---- Rounding and the absolute value (builtins/numbers.cpp)

    /// Towards minus infinity, towards plus infinity, and to the nearest with ties away from zero.
    static ZEBRationalNumber roundDown(const ZEBRationalNumber& number, int places);
    static ZEBRationalNumber roundUp(const ZEBRationalNumber& number, int places);
    static ZEBRationalNumber roundHalf(const ZEBRationalNumber& number, int places);
    ZEBRationalNumber roundDown(const RtInternalIdentifier& instance, int places) const;
    ZEBRationalNumber roundUp(const RtInternalIdentifier& instance, int places) const;
    ZEBRationalNumber roundHalf(const RtInternalIdentifier& instance, int places) const;

    static ZEBRationalNumber absOf(const ZEBRationalNumber& number);
    ZEBRationalNumber absOf(const RtInternalIdentifier& instance) const;
    ZEBRationalNumber absOf(const IterationState& state, const IdentifierTemplate& field) const;

    // ---- A value against a list of the rule (builtins/value_lists.cpp). All are `False` unless the field has a value.

    ValidationResult numberInList(const RtInternalIdentifier& instance, const NumberSet& list) const;
    ValidationResult numberNotInList(const RtInternalIdentifier& instance, const NumberSet& list) const;
    ValidationResult stringInList(const RtInternalIdentifier& instance, const StringSet& list) const;
    ValidationResult stringNotInList(const RtInternalIdentifier& instance, const StringSet& list) const;
    ValidationResult numberInList(const IterationState& state, const IdentifierTemplate& field,
                                  const NumberSet& list) const;
    ValidationResult numberNotInList(const IterationState& state, const IdentifierTemplate& field,
                                     const NumberSet& list) const;
    ValidationResult stringInList(const IterationState& state, const IdentifierTemplate& field,
                                  const StringSet& list) const;
    ValidationResult stringNotInList(const IterationState& state, const IdentifierTemplate& field,
                                     const StringSet& list) const;

    /// The first field's value is in no row of its enumeration's table that has these category texts.
    /// Throws `std::runtime_error` when it is no text field.
    ValidationResult valueNotInCategories(const IterationState& state, TemplateList fields,
                                          std::span<const ZEBString> categories) const;

    // ---- Values against those of other fields (builtins/value_sets.cpp)
    // They are compared as numbers when the first of `fields` is a number field, and else as texts.

    /// No value of `fields` is among the others.
    ValidationResult valuesDisjoint(const IterationState& state, TemplateList fields, TemplateList others) const;
    ValidationResult valuesDisjoint(const IterationState& state, TemplateList fields, CollectedTexts others) const;
    /// Some value of `fields` is among the others.
    ValidationResult valuesIntersect(const IterationState& state, TemplateList fields, TemplateList others) const;
    ValidationResult valuesIntersect(const IterationState& state, TemplateList fields, CollectedTexts others) const;
    /// Some value of `fields` is not among the others.
    ValidationResult valuesNotContained(const IterationState& state, TemplateList fields, TemplateList others) const;
    ValidationResult valuesNotContained(const IterationState& state, TemplateList fields, CollectedTexts others) const;
    /// Two instances have the same value.
    ValidationResult duplicateValues(const IterationState& state, TemplateList fields) const;

    /// For a test that a further value could undo: uncertain when an instance is absent, invalid when one is not
    /// applicable.
    CollectedTexts collectValueTexts(const IterationState& state, TemplateList fields) const;
    /// For a test that no further value could undo: passes over the instances that are not present.
    CollectedTexts collectPresentTexts(const IterationState& state, TemplateList fields) const;
    /// Both are false unless the instance is present.
    bool valueInSet(const RtInternalIdentifier& instance, const ValueSet& values) const;
    bool valueNotInSet(const RtInternalIdentifier& instance, const ValueSet& values) const;
    /// Empty unless `areNumbers`. Throws `std::runtime_error` for a text that is no number.
    static NumberSet numbersOfTexts(const TextSet& texts, bool areNumbers);

    // ---- Dates of fields and of the run (builtins/dates.cpp)
    // A text that cannot be read, and a field that has no date format, give a date without time and without marks.

    /// A date without a year lies in the assessment year, a partly known one is the first day that it may stand for,
    /// and one whose year is unknown is invalid.
    ZEBDate dateOf(const RtInternalIdentifier& instance) const;
    ZEBDate dateValue(const IterationState& state, const IdentifierTemplate& field) const;
    ZEBDate dateOfString(const ZEBString& text, const FormatDefinitionDatum* format) const;
    /// Reads by another pattern than the field's. A partly known date is the first (`start`) or the last day that it
    /// may stand for.
    ZEBDate dateWithPattern(const RtInternalIdentifier& instance, bool start, std::string_view pattern) const;
    static ZEBDate dateOfStringWithPattern(const ZEBString& text, bool start, std::string_view pattern);
    /// A date literal of a rule.
    ZEBDate dateFromText(std::string_view text, std::string_view pattern) const;

    /// The "today" and the "now" of the run.
    ZEBDate referenceDate() const;
    ZEBDate referenceTime() const;
    /// 1 January of the assessment year.
    ZEBDate veranlagungszeitraumDate() const;

    // ---- Computing with dates (builtins/date_arithmetic.cpp)

    /// Each part of a date without time is 0.
    static ZEBRationalNumber yearOf(const ZEBDate& date);
    static ZEBRationalNumber quarterOf(const ZEBDate& date);
    static ZEBRationalNumber monthOf(const ZEBDate& date);
    static ZEBRationalNumber dayOf(const ZEBDate& date);
    static ZEBRationalNumber hourOf(const ZEBDate& date);
    static ZEBRationalNumber minuteOf(const ZEBDate& date);
    static ZEBRationalNumber secondOf(const ZEBDate& date);
    /// The day at midnight, and the time in whole seconds on 1 January 1970.
    static ZEBDate dateOnly(const ZEBDate& date);
    static ZEBDate timeOfDay(const ZEBDate& date);

    /// They move as `addToTime` does. A move out of the calendar gives a date without time.
    static ZEBDate datePlusYears(const ZEBDate& date, const ZEBRationalNumber& amount);
    static ZEBDate datePlusMonths(const ZEBDate& date, const ZEBRationalNumber& amount);
    static ZEBDate datePlusDays(const ZEBDate& date, const ZEBRationalNumber& amount);
    static ZEBDate datePlusHours(const ZEBDate& date, const ZEBRationalNumber& amount);
    static ZEBDate datePlusMinutes(const ZEBDate& date, const ZEBRationalNumber& amount);
    static ZEBDate datePlusSeconds(const ZEBDate& date, const ZEBRationalNumber& amount);

    /// Whole units, negative when `to` is the earlier.
    static ZEBRationalNumber yearsBetween(const ZEBDate& from, const ZEBDate& to);
    static ZEBRationalNumber monthsBetween(const ZEBDate& from, const ZEBDate& to);
    static ZEBRationalNumber daysBetween(const ZEBDate& from, const ZEBDate& to);
    static ZEBRationalNumber hoursBetween(const ZEBDate& from, const ZEBDate& to);
    static ZEBRationalNumber minutesBetween(const ZEBDate& from, const ZEBDate& to);
    static ZEBRationalNumber secondsBetween(const ZEBDate& from, const ZEBDate& to);

    static ZEBDate dateWithTime(const ZEBDate& date, const ZEBDate& time);
    /// Numbers that name no day or time give a date without time. NaN throws `DivisionByZero`.
    static ZEBDate dateOfDayMonthYear(const ZEBRationalNumber& day, const ZEBRationalNumber& month,
                                      const ZEBRationalNumber& year);
    static ZEBDate dateOfDayMonthCenturyYear(const ZEBRationalNumber& day, const ZEBRationalNumber& month,
                                             const ZEBRationalNumber& century, const ZEBRationalNumber& yearOfCentury);
    static ZEBDate timeOfHourMinuteSecond(const ZEBRationalNumber& hour, const ZEBRationalNumber& minute,
                                          const ZEBRationalNumber& second);
    /// The time point with the marks of the numbers that it was made from.
    static ZEBDate mergeDateMarks(TimePoint time, std::initializer_list<ZEBRationalNumber> parts);

    // ---- Date ranges (builtins/date_ranges.cpp). A text that is no date throws `std::invalid_argument`.

    /// A field that has no range format gives a range without ends and without marks.
    ZEBDateRange dateRangeOf(const RtInternalIdentifier& instance) const;
    ZEBDateRange dateRangeValue(const IterationState& state, const IdentifierTemplate& field) const;
    ZEBDateRange dateRangeOfString(const ZEBString& text, const FormatDefinitionDatumBereich* format) const;
    ZEBDate dateRangeBoundaryOf(const RtInternalIdentifier& instance, PeriodBoundary boundary) const;
    ZEBDate dateRangeStartOf(const RtInternalIdentifier& instance) const;
    ZEBDate dateRangeEndOf(const RtInternalIdentifier& instance) const;

    /// From the first day of one field's period to the last day of another's. Also throws when one is no date field.
    ZEBDateRange constructDateRange(const IterationState& state, const IdentifierTemplate& start,
                                    const IdentifierTemplate& end) const;
    static ZEBDateRange datesAndFormatsToDateRange(DatumParser start, DatumParser end, int year);

    // One shared day is an overlap. These two throw `std::runtime_error` for a present field that has no range format.
    ValidationResult anyDateRangesOverlap(const IterationState& state, TemplateList fields) const;
    /// The first instance of `first` overlaps an instance of `others`, which may be itself.
    ValidationResult dateRangeOverlapsAny(const IterationState& state, TemplateList first, TemplateList others) const;

    // ---- One value out of many (builtins/aggregates.cpp)
    // Absent instances are left out and make the result uncertain; one that is not applicable makes it invalid.

    ZEBRationalNumber sumOf(const IterationState& state, TemplateList fields) const;
    /// Multiplies the instances of the first and of the last field in step, as far as both go.
    ZEBRationalNumber sumOfProducts(const IterationState& state, TemplateList fields) const;

    ZEBRationalNumber maxNumber(const IterationState& state, TemplateList fields) const;
    ZEBRationalNumber minNumber(const IterationState& state, TemplateList fields) const;
    ZEBDate maxDate(const IterationState& state, TemplateList fields) const;
    ZEBDate minDate(const IterationState& state, TemplateList fields) const;

    ZEBRationalNumber firstNumber(const IterationState& state, TemplateList fields) const;
    ZEBDate firstDate(const IterationState& state, TemplateList fields) const;
    ZEBDateRange firstDateRange(const IterationState& state, TemplateList fields) const;
    ZEBString firstString(const IterationState& state, TemplateList fields) const;

    ZEBRationalNumber numberOfDifferentNumbers(const IterationState& state, TemplateList fields) const;
    ZEBRationalNumber numberOfDifferentDates(const IterationState& state, TemplateList fields) const;
    ZEBRationalNumber numberOfDifferentStrings(const IterationState& state, TemplateList fields) const;

    /// Of no numbers 0, and of no dates a date without time.
    static ZEBRationalNumber maxOfNumbers(const NumberSet& numbers);
    static ZEBRationalNumber minOfNumbers(const NumberSet& numbers);
    static ZEBDate maxOfDates(std::span<const ZEBDate> dates);
    static ZEBDate minOfDates(std::span<const ZEBDate> dates);

    // ---- Rows of a table (builtins/rows.cpp). A state that has too few levels throws `std::invalid_argument`.

    /// `Unknown` when the state's row, which is its second index, is filled and the row before it is empty.
    ValidationResult zeilenNichtAufsteigend(const IterationState& state, TemplateList columns) const;
    /// `Unknown` when the second indices of the present instances run from 1 without a gap.
    ValidationResult secondIndicesConsecutive(const IterationState& state, TemplateList columns) const;
    bool rowEmpty(const IndexVector& usbAndIndices, TemplateList columns) const;

    /// Another row has the values of the state's row. The other rows are those of `rowIterationSpec`; the first call
    /// compares them all and leaves the answers in `cache`.
    ValidationResult rowRepeated(const IterationState& state, TemplateList columns, std::span<const int> levels,
                                 RepetitionNotUniqueErrorCache& cache, int filterLevel = -1) const;
    /// All stored rows that differ from `usbAndIndices` only at the listed levels and at the last.
    IterationSpec rowIterationSpec(const IndexVector& usbAndIndices, std::span<const int> levels,
                                   int filterLevel) const;
    void findRepeatedRows(TemplateList columns, const IterationSpec& rows, RepetitionNotUniqueErrorCache& cache) const;
    /// Empty when no column is present, or one is not applicable.
    Row collectRowValues(const IterationState& state, TemplateList columns) const;
    /// `Unknown` for equal rows that share a gap, `False` for rows that are nothing but gaps.
    static ValidationResult compareRows(const Row& a, const Row& b);

    // ---- Around a rule (builtins/rule_frame.cpp)

    /// False, and reported as such, when the sub-areas cannot be told apart.
    bool isRuleEvaluable() const;
    bool usbIndexFieldsIncomplete() const;

    /// Both do nothing unless trace output is enabled.
    std::int64_t startTiming() const { return logger_.startTime(); }
    void logRuleTime(std::string_view rule, int count, std::int64_t start) const {
        logger_.logRuleTime(rule, count, start);
    }

protected:
    const IMetaDataValidierung& meta_;
    IErgebnis& ergebnis_;
    const ValidationLogger& logger_;
    const ValidationParameters& parameters_;
    FeldWerteSpeicher& store_;
    TimePoint referenzZeit_;

private:
    /// Feeds the values of all instances to the combiner. With `restrictToExisting` a large iteration skips the rows
    /// and groups without data, and they count as missing.
    template <typename In, typename Out>
    Out combine(const IterationState& state, TemplateList fields, Combiner<In, Out>&& combiner,
                bool restrictToExisting) const;
};

}  // namespace varnekrules_54_0
