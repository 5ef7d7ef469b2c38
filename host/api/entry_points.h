#pragma once

#include <vector>

#include "host/api/plugin_host.h"

/// The types of the functions that a plug-in exports with C linkage.
namespace tavo::plugin2::iface {

/// `tavo_plugin2_initialize`: called once, before any other export. The plug-in registers with `host`, which is not
/// null and stays the host's. Answers whether the plug-in can be used.
using InitializeFunc = bool(PluginHost* host);

/// `tavo_plugin_get_types`: appends the `ServiceId`s of the plug-in's main services to the host's list.
using GetTypesFunc = void(std::vector<int>* types);

/// A service factory, exported under the name that the plug-in registered. It takes ownership of `host`, which came
/// from `new`, even when it throws. The caller owns the service, which is never null.
template <typename Service>
using ServiceFactoryFunc = Service*(PluginHost* host);

}  // namespace tavo::plugin2::iface
