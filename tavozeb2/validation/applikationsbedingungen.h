#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rules/engine/applikations_bed.h"
#include "tavozeb2/adapters/zeb_ergebnis_adapter.h"
#include "tavozeb2/steps/processing_step.h"

namespace tavo::zeb2 {

/// A condition that rules may ask for by name, and that sees the host's side of the request besides their arguments.
class ZebApplikationsbedingung : public rules::IApplikationsBed {
public:
    /// Binds the condition to one validation run. It must not be evaluated after that run.
    void init(const iface::ITransferHeader& header, const ZEBDaten& daten, const ProcessingContext& context,
              ZebErgebnisAdapter& ergebnisAdapter);

    /// All null before the first `init`.
    const iface::ITransferHeader* getTransferHeader() const { return transferHeader_; }
    const ZEBDaten* getDaten() const { return daten_; }
    const ProcessingContext* getProcessingContext() const { return context_; }
    ZebErgebnisAdapter* getErgebnisAdapter() const { return ergebnisAdapter_; }

private:
    const iface::ITransferHeader* transferHeader_ = nullptr;
    const ZEBDaten* daten_ = nullptr;
    const ProcessingContext* context_ = nullptr;
    ZebErgebnisAdapter* ergebnisAdapter_ = nullptr;
};

/// Owns the conditions of a validation step.
class ApplikationsbedingungenListe {
public:
    /// The name passes to the newer of two conditions.
    void add(std::string name, std::unique_ptr<ZebApplikationsbedingung> condition);

    /// Calls `init` of every condition, in the order of their addition.
    void initApplikationsbedingungen(const iface::ITransferHeader& header, const ZEBDaten& daten,
                                     const ProcessingContext& context, ZebErgebnisAdapter& ergebnisAdapter);

    const rules::ApplicationConditions& getMap() const { return map_; }

private:
    rules::ApplicationConditions map_;
    std::vector<std::unique_ptr<ZebApplikationsbedingung>> owned_;
};

}  // namespace tavo::zeb2
