/*
 * Formats rule traces and timings and passes them to the borrowed logger. A timing takes a start
 * value first and hands it back to a log method once the work is done, which reads the clock again
 * for the difference.
 */
#include "rules/base/logging/validation_logger.h"

#include <chrono>

#include "rules/base/text/strings.h"

namespace varnekrules_54_0 {
namespace {

std::string elapsedSince(std::int64_t start) {
    // Integer division drops the remainder: 1,999 nanoseconds are shown as 1 microsec.
    return ": " + intToString(static_cast<int>((monotonicNanoseconds() - start) / 1000)) + " microsec";
}

}  // namespace

std::int64_t monotonicNanoseconds() {
    return std::chrono::nanoseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void ValidationLogger::ruleNotEvaluated(std::string_view rule, std::string_view reason) const {
    if (isTraceEnabled()) {
        info("Regel <" + std::string(rule) + "> wird nicht ausgewertet. " + std::string(reason));
    }
}

void ValidationLogger::ruleFires(std::string_view rule, const IIdentifier& identifier, const IDaten& daten) const {
    // Tested before the text is built, so that the field's label is not fetched when trace is off.
    // The text itself goes out at info level.
    if (isTraceEnabled()) {
        info("Regel '" + std::string(rule) + "' feuert fuer '" + daten.getFeldbezeichnung(identifier) + "'");
    }
}

void ValidationLogger::ruleChecked(std::string_view rule) const {
    if (isTraceEnabled()) {
        trace("Regel '" + std::string(rule) + "' wird geprueft.");
    }
}

// The start has to be a reading of monotonicNanoseconds, because the difference is taken against
// that same clock.
void ValidationLogger::logElapsed(std::string_view label, std::int64_t start) const {
    if (isTraceEnabled()) {
        trace(std::string(label) + elapsedSince(start));
    }
}

void ValidationLogger::logRuleTime(std::string_view rule, int count, std::int64_t start) const {
    if (isTraceEnabled()) {
        // For count 3 the line reads "R(3): 12 microsec", for count 1 "R: 12 microsec".
        const std::string instance = count == 1 ? std::string() : '(' + intToString(count) + ')';
        trace(std::string(rule) + instance + elapsedSince(start));
    }
}

}  // namespace varnekrules_54_0
