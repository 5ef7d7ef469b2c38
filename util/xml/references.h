#pragma once

#include <string>
#include <string_view>

// From the raw text of a value to its meaning. Remove the comments first: after decoding, escaped text can look like
// one.

namespace tavo::util::xml {

/// Replaces character references and the five predefined entities, whose names may be in any case. Comments, CDATA
/// sections and processing instructions stay as they are, with their markers. Throws XmlResultSet::ParseException.
std::string decodeReferences(std::string_view raw);

/// Removes the comments outside CDATA sections and processing instructions. "<!-->" is a whole comment, and one that
/// is never closed takes the rest of the text.
void stripXmlComments(std::string& raw);

}  // namespace tavo::util::xml
