#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "host/api/print/base_object.h"
#include "host/api/print/data_field.h"
#include "host/api/print_daten.h"

namespace tavo::print2 {

/// The service of a format state through which print objects reach the block.
class DataSetServiceTaVoDataImpl : public BaseObject {
public:
    /// [host] `daten`, when there is one, outlives the service.
    explicit DataSetServiceTaVoDataImpl(const plugin2::iface::IPrintDaten* daten) : daten_(daten) {}

    /// The name under which a format state holds this service.
    static constexpr std::string_view getDataSetServiceName() { return "DataSetService"; }

    /// The view of the block, or null.
    const plugin2::iface::IPrintDaten* getPrintDaten() const { return daten_; }

    /// The first instance of the field `path`; null unless the block stores a value for it.
    virtual std::shared_ptr<const DataField> getDataField(std::string_view path) const;

    /// The field whose row is being printed; null between rows.
    const DataField* getCurrentDataField() const { return current_.get(); }

    /// [host]
    void setCurrentDataField(std::shared_ptr<const DataField> field) { current_ = std::move(field); }

private:
    const plugin2::iface::IPrintDaten* daten_;
    std::shared_ptr<const DataField> current_;
};

}  // namespace tavo::print2
