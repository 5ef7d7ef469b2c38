#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace varnekrules_54_0 {

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// A hash map by text that `find` searches with a `std::string_view`, without a copy.
template <typename Value>
using StringMap = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;

}  // namespace varnekrules_54_0
