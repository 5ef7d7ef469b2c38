#include "tavozeb2/data/field_path_table.h"

#include <memory>

namespace tavo::zeb2 {

const ZEBIdentifier::SharedPath& FieldPathTable::intern(std::string_view path) {
    if (last_ != nullptr && last_->next != nullptr && *last_->next->path == path) {
        last_ = last_->next;
        return last_->path;
    }
    auto found = paths_.find(path);
    if (found == paths_.end()) {
        found = paths_.insert({std::make_shared<const std::string>(path)}).first;
    }
    if (last_ != nullptr) {
        last_->next = &*found;
    }
    last_ = &*found;
    return last_->path;
}

}  // namespace tavo::zeb2
