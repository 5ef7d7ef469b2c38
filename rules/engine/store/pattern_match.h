#pragma once

#include "rules/base/identifiers/rt_external_identifier.h"
#include "rules/base/identifiers/rt_internal_identifier.h"
#include "rules/meta/meta_data_validierung.h"

namespace varnekrules_54_0 {

/// As `RtExternalIdentifier::matches`; besides, where a level cannot repeat, its one index 1 matches `anyIndex`.
bool matchesWithMaxIndices(const RtExternalIdentifier& pattern, const RtInternalIdentifier& instance,
                           const IMetaDataValidierung& meta);

}  // namespace varnekrules_54_0
