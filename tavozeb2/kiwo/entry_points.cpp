#include "tavozeb2/kiwo/entry_points.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "tavozeb2/kiwo/built_in_template.h"
#include "tavozeb2/kiwo/kiwo_data_processing_service.h"
#include "tavozeb2/kiwo/plugin_properties.h"
#include "tavozeb2/kiwo/schemas.h"
#include "tavozeb2/kiwo/shared_validator.h"
#include "tavozeb2/print/template_information.h"
#include "tavozeb2/services/processing_info_service.h"
#include "tavozeb2/services/select_list_service.h"
#include "tavozeb2/services/version_info.h"
#include "util/version.h"

namespace tavo::kiwo {
namespace {

using iface::ServiceId;
using HostHandle = std::unique_ptr<iface::PluginHost>;

constexpr std::string_view dataTypeKey = "Kiwo_2017";

}  // namespace

bool tavo_plugin2_initialize(iface::PluginHost* host) {
    host->registerVersionInfo(util::productVersion().toString(), util::fileVersion().toString(),
                              util::interfaceVersionText());

    iface::VersionInfo info = zeb2::buildVersionInfo(getValidator());
    const auto announce = [&](ServiceId id, std::string_view exportName) {
        host->registerServiceFactory(id, exportName, dataTypeKey, info);
    };
    announce(ServiceId::SelectList, "tavo_plugin_get_selectlistservice_kiwo");
    announce(ServiceId::ProcessingInfo, "tavo_plugin_get_processinginformation_service_kiwo");
    announce(ServiceId::SchemaResolver, "tavo_plugin_get_schema_resolver_service_kiwo");

    info["ZEB Paketbezeichnung"] = "";
    info["Druckvorlage-Information"] = zeb2::PrintUtils::joinWithAsterisk("2017_kiwo.xml", "7.0");
    announce(ServiceId::DataProcessing, "tavo_plugin_get_dataprocessing_service_kiwo");
    return true;
}

void tavo_plugin_get_types(std::vector<int>* types) {
    types->push_back(static_cast<int>(ServiceId::DataProcessing));
}

iface::ISelectListService* tavo_plugin_get_selectlistservice_kiwo(iface::PluginHost* host) {
    HostHandle handle(host);
    auto service = std::make_unique<zeb2::SelectListService>(getValidator(), std::move(handle));
    return service.release();
}

iface::IProcessingInfoService* tavo_plugin_get_processinginformation_service_kiwo(iface::PluginHost* host) {
    HostHandle handle(host);
    auto service = std::make_unique<zeb2::ProcessingInfoService>(std::move(handle));
    zeb2::fillProcessingInfo(*service, pluginProperties());
    return service.release();
}

iface::ISchemaResolverService* tavo_plugin_get_schema_resolver_service_kiwo(iface::PluginHost* host) {
    HostHandle handle(host);
    auto service = std::make_unique<zeb2::BaseResolverService>(std::move(handle), std::string(mainSchemaName),
                                                               std::nullopt, std::string(schemaVersionLabel));
    service->registerSchemas(builtInSchemas());
    return service.release();
}

iface::IVarnekDataProcessingService* tavo_plugin_get_dataprocessing_service_kiwo(iface::PluginHost* host) {
    HostHandle handle(host);
    auto service = std::make_unique<KiwoDataProcessingService>(getValidator(), builtInTemplate(), pluginProperties(),
                                                               std::move(handle));
    return service.release();
}

}  // namespace tavo::kiwo
