#pragma once

#include <string>

namespace varnekrules_54_0 {

/// The log of the runtime's caller. The runtime builds a costly text only when its level is enabled; the logger may
/// drop what it gets for a level that is not.
class ILogger {
public:
    virtual ~ILogger() = default;

    virtual void debug(const std::string& text) = 0;
    virtual void info(const std::string& text) = 0;
    virtual void trace(const std::string& text) = 0;
    virtual void warn(const std::string& text) = 0;
    virtual void error(const std::string& text) = 0;
    virtual void fatal(const std::string& text) = 0;

    virtual bool isDebugEnabled() const = 0;
    virtual bool isInfoEnabled() const = 0;
    virtual bool isTraceEnabled() const = 0;
    virtual bool isWarnEnabled() const = 0;
    virtual bool isErrorEnabled() const = 0;
    virtual bool isFatalEnabled() const = 0;
};

/// The logger that writes nothing.
class LoggerImpl : public ILogger {
public:
    void debug(const std::string& /*text*/) override {}
    void info(const std::string& /*text*/) override {}
    void trace(const std::string& /*text*/) override {}
    void warn(const std::string& /*text*/) override {}
    void error(const std::string& /*text*/) override {}
    void fatal(const std::string& /*text*/) override {}

    bool isDebugEnabled() const override { return false; }
    bool isInfoEnabled() const override { return false; }
    bool isTraceEnabled() const override { return false; }
    bool isWarnEnabled() const override { return false; }
    bool isErrorEnabled() const override { return false; }
    bool isFatalEnabled() const override { return false; }
};

}  // namespace varnekrules_54_0
