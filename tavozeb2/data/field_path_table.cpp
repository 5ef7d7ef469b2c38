#include "tavozeb2/data/field_path_table.h"

#include <memory>

namespace tavo::zeb2 {

const ZEBIdentifier::SharedPath& FieldPathTable::intern(std::string_view path) {
    if (const auto found = paths_.find(path); found != paths_.end()) {
        return *found;
    }
    return *paths_.insert(std::make_shared<const std::string>(path)).first;
}

}  // namespace tavo::zeb2
