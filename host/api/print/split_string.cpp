#include "host/api/print/split_string.h"

#include <algorithm>
#include <cstddef>

namespace tavo::print2 {

std::vector<std::string> PrintUtil_splitStringX(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; !text.empty() && start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

}  // namespace tavo::print2
