#pragma once

#include <string>

#include "rules/base/data/ergebnis.h"
#include "rules/meta/adapters/ebilanz_identifier.h"

namespace varnekrules_54_0 {

/// Passes findings on to the host's receiver, with "." and ":" in the names of their fields.
class EBilanzErgebnis final : public IErgebnis {
public:
    /// Borrows both.
    EBilanzErgebnis(IErgebnis& ergebnis, EBilanzIdentifierCache& cache) : ergebnis_(ergebnis), cache_(cache) {}

    void addInfo(const std::string& regel, const std::string& schluessel, const IIdentifier& identifier,
                 const std::string& text) override {
        ergebnis_.addInfo(regel, schluessel, externalOf(identifier, cache_), text);
    }
    void addHinweis(const std::string& regel, const std::string& schluessel, const IIdentifier& identifier,
                    const std::string& text) override {
        ergebnis_.addHinweis(regel, schluessel, externalOf(identifier, cache_), text);
    }
    void addFehler(const std::string& regel, const std::string& schluessel, const IIdentifier& identifier,
                   const std::string& text) override {
        ergebnis_.addFehler(regel, schluessel, externalOf(identifier, cache_), text);
    }
    int getAnzahlFehler() const override { return ergebnis_.getAnzahlFehler(); }

private:
    IErgebnis& ergebnis_;
    EBilanzIdentifierCache& cache_;
};

}  // namespace varnekrules_54_0
