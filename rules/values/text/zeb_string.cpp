#include "rules/values/text/zeb_string.h"

namespace varnekrules_54_0 {

// Initialised at compile time, but not `constinit`: clang 14 cannot evaluate this library's std::string.
const ZEBString ZEBString::EMPTY{Marks{.uncertain = true}};
const ZEBString ZEBString::INVALID{Marks{.invalid = true}};

ZEBString ZEBString::concat(const ZEBString& other) const {
    return ZEBString(text_ + other.text_, uncertain_ && other.uncertain_, invalid_ || other.invalid_);
}

ZEBString ZEBString::concat(std::string_view text) const {
    return ZEBString(text_ + std::string(text), uncertain_ && text.empty(), invalid_);
}

}  // namespace varnekrules_54_0
