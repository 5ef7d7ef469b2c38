#pragma once

#include <string_view>

#include "host/api/print/data_set_service.h"
#include "host/api/print/format_state.h"
#include "tavozeb2/diagnostics/log.h"

namespace tavo::print2 {

/// The data-set service of `state`. Null when the state has none, and then an error in the log whose last words are
/// `consequence`.
inline const DataSetServiceTaVoDataImpl* findDataSetService(FormatState& state, std::string_view consequence) {
    constexpr std::string_view name = DataSetServiceTaVoDataImpl::getDataSetServiceName();
    const auto* service = state.getService<DataSetServiceTaVoDataImpl>(name);
    if (service == nullptr) {
        zeb2::logError("Kann Service ", name, " zum Zugriff auf TaVoData nicht auffinden - ", consequence);
    }
    return service;
}

}  // namespace tavo::print2
