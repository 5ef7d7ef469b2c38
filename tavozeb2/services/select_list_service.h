#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "rules/engine/tz_validator.h"
#include "tavozeb2/services/base_plugin_service.h"

namespace tavo::zeb2 {

/// Tells the values of a data type's open enumerations.
class SelectListService final : public BasePluginService<iface::ISelectListService> {
public:
    /// `validator` must outlive the service.
    SelectListService(const rules::ITZValidator& validator, std::unique_ptr<iface::PluginHost> host)
        : BasePluginService(std::move(host)), meta_(validator.getMetaDatenartVZApp()) {}

    /// The lists that were found before a failure are written all the same. Throws `boost::bad_any_cast` for metadata
    /// of the wrong type.
    iface::ResultCode getSelectList(std::string_view feldkennung, std::string& output) const override;

private:
    const rules::IMetaDatenartVZApp& meta_;
};

}  // namespace tavo::zeb2
