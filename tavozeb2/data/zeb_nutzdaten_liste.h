#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "host/api/nutzdaten.h"
#include "host/api/processing_request.h"
#include "tavozeb2/data/zeb_daten.h"

namespace tavo::zeb2 {

/// The blocks of one request, in document order.
class ZEBNutzdatenListe final : public iface::INutzdaten {
public:
    /// The list that reading left in `request`; null when it holds none, or one of another plug-in.
    static ZEBNutzdatenListe* of(iface::IProcessingRequest& request);

    void add(std::unique_ptr<ZEBDaten> block) { blocks_.push_back(std::move(block)); }

    std::size_t size() const { return blocks_.size(); }
    bool empty() const { return blocks_.empty(); }

    /// Throws `std::out_of_range` beyond the last block.
    const ZEBDaten& at(std::size_t position) const { return *checkedSlot(position); }
    ZEBDaten& at(std::size_t position) { return *checkedSlot(position); }

    void dump() const override;

private:
    const std::unique_ptr<ZEBDaten>& checkedSlot(std::size_t position) const;

    std::vector<std::unique_ptr<ZEBDaten>> blocks_;
};

}  // namespace tavo::zeb2
