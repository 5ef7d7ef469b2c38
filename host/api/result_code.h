#pragma once

#include <cstdint>

namespace tavo::plugin2::iface {

/// The answer of an operation, in the host's numbering: 0 is success, 610001002 says that check errors were reported,
/// 610001003 that only hints were reported, and every other code is a hard failure.
using ResultCode = std::uint32_t;

}  // namespace tavo::plugin2::iface
