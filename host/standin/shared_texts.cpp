#include "host/standin/shared_texts.h"

#include <limits>
#include <stdexcept>

namespace tavo::standin {

SharedTexts::Index SharedTexts::keep(std::string_view text) {
    if (const auto found = indices_.find(text); found != indices_.end()) {
        return found->second;
    }
    if (texts_.size() >= std::numeric_limits<Index>::max()) {
        throw std::length_error("too many distinct texts of findings");
    }
    const auto index = static_cast<Index>(texts_.size());
    texts_.emplace_back(text);
    try {
        indices_.emplace(texts_.back(), index);
    } catch (...) {
        texts_.pop_back();
        throw;
    }
    return index;
}

}  // namespace tavo::standin
