/*
 * Checks the lines a ValidationLogger writes to the logger beneath it, and that these calls write
 * nothing when that logger is disabled.
 */
#include "rules/base/logging/validation_logger.h"

#include <gmock/gmock.h>

#include "rules/base/data/daten_impl.h"
#include "tests/support/recording_logger.h"

namespace varnekrules_54_0 {
namespace {

using testing::MatchesRegex;

std::vector<std::string> tracesAndTimings(bool enabled) {
    test::RecordingLogger recorder;
    recorder.enabled = enabled;
    const ValidationLogger logger(recorder);
    // Start times are in nanoseconds, so this is ten seconds. The output is in microseconds, at
    // least 10000000, and the pattern of a 1 and seven digits leaves almost ten more seconds for a
    // slow machine.
    const std::int64_t tenSecondsAgo = logger.startTime() - 10'000'000'000;
    logger.ruleChecked("R");
    logger.ruleFires("R", RtExternalIdentifier("X", {4}, 5), DatenImpl());
    logger.ruleNotEvaluated("R", "Grund");
    logger.logElapsed("Dauer", tenSecondsAgo);
    logger.logRuleTime("mvk_R", 1, logger.startTime());
    // The number 0 appears as a suffix, mvk_R(0), whereas the 1 above is left out of the line.
    logger.logRuleTime("mvk_R", 0, logger.startTime());
    return recorder.lines;
}

TEST(ValidationLogger, WritesTracesAndTimingsOnlyWhenTracing) {
    test::RecordingLogger quiet;
    quiet.enabled = false;
    EXPECT_EQ(ValidationLogger(quiet).startTime(), 0);  // No clock is read.
    EXPECT_THAT(tracesAndTimings(false), testing::IsEmpty());
    EXPECT_THAT(tracesAndTimings(true),
                testing::ElementsAre("trace: Regel 'R' wird geprueft.", "info: Regel 'R' feuert fuer '/[5]/X[4]'",
                                     "info: Regel <R> wird nicht ausgewertet. Grund",
                                     MatchesRegex("trace: Dauer: 1[0-9]{7} microsec"),
                                     MatchesRegex("trace: mvk_R: [0-9]+ microsec"),
                                     MatchesRegex(R"(trace: mvk_R\(0\): [0-9]+ microsec)")));
}

}  // namespace
}  // namespace varnekrules_54_0
