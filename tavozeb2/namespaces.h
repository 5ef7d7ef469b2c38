#pragma once

namespace varnekrules_54_0 {}
namespace tavo::plugin2::iface {}

/// Short names for the two sides that the frame joins.
namespace tavo {
namespace iface = plugin2::iface;    // NOLINT(misc-unused-alias-decls)
namespace rules = varnekrules_54_0;  // NOLINT(misc-unused-alias-decls)
}  // namespace tavo
