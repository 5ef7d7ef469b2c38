#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <boost/date_time/posix_time/time_formatters.hpp>
#include <gtest/gtest.h>

#include "rules/engine/templates/identifier_template_builder.h"
#include "tests/rules/engine/test_run.h"
#include "tests/rules/values/test_values.h"
#include "tests/support/thrown_message.h"

namespace varnekrules_54_0::test {

using enum ValidationResult;
using Builtins = RuntimeController;
using Texts = std::vector<std::string>;

/// A value that no format accepts.
inline constexpr const char* refused = "\x01";

/// As `field`, for a list. A text that begins with "?" gets a predicate, which accepts every instance.
inline std::vector<IdentifierTemplate> fields(std::initializer_list<std::string_view> texts) {
    static const struct : IterationPredicate {
        bool test(const IterationState&) const override { return true; }
    } acceptAll;

    std::vector<IdentifierTemplate> list;
    for (const std::string_view text : texts) {
        list.push_back(
            text.starts_with('?')
                ? IdentifierTemplateBuilder().assignFrom(field(text.substr(1))).setPredicate(acceptAll).build()
                : field(text));
    }
    return list;
}

inline RtInternalIdentifier instance(std::string_view text) {
    return field(text).resolve(top());
}

/// Gives a field one value per instance of its group, which lies below `prefix`; an empty text leaves one out.
inline void addColumn(TestRun& run, std::string_view name, const std::vector<int>& prefix, const Texts& values) {
    for (int row = 1; const std::string& value : values) {
        std::vector<int> indices = prefix;
        indices.insert(indices.end(), {row++, 1});
        if (!value.empty()) {
            run.add(name, indices, value);
        }
    }
}

inline std::string marksOf(const ZEBValue& value) {
    return std::string(value.isUncertain() ? " uncertain" : "") + (value.isInvalid() ? " invalid" : "");
}

/// "2020-03-01", with " 10:30:00" unless it is midnight; "none" for not-a-date-time.
inline std::string show(TimePoint time) {
    if (time == notADateTime) {
        return "none";
    }
    const std::string day = to_iso_extended_string(time.date());
    return time == TimePoint(time.date()) ? day : day + " " + to_simple_string(time.time_of_day());
}

inline std::string show(const ZEBDate& date) {
    return show(date.getTime()) + marksOf(date);
}

inline std::string show(const ZEBDateRange& range) {
    return show(range.getStart()) + ".." + show(range.getEnd()) + marksOf(range);
}

inline std::string show(const ZEBString& text) {
    return "'" + text.getText() + "'" + marksOf(text);
}

}  // namespace varnekrules_54_0::test
