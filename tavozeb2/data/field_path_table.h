#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "tavozeb2/identifiers/zeb_identifier.h"

namespace tavo::zeb2 {

/// The distinct field paths of one request, each held once. The blocks of a request share one table, so that a path
/// that a thousand values name costs its text once; the table and its texts die with the last block that uses them.
/// Like the blocks, a table is used on one thread at a time.
class FieldPathTable {
public:
    /// Where a path stands in the order of the texts of the table's paths. The table ranks the first `rankedPaths`
    /// paths that it is given, so that a request that names very many costs no more than their texts; a path beyond
    /// them is `unranked`. A rank changes as paths are added, but two ranks always compare as their texts do.
    using Rank = std::uint32_t;
    static constexpr Rank unranked = std::numeric_limits<Rank>::max();
    static constexpr std::size_t rankedPaths = 1024;

    /// A path of the table. It stays at its address as long as the table.
    struct Entry {
        ZEBIdentifier::SharedPath path;
        mutable Rank rank = unranked;
        /// The entry that was asked for after this one last time, or null.
        mutable const Entry* next = nullptr;
    };

    /// The table's entry of `path`, made on first sight. The blocks of a request name their paths in much the same
    /// order, so the path that followed the one asked for last is tried before the text is hashed.
    const Entry& intern(std::string_view path);

    std::size_t size() const { return paths_.size(); }
    /// Of the texts of all paths, together.
    std::size_t textLength() const { return textLength_; }

private:
    void rank(const Entry& entry);

    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view path) const { return std::hash<std::string_view>()(path); }
        std::size_t operator()(const Entry& entry) const { return (*this)(*entry.path); }
    };
    struct Equal {
        using is_transparent = void;
        static std::string_view text(std::string_view path) { return path; }
        static std::string_view text(const Entry& entry) { return *entry.path; }
        bool operator()(const auto& a, const auto& b) const { return text(a) == text(b); }
    };

    std::unordered_set<Entry, Hash, Equal> paths_;
    /// The entry that was asked for last, or null.
    const Entry* last_ = nullptr;
    /// The ranked entries, in the order of their texts, each at the place of its rank.
    std::vector<const Entry*> byText_;
    std::size_t textLength_ = 0;
};

}  // namespace tavo::zeb2
