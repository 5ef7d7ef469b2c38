#pragma once

#include <string>
#include <utility>
#include <vector>

#include "rules/base/data/ergebnis.h"
#include "rules/base/identifiers/rt_internal_identifier.h"

namespace varnekrules_54_0 {

enum class ErgebnisArt { Fehler = 0, Hinweis = 1, Info = 2 };

/// One finding, as it was reported.
struct ErgebnisEintrag {
    std::string schluessel;
    ErgebnisArt art;
    std::string regel;
    std::string text;
    RtInternalIdentifier identifier;
};

/// The runtime's own receiver of findings: keeps them in the order of arrival.
class ErgebnisFacade : public IErgebnis {
public:
    void addInfo(const std::string& regel, const std::string& schluessel, const IIdentifier& identifier,
                 const std::string& text) override;
    void addHinweis(const std::string& regel, const std::string& schluessel, const IIdentifier& identifier,
                    const std::string& text) override;
    void addFehler(const std::string& regel, const std::string& schluessel, const IIdentifier& identifier,
                   const std::string& text) override;

    /// Counts hints and infos too.
    int getAnzahlFehler() const override { return getAnzahlEintraege({}); }
    /// The number of all entries, whatever the argument.
    int getAnzahlEintraege(const std::string& /*unused*/) const { return static_cast<int>(eintraege_.size()); }

    const std::vector<ErgebnisEintrag>& getEintraege() const { return eintraege_; }
    void fuegeEintragHinzu(ErgebnisEintrag eintrag) { eintraege_.push_back(std::move(eintrag)); }

private:
    std::vector<ErgebnisEintrag> eintraege_;
};

}  // namespace varnekrules_54_0
