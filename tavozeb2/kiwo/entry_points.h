#pragma once

#include "host/api/entry_points.h"
#include "host/api/services.h"
#include "tavozeb2/namespaces.h"

namespace tavo::kiwo {

// What the library exports to the host; "host/api/entry_points.h" says who owns what. A new export also needs its line
// in exports.map.
extern "C" {

[[gnu::visibility("default")]] iface::InitializeFunc tavo_plugin2_initialize;
[[gnu::visibility("default")]] iface::GetTypesFunc tavo_plugin_get_types;

[[gnu::visibility("default")]] iface::ServiceFactoryFunc<iface::ISelectListService>
    tavo_plugin_get_selectlistservice_kiwo;
[[gnu::visibility("default")]] iface::ServiceFactoryFunc<iface::IProcessingInfoService>
    tavo_plugin_get_processinginformation_service_kiwo;
[[gnu::visibility("default")]] iface::ServiceFactoryFunc<iface::ISchemaResolverService>
    tavo_plugin_get_schema_resolver_service_kiwo;
[[gnu::visibility("default")]] iface::ServiceFactoryFunc<iface::IVarnekDataProcessingService>
    tavo_plugin_get_dataprocessing_service_kiwo;

}  // extern "C"

}  // namespace tavo::kiwo
