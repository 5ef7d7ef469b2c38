#include "host/api/print/object_factory.h"

#include <utility>

namespace tavo::print2 {

void ObjectFactory::registerAllocator(std::string className, std::unique_ptr<ObjectAllocatorBase> allocator) {
    allocators_.try_emplace(std::move(className), std::move(allocator));
}

std::shared_ptr<BaseObject> ObjectFactory::create(std::string_view className) const {
    const auto found = allocators_.find(className);
    if (found == allocators_.end()) {
        return nullptr;
    }
    std::shared_ptr<BaseObject> instance = found->second->create();
    found->second->initInstance(*instance);
    return instance;
}

}  // namespace tavo::print2
