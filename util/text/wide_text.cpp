#include "util/text/wide_text.h"

#include <cstdlib>
#include <new>
#include <string_view>

namespace tavo::util {

char16_t* duplicateWideText(const char16_t* text) {
    const std::u16string_view units = text;
    auto* const copy = static_cast<char16_t*>(std::calloc(units.size() + 1, sizeof(char16_t)));
    if (copy == nullptr) {
        throw std::bad_alloc();
    }
    units.copy(copy, units.size());
    return copy;
}

}  // namespace tavo::util
