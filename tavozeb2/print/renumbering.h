#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "rules/meta/meta_interfaces.h"
#include "tavozeb2/data/zeb_daten.h"

namespace tavo::zeb2 {

/// Puts the instances of every container that has an index field into the order of that field's values, which is the
/// order of the print: an enumeration's own, ascending for a "Zahl", and by bytes for anything else. A block of a data
/// type without index fields stays as it is.
///
/// An absent index field gets its default value first. Instances with the same value merge, and the first value of a
/// field wins; instances whose value has no place in the order go last. The sub-area of each value is worked out anew
/// from the metadata.
///
/// Throws `boost::bad_lexical_cast` for a "Zahl" that is no integer, and `std::out_of_range` for a value that has fewer
/// indices than its containers need.
void renumberInstances(ZEBDaten& block, const rules::IMetaDatenartVZApp& meta);

/// The instance of the index field `path` that governs the value with `indices`: it shares the first `sharedLevels` of
/// them, and its further indices are 1. Throws `std::out_of_range` when there are not that many.
ZEBIdentifier indexFieldInstance(const std::string& path, std::span<const int> indices, std::size_t sharedLevels);

}  // namespace tavo::zeb2
