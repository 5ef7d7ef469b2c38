#pragma once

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

}  // namespace varnekrules_54_0
