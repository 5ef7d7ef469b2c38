#pragma once

#include "host/api/print/data_field.h"
#include "tavozeb2/diagnostics/log.h"

namespace tavo::print2 {

/// The properties of a field. Null, with an error in the log, for a field of a class that has none.
inline const AbstractDataItem* requireDataItem(const DataField& field) {
    if (const auto* itemField = dynamic_cast<const DataItemDataField*>(&field)) {
        return &itemField->getDataItem();
    }
    zeb2::logError(
        "Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator kann nur mit dem neuen Data API benutzt "
        "werden!");
    return nullptr;
}

}  // namespace tavo::print2
