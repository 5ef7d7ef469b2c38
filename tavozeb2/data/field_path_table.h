#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "tavozeb2/identifiers/zeb_identifier.h"

namespace tavo::zeb2 {

/// The distinct field paths of one request, each held once. The blocks of a request share one table, so that a path
/// that a thousand values name costs its text once; the table and its texts die with the last block that uses them.
/// Like the blocks, a table is used on one thread at a time.
class FieldPathTable {
public:
    /// The table's text equal to `path`, made on first sight. The blocks of a request name their paths in much the
    /// same order, so the path that followed the one asked for last is tried before the text is hashed.
    const ZEBIdentifier::SharedPath& intern(std::string_view path);

    std::size_t size() const { return paths_.size(); }

private:
    struct Entry {
        ZEBIdentifier::SharedPath path;
        /// The entry that was asked for after this one last time, or null.
        mutable const Entry* next = nullptr;
    };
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
};

}  // namespace tavo::zeb2
