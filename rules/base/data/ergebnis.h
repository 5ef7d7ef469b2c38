#pragma once

#include <string>

#include "rules/base/identifiers/identifier.h"

namespace varnekrules_54_0 {

/// Receives the findings of a check. A rule reports under its path and message number, the formal check under
/// "formalePruefung" and an error key. The arguments are valid only during the call.
class IErgebnis {
public:
    virtual ~IErgebnis() = default;

    virtual void addInfo(const std::string& regel, const std::string& schluessel, const IIdentifier& identifier,
                         const std::string& text) = 0;
    virtual void addHinweis(const std::string& regel, const std::string& schluessel, const IIdentifier& identifier,
                            const std::string& text) = 0;
    virtual void addFehler(const std::string& regel, const std::string& schluessel, const IIdentifier& identifier,
                           const std::string& text) = 0;

    /// How many findings the receiver counts as errors; a run may stop on it after the formal check.
    virtual int getAnzahlFehler() const = 0;
};

}  // namespace varnekrules_54_0
