#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "rules/base/data/daten.h"
#include "rules/base/logging/logger.h"

namespace varnekrules_54_0 {

/// The reading of a clock that never goes back.
std::int64_t monotonicNanoseconds();

/// The logger of a run: the caller's logger, which it borrows, plus rule traces and timings. Those build no text and
/// read no clock unless trace output is enabled.
class ValidationLogger {
public:
    explicit ValidationLogger(ILogger& logger) : logger_(&logger) {}

    ILogger& getLogger() const { return *logger_; }

    void ruleNotEvaluated(std::string_view rule, std::string_view reason) const;
    void ruleFires(std::string_view rule, const IIdentifier& identifier, const IDaten& daten) const;
    void ruleChecked(std::string_view rule) const;

    /// The `start` of a timing; 0 when trace output is off.
    std::int64_t startTime() const { return isTraceEnabled() ? monotonicNanoseconds() : 0; }
    void logElapsed(std::string_view label, std::int64_t start) const;
    /// `count` is the instance that the rule ran for; it is shown unless it is 1.
    void logRuleTime(std::string_view rule, int count, std::int64_t start) const;

    void debug(const std::string& text) const { logger_->debug(text); }
    void info(const std::string& text) const { logger_->info(text); }
    void trace(const std::string& text) const { logger_->trace(text); }
    void warn(const std::string& text) const { logger_->warn(text); }
    void error(const std::string& text) const { logger_->error(text); }
    void fatal(const std::string& text) const { logger_->fatal(text); }

    bool isDebugEnabled() const { return logger_->isDebugEnabled(); }
    bool isInfoEnabled() const { return logger_->isInfoEnabled(); }
    bool isTraceEnabled() const { return logger_->isTraceEnabled(); }
    bool isWarnEnabled() const { return logger_->isWarnEnabled(); }
    bool isErrorEnabled() const { return logger_->isErrorEnabled(); }
    bool isFatalEnabled() const { return logger_->isFatalEnabled(); }

private:
    ILogger* logger_;
};

}  // namespace varnekrules_54_0
