#pragma once

#include <string>
#include <vector>

#include "rules/meta/xml/sxml/element_stack.h"
#include "rules/meta/xml/sxml/mapping_errors.h"

// The two ways from the open elements to the indices of a field whose value is the innermost level. A conflict is
// reported, and the indices are answered as far as they could be set.

namespace varnekrules_54_0 {

/// For data types with "Q47DV": one index for each step of the field path, 0 where none could be set.
/// Throws `std::out_of_range` when the table names a position that the field does not have.
std::vector<int> computeLevelIndices(const std::string& feldPfad, const ElementStack& stack, MappingErrors& errors);

/// For data types without "Q47DV": the occurrence of the form, and that of the MZI repetition.
std::vector<int> computeRepetitionIndices(const std::string& feldPfad, const ElementStack& stack,
                                          MappingErrors& errors);

}  // namespace varnekrules_54_0
