/*
 * Turns each kind of report into an ErgebnisEintrag tagged with its ErgebnisArt and appends it to
 * one shared list. The arguments are valid only during the call, so the entry holds copies of the
 * texts and its own RtInternalIdentifier.
 */
#include "rules/base/data/ergebnis_facade.h"

namespace varnekrules_54_0 {

void ErgebnisFacade::addInfo(const std::string& regel, const std::string& schluessel, const IIdentifier& identifier,
                             const std::string& text) {
    // The entry takes schluessel before regel, the reverse of the parameters; both are strings, so
    // a swap would still compile.
    fuegeEintragHinzu({schluessel, ErgebnisArt::Info, regel, text, RtInternalIdentifier(identifier)});
}

void ErgebnisFacade::addHinweis(const std::string& regel, const std::string& schluessel, const IIdentifier& identifier,
                                const std::string& text) {
    fuegeEintragHinzu({schluessel, ErgebnisArt::Hinweis, regel, text, RtInternalIdentifier(identifier)});
}

void ErgebnisFacade::addFehler(const std::string& regel, const std::string& schluessel, const IIdentifier& identifier,
                               const std::string& text) {
    fuegeEintragHinzu({schluessel, ErgebnisArt::Fehler, regel, text, RtInternalIdentifier(identifier)});
}

}  // namespace varnekrules_54_0
