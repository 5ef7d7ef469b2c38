/*
 * Finds or adds a path by trying the remembered successor first and the hash set second, and ranks
 * only paths that are new.
 */
#include "tavozeb2/data/field_path_table.h"

#include <algorithm>
#include <memory>

namespace tavo::zeb2 {

const FieldPathTable::Entry& FieldPathTable::intern(std::string_view path) {
    if (last_ != nullptr && last_->next != nullptr && *last_->next->path == path) {
        last_ = last_->next;
        return *last_;
    }
    auto found = paths_.find(path);
    if (found == paths_.end()) {
        found = paths_.insert({std::make_shared<const std::string>(path)}).first;
        textLength_ += path.size();
        rank(*found);
    }
    if (last_ != nullptr) {
        // A wrong guess is replaced by the path that really followed. The pointers hold because an
        // `unordered_set` keeps its elements in place when it rehashes.
        last_->next = &*found;
    }
    last_ = &*found;
    return *last_;
}

// The entries after the new one move up by one place, and so by one rank.
void FieldPathTable::rank(const Entry& entry) {
    if (byText_.size() == rankedPaths) {
        return;
    }
    const auto place = std::ranges::lower_bound(
        byText_, *entry.path, std::less<>(), [](const Entry* ranked) -> const std::string& { return *ranked->path; });
    const auto inserted = byText_.insert(place, &entry);
    // With "A" and "C" at 0 and 1, a new "B" takes 1 and "C" becomes 2.
    for (auto moved = inserted; moved != byText_.end(); ++moved) {
        (*moved)->rank = static_cast<Rank>(moved - byText_.begin());
    }
}

}  // namespace tavo::zeb2
