#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tavo::standin {

/// Texts kept once each, for the many findings that repeat them, such as a ticket, a field path or the words of an
/// error. Movable; a move keeps every text in place.
class SharedTexts {
public:
    using Index = std::uint32_t;

    SharedTexts() = default;
    SharedTexts(const SharedTexts&) = delete;
    SharedTexts& operator=(const SharedTexts&) = delete;
    SharedTexts(SharedTexts&&) = default;
    SharedTexts& operator=(SharedTexts&&) = default;
    ~SharedTexts() = default;

    /// The index of `text`, which is kept unless it was already. Throws `std::length_error` when the indices run out;
    /// a text that throws is not kept.
    Index keep(std::string_view text);

    /// The text of an index that `keep` answered; valid while this object lives.
    std::string_view operator[](Index index) const { return texts_[index]; }

private:
    // A deque never moves its elements, so the keys may view them.
    std::deque<std::string> texts_;
    std::unordered_map<std::string_view, Index> indices_;
};

}  // namespace tavo::standin
