#pragma once

#include <string_view>

#include <boost/any.hpp>

#include "host/api/plugin_host.h"
#include "rules/engine/tz_validator.h"
#include "tavozeb2/namespaces.h"

namespace tavo::zeb2 {

/// What a service's registration says about the data type of `validator`.
iface::VersionInfo buildVersionInfo(const rules::ITZValidator& validator);

/// Adds the entry if `value` holds a text that is not empty, and `key` is not there yet.
void putNonEmpty(const boost::any& value, std::string_view key, iface::VersionInfo& info);

}  // namespace tavo::zeb2
