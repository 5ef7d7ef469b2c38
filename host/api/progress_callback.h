#pragma once

#include <cstddef>

namespace tavo::plugin2::iface {

enum class ProgressPhase {
    Reading = 10,
    Processing = 30,
};

/// Receives the progress of one phase. Whoever obtained the callback owns it.
class IProgressCallback {
public:
    virtual ~IProgressCallback() = default;

    /// `current` of `total` blocks are done. Called once for each block, and once more at the end. It may throw, and
    /// the exception then leaves the plug-in's operation; a read that it leaves gives the request no blocks.
    virtual void report(ProgressPhase phase, std::size_t current, std::size_t total) = 0;
};

}  // namespace tavo::plugin2::iface
