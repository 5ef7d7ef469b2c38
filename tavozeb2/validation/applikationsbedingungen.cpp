#include "tavozeb2/validation/applikationsbedingungen.h"

#include <utility>

namespace tavo::zeb2 {

void ZebApplikationsbedingung::init(const iface::ITransferHeader& header, const ZEBDaten& daten,
                                    const ProcessingContext& context, ZebErgebnisAdapter& ergebnisAdapter) {
    transferHeader_ = &header;
    daten_ = &daten;
    context_ = &context;
    ergebnisAdapter_ = &ergebnisAdapter;
}

void ApplikationsbedingungenListe::add(std::string name, std::unique_ptr<ZebApplikationsbedingung> condition) {
    owned_.push_back(std::move(condition));
    map_.insert_or_assign(std::move(name), owned_.back().get());
}

void ApplikationsbedingungenListe::initApplikationsbedingungen(const iface::ITransferHeader& header,
                                                               const ZEBDaten& daten, const ProcessingContext& context,
                                                               ZebErgebnisAdapter& ergebnisAdapter) {
    for (const auto& condition : owned_) {
        condition->init(header, daten, context, ergebnisAdapter);
    }
}

}  // namespace tavo::zeb2
