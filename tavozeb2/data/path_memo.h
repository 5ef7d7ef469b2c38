#pragma once

#include <unordered_map>
#include <utility>

#include "tavozeb2/identifiers/zeb_identifier.h"

namespace tavo::zeb2 {

/// What a step has found out about each field path, so that a path that a thousand values name is looked up in the
/// metadata once. It is keyed by a table's one copy of the path and keeps that copy alive, so that an address never
/// comes to stand for another path. Like the step that holds it, it is to live no longer than a request: it grows
/// with the paths that the request names.
template <typename Answer>
class PathMemo {
public:
    /// The answer for `path`, which `find` gives from the path's text on first sight. Nothing is kept of a `find`
    /// that throws.
    template <typename Find>
    const Answer& get(const ZEBIdentifier::SharedPath& path, Find&& find) {
        auto found = answers_.find(path);
        if (found == answers_.end()) {
            found = answers_.emplace(path, std::forward<Find>(find)(*path)).first;
        }
        return found->second;
    }

private:
    std::unordered_map<ZEBIdentifier::SharedPath, Answer> answers_;
};

}  // namespace tavo::zeb2
