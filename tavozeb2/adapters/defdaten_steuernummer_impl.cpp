#include "tavozeb2/adapters/defdaten_steuernummer_impl.h"

#include <stdexcept>

namespace tavo::zeb2 {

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

const rules::IFormatierung& DefdatenSteuernummerImpl::getFormatierung(int land) {
    const auto format = defdaten_.getFormatierung(land);
    if (!format) {
        throw std::runtime_error("Keine Steuernummer-Formatierung fuer das Land " + std::to_string(land) +
                                 " vorhanden");
    }
    formatierung_.fillFormatierung(*format);
    return formatierung_;
}

const rules::IPruefziffernverfahrenDefinition& DefdatenSteuernummerImpl::getPruefziffernverfahren(int land,
                                                                                                  int finanzamt,
                                                                                                  int bezirk) {
    const auto verfahren = defdaten_.getPruefziffernverfahren(land, finanzamt, bezirk);
    if (!verfahren) {
        throw std::runtime_error("Kein Pruefziffernverfahren fuer das Land " + std::to_string(land) + " vorhanden");
    }
    pruefziffernverfahren_.fillPruefziffernverfahren(*verfahren);
    return pruefziffernverfahren_;
}

const std::vector<rules::Negativmuster>& DefdatenSteuernummerImpl::getNegativmuster(int land) {
    negativmuster_ = defdaten_.getNegativmuster(land);
    return negativmuster_;
}

}  // namespace tavo::zeb2
