#include "host/api/factories.h"

namespace tavo::plugin2::iface {
namespace {

constinit Factories installed;

}  // namespace

void installFactories(const Factories& factories) {
    installed = factories;
}

FactoryFunc getFactoryFuncById(FactoryId id) {
    switch (id) {
        case FactoryId::Settings: return reinterpret_cast<FactoryFunc>(installed.settings);
        case FactoryId::FileSystemObject: return reinterpret_cast<FactoryFunc>(installed.fileSystemObject);
        case FactoryId::ProgressCallback: return reinterpret_cast<FactoryFunc>(installed.progressCallback);
        case FactoryId::Logger: return reinterpret_cast<FactoryFunc>(installed.logger);
    }
    return nullptr;
}

}  // namespace tavo::plugin2::iface
