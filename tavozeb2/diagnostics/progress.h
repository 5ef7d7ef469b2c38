#pragma once

#include <cstddef>
#include <memory>

#include "host/api/plugin_host.h"
#include "host/api/progress_callback.h"
#include "tavozeb2/namespaces.h"

namespace tavo::zeb2 {

/// A new callback of the host, or null when the host offers none.
std::unique_ptr<iface::IProgressCallback> createProgressCallback(iface::PluginHost& host);

/// Tells the host, if it cares, how far one phase has got through the blocks of a request.
class Progress {
public:
    Progress(iface::PluginHost& host, iface::ProgressPhase phase, std::size_t total)
        : callback_(createProgressCallback(host)), phase_(phase), total_(total) {}

    void report(std::size_t done) {
        if (callback_) {
            callback_->report(phase_, done, total_);
        }
    }

    void finish() { report(total_); }

private:
    std::unique_ptr<iface::IProgressCallback> callback_;
    iface::ProgressPhase phase_;
    std::size_t total_;
};

}  // namespace tavo::zeb2
