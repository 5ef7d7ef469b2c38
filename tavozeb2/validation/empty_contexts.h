#pragma once

#include <optional>

#include "host/api/result_collection.h"
#include "rules/meta/meta_interfaces.h"
#include "tavozeb2/data/path_memo.h"
#include "tavozeb2/data/zeb_daten.h"

namespace tavo::zeb2 {

/// Whether a data type's version of the qXML schema forbids empty groups: every version but 1.x does. A data type
/// that names no version, or an empty one, allows them.
bool emptyContextCheckFromSchemaVersion(const rules::IMetaDatenartVZApp& meta);

/// Whether the path is a group's, as the metadata say.
using ContainerPaths = PathMemo<bool>;

/// Reports an error for each empty group, which the reader has stored as a value under the group's path. Answers how
/// many there are; nothing, with an error in the log, when the metadata fail. `containers` keeps what the metadata
/// have said of the paths, for the next block of the request.
std::optional<int> reportEmptyContexts(const ZEBDaten& block, const rules::IMetaDatenartVZApp& meta,
                                       ContainerPaths& containers, iface::IResultCollection& results);

}  // namespace tavo::zeb2
