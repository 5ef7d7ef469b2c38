#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "host/api/print/base_object.h"

namespace tavo::print2 {

/// Makes the objects of one class.
class ObjectAllocatorBase {
public:
    virtual ~ObjectAllocatorBase() = default;

    /// A new object; never null.
    virtual std::shared_ptr<BaseObject> create() const = 0;

    /// Called with every new object before it is handed out.
    virtual void initInstance(BaseObject& /*instance*/) const {}
};

/// Makes objects with the default constructor of `T`.
template <typename T>
class ObjectAllocator final : public ObjectAllocatorBase {
public:
    std::shared_ptr<BaseObject> create() const override { return std::make_shared<T>(); }
};

/// The plug-in's print classes, by the names that a template calls them. The plug-in owns and fills it.
class ObjectFactory {
public:
    /// [plug-in] A name that is registered already keeps its allocator.
    void registerAllocator(std::string className, std::unique_ptr<ObjectAllocatorBase> allocator);

    /// [host] A new object of the class; null when the name is not registered.
    std::shared_ptr<BaseObject> create(std::string_view className) const;

private:
    std::map<std::string, std::unique_ptr<ObjectAllocatorBase>, std::less<>> allocators_;
};

}  // namespace tavo::print2
