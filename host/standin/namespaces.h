#pragma once

namespace tavo::plugin2::iface {}

/// A stand-in for the host: the least that loads a plug-in and runs its services. It knows no field and no rule.
namespace tavo::standin {

namespace iface = plugin2::iface;

}  // namespace tavo::standin
