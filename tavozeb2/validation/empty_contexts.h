#pragma once

#include <optional>

#include "host/api/result_collection.h"
#include "rules/meta/meta_interfaces.h"
#include "tavozeb2/data/zeb_daten.h"

namespace tavo::zeb2 {

/// Whether a data type's version of the qXML schema forbids empty groups: every version but 1.x does. A data type
/// that names no version, or an empty one, allows them.
bool emptyContextCheckFromSchemaVersion(const rules::IMetaDatenartVZApp& meta);

/// Reports an error for each empty group, which the reader has stored as a value under the group's path. Answers how
/// many there are; nothing, with an error in the log, when the metadata fail.
std::optional<int> reportEmptyContexts(const ZEBDaten& block, const rules::IMetaDatenartVZApp& meta,
                                       iface::IResultCollection& results);

}  // namespace tavo::zeb2
