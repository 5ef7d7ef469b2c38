#pragma once

#include <string>
#include <string_view>

#include "rules/base/identifiers/identifier.h"
#include "tavozeb2/namespaces.h"

// The texts by which messages and findings name a field instance. A view points into the identifier's path; an
// operation that shows indices throws `std::invalid_argument` when there are none.
namespace tavo::zeb2 {

/// "C" for "/A/B/C"; the whole path when it has no "/".
std::string_view lastPathSegment(const rules::IIdentifier& identifier);

/// "A" for "/A/B/C"; empty when the path has no second step.
std::string_view firstPathSegment(const rules::IIdentifier& identifier);

/// "/A[1]/B[*]/C[2]" for "/A/B/C" at (1, 2): the last step takes the last index, and the others take those before it
/// for as long as they last.
std::string buildIndexedPath(const rules::IIdentifier& identifier);

/// "Kz09/1.3@2": the last step, the first and the last index, and the sub-area if there is one.
std::string buildShortFieldLabel(const rules::IIdentifier& identifier);

/// An index in decimal; "0" for the marker of an instance that is not available.
std::string indexText(int index);

/// A sub-area number in decimal; the smallest int reads "-2".
std::string usbNrText(int usbNr);

}  // namespace tavo::zeb2
