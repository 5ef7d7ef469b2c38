/*
 * Answers the rule runtime's questions about tax numbers by asking the host and, for formats,
 * check-digit methods and negative patterns, keeping a copy in a member. Every call of the host
 * goes through `callHostForRuntime`, so its exceptions arrive wrapped. The returned references
 * point to those members, and the next call of the same method overwrites what they show.
 */
#include "tavozeb2/adapters/defdaten_steuernummer_impl.h"

#include <stdexcept>

#include "tavozeb2/adapters/host_calls.h"

namespace tavo::zeb2 {

// Copies every value, so the host's format object need not live on after the call.
void FormatierungImpl::fillFormatierung(const iface::ISteuernummerFormat& format) {
    stellenBezirk_ = format.getStellenBezirk();
    stellenFinanzamt_ = format.getStellenFinanzamt();
    stellenzahl3_ = format.getStellenzahl3();
    stellenUnterscheidungsnummer_ = format.getStellenUnterscheidungsnummer();
    praefix_ = format.getPraefix();
    trennzeichen1_ = format.getTrennzeichen1();
    trennzeichen2_ = format.getTrennzeichen2();
    trennzeichen3_ = format.getTrennzeichen3();
}

void PruefziffernverfahrenDefinitionImpl::fillPruefziffernverfahren(const iface::IPruefziffernverfahren& verfahren) {
    bezeichnung_ = verfahren.getBezeichnung();
    faktoren_ = verfahren.getFaktoren();
    summanden_ = verfahren.getSummanden();
}

// The result holds for one Land at a time: asking for a second one changes the object that the
// first reference points to.
const rules::IFormatierung& DefdatenSteuernummerImpl::getFormatierung(int land) {
    const auto format = callHostForRuntime([&] { return defdaten_.getFormatierung(land); });
    if (!format) {
        // Thrown outside the wrapper, so a missing format stays a `std::runtime_error` and does
        // not turn into a `CallerFailure`.
        throw std::runtime_error("Keine Steuernummer-Formatierung fuer das Land " + std::to_string(land) +
                                 " vorhanden");
    }
    // The getters of the format are the host's code too, so the copying needs the wrapper as much
    // as the fetching.
    callHostForRuntime([&] { formatierung_.fillFormatierung(*format); });
    return formatierung_;
}

const rules::IPruefziffernverfahrenDefinition& DefdatenSteuernummerImpl::getPruefziffernverfahren(int land,
                                                                                                  int finanzamt,
                                                                                                  int bezirk) {
    const auto verfahren =
        callHostForRuntime([&] { return defdaten_.getPruefziffernverfahren(land, finanzamt, bezirk); });
    // Tested before the dereference below, and thrown unwrapped as for a missing format.
    if (!verfahren) {
        throw std::runtime_error("Kein Pruefziffernverfahren fuer das Land " + std::to_string(land) + " vorhanden");
    }
    callHostForRuntime([&] { pruefziffernverfahren_.fillPruefziffernverfahren(*verfahren); });
    return pruefziffernverfahren_;
}

const std::vector<rules::Negativmuster>& DefdatenSteuernummerImpl::getNegativmuster(int land) {
    // When the host throws, the assignment is not reached and the previous list stays in place.
    negativmuster_ = callHostForRuntime([&] { return defdaten_.getNegativmuster(land); });
    return negativmuster_;
}

// This and the following queries return their answer by value and leave the members alone, so
// their results stay valid after later calls.
bool DefdatenSteuernummerImpl::existiertFinanzamt(int nummer) {
    return callHostForRuntime([&] { return defdaten_.existiertFinanzamt(nummer); });
}

bool DefdatenSteuernummerImpl::existiertFinanzamtFuerEWAz(int nummer) {
    return callHostForRuntime([&] { return defdaten_.existiertFinanzamtFuerEWAz(nummer); });
}

std::string DefdatenSteuernummerImpl::getLandeskuerzel(int land) {
    return callHostForRuntime([&] { return defdaten_.getLandeskuerzel(land); });
}

bool DefdatenSteuernummerImpl::existiertLaenderkuerzel(const std::string& kuerzel) {
    return callHostForRuntime([&] { return defdaten_.existiertLaenderkuerzel(kuerzel); });
}

}  // namespace tavo::zeb2
