#pragma once

namespace tavo::util {

/// A copy of a zero-terminated UTF-16 text, which the caller releases with free(). Throws std::bad_alloc.
[[nodiscard]] char16_t* duplicateWideText(const char16_t* text);

}  // namespace tavo::util
