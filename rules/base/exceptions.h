#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace varnekrules_54_0 {

/// A failure of the runtime, with the data type in whose processing it arose. The three texts may be empty.
class VarnekRulesException : public std::runtime_error {
public:
    VarnekRulesException(std::string anwendung, std::string appVersion, std::string datenart,
                         const std::string& message)
        : std::runtime_error(message),
          anwendung_(std::move(anwendung)),
          appVersion_(std::move(appVersion)),
          datenart_(std::move(datenart)) {}

    virtual std::string getMessage() const { return what(); }
    const std::string& getAnwendung() const { return anwendung_; }
    const std::string& getAppVersion() const { return appVersion_; }
    const std::string& getDatenart() const { return datenart_; }

private:
    std::string anwendung_;
    std::string appVersion_;
    std::string datenart_;
};

/// An XML text could not be read or written. Not to be confused with `xercesc::XMLException`.
class XMLException : public VarnekRulesException {
public:
    using VarnekRulesException::VarnekRulesException;
};

/// A validation could not be carried out.
class ValidatorException : public VarnekRulesException {
public:
    using VarnekRulesException::VarnekRulesException;
};

/// What a callback of the program that runs the rules threw: its logger, its settings, its definitions or its result
/// collection. It is no fault of the data nor of a rule, so it derives from no standard exception, and no catch of the
/// runtime takes it for an evaluation error or a parse error: it passes through unchanged, and the program throws the
/// original again with `rethrowOriginal`.
class CallerFailure {
public:
    explicit CallerFailure(std::exception_ptr original) noexcept : original_(std::move(original)) {}

    [[noreturn]] void rethrowOriginal() const { std::rethrow_exception(original_); }

private:
    std::exception_ptr original_;
};

}  // namespace varnekrules_54_0
