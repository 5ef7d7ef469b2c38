#pragma once

#include <memory>
#include <utility>

#include "host/api/services.h"
#include "tavozeb2/namespaces.h"

namespace tavo::zeb2 {

/// The base of every service: it owns the handle that the service's factory was given.
template <typename Interface>
class BasePluginService : public Interface {
public:
    explicit BasePluginService(std::unique_ptr<iface::PluginHost> host) : host_(std::move(host)) {}

    iface::PluginHost& getHost() final { return *host_; }
    const iface::PluginHost& getHost() const final { return *host_; }

private:
    std::unique_ptr<iface::PluginHost> host_;
};

}  // namespace tavo::zeb2
